#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ListaChaves.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

TEST(ListaChaves, EntradasDeLarguraFixaComSeparador)
{
    const struct
    {
        const char *evento, *chave, *entrada;
    } casos[] = {
        {"S-1010", "100", "100;"},
        {"S-1005", "LOT01", "LOT01                           ;"},
        {"S-1005", "123456789012345678901234567890123456", "12345678901234567890123456789012;"},
        {"S-1020", "TOM7", "TOM7        ;"},
        {"S-1020", "7", "7           ;"},
        {"S-2200", "00012", "00012;"},
        {"S-1200", "12", "12   ;"},
        {"S-2399", "00100", "00100;"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.evento) + " " + c.chave);
        const QString e = entradaDaChave(QLatin1String(c.evento), QLatin1String(c.chave));
        EXPECT_EQ(e, c.entrada);
        EXPECT_EQ(e.size(), larguraDaChave(QLatin1String(c.evento)) + 1);
    }
    // Ticking earnings 100 and 150 and deduction 501: twelve characters,
    // read back as the builders read them.
    const QString lista = entradaDaChave(QStringLiteral("S-1010"), QStringLiteral("100"))
                          + entradaDaChave(QStringLiteral("S-1010"), QStringLiteral("150"))
                          + entradaDaChave(QStringLiteral("S-1010"), QStringLiteral("501"));
    EXPECT_EQ(lista, "100;150;501;");
    EXPECT_EQ(chavesDaLista(lista, larguraDaChave(QStringLiteral("S-1010"))), (QStringList{"100", "150", "501"}));
    EXPECT_EQ(larguraDaChave(QStringLiteral("S-1000")), 0);
    EXPECT_THROW(entradaDaChave(QStringLiteral("S-1000"), QStringLiteral("1")), std::logic_error);
}

TEST(ListaChaves, EntradaDaExclusaoComSetentaEQuatroCaracteres)
{
    const QString a = entradaS3000(QStringLiteral("S-2200 - Evento Admissão"), QStringLiteral("1.1.0000000000000000066"),
                                   QStringLiteral("123.456.789-09"), QStringLiteral("120.12345.67-8"));
    // code 6, blank, receipt 40, blank, CPF 11, blank, PIS 14
    const QString esperada = QStringLiteral("S-2200") + QLatin1Char(' ')
                             + QStringLiteral("1.1.0000000000000000066") + QString(40 - 23, QLatin1Char(' '))
                             + QLatin1Char(' ') + QStringLiteral("12345678909") + QLatin1Char(' ')
                             + QStringLiteral("12012345678") + QString(3, QLatin1Char(' '));
    EXPECT_EQ(a, esperada);
    ASSERT_EQ(a.size(), 74);
    // A period event (S-1280) has no worker: CPF and PIS blank.
    const QString b = entradaS3000(QStringLiteral("S-1280"), QStringLiteral("1.5.0000000000000000099"), QString(), QString());
    EXPECT_EQ(b.size(), 74);
    EXPECT_EQ(b.mid(48), QString(26, QLatin1Char(' ')));

    const QString lista = a + b;
    const EntradaS3000 primeira = leEntradaS3000(lista, 0);
    EXPECT_EQ(primeira.evento, "S-2200");
    EXPECT_EQ(primeira.recibo, "1.1.0000000000000000066");
    EXPECT_EQ(primeira.cpf, "12345678909");
    EXPECT_EQ(primeira.pis, "12012345678");
    const EntradaS3000 segunda = leEntradaS3000(lista, 1);
    EXPECT_EQ(segunda.evento, "S-1280");
    EXPECT_TRUE(segunda.cpf.isEmpty());
}

TEST(ListaChaves, FecharSemConfirmarCancela)
{
    EXPECT_EQ(chavesAoFechar(0, QStringLiteral("00012;")), "cancelar");
    EXPECT_EQ(chavesAoFechar(0, QString()), "cancelar");
    EXPECT_EQ(chavesAoFechar(1, QString()), QString()) << "a confirm with nothing ticked";
    EXPECT_EQ(chavesAoFechar(2, QStringLiteral("00012;")), "00012;");
    EXPECT_EQ(kChaves1020Empresa, "1020EMPRESA");
}
