#include "payroll/PayrollSheetA4.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "payroll/PayslipA4.h"
#include "platform/report/BandedReport.h"

#include <QMap>

#include <algorithm>

namespace kx::payroll::folha {

using namespace kx::payroll::recibo;
using kx::report::Band;
using kx::report::BandedReport;
using kx::report::BandType;
using kx::report::CountSource;
using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

FigurasPessoaA4 figurasPessoaA4(const PessoaFolha &p, const MesFolha &mes)
{
    EmpregadoContraCheque e;
    e.cat = p.cat;
    e.salario = p.salario;
    const FigurasA4 a = figurasA4(e, p.linhas, mes.entradas.value(p.mat), mes.itens, mes.pisos, mes.aliquotaFgts);
    FigurasPessoaA4 f;
    f.salarioBase = a.salarioBase;
    f.proventos = a.figuras.proventos;
    f.descontos = a.figuras.descontos;
    f.baseInss = a.figuras.baseInss;
    f.baseFgts = a.baseFgts();
    f.deposito = a.fgtsMes;
    f.baseIrrf = a.figuras.baseIrrf - a.figuras.inssRetido;
    return f;
}

QString textoTomadorA4(const TomadorFolha &t, const QString &cnpjEmpresa)
{
    const QString digitos = PreparaSefip(t.ceiCnpj);
    QString tipo = QStringLiteral("CNO:");
    if (digitos.size() == 14)
        tipo = cnpjEmpresa.mid(10, 1) == QLatin1String("/") ? QStringLiteral("CNPJ:") : QStringLiteral("CAEPF:");
    else if (digitos.size() == 11)
        tipo = QStringLiteral("CPF:");
    return QStringLiteral("Tomador: (") + t.codigo.trimmed() + QStringLiteral(") ") + t.razaoSocial.trimmed()
           + QString(10, QLatin1Char(' ')) + tipo + QLatin1Char(' ') + t.ceiCnpj.trimmed();
}

QList<SecaoFolhaA4> secoesFolhaA4(const QList<PessoaFolha> &pessoas, bool separaCategoria)
{
    QList<std::pair<QString, QString>> chaves;
    for (const PessoaFolha &p : pessoas)
        for (const recibo::LinhaResultado &l : p.linhas) {
            const std::pair<QString, QString> k(l.codTomador.trimmed(), separaCategoria ? p.cat : QString());
            if (!chaves.contains(k))
                chaves.append(k);
        }
    std::sort(chaves.begin(), chaves.end());
    QList<SecaoFolhaA4> secoes;
    for (const auto &[tomador, cat] : chaves) {
        SecaoFolhaA4 s;
        s.tomador = tomador;
        s.cat = cat;
        for (const PessoaFolha &p : pessoas) {
            if (separaCategoria && p.cat != cat)
                continue;
            PessoaFolha q = p;
            q.linhas.clear();
            for (const recibo::LinhaResultado &l : p.linhas)
                if (l.codTomador.trimmed() == tomador)
                    q.linhas.append(l);
            if (!q.linhas.isEmpty())
                s.pessoas.append(q);
        }
        secoes.append(s);
    }
    return secoes;
}

void calculaSecoesA4(QList<SecaoFolhaA4> &secoes, const DadosFolhaA4 &dados, const OpcoesFolhaA4 &o,
                     QStringList *ausentes)
{
    const recibo::TabelaItens &itens = dados.mes.itens;
    for (SecaoFolhaA4 &s : secoes) {
        s.textoTomador.clear();
        for (const TomadorFolha &t : dados.tomadores)
            if (!s.tomador.isEmpty() && t.codigo.trimmed() == s.tomador)
                s.textoTomador = textoTomadorA4(t, dados.empresa.cpfCnpj);
        if (s.textoTomador.isEmpty() && !s.tomador.isEmpty())
            s.textoTomador = QStringLiteral("Tomador: (") + s.tomador + QLatin1Char(')');

        FechamentoFolha fechamento(dados.resumo.empresa, dados.resumo.tabelas, o.cp, o.fatorFap,
                                   OpcoesFechamento::folhaA4(o.separaCategoria));
        QMap<QString, double> totais;
        s.figuras.clear();
        for (const PessoaFolha &p : s.pessoas) {
            s.figuras.append(figurasPessoaA4(p, dados.mes));
            const PessoaFechamento pf{p.mat, p.cat, p.demissao, p.causa, p.agno, p.valet};
            for (const recibo::LinhaResultado &l : p.linhas) {
                const QString cod = l.codch.trimmed();
                totais[cod] += l.valor;
                const recibo::ItemFolha *item = cod.isEmpty() ? nullptr : itens.busca(cod);
                if (!item) {
                    if (ausentes && !ausentes->contains(cod))
                        ausentes->append(cod);
                    continue;
                }
                fechamento.soma(l, *item, pf);
            }
        }
        s.resumo.clear();
        s.proventos = s.descontos = 0;
        for (auto it = totais.cbegin(); it != totais.cend(); ++it) {
            LinhaResumoA4 r;
            r.codch = it.key();
            r.total = RoundHalfEven(it.value(), 2);
            const recibo::ItemFolha *item = r.codch.isEmpty() ? nullptr : itens.busca(r.codch);
            if (!item) {
                // Shown under the earnings with its code, counted in nothing.
                r.descricao = r.codch;
                r.ausente = true;
            } else {
                r.descricao = item->descricao.trimmed();
                if (item->informativo)
                    r.descricao += QStringLiteral(" (Informativo)");
                r.rendimento = !item->desconto();
                r.inss = item->inss;
                r.fgts = item->fgts;
                r.irrf = item->ir;
                if (!item->informativo)
                    (r.rendimento ? s.proventos : s.descontos) += r.total;
            }
            s.resumo.append(r);
        }

        // The invoices' withheld INSS only for a section with a taker: its
        // own, or every taker's with "Geral Todos Tomadores".
        if (s.tomador.isEmpty()) {
            s.fechamento = fechamento.fecha(0.0);
        } else if (o.tomadores == GeralTodosTomadores) {
            double retido = 0;
            for (const NotaRetida &n : dados.resumo.notas)
                retido += n.valorRti;
            s.fechamento = fechamento.fecha(retido);
        } else {
            s.fechamento = fechamento.fecha(dados.resumo.notas, s.tomador, {});
        }
    }
}

SelecaoFolha selecaoFolhaA4(int empresa, const OpcoesFolhaA4 &o)
{
    SelecaoFolha s;
    s.empresa = empresa;
    if (const auto p = PeriodoFolha::daCompetencia(o.cp, o.fatorFap))
        s.periodo = *p;
    s.periodo.Classe = QStringLiteral("G");
    s.tipo = o.tipo;
    s.separa = false;
    s.tomadores = TodosTomadores;
    s.decimoNoTodos = o.decimoNoTodos;
    s.demissaoMinima = o.demissaoMinima;
    s.ordemNome = true;
    return s;
}

FolhaA4 FolhaA4::carrega(Database *db, Transaction *tr, int empresa, const Dataset &cadastro, const OpcoesFolhaA4 &o)
{
    FolhaA4 f;
    const SelecaoFolha s = selecaoFolhaA4(empresa, o);
    f.dados.mes = carregaMesFolha(db, tr, empresa, s.periodo);
    f.dados.resumo = MesResumo::carrega(db, tr, empresa, cadastro, s.periodo, true);
    f.dados.tomadores = tomadoresDoMes(db, tr, empresa, s.periodo);
    f.dados.empresa = empresaDoCadastro(cadastro);
    f.secoes = secoesFolhaA4(abreFolha(db, tr, s), o.separaCategoria);
    calculaSecoesA4(f.secoes, f.dados, o, &f.itensAusentes);
    return f;
}

// --- the report ----------------------------------------------------------------

namespace {

ReportFont arialFolhaA4(int altura, bool negrito = false)
{
    return {QStringLiteral("Arial"), altura, negrito, false};
}

const ReportFont Normal = arialFolhaA4(11);
const ReportFont Negrito = arialFolhaA4(11, true);
const ReportFont TituloFolhaA4 = arialFolhaA4(13, true);
const ReportFont Pequena = arialFolhaA4(9);

QString dataFolhaA4(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A row of an employee block: his header, one result line, his summary.
struct LinhaBlocoFolhaA4
{
    enum Tipo { Cabecalho, Linha, Resumo } tipo;
    int pessoa;
    int linha;
};

// Block columns: right ends of the two amount columns.
constexpr double ColRendimentos = 436, ColDescontos = 541, LarguraValor = 95;
// Summary columns.
constexpr double ResRendimentos = 340, ResDescontos = 445;

class Relatorio
{
public:
    Relatorio(ReportDocument &doc, const FolhaA4 &folha, const OpcoesFolhaA4 &o)
        : m_r(doc, QMarginsF(38, 38, 38, 38)), m_folha(folha), m_o(o), m_secoes(int(folha.secoes.size()))
    {
    }

    void executa()
    {
        m_r.setMaster(&m_secoes);
        Band &rodape = m_r.addBand(BandType::Footer, 16, QStringLiteral("rodape"));
        rodape.draw = [this](ReportDocument &d) {
            d.text(m_r.bodyWidth() / 2, 2, QStringLiteral("Folha de Pagamento"), Pequena, TextAlign::Center);
        };

        Band &titulo = m_r.addBand(BandType::Detail, 78, QStringLiteral("titulo"));
        titulo.newPageBefore = true;
        titulo.beforePrint = [this](Band &) {
            m_secao = &m_folha.secoes.at(m_secoes.index());
            m_lista.setCount(int(m_secao->pessoas.size()));
            m_linhas.clear();
            for (int i = 0; i < m_secao->pessoas.size(); ++i) {
                m_linhas.append({LinhaBlocoFolhaA4::Cabecalho, i, -1});
                for (int j = 0; j < m_secao->pessoas.at(i).linhas.size(); ++j)
                    m_linhas.append({LinhaBlocoFolhaA4::Linha, i, j});
                m_linhas.append({LinhaBlocoFolhaA4::Resumo, i, -1});
            }
            m_blocos.setCount(int(m_linhas.size()));
            m_itens.setCount(int(m_secao->resumo.size()));
            return true;
        };
        titulo.draw = [this](ReportDocument &d) {
            corpo(d);
            d.text(0, 0, QStringLiteral("FOLHA DE PAGAMENTO"), TituloFolhaA4);
            cabecalhoSecao(d);
        };

        kx::report::SubDetail &lista = m_r.addSubDetail(&m_lista);
        lista.addHeader(20, QStringLiteral("lista")).draw = [this](ReportDocument &d) {
            corpo(d);
            d.fill(QRectF(0, 2, m_r.bodyWidth(), 16), QColor(230, 230, 230));
            const std::pair<double, const char *> colunas[] = {
                {0, "Matrícula"}, {52, "Nome do Funcionário"}, {230, "Cargo"}, {368, "CBO"},
                {420, "Sal. Base"}, {488, "PIS"}, {570, "Admissão"}, {628, "CAT"}, {660, "Demissão"}};
            for (const auto &[x, t] : colunas)
                d.text(x, 4, QString::fromUtf8(t), arialFolhaA4(9, true));
        };
        lista.addDetail(17, QStringLiteral("funcionario")).draw = [this](ReportDocument &d) {
            corpo(d);
            const int i = m_lista.index();
            const PessoaFolha &p = m_secao->pessoas.at(i);
            d.text(0, 2, p.mat, Pequena);
            d.text(52, 2, p.empregado.trimmed().left(32), Pequena);
            d.text(230, 2, p.cargo.trimmed().left(24), Pequena);
            d.text(368, 2, p.cbo.trimmed(), Pequena);
            d.text(480, 2, valorA4(m_secao->figuras.at(i).salarioBase), Pequena, TextAlign::Right);
            d.text(488, 2, p.pis.trimmed(), Pequena);
            d.text(570, 2, dataFolhaA4(p.admissao), Pequena);
            d.text(628, 2, p.cat, Pequena);
            d.text(660, 2, dataFolhaA4(p.demissao), Pequena);
        };
        lista.addFooter(20, QStringLiteral("total")).draw = [this](ReportDocument &d) {
            corpo(d);
            d.line(QPointF(0, 1), QPointF(m_r.bodyWidth(), 1));
            d.text(0, 4, QStringLiteral("Total de Funcionários: ") + QString::number(m_secao->pessoas.size()),
                   Negrito);
        };

        kx::report::SubDetail &blocos = m_r.addSubDetail(&m_blocos);
        Band &bloco = blocos.addDetail(16, QStringLiteral("bloco"));
        bloco.beforePrint = [this](Band &b) {
            const LinhaBlocoFolhaA4 &l = m_linhas.at(m_blocos.index());
            b.height = l.tipo == LinhaBlocoFolhaA4::Cabecalho ? 81 : l.tipo == LinhaBlocoFolhaA4::Linha ? 16 : 90;
            return true;
        };
        bloco.draw = [this](ReportDocument &d) {
            const bool inicioDePagina = d.currentPage() != m_paginaCorpo;
            corpo(d);
            const LinhaBlocoFolhaA4 &l = m_linhas.at(m_blocos.index());
            if (l.tipo == LinhaBlocoFolhaA4::Cabecalho)
                cabecalhoPessoa(d, l.pessoa, inicioDePagina);
            else if (l.tipo == LinhaBlocoFolhaA4::Linha)
                linhaPessoa(d, l.pessoa, l.linha);
            else
                resumoPessoa(d, l.pessoa);
        };

        kx::report::SubDetail &resumo = m_r.addSubDetail(&m_itens);
        Band &tituloResumo = resumo.addHeader(104, QStringLiteral("resumo"));
        tituloResumo.newPageBefore = true;
        tituloResumo.draw = [this](ReportDocument &d) {
            corpo(d);
            d.text(0, 0, QStringLiteral("RESUMO DA FOLHA DE PAGAMENTO"), TituloFolhaA4);
            cabecalhoSecao(d);
            d.fill(QRectF(0, 84, m_r.bodyWidth(), 18), QColor(230, 230, 230));
            d.text(0, 86, QStringLiteral("Código"), Negrito);
            d.text(52, 86, QStringLiteral("Descrição"), Negrito);
            d.text(ResRendimentos + LarguraValor, 86, QStringLiteral("RENDIMENTOS"), Negrito, TextAlign::Right);
            d.text(ResDescontos + LarguraValor, 86, QStringLiteral("DESCONTOS"), Negrito, TextAlign::Right);
            d.text(570, 86, QStringLiteral("INSS"), Negrito);
            d.text(620, 86, QStringLiteral("FGTS"), Negrito);
            d.text(670, 86, QStringLiteral("IRRF"), Negrito);
        };
        resumo.addDetail(16, QStringLiteral("item")).draw = [this](ReportDocument &d) {
            corpo(d);
            const LinhaResumoA4 &r = m_secao->resumo.at(m_itens.index());
            d.text(0, 2, r.codch, Normal);
            d.text(52, 2, r.descricao, Pequena);
            d.text((r.rendimento ? ResRendimentos : ResDescontos) + LarguraValor, 2, valorA4(r.total), Normal,
                   TextAlign::Right);
            const std::pair<double, bool> marcas[] = {{578, r.inss}, {628, r.fgts}, {678, r.irrf}};
            for (const auto &[x, marca] : marcas)
                if (marca)
                    d.text(x, 2, QStringLiteral("S"), Normal);
        };
        Band &fechamento = resumo.addFooter(0, QStringLiteral("fechamento"));
        fechamento.beforePrint = [this](Band &b) {
            b.height = alturaFechamento();
            return true;
        };
        fechamento.draw = [this](ReportDocument &d) {
            corpo(d);
            desenhaFechamento(d);
        };

        m_r.run();
    }

private:
    // Notes the page of a body band, so a block header can tell it opens one.
    void corpo(ReportDocument &d) { m_paginaCorpo = d.currentPage(); }

    void cabecalhoSecao(ReportDocument &d)
    {
        d.text(330, 0, QStringLiteral("Mês: ") + m_o.cp, TituloFolhaA4);
        d.text(m_r.bodyWidth(), 0, QStringLiteral("Página: ") + QString::number(m_r.pageNumber()), Pequena,
               TextAlign::Right);
        d.text(0, 22, QStringLiteral("Fonte Pagadora: ") + m_folha.dados.empresa.razaoSocial.trimmed(), Normal);
        d.text(470, 22, QStringLiteral("CNPJ/CEI: ") + m_folha.dados.empresa.cpfCnpj.trimmed(), Normal);
        if (!m_secao->textoTomador.isEmpty())
            d.text(0, 42, m_secao->textoTomador, TituloFolhaA4);
        d.line(QPointF(0, 64), QPointF(m_r.bodyWidth(), 64));
    }

    void cabecalhoPessoa(ReportDocument &d, int i, bool inicioDePagina)
    {
        const PessoaFolha &p = m_secao->pessoas.at(i);
        d.line(QPointF(0, 2), QPointF(m_r.bodyWidth(), 2));
        d.text(0, 6, QStringLiteral("Matrícula: ") + p.mat, Negrito);
        d.text(130, 6, QStringLiteral("Nome: ") + p.empregado.trimmed(), Negrito);
        d.text(520, 6, QStringLiteral("CBO: ") + p.cbo.trimmed(), Normal);
        d.text(0, 22, QStringLiteral("CTPS: ") + p.nctps.trimmed() + QLatin1Char('/') + p.sctps.trimmed()
                          + QLatin1Char('-') + p.ectps.trimmed(),
               Normal);
        d.text(130, 22, QStringLiteral("Cargo: ") + p.cargo.trimmed(), Normal);
        d.text(520, 22, QStringLiteral("Admissão: ") + dataFolhaA4(p.admissao), Normal);
        d.text(0, 38, QStringLiteral("Conta Bancária: ") + p.banco.trimmed() + QLatin1Char('-') + p.agencia.trimmed()
                          + QLatin1Char('/') + p.conta.trimmed(),
               Normal);
        if (inicioDePagina)
            d.text(m_r.bodyWidth(), 38,
                   QStringLiteral("Mês: ") + m_o.cp + QStringLiteral("       Página: ") + QString::number(m_r.pageNumber()),
                   Pequena, TextAlign::Right);
        d.fill(QRectF(0, 60, m_r.bodyWidth(), 18), QColor(230, 230, 230));
        d.text(0, 62, QStringLiteral("Código"), Negrito);
        d.text(52, 62, QStringLiteral("Descrição"), Negrito);
        d.text(330, 62, QStringLiteral("Referência"), Negrito);
        d.text(ColRendimentos + LarguraValor, 62, QStringLiteral("RENDIMENTOS"), Negrito, TextAlign::Right);
        d.text(ColDescontos + LarguraValor, 62, QStringLiteral("DESCONTOS"), Negrito, TextAlign::Right);
    }

    void linhaPessoa(ReportDocument &d, int i, int j)
    {
        const recibo::LinhaResultado &l = m_secao->pessoas.at(i).linhas.at(j);
        d.text(0, 2, l.codch.trimmed(), Normal);
        d.text(330, 2, l.referencia.trimmed(), Normal);
        const recibo::ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : m_folha.dados.mes.itens.busca(l.codch);
        if (!item)
            return;
        QString descricao = item->descricao.trimmed();
        if (item->informativo)
            descricao += QStringLiteral(" (Informativo)");
        d.text(52, 2, descricao, Pequena);
        d.text((item->desconto() ? ColDescontos : ColRendimentos) + LarguraValor, 2, valorA4(l.valor), Normal,
               TextAlign::Right);
    }

    void resumoPessoa(ReportDocument &d, int i)
    {
        const FigurasPessoaA4 &f = m_secao->figuras.at(i);
        d.line(QPointF(ColRendimentos, 2), QPointF(ColDescontos + LarguraValor, 2));
        d.text(ColRendimentos + LarguraValor, 4, valorA4(f.proventos), Negrito, TextAlign::Right);
        d.text(ColDescontos + LarguraValor, 4, valorA4(f.descontos), Negrito, TextAlign::Right);
        d.text(ColDescontos + LarguraValor, 20, QStringLiteral("Líquido a Receber: ") + valorA4(f.liquido()), Negrito,
               TextAlign::Right);
        const std::pair<const char *, double> bases[] = {{"Salário Base: ", f.salarioBase},
                                                         {"Base de Cálculo de INSS: ", f.baseInss},
                                                         {"Base de Cálculo de FGTS: ", f.baseFgts},
                                                         {"Valor depósito FGTS: ", f.deposito},
                                                         {"Base de Cálculo IRRF: ", f.baseIrrf}};
        double y = 36;
        for (const auto &[rotulo, valor] : bases) {
            d.text(0, y, QString::fromUtf8(rotulo) + valorA4(valor), Pequena);
            y += 10;
        }
        if (m_o.assinatura) {
            d.text(330, 58, QStringLiteral("___/___/______"), Normal);
            d.text(350, 72, QStringLiteral("DATA"), Pequena);
            d.line(QPointF(450, 70), QPointF(m_r.bodyWidth(), 70));
            d.text(500, 72, QStringLiteral("Assinatura do Funcionário"), Pequena);
        }
    }

    QStringList notaIrrf() const
    {
        QStringList nota;
        const auto &irrf = m_folha.dados.resumo.irrf;
        if (irrf.isEmpty())
            return nota;
        nota << QStringLiteral("Valor IR Retido para")
             << QStringLiteral("pagamento no mês (") + m_o.cp + QLatin1Char(')');
        double total = 0;
        for (const auto &[tipo, valor] : irrf) {
            nota << QLatin1Char(' ') + tipo + QLatin1Char(' ') + valorA4(valor).rightJustified(14);
            total += valor;
        }
        nota << QStringLiteral(" TOT ") + valorA4(total).rightJustified(14);
        return nota;
    }

    QString notaPis() const
    {
        const MesResumo &m = m_folha.dados.resumo;
        if (!m.empresa.pisFolha || !m.tabelas.pis)
            return {};
        const FigurasFechamento &f = m_secao->fechamento;
        return m.tabelas.pis->descricao.trimmed() + QStringLiteral(" - Base Cálculo: ") + valorA4(f.baseInssTotal())
               + QStringLiteral("   Al(%): ") + valorA4(m.tabelas.pis->aliquota).left(7)
               + QStringLiteral("   Valor a Recolher: ") + valorA4(f.pis);
    }

    double alturaFechamento() const
    {
        return 64 + 14 * 15 + 16 + 14 * (notaIrrf().size() + 3);
    }

    void desenhaFechamento(ReportDocument &d)
    {
        const FigurasFechamento &f = m_secao->fechamento;
        d.line(QPointF(0, 2), QPointF(m_r.bodyWidth(), 2));
        d.text(52, 8, QStringLiteral("LÍQUIDO DA FOLHA"), Negrito);
        d.line(QPointF(52, 22), QPointF(160, 22));
        d.text(ResRendimentos + LarguraValor, 8, valorA4(m_secao->proventos), Negrito, TextAlign::Right);
        d.text(ResDescontos + LarguraValor, 8, valorA4(m_secao->descontos), Negrito, TextAlign::Right);
        d.text(ResDescontos + LarguraValor, 26, valorA4(m_secao->liquido()), Negrito, TextAlign::Right);
        d.line(QPointF(0, 46), QPointF(m_r.bodyWidth(), 46));

        using Linha = std::pair<const char *, double>;
        const Linha fgts[] = {{"Base de FGTS: ", f.baseFgts},
                              {"Base de FGTS (13º Salário): ", f.baseFgts13},
                              {"Base de FGTS (Menor Aprendiz): ", f.baseFgtsAprendiz},
                              {"Base de FGTS (TOTAL): ", f.baseFgtsTotal()},
                              {"Falta FGTS (Exceto GRRF): ", f.faltaFgts},
                              {"Base de FGTS + 13º Salário(GRRF): ", f.baseFgtsGrrf},
                              {"FGTS a Pagar: ", f.fgtsRecolher},
                              {"Adicional FGTS: ", f.adicionalFgts},
                              {"Base de IRRF: ", f.baseIrrf}};
        const Linha inss[] = {{"Base de INSS Segurados: ", f.baseInssEmpregados},
                              {"Base de INSS Autônomos: ", f.baseInssAutonomos},
                              {"Base de INSS TOTAL: ", f.baseInssTotal()},
                              {"Falta INSS: ", f.faltaInss},
                              {"Valor de INSS Segurados: ", f.segurados},
                              {"Valor de INSS Empresa: ", f.empresa},
                              {"Deduções: ", f.deducoes},
                              {"INSS a Pagar: ", f.inssPagar},
                              {"RAT - Agentes Nocivos: ", f.ratAgentes},
                              {"INSS Retido de NF Serviço: ", f.retidoNf},
                              {"INSS a Restituir (Retido NF e Deduções): ", f.restituicao},
                              {"INSS a Pagar - (Retido NF+Deduções): ",
                               f.retidoNf > 0 ? f.inssMenosRetido : f.inssPagar},
                              {"Outras Entidades: ", f.outrasEntidades},
                              {"Total da GPS: ", f.totalGps}};
        double y = 54;
        for (const auto &[rotulo, valor] : fgts) {
            d.text(230, y, QString::fromUtf8(rotulo), Negrito, TextAlign::Right);
            d.text(330, y, valorA4(valor), Normal, TextAlign::Right);
            y += 15;
        }
        y = 54;
        for (const auto &[rotulo, valor] : inss) {
            d.text(610, y, QString::fromUtf8(rotulo), Negrito, TextAlign::Right);
            d.text(m_r.bodyWidth(), y, valorA4(valor), Normal, TextAlign::Right);
            y += 15;
        }
        QStringList notas = notaIrrf();
        if (const QString pis = notaPis(); !pis.isEmpty())
            notas << pis;
        if (!m_folha.dados.resumo.tabelas.aliquotasFgts)
            notas << QStringLiteral("Índices do mês sem alíquota ou adicional de FGTS: a que falta foi tomada "
                                    "como 0,00 (sem alíquota, depósitos dos empregados a 8%).");
        if (!notas.isEmpty())
            d.memo(QRectF(0, 54 + 14 * 15 + 8, m_r.bodyWidth(), 14 * notas.size() + 14), notas, Pequena);
    }

    BandedReport m_r;
    const FolhaA4 &m_folha;
    OpcoesFolhaA4 m_o;
    CountSource m_secoes;
    CountSource m_lista{0};
    CountSource m_blocos{0};
    CountSource m_itens{0};
    QList<LinhaBlocoFolhaA4> m_linhas;
    const SecaoFolhaA4 *m_secao = nullptr;
    int m_paginaCorpo = 0;
};

} // namespace

void desenhaFolhaA4(ReportDocument &doc, const FolhaA4 &folha, const OpcoesFolhaA4 &o)
{
    if (folha.secoes.isEmpty())
        return;
    Relatorio(doc, folha, o).executa();
}

} // namespace kx::payroll::folha
