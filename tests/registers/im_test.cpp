#include "platform/db/DbError.h"
#include "tests/support/TestPaths.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "registers/TU_ImRegras.h"
#include "tests/support/TestDatabase.h"
#include "updater/lookup/LookupFiles.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace kx::registers::im;

namespace {

TEST(ImRegras, ViradaDeDezembroParaJaneiro)
{
    QVariantMap ultimo{{"ANO", 2024}, {"MES", 12}, {"SM", 1412.0}, {"SF", 0.0}, {"SF1", 62.04}, {"FSF1", QVariant()},
                       {"FSF2", 1819.26}, {"VDIR", -1.0}, {"LIGPS", 10.0}, {"SELIC", 0.87}};
    const MesProposto p = propoeMes(ultimo, QDate(2026, 12, 13));
    EXPECT_EQ(p.ano, 2025);
    EXPECT_EQ(p.mes, 1);
    EXPECT_EQ(p.dfm, 4);
    EXPECT_EQ(p.dum, 27);
    EXPECT_DOUBLE_EQ(p.valores.value("SM").toDouble(), 1412.0);
    EXPECT_DOUBLE_EQ(p.valores.value("SF1").toDouble(), 62.04);
    EXPECT_DOUBLE_EQ(p.valores.value("FSF2").toDouble(), 1819.26);
    EXPECT_DOUBLE_EQ(p.valores.value("LIGPS").toDouble(), 10.0);
    // Zero, empty and negative come as 0; SELIC is not inherited.
    for (const char *c : {"SF", "FSF1", "VDIR", "UFIRM"}) {
        ASSERT_TRUE(p.valores.contains(c)) << c;
        EXPECT_DOUBLE_EQ(p.valores.value(c).toDouble(), 0.0) << c;
    }
    EXPECT_FALSE(p.valores.contains("SELIC"));
    EXPECT_EQ(p.valores.size(), colunasHerdadas().size());
}

TEST(ImRegras, DiasDoMes)
{
    const struct { int ano, mes, dum, dfm; } casos[] = {
        {2025, 1, 27, 4}, {2025, 2, 24, 4}, {2024, 2, 25, 4}, {2025, 3, 26, 5}, {2025, 6, 25, 5}, {2026, 11, 25, 5},
    };
    for (const auto &c : casos) {
        int dum = -1, dfm = -1;
        contaDias(c.ano, c.mes, dum, dfm);
        EXPECT_EQ(dum, c.dum) << c.mes << "/" << c.ano;
        EXPECT_EQ(dfm, c.dfm) << c.mes << "/" << c.ano;
        EXPECT_EQ(dum + dfm, QDate(c.ano, c.mes, 1).daysInMonth());
    }
}

TEST(ImRegras, SemMesAnteriorPropoeOMesCorrenteZerado)
{
    const MesProposto p = propoeMes({}, QDate(2026, 3, 20));
    EXPECT_EQ(p.ano, 2026);
    EXPECT_EQ(p.mes, 3);
    EXPECT_EQ(p.dfm, 5);
    EXPECT_EQ(p.dum, 26);
    for (const QString &c : colunasHerdadas())
        EXPECT_DOUBLE_EQ(p.valores.value(c, -1).toDouble(), 0.0) << c.toStdString();
}

class AtualizaTabelas : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QDir fix((kx::test::fixturesDir() + QStringLiteral("/registers/tables")));
        for (const char *f : {"TabTxtV.txt", "TabTxtD.txt"})
            ASSERT_TRUE(QFile::copy(fix.filePath(f), QDir(db.folder()).filePath(f))) << f;
        QFile applied(QDir(db.folder()).filePath("tabtxtc.txt"));
        ASSERT_TRUE(applied.open(QIODevice::WriteOnly));
        applied.write("T_CBO               2026.12.13\r\n");
        applied.close();
        exec("insert into T_GRI (COD_GRI, DESCRICAO) values (9, 'SUPERIOR COMPLETO')");
        exec("insert into T_CBO (COD_CBO, DESCRICAO) values ('9999-99', 'ANTIGA')");
        db.transaction()->commitRetaining();
    }
    void exec(const QString &sql)
    {
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        q.exec();
    }
    QVariantList linha(const QString &sql)
    {
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        q.open();
        QVariantList r;
        if (!q.eof())
            for (int i = 0; i < q.fieldCount(); ++i)
                r << q.value(i);
        q.close();
        return r;
    }
    int conta(const QString &tabela) { return linha("select count(*) from " + tabela).value(0).toInt(); }
    QByteArray arquivo(const QString &nome)
    {
        QFile f(QDir(db.folder()).filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TestDatabase db;
};

TEST_F(AtualizaTabelas, RecarregaTodasAsTabelasListadas)
{
    QList<int> passos;
    const QStringList feitas = atualizaTabelas(db.database(), db.folder(), [&](int p, int) { passos << p; });
    db.transaction()->commitRetaining();
    // T_CBO's stamp equals the applied one, and it is reloaded all the same;
    // T_GRI has no section and keeps its row.
    EXPECT_EQ(feitas, QStringList({"T_INSS", "T_CBO", "T_CNAE", "T_RUBRICA"}));
    EXPECT_FALSE(passos.isEmpty());

    EXPECT_EQ(conta("T_INSS"), 3);
    EXPECT_EQ(linha("select PERIODOI, PERIODOF, RS, AL from T_INSS where FAIXA = 2"),
              QVariantList({QDateTime(QDate(2025, 1, 1), QTime(0, 0)), QDateTime(QDate(2025, 12, 31), QTime(0, 0)),
                            2793.88, 9.0}));
    EXPECT_TRUE(linha("select PERIODOF from T_INSS where PERIODOI = '2026-01-01'").value(0).isNull());

    EXPECT_EQ(conta("T_CBO"), 3);
    EXPECT_EQ(linha("select DESCRICAO from T_CBO where COD_CBO = '7102-05'").value(0).toString(),
              QStringLiteral("Mestre d'obras"));
    EXPECT_TRUE(linha("select * from T_CBO where COD_CBO = '9999-99'").isEmpty());

    EXPECT_EQ(conta("T_CNAE"), 3);
    EXPECT_EQ(linha("select DESCRICAO, FPAS, GRISCO, RAT, SIMPLES from T_CNAE where COD_CNAE = '6920-6/01'"),
              QVariantList({QStringLiteral("Atividades de contabilidade"), QStringLiteral("515"), 1.0, 1.0,
                            QStringLiteral("S")}));
    EXPECT_EQ(linha("select DESCRICAO, RAT from T_CNAE where COD_CNAE = '8630-5/03'"),
              QVariantList({QStringLiteral("Atividade médica ambulatorial com recursos para 0 exames"), 2.5}));
    EXPECT_EQ(linha("select SIMPLES from T_CNAE where COD_CNAE = '4120-4/00'").value(0).toString(), "N");

    EXPECT_EQ(conta("T_RUBRICA"), 2);
    EXPECT_EQ(linha("select TITULO, DESCRICAO from T_RUBRICA where RUBRICA_ESOCIAL = '9201'"),
              QVariantList({QStringLiteral("Contribuição previdenciária"),
                            QStringLiteral("Valor descontado do segurado a título de contribuição d'INSS.")}));

    EXPECT_EQ(linha("select DESCRICAO from T_GRI where COD_GRI = 9").value(0).toString(), "SUPERIOR COMPLETO");
    // The applied-stamps file stays as it was.
    EXPECT_EQ(arquivo("tabtxtc.txt"), QByteArray("T_CBO               2026.12.13\r\n"));
    EXPECT_FALSE(arquivo("TabTxtA.txt").isEmpty());

    // Twice in a row reloads everything again.
    exec("delete from T_RUBRICA");
    db.transaction()->commitRetaining();
    EXPECT_EQ(atualizaTabelas(db.database(), db.folder()).size(), 4);
    EXPECT_EQ(conta("T_RUBRICA"), 2);
}

TEST_F(AtualizaTabelas, TabelaRecusadaFicaComAsLinhasAnteriores)
{
    // A second row with the same code is refused by the key.
    QByteArray dados = arquivo("TabTxtD.txt");
    dados.replace("2522-10 Contador", "7102-05 Contador");
    QFile f(QDir(db.folder()).filePath("TabTxtD.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
    f.close();
    EXPECT_THROW(atualizaTabelas(db.database(), db.folder()), DbError);
    db.transaction()->commitRetaining();
    EXPECT_EQ(conta("T_INSS"), 3); // reloaded before: stays
    EXPECT_EQ(conta("T_CBO"), 1);
    EXPECT_EQ(linha("select DESCRICAO from T_CBO").value(0).toString(), "ANTIGA");
    EXPECT_EQ(conta("T_CNAE"), 0); // never reached
}

TEST_F(AtualizaTabelas, SemArquivoDeDadosNadaMuda)
{
    ASSERT_TRUE(QFile::remove(QDir(db.folder()).filePath("TabTxtD.txt")));
    EXPECT_THROW(atualizaTabelas(db.database(), db.folder()), kx::lookup::LookupError);
    EXPECT_EQ(conta("T_CBO"), 1);
}

} // namespace
