#include "app/Companies.h"

#include "common/TextRoutines.h"
#include "data/GravacaoComum.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

namespace kx::app {

namespace {

QString text(Dataset *ds, const char *column)
{
    return ds->value(QLatin1String(column)).toString();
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

void ajustaEmpresas(TDM &dm)
{
    Dataset *ds = dm.OS_Empresas;
    static const QStringList satActivities{QStringLiteral("41"), QStringLiteral("42"), QStringLiteral("43"),
                                           QStringLiteral("80"), QStringLiteral("81")};
    static const QStringList groups{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    for (ds->first(); !ds->eof(); ds->next()) {
        const QString trib = text(ds, "COD_TRIB");
        const bool pessoa = PreparaSefip(text(ds, "CPF_CNPJ").trimmed()).size() == 11;
        QString sat = text(ds, "SAT");
        QVariantMap changes;
        if (trib == QLatin1String("Y") && text(ds, "COD_SN").trimmed() == QLatin1String("AX IV")
            && satActivities.contains(text(ds, "ATIVI").left(2))) {
            sat = QStringLiteral("S");
            changes.insert(QStringLiteral("SAT"), sat);
        }
        if (!groups.contains(text(ds, "MPISO").trimmed()))
            changes.insert(QStringLiteral("MPISO"),
                           trib == QLatin1String("Y") || pessoa ? QStringLiteral("3") : QStringLiteral("2"));
        if (text(ds, "CNF1").trimmed().isEmpty()) {
            QString cnf;
            if (trib == QLatin1String("Y"))
                cnf = sat.left(1) != QLatin1String("S") ? QStringLiteral("01") : QStringLiteral("02");
            else if (trib == QLatin1String("M"))
                cnf = QStringLiteral("04");
            else if (pessoa)
                cnf = QStringLiteral("21");
            else if (PreparaSefip(text(ds, "NATUJ").trimmed()) == QLatin1String("4124"))
                cnf = QStringLiteral("07");
            else
                cnf = QStringLiteral("99");
            changes.insert(QStringLiteral("CNF1"), cnf);
        }
        // One update per company that needs one: every write leaves a record
        // version behind, and a start-up over hundreds of companies feels it.
        if (changes.isEmpty())
            continue;
        kx::data::gravaComoAsOutrasMesas(ds, changes);
    }
    dm.Tran_Main->commitRetaining();
}

void ajustaAnexos(TDM &dm)
{
    Dataset *ds = dm.OS_Empresas;
    static const QStringList annexes{QStringLiteral("AX I"), QStringLiteral("AX II"), QStringLiteral("AX III"),
                                     QStringLiteral("AX IV"), QStringLiteral("AX V")};
    ds->first();
    while (!ds->eof()) {
        const QString sn = text(ds, "COD_SN");
        const int digit = sn.isEmpty() ? -1 : sn.at(0).digitValue();
        const bool annex = digit >= 1 && digit <= 5;
        const bool resumo = text(ds, "RESUMO") == QLatin1String("S");
        if (annex || resumo) {
            QVariantMap changes;
            if (annex)
                changes.insert(QStringLiteral("COD_SN"), annexes[digit - 1]);
            if (resumo)
                changes.insert(QStringLiteral("RESUMO"), QStringLiteral("N"));
            kx::data::gravaComoAsOutrasMesas(ds, changes);
        }
        ds->next();
    }
    dm.Tran_Main->commitRetaining();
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
