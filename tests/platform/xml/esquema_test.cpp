#include "platform/xml/EsquemaXml.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QByteArray Xsd = R"(<?xml version="1.0"?>
<xsd:schema xmlns:xsd="http://www.w3.org/2001/XMLSchema" targetNamespace="urn:t" xmlns="urn:t"
  elementFormDefault="qualified">
  <xsd:element name="Lote">
    <xsd:complexType><xsd:sequence>
      <xsd:element name="Numero" type="xsd:int"/>
      <xsd:element name="Nome" minOccurs="0">
        <xsd:simpleType><xsd:restriction base="xsd:string"><xsd:minLength value="1"/></xsd:restriction></xsd:simpleType>
      </xsd:element>
    </xsd:sequence></xsd:complexType>
  </xsd:element>
</xsd:schema>
)";

TEST(EsquemaXml, AceitaOValidoEApontaALinhaDoQueORecusa)
{
    QTemporaryDir dir;
    const QString xsd = dir.filePath(QStringLiteral("t.xsd"));
    QFile f(xsd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Xsd);
    f.close();

    EXPECT_TRUE(kx::xml::validaEsquema(xsd, "<Lote xmlns=\"urn:t\"><Numero>1</Numero><Nome>A</Nome></Lote>").isEmpty());

    const QStringList vazio = kx::xml::validaEsquema(xsd, "<Lote xmlns=\"urn:t\">\n<Numero>1</Numero>\n<Nome/></Lote>");
    ASSERT_EQ(vazio.size(), 1);
    EXPECT_TRUE(vazio.first().startsWith(QStringLiteral("linha 3:"))) << vazio.first().toStdString();
    EXPECT_TRUE(vazio.first().contains(QStringLiteral("Nome"))) << vazio.first().toStdString();

    EXPECT_FALSE(kx::xml::validaEsquema(xsd, "<Lote xmlns=\"urn:t\"><Numero></Numero></Lote>").isEmpty());
    EXPECT_FALSE(kx::xml::validaEsquema(xsd, "<Lote xmlns=\"urn:t\"><Numero>1</Numero>").isEmpty());
    const QStringList semEsquema = kx::xml::validaEsquema(dir.filePath(QStringLiteral("nao.xsd")), "<Lote/>");
    ASSERT_EQ(semEsquema.size(), 1);
    EXPECT_TRUE(semEsquema.first().startsWith(QStringLiteral("Esquema não encontrado")));
}

} // namespace
