#include "platform/xml/GeradorXml.h"
#include "platform/xml/LeitorXml.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace kx::xml;

// What the writer sends, the reader of the answers gets back unchanged.
TEST(IdaEVoltaXml, CadaTipoLidoComoFoiEscrito)
{
    struct Caso
    {
        TFieldKind kind;
        QVariant valor;
    };
    const Caso casos[] = {
        {fkText, QStringLiteral("Sá & Filhos <Ltda> \"O'Neil\"")},
        {fkNumericText, QStringLiteral("00123")},
        {fkInteger, -2147483647},
        {fkInt64, Q_INT64_C(9007199254740993)},
        {fkDecimal2, -1234.56},
        {fkDecimal3, 0.125},
        {fkDecimal4, 1.2345},
        {fkDecimal5, 12.34567},
        {fkDecimal6, 0.000001},
        {fkDecimal7, 3.1415927},
        {fkDecimal8, 99.12345678},
        {fkDecimal10, 0.0123456789},
        {fkDate, QDate(2024, 2, 29)},
        {fkDateDigits, QDate(1999, 12, 31)},
        {fkDateDMY, QDate(2000, 1, 2)},
        {fkDateTime, QDateTime(QDate(2021, 3, 4), QTime(23, 59, 58))},
        {fkDateTimeDigits, QDateTime(QDate(2021, 3, 4), QTime(0, 0, 1))},
        {fkTime, QTime(7, 8, 9)},
        {fkTimeDigits, QTime(23, 0, 5)},
    };
    TGerador g;
    g.Opcoes.RetirarAcentos = false;
    g.Opcoes.IdentarXML = true;
    g.WriteGroup(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
    g.WriteGroup(QStringLiteral("doc xmlns=\"urn:x\""));
    for (const auto &caso : casos)
        g.WriteField(caso.kind, QString(), QStringLiteral("c%1").arg(int(caso.kind)), 0, 40, 1, caso.valor);
    g.WriteGroup(QStringLiteral("/doc"));
    ASSERT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();

    TLeitor l;
    l.Arquivo = g.ArquivoFormatoXML;
    ASSERT_FALSE(l.ExtractGroup(1, QStringLiteral("doc")).isEmpty());
    for (const auto &caso : casos) {
        SCOPED_TRACE(int(caso.kind));
        const QVariant lido = l.ReadField(caso.kind, QStringLiteral("c%1").arg(int(caso.kind)));
        if (caso.valor.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(lido.toDouble(), caso.valor.toDouble());
        else
            EXPECT_EQ(lido, caso.valor) << lido.toString().toStdString();
    }
}
