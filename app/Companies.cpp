#include "app/Companies.h"

#include "common/TextRoutines.h"
#include "data/GravacaoComum.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::app {

namespace {

QString text(const Query &q, const char *column)
{
    return q.value(QLatin1String(column)).toString();
}

// The rows OS_Empresas was opened on, only the columns a pass judges by:
// the dataset itself would fetch every column of every company.
void abreColunas(Query &q, Dataset *ds, const QString &columns)
{
    q.setSql(QStringLiteral("select COD_EMP, %1 from (%2) e").arg(columns, ds->selectSql()));
    for (const QString &name : ds->paramNames())
        q.setParam(name, ds->param(name));
    q.open();
}

// What the columns about to change held when read.
QVariantMap lidos(const Query &q, const QVariantMap &changes)
{
    QVariantMap out;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        out.insert(it.key(), q.value(it.key()));
    return out;
}

} // namespace

kx::data::ConsultaSql consultaPesquisa(const QString &texto, const QVariant &ordemEmpresa)
{
    const kx::data::SqlCondition busca = kx::data::companyCodeOrName(texto);
    kx::data::ConsultaSql c{QStringLiteral("select * from O_Empresa\nWhere "), busca.params};
    c.sql += busca.sql.isEmpty() ? QStringLiteral("1 = 1") : busca.sql;
    c.sql += QStringLiteral("\nAND ativa = 'S'") + kx::data::ordemEmpresas(ordemEmpresa);
    return c;
}

kx::data::ConsultaSql consultaEmpresa(const QVariant &codEmp)
{
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral("select * from O_Empresa\nwhere cod_emp = :cod\nAND ativa = 'S'");
    bool ok = false;
    const int code = codEmp.toString().trimmed().toInt(&ok);
    c.params.insert(QStringLiteral("cod"), ok ? QVariant(code) : QVariant());
    return c;
}

kx::data::ConsultaSql consultaAtivas()
{
    return {QStringLiteral("select * from O_Empresa\nWHERE ativa = 'S'"), {}};
}

void reconsultaEmpresas(TDM &dm, const kx::data::ConsultaSql &consulta)
{
    kx::data::reabre(dm.OS_Empresas, consulta);
    dm.OS_Empresas->first();
}

AjustesDasEmpresas::AjustesDasEmpresas(TDM &dm)
    : m_dm(dm)
{
    static const QStringList satActivities{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43"),
                                           QStringLiteral("80"), QStringLiteral("81")};
    static const QStringList groups{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    static const QStringList annexes{QStringLiteral("AX I"), QStringLiteral("AX II"), QStringLiteral("AX III"),
                                     QStringLiteral("AX IV"), QStringLiteral("AX V")};
    Query q(dm.DB_Main, dm.Tran_Main);
    abreColunas(q, dm.OS_Empresas,
                QStringLiteral("COD_TRIB, CPF_CNPJ, SAT, COD_SN, ATIVI, MPISO, CNF1, NATUJ, RESUMO"));
    for (; !q.eof(); q.next()) {
        Linha linha;
        linha.cod = q.value(QStringLiteral("COD_EMP"));
        const QString trib = text(q, "COD_TRIB");
        const bool pessoa = PreparaSefip(text(q, "CPF_CNPJ").trimmed()).size() == 11;
        QString sat = text(q, "SAT");
        QVariantMap &changes = linha.ajustes;
        if (trib == QLatin1String("Y") && text(q, "COD_SN").trimmed() == QLatin1String("AX IV")
            && satActivities.contains(text(q, "ATIVI").left(2))) {
            sat = QStringLiteral("S");
            changes.insert(QStringLiteral("SAT"), sat);
        }
        if (!groups.contains(text(q, "MPISO").trimmed()))
            changes.insert(QStringLiteral("MPISO"),
                           trib == QLatin1String("Y") || pessoa ? QStringLiteral("3") : QStringLiteral("2"));
        if (text(q, "CNF1").trimmed().isEmpty()) {
            QString cnf;
            if (trib == QLatin1String("Y"))
                cnf = sat.left(1) != QLatin1String("S") ? QStringLiteral("01") : QStringLiteral("02");
            else if (trib == QLatin1String("M"))
                cnf = QStringLiteral("04");
            else if (pessoa)
                cnf = QStringLiteral("21");
            else if (PreparaSefip(text(q, "NATUJ").trimmed()) == QLatin1String("4124"))
                cnf = QStringLiteral("07");
            else
                cnf = QStringLiteral("99");
            changes.insert(QStringLiteral("CNF1"), cnf);
        }
        // The annex is judged on the code as read: the contribution flag
        // above saw it before it is mended.
        const QString sn = text(q, "COD_SN");
        const int digit = sn.isEmpty() ? -1 : sn.at(0).digitValue();
        if (digit >= 1 && digit <= 5)
            linha.anexos.insert(QStringLiteral("COD_SN"), annexes[digit - 1]);
        if (text(q, "RESUMO") == QLatin1String("S"))
            linha.anexos.insert(QStringLiteral("RESUMO"), QStringLiteral("N"));
        QVariantMap all = linha.ajustes;
        all.insert(linha.anexos);
        linha.lidos = lidos(q, all);
        m_linhas.append(linha);
    }
}

void AjustesDasEmpresas::grava(const QSet<int> *anexosSo)
{
    kx::data::GravacaoEmLote lote(QStringLiteral("O_EMPRESA"), QStringLiteral("COD_EMP"));
    for (const Linha &l : std::as_const(m_linhas)) {
        QVariantMap changes = l.ajustes;
        if (!anexosSo || anexosSo->contains(l.cod.toInt()))
            changes.insert(l.anexos);
        lote.inclui(l.cod, changes, l.lidos);
    }
    m_linhas.clear();
    Dataset *ds = m_dm.OS_Empresas;
    if (!lote.isEmpty()) {
        lote.grava(m_dm.DB_Main, m_dm.Tran_Main);
        m_dm.Tran_Main->commitRetaining();
        // The dataset reads the rows back as stored.
        ds->close();
        ds->open();
    } else {
        m_dm.Tran_Main->commitRetaining();
    }
    ds->first();
}

void abreSocios(TDM &dm, const QVariant &codEmp)
{
    Dataset *ds = dm.OS_Socios;
    ds->close();
    ds->setSelectSql(QStringLiteral("SELECT * from O_Socios where cod_emp = :cod"));
    ds->setParam(QStringLiteral("cod"), codEmp);
    ds->open();
}

} // namespace kx::app
