#include "taxes/LoteNisPis.h"
#include "tests/support/TestPaths.h"

#include "common/Win1252.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace kx::taxes::nispis;

namespace {

const QString Golden = (kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/"));

QByteArray goldenNisPis(const QString &name)
{
    QFile f(Golden + name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    return f.readAll();
}

QByteArray bytes(const Lote &lote) { return kx::win1252::encode(lote.registros.join(QStringLiteral("\r\n"))); }

DadosLote dados()
{
    DadosLote d;
    d.nisResponsavel = QStringLiteral("123.45678.90-1");
    d.cpfResponsavel = QStringLiteral("987.654.321-00");
    d.nomeArquivo = QStringLiteral("CADASTRONIS.D261214.S01");
    d.razaoEscritorio = QStringLiteral("Escritório Modelo");
    d.hoje = QDate(2026, 12, 14);
    return d;
}

LinhaTrabalhador padariaNisPis(bool marcado = true)
{
    LinhaTrabalhador l;
    l.codEmp = 1;
    l.razaoSocial = QStringLiteral("PADARIA SAO JOAO LTDA");
    l.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    l.marcado = marcado;
    l.folha = {
        {"MAT", "00001"}, {"EMPREGADO", "José da Silva"}, {"DAT_NAS", QDate(1990, 3, 15)}, {"MAE", "Maria da Silva"},
        {"PAI", "João da Silva"}, {"UF", "ES"}, {"CIDADE", "Vitória"}, {"SEXO", "1"}, {"RACA", "8"}, {"GI", "7"},
        {"CIVIL", "Casado"}, {"CODNAC", "10"}, {"CPF", "123.456.789-09"}, {"TITULO", "12345678"},
        {"TITULO_ZONA", "12"}, {"TITULO_SECAO", "123"}, {"CI", "1234567"}, {"CI_UF", "ES"},
        {"CI_EMISSAO", QDate(2005, 6, 1)}, {"CI_EMISSOR", "SSP"}, {"NCTPS", "1234"}, {"SCTPS", "56"},
        {"ECTPS", "ES"}, {"DCTPS", QDate(2008, 2, 10)}, {"CEP", "29000-100"}, {"ENDERECO", "Rua das Flores"},
        {"NUMERO", "10"}, {"BAIRRO", "Centro"}, {"VINCULO", "10"}, {"ADMISSAO", QDate(2026, 11, 2)},
    };
    return l;
}

// Many columns blank, a foreigner with three of the four identity-card
// columns, no work-card date and no district.
LinhaTrabalhador comercio(bool marcado = true)
{
    LinhaTrabalhador l;
    l.codEmp = 2;
    l.razaoSocial = QStringLiteral("COMERCIO ALFA LTDA");
    l.cpfCnpj = QStringLiteral("22.333.444/0001-05");
    l.marcado = marcado;
    l.folha = {
        {"MAT", "00003"}, {"EMPREGADO", "Ana Souza"}, {"DAT_NAS", QDate(2000, 1, 2)}, {"MAE", "Rita Souza"},
        {"PAI", QVariant()}, {"UF", "SP"}, {"CIDADE", "São Paulo"}, {"SEXO", "2"}, {"RACA", " "}, {"GI", ""},
        {"CIVIL", QVariant()}, {"CODNAC", "20"}, {"CPF", "111.222.333-96"}, {"TITULO", ""}, {"TITULO_ZONA", " "},
        {"TITULO_SECAO", QVariant()}, {"CI", "998877"}, {"CI_UF", "SP"}, {"CI_EMISSAO", QDate(2018, 5, 20)},
        {"CI_EMISSOR", "  "}, {"NCTPS", ""}, {"SCTPS", QVariant()}, {"ECTPS", "SP"}, {"DCTPS", QVariant()},
        {"CEP", "01001-000"}, {"ENDERECO", "Av. Paulista"}, {"NUMERO", "1000"}, {"BAIRRO", " "},
        {"VINCULO", "10"}, {"ADMISSAO", QDate(2026, 12, 1)},
    };
    return l;
}

LinhaTrabalhador semMarca(LinhaTrabalhador l, const QString &cnpj, const QString &razao)
{
    l.cpfCnpj = cnpj;
    l.razaoSocial = razao;
    l.marcado = false;
    return l;
}

std::optional<QString> municipios(const QString &uf, const QString &cidade)
{
    if (uf == QLatin1String("ES") && cidade == QLatin1String("VITORIA"))
        return QStringLiteral("3205309");
    return std::nullopt;
}

// The field, sub-field and value of each record of the worker group.
QStringList camposDoTrabalhador(const Lote &lote)
{
    QStringList campos;
    for (const QString &r : lote.registros)
        if (r.mid(40, 2) == QLatin1String("02"))
            campos << r.mid(42, 3) + u' ' + r.mid(45, 4) + u'/' + r.mid(49, 2) + u'=' + r.mid(53, 180).trimmed();
    return campos;
}

} // namespace

TEST(LoteNisPis, OneCompanyFileMatchesItsGoldenFile)
{
    // An unmarked worker of the same company writes nothing.
    LinhaTrabalhador outro = padariaNisPis(false);
    outro.folha[QStringLiteral("EMPREGADO")] = QStringLiteral("Outro Empregado");
    DadosLote d = dados();
    d.individual = true;
    int progresso = 0;
    const Lote lote = geraLote(d, {padariaNisPis(), outro}, &municipios, [&](int n) { progresso = n; });
    EXPECT_EQ(bytes(lote), goldenNisPis(QStringLiteral("uma_empresa.txt")));
    EXPECT_FALSE(lote.variasEmpresas);
    EXPECT_EQ(progresso, 1);
    EXPECT_EQ(lote.erros, QStringList{QString(51, u'-')});
}

TEST(LoteNisPis, AllCompaniesWithTwoMarkedCompaniesMatchesItsGoldenFile)
{
    // The first and last listed companies have no marked worker: no block of
    // theirs, and the header names the first company with a marked worker.
    const QList<LinhaTrabalhador> linhas = {
        semMarca(padariaNisPis(), QStringLiteral("00.111.222/0001-00"), QStringLiteral("PRIMEIRA SEM MARCA")),
        padariaNisPis(),
        comercio(),
        semMarca(comercio(), QStringLiteral("99.888.777/0001-00"), QStringLiteral("ULTIMA SEM MARCA")),
    };
    const Lote lote = geraLote(dados(), linhas, &municipios);
    EXPECT_EQ(bytes(lote), goldenNisPis(QStringLiteral("duas_empresas.txt")));
    EXPECT_TRUE(lote.variasEmpresas);
    EXPECT_EQ(lote.empresas, 2);
    const QString regua(51, u'-');
    EXPECT_EQ(lote.erros, (QStringList{regua, "  Empresa: COMERCIO ALFA LTDA", "Empregado: Ana Souza",
                                       "     Erro: Data de emissão da CTPS em branco!!!", regua,
                                       "  Empresa: COMERCIO ALFA LTDA", "Empregado: Ana Souza",
                                       "     Erro: BAIRRO não preenchido!!!", regua}));
}

TEST(LoteNisPis, AllCompaniesWithMarksInOneCompanyIsAOneCompanyFile)
{
    const Lote lote = geraLote(dados(), {padariaNisPis(), comercio(false)}, &municipios);
    EXPECT_EQ(bytes(lote), goldenNisPis(QStringLiteral("uma_empresa.txt")));
}

TEST(LoteNisPis, EveryRecordIs280CharactersAndOnlyTheLastHasNoLineEnd)
{
    const Lote lote = geraLote(dados(), {padariaNisPis(), comercio()}, &municipios);
    const QByteArray arquivo = bytes(lote);
    const QList<QByteArray> linhas = arquivo.split('\n');
    ASSERT_EQ(linhas.size(), lote.registros.size());
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const bool ultima = i + 1 == linhas.size();
        EXPECT_EQ(linhas[i].size(), ultima ? 280 : 281) << i;
        EXPECT_EQ(linhas[i].endsWith('\r'), !ultima) << i;
        EXPECT_EQ(linhas[i].left(11).toInt(), i + 1);
    }
    // The final count is the last record's own sequence number.
    const QString ultimo = lote.registros.last();
    EXPECT_EQ(ultimo.mid(45, 4), QStringLiteral("0912"));
    EXPECT_EQ(ultimo.mid(53, 9), ultimo.left(11).right(9));
}

TEST(LoteNisPis, BlankColumnsLeaveTheirRecordsOutAndTheItemsCloseUp)
{
    struct Caso
    {
        const char *coluna;
        const char *campo;
    };
    for (const Caso &c : {Caso{"SEXO", "0201/00"}, Caso{"RACA", "0206/00"}, Caso{"GI", "0008/00"},
                          Caso{"CIVIL", "0389/00"}}) {
        LinhaTrabalhador l = padariaNisPis();
        l.folha[QLatin1String(c.coluna)] = QStringLiteral("  ");
        const QStringList completo = camposDoTrabalhador(geraLote(dados(), {padariaNisPis()}, &municipios));
        const QStringList sem = camposDoTrabalhador(geraLote(dados(), {l}, &municipios));
        ASSERT_EQ(sem.size() + 1, completo.size()) << c.coluna;
        qsizetype fora = -1;
        for (qsizetype i = 0; i < completo.size(); ++i)
            if (completo[i].mid(4, 7) == QLatin1String(c.campo))
                fora = i;
        ASSERT_GE(fora, 0) << c.coluna;
        for (qsizetype i = 0; i < sem.size(); ++i) {
            // Same item number in order; the records after the gap moved up one.
            EXPECT_EQ(sem[i].left(3), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))) << c.coluna;
            EXPECT_EQ(sem[i].mid(4), completo[i < fora ? i : i + 1].mid(4)) << c.coluna;
        }
    }
}

TEST(LoteNisPis, ValueTablesOfRaceSchoolingAndMaritalStatus)
{
    struct Caso
    {
        const char *coluna;
        const char *valor;
        const char *campo;
        const char *esperado;
    };
    const Caso casos[] = {
        {"RACA", "2", "0206/00", "01"},   {"RACA", "4", "0206/00", "02"},     {"RACA", "8", "0206/00", "03"},
        {"RACA", "6", "0206/00", "04"},   {"RACA", "1", "0206/00", "05"},     {"GI", "1", "0008/00", "01"},
        {"GI", "9", "0008/00", "09"},     {"GI", "10", "0008/00", "11"},      {"GI", "11", "0008/00", "12"},
        {"GI", "X", "0008/00", "00"},     {"GI", "12", "0008/00", "00"},      {"CIVIL", "solteiro", "0389/00", "01"},
        {"CIVIL", "CASADA", "0389/00", "02"}, {"CIVIL", "Divorciado", "0389/00", "03"},
        {"CIVIL", "VIUVO", "0389/00", "05"}, {"SEXO", "1", "0201/00", "M"},   {"SEXO", "2", "0201/00", "F"},
    };
    for (const Caso &c : casos) {
        LinhaTrabalhador l = padariaNisPis();
        l.folha[QLatin1String(c.coluna)] = QString::fromUtf8(c.valor);
        const QStringList campos = camposDoTrabalhador(geraLote(dados(), {l}, &municipios));
        const auto it = std::find_if(campos.cbegin(), campos.cend(),
                                     [&](const QString &s) { return s.mid(4, 7) == QLatin1String(c.campo); });
        ASSERT_NE(it, campos.cend()) << c.coluna << ' ' << c.valor;
        EXPECT_EQ(it->mid(12), QLatin1String(c.esperado)) << c.coluna << ' ' << c.valor;
    }
}

TEST(LoteNisPis, RaceOrMaritalStatusOutsideTheTableIsLeftOutAndListed)
{
    for (const char *coluna : {"RACA", "CIVIL"}) {
        LinhaTrabalhador l = padariaNisPis();
        l.folha[QLatin1String(coluna)] = QStringLiteral("Z");
        const Lote lote = geraLote(dados(), {l}, &municipios);
        for (const QString &r : lote.registros)
            EXPECT_EQ(r.size(), 280);
        const QStringList campos = camposDoTrabalhador(lote);
        EXPECT_EQ(campos.size(), 38) << coluna;
        const QString campo = QLatin1String(coluna) == QLatin1String("RACA") ? QStringLiteral("0206") : QStringLiteral("0389");
        for (const QString &s : campos)
            EXPECT_NE(s.mid(4, 4), campo);
        ASSERT_EQ(lote.erros.size(), 5) << coluna;
        EXPECT_EQ(lote.erros[1], QStringLiteral("  Empresa: PADARIA SAO JOAO LTDA"));
        EXPECT_EQ(lote.erros[2], QStringLiteral("Empregado: José da Silva"));
        EXPECT_TRUE(lote.erros[3].startsWith(QStringLiteral("     Erro: "))) << lote.erros[3].toStdString();
    }
}

TEST(LoteNisPis, IdentityCardNeedsAllFourColumnsAndBraziliansHaveNo0391)
{
    for (const char *coluna : {"CI", "CI_UF", "CI_EMISSAO", "CI_EMISSOR"}) {
        LinhaTrabalhador l = padariaNisPis();
        l.folha[QLatin1String(coluna)] = QVariant();
        for (const QString &s : camposDoTrabalhador(geraLote(dados(), {l}, &municipios)))
            EXPECT_NE(s.mid(4, 4), QStringLiteral("0372")) << coluna;
    }
    const QStringList brasileiro = camposDoTrabalhador(geraLote(dados(), {padariaNisPis()}, &municipios));
    EXPECT_EQ(brasileiro.filter(QStringLiteral(" 0372/")).size(), 5);
    EXPECT_TRUE(brasileiro.filter(QStringLiteral(" 0391/")).isEmpty());
    LinhaTrabalhador estrangeiro = padariaNisPis();
    estrangeiro.folha[QStringLiteral("CODNAC")] = QStringLiteral("20");
    EXPECT_EQ(camposDoTrabalhador(geraLote(dados(), {estrangeiro}, &municipios)).filter(QStringLiteral(" 0391/00=01062005")).size(), 1);
}

TEST(LoteNisPis, AnEmptyListIsRefused)
{
    EXPECT_THROW(geraLote(dados(), {}, &municipios), std::invalid_argument);
}
