#include "payroll/PayrollSheetSelection.h"

#include "platform/db/Query.h"

namespace kx::payroll::folha {

using namespace kx::payroll::recibo;

std::optional<PeriodoFolha> PeriodoFolha::daCompetencia(const QString &cp, double fatorFap)
{
    const QString texto = cp.trimmed();
    const QDate ini = QDate::fromString(QStringLiteral("01/") + texto, QStringLiteral("dd/MM/yyyy"));
    if (texto.size() != 7 || !ini.isValid())
        return std::nullopt;
    PeriodoFolha p;
    p.cp = texto;
    p.DataIni = ini;
    const QDate d45 = ini.addDays(45);
    p.DataFim = d45.addDays(-d45.day());
    p.DataIniSQL = texto.left(2) + QStringLiteral("/01/") + texto.mid(3, 4);
    p.DataFimSQL = p.DataFim.toString(QStringLiteral("MM/dd/yyyy"));
    p.FatorFAP = fatorFap;
    return p;
}

QStringList condicoesTipo(const SelecaoFolha &s)
{
    // The monthly run keeps every type but these; "Todos Acima" drops the
    // advances and the old blank lines only.
    static const QStringList fora = {QStringLiteral("R"), QStringLiteral("F"), QStringLiteral("D"),
                                     QStringLiteral("E"), QStringLiteral("Q"), QStringLiteral("B"),
                                     QStringLiteral("A"), QStringLiteral("1"), QStringLiteral("2"),
                                     QStringLiteral("3"), QStringLiteral("4"), QStringLiteral(" ")};
    static const char *const unico[] = {nullptr, "R", "F", "D", "A", "Q", "B", "E"};
    QStringList linhas;
    const auto diferente = [&linhas](const QString &t) {
        linhas << QStringLiteral("AND P_proventos.tipo <> '%1'").arg(t);
    };
    switch (s.tipo) {
    case Mensal:
        for (const QString &t : fora)
            diferente(t);
        break;
    case TodosAcima:
        for (const QString &t : fora.mid(6))
            diferente(t);
        if (s.periodo.mesesDoDecimo() && !s.decimoNoTodos)
            diferente(QStringLiteral("D"));
        break;
    default:
        if (s.tipo > Mensal && s.tipo < TodosAcima)
            linhas << QStringLiteral("AND P_proventos.tipo = '%1'").arg(QLatin1String(unico[s.tipo]));
        break;
    }
    return linhas;
}

kx::data::ConsultaSql consultaAbreFolha(const SelecaoFolha &s)
{
    kx::data::ConsultaSql c;
    c.params.insert(QStringLiteral("emp"), s.empresa);
    c.params.insert(QStringLiteral("vmesi"), s.periodo.DataIni);
    c.params.insert(QStringLiteral("vmesf"), s.periodo.DataFim);
    c.params.insert(QStringLiteral("vdem"),
                    s.demissaoMinima.isValid() ? s.demissaoMinima : s.periodo.DataIni);
    QStringList w;
    w << QStringLiteral("WHERE P_proventos.cod_emp = :emp");
    if (!s.tomador.trimmed().isEmpty() && s.tomadores != GeralTodosTomadores) {
        w << QStringLiteral("AND P_proventos.cod_tomador = :tom");
        c.params.insert(QStringLiteral("tom"), s.tomador.trimmed());
    } else if (s.semTomador) {
        w << QStringLiteral("AND COALESCE(TRIM(P_proventos.cod_tomador), '') = ''");
    }
    // Employed, or dismissed on or after the bound; an unset flag is active.
    w << QStringLiteral("AND (P_folha.demissao IS NULL OR P_folha.demissao >= :vdem)")
      << QStringLiteral("AND P_folha.admissao <= :vmesf")
      << QStringLiteral("AND COALESCE(P_folha.ativo, 'S') <> 'N'")
      << QStringLiteral("AND P_proventos.datap BETWEEN :vmesi AND :vmesf");
    if (s.separa && s.periodo.Classe == QLatin1String("E"))
        w << QStringLiteral("AND P_folha.cat < 700");
    else if (s.separa && s.periodo.Classe == QLatin1String("P"))
        w << QStringLiteral("AND P_folha.cat > 700");
    w << condicoesTipo(s);
    c.sql = QStringLiteral(
                "SELECT P_proventos.mat, P_proventos.tipo, P_proventos.codch, P_proventos.valor, "
                "P_proventos.referencia, P_proventos.comp, P_proventos.cod_tomador, "
                "P_folha.cat, P_folha.empregado, P_folha.cargo, P_folha.dat_nas, P_folha.pis, P_folha.msind, "
                "P_folha.cdsind, P_folha.cdpiso, P_folha.admissao, P_folha.nctps, P_folha.sctps, P_folha.ectps, "
                "P_folha.demissao, P_folha.qtd_sal, P_folha.cbo, P_folha.dctps, P_folha.kordex, P_folha.cpf, "
                "P_folha.ci, P_folha.ci_emissao, P_folha.ci_emissor, P_folha.ci_uf, P_folha.causa, P_folha.agno, "
                "P_folha.valet, P_folha.pis_banco, P_folha.pis_agencia\n"
                "FROM P_proventos\n"
                "INNER JOIN P_folha ON P_proventos.cod_emp = P_folha.cod_emp AND P_proventos.mat = P_folha.mat\n")
            + w.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // The line's id keeps lines of the same item in the order they were made.
    c.sql += s.ordemNome ? QStringLiteral("ORDER BY P_folha.empregado, P_folha.mat, ")
                         : QStringLiteral("ORDER BY P_folha.mat, ");
    c.sql += QStringLiteral("P_proventos.tipo, P_proventos.codch, P_proventos.cod_id");
    return c;
}

QList<PessoaFolha> abreFolha(Database *db, Transaction *tr, const SelecaoFolha &s)
{
    const kx::data::ConsultaSql c = consultaAbreFolha(s);
    Query q(db, tr);
    q.setSql(c.sql);
    q.setParams(c.params);
    QList<PessoaFolha> pessoas;
    const auto texto = [&q](const char *nome) { return q.asString(QLatin1String(nome)); };
    const auto data = [&q](const char *nome) {
        const QString n = QLatin1String(nome);
        return q.isNull(n) ? QDate() : q.asDate(n);
    };
    for (q.open(); !q.eof(); q.next()) {
        const QString mat = texto("MAT").trimmed();
        if (pessoas.isEmpty() || pessoas.last().mat != mat) {
            PessoaFolha p;
            p.mat = mat;
            p.empregado = texto("EMPREGADO");
            p.cargo = texto("CARGO");
            p.pis = texto("PIS");
            p.cbo = texto("CBO");
            p.cat = texto("CAT").trimmed();
            p.nctps = texto("NCTPS");
            p.sctps = texto("SCTPS");
            p.ectps = texto("ECTPS");
            p.nascimento = data("DAT_NAS");
            p.admissao = data("ADMISSAO");
            p.demissao = data("DEMISSAO");
            p.salario.msind = texto("MSIND").trimmed() == QLatin1String("S");
            p.salario.cdsind = texto("CDSIND").trimmed();
            p.salario.cdpiso = texto("CDPISO").trimmed();
            p.salario.qtdSal = q.asDouble(QStringLiteral("QTD_SAL"));
            p.cpf = texto("CPF");
            p.ci = texto("CI");
            p.ciEmissor = texto("CI_EMISSOR");
            p.ciUf = texto("CI_UF");
            p.ciEmissao = data("CI_EMISSAO");
            p.dctps = data("DCTPS");
            p.conta = texto("KORDEX");
            p.banco = texto("PIS_BANCO");
            p.agencia = texto("PIS_AGENCIA");
            p.causa = texto("CAUSA").trimmed();
            p.agno = texto("AGNO");
            p.valet = texto("VALET");
            pessoas.append(p);
        }
        LinhaResultado l;
        l.mat = mat;
        l.tipo = texto("TIPO");
        l.codch = texto("CODCH").trimmed();
        l.valor = q.asDouble(QStringLiteral("VALOR"));
        l.referencia = texto("REFERENCIA");
        l.comp = texto("COMP");
        l.codTomador = texto("COD_TOMADOR");
        pessoas.last().linhas.append(l);
    }
    return pessoas;
}

MesFolha carregaMesFolha(Database *db, Transaction *tr, int empresa, const PeriodoFolha &p)
{
    MesFolha m;
    m.itens = TabelaItens::carrega(db, tr);
    m.pisos = TabelaPisos::carrega(db, tr);
    m.entradas = carregaEntradas(db, tr, empresa, p.DataIni, p.DataFim);
    m.aliquotaFgts = aliquotaFgtsDoMes(db, tr, p.DataIni);
    return m;
}

QList<TomadorFolha> tomadoresDoMes(Database *db, Transaction *tr, int empresa, const PeriodoFolha &p)
{
    const kx::data::ConsultaSql c = consultaTomadores(empresa, p.DataIni, p.DataFim);
    Query q(db, tr);
    q.setSql(c.sql);
    q.setParams(c.params);
    QList<TomadorFolha> tomadores;
    for (q.open(); !q.eof(); q.next())
        tomadores.append({q.asString(QStringLiteral("COD_TOMADOR")).trimmed(),
                          q.asString(QStringLiteral("RAZAO_SOCIAL")), q.asString(QStringLiteral("CEI_CNPJ")),
                          q.asInteger(QStringLiteral("TOT_EMP"))});
    return tomadores;
}

} // namespace kx::payroll::folha
