#include "esocial/generation/ArquivosGerados.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

// An event id as the component makes it: "ID", type 1, the CNPJ root padded
// to 14, the moment and the sequence.
const QString kId = QStringLiteral("ID1") + QStringLiteral("12345678000000") + QStringLiteral("20240315143005")
                    + QStringLiteral("00001");

} // namespace

TEST(ArquivosGerados, LinhaDaRubricaColunaPorColuna)
{
    ASSERT_EQ(kId.size(), 36);
    const QString nome = nomeArquivoEvento(kId, QStringLiteral("S-1010"), 0);
    EXPECT_EQ(nome, QStringLiteral("1123456780000002024031514300500001-S-1010-0.xml"));
    ASSERT_EQ(nome.size(), 47);

    const QString linha = escreveLinhaArquivo({nome, QStringLiteral("100"), QStringLiteral("100 - SALARIO")});
    const QString esperada = QStringLiteral("1123456780000002024031514300500001-S-1010-0.xml") + QStringLiteral("  ")
                             + QStringLiteral("100") + QString(47, QLatin1Char(' ')) + QStringLiteral("100 - SALARIO");
    EXPECT_EQ(linha, esperada);
    // Columns 1-47 the name, 48-49 blank, the code at 50, the data from 100.
    EXPECT_EQ(linha.mid(0, 47), nome);
    EXPECT_EQ(linha.mid(47, 2), "  ");
    EXPECT_EQ(linha.mid(49, 3), "100");
    EXPECT_EQ(linha.mid(99), "100 - SALARIO");

    const LinhaArquivoGerado lida = leLinhaArquivo(linha);
    EXPECT_EQ(lida.nomeArquivo, nome);
    EXPECT_EQ(lida.identificador, "100");
    EXPECT_EQ(lida.dados, "100 - SALARIO");
}

TEST(ArquivosGerados, IdentificadorLongoIndiceDeDoisDigitosESemDados)
{
    const struct
    {
        int indice;
        const char *identificador, *dados;
        const char *identificadorLido;
    } casos[] = {
        {12, "00012", "00012-ANA DA SILVA 123.456.789-09", "00012"},
        {49, "03/2024", "", "03/2024"},
        // 55 characters: the line keeps 50.
        {3, "1234567890123456789012345678901234567890123456789012345", "X",
         "12345678901234567890123456789012345678901234567890"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        const QString nome = nomeArquivoEvento(kId, QStringLiteral("S-1200"), c.indice);
        const QString linha =
            escreveLinhaArquivo({nome, QLatin1String(c.identificador), QLatin1String(c.dados)});
        EXPECT_EQ(linha.size(), nome.size() + 2 + 50 + qstrlen(c.dados));
        EXPECT_EQ(linha.mid(nome.size() + 2, 50).trimmed(), c.identificadorLido);
        const LinhaArquivoGerado lida = leLinhaArquivo(linha);
        EXPECT_EQ(lida.nomeArquivo, nome);
        EXPECT_EQ(lida.identificador, c.identificadorLido);
        EXPECT_EQ(lida.dados, c.dados);
        if (qstrlen(c.dados) >= 14)
            EXPECT_EQ(linha.right(14), "123.456.789-09");
    }
}

TEST(ArquivosGerados, IdentificadorDaCompetenciaOuDoDecimoTerceiro)
{
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("12/2023"), true), "13/2023");
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("12/2023"), false), "12/2023");
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("03/2024"), false), "03/2024");
}
