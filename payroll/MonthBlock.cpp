#include "payroll/MonthBlock.h"

#include "data/UDados.h"
#include "payroll/CalculationState.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QSet>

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
    static const QStringList nomes = [] {
        QStringList n;
        for (int i = 0; i < BlocoDoMes::Tamanho; ++i)
            n << QStringLiteral("m%1").arg(i);
        return n;
    }();
    for (int i = 0; i < BlocoDoMes::Tamanho; ++i)
        q.setParam(nomes.at(i), mats.at(qMin(i, int(mats.size()) - 1)));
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

BlocoDoMes::BlocoDoMes() = default;
BlocoDoMes::~BlocoDoMes() = default;

Query &BlocoDoMes::consulta(TDM &dm, Consulta c)
{
    // the texts of a run's blocks are built and read for their parameters once
    static const auto textos = [] {
        std::array<QString, NumConsultas> t;
        t[Tomadores] = QStringLiteral("select P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador from P_MOVIMENTACAO WHERE %1 "
                                      "AND P_MOVIMENTACAO.datam BETWEEN :vmesi AND :vmesf "
                                      "AND EXISTS (select 1 from P_Tomador where P_Tomador.cod_emp = P_MOVIMENTACAO.cod_emp "
                                      "AND P_Tomador.cod_tomador = P_MOVIMENTACAO.cod_tomador "
                                      "AND (P_Tomador.ativo is null OR P_Tomador.ativo <> 'N')) "
                                      "Group By P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador "
                                      "ORDER BY P_MOVIMENTACAO.mat, P_MOVIMENTACAO.cod_tomador")
                           .arg(doBloco(QStringLiteral("P_MOVIMENTACAO")));
        t[Dependentes] = QStringLiteral("select * from P_DEPENDENTE WHERE %1").arg(doBloco(QStringLiteral("P_DEPENDENTE")));
        t[Ferias] = QStringLiteral("select * from P_FERIAS WHERE %1 ORDER BY P_FERIAS.mat, P_FERIAS.pfi DESC, P_FERIAS.dfi DESC")
                        .arg(doBloco(QStringLiteral("P_FERIAS")));
        t[Afastamentos] = QStringLiteral("select * from P_AFASTAMENTO WHERE %1 ORDER BY P_AFASTAMENTO.mat, P_AFASTAMENTO.afi")
                              .arg(doBloco(QStringLiteral("P_AFASTAMENTO")));
        t[Acidentes] = QStringLiteral("select * from P_2210_ACIDENTE WHERE %1 "
                                      "ORDER BY P_2210_ACIDENTE.mat, P_2210_ACIDENTE.DTACID, P_2210_ACIDENTE.ID")
                           .arg(doBloco(QStringLiteral("P_2210_ACIDENTE")));
        t[Movimento] = QStringLiteral("select * from P_MOVIMENTACAO WHERE %1 AND P_MOVIMENTACAO.datam >= :ini "
                                      "AND P_MOVIMENTACAO.datam <= :fim "
                                      "ORDER BY P_MOVIMENTACAO.mat, P_MOVIMENTACAO.codch, P_MOVIMENTACAO.cod_id")
                           .arg(doBloco(QStringLiteral("P_MOVIMENTACAO")));
        t[Proventos] = QStringLiteral("select * from P_PROVENTOS WHERE %1 AND P_PROVENTOS.datap >= :ini "
                                      "AND P_PROVENTOS.datap <= :fim "
                                      "ORDER BY P_PROVENTOS.mat, P_PROVENTOS.tipo, P_PROVENTOS.codch, P_PROVENTOS.cod_id")
                           .arg(doBloco(QStringLiteral("P_PROVENTOS")));
        t[LinhasComItem] = QLatin1String(kColunasComItem) + QStringLiteral("P_PROVENTOS") + QLatin1String(kItemDaLinha)
                           + QStringLiteral("WHERE ") + doBloco(QStringLiteral("P_PROVENTOS"))
                           + QStringLiteral(" AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf "
                                            "ORDER BY P_PROVENTOS.mat, P_PROVENTOS.codch, P_PROVENTOS.cod_id");
        t[Segura] = QStringLiteral("select MAT from P_FOLHA where %1 with lock").arg(doBloco(QStringLiteral("P_FOLHA")));
        return t;
    }();
    std::unique_ptr<Query> &q = m_consultas[c];
    if (!q || q->database() != dm.DB_Main) {
        q = std::make_unique<Query>(dm.DB_Main, dm.Tran_Main);
        q->setSql(textos[c]);
    }
    return *q;
}

void BlocoDoMes::encerra()
{
    for (std::unique_ptr<Query> &q : m_consultas)
        q.reset();
}

QStringList BlocoDoMes::segura(TDM &dm, const QStringList &mats)
{
    Query &q = consulta(dm, Segura);
    q.setParam(QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    poeMatriculas(q, mats);
    QSet<QString> achados;
    for (q.open(); !q.eof(); q.next())
        achados.insert(q.value(0).toString().trimmed());
    q.close();
    QStringList seguros;
    for (const QString &m : mats)
        if (achados.contains(m))
            seguros << m;
    return seguros;
}

void BlocoDoMes::le(TDM &dm, const QStringList &mats, const QDate &mesIni, const QDate &mesFim, const QDate &ateLinhas)
{
    limpa();
    if (mats.isEmpty())
        return;
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    auto prepara = [&](Consulta c) -> Query & {
        Query &q = consulta(dm, c);
        q.setParam(QStringLiteral("emp"), emp);
        poeMatriculas(q, mats);
        return q;
    };

    Query *q = &prepara(Tomadores);
    q->setParam(QStringLiteral("vmesi"), inicioDoDia(mesIni));
    q->setParam(QStringLiteral("vmesf"), fimDoDia(mesFim));
    for (q->open(); !q->eof(); q->next())
        m_tomadores[q->value(0).toString().trimmed()] << q->value(1).toString().trimmed();
    q->close();

    dependentes.le(prepara(Dependentes));
    ferias.le(prepara(Ferias));
    afastamentos.le(prepara(Afastamentos));
    acidentes.le(prepara(Acidentes));
    q = &prepara(Movimento);
    q->setParam(QStringLiteral("ini"), inicioDoDia(mesIni));
    q->setParam(QStringLiteral("fim"), fimDoDia(mesFim));
    movimento.le(*q);
    q = &prepara(Proventos);
    q->setParam(QStringLiteral("ini"), inicioDoDia(mesIni));
    q->setParam(QStringLiteral("fim"), fimDoDia(ateLinhas));
    proventos.le(*q);

    q = &prepara(LinhasComItem);
    q->setParam(QStringLiteral("vmesi"), inicioDoDia(inicioDasLinhasPassadas(mesIni)));
    q->setParam(QStringLiteral("vmesf"), fimDoDia(fimDasLinhasPassadas(mesIni)));
    for (q->open(); !q->eof(); q->next())
        m_linhas[q->asString(QStringLiteral("MAT")).trimmed()].append(LinhaComItem::de(*q));
    q->close();
    m_mats = mats;
}

const QVector<LinhaComItem> &BlocoDoMes::linhasPassadas(const QString &mat) const
{
    const auto it = m_linhas.constFind(mat);
    return it == m_linhas.cend() ? semLinhasComItem : *it;
}

} // namespace kx::payroll
