#include "platform/xml/DocumentoXml.h"
#include "platform/xml/LeitorXml.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

using namespace kx::xml;

TEST(LeitorXml, GrupoRepetidoLidoItemAItem)
{
    TLeitor l;
    l.Arquivo = QStringLiteral("<retorno><ocorrencias><ocorrencia><codigo>1</codigo></ocorrencia>"
                               "<ocorrencia><codigo>2</codigo></ocorrencia>\r\n"
                               "<ocorrencia tipo=\"x\"><codigo>3</codigo></ocorrencia>  </ocorrencias></retorno>");
    ASSERT_FALSE(l.ExtractGroup(1, QStringLiteral("ocorrencias")).isEmpty());
    for (int item = 1; item <= 3; ++item) {
        SCOPED_TRACE(item);
        const QString grupo = l.ExtractGroup(2, QStringLiteral("ocorrencia"), QString(), item);
        EXPECT_TRUE(grupo.startsWith(QStringLiteral("<ocorrencia")));
        EXPECT_TRUE(grupo.endsWith(QStringLiteral("</ocorrencia>")));
        EXPECT_EQ(l.ReadField(fkInteger, QStringLiteral("codigo")).toInt(), item);
        EXPECT_EQ(l.Levels[2], grupo);
    }
    EXPECT_TRUE(l.ExtractGroup(2, QStringLiteral("ocorrencia"), QString(), 4).isEmpty());
    EXPECT_TRUE(l.Grupo.isEmpty());
    EXPECT_TRUE(l.Levels[1].startsWith(QStringLiteral("<ocorrencias>")));
    EXPECT_TRUE(l.ExtractGroup(1, QStringLiteral("ausente")).isEmpty());
}

TEST(LeitorXml, CampoComAtributosCaixaDiferenteEParada)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<evt><nrRecibo xmlns=\"urn:x\"> 1.2.3 </nrRecibo><CdResposta>201</CdResposta>"
                             "<fim/><depois>9</depois></evt>");
    EXPECT_EQ(l.ReadField(fkText, QStringLiteral("nrRecibo")).toString(), QStringLiteral("1.2.3"));
    EXPECT_EQ(l.ReadField(fkInteger, QStringLiteral(" cdResposta ")).toInt(), 201);
    EXPECT_EQ(l.ReadField(fkInteger, QStringLiteral("depois")).toInt(), 9);
    EXPECT_EQ(l.ReadField(fkInteger, QStringLiteral("depois"), QStringLiteral("cdResposta")).toInt(), 0);
    EXPECT_EQ(l.ReadField(fkText, QStringLiteral("ausente")).toString(), QString());
    EXPECT_EQ(l.ReadField(fkDate, QStringLiteral("ausente")).toDate(), QDate());
}

TEST(LeitorXml, ConversoesPorTipo)
{
    struct Caso
    {
        const char *nome;
        TFieldKind kind;
        QString conteudo;
        QVariant esperado;
        bool inteiroComoTexto = false;
    };
    const Caso casos[] = {
        {"milhar com ponto", fkDecimal2, QStringLiteral("1.234,56"), 1234.56},
        {"milhar com virgula", fkDecimal2, QStringLiteral("1,234.56"), 1234.56},
        {"decimal invalido", fkDecimal2, QStringLiteral("abc"), 0.0},
        {"digitos com casas", fkDecimal2, QStringLiteral("98765"), 987.65, true},
        {"digito so", fkDecimal2, QStringLiteral("5"), 0.05, true},
        {"digitos com quatro casas", fkDecimal4, QStringLiteral("12"), 0.0012, true},
        {"inteiro negativo", fkInteger, QStringLiteral("-5"), -5},
        {"inteiro com lixo", fkInteger, QStringLiteral("1a2"), 12},
        {"inteiro 64 negativo", fkInt64, QStringLiteral("-12345678901"), Q_INT64_C(-12345678901)},
        {"inteiro grande demais", fkInteger, QStringLiteral("12345678901"), 0},
        {"data hora sem segundos", fkDateTime, QStringLiteral("2021-03-04T05:06"), QDateTime(QDate(2021, 3, 4), QTime(5, 6))},
        {"data hora com fuso", fkDateTime, QStringLiteral("2021-03-04T05:06:07-03:00"),
         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))},
        {"data hora com barras", fkDateTime, QStringLiteral("04/03/2021 05:06:07"), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))},
        {"data hora com barras colada", fkDateTime, QStringLiteral("04/03/202105:06:07"),
         QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7))},
        {"data dia mes ano em digitos", fkDateDMYDigits, QStringLiteral("04032021"), QDate(2021, 3, 4)},
        {"texto com entidade escapada", fkText, QStringLiteral("&amp;lt;"), QStringLiteral("&lt;")},
        {"texto com entidades", fkText, QStringLiteral("A &amp; B &lt;c&gt; &quot;d&#39; &apos;"),
         QStringLiteral("A & B <c> \"d' &apos;")},
        {"referencia hexadecimal", fkText, QStringLiteral("S&#xE3;o &#x1F600;"), QStringLiteral("São \U0001F600")},
        {"referencia nao hexadecimal", fkText, QStringLiteral("a&#xZZ;b"), QStringLiteral("aZZb")},
        {"cdata", fkText, QStringLiteral("<![CDATA[a &amp; <b>]]>"), QStringLiteral("a &amp; <b>")},
        {"texto numerico intacto", fkNumericText, QStringLiteral("&amp;01"), QStringLiteral("&amp;01")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TLeitor l;
        l.FloatIsIntString = caso.inteiroComoTexto;
        l.Grupo = QStringLiteral("<g><v>") + caso.conteudo + QStringLiteral("</v></g>");
        const QVariant lido = l.ReadField(caso.kind, QStringLiteral("v"));
        if (caso.esperado.typeId() == QMetaType::Double)
            EXPECT_NEAR(lido.toDouble(), caso.esperado.toDouble(), 1e-9);
        else
            EXPECT_EQ(lido, caso.esperado) << lido.toString().toStdString();
    }
}

TEST(LeitorXml, ConteudoInvalidoLevantaErroComATag)
{
    struct Caso
    {
        TFieldKind kind;
        QString conteudo;
    };
    const Caso casos[] = {
        {fkDate, QStringLiteral("2021-13-04")},
        {fkDateDigits, QStringLiteral("2021AB04")},
        {fkTime, QStringLiteral("25:00:00")},
        {fkBoolean, QStringLiteral("true")},
        {fkDecimal1, QStringLiteral("1.5")},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.kind);
        TLeitor l;
        l.Grupo = QStringLiteral("<dtEvt>") + caso.conteudo + QStringLiteral("</dtEvt>");
        try {
            l.ReadField(caso.kind, QStringLiteral("dtEvt"));
            ADD_FAILURE() << "sem erro";
        } catch (const ErroXml &e) {
            EXPECT_EQ(e.mensagem(), QStringLiteral("Tag <DTEVT> com conteúdo inválido. ") + caso.conteudo);
        }
    }
}

TEST(LeitorXml, AtributoEntreApostrofosOuAspas)
{
    TLeitor l;
    l.Grupo = QStringLiteral("<eSocial><evt Id='ID1' v=\"a&amp;lt;\"><x Id=\"ID2\"/></evt></eSocial>");
    EXPECT_EQ(l.ReadAttribute(QStringLiteral("Id=")), QStringLiteral("ID1"));
    EXPECT_EQ(l.ReadAttribute(QStringLiteral("Id")), QStringLiteral("ID1"));
    EXPECT_EQ(l.ReadAttribute(QStringLiteral("v")), QStringLiteral("a&lt;"));
    EXPECT_EQ(l.ReadAttribute(QStringLiteral("Id"), QStringLiteral("<x")), QStringLiteral("ID2"));
    EXPECT_EQ(l.ReadAttribute(QStringLiteral("id=")), QString());
    EXPECT_EQ(l.ReadAttribute(QStringLiteral(" ")), QString());
}
