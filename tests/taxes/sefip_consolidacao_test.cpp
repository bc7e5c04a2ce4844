#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "platform/db/Dataset.h"
#include "taxes/SefipConsolidacao.h"
#include "tests/taxes/sefip_fixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace kx::taxes::sefip;

namespace {

QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
}

void grava(const QString &caminho, const QByteArray &dados)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

QString registro(const char *tipo, const char *texto)
{
    return (QLatin1String(tipo) + QLatin1String(texto)).leftJustified(360, QLatin1Char(' ')) + QLatin1Char('*');
}

// A file as a pass leaves it: header, records, total, no break after the last.
QByteArray arquivo(const QStringList &registros)
{
    QStringList l;
    l << registro("00", "CABECALHO") << registros << registro90();
    return l.join(QStringLiteral("\r\n")).toLatin1();
}

const Periodo Marco2024 = Periodo::de(QStringLiteral("03/2024"));

} // namespace

TEST(SefipPeriodo, DatesAndTwelveMonthWindow)
{
    struct Caso
    {
        const char *cp, *ini, *fim, *janelaIni;
    };
    for (const Caso &c : {Caso{"03/2024", "03/01/2024", "03/31/2024", "04/01/2023"},
                          Caso{"02/2024", "02/01/2024", "02/29/2024", "03/01/2023"},
                          Caso{"12/2024", "12/01/2024", "12/31/2024", "01/01/2024"},
                          Caso{"01/2025", "01/01/2025", "01/31/2025", "02/01/2024"}}) {
        const DatasPeriodo d = DatasPeriodo::de(QLatin1String(c.cp));
        ASSERT_TRUE(d.valido()) << c.cp;
        EXPECT_EQ(d.dataIniSQL, QLatin1String(c.ini)) << c.cp;
        EXPECT_EQ(d.dataFimSQL, QLatin1String(c.fim)) << c.cp;
        EXPECT_EQ(d.janela12Ini, QLatin1String(c.janelaIni)) << c.cp;
        EXPECT_EQ(d.janela12Fim, QLatin1String(c.fim)) << c.cp;
    }
    EXPECT_FALSE(DatasPeriodo::de(QStringLiteral("13/2024")).valido());
    EXPECT_FALSE(DatasPeriodo::de(QStringLiteral("__/____")).valido());
}

TEST(SefipPeriodo, DefaultPeriodAndDecemberChoice)
{
    EXPECT_EQ(periodoPadrao(QDate(2025, 1, 10)), QStringLiteral("12/2024"));
    EXPECT_EQ(periodoPadrao(QDate(2025, 1, 12)), QStringLiteral("12/2024"));
    EXPECT_EQ(periodoPadrao(QDate(2025, 1, 13)), QStringLiteral("01/2025"));
    EXPECT_EQ(periodoPadrao(QDate(2024, 3, 1)), QStringLiteral("02/2024"));

    EXPECT_TRUE(mostraMes12(QStringLiteral("12/2024")));
    EXPECT_TRUE(mostraMes12(QStringLiteral("12/____"))); // while being typed
    EXPECT_FALSE(mostraMes12(QStringLiteral("11/2024")));
    EXPECT_FALSE(mostraMes12(QStringLiteral("1_/____")));
    EXPECT_FALSE(mostraMes12(QString()));
}

class SefipConsolidacaoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(unidade.isValid());
        ASSERT_TRUE(programa.isValid());
        QDir(unidade.path()).mkpath(QStringLiteral("Sefip/Modalidade1"));
    }

    // A pass of the modality copied to the recording folder, then read back.
    void passada(const QString &marca, const QByteArray &dados)
    {
        grava(marca == QLatin1String("1") ? GeracaoSefip::sefipReModalidade1(unidade.path())
                                          : GeracaoSefip::sefipRe(unidade.path()),
              dados);
        c.jogaMemos(marca, unidade.path());
    }

    Fechamento fecha(Destino destino, const QList<EmpresaDaGeracao> &empresas = {{12, QStringLiteral("DOZE LTDA")},
                                                                                {7, QStringLiteral("SETE LTDA")}})
    {
        return c.geraRE(unidade.path(), destino, programa.path(), empresas, Marco2024);
    }

    QString arquivoDe(const QString &base, const char *mod) const
    {
        return QDir(ConsolidacaoSefip::pastaArquivo(base, 7, Marco2024)).filePath(QLatin1String(mod) + QStringLiteral("/SEFIP.RE"));
    }

    QTemporaryDir unidade, programa;
    ConsolidacaoSefip c;
};

// Every pass adds its records; the header is the run's first; the totals of
// the passes are dropped.
TEST_F(SefipConsolidacaoTest, ReadBackKeepsTheFirstHeaderAndEveryRecord)
{
    QStringList primeiro = {registro("10", "EMPRESA 12"), registro("30", "ANA")};
    QByteArray a = arquivo(primeiro);
    a.replace("CABECALHO", "PRIMEIRO ");
    passada(QStringLiteral("B"), a);
    QByteArray b = arquivo({registro("10", "EMPRESA 7"), registro("30", "RUI"), registro("32", "RUI")});
    b.replace("CABECALHO", "SEGUNDO  ");
    passada(QStringLiteral("B"), b + "\r\n"); // a break after the total changes nothing
    passada(QStringLiteral("X"), "nada");     // an unknown mark reads nothing

    EXPECT_TRUE(c.cabecalho00Branco().startsWith(QStringLiteral("00PRIMEIRO")));
    EXPECT_EQ(c.cabecalho00Branco().size(), 361);
    EXPECT_EQ(c.memoBranco(), (QStringList{registro("10", "EMPRESA 12"), registro("30", "ANA"), registro("10", "EMPRESA 7"),
                                           registro("30", "RUI"), registro("32", "RUI")}));
    EXPECT_TRUE(c.memoModalidade1().isEmpty());
    EXPECT_TRUE(c.cabecalho00Mod1().isEmpty());

    c.limpa();
    EXPECT_TRUE(c.memoBranco().isEmpty());
    EXPECT_TRUE(c.cabecalho00Branco().isEmpty());
}

// Modality 1 drops a record equal to the one before it; the blank modality
// keeps both.
TEST_F(SefipConsolidacaoTest, RepeatedLinesOnlyDroppedInModality1)
{
    const QStringList registros = {registro("10", "EMPRESA"), registro("30", "ANA"), registro("30", "ANA"),
                                   registro("32", "ANA")};
    passada(QStringLiteral("1"), arquivo(registros));
    passada(QStringLiteral("B"), arquivo(registros));
    EXPECT_EQ(c.memoModalidade1(), (QStringList{registro("10", "EMPRESA"), registro("30", "ANA"), registro("32", "ANA")}));
    EXPECT_EQ(c.memoBranco(), registros);

    fecha(Destino::NaoGravar);
    const QList<QByteArray> mod1 = le(GeracaoSefip::sefipReModalidade1(unidade.path())).split('\n');
    EXPECT_EQ(mod1.size(), 1 + 3 + 1 + 1); // header, records, total, the empty end after the last break
    EXPECT_EQ(le(GeracaoSefip::sefipRe(unidade.path())).count("30ANA"), 2);
}

TEST_F(SefipConsolidacaoTest, MissingFileStopsTheRun)
{
    EXPECT_THROW(c.jogaMemos(QStringLiteral("1"), unidade.path()), EInOutError);
}

// The closing message by what the run wrote, naming its companies.
TEST_F(SefipConsolidacaoTest, ClosingMessageByFilesWritten)
{
    const QString re = QDir::toNativeSeparators(GeracaoSefip::sefipRe(unidade.path()));
    const QString re1 = QDir::toNativeSeparators(GeracaoSefip::sefipReModalidade1(unidade.path()));
    const QString empresas = QStringLiteral("\r\n\r\nEmpresas desta geração:\r\n00012 - DOZE LTDA\r\n00007 - SETE LTDA");
    struct Caso
    {
        bool branco, mod1;
        QString inicio;
    };
    for (const Caso &k : {Caso{true, true,
                               QStringLiteral("Geração Concluída.\r\n\r\nArquivos gerados:\r\n") + re + QStringLiteral("\r\n")
                                   + re1 + QStringLiteral("\r\n\r\nAtenção: É necessário importar todos os arquivos gerados.")},
                          Caso{true, false, QStringLiteral("Geração Concluída.\r\n\r\nArquivo gerado:\r\n") + re},
                          Caso{false, true, QStringLiteral("Geração Concluída.\r\n\r\nArquivo gerado:\r\n") + re1},
                          Caso{false, false, QStringLiteral("Geração Concluída.\r\n\r\nNENHUM ARQUIVO GERADO!")}}) {
        c.limpa();
        if (k.branco)
            passada(QStringLiteral("B"), arquivo({registro("10", "A")}));
        if (k.mod1)
            passada(QStringLiteral("1"), arquivo({registro("10", "A")}));
        const Fechamento f = fecha(Destino::NaoGravar);
        EXPECT_EQ(f.mensagem, k.inicio + empresas) << k.branco << k.mod1;
        EXPECT_FALSE(f.falhou);
    }
}

// The consolidated files go under the last company of the run, below the
// recording folder ("L") or the program folder ("S").
TEST_F(SefipConsolidacaoTest, ArchiveUnderTheLastCompany)
{
    for (const Destino d : {Destino::Local, Destino::Servidor}) {
        c.limpa();
        passada(QStringLiteral("B"), arquivo({registro("10", "A"), registro("30", "ANA")}));
        passada(QStringLiteral("1"), arquivo({registro("10", "A"), registro("30", "RUI")}));
        const Fechamento f = fecha(d);
        const QString base = d == Destino::Local ? unidade.path() : programa.path();
        const QString mod0 = arquivoDe(base, "Mod0");
        EXPECT_TRUE(mod0.endsWith(QStringLiteral("SEFIP/00007/2024_03/Mod0/SEFIP.RE"))) << mod0.toStdString();
        EXPECT_EQ(le(mod0), le(GeracaoSefip::sefipRe(unidade.path())));
        EXPECT_EQ(le(arquivoDe(base, "Mod1")), le(GeracaoSefip::sefipReModalidade1(unidade.path())));
        EXPECT_FALSE(QDir(ConsolidacaoSefip::pastaArquivo(base, 12, Marco2024)).exists());
        EXPECT_FALSE(f.falhou);
        EXPECT_TRUE(f.mensagem.endsWith(QStringLiteral("Cópia arquivada em:\r\n")
                                        + QDir::toNativeSeparators(ConsolidacaoSefip::pastaArquivo(base, 7, Marco2024))));
    }
}

// "N |(Não gravar)" and a run that wrote nothing leave an earlier archive as it was.
TEST_F(SefipConsolidacaoTest, ArchiveLeftInPlace)
{
    const QString mod0 = arquivoDe(unidade.path(), "Mod0");
    const QString mod1 = arquivoDe(unidade.path(), "Mod1");
    grava(mod0, "copia anterior 0");
    grava(mod1, "copia anterior 1");

    passada(QStringLiteral("B"), arquivo({registro("10", "A")}));
    fecha(Destino::NaoGravar);
    c.limpa();
    fecha(Destino::Local); // nothing generated
    EXPECT_EQ(le(mod0), QByteArray("copia anterior 0"));
    EXPECT_EQ(le(mod1), QByteArray("copia anterior 1"));

    // A new blank-only run replaces both: the modality-1 copy was of the earlier run.
    passada(QStringLiteral("B"), arquivo({registro("10", "A")}));
    fecha(Destino::Local);
    EXPECT_EQ(le(mod0), le(GeracaoSefip::sefipRe(unidade.path())));
    EXPECT_FALSE(QFile::exists(mod1));
}

// An archive that can't be written is told, not hidden behind "Geração Concluída.".
TEST_F(SefipConsolidacaoTest, FailedArchiveIsReported)
{
    grava(QDir(unidade.path()).filePath(QStringLiteral("SEFIP/00007")), "um arquivo onde iria a pasta");
    passada(QStringLiteral("B"), arquivo({registro("10", "A")}));
    const Fechamento f = fecha(Destino::Local);
    EXPECT_TRUE(f.falhou);
    EXPECT_TRUE(f.mensagem.contains(QStringLiteral("ATENÇÃO: a cópia de arquivo não foi gravada em:\r\n")
                                    + QDir::toNativeSeparators(QDir(ConsolidacaoSefip::pastaArquivo(unidade.path(), 7, Marco2024))
                                                                   .filePath(QStringLiteral("Mod0")))));
    EXPECT_FALSE(f.mensagem.contains(QStringLiteral("Cópia arquivada")));
    // The consolidated file itself was written.
    EXPECT_TRUE(le(GeracaoSefip::sefipRe(unidade.path())).startsWith("00CABECALHO"));
}

// Two companies of the blank modality through the whole run: the first
// header, the records of both, one total of 360 characters ending in "*".
TEST_F(SefipTest, ConsolidatedFileOfTwoCompanies)
{
    empresa(12, "04.555.666/0001-67", "115", "MERCADO DOZE LTDA"); // before company 7 by CNPJ
    empregado("00001", "CARLOS LIMA", "444.44444.44-4", QDate(2019, 1, 2), QDate(1985, 4, 3), "111", "222", "7841-05",
              12);
    folha("00001", 3, 2024);
    folha("00001", 3, 2024, {}, 12);
    auto o = opcoes(QStringLiteral("03/2024"));
    o.empresasMarcadas = {12, Empresa};

    ConsolidacaoSefip c;
    QList<QByteArray> passadas;
    GeracaoSefip g(dm->DB_Main, dm->Tran_Main);
    g.jogaMemos = [&](const QString &marca) {
        passadas << le(GeracaoSefip::sefipRe(o.unidade));
        c.jogaMemos(marca, o.unidade);
    };
    Fechamento f;
    int ultima = 0;
    g.geraRE = [&](int u) {
        ultima = u;
        QList<EmpresaDaGeracao> empresas;
        for (const kx::taxes::sefip::Empresa &e : g.empresas())
            empresas.push_back({e.codEmp, e.razaoSocial});
        f = c.geraRE(o.unidade, Destino::Local, QString(), empresas, Periodo::de(o.cp));
    };
    c.limpa();
    ASSERT_TRUE(g.executa(o));
    ASSERT_EQ(passadas.size(), 2);
    EXPECT_EQ(ultima, Empresa);
    EXPECT_TRUE(f.mensagem.endsWith(QStringLiteral("Empresas desta geração:\r\n00012 - MERCADO DOZE LTDA\r\n00007 - PADARIA BOM PÃO LTDA\r\n\r\nCópia arquivada em:\r\n")
                                    + QDir::toNativeSeparators(ConsolidacaoSefip::pastaArquivo(o.unidade, Empresa, Periodo::de(o.cp)))))
        << f.mensagem.toStdString();

    const QByteArray consolidado = le(GeracaoSefip::sefipRe(o.unidade));
    EXPECT_EQ(consolidado, golden(QStringLiteral("sefip_consolidado_032024.RE")));
    // Built from the passes: the first header, each pass's records, one total.
    QList<QByteArray> esperado = {linhas(passadas[0]).first()};
    for (const QByteArray &p : passadas) {
        const QList<QByteArray> l = linhas(p);
        esperado += l.mid(1, l.size() - 2);
    }
    const QList<QByteArray> obtido = linhas(consolidado);
    ASSERT_EQ(obtido.size(), esperado.size() + 2);
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(obtido[i], esperado[i]) << i;
    EXPECT_EQ(obtido[obtido.size() - 2], registro90().toLatin1() + "\r");
    EXPECT_EQ(registro90().size(), 360);
    EXPECT_TRUE(registro90().endsWith(QLatin1Char('*')));
    EXPECT_EQ(obtido.last(), QByteArray());
    EXPECT_EQ(tipos(consolidado).count("10"), 2);
    EXPECT_EQ(tipos(consolidado).count("90"), 1);
    EXPECT_TRUE(QFile::exists(QDir(ConsolidacaoSefip::pastaArquivo(o.unidade, Empresa, Periodo::de(o.cp)))
                                  .filePath(QStringLiteral("Mod0/SEFIP.RE"))));
}

// The company search: a name part in any case, whatever the FGTS code and
// only the active companies; a code; nothing typed lists the code's companies.
TEST_F(SefipTest, CompanySearch)
{
    empresa(15, "44.555.666/0001-77", "150", "Supermercado Quinze");
    empresa(16, "55.666.777/0001-88", "115", "MERCADO DEZESSEIS");
    empresa(17, "66.777.888/0001-99", "115", "MERCADO INATIVO");
    empresa(18, "77.888.999/0001-00", "115", "OFICINA DEZOITO");
    exec(QStringLiteral("update O_EMPRESA set ATIVA = 'N' where COD_EMP = 17"));

    const auto lista = [&](const char *codRec, const char *pesquisa) {
        Dataset q(dm->DB_Main, dm->Tran_Main);
        kx::data::reabre(&q, consultaEmpresas(QLatin1String(codRec), QLatin1String(pesquisa), 0));
        QList<int> codigos;
        for (q.first(); !q.eof(); q.next())
            codigos << q.value(QStringLiteral("COD_EMP")).toInt();
        return codigos;
    };
    EXPECT_EQ(lista("115", "mercado"), (QList<int>{15, 16}));
    EXPECT_EQ(lista("115", "15"), (QList<int>{15}));
    EXPECT_EQ(lista("150", ""), (QList<int>{15}));
    EXPECT_EQ(lista("115", ""), (QList<int>{Empresa, 16, 18}));
    EXPECT_TRUE(lista("115", "99").isEmpty());
}
