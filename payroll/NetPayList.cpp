#include "payroll/NetPayList.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "payroll/PayrollSheet.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::folha {

using namespace kx::payroll::recibo;

namespace {

const QString MargemListaLiquido = QString(7, QLatin1Char(' '));
const QString ReguaListaLiquido = QStringLiteral("|-------------------------------------------------------------------------------------|");

QString tituloDoTipo(int tipo)
{
    static const char *const titulos[] = {
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       MENSAL           ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       RESCISAO         ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       FERIAS           ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       13o SALARIO      ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       ADIANTAMENTO     ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       QUINZENA         ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       DIF.SALARIAL     ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO       13o SALARIO COMPLEMENTAR     ",
        "|  RELACAO LIQUIDA DA FOLHA DE PAGAMENTO     GERAL(Todos Tipos) ",
    };
    return tipo >= Mensal && tipo <= TodosAcima ? QLatin1String(titulos[tipo]) : QString();
}

} // namespace

QStringList tiposDoLiquido(int tipo)
{
    QStringList tipos = {QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("S"), QStringLiteral("P")};
    if (tipo == DecimoTerceiro)
        tipos << QStringLiteral("D");
    return tipos;
}

double liquidoDaPessoa(const PessoaFolha &p, const recibo::TabelaItens &itens, const QStringList &tipos)
{
    QList<recibo::LinhaResultado> contadas;
    for (const recibo::LinhaResultado &l : p.linhas)
        if (tipos.contains(l.tipo.trimmed()))
            contadas.append(l);
    return RoundHalfEven(calculaFiguras(contadas, itens, p.cat).liquido(), 2);
}

QList<PassoLiquido> passosLiquido(const SelecaoFolha &s, const QList<TomadorFolha> &tomadores,
                                  const TomadorFolha &escolhido, const QString &classeTomadores)
{
    QList<PassoLiquido> passos;
    if (tomadores.isEmpty()) {
        passos.append({QStringLiteral("E"), {}});
        if ((s.tipo == Mensal || s.tipo == TodosAcima) && s.separa)
            passos.append({QStringLiteral("P"), {}});
    } else if (s.tomadores == GeralTodosTomadores) {
        passos.append({classeTomadores, {}});
    } else if (s.tomadores == Individual) {
        passos.append({classeTomadores, escolhido});
    } else {
        for (const TomadorFolha &t : tomadores)
            passos.append({classeTomadores, t});
        passos.append({classeTomadores, {}, true});
    }
    return passos;
}

ListaLiquido::ListaLiquido(kx::print::TextPrintJob &job, const OpcoesLiquido &opcoes, const EmpresaContraCheque &empresa)
    : m_job(job)
    , m_pagina(job)
    , m_o(opcoes)
    , m_empresa(empresa)
{
    m_pagina.setTopLine(2);
}

void ListaLiquido::preparaJob(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(LinhasPagina);
    job.setColumns(Colunas);
    job.setCharsPerInch(12);
    job.setLinesPerInch(8);
    job.setTitle(QStringLiteral("Líquido da Folha"));
}

void ListaLiquido::escreve(const QString &texto)
{
    m_pagina.put(MargemListaLiquido + texto);
}

QString ListaLiquido::moldura(const QString &texto) const
{
    return AlinhaEsq(texto, Largura) + QLatin1Char('|');
}

void ListaLiquido::titulo()
{
    const QString cp = m_o.cp;
    escreve(QString(87, QLatin1Char('-')));
    const QDate mes = QDate::fromString(QStringLiteral("15/") + cp, QStringLiteral("dd/MM/yyyy"));
    escreve(moldura(tituloDoTipo(m_o.tipo) + MostraMes(mes) + QLatin1Char('/') + cp.mid(3, 4)));
    escreve(ReguaListaLiquido);
    const EmpresaContraCheque &e = m_empresa;
    escreve(moldura(QStringLiteral("|  Empresa: ") + e.razaoSocial.trimmed() + QStringLiteral("       CNPJ/CEI: ")
                    + e.cpfCnpj.trimmed()));
    escreve(moldura(QStringLiteral("| Endereco: ") + e.endereco.trimmed() + QStringLiteral(", ") + e.numero.trimmed()
                    + QLatin1Char(' ') + e.complemento.trimmed() + QStringLiteral(", ") + e.bairro.trimmed()
                    + QStringLiteral(", ") + e.cidade.trimmed() + QStringLiteral(", ") + e.estado.trimmed()));
    const QString codigo = m_tomador.codigo.trimmed();
    if (!codigo.isEmpty() && m_o.tomadores != GeralTodosTomadores) {
        const QString nome = codigo + QStringLiteral(" - ") + m_tomador.razaoSocial.trimmed();
        if (m_empresa.porSetor()) {
            escreve(moldura(QStringLiteral("| Centro de Custo....: ") + nome));
        } else {
            escreve(moldura(QStringLiteral("| Tomador............: ") + nome));
            escreve(moldura(QStringLiteral("| CNPJ/CEI do Tomador: ") + m_tomador.ceiCnpj.trimmed()));
        }
    }
    escreve(QStringLiteral("|=====================================================================================|"));
    escreve(QStringLiteral("|       NOME                          MAT.  CARGO         CONTA BANC SAL.LIQ.   DEMIS |"));
    escreve(QStringLiteral("| ----------------------------------- ----  ------------- ---------- ---------- ----- |"));
}

// The account under its column head, apart from the job title.
QString ListaLiquido::linhaPessoa(const PessoaFolha &p, double liquido) const
{
    const QDate &d = p.demissao;
    const bool demitido = d.isValid() && d.toString(QStringLiteral("MM/yyyy")) == m_o.cp;
    return QStringLiteral("| ") + AlinhaEsq(TiraAcentos(p.empregado).trimmed(), 35) + QLatin1Char(' ')
           + AlinhaEsq(p.mat.trimmed(), 5) + QLatin1Char(' ') + AlinhaEsq(TiraAcentos(p.cargo), 13)
           + QLatin1Char(' ') + AlinhaEsq(p.conta.trimmed(), 10) + QLatin1Char(' ') + valorColuna(liquido, 10) + QLatin1Char(' ')
           + (demitido ? d.toString(QStringLiteral("dd/MM")) : Espacos(5)) + QStringLiteral(" |");
}

double ListaLiquido::Corpo(const QList<PessoaFolha> &pessoas, const recibo::TabelaItens &itens, const TomadorFolha &tomador)
{
    m_tomador = tomador;
    m_pagina.setHeader([this](kx::print::TextPageLayout &) { titulo(); });
    if (m_pagina.started())
        m_pagina.newPage();
    else
        m_pagina.start();
    ++m_passes;

    const QStringList tipos = tiposDoLiquido(m_o.tipo);
    double total = 0;
    QList<QPair<const PessoaFolha *, double>> fora;
    for (const PessoaFolha &p : pessoas) {
        const double liquido = liquidoDaPessoa(p, itens, tipos);
        if (liquido <= 0) {
            fora.append({&p, liquido});
            continue;
        }
        m_pagina.newPageIfPast(LinhasPagina - 5);
        escreve(linhaPessoa(p, liquido));
        total = RoundHalfEven(total + liquido, 2);
    }
    escreve(ReguaListaLiquido);
    escreve(AlinhaEsq(QStringLiteral("|  TOTAL"), 56) + Espacos(8) + valorColuna(total, 15)
            + QStringLiteral("       |"));
    if (!fora.isEmpty()) {
        escreve(moldura(QStringLiteral("|  FORA DA RELACAO (LIQUIDO ZERO OU NEGATIVO):")));
        for (const auto &[p, liquido] : fora) {
            m_pagina.newPageIfPast(LinhasPagina - 5);
            escreve(linhaPessoa(*p, liquido));
        }
    }
    escreve(QString(87, QLatin1Char('=')));
    return total;
}

void ListaLiquido::cabecalhoResumo()
{
    escreve(QString(87, QLatin1Char('=')));
    escreve(moldura((m_empresa.porSetor()
                         ? QStringLiteral("| RESUMO DO LIQUIDO DA FOLHA P/ CENTRO DE CUSTO               MES: ")
                         : QStringLiteral("| RESUMO DO LIQUIDO DA FOLHA P/ TOMADOR                       MES: "))
                    + m_o.cp));
    escreve(ReguaListaLiquido);
    escreve(moldura(QStringLiteral("| Fonte Pagadora: ") + m_empresa.razaoSocial.trimmed()));
    escreve(moldura(QStringLiteral("|                                                CNPJ/CEI: ")
                    + m_empresa.cpfCnpj.trimmed()));
    escreve(ReguaListaLiquido);
}

void ListaLiquido::resumo(const QList<QPair<QString, double>> &totais)
{
    m_pagina.setHeader([this](kx::print::TextPageLayout &) { cabecalhoResumo(); });
    if (m_pagina.started())
        m_pagina.newPage();
    else
        m_pagina.start();
    const auto linha = [this](const QString &texto) {
        m_pagina.newPageIfPast(LinhasPagina - 5);
        escreve(QStringLiteral("| ") + AlinhaEsq(texto, 83) + QStringLiteral(" |"));
    };
    double geral = 0;
    for (const auto &[codigo, total] : totais) {
        linha(AlinhaEsq(codigo, 11) + valorColuna(total, 15));
        geral = RoundHalfEven(geral + total, 2);
    }
    linha(QString());
    linha(AlinhaEsq(QStringLiteral("TOTAL"), 11) + valorColuna(geral, 15));
    escreve(QString(87, QLatin1Char('=')));
}

ExecucaoPassos ExecucaoPassos::doBanco(Database *db, Transaction *tr, const SelecaoFolha &selecao)
{
    const ImpressaoFolha folha = ImpressaoFolha::doBanco(db, tr, selecao);
    return {folha.selecao, folha.tomadores, {}, folha.abre, {}};
}

void ExecucaoPassos::percorre(const QString &classeTomadores,
                              const std::function<void(const PassoLiquido &, const QList<PessoaFolha> &)> &passo) const
{
    const QList<PassoLiquido> passos = passosLiquido(selecao, tomadores, escolhido, classeTomadores);
    for (qsizetype i = 0; i < passos.size(); ++i) {
        const PassoLiquido &p = passos.at(i);
        if (porTomador() && tomadorAtual)
            tomadorAtual(p.tomador, int((i + 1) * 100 / passos.size()));
        SelecaoFolha s = selecao;
        s.periodo.Classe = p.classe;
        s.tomador = p.tomador.codigo;
        s.semTomador = p.semTomador;
        const QList<PessoaFolha> pessoas = abre(s);
        if (!pessoas.isEmpty())
            passo(p, pessoas);
    }
    if (porTomador() && tomadorAtual)
        tomadorAtual({}, 0);
}

void imprimeLiquido(const ExecucaoPassos &run, ListaLiquido &lista, const recibo::TabelaItens &itens)
{
    QList<QPair<QString, double>> totais;
    run.percorre(QStringLiteral("G"), [&](const PassoLiquido &passo, const QList<PessoaFolha> &pessoas) {
        const double total = lista.Corpo(pessoas, itens, passo.tomador);
        if (run.porTomador() && total > 0)
            totais.append({passo.tomador.codigo, total});
    });
    if (!totais.isEmpty())
        lista.resumo(totais);
}

} // namespace kx::payroll::folha
