#include "platform/xml/DocumentoXml.h"
#include "platform/xml/GeradorXml.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <gtest/gtest.h>

#include <functional>

using namespace kx::xml;

namespace {

struct CasoGeradorCampo
{
    const char *nome;
    TFieldKind kind;
    qint16 min, max, occurrence;
    QVariant value;
    QString xml;    // what the call appends
    QString alerta; // how the only alert ends; empty when none is expected
    std::function<void(TGeradorOpcoes &)> opcoes = {};
    bool normalise = true;
};

QString fimAlerta(const QString &mensagem) { return QStringLiteral(" - ") + mensagem + QLatin1Char('.'); }

} // namespace

TEST(GeradorXml, CadaTipoDeCampoEscritoEConferido)
{
    const QString menor = fimAlerta(QStringLiteral("Tamanho menor que o mínimo permitido [  ab  ]"));
    const QString semValor = fimAlerta(QStringLiteral("Nenhum valor informado"));
    const auto suprime = [](TGeradorOpcoes &o) { o.SuprimirDecimais = true; };
    const CasoGeradorCampo casos[] = {
        {"ocorrencia -1 nao escreve nem alerta", fkText, 1, 2, -1, QStringLiteral("longo demais"), {}, {}},
        {"inteiro zero opcional", fkInteger, 7, 7, 0, 0, {}, {}},
        {"inteiro zero obrigatorio", fkInteger, 7, 7, 1, 0, QStringLiteral("<x>0000000</x>"), {}},
        {"inteiro negativo", fkInteger, 1, 3, 1, -5, QStringLiteral("<x>-5</x>"), {}},
        {"inteiro 64 bits", fkInt64, 1, 14, 1, Q_INT64_C(12345678901), QStringLiteral("<x>12345678901</x>"), {}},
        {"texto curto aparado", fkText, 3, 10, 1, QStringLiteral("  ab  "), QStringLiteral("<x>ab</x>"), menor},
        {"texto obrigatorio vazio", fkText, 1, 10, 1, QString(), QStringLiteral("<x/>"), semValor},
        {"texto vazio sem minimo", fkText, 0, 10, 1, QString(), QStringLiteral("<x/>"), {}},
        {"texto vazio opcional", fkText, 1, 10, 0, QString(), {}, {}},
        {"texto longo", fkText, 1, 3, 1, QStringLiteral("abcd"), QStringLiteral("<x>abcd</x>"),
         fimAlerta(QStringLiteral("Tamanho maior que o máximo permitido [abcd]"))},
        {"decimal com duas casas", fkDecimal2, 1, 14, 1, 1234.5, QStringLiteral("<x>1234.50</x>"), {}},
        {"decimal inteiro sem casas", fkDecimal2, 1, 14, 1, 1234.0, QStringLiteral("<x>1234</x>"), {}, suprime},
        {"decimal fracionario mantem casas", fkDecimal2, 1, 14, 1, 2.5, QStringLiteral("<x>2.50</x>"), {}, suprime},
        {"separador conta no maximo", fkDecimal2, 1, 8, 1, 123456.78, QStringLiteral("<x>123456.78</x>"), {}},
        {"separador conta e estoura", fkDecimal2, 1, 8, 1, 1234567.8, QStringLiteral("<x>1234567.80</x>"),
         fimAlerta(QStringLiteral("Tamanho maior que o máximo permitido [1234567.8]"))},
        {"decimal zero opcional", fkDecimal2, 1, 14, 0, 0.0, {}, {}},
        {"decimal zero obrigatorio", fkDecimal2, 1, 14, 1, 0.0, QStringLiteral("<x>0.00</x>"), {}},
        {"decimal com virgula", fkDecimal4, 1, 14, 1, 1.5, QStringLiteral("<x>1,5000</x>"), {},
         [](TGeradorOpcoes &o) { o.DecimalChar = QLatin1Char(','); }},
        {"decimal uma casa", fkDecimal1, 1, 14, 1, 12.5, QStringLiteral("<x>12.5</x>"), {}},
        {"data zero opcional", fkDate, 10, 10, 0, QDate(1899, 12, 30), {}, {}},
        {"data zero obrigatoria", fkDate, 10, 10, 1, QDate(1899, 12, 30), QStringLiteral("<x/>"), semValor},
        {"data nula obrigatoria", fkDate, 10, 10, 1, QDate(), QStringLiteral("<x/>"), semValor},
        {"data", fkDate, 10, 10, 1, QDate(2021, 3, 4), QStringLiteral("<x>2021-03-04</x>"), {}},
        {"data em digitos", fkDateDigits, 8, 8, 1, QDate(2021, 3, 4), QStringLiteral("<x>20210304</x>"), {}},
        {"data dia mes ano", fkDateDMY, 10, 10, 1, QDate(2021, 3, 4), QStringLiteral("<x>04/03/2021</x>"), {}},
        {"data hora zero com hora", fkDateTime, 19, 19, 0, QDateTime(QDate(1899, 12, 30), QTime(14, 0)), {}, {}},
        {"data hora", fkDateTime, 19, 19, 1, QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)),
         QStringLiteral("<x>2021-03-04T05:06:07</x>"), {}},
        {"hora zero opcional", fkTime, 8, 8, 0, QTime(0, 0), {}, {}},
        {"hora em digitos", fkTimeDigits, 6, 6, 1, QTime(5, 6, 7), QStringLiteral("<x>050607</x>"), {}},
        {"especiais escapados", fkText, 1, 20, 1, QStringLiteral("A & B <c>"), QStringLiteral("<x>A &amp; B &lt;c&gt;</x>"), {}},
        {"aspas escapadas", fkText, 1, 20, 1, QStringLiteral("\"d'a\""), QStringLiteral("<x>&quot;d&#39;a&quot;</x>"), {}},
        {"acentos retirados", fkText, 1, 20, 1, QStringLiteral("AÇÃO"), QStringLiteral("<x>ACAO</x>"), {}},
        {"acentos mantidos", fkText, 1, 20, 1, QStringLiteral("AÇÃO"), QStringLiteral("<x>AÇÃO</x>"), {},
         [](TGeradorOpcoes &o) { o.RetirarAcentos = false; }},
        {"tabulacao e brancos", fkText, 1, 20, 1, QStringLiteral("a\t  b"), QStringLiteral("<x>a b</x>"), {}},
        {"quebra de linha some", fkText, 1, 20, 1, QStringLiteral("linha1\r\nlinha2"), QStringLiteral("<x>linha1linha2</x>"), {}},
        {"quebra de linha trocada", fkText, 1, 20, 1, QStringLiteral("a\rb\nc"), QStringLiteral("<x>a|b|c</x>"), {},
         [](TGeradorOpcoes &o) { o.QuebraLinha = QStringLiteral("|"); }},
        {"texto sem normalizar", fkRawText, 1, 20, 1, QStringLiteral(" a&b "), QStringLiteral("<x> a&b </x>"), {}, {}, false},
        {"texto numerico invalido", fkNumericText, 1, 5, 1, QStringLiteral("12a"), QStringLiteral("<x>12a</x>"),
         fimAlerta(QStringLiteral("Conteúdo inválido"))},
        {"texto numerico", fkNumericText, 1, 5, 1, QStringLiteral("0123"), QStringLiteral("<x>0123</x>"), {}},
        {"preenchido com zeros", fkZeroFilled, 5, 5, 1, QStringLiteral("42"), QStringLiteral("<x>00042</x>"), {}},
        {"logico", fkBoolean, 1, 5, 1, true, QStringLiteral("<x>true</x>"), {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        TGerador g;
        if (caso.opcoes)
            caso.opcoes(g.Opcoes);
        g.WriteField(caso.kind, QString(), QStringLiteral("x"), caso.min, caso.max, caso.occurrence, caso.value,
                     QString(), caso.normalise);
        EXPECT_EQ(g.ArquivoFormatoXML, caso.xml);
        if (caso.alerta.isEmpty()) {
            EXPECT_TRUE(g.ListaDeAlertas.isEmpty()) << g.ListaDeAlertas.join(QLatin1Char('\n')).toStdString();
        } else {
            ASSERT_EQ(g.ListaDeAlertas.size(), 1);
            EXPECT_TRUE(g.ListaDeAlertas.first().endsWith(caso.alerta)) << g.ListaDeAlertas.first().toStdString();
        }
    }
}

TEST(GeradorXml, AlertaTrazOCaminhoDosGruposAbertos)
{
    TGerador g;
    g.WriteGroup(QStringLiteral("?xml version=\"1.0\" encoding=\"UTF-8\"?"), QString(), false);
    g.WriteGroup(QStringLiteral("eSocial xmlns=\"urn:evt\""));
    g.WriteGroup(QStringLiteral("trabalhador"));
    g.WriteField(fkText, QString(), QStringLiteral("cpfTrab"), 11, 11, 1, QStringLiteral("123456789012"));
    g.WriteGroup(QStringLiteral("/trabalhador"));
    g.WriteField(fkText, QStringLiteral(" ID9 "), QStringLiteral("nmTrab"), 2, 70, 1, QString(), QStringLiteral(" Nome "));
    ASSERT_EQ(g.ListaDeAlertas.size(), 2);
    EXPECT_EQ(g.ListaDeAlertas[0],
              QStringLiteral("TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"urn:evt\"><trabalhador>"
                             " ID:/cpfTrab() - Tamanho maior que o máximo permitido [123456789012]."));
    EXPECT_EQ(g.ListaDeAlertas[1],
              QStringLiteral("TAG:<?xml version=\"1.0\" encoding=\"UTF-8\"?><eSocial xmlns=\"urn:evt\">"
                             " ID:ID9/nmTrab(Nome) - Nenhum valor informado."));
}

TEST(GeradorXml, IdentacaoQuebrasDeLinhaEElementoVazioComAtributos)
{
    for (const bool identa : {true, false}) {
        SCOPED_TRACE(identa);
        TGerador g;
        g.Opcoes.IdentarXML = identa;
        g.WriteGroup(QStringLiteral("a"));
        g.WriteGroup(QStringLiteral("b"));
        g.WriteField(fkText, QString(), QStringLiteral("c"), 1, 5, 1, QStringLiteral("v"));
        g.WriteField(fkText, QString(), QStringLiteral("d"), 1, 5, 1, QString(), QString(), true, QStringLiteral(" tp=\"1\" "));
        g.WriteGroup(QStringLiteral("/b"));
        g.WriteGroup(QStringLiteral("/a"));
        if (identa) {
            EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a>\r\n   <b>\r\n      <c>v</c>\r\n      <d tp=\"1\"/>\r\n"
                                                          "   </b>\r\n</a>\r\n"));
        } else {
            EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a><b><c>v</c><d tp=\"1\"/></b></a>"));
        }
        EXPECT_EQ(g.Opcoes.IndentLevel, 0);
    }
    TGerador longo;
    longo.Opcoes.TagVaziaNoFormatoResumido = false;
    longo.Prefixo = QStringLiteral("r:");
    longo.WriteGroup(QStringLiteral("a"));
    longo.WriteField(fkText, QString(), QStringLiteral("d"), 0, 5, 1, QString(), QString(), true, QStringLiteral("tp=\"1\""));
    longo.WriteGroup(QStringLiteral("/a"));
    EXPECT_EQ(longo.ArquivoFormatoXML, QStringLiteral("<r:a><r:d tp=\"1\"></r:d></r:a>"));
}

TEST(GeradorXml, SoValidarEscreveGruposEAlertaSemEscreverCampos)
{
    TGerador g;
    g.Opcoes.SomenteValidar = true;
    g.WriteGroup(QStringLiteral("a"));
    g.WriteField(fkText, QString(), QStringLiteral("c"), 1, 2, 1, QStringLiteral("abc"));
    g.WriteGroup(QStringLiteral("/a"));
    EXPECT_EQ(g.ArquivoFormatoXML, QStringLiteral("<a></a>"));
    EXPECT_EQ(g.ListaDeAlertas.size(), 1);
}

TEST(GeradorXml, DataQueNaoEDataLevantaErroComATag)
{
    TGerador g;
    for (const TFieldKind kind : {fkDate, fkDateTime, fkTime}) {
        try {
            g.WriteField(kind, QString(), QStringLiteral("dtNascto"), 10, 10, 1, QStringLiteral("amanhã"));
            ADD_FAILURE() << "sem erro para o tipo " << kind;
        } catch (const ErroXml &e) {
            EXPECT_TRUE(e.mensagem().contains(QStringLiteral("<dtNascto>"))) << e.what();
        }
    }
    EXPECT_TRUE(g.ArquivoFormatoXML.isEmpty());
}

TEST(GeradorXml, LayoutDeTextoPreenchidoPelosCamposDoNivel)
{
    TGerador g;
    g.LayoutArquivoTXT = QStringList{QStringLiteral("<EVT>|nome\u00A8|tp\u00A8|cpf\u00A8"), QStringLiteral("<OUTRO>|nome\u00A8")};
    g.WriteGroup(QStringLiteral("evt tp=\"2\""), QStringLiteral("evt"));
    g.WriteField(fkText, QString(), QStringLiteral("nome"), 1, 10, 1, QStringLiteral("Ana"));
    g.WriteField(fkText, QString(), QStringLiteral("cpf"), 0, 10, 1, QString());
    EXPECT_EQ(g.IDNivel, QStringLiteral("EVT"));
    EXPECT_EQ(g.ArquivoFormatoTXT, QStringLiteral("<EVT>|Ana|2|\r"));
}
