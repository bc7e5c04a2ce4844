#include "payroll/MonthBlock.h"

#include "data/UDados.h"
#include "payroll/CalculationState.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::payroll {

namespace {

const QList<QVariantList> semLinhas;
const QVector<LinhaComItem> semLinhasComItem;

// The block's employees, each by company and number so that every table is
// read through its index by employee (a list of numbers alone lets the
// database walk the whole company's month). One text for every block:
// ":m0, :m1, ..." prepared once a run.
QString doBloco(const QString &tabela)
{
    QStringList termos;
    for (int i = 0; i < BlocoDoMes::Tamanho; ++i)
        termos << QStringLiteral("(%1.cod_emp = :emp AND %1.mat = :m%2)").arg(tabela).arg(i);
    return QLatin1Char('(') + termos.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

// A short block repeats its last number.
void poeMatriculas(Query &q, const QStringList &mats)
{
    for (int i = 0; i < BlocoDoMes::Tamanho; ++i)
        q.setParam(QStringLiteral("m%1").arg(i), mats.at(qMin(i, int(mats.size()) - 1)));
}

const char kColunasComItem[] = "SELECT P_PROVENTOS.*, P_PTRD.gprov, P_PTRD.rd, P_PTRD.un, P_PTRD.descricao, "
                                "P_PTRD.fgts AS item_fgts, P_PTRD.fe13 FROM ";
const char kItemDaLinha[] = " LEFT OUTER JOIN P_PTRD ON P_PROVENTOS.codch = P_PTRD.codch ";

} // namespace

const QList<QVariantList> &LinhasPorEmpregado::de(const QString &mat) const
{
    const auto it = porMat.constFind(mat);
    return it == porMat.cend() ? semLinhas : *it;
}

int LinhasPorEmpregado::coluna(const QString &nome) const
{
    for (int i = 0; i < colunas.size(); ++i)
        if (colunas.at(i).compare(nome, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void LinhasPorEmpregado::le(Query &q)
{
    colunas.clear();
    porMat.clear();
    q.open();
    const int n = q.fieldCount();
    for (int i = 0; i < n; ++i)
        colunas << q.fieldName(i);
    const int mat = coluna(QStringLiteral("MAT"));
    for (; !q.eof(); q.next()) {
        QVariantList linha;
        linha.reserve(n);
        for (int i = 0; i < n; ++i)
            linha << q.value(i);
        porMat[q.value(mat).toString().trimmed()].append(linha);
    }
    q.close();
}

LinhaComItem LinhaComItem::de(const Query &q)
{
    LinhaComItem l;
    auto limpo = [&q](const char *c) { return q.asString(QLatin1String(c)).trimmed(); };
    l.codch = limpo("CODCH");
    l.tipoNulo = q.isNull(QStringLiteral("TIPO"));
    l.tipo = q.asString(QStringLiteral("TIPO"));
    l.referencia = q.asString(QStringLiteral("REFERENCIA"));
    l.comp = q.asString(QStringLiteral("COMP"));
    l.rd = limpo("RD");
    l.gprov = limpo("GPROV");
    l.un = limpo("UN");
    l.descricao = q.asString(QStringLiteral("DESCRICAO"));
    l.fgts = limpo("ITEM_FGTS");
    l.fe13 = limpo("FE13");
    l.valor = q.asDouble(QStringLiteral("VALOR"));
    l.datap = q.asDate(QStringLiteral("DATAP"));
    return l;
}

QVector<LinhaComItem> linhasComItem(TDM &dm, const QString &mat, const QDate &ini, const QDate &fim)
{
    QVector<LinhaComItem> r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QLatin1String(kColunasComItem) + QStringLiteral("P_PROVENTOS") + QLatin1String(kItemDaLinha)
             + QStringLiteral("WHERE P_PROVENTOS.cod_emp = :emp AND P_PROVENTOS.mat = :mat "
                              "AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf "
                              "ORDER BY P_PROVENTOS.codch, P_PROVENTOS.cod_id"));
    q.setParams({{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("vmesi"), inicioDoDia(ini)},
                 {QStringLiteral("vmesf"), fimDoDia(fim)}});
    for (q.open(); !q.eof(); q.next())
        r.append(LinhaComItem::de(q));
    return r;
}

QDate inicioDasLinhasPassadas(const QDate &mesIni)
{
    return qMin(mesIni.addMonths(-1), QDate(mesIni.year(), 1, 1));
}

QDate fimDasLinhasPassadas(const QDate &mesIni)
{
    return QDate(mesIni.year(), 12, 31);
}

void BlocoDoMes::limpa()
{
    m_mats.clear();
    m_tomadores.clear();
    m_linhas.clear();
    for (LinhasPorEmpregado *t : {&dependentes, &ferias, &afastamentos, &acidentes, &movimento, &proventos})
        *t = {};
}

void BlocoDoMes::le(TDM &dm, const QStringList &mats, const QDate &mesIni, const QDate &mesFim, const QDate &ateLinhas)
{
    limpa();
    if (mats.isEmpty())
        return;
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    Query q(dm.DB_Main, dm.Tran_Main);
    auto prepara = [&](const QString &sql) {
        q.setSql(sql);
        q.setParam(QStringLiteral("emp"), emp);
        poeMatriculas(q, mats);
    };

    prepara(QStringLiteral("select P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador from P_MOVIMENTACAO WHERE %1 "
                           "AND P_MOVIMENTACAO.datam BETWEEN :vmesi AND :vmesf "
                           "AND EXISTS (select 1 from P_Tomador where P_Tomador.cod_emp = P_MOVIMENTACAO.cod_emp "
                           "AND P_Tomador.cod_tomador = P_MOVIMENTACAO.cod_tomador "
                           "AND (P_Tomador.ativo is null OR P_Tomador.ativo <> 'N')) "
                           "Group By P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador "
                           "ORDER BY P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador")
                .arg(doBloco(QStringLiteral("P_MOVIMENTACAO"))));
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(mesIni));
    q.setParam(QStringLiteral("vmesf"), fimDoDia(mesFim));
    for (q.open(); !q.eof(); q.next())
        m_tomadores[q.value(0).toString().trimmed()] << q.value(1).toString().trimmed();
    q.close();

    prepara(QStringLiteral("select * from P_DEPENDENTE WHERE %1").arg(doBloco(QStringLiteral("P_DEPENDENTE"))));
    dependentes.le(q);
    prepara(QStringLiteral("select * from P_FERIAS WHERE %1 ORDER BY P_FERIAS.mat, P_FERIAS.pfi DESC, P_FERIAS.dfi DESC")
                .arg(doBloco(QStringLiteral("P_FERIAS"))));
    ferias.le(q);
    prepara(QStringLiteral("select * from P_AFASTAMENTO WHERE %1 ORDER BY P_AFASTAMENTO.mat, P_AFASTAMENTO.afi")
                .arg(doBloco(QStringLiteral("P_AFASTAMENTO"))));
    afastamentos.le(q);
    prepara(QStringLiteral("select * from P_2210_ACIDENTE WHERE %1 "
                           "ORDER BY P_2210_ACIDENTE.mat, P_2210_ACIDENTE.DTACID, P_2210_ACIDENTE.ID")
                .arg(doBloco(QStringLiteral("P_2210_ACIDENTE"))));
    acidentes.le(q);
    prepara(QStringLiteral("select * from P_MOVIMENTACAO WHERE %1 AND P_MOVIMENTACAO.datam >= :ini "
                           "AND P_MOVIMENTACAO.datam <= :fim "
                           "ORDER BY P_MOVIMENTACAO.mat, P_MOVIMENTACAO.codch, P_MOVIMENTACAO.cod_id")
                .arg(doBloco(QStringLiteral("P_MOVIMENTACAO"))));
    q.setParam(QStringLiteral("ini"), inicioDoDia(mesIni));
    q.setParam(QStringLiteral("fim"), fimDoDia(mesFim));
    movimento.le(q);
    prepara(QStringLiteral("select * from P_PROVENTOS WHERE %1 AND P_PROVENTOS.datap >= :ini AND P_PROVENTOS.datap <= :fim "
                           "ORDER BY P_PROVENTOS.mat, P_PROVENTOS.tipo, P_PROVENTOS.codch, P_PROVENTOS.cod_id")
                .arg(doBloco(QStringLiteral("P_PROVENTOS"))));
    q.setParam(QStringLiteral("ini"), inicioDoDia(mesIni));
    q.setParam(QStringLiteral("fim"), fimDoDia(ateLinhas));
    proventos.le(q);

    prepara(QLatin1String(kColunasComItem) + QStringLiteral("P_PROVENTOS") + QLatin1String(kItemDaLinha)
            + QStringLiteral("WHERE ") + doBloco(QStringLiteral("P_PROVENTOS"))
            + QStringLiteral(" AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf "
                             "ORDER BY P_PROVENTOS.mat, P_PROVENTOS.codch, P_PROVENTOS.cod_id"));
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(inicioDasLinhasPassadas(mesIni)));
    q.setParam(QStringLiteral("vmesf"), fimDoDia(fimDasLinhasPassadas(mesIni)));
    for (q.open(); !q.eof(); q.next())
        m_linhas[q.asString(QStringLiteral("MAT")).trimmed()].append(LinhaComItem::de(q));
    q.close();
    m_mats = mats;
}

const QVector<LinhaComItem> &BlocoDoMes::linhasPassadas(const QString &mat) const
{
    const auto it = m_linhas.constFind(mat);
    return it == m_linhas.cend() ? semLinhasComItem : *it;
}

} // namespace kx::payroll
