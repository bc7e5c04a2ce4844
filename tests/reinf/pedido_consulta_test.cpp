#include "reinf/ws/ReinfConsulta.h"

#include <gtest/gtest.h>

using namespace kx::reinf;

namespace {

const QString kBase = QStringLiteral("https://h.teste/consulta/reciboevento");

TReinfConsulta pedido(TTipoEventoReinf tipo, const char *contribuinte, const char *estab = "", const char *periodo = "2024-02")
{
    TReinfConsulta c;
    c.EventType = tipo;
    c.nrInsc = QLatin1String(contribuinte);
    c.nrInscEstab = QLatin1String(estab);
    c.perApur = QLatin1String(periodo);
    return c;
}

} // namespace

TEST(PedidoConsultaReinf, Caminhos)
{
    const struct {
        TTipoEventoReinf tipo;
        const char *contribuinte;
        const char *estab;
        const char *cpf;
        const char *caminho;
    } casos[] = {
        {teR1000, "12345678000190", "", "", "/R1000/1/12345678"},
        {teR1000, "12345678909", "", "", "/R1000/2/12345678909"},
        {teR2099, "12345678000190", "", "", "/R2099/1/12345678/2024-02"},
        {teR2055, "12345678000190", "98765432000198", "", "/R2055/1/12345678/2024-02/1/12345678000190/1/98765432000198"},
        {teR2055, "12345678000190", "123456789012", "", "/R2055/1/12345678/2024-02/1/12345678000190/2/123456789012"},
        {teR2055, "12345678909", "98765432000198", "", "/R2055/2/12345678909/2024-02/2//1/98765432000198"},
        {teR2060, "12345678000190", "123456789012", "", "/R2060/1/12345678/2024-02/4/123456789012"},
        {teR4010, "12345678000190", "12345678000190", "", "/R4010/semCpfBeneficiario/1/12345678/2024-02/1/12345678000190"},
        {teR4010, "12345678000190", "12345678000190", "11122233344", "/R4010/1/12345678/2024-02/1/12345678000190/11122233344"},
        {teR3010, "12345678000190", "12345678000190", "", "/R3010/1/12345678/2024-02/12345678000190"},
        {teR9015, "12345678000190", "", "", "/R9015"},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caminho);
        TReinfConsulta c = pedido(k.tipo, k.contribuinte, k.estab);
        c.CpfBeneficiario = QLatin1String(k.cpf);
        QString url = kBase;
        c.BuildRestPath(url);
        EXPECT_EQ(url, kBase + QLatin1String(k.caminho));
    }

    // R-2020: the provider's establishment, then the taker with its type.
    TReinfConsulta c = pedido(teR2020, "12345678000190", "12345678000190");
    c.nrInscTomador = QStringLiteral("123456789012");
    QString url;
    c.BuildRestPath(url);
    EXPECT_EQ(url, QStringLiteral("/R2020/1/12345678/2024-02/12345678000190/4/123456789012"));
}

TEST(PedidoConsultaReinf, DerivacaoRepetidaNaoMuda)
{
    TReinfConsulta c = pedido(teR2055, "12345678000190", "123456789012");
    c.Derive();
    c.Derive();
    EXPECT_EQ(c.tpInsc, QStringLiteral("1"));
    EXPECT_EQ(c.nrInsc, QStringLiteral("12345678"));
    EXPECT_EQ(c.nrInscAdq, QStringLiteral("12345678000190"));
    EXPECT_EQ(c.tpInscEstab, QStringLiteral("4"));
    EXPECT_EQ(c.tpInscProd, QStringLiteral("2"));

    TReinfConsulta cpf = pedido(teR2055, "12345678909");
    cpf.Derive();
    EXPECT_EQ(cpf.tpInsc, QStringLiteral("2"));
    EXPECT_EQ(cpf.nrInsc, QStringLiteral("12345678909"));
    EXPECT_TRUE(cpf.nrInscAdq.isEmpty());
}

TEST(PedidoConsultaReinf, XmlPorTipoDeEvento)
{
    const QString raiz = QStringLiteral(" xmlns:soap=\"s\"  xmlns:v1=\"n\"");
    TReinfConsulta c = pedido(teR2055, "12345678000190", "98765432000198");
    c.EnvelopeAttributes = raiz;
    // The contributor's root is shorter than the field's minimum: an alert,
    // the request written all the same.
    EXPECT_FALSE(c.BuildXml());
    EXPECT_EQ(c.Gerador.ListaDeAlertas.size(), 1);
    EXPECT_EQ(c.Gerador.ArquivoFormatoXML,
              QStringLiteral("<consultar  xmlns:soap=\"s\"  xmlns:v1=\"n\"><v1:tipoEvento>2055</v1:tipoEvento><v1:tpInsc>1</v1:tpInsc>"
                             "<v1:nrInsc>12345678</v1:nrInsc><v1:perApur>2024-02</v1:perApur><v1:tpInscAdq>1</v1:tpInscAdq>"
                             "<v1:nrInscAdq>12345678000190</v1:nrInscAdq><v1:tpInscProd>1</v1:tpInscProd>"
                             "<v1:nrInscProd>98765432000198</v1:nrInscProd></consultar>"));

    // R-3010 asks by date in the XML, by period in the path.
    TReinfConsulta r3010 = pedido(teR3010, "12345678000190", "12345678000190");
    r3010.dtApur = QDateTime(QDate(2024, 2, 17), QTime(0, 0));
    r3010.BuildXml();
    EXPECT_TRUE(r3010.Gerador.ArquivoFormatoXML.contains(
        QStringLiteral("<v1:nrInsc>12345678</v1:nrInsc><v1:dtApur>2024-02-17</v1:dtApur><v1:nrInscEstab>12345678000190</v1:nrInscEstab></consultar>")));
    EXPECT_FALSE(r3010.Gerador.ArquivoFormatoXML.contains(QLatin1String("perApur")));

    // A missing establishment is an alert naming the field, the XML still written.
    TReinfConsulta semEstab = pedido(teR2010, "12345678000190");
    semEstab.cnpjPrestador = QStringLiteral("98765432000198");
    EXPECT_FALSE(semEstab.BuildXml());
    EXPECT_TRUE(semEstab.Gerador.ListaDeAlertas.join(QLatin1Char('\n')).contains(QLatin1String("C08/v1:nrInscEstab(XXX)")));
    EXPECT_TRUE(semEstab.Gerador.ArquivoFormatoXML.contains(QLatin1String("<v1:tpInscEstab>4</v1:tpInscEstab>")));

    // Indented when the settings ask for it.
    TReinfConsulta identado = pedido(teR1000, "12345678000190");
    identado.Gerador.Opcoes.IdentarXML = true;
    identado.BuildXml();
    EXPECT_TRUE(identado.Gerador.ArquivoFormatoXML.contains(QLatin1String("\r\n   <v1:tipoEvento>1000</v1:tipoEvento>")));
}
