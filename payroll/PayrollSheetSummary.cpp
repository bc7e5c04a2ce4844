#include "payroll/PayrollSheetSummary.h"

#include "common/TextRoutines.h"
#include "payroll/VariableAverages.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"

namespace kx::payroll::folha {

using namespace kx::payroll::recibo;

namespace {

constexpr int L = ResumoFolha::Largura;

QString v14(double v)
{
    return valorColuna(v, 14);
}

QString v14t(double v)
{
    return valorColuna(v, 14).trimmed();
}

QString tracoResumo()
{
    return traco(L);
}

// --- totals by type of result ---------------------------------------------------

const QString LetrasTipo = QStringLiteral("MPSARFDTEQB");
constexpr int TipoBranco = 11;
constexpr int TipoOutro = 12;

int indiceTipo(const QString &tipo)
{
    const QString t = tipo.trimmed().toUpper();
    if (t.isEmpty())
        return TipoBranco;
    const int i = int(LetrasTipo.indexOf(t.at(0)));
    return t.size() == 1 && i >= 0 ? i : TipoOutro;
}

struct Tipo
{
    const char *rotulo;
    int indice;
};
const Tipo Tipos[] = {
    {"M - Mensal", 0},
    {"P - Pro-Labore + Autonomo", 1},
    {"A - Adiantamento", 3},
    {"S - Afastamento", 2},
    {"R - Rescisão", 4},
    {"  - FGTS Rescisão", TipoBranco},
    {"F - Férias", 5},
    {"D - Décimo Terceiro", 6},
    {"T - Rescisão Complementar", 7},
    {"E - Décimo Terceiro Complementar", 8},
    {"Q - Quinzenal", 9},
    {"B - Diferênça Salarial", 10},
    {"  - Outros não especificados", TipoOutro},
};

struct Par
{
    double rendimento = 0;
    double desconto = 0;
};

// --- the closing block ------------------------------------------------------------

struct LinhaFigura
{
    const char *rotulo; // 33 characters
    double (*valor)(const FigurasFechamento &);
};

const LinhaFigura BlocoFgts[] = {
    {"| BASE FGTS.....................:", [](const FigurasFechamento &f) { return f.baseFgts; }},
    {"| BASE FGTS(13Sl)...............:", [](const FigurasFechamento &f) { return f.baseFgts13; }},
    {"| BASE FGTS(Menor Aprendiz).....:", [](const FigurasFechamento &f) { return f.baseFgtsAprendiz; }},
    {"| BASE FGTS TOTAL...............:", [](const FigurasFechamento &f) { return f.baseFgtsTotal(); }},
    {"| Falta FGTS(-Empregados c/GRRF):", [](const FigurasFechamento &f) { return f.faltaFgts; }},
    {"| BASE FGTS + 13º Sal(Rec.GRRF).:", [](const FigurasFechamento &f) { return f.baseFgtsGrrf; }},
    {"| FGTS a Recolher...............:", [](const FigurasFechamento &f) { return f.fgtsRecolher; }},
    {"| Adicional FGTS................:", [](const FigurasFechamento &f) { return f.adicionalFgts; }},
};

const LinhaFigura BlocoInss[] = {
    {"| BASE INSS Empregados..........:", [](const FigurasFechamento &f) { return f.baseInssEmpregados; }},
    {"| BASE INSS Autonomos...........:", [](const FigurasFechamento &f) { return f.baseInssAutonomos; }},
    {"| BASE INSS(Empregado+Autonomos):", [](const FigurasFechamento &f) { return f.baseInssTotal(); }},
    {"| Falta INSS....................:", [](const FigurasFechamento &f) { return f.faltaInss; }},
    {"| SEGURADOS.....................:", [](const FigurasFechamento &f) { return f.segurados; }},
    {"| EMPRESA.......................:", [](const FigurasFechamento &f) { return f.empresa; }},
    {"| DEDUÇÕES......................:", [](const FigurasFechamento &f) { return f.deducoes; }},
    {"| INSS A PAGAR..................:", [](const FigurasFechamento &f) { return f.inssPagar; }},
};

const LinhaFigura BlocoGps[] = {
    {"| OUTRAS ENTIDADES..............:", [](const FigurasFechamento &f) { return f.outrasEntidades; }},
    {"| TOTAL GPS.....................:", [](const FigurasFechamento &f) { return f.totalGps; }},
};

const QString Igual = QStringLiteral(
    "| ============================================= | ============== | ============== | =========== |");

} // namespace

QString mesDoResumo(const OpcoesFolha &o)
{
    if (o.tipo == DecimoTerceiro)
        return QStringLiteral("13/") + o.cp.mid(3, 4);
    if (o.tipo == DecimoTerceiroComplementar)
        return QStringLiteral("13/") + o.cp.mid(3, 4) + QStringLiteral(" COMPLEMENTAR");
    return o.cp;
}

std::optional<double> valorReferencia(const QString &referencia)
{
    QString lida;
    return kx::payroll::quantidadeDaReferencia(referencia, lida);
}

MesResumo MesResumo::carrega(Database *db, Transaction *tr, int empresa, const Dataset &cadastro,
                             const PeriodoFolha &p, bool temTomadores)
{
    MesResumo m;
    m.temTomadores = temTomadores;
    const QVariantMap params = {{QStringLiteral("emp"), empresa},
                                {QStringLiteral("vmesi"), p.DataIni},
                                {QStringLiteral("vmesf"), p.DataFim}};
    Query q(db, tr);
    q.setSql(QStringLiteral("select distinct CODCH from P_PROVENTOS where COD_EMP = :emp "
                            "and DATAP between :vmesi and :vmesf order by CODCH"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        m.codigos << q.asString(QStringLiteral("CODCH")).trimmed();
    q.setSql(QStringLiteral("select distinct COD_TOMADOR from P_PROVENTOS where COD_EMP = :emp "
                            "and DATAP between :vmesi and :vmesf and COD_TOMADOR is not null"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        m.tomadoresLinhas.insert(q.asString(QStringLiteral("COD_TOMADOR")).trimmed());
    // The IRRF of every line paid in the month, whatever its taker or type.
    q.setSql(QStringLiteral("select P_PROVENTOS.TIPO, sum(P_PROVENTOS.VALOR) as VALOR_IRPG from P_PROVENTOS "
                            "left outer join P_PTRD on P_PROVENTOS.CODCH = P_PTRD.CODCH "
                            "where P_PROVENTOS.COD_EMP = :emp and P_PROVENTOS.GPSP between :vmesi and :vmesf "
                            "and P_PTRD.GPROV = 'IR' group by P_PROVENTOS.TIPO order by P_PROVENTOS.TIPO"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        m.irrf.append({q.asString(QStringLiteral("TIPO")), q.asDouble(QStringLiteral("VALOR_IRPG"))});
    q.close();
    m.notas = notasRetidas(db, tr, empresa, p.DataIni, p.DataFim);
    m.empresa = EmpresaFechamento::doCadastro(cadastro);
    m.tabelas = TabelasFechamento::carrega(db, tr, m.empresa, p.DataIni);
    return m;
}

ResumoFolha::ResumoFolha(const MesResumo &mes, const PeriodoFolha &periodo, bool zerarOutrasEntidades)
    : m_mes(mes)
    , m_periodo(periodo)
    , m_opcoes(OpcoesFechamento::folhaTexto(zerarOutrasEntidades))
{
}

void ResumoFolha::titulof(FolhaPagamentoTexto &folha)
{
    kx::print::TextPageLayout &pg = folha.pagina();
    const int margem = FolhaPagamentoTexto::Margem + 1;
    if (pg.line() == 1) {
        pg.setLine(2);
        pg.place(margem, QString(L, QLatin1Char('=')));
        pg.setLine(3);
        pg.place(margem, AlinhaEsq(QStringLiteral("| RESUMO DA FOLHA DE PAGAMENTO              ")
                                       + QStringLiteral("       MES: ") + mesDoResumo(folha.opcoes()),
                                   76)
                             + QStringLiteral("       Pagina: ") + pg.pageNumber(4) + QStringLiteral(" |"));
    }
    pg.skip();
    const EmpresaContraCheque &e = folha.empresa();
    folha.escreve(tracoResumo());
    folha.escreve(moldura(QStringLiteral("| Fonte Pagadora: ") + e.razaoSocial, L));
    folha.escreve(moldura(QLatin1Char('|') + QString(48, QLatin1Char(' ')) + QStringLiteral("CNPJ/CEI: ") + e.cpfCnpj,
                          L));
    const TomadorFolha &t = folha.tomador();
    if (!t.codigo.trimmed().isEmpty()) {
        const QString tomador = t.codigo.trimmed() + QStringLiteral(" - ") + t.razaoSocial.trimmed();
        if (e.porSetor()) {
            folha.escreve(moldura(QStringLiteral("| Centro de Custo....: ") + tomador, L));
        } else {
            folha.escreve(moldura(QStringLiteral("| Tomador............: ") + tomador, L));
            folha.escreve(moldura(QStringLiteral("| CNPJ/CEI do Tomador: ") + t.ceiCnpj, L));
        }
    }
    folha.escreve(tracoResumo());
    folha.escreve(QStringLiteral(
        "| COD | DESCRICAO                   |H/PERC/DIAS|   RENDIMENTO   |    DESCONTO    |INSS|FGTS|IR |"));
    folha.escreve(QStringLiteral(
        "|-----|-----------------------------|-----------|----------------|----------------|----|----|---|"));
}

// A line that would fall past the page's end goes to a new page under the
// summary's title.
void ResumoFolha::escreve(FolhaPagamentoTexto &folha, const QString &texto)
{
    if (folha.pagina().line() > FolhaPagamentoTexto::LinhasPagina) {
        folha.pagina().newPage();
        titulof(folha);
    }
    folha.escreve(texto);
}

void ResumoFolha::imprime(FolhaPagamentoTexto &folha)
{
    kx::print::TextPageLayout &pg = folha.pagina();
    pg.job().setCharsPerInch(12);
    const auto linha = [this, &folha](const QString &texto) { escreve(folha, texto); };
    const auto figura = [&linha](const LinhaFigura &l, const FigurasFechamento &f) {
        linha(moldura(QString::fromUtf8(l.rotulo) + v14(l.valor(f)), L));
    };

    int empregados = 0, proLabore = 0, autonomos = 0;
    // The lines of the sheet by item code, each with its person.
    QHash<QString, QList<std::pair<const LinhaResultado *, PessoaFechamento>>> porCodigo;
    for (const PessoaFolha &p : folha.pessoas()) {
        const int cat = p.cat.toInt();
        ++(cat == 722 ? proLabore : cat == 701 ? autonomos : empregados);
        const PessoaFechamento pf{p.mat, p.cat, p.demissao, p.causa, p.agno, p.valet};
        for (const LinhaResultado &l : p.linhas)
            porCodigo[l.codch.trimmed()].append({&l, pf});
    }

    FechamentoFolha fechamento(m_mes.empresa, m_mes.tabelas, m_periodo.cp, m_periodo.FatorFAP, m_opcoes);
    const int espaco = FolhaPagamentoTexto::LinhasPagina - int(m_mes.codigos.size()) - 30;
    // Not on a page still empty (the sheet's first, with "Só Resumo").
    if (espaco < pg.line() && pg.line() > 1)
        pg.newPage();
    titulof(folha);

    Par tipos[TipoOutro + 1];
    double totalRend = 0, totalDesc = 0, afastRend = 0, afastDesc = 0;
    const kx::payroll::recibo::TabelaItens &itens = folha.mes().itens;
    for (qsizetype i = 0; i < m_mes.codigos.size(); ++i) {
        folha.percentual(int((i + 1) * 100 / m_mes.codigos.size()));
        const QString &codch = m_mes.codigos.at(i);
        const ItemFolha *item = itens.busca(codch);
        if (!item)
            continue;
        double soma = 0, referencia = 0;
        const bool rendimento = item->rd.toUpper() == QLatin1String("R");
        for (const auto &[l, pessoa] : porCodigo.value(codch)) {
            const double v = l->valor;
            fechamento.soma(*l, *item, pessoa);
            if (v > 0)
                soma += v;
            Par &par = tipos[indiceTipo(l->tipo)];
            (rendimento ? par.rendimento : par.desconto) += v;
            if (v > 0 && l->tipo.trimmed().toUpper() == QLatin1String("S"))
                (rendimento ? afastRend : afastDesc) += v;
            if (const auto ref = valorReferencia(l->referencia))
                referencia += *ref;
        }
        if (soma <= 0)
            continue;
        const double rend = rendimento ? soma : 0;
        const double desc = rendimento ? 0 : soma;
        const QString descricao = item->informativo
                                      ? TiraAcentos(item->descricao.trimmed()) + QStringLiteral(" (Informativo)")
                                      : TiraAcentos(item->descricao);
        const auto marca = [](bool s) { return s ? QStringLiteral("S") : QStringLiteral(" "); };
        linha(QStringLiteral("| ") + codch.left(3) + QStringLiteral(" | ") + AlinhaEsq(descricao, 27)
              + QStringLiteral(" | ") + valorColuna(referencia, 9) + QStringLiteral(" | ") + v14(rend)
              + QStringLiteral(" | ") + v14(desc) + QStringLiteral(" | ") + marca(item->inss) + QStringLiteral("  | ")
              + marca(item->fgts) + QStringLiteral("  | ") + marca(item->ir) + QStringLiteral(" |"));
        if (!item->informativo) {
            totalRend += rend;
            totalDesc += desc;
        }
    }

    // Net, with the leave amounts apart when there are any.
    const double liquidoAfast = (totalRend - afastRend) - (totalDesc - afastDesc);
    linha(Igual);
    if (afastRend != 0 || afastDesc != 0) {
        linha(moldura(QStringLiteral("|                                               | ") + v14(totalRend)
                          + QStringLiteral(" | ") + v14(totalDesc),
                      L));
        linha(tracoResumo());
        linha(moldura(QStringLiteral("| LIQUIDO FOLHA.................:") + v14(totalRend - totalDesc)
                          + QStringLiteral(" (") + v14t(totalRend) + QStringLiteral(" - ") + v14t(totalDesc)
                          + QLatin1Char(')'),
                      L));
        linha(moldura(QStringLiteral("| AFASTAMENTO RENDIMENTO........:") + v14(afastRend), L));
        linha(moldura(QStringLiteral("| AFASTAMENTO DESCONTO..........:") + v14(afastDesc), L));
        linha(moldura(QStringLiteral("| LIQUIDO FOLHA(-Afastamento)...:") + v14(liquidoAfast) + QStringLiteral(" (")
                          + v14t(totalRend - afastRend) + QStringLiteral(" - ") + v14t(totalDesc - afastDesc)
                          + QLatin1Char(')'),
                      L));
    } else {
        linha(moldura(QStringLiteral("| LIQUIDO FOLHA.................:") + v14(liquidoAfast) + QStringLiteral(" | ")
                          + v14(totalRend) + QStringLiteral(" | ") + v14(totalDesc),
                      L));
    }
    linha(moldura(QStringLiteral("| Quantidade ->   Empregado(s): ") + QString::number(empregados)
                      + QStringLiteral("    Pro-Labore(s): ") + QString::number(proLabore)
                      + QStringLiteral("    Autonomo(s): ") + QString::number(autonomos)
                      + QStringLiteral("    Total: ") + QString::number(empregados + proLabore + autonomos),
                  L));

    if (espaco < pg.line()) {
        linha(tracoResumo());
        pg.newPage();
        titulof(folha);
    }
    linha(tracoResumo());
    linha(QStringLiteral(
        "| RESUMO POR TIPO                            |   RENDIMENTO   |    DESCONTO    |     LÍQUIDO    |"));
    linha(QStringLiteral(
        "|--------------------------------------------|----------------|----------------|----------------|"));
    for (const Tipo &t : Tipos) {
        const Par &par = tipos[t.indice];
        if (par.rendimento - par.desconto == 0)
            continue;
        linha(moldura(QStringLiteral("| ") + AlinhaEsq(QString::fromUtf8(t.rotulo), 42) + QStringLiteral(" | ")
                          + v14(par.rendimento) + QStringLiteral(" | ") + v14(par.desconto) + QStringLiteral(" | ")
                          + v14(par.rendimento - par.desconto),
                      L));
    }

    // The closing figures; the withheld INSS only when the month has takers.
    const FigurasFechamento f =
        m_mes.temTomadores ? fechamento.fecha(m_mes.notas, folha.tomador().codigo, m_mes.tomadoresLinhas)
                           : fechamento.fecha(0.0);
    m_figuras = f;
    for (const QString &mat : fechamento.agnoInvalido())
        if (!m_agnoInvalido.contains(mat))
            m_agnoInvalido.append(mat);

    linha(tracoResumo());
    for (const LinhaFigura &l : BlocoFgts)
        figura(l, f);
    linha(tracoResumo());

    if (!m_mes.irrf.isEmpty()) {
        double total = 0;
        linha(moldura(QStringLiteral("| Valor IR Retido para pagamento no mês (") + m_periodo.cp + QLatin1Char(')'), L));
        for (const auto &[tipo, valor] : m_mes.irrf) {
            linha(moldura(QStringLiteral("|  ") + tipo + QStringLiteral("  ") + v14(valor), L));
            total += valor;
        }
        linha(moldura(QStringLiteral("| ------------------"), L));
        linha(moldura(QStringLiteral("| TOT ") + v14(total), L));
        linha(tracoResumo());
    }

    if (m_mes.empresa.pisFolha && m_mes.tabelas.pis) {
        const TabelasFechamento::Pis &pis = *m_mes.tabelas.pis;
        linha(moldura(QStringLiteral("| ") + pis.descricao.trimmed() + QStringLiteral(" - Base de Cálculo: ")
                          + v14t(f.baseInssTotal()) + QStringLiteral("   Al(%): ")
                          + valorColuna(pis.aliquota, 7).trimmed() + QStringLiteral("   Valor a Recolher: ")
                          + v14t(f.pis),
                      L));
        linha(tracoResumo());
    }

    for (const LinhaFigura &l : BlocoInss)
        figura(l, f);
    if (f.ratAgentes > 0)
        linha(moldura(QStringLiteral("| RAT - Agentes Nocivos........:") + v14(f.ratAgentes), L));
    if (f.retidoNf > 0) {
        linha(moldura(QStringLiteral("| VR RETIDO NF..................:") + v14(f.retidoNf), L));
        linha(moldura(f.restituicao > 0
                          ? QStringLiteral("| INSS A RESTITUIR(-RET NF,-DED):") + v14(f.restituicao)
                          : QStringLiteral("| INSS A PAGAR (-RET NF,-DED)...:") + v14(f.inssMenosRetido),
                      L));
    } else {
        linha(moldura(QStringLiteral("| INSS A PAGAR (-DED)...........:") + v14(f.inssPagar), L));
    }
    for (const LinhaFigura &l : BlocoGps)
        figura(l, f);
    linha(QString(L, QLatin1Char('=')));

    if (pg.line() > FolhaPagamentoTexto::LinhasPagina) {
        pg.newPage();
        titulof(folha);
    }
    pg.job().setCharsPerInch(20);
    folha.percentual(0);
}

} // namespace kx::payroll::folha
