#include "payroll/HealthSafety.h"

#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace kx::payroll {

namespace {

QString textoSst(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

// The municipality whose state and city hold the company's, as the
// government files write them.
QString municipioDaEmpresa(TDM &dm)
{
    const QString uf = PreparaSefip(textoSst(dm.OS_Empresas, "ESTADO")).trimmed().toUpper();
    const QString cidade = PreparaSefip(textoSst(dm.OS_Empresas, "CIDADE")).trimmed().toUpper();
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_MUNIR from T_Muni\n"
                            "Where upper(uf) containing :uf\n"
                            "and upper(cidade) containing :cidade"));
    q.setParam(QStringLiteral("uf"), uf);
    q.setParam(QStringLiteral("cidade"), cidade);
    q.open();
    return q.eof() ? QString() : q.value(0).toString().trimmed();
}

} // namespace

void novoAcidente(TDM &dm)
{
    Dataset *a = dm.PS_2210_Acidente;
    const std::pair<const char *, const char *> padroes[] = {
        {"TPCAT", "1"},         {"INICIATCAT", "1"},       {"TPLOCAL", "1"},       {"LATERALIDADE", "1"},
        {"IDEOC", "1"},         {"INDCATOBITO", "N"},      {"INDCOMUNPOLICIA", "S"}, {"INDINTERNACAO", "N"},
        {"INDAFAST", "N"},
    };
    for (const auto &[coluna, valor] : padroes)
        a->setValue(QLatin1String(coluna), QLatin1String(valor));
    const QString uf = textoSst(dm.OS_Empresas, "ESTADO");
    a->setValue(QStringLiteral("UF"), uf);
    a->setValue(QStringLiteral("UFOC"), uf);
    a->setValue(QStringLiteral("CODAMB"), textoSst(dm.OS_Empresas, "COD_EMP"));
    const QString municipio = municipioDaEmpresa(dm);
    a->setValue(QStringLiteral("CODMUNIC"), municipio.isEmpty() ? QVariant(QMetaType(QMetaType::QString))
                                                                : QVariant(municipio));
}

void alteraAcidente(TDM &dm)
{
    Dataset *a = dm.PS_2210_Acidente;
    if (textoSst(a, "CODAMB").isEmpty())
        a->setValue(QStringLiteral("CODAMB"), textoSst(dm.OS_Empresas, "COD_EMP"));
}

QString cepArmazenado(const QString &digitado)
{
    QString cep = digitado;
    return cep.remove(QRegularExpression(QStringLiteral("[^0-9]")));
}

void novoAso(TDM &dm)
{
    Dataset *s = dm.PS_2220_Saude;
    const std::pair<const char *, const char *> padroes[] = {
        {"TPASO", "0"}, {"RESASO", "1"}, {"ORDEXAME", "1"}, {"INDRESULT", "1"}, {"PROCREALIZADO", "0295"}};
    for (const auto &[coluna, valor] : padroes)
        s->setValue(QLatin1String(coluna), QLatin1String(valor));
    const QString uf = textoSst(dm.OS_Empresas, "ESTADO");
    s->setValue(QStringLiteral("UFCONSCLASSE"), uf);
    s->setValue(QStringLiteral("UFCRM"), uf);
}

void alteraAso(TDM &dm)
{
    Dataset *s = dm.PS_2220_Saude;
    if (textoSst(s, "PROCREALIZADO").isEmpty())
        s->setValue(QStringLiteral("PROCREALIZADO"), QStringLiteral("0295"));
}

void novoAgenteNocivo(TDM &dm)
{
    Dataset *r = dm.PS_2240_Agnocivo;
    r->setValue(QStringLiteral("CODAGNOC"), QStringLiteral("09.01.001"));
    for (const char *epi : {"MEDPROTECAO", "CONDFUNCTO", "USOININT", "PRZVALID", "PERIODICTROCA", "HIGIENIZACAO"})
        r->setValue(QLatin1String(epi), QStringLiteral("S"));
}

void abreAmbientes(TDM &dm)
{
    kx::data::reabre(dm.OS_Ccusto, {QStringLiteral("SELECT * FROM O_Ccusto\nwhere cod_emp = :emp\nORDER BY cod_ccusto"),
                                    {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
}

} // namespace kx::payroll
