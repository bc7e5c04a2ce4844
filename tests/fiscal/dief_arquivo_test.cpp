#include "fiscal/ArquivoDief.h"
#include "fiscal/GruposCfop.h"
#include "platform/sys/ProgramFolder.h"
#include "tests/fiscal/dief_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cmath>

using namespace kx::fiscal;

namespace {

const QHash<QString, QString> Classes{{QStringLiteral("000"), QStringLiteral("TR")},
                                      {QStringLiteral("040"), QStringLiteral("IS")},
                                      {QStringLiteral("090"), QStringLiteral("OU")}};

DocumentoLivro doc(double valorc, QList<LinhaLivro> linhas)
{
    DocumentoLivro d;
    d.valorc = valorc;
    d.linhas = std::move(linhas);
    return d;
}

QList<SomaCfop> grupos(const QList<DocumentoLivro> &docs, ValorContabil escolha = ValorContabil::BaseIsentasOutras)
{
    return somaPorCfop(linhasPorCfop(docs), Classes, escolha, grupoDief);
}

// A month of a shop: two entry groups, three exit groups.
DadosDief mesDeLoja(int modo)
{
    DadosDief d;
    d.modo = modo;
    d.regime = modo == 2 ? 1 : 0;
    d.razaoSocial = QStringLiteral("  COMÉRCIO DE TECIDOS SÃO JOÃO LTDA ");
    d.inscricaoEstadual = QStringLiteral("12.345.678-9");
    d.datai = QStringLiteral("01/03/2026");
    d.rap = {{QStringLiteral("DEB"), 2345.67},
             {QStringLiteral("DEBITO_DOD1"), QString()},
             {QStringLiteral("DEBITO_DOD2"), QStringLiteral("Diferença de alíquota")},
             {QStringLiteral("DEBITO_VOD1"), 0.0},
             {QStringLiteral("DEBITO_VOD2"), 150.0},
             {QStringLiteral("DEBITO_VOD3"), -30.0},
             {QStringLiteral("DEBITO_VEC1"), 12.5},
             {QStringLiteral("CRED"), 1100.1},
             {QStringLiteral("CREDITO_DOC1"), QStringLiteral("Crédito de ativo (CIAP)")},
             {QStringLiteral("CREDITO_VOC1"), 100.0},
             {QStringLiteral("CREDITO_VOC2"), -30.0},
             {QStringLiteral("CREDITO_VOC3"), 50.0},
             {QStringLiteral("CREDITO_VED2"), 7.0},
             {QStringLiteral("SCPA"), 40.0},
             {QStringLiteral("IREC"), 1221.07},
             {QStringLiteral("SCRED"), QVariant()}};
    d.agua = 85.4;
    d.luz = 310.99;
    d.fone = 120;
    d.aluguel = 2500;
    d.proLabore = 3000;
    d.tributosFederais = 1234.56;
    d.previdencia = 880.8;
    d.tributosMunicipais = 0;
    d.folha = 9876.54;
    d.od1 = QStringLiteral("Manutenção de máquinas");
    d.vod1 = 450;
    d.od2 = QString();
    d.vod2 = 99; // no description: not carried
    d.estoqueIniAnterior = 10000;
    d.estoqueFimAnterior = 12000.5;
    d.estoqueIniCorrente = 12000.5;
    d.estoqueFimCorrente = 0;
    d.vencimento[0] = QStringLiteral("10/04/2026");
    d.valor[0] = 1221.07;
    d.vencimento[1] = QStringLiteral("  /  /    ");
    d.valor[1] = 15;
    d.vencimento[2] = QStringLiteral("20/04/2026");
    d.valor[2] = 0;
    d.codigoReceita = QStringLiteral("133-3");
    d.entradas = grupos({doc(1000, {{"000", "1.102", 800, 96}, {"040", "1.102", 200, 0}}),
                         doc(500.5, {{"000", "1.102", 500.5, 60.06}}),
                         doc(300, {{"090", "1.152", 300, 0}})});
    d.saidas = grupos({doc(4000, {{"000", "5.102", 4000, 480}}),
                       doc(1500, {{"090", "5.405", 1500, 0}}),
                       doc(2000, {{"000", "6.102", 1800, 216}, {"040", "6.102", 200, 0}})});
    return d;
}

class Dief : public ::testing::Test
{
protected:
    void SetUp() override { kx::sys::setProgramFolder(m_pasta.path()); }
    void TearDown() override { kx::sys::setProgramFolder(QString()); }
    QByteArray gerado(const char *nome) { return leArquivo(QDir(m_pasta.path()).filePath(QLatin1String(nome))); }

    QTemporaryDir m_pasta;
};

QString campo(const QString &registro, int inicio, int largura)
{
    return registro.mid(inicio - 1, largura);
}

} // namespace

TEST_F(Dief, NormalModeGoldenFileAndSummary)
{
    const ArquivoDief a = geraDief(mesDeLoja(1));
    gravaDief(a);
    EXPECT_EQ(gerado("Editor.txt"), goldenDief("dief_normal.txt"));
    EXPECT_EQ(gerado("Editor3.txt"), goldenDief("dief_normal_resumo.txt"));
    EXPECT_TRUE(gerado("Editor.txt").endsWith("\r\nD00009000090000000000"));
}

TEST_F(Dief, EstimateModeCarriesOnlyTheDebitAndTheTaxToPay)
{
    const ArquivoDief a = geraDief(mesDeLoja(2));
    gravaDief(a);
    EXPECT_EQ(gerado("Editor.txt"), goldenDief("dief_estimativa.txt"));
    EXPECT_EQ(gerado("Editor3.txt"), goldenDief("dief_estimativa_resumo.txt"));
    EXPECT_TRUE(gerado("Editor.txt").endsWith("\r\nD00009000000000900000"));
    const QString r2 = a.registros.at(1);
    EXPECT_EQ(campo(r2, 18, 11), "00000234567");
    EXPECT_EQ(campo(r2, 188, 11), "00000122107");
    // Between the debit and the tax to pay, and after it up to the regime, only zeros and blanks.
    const QString resto = r2.mid(28, 159) + r2.mid(198, 189);
    EXPECT_EQ(QString(resto).remove('0').remove(' '), QString());
    EXPECT_EQ(r2.right(1), "1");
}

TEST_F(Dief, RecordTwoAndSlipFieldCases)
{
    struct Caso
    {
        const char *nome;
        std::function<void(DadosDief &)> muda;
        char registro;
        int inicio, largura;
        QString esperado;
    };
    const QList<Caso> casos{
        {"no registration", [](DadosDief &d) { d.inscricaoEstadual.clear(); }, '2', 2, 9, "ISENTO   "},
        {"punctuation only", [](DadosDief &d) { d.inscricaoEstadual = " .-/ "; }, '2', 2, 9, "ISENTO   "},
        {"registration digits", [](DadosDief &d) { d.inscricaoEstadual = "12.345.678-9"; }, '2', 2, 9, "123456789"},
        {"other debits 0/150/0",
         [](DadosDief &d) {
             d.rap["DEBITO_VOD1"] = 0.0;
             d.rap["DEBITO_VOD2"] = 150.0;
             d.rap["DEBITO_VOD3"] = 0.0;
         },
         '2', 29, 11, "00000015000"},
        {"other debits all zero",
         [](DadosDief &d) {
             d.rap["DEBITO_VOD2"] = 0.0;
             d.rap["DEBITO_VOD3"] = QVariant();
         },
         '2', 29, 11, "00000000000"},
        {"other debits 150/-30", [](DadosDief &d) { d.rap["DEBITO_VOD1"] = 150.0, d.rap["DEBITO_VOD2"] = -30.0; },
         '2', 29, 11, "00000015000"},
        {"reversal of credits -5/20", [](DadosDief &d) { d.rap["DEBITO_VEC1"] = -5.0, d.rap["DEBITO_VEC2"] = 20.0; },
         '2', 40, 11, "00000002000"},
        {"other credits 100/-30/50", [](DadosDief &d) {}, '2', 103, 11, "00000015000"},
        {"reversal of debits -7/7", [](DadosDief &d) { d.rap["CREDITO_VED1"] = -7.0; }, '2', 114, 11, "00000000700"},
        {"description from the second slot", [](DadosDief &d) {}, '2', 51, 30, "Diferenca de aliquota         "},
        {"long description cut", [](DadosDief &d) { d.rap["DEBITO_DOD1"] = QString(40, 'x'); }, '2', 51, 30,
         QString(30, 'x')},
        {"kind of declaration", [](DadosDief &d) { d.tipoDocumento = 3; }, '2', 17, 1, "4"},
        {"month of reference", [](DadosDief &d) {}, '2', 11, 6, "032026"},
        {"negative debit", [](DadosDief &d) { d.rap["DEB"] = -1.0; }, '2', 18, 11, "00000000000"},
        {"slip without date", [](DadosDief &d) {}, '4', 25, 23, "13330000000000000001500"},
        {"slip with date, no amount", [](DadosDief &d) {}, '4', 48, 23, QString(23, '0')},
        {"first slip", [](DadosDief &d) {}, '4', 2, 23, "13331004202600000122107"},
        {"OD2 value without description", [](DadosDief &d) {}, '3', 142, 41, QString(30, ' ') + QString(11, '0')},
        {"OD1 folded", [](DadosDief &d) {}, '3', 101, 41, "Manutencao de maquinas        00000045000"},
    };
    for (const Caso &c : casos) {
        DadosDief d = mesDeLoja(1);
        c.muda(d);
        const ArquivoDief a = geraDief(d);
        const QString r = a.registros.at(c.registro - '1');
        EXPECT_EQ(campo(r, c.inicio, c.largura), c.esperado) << c.nome;
    }
}

// The summary prints what record 2 carries.
TEST_F(Dief, SummaryAgreesWithTheFile)
{
    DadosDief d = mesDeLoja(1);
    d.rap["DEBITO_VOD1"] = 150.0;
    d.rap["DEBITO_VOD2"] = -30.0;
    d.rap["DEBITO_VOD3"] = QVariant();
    d.inscricaoEstadual = "..";
    const ArquivoDief a = geraDief(d);
    EXPECT_EQ(a.resumo.at(10), "   02-Outros Débitos.....:         150,00");
    EXPECT_EQ(a.resumo.at(5), "   Número da Inscrição Estadual do Contribuinte: ISENTO   ");
    EXPECT_EQ(valorResumo(1234567.891), "  1.234.567,89");
    EXPECT_EQ(valorResumo(-3), "          0,00");
}

TEST_F(Dief, AnAmountTooBigStopsNamingTheFieldAndKeepsTheOldFiles)
{
    gravaDief(geraDief(mesDeLoja(1)));
    const QByteArray antes = gerado("Editor.txt"), resumoAntes = gerado("Editor3.txt");
    DadosDief d = mesDeLoja(1);
    d.rap["CRED"] = 1000000000.0;
    try {
        geraDief(d);
        FAIL() << "gerou com um valor que não cabe";
    } catch (const ValorNaoCabe &e) {
        EXPECT_EQ(e.campo, "06-Crédito do Período");
    }
    d.rap["CRED"] = 999999999.99;
    EXPECT_EQ(campo(geraDief(d).registros.at(1), 92, 11), "99999999999");
    EXPECT_EQ(gerado("Editor.txt"), antes);
    EXPECT_EQ(gerado("Editor3.txt"), resumoAntes);
}

TEST_F(Dief, NoGroupsCountsFourRecords)
{
    DadosDief d = mesDeLoja(1);
    d.entradas.clear();
    d.saidas = grupos({doc(100, {{"000", "5.102", 0, 0}})});
    const ArquivoDief a = geraDief(d);
    EXPECT_EQ(a.registros.size(), 5);
    EXPECT_EQ(a.registros.last(), "D00004000040000000000");
    d.modo = 3;
    EXPECT_EQ(geraDief(d).registros.last(), "D00000000000000000000");
}

TEST(GruposCfop, GroupsOrderAndAccountingValue)
{
    const QList<DocumentoLivro> entradas{doc(100, {{"000", "1.102", 60, 7.2}, {"040", "1.152", 40, 0}}),
                                         doc(50, {{"000", "1.102", 50, 6}})};
    const QList<DocumentoLivro> saidas{doc(80, {{"000", "5.102", 80, 9.6}})};
    QStringList codigos;
    for (const SomaCfop &g : grupos(entradas) + grupos(saidas))
        codigos << g.codigo;
    EXPECT_EQ(codigos, QStringList({"1100", "1150", "5100"}));

    const QList<SomaCfop> lancado = grupos(entradas, ValorContabil::ValorLancado);
    EXPECT_DOUBLE_EQ(lancado.at(0).valorContabil, 150); // the first document once in 1100
    EXPECT_DOUBLE_EQ(lancado.at(1).valorContabil, 100); // and again in 1150
    EXPECT_DOUBLE_EQ(grupos(entradas).at(0).valorContabil, 110);

    // A document with two CFOPs of one group, another between them.
    const QList<DocumentoLivro> misturados{doc(100, {{"000", "1.102", 50, 0}, {"000", "1.103", 50, 0}}),
                                           doc(30, {{"000", "1.102", 30, 0}})};
    EXPECT_DOUBLE_EQ(grupos(misturados, ValorContabil::ValorLancado).at(0).valorContabil, 130);

    EXPECT_EQ(grupoDief("1.102"), "1100");
    EXPECT_EQ(grupoDief("5.405"), "5400");
    EXPECT_EQ(grupoDief("1.202"), "1200");
    EXPECT_EQ(grupoDief("2.159"), "2150");
    EXPECT_EQ(grupoDief("1102"), "");
    EXPECT_EQ(grupoDief("1.10X"), "");
}

// Zero VAP: dropped when the value is the sum of the columns, kept with the
// launched value; a situation missing from the table adds nothing.
TEST_F(Dief, ZeroGroupDroppedOrKeptByTheChoice)
{
    const QList<DocumentoLivro> docs{doc(70, {{"000", "1.102", 0, 0}, {"999", "1.102", 70, 5}}),
                                     doc(20, {{"000", "1.102", 0.1, 0}, {"000", "1.102", 0.19, 0}})};
    DadosDief d = mesDeLoja(1);
    d.saidas.clear();
    d.entradas = grupos({docs.at(0)});
    EXPECT_EQ(geraDief(d).registros.size(), 5);
    d.entradas = grupos({docs.at(0)}, ValorContabil::ValorLancado);
    const ArquivoDief a = geraDief(d);
    ASSERT_EQ(a.registros.size(), 6);
    EXPECT_EQ(a.registros.at(4), "51100" + QString("00000007000") + QString(44, '0'));
    d.entradas = grupos({docs.at(1)});
    EXPECT_EQ(campo(geraDief(d).registros.at(4), 17, 11), "00000000029");
    // Rows of a CFOP not of the form d.ddd are passed over.
    EXPECT_TRUE(grupos({doc(5, {{"000", "1102", 5, 1}})}).isEmpty());
}

// The groups of a random book add up, to the cent, to the book's sums.
TEST(GruposCfop, GroupsAddUpToTheBookToTheCent)
{
    QRandomGenerator gerador(62);
    const QStringList cfops{"1.101", "1.102", "1.152", "1.202", "1.403", "2.102", "2.556", "5.102", "5.405", "6.108"};
    const QStringList sts{"000", "040", "090", "999"};
    for (int rodada = 0; rodada < 50; ++rodada) {
        QList<DocumentoLivro> docs;
        for (int i = 0; i < 30; ++i) {
            QList<LinhaLivro> linhas;
            for (int j = 0, n = 1 + gerador.bounded(3); j < n; ++j)
                linhas.append({sts.at(gerador.bounded(sts.size())), cfops.at(gerador.bounded(cfops.size())),
                               gerador.bounded(200000) / 100.0 - 100, gerador.bounded(30000) / 100.0});
            docs.append(doc(gerador.bounded(300000) / 100.0, linhas));
        }
        qint64 base = 0, icms = 0, isentas = 0, outras = 0;
        for (const DocumentoLivro &d : docs)
            for (const LinhaLivro &l : d.linhas) {
                if (!(l.vap > 0) || l.st == "999")
                    continue;
                const qint64 c = std::llround(l.vap * 100);
                (l.st == "000" ? base : l.st == "040" ? isentas : outras) += c;
                if (l.st == "000")
                    icms += std::llround(l.icm * 100);
            }
        DadosDief d = mesDeLoja(1);
        d.entradas = grupos(docs);
        d.saidas.clear();
        qint64 soma[5] = {};
        for (int i = 4; i < geraDief(d).registros.size() - 1; ++i) {
            const QString r = geraDief(d).registros.at(i);
            for (int k = 0; k < 5; ++k)
                soma[k] += campo(r, 6 + 11 * k, 11).toLongLong();
        }
        EXPECT_EQ(soma[1], base);
        EXPECT_EQ(soma[2], icms);
        EXPECT_EQ(soma[3], isentas);
        EXPECT_EQ(soma[4], outras);
        EXPECT_EQ(soma[0], base + isentas + outras);
    }
}
