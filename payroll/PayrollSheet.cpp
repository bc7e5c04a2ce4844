#include "payroll/PayrollSheet.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>
#include <iterator>

namespace kx::payroll::folha {

using namespace kx::payroll::recibo;

namespace {

const int ColunasFolha = 160;

QString ddmmaa(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yy")) : QString(8, QLatin1Char(' '));
}

QString ddmmaaaa(const QDate &d)
{
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A line of fixed columns: the frame's bars and fixed texts first, then each
// field in its columns (counted from 1), padded or cut to its width.
template <class Dados>
struct ColunaFolha
{
    int inicio;
    int largura;
    QString (*texto)(const Dados &);
};

template <class Dados, std::size_t N>
QString linhaDeColunas(QString base, const ColunaFolha<Dados> (&colunas)[N], const Dados &d)
{
    for (const ColunaFolha<Dados> &c : colunas)
        base.replace(c.inicio - 1, c.largura, AlinhaEsq(c.texto(d), c.largura));
    return base;
}

// --- the list of names --------------------------------------------------------

struct LinhaLista
{
    const PessoaFolha &p;
    const FigurasPessoa &f;
    const OpcoesFolha &o;
};

// The bars of a list line up to the CBO column; the FGTS/DEM part follows.
QString baseLista()
{
    QString base(121, QLatin1Char(' '));
    for (int barra : {1, 8, 39, 53, 63, 72, 84, 93, 109, 113, 121})
        base[barra - 1] = QLatin1Char('|');
    base[100] = QLatin1Char('/');
    base[105] = QLatin1Char('-');
    return base;
}
const QString BaseLista = baseLista();

const ColunaFolha<LinhaLista> ColunasLista[] = {
    {2, 6, [](const LinhaLista &l) { return l.p.mat; }},
    {9, 30, [](const LinhaLista &l) { return TiraAcentos(l.p.empregado); }},
    {40, 13, [](const LinhaLista &l) { return TiraAcentos(l.p.cargo); }},
    {54, 9, [](const LinhaLista &l) { return valorColuna(l.f.salarioBase, 9); }},
    {64, 8, [](const LinhaLista &l) { return ddmmaa(l.p.nascimento); }},
    {73, 11, [](const LinhaLista &l) { return PreparaSefip(l.p.pis); }},
    {85, 8, [](const LinhaLista &l) { return ddmmaa(l.p.admissao); }},
    {94, 7, [](const LinhaLista &l) { return Right(StrZero(l.p.nctps.trimmed(), 7), 7); }},
    {102, 4, [](const LinhaLista &l) { return Right(StrZero(l.p.sctps.trimmed(), 5), 4); }},
    {107, 2, [](const LinhaLista &l) { return l.p.ectps.trimmed(); }},
    {110, 3, [](const LinhaLista &l) { return l.p.cat.trimmed(); }},
    {114, 7, [](const LinhaLista &l) { return l.o.semCbo ? QString() : l.p.cbo; }},
};

// Dismissed in the month: the date; otherwise the FGTS deposit.
QString fgtsDem(const LinhaLista &l)
{
    if (l.p.demissao.isValid() && l.p.demissao.toString(QStringLiteral("MM/yyyy")) == l.o.cp)
        return ddmmaa(l.p.demissao) + QLatin1Char('|');
    return valorColuna(l.f.deposito, 8) + QLatin1Char('|');
}

const QString CabecalhoLista = QStringLiteral(
    "| MAT  |-----NOME DO FUNCIONARIO------|----CARGO----|-SAL.BASE|-DT NAS-|----PIS----|-DT ADM-| CART.TRABALHO "
    "|CAT|  CBO  |FGTS/DEM|");
const QString ReguaLista = QStringLiteral(
    "|------|------------------------------|-------------|---------|--------|-----------|--------|---------------"
    "|---|-------|--------|");

// --- the person blocks --------------------------------------------------------

struct LinhaBlocoFolha
{
    const recibo::LinhaResultado &l;
    const recibo::ItemFolha &item;
};

QString descricaoBloco(const LinhaBlocoFolha &b)
{
    if (b.item.informativo)
        return TiraAcentos(b.item.descricao.trimmed()) + QLatin1Char(' ') + TiraAcentos(b.l.comp.trimmed())
               + QStringLiteral("(Informativo)");
    return TiraAcentos(b.item.descricao) + QLatin1Char(' ') + TiraAcentos(b.l.comp);
}

const QString BaseBloco = QStringLiteral(
    "|     |                                        |       |                |                |");

const ColunaFolha<LinhaBlocoFolha> ColunasBloco[] = {
    {3, 3, [](const LinhaBlocoFolha &b) { return b.l.codch; }},
    {9, 38, descricaoBloco},
    {50, 5, [](const LinhaBlocoFolha &b) { return TiraAcentos(b.l.referencia).trimmed(); }},
    {58, 14, [](const LinhaBlocoFolha &b) { return b.item.desconto() ? QString() : valorColuna(b.l.valor, 14); }},
    {75, 14, [](const LinhaBlocoFolha &b) { return b.item.desconto() ? valorColuna(b.l.valor, 14) : QString(); }},
};

const QString CabecalhoBloco = QStringLiteral(
    "| COD |         DESCRICAO                      | REF.  |   VENCIMENTOS  |    DESCONTOS   |");
const QString ReguaBloco = QStringLiteral(
    "|----------------------------------------------|-------|----------------|----------------|");
const QString FimBloco = QStringLiteral(
    "|------------------------------------------------------|----------------|----------------|");

} // namespace

QString moldura(const QString &texto, int largura)
{
    return AlinhaEsq(texto, largura - 1) + QLatin1Char('|');
}

QString traco(int largura)
{
    return QLatin1Char('|') + QString(largura - 2, QLatin1Char('-')) + QLatin1Char('|');
}

QString valorColuna(double valor, int largura)
{
    const double v = RoundHalfEven(valor, 2);
    QString t = FormatFloat(QStringLiteral("#,##0.00"), v);
    if (t.size() > largura)
        t = FormatFloat(QStringLiteral("0.00"), v);
    if (t.size() > largura)
        t = QString(largura, QLatin1Char('*'));
    return AlinhaDir(t, largura);
}

QString mesDoTitulo(const OpcoesFolha &o)
{
    if (o.cp.startsWith(QStringLiteral("12"))) {
        if (o.tipo == DecimoTerceiro)
            return QStringLiteral("13/") + o.cp.mid(3, 4);
        if (o.tipo == DecimoTerceiroComplementar)
            return QStringLiteral("13/") + o.cp.mid(3, 4) + QStringLiteral(" COMPLEMENTAR");
    }
    return o.cp;
}

FigurasPessoa figurasPessoa(const PessoaFolha &p, const MesFolha &mes)
{
    // A line counts with its value only when the value is above zero.
    QList<recibo::LinhaResultado> linhas = p.linhas;
    for (recibo::LinhaResultado &l : linhas)
        l.valor = l.valor > 0 ? l.valor : 0;
    OpcoesFiguras opcoes;
    opcoes.fgtsMenosFaltas = true;
    opcoes.fgtsMenosDesconto13 = true;
    FigurasPessoa f;
    f.figuras = calculaFiguras(linhas, mes.itens, p.cat, opcoes);
    // Contributors have no FGTS, absences or not.
    if (!categoriaEmpregado(p.cat))
        f.figuras.baseFgts = 0;
    f.salarioBase = salarioBase(p.salario, mes.entradas.value(p.mat), mes.itens, mes.pisos);
    f.deposito = depositoFgts(f.figuras.baseFgts, p.cat, mes.aliquotaFgts);
    f.baseInssBloco = f.figuras.baseInss - f.figuras.faltasForaInss;
    f.baseIrrfBloco = std::max(f.figuras.baseIrrf - f.figuras.inssRetido, 0.0);
    return f;
}

FolhaPagamentoTexto::FolhaPagamentoTexto(kx::print::TextPrintJob &job, const OpcoesFolha &opcoes,
                                         const EmpresaContraCheque &empresa)
    : m_job(job)
    , m_pagina(job)
    , m_o(opcoes)
    , m_empresa(empresa)
{
}

void FolhaPagamentoTexto::preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasPagina);
    job.setColumns(ColunasFolha);
    job.setCharsPerInch(20);
    job.setLinesPerInch(8);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("Folha de Pagamento"));
}

void FolhaPagamentoTexto::abre()
{
    m_pagina.start();
}

void FolhaPagamentoTexto::novaPagina()
{
    m_pagina.newPage();
}

void FolhaPagamentoTexto::escreve(const QString &texto)
{
    m_pagina.place(Margem + 1, texto);
    m_pagina.skip();
}

void FolhaPagamentoTexto::progresso(int feitas)
{
    percentual(m_linhasFolha ? feitas * 100 / m_linhasFolha : 0);
}

void FolhaPagamentoTexto::percentual(int p)
{
    if (m_progresso)
        m_progresso(p);
}

QString FolhaPagamentoTexto::linhaTitulo(int largura) const
{
    return AlinhaEsq(QStringLiteral("| FOLHA DE PAGAMENTO                    ") + QStringLiteral("    ")
                         + QStringLiteral(" MES: ") + mesDoTitulo(m_o),
                     largura)
           + QStringLiteral("       Pagina: ") + m_pagina.pageNumber(4) + QStringLiteral(" |");
}

void FolhaPagamentoTexto::Corpo(const QList<PessoaFolha> &pessoas, const MesFolha &mes, const TomadorFolha &tomador)
{
    if (!m_pagina.started())
        abre();
    else if (m_folhas > 0)
        novaPagina();
    ++m_folhas;
    m_pessoas = &pessoas;
    m_mes = &mes;
    m_tomador = tomador;
    m_linhasFolha = 0;
    m_figuras.clear();
    m_figuras.reserve(pessoas.size());
    for (const PessoaFolha &p : pessoas) {
        m_linhasFolha += int(p.linhas.size());
        m_figuras.append(figurasPessoa(p, mes));
    }
    if (m_o.opcao != SoResumo)
        lista();
    if (m_o.opcao == Geral)
        blocos();
    if (m_resumo)
        m_resumo(*this);
    if (m_progresso)
        m_progresso(0);
}

void FolhaPagamentoTexto::tituloi()
{
    const auto linha = [this](const QString &texto) {
        m_pagina.skip();
        m_pagina.place(Margem + 1, texto);
    };
    linha(QString(LarguraLista, QLatin1Char('=')));
    linha(linhaTitulo(109));
    linha(traco(LarguraLista));
    linha(moldura(QStringLiteral("| Fonte Pagadora: ") + TiraAcentos(m_empresa.razaoSocial), LarguraLista));
    linha(moldura(QLatin1Char('|') + QString(48, QLatin1Char(' ')) + QStringLiteral("CNPJ/CEI: ") + m_empresa.cpfCnpj,
                  LarguraLista));
    if (!m_tomador.codigo.trimmed().isEmpty()) {
        const QString cod = m_tomador.codigo.trimmed();
        const QString razao = m_tomador.razaoSocial.trimmed();
        linha(moldura(m_empresa.porSetor()
                          ? QStringLiteral("| Centro de Custo: ") + cod + QStringLiteral(" - ") + razao
                          : QStringLiteral("| Tomador........: ") + cod + QStringLiteral(" - ") + razao
                                + QStringLiteral("    CNPJ/CEI do Tomador: ") + m_tomador.ceiCnpj,
                      LarguraLista));
    }
    linha(traco(LarguraLista));
    linha(m_o.semCbo ? QString(CabecalhoLista).replace(QStringLiteral("|  CBO  |"), QStringLiteral("|       |"))
                     : CabecalhoLista);
    linha(ReguaLista);
    m_pagina.skip();
}

void FolhaPagamentoTexto::lista()
{
    m_pagina.setLine(1);
    tituloi();
    int feitas = 0;
    int contagem = 0;
    for (qsizetype i = 0; i < m_pessoas->size(); ++i) {
        const PessoaFolha &p = m_pessoas->at(i);
        const LinhaLista l{p, m_figuras.at(i), m_o};
        m_pagina.place(Margem + 1, linhaDeColunas(BaseLista, ColunasLista, l));
        m_pagina.place(Margem + BaseLista.size() + 1, fgtsDem(l));
        m_pagina.skip();
        ++contagem;
        progresso(feitas += int(p.linhas.size()));
        if (m_pagina.line() > LinhasPagina - 3) {
            novaPagina();
            tituloi();
        }
    }
    escreve(moldura(QStringLiteral("|"), LarguraLista));
    escreve(moldura(QStringLiteral("| Total                  ") + QString::number(contagem)
                        + QStringLiteral(" funcionário(s)"),
                    LarguraLista));
    escreve(QString(LarguraLista, QLatin1Char('=')));
    m_pagina.skip(2);
    if (m_pagina.line() > LinhasPagina - 20)
        novaPagina();
}

void FolhaPagamentoTexto::titulom(const PessoaFolha &p)
{
    if (m_pagina.line() == 1) {
        m_pagina.setLine(2);
        m_pagina.place(Margem + 1, QString(LarguraBloco, QLatin1Char('=')));
        m_pagina.setLine(3);
        m_pagina.place(Margem + 1, linhaTitulo(69));
    }
    m_pagina.skip();
    escreve(QString(LarguraBloco, QLatin1Char('=')));
    QString nome = QStringLiteral("| Matricula......: ") + p.mat + QStringLiteral("     Nome: ") + p.empregado;
    if (!m_o.semCbo)
        nome += QStringLiteral("     CBO: ") + p.cbo;
    escreve(moldura(nome, LarguraBloco));
    escreve(moldura(QStringLiteral("| Cargo..........: ") + p.cargo + QStringLiteral("    CTPS: ") + p.nctps.trimmed()
                        + QLatin1Char('/') + p.sctps.trimmed() + QLatin1Char('-') + p.ectps.trimmed()
                        + QStringLiteral("   ADM: ") + ddmmaaaa(p.admissao),
                    LarguraBloco));
    escreve(traco(LarguraBloco));
    escreve(CabecalhoBloco);
    escreve(ReguaBloco);
}

void FolhaPagamentoTexto::blocos()
{
    const QList<PessoaFolha> &pessoas = *m_pessoas;
    const QString assinatura = m_o.assinatura ? QStringLiteral(" ----------------------------------") : QString();
    int feitas = 0;
    qsizetype proximas = 0;
    for (qsizetype i = 0; i < pessoas.size(); ++i) {
        const PessoaFolha &p = pessoas.at(i);
        titulom(p);
        const FigurasPessoa &f = m_figuras.at(i);
        for (const recibo::LinhaResultado &l : p.linhas) {
            const recibo::ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : m_mes->itens.busca(l.codch);
            if (item)
                escreve(linhaDeColunas(BaseBloco, ColunasBloco, LinhaBlocoFolha{l, *item}));
            progresso(++feitas);
        }
        const FigurasFolha &g = f.figuras;
        const auto v15 = [](double v) { return valorColuna(v, 15); };
        const QString branco49(49, QLatin1Char(' '));
        escreve(FimBloco + assinatura);
        escreve(QStringLiteral("|          SALARIO BASE: ") + v15(f.salarioBase) + QStringLiteral("               |")
                + v15(g.proventos) + QStringLiteral(" | ") + valorColuna(g.descontos, 14)
                + (m_o.assinatura ? QStringLiteral(" |      ASSINATURA DO FUNCIONARIO    ") : QStringLiteral(" |")));
        escreve(QStringLiteral("|  BASE DE CALCULO INSS: ") + v15(f.baseInssBloco)
                + QStringLiteral("               ----------------------------------|"));
        escreve(QStringLiteral("|  BASE DE CALCULO FGTS: ") + v15(g.baseFgts) + branco49 + QLatin1Char('|'));
        escreve(QStringLiteral("|   Valor Deposito FGTS: ") + v15(f.deposito) + QStringLiteral("    Liquido a Receber:")
                + v15(g.liquido()) + QStringLiteral("            |")
                + (m_o.assinatura ? QStringLiteral("      DATA: ..../...../........   ") : QString()));
        escreve(QStringLiteral("|  BASE DE CALCULO IRRF: ") + v15(f.baseIrrfBloco) + branco49 + QLatin1Char('|'));
        escreve(QString(LarguraBloco, QLatin1Char('=')));
        // Room for the next block, counted on its lines.
        proximas = pessoas.at(std::min(i + 1, pessoas.size() - 1)).linhas.size();
        if (LinhasPagina - proximas - 16 < m_pagina.line())
            novaPagina();
    }
    // Room for the summary, when the sheet has one.
    if (m_resumo && !pessoas.isEmpty() && LinhasPagina - proximas - 46 < m_pagina.line())
        novaPagina();
}

ImpressaoFolha ImpressaoFolha::doBanco(Database *db, Transaction *tr, const SelecaoFolha &selecao)
{
    ImpressaoFolha r;
    r.selecao = selecao;
    r.tomadores = tomadoresDoMes(db, tr, selecao.empresa, selecao.periodo);
    r.abre = [db, tr](const SelecaoFolha &s) { return abreFolha(db, tr, s); };
    return r;
}

void ImpressaoFolha::executa(FolhaPagamentoTexto &folha, const MesFolha &mes) const
{
    const auto folhaDe = [&](const QString &classe, const TomadorFolha &tomador, bool semTomador = false) {
        SelecaoFolha s = selecao;
        s.periodo.Classe = classe;
        s.tomador = tomador.codigo;
        s.semTomador = semTomador;
        const QList<PessoaFolha> pessoas = abre(s);
        if (!pessoas.isEmpty())
            folha.Corpo(pessoas, mes, tomador);
    };
    const auto passes = [&](const TomadorFolha &tomador) {
        folhaDe(QStringLiteral("E"), tomador);
        if (selecao.separa)
            folhaDe(QStringLiteral("P"), tomador);
    };
    if (tomadores.isEmpty()) {
        if (selecao.tipo == Mensal || selecao.tipo == TodosAcima)
            passes({});
        else
            folhaDe(QStringLiteral("E"), {});
    } else if (selecao.tomadores == GeralTodosTomadores) {
        passes({});
    } else if (selecao.tomadores == Individual) {
        passes(escolhido);
    } else {
        const auto todos = [&](const QString &classe) {
            for (qsizetype i = 0; i < tomadores.size(); ++i) {
                if (tomadorAtual)
                    tomadorAtual(tomadores.at(i), int((i + 1) * 100 / tomadores.size()));
                folhaDe(classe, tomadores.at(i));
            }
            // the lines of no taker are a section of their own
            folhaDe(classe, {}, true);
            if (tomadorAtual)
                tomadorAtual({}, 0);
        };
        todos(QStringLiteral("E"));
        if (selecao.separa)
            todos(QStringLiteral("P"));
    }
}

} // namespace kx::payroll::folha
