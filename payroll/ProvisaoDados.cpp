#include "payroll/ProvisaoDados.h"

#include "payroll/PayslipData.h"
#include "payroll/PayslipFigures.h"
#include "platform/db/Query.h"

namespace kx::payroll::provisao {

namespace {

QString texto(const Query &q, const char *coluna)
{
    return q.asString(QString::fromLatin1(coluna)).trimmed();
}

QDate data(const Query &q, const char *coluna)
{
    const QString c = QString::fromLatin1(coluna);
    return q.isNull(c) ? QDate() : q.asDate(c);
}

QDate fimDoMes(const QDate &primeiroDia)
{
    return QDate(primeiroDia.year(), primeiroDia.month(), primeiroDia.daysInMonth());
}

// The employee's salary: the union floor when the register names one, else
// the salary input of the month.
double salarioDoEmpregado(const EmpregadoLista &e, const QList<recibo::EntradaMes> &entradas,
                          const recibo::TabelaItens &itens, const recibo::TabelaPisos &pisos)
{
    if (!e.cdpiso.isEmpty()) {
        const recibo::PisoSalarial *piso = pisos.busca(e.cdsind, e.cdpiso);
        if (!piso)
            return 0;
        if (piso->tipopg != QLatin1String("H"))
            return piso->valor > 0 ? piso->valor : 0;
        return piso->valor * (e.qtdSal > 0 ? e.qtdSal : 220);
    }
    return recibo::salarioBase({}, entradas, itens, pisos);
}

} // namespace

QList<EmpregadoLista> listaEmpregados(Database *db, Transaction *tr, int codEmp, const QDate &primeiroDia, int ordem)
{
    static const char *const ordens[] = {" ORDER BY EMPREGADO", " ORDER BY MAT", " ORDER BY CARGO",
                                         " ORDER BY ADMISSAO", " ORDER BY PIS"};
    QString sql = QStringLiteral(
        "SELECT * FROM P_FOLHA WHERE COD_EMP = :emp AND ADMISSAO <= :fim AND CAT < 700 "
        "AND (ATIVO IS NULL OR ATIVO <> 'N') AND (DEMISSAO IS NULL OR DEMISSAO >= :ini)");
    if (ordem >= 0 && ordem < 5)
        sql += QLatin1String(ordens[ordem]);
    Query q(db, tr);
    q.setSql(sql);
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("fim"), fimDoMes(primeiroDia)},
                 {QStringLiteral("ini"), primeiroDia}});
    QList<EmpregadoLista> l;
    for (q.open(); !q.eof(); q.next()) {
        EmpregadoLista e;
        e.mat = texto(q, "MAT");
        e.empregado = texto(q, "EMPREGADO");
        e.cargo = texto(q, "CARGO");
        e.categoria = texto(q, "CAT");
        e.admissao = data(q, "ADMISSAO");
        e.demissao = data(q, "DEMISSAO");
        e.cdsind = texto(q, "CDSIND");
        e.cdpiso = texto(q, "CDPISO");
        e.qtdSal = q.asDouble(QStringLiteral("QTD_SAL"));
        l << e;
    }
    return l;
}

QList<RegistroFerias> registrosFerias(Database *db, Transaction *tr, int codEmp, const QString &mat)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT PFI, PFF, DFI, DFF FROM P_FERIAS WHERE COD_EMP = :emp AND MAT = :mat "
                            "ORDER BY PFI DESC"));
    q.setParams({{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    QList<RegistroFerias> l;
    for (q.open(); !q.eof(); q.next())
        l << RegistroFerias{data(q, "PFI"), data(q, "PFF"), data(q, "DFI"), data(q, "DFF")};
    return l;
}

int faltasNoIntervalo(Database *db, Transaction *tr, int codEmp, const QString &mat, const QDate &inicio,
                      const QDate &fim)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT P.REFERENCIA, T.UN, T.DESCRICAO FROM P_PROVENTOS P "
                            "LEFT OUTER JOIN P_PTRD T ON P.CODCH = T.CODCH "
                            "WHERE P.COD_EMP = :emp AND P.MAT = :mat AND T.GPROV = 'FA' "
                            "AND P.DATAP BETWEEN :ini AND :fim ORDER BY P.CODCH"));
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("ini"), inicio},
                 {QStringLiteral("fim"), fim}});
    QList<LinhaFalta> linhas;
    for (q.open(); !q.eof(); q.next())
        linhas << LinhaFalta{texto(q, "DESCRICAO"), q.asString(QStringLiteral("REFERENCIA")), texto(q, "UN")};
    return diasFalta(linhas);
}

double aliquotaInssDaEmpresa(Database *db, Transaction *tr, const EmpresaDados &e, const QDate &primeiroDia)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT PERC_EMP, PERC_TERC FROM T_FPAS WHERE COD_FPAS = :fpas"));
    q.setParams({{QStringLiteral("fpas"), e.fpas}});
    q.open();
    std::optional<LinhaFpas> fpas;
    if (!q.eof())
        fpas = LinhaFpas{q.asDouble(QStringLiteral("PERC_EMP")), q.asDouble(QStringLiteral("PERC_TERC"))};
    return aliquotaInssEmpresa(e.regime, primeiroDia, fpas);
}

DadosRelatorio carregaProvisao(Database *db, Transaction *tr, const PedidoProvisao &p,
                               const QList<EmpregadoLista> &lista, QStringList &avisos)
{
    const EmpresaDados &emp = p.empresa;
    const QDate fim = fimDoMes(p.primeiroDia);
    const JanelaMedias janela = janelaMedias(p.primeiroDia);
    const recibo::TabelaItens itens = recibo::TabelaItens::carrega(db, tr);
    const recibo::TabelaPisos pisos = recibo::TabelaPisos::carrega(db, tr);

    ContextoProvisao c;
    c.primeiroDia = p.primeiroDia;
    c.aliquotaInss = aliquotaInssDaEmpresa(db, tr, emp, p.primeiroDia);
    c.aliquotaFgts = recibo::aliquotaFgtsDoMes(db, tr, p.primeiroDia);
    c.tabelaFaltas = carregaTabelaFaltas(db, tr);

    ContextoMedias medias;
    {
        Query q(db, tr);
        q.setSql(QStringLiteral("SELECT SM FROM O_IM WHERE ANO = :a AND MES = :m"));
        q.setParams({{QStringLiteral("a"), p.primeiroDia.year()}, {QStringLiteral("m"), p.primeiroDia.month()}});
        q.open();
        medias.salarioMinimo = q.eof() ? 0 : q.asDouble(QStringLiteral("SM"));
        Query s(db, tr);
        s.setSql(QStringLiteral("SELECT PISO FROM O_SIND WHERE CDSIND = :s"));
        s.setParams({{QStringLiteral("s"), emp.cdsind}});
        s.open();
        medias.pisoSindicato = s.eof() ? 0 : s.asDouble(QStringLiteral("PISO"));
        Query sm(db, tr);
        sm.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM P_PTRD WHERE GPROV = 'SM'"));
        sm.open();
        medias.tabelaTemSM = sm.asInteger(QStringLiteral("N")) > 0;
    }

    DadosRelatorio d;
    d.codEmp = emp.codEmp;
    d.razaoSocial = emp.razaoSocial;
    d.cnpj = emp.cnpj;
    d.primeiroDia = p.primeiroDia;
    d.secoes = p.secoes;
    d.periodosAnteriores = p.periodosAnteriores;
    d.aliquotaInss = c.aliquotaInss;

    for (const EmpregadoLista &e : lista) {
        EmpregadoBase b;
        b.mat = e.mat;
        b.empregado = e.empregado;
        b.cargo = e.cargo;
        b.categoria = e.categoria;
        b.admissao = e.admissao;
        b.demissao = e.demissao;
        b.ferias = registrosFerias(db, tr, emp.codEmp, e.mat);

        QList<recibo::EntradaMes> entradas;
        Query q(db, tr);
        q.setSql(QStringLiteral("SELECT CODCH, QTD, COD_TOMADOR FROM P_MOVIMENTACAO WHERE COD_EMP = :emp "
                                "AND MAT = :mat AND DATAM BETWEEN :ini AND :fim ORDER BY COD_TOMADOR, CODCH"));
        q.setParams({{QStringLiteral("emp"), emp.codEmp},
                     {QStringLiteral("mat"), e.mat},
                     {QStringLiteral("ini"), p.primeiroDia},
                     {QStringLiteral("fim"), fim}});
        for (q.open(); !q.eof(); q.next())
            entradas << recibo::EntradaMes{e.mat, texto(q, "CODCH"), q.asDouble(QStringLiteral("QTD")),
                                           texto(q, "COD_TOMADOR")};
        medias.salario = salarioDoEmpregado(e, entradas, itens, pisos);
        medias.qtdSal = e.qtdSal;
        const recibo::PisoSalarial *piso = e.cdpiso.isEmpty() ? nullptr : pisos.busca(e.cdsind, e.cdpiso);
        medias.pisoHorario = piso && piso->tipopg == QLatin1String("H");

        QList<LinhaMedia> linhas;
        q.setSql(QStringLiteral("SELECT P.DATAP, P.TIPO, P.CODCH, P.REFERENCIA, P.VALOR, T.FE13, T.UN, T.PERC "
                                "FROM P_PROVENTOS P LEFT OUTER JOIN P_PTRD T ON P.CODCH = T.CODCH "
                                "WHERE P.COD_EMP = :emp AND P.MAT = :mat AND P.DATAP BETWEEN :ini AND :fim "
                                "ORDER BY P.CODCH"));
        q.setParams({{QStringLiteral("emp"), emp.codEmp},
                     {QStringLiteral("mat"), e.mat},
                     {QStringLiteral("ini"), janela.inicio},
                     {QStringLiteral("fim"), janela.fim}});
        for (q.open(); !q.eof(); q.next())
            linhas << LinhaMedia{data(q, "DATAP"),   texto(q, "TIPO"), texto(q, "CODCH"),
                                 q.asString(QStringLiteral("REFERENCIA")), q.asDouble(QStringLiteral("VALOR")),
                                 texto(q, "FE13"),   texto(q, "UN"),   q.asDouble(QStringLiteral("PERC"))};
        const Medias m = calculaMedias(linhas, medias);
        for (const QString &r : m.referenciasInvalidas)
            avisos << QStringLiteral("%1 %2: %3").arg(e.mat, e.empregado, r);
        b.salarioAdicionais = medias.salario + m.total;

        const PeriodoAtual periodo = regraPeriodo(inicioPeriodoAtual(b), fim);
        b.faltasPeriodo = faltasNoIntervalo(db, tr, emp.codEmp, e.mat, periodo.inicio, periodo.inicio.addYears(1));
        d.empregados << montaEmpregado(b, c);
    }
    return d;
}

} // namespace kx::payroll::provisao
