#include "tests/fiscal/efd_verificador.h"
#include "tests/support/TestPaths.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A sound small EFD ICMS/IPI file: one purchase of 1.280,00 whose two C190
// lines add up to it.
QStringList arquivoSao()
{
    return {"|0000|017|0|01032024|31032024|PADARIA|44555666000172|",
            "|0001|0|",
            "|0990|3|",
            "|C001|0|",
            "|C100|0|1|12345678000190|55|00|001|1234|35240312345678000190550010000012341304050606|05032024|05032024|"
            "1280,00|0|20,00|0,00|1200,00|9|0,00|0,00|0,00|1000,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|",
            "|C170|1|FARINHA-25||10|SC|1000,00|0,00|0|000|1102|1|1000,00|18,00|180,00|",
            "|C170|2|BISCOITO-1||4|CX|200,00|20,00|0|060|1403|1|0,00|0,00|0,00|",
            "|C190|000|1102|18,00|1100,00|1000,00|180,00|0,00|0,00|0,00|0,00||",
            "|C190|060|1403|0,00|180,00|0,00|0,00|0,00|0,00|0,00|0,00||",
            "|C990|7|",
            "|9001|0|",
            "|9900|0000|1|",
            "|9900|0001|1|",
            "|9900|0990|1|",
            "|9900|C001|1|",
            "|9900|C100|1|",
            "|9900|C170|2|",
            "|9900|C190|2|",
            "|9900|C990|1|",
            "|9900|9001|1|",
            "|9900|9900|12|",
            "|9900|9990|1|",
            "|9900|9999|1|",
            "|9990|15|",
            "|9999|25|"};
}

QByteArray junta(const QStringList &linhas)
{
    return (linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
}

int indice(const QStringList &l, const char *inicio)
{
    for (int i = 0; i < l.size(); ++i)
        if (l.at(i).startsWith(QLatin1String(inicio)))
            return i;
    return -1;
}

} // namespace

// The checker finds each fault the published layout rules forbid, and none
// in a sound file.
TEST(VerificadorSped, CadaRegraAchaSuaFalta)
{
    ASSERT_EQ(verificaEfd(junta(arquivoSao())), QStringList());
    using Muda = std::function<QByteArray(QStringList)>;
    const struct
    {
        const char *regra;
        Muda muda;
        const char *falta;
    } casos[] = {
        {"CR LF", [](QStringList l) { return junta(l).replace("|C001|0|\r\n", "|C001|0|\n"); }, "sem CR LF"},
        {"pipes", [](QStringList l) { l[3] = "C001|0|"; return junta(l); }, "não abre e fecha com |"},
        {"9999 por último", [](QStringList l) { l.append("|9900|C100|1|"); return junta(l); }, "depois do 9999"},
        {"contagem do bloco", [](QStringList l) { l[indice(l, "|C990|")] = "|C990|8|"; return junta(l); },
         "C990 com 8, o bloco tem 7"},
        {"contagem do 9900", [](QStringList l) { l[indice(l, "|9900|C170|")] = "|9900|C170|1|"; return junta(l); },
         "9900 de C170 com 1, o arquivo tem 2"},
        {"filho fora do pai", [](QStringList l) { l.move(indice(l, "|C170|1|"), indice(l, "|C100|")); return junta(l); },
         "C170 fora de C100"},
        {"ordem dos filhos", [](QStringList l) { l.move(indice(l, "|C190|000|"), indice(l, "|C170|1|")); return junta(l); },
         "C170 depois de C190 sob C100"},
        {"C100 e seus C190", [](QStringList l) { l[indice(l, "|C190|060|")].replace("|180,00|", "|200,00|"); return junta(l); },
         "C100 com VL_DOC 128000, soma dos C190 130000"},
        {"data ddmmaaaa", [](QStringList l) { l[indice(l, "|C100|")].replace("|05032024|05032024|", "|05032024|05/03/2024|"); return junta(l); },
         "C100 campo 11 não é data ddmmaaaa: 05/03/2024"},
        {"data válida", [](QStringList l) { l[0].replace("|01032024|", "|32032024|"); return junta(l); },
         "0000 campo 4 não é data ddmmaaaa: 32032024"},
        {"vírgula decimal", [](QStringList l) { l[indice(l, "|C170|2|")].replace("|200,00|", "|200.00|"); return junta(l); },
         "C170 campo 7 não é valor com vírgula: 200.00"},
    };
    for (const auto &c : casos) {
        const QStringList faltas = verificaEfd(c.muda(arquivoSao()));
        bool achou = false;
        for (const QString &f : faltas)
            achou = achou || f.contains(QString::fromUtf8(c.falta));
        EXPECT_TRUE(achou) << c.regra << ": " << faltas.join(QStringLiteral(" / ")).toStdString();
    }

    // The ECF's block P: the records of a quarter in the layout's order.
    const QStringList p{"|P001|0|", "|P030|01012024|31032024|T01|", "|P400|2|RECEITA|1000,00|",
                        "|P200|4|RECEITA|1000,00|", "|P990|4|"};
    bool achou = false;
    for (const QString &f : verificaConteudo(junta(p), QStringLiteral("0CEJKLMNPQTUXY9")))
        achou = achou || f.endsWith(QStringLiteral("P200 depois de P400 sob P030"));
    EXPECT_TRUE(achou);
}

// The whole files the EFD, ECD, FCONT and ECF tests compare their output
// with pass the same check, each with its own blocks; the FCONT's block 0 is
// its 0000 alone, without 0990.
TEST(VerificadorSped, ArquivosDeReferenciaDosTestes)
{
    const QString efd = QStringLiteral("0BCDEGHK19"), ecd = QStringLiteral("0IJ9"),
                  ecf = QStringLiteral("0CEJKLMNPQTUXY9");
    const struct
    {
        const char *arquivo;
        QString ordem;
        QStringList faltas;
    } casos[] = {
        {"fiscal/efd_pequena_empresa.txt", efd},       {"bookkeeping/ECD_LV.G_2019.TXT", ecd},
        {"bookkeeping/ECD_TRIMESTRE_2014.TXT", ecd},   {"bookkeeping/ECD_TRIMESTRE_2015.TXT", ecd},
        {"bookkeeping/ECD_TRIMESTRE_2018.TXT", ecd},   {"bookkeeping/FCONT_2012.TXT", ecd, {"linha 2: bloco anterior sem encerramento"}},
        {"bookkeeping/ECF_PRESUMIDO_CAIXA.TXT", ecf},  {"bookkeeping/ECF_SEM_MOVIMENTO.TXT", ecf},
    };
    for (const auto &c : casos) {
        QFile f((kx::test::fixturesDir() + QStringLiteral("/")) + QString::fromLatin1(c.arquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.arquivo;
        const QByteArray bytes = f.readAll();
        ASSERT_TRUE(bytes.startsWith("|0000|")) << c.arquivo;
        EXPECT_EQ(verificaEfd(bytes, c.ordem), c.faltas) << c.arquivo;
    }
}
