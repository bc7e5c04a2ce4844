#include "services/ImportaNfse.h"
#include "tests/support/TestPaths.h"

#include "servicos_fixture.h"
#include "tests/support/LockMeetings.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <thread>

using namespace kx::services;

namespace {

QString fixture(const char *nome)
{
    return (kx::test::fixturesDir() + QStringLiteral("/services/nfse/")) + QLatin1String(nome);
}

class ImportaNfseTest : public ServicosTest
{
protected:
    void SetUp() override
    {
        ServicosTest::SetUp();
        exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('ES', 'Serra', '3205002')"));
    }

    ImportacaoArquivo importa(const char *nome, LayoutNfse layout)
    {
        ImportaNfse imp(*dm);
        return imp.importa(fixture(nome), layout);
    }

    int notas() { return conta(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = :p0"), {Company}); }
};

TEST_F(ImportaNfseTest, Abrasf204GravaDuasNotasESegundaVezListaAsDuas)
{
    const ImportacaoArquivo r = importa("abrasf_duas.xml", LayoutNfse::Abrasf204);
    ASSERT_EQ(r.gravadas.size(), 2) << r.mensagens.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(r.mensagens.isEmpty());
    // The import commits what it recorded.
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = 7")).toInt(), 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where COD_EMP = :p0"), {Company}), 2);

    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select s.*, c.RAZAO_SOCIAL as CLI, c.CPF_CNPJ as DOC, c.NUMERO as NUM, "
                            "c.CIDADE as CID, i.COD_PRODUTO as PROD, i.VALOR_UNITARIO as VU "
                            "from O_SERVICO s join F_CLIENTE c on c.COD_EMP = s.COD_EMP and "
                            "c.COD_CLIENTE = s.COD_CLIENTE join O_SERVICO_ITEM i on i.ID_SERVICO = s.ID_SERVICO "
                            "where s.COD_EMP = :e order by s.NOTA"));
    q.setParam(QStringLiteral("e"), Company);
    q.open();
    EXPECT_EQ(q.value(QStringLiteral("NOTA")).toInt(), 101);
    EXPECT_EQ(q.asDate(QStringLiteral("DATA")), QDate(2025, 1, 10));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("VALOR")).toDouble(), 1500.50);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("VALORBC")).toDouble(), 1400.00);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("VALOR_RTI")).toDouble(), 165.06);
    EXPECT_EQ(q.asString(QStringLiteral("COD_TOMADOR")), QStringLiteral("MERCA12345"));
    EXPECT_EQ(q.asString(QStringLiteral("TOM_PRE")), QStringLiteral("P"));
    EXPECT_EQ(q.asString(QStringLiteral("COD_IR")).trimmed(), QStringLiteral("PCLI"));
    // The customer is the taker, not the company that issued the note.
    EXPECT_EQ(q.asString(QStringLiteral("CLI")), QStringLiteral("MERCANTIL SOUZA LTDA"));
    EXPECT_EQ(q.asString(QStringLiteral("DOC")), QStringLiteral("12.345.999/0001-55"));
    EXPECT_EQ(q.asString(QStringLiteral("NUM")), QStringLiteral("250"));
    EXPECT_EQ(q.asString(QStringLiteral("CID")), QStringLiteral("SERRA"));
    EXPECT_EQ(q.asString(QStringLiteral("PROD")).trimmed(), QStringLiteral("Reforma \"espec"));
    q.next();
    EXPECT_EQ(q.value(QStringLiteral("NOTA")).toInt(), 102);
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("VALOR")).toDouble(), 1500.00);
    EXPECT_TRUE(q.value(QStringLiteral("COD_TOMADOR")).isNull());
    EXPECT_EQ(q.asString(QStringLiteral("DOC")), QStringLiteral("987.654.321-00"));
    EXPECT_EQ(q.asString(QStringLiteral("PROD")).trimmed(), QStringLiteral("Diversos 102"));
    EXPECT_DOUBLE_EQ(q.value(QStringLiteral("VU")).toDouble(), 1500.00);
    q.close();
    // The description with its quotes went in as it was.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from F_PRODUTO where COD_EMP = :p0 and COD_PRODUTO = :p1"),
                     {Company, QStringLiteral("Reforma \"espec")})
                  .toString(),
              QStringLiteral("Reforma \"especial\" da caixa d'agua"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from P_TOMADOR where COD_EMP = :p0 and "
                                    "COD_TOMADOR = 'MERCA12345'"),
                     {Company})
                  .toString(),
              QStringLiteral("MERCANTIL SOUZA LTDA"));

    const ImportacaoArquivo de_novo = importa("abrasf_duas.xml", LayoutNfse::Abrasf204);
    EXPECT_TRUE(de_novo.gravadas.isEmpty());
    EXPECT_EQ(de_novo.jaLancadas, (QStringList{QStringLiteral("NFS    Data: 10/01/2025 Nota: 101"),
                                              QStringLiteral("NFS    Data: 20/01/2025 Nota: 102")}));
    EXPECT_EQ(notas(), 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_CLIENTE where CPF_CNPJ = '12.345.999/0001-55'")), 1);
}

TEST_F(ImportaNfseTest, NotaCanceladaTemValoresZeradosSemItemNemTomador)
{
    const ImportacaoArquivo r = importa("abrasf_cancelada.xml", LayoutNfse::Abrasf204);
    ASSERT_EQ(r.gravadas.size(), 1) << r.mensagens.join(QLatin1Char('|')).toStdString();
    Query q(dm->DB_Main, dm->Tran_Main);
    q.setSql(QStringLiteral("select * from O_SERVICO where ID_SERVICO = :id"));
    q.setParam(QStringLiteral("id"), r.gravadas.first());
    q.open();
    for (const char *c : {"VALOR", "VALORBC", "BCIMP", "VMATER", "ISS", "VALORD", "VALOR_IRA", "VALOR_RTI"})
        EXPECT_DOUBLE_EQ(q.value(QLatin1String(c)).toDouble(), 0.0) << c;
    EXPECT_TRUE(q.value(QStringLiteral("COD_IR")).isNull());
    EXPECT_TRUE(q.value(QStringLiteral("COD_TOMADOR")).isNull());
    EXPECT_FALSE(q.value(QStringLiteral("COD_CLIENTE")).isNull());
    q.close();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from O_SERVICO_ITEM where ID_SERVICO = :p0"), {r.gravadas.first()}),
              0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from P_TOMADOR")), 0);
}

TEST_F(ImportaNfseTest, NotaDeOutraEmpresaEhRecusada)
{
    const ImportacaoArquivo r = importa("abrasf_outra_empresa.xml", LayoutNfse::Abrasf204);
    EXPECT_TRUE(r.gravadas.isEmpty());
    ASSERT_EQ(r.mensagens.size(), 2);
    EXPECT_TRUE(r.mensagens.first().contains(QStringLiteral("nem o prestador nem o tomador é a empresa 7")));
    EXPECT_EQ(notas(), 0);
}

TEST_F(ImportaNfseTest, ArquivoTruncadoEhInformadoPeloNomeENadaGrava)
{
    const ImportacaoArquivo r = importa("abrasf_truncado.xml", LayoutNfse::Abrasf204);
    EXPECT_TRUE(r.gravadas.isEmpty());
    EXPECT_TRUE(r.resumo.startsWith(QStringLiteral("abrasf_truncado.xml: o arquivo não é um XML válido")))
        << r.resumo.toStdString();
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_CLIENTE where COD_EMP = :p0"), {Company}), 4);
}

// A note the import can't read right is refused and listed, the others of
// the file recorded: one without its own number (the addresses and the
// receipt inside it have numbers of their own), one with a negative value.
// A long description is recorded as the description rule cleans it.
TEST_F(ImportaNfseTest, NotaSemNumeroOuNegativaEhRecusadaEDescricaoLongaGravada)
{
    const QString longa = QStringLiteral("Servico de manutencao ").repeated(114).left(2500);
    ASSERT_EQ(longa.size(), 2500);
    const struct
    {
        const char *caso;
        QByteArray de, para;
        QList<int> gravadas; // the numbers recorded
        QString recusa;
    } casos[] = {
        {"sem número", "<Numero>101</Numero>", "", {102}, QStringLiteral("Nota de 10/01/2025 sem o seu número")},
        {"negativa", "<ValorServicos>1500.5</ValorServicos>", "<ValorServicos>-500.00</ValorServicos>", {102},
         QStringLiteral("Nota 101: valor negativo em ValorServicos: -500.00")},
        {"descrição longa", "Reforma \"especial\" da caixa d'agua", longa.toUtf8(), {101, 102}, QString()},
    };
    QFile original(fixture("abrasf_duas.xml"));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray texto = original.readAll();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        exec(QStringLiteral("delete from O_SERVICO_ITEM"));
        exec(QStringLiteral("delete from O_SERVICO"));
        exec(QStringLiteral("delete from F_PRODUTO"));
        QTemporaryDir pasta;
        QFile f(pasta.filePath(QStringLiteral("notas.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray x = texto;
        ASSERT_TRUE(x.contains(c.de));
        f.write(x.replace(c.de, c.para));
        f.close();
        const ImportacaoArquivo r = ImportaNfse(*dm).importa(f.fileName(), LayoutNfse::Abrasf204);
        EXPECT_EQ(r.gravadas.size(), c.gravadas.size()) << r.mensagens.join(QLatin1Char('|')).toStdString();
        QList<int> numeros;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select NOTA from O_SERVICO where COD_EMP = :e order by NOTA"));
        q.setParam(QStringLiteral("e"), Company);
        for (q.open(); !q.eof(); q.next())
            numeros << q.asInteger(QStringLiteral("NOTA"));
        EXPECT_EQ(numeros, c.gravadas);
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(r.mensagens.isEmpty()) << r.mensagens.join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(r.mensagens.size(), 1);
            EXPECT_TRUE(r.mensagens.first().startsWith(c.recusa)) << r.mensagens.first().toStdString();
        }
    }
    // The long one: cleaned, the service's description keeps its first 49 characters.
    EXPECT_EQ(scalar(QStringLiteral("select DESCRICAO from F_PRODUTO where COD_EMP = :p0 and COD_PRODUTO = :p1"),
                     {Company, longa.left(14)})
                  .toString(),
              longa.left(49));
}

// A run over several files tells its progress note by note; stopped half
// way it leaves nothing recorded, not even what the earlier files held.
TEST_F(ImportaNfseTest, ProgressoNotaANotaECancelarNaoDeixaNada)
{
    const QStringList arquivos{fixture("abrasf_duas.xml"), fixture("abrasf_cancelada.xml")};
    const int clientes = conta(QStringLiteral("select count(*) from F_CLIENTE"));
    const int produtos = conta(QStringLiteral("select count(*) from F_PRODUTO"));
    QList<QPair<int, int>> vistos;
    bool cancelada = false;
    ImportaNfse(*dm).importa(
        arquivos, LayoutNfse::Abrasf204,
        [&](int feitas, int total) {
            vistos << qMakePair(feitas, total);
            return feitas < 2;
        },
        &cancelada);
    EXPECT_TRUE(cancelada);
    EXPECT_EQ(vistos, (QList<QPair<int, int>>{{0, 3}, {1, 3}, {2, 3}}));
    EXPECT_EQ(notas(), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_CLIENTE")), clientes);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_PRODUTO")), produtos);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from P_TOMADOR")), 0);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO")).toInt(), 0);

    vistos.clear();
    const QList<ImportacaoArquivo> r = ImportaNfse(*dm).importa(
        arquivos, LayoutNfse::Abrasf204,
        [&](int feitas, int total) {
            vistos << qMakePair(feitas, total);
            return true;
        },
        &cancelada);
    EXPECT_FALSE(cancelada);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].gravadas.size(), 2);
    EXPECT_EQ(r[1].gravadas.size(), 1);
    EXPECT_EQ(vistos.last(), qMakePair(3, 3));
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO")).toInt(), 3);
}

// Two takers whose names and documents begin alike get codes of their own.
TEST_F(ImportaNfseTest, CodigoDeTomadorNaoColide)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ) values "
                        "(:p0, 'MERCA12345', 'MERCADINHO ALFA', '12.345.111/0001-00')"),
         {Company});
    const ImportacaoArquivo r = importa("abrasf_duas.xml", LayoutNfse::Abrasf204);
    ASSERT_EQ(r.gravadas.size(), 2);
    const QString codigo = scalar(QStringLiteral("select COD_TOMADOR from O_SERVICO where NOTA = 101")).toString();
    EXPECT_EQ(codigo, QStringLiteral("MERCA12341"));
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from P_TOMADOR where COD_TOMADOR = 'MERCA12345'")).toString(),
              QStringLiteral("MERCADINHO ALFA"));
    EXPECT_EQ(scalar(QStringLiteral("select CEI_CNPJ from P_TOMADOR where COD_TOMADOR = :p0"), {codigo})
                  .toString()
                  .trimmed(),
              QStringLiteral("12.345.999/0001-55"));
}

// The same taker registered before is overwritten with the note's data.
TEST_F(ImportaNfseTest, Abrasf204AtualizaTomadorJaCadastrado)
{
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, CIDADE) values "
                        "(:p0, 'MERCA12345', 'NOME ANTIGO', '12.345.999/0001-55', 'VITORIA')"),
         {Company});
    ASSERT_EQ(importa("abrasf_duas.xml", LayoutNfse::Abrasf204).gravadas.size(), 2);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from P_TOMADOR")), 1);
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL || '/' || CIDADE from P_TOMADOR")).toString(),
              QStringLiteral("MERCANTIL SOUZA LTDA/SERRA"));
}

// Each municipal layout: a two-note file gives two invoices, read with decimals.
TEST_F(ImportaNfseTest, LayoutsMunicipaisGravamDuasNotas)
{
    struct Caso
    {
        const char *arquivo;
        LayoutNfse layout;
        int primeira;
    };
    const Caso casos[] = {{"pmc_duas.xml", LayoutNfse::Pmc, 501},
                          {"pmv_duas.xml", LayoutNfse::Pmv, 301},
                          {"aracruz_duas.xml", LayoutNfse::Aracruz, 401}};
    int total = 0;
    for (const Caso &c : casos) {
        const ImportacaoArquivo r = importa(c.arquivo, c.layout);
        ASSERT_EQ(r.gravadas.size(), 2) << c.arquivo << " " << r.mensagens.join(QLatin1Char('|')).toStdString();
        total += 2;
        EXPECT_EQ(notas(), total);
        EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select VALOR from O_SERVICO where NOTA = :p0"), {c.primeira}).toDouble(),
                         1500.50)
            << c.arquivo;
        EXPECT_DOUBLE_EQ(
            scalar(QStringLiteral("select VALOR from O_SERVICO where NOTA = :p0"), {c.primeira + 1}).toDouble(), 1500.00)
            << c.arquivo;
        EXPECT_EQ(importa(c.arquivo, c.layout).jaLancadas.size(), 2) << c.arquivo;
    }
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("select ISS_RETIDO from O_SERVICO where NOTA = 501")).toDouble(), 12.0);
    EXPECT_EQ(scalar(QStringLiteral("select c.CIDADE from O_SERVICO s join F_CLIENTE c on c.COD_EMP = s.COD_EMP and "
                                    "c.COD_CLIENTE = s.COD_CLIENTE where s.NOTA = 401"))
                  .toString(),
              QStringLiteral("ARACRUZ"));
    // Joana Lima came in three layouts: one customer, found by her document.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from F_CLIENTE where CPF_CNPJ = '987.654.321-00'")), 1);
}

// Two desks importing the same file at once record each note once.
TEST_F(ImportaNfseTest, DuasMesasImportandoOMesmoArquivoGravamUmaVez)
{
    if (!compartilha())
        GTEST_SKIP() << "sem servidor Firebird";
    auto mesaB = deskModule(*server, db.path());
    ImportaNfse b(*mesaB);
    // Desk B holds the company's import until it commits.
    Query trava(mesaB->DB_Main, mesaB->Tran_Main);
    trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :e with lock"));
    trava.setParam(QStringLiteral("e"), Company);
    trava.open();
    trava.close();
    // B goes on with its import once A's has met its lock.
    ImportacaoArquivo rb;
    kx::test::LockMeetings encontros;
    bool aEsperou = false;
    std::thread mesa([&] {
        aEsperou = encontros.waitFor();
        try {
            rb = b.importa(fixture("abrasf_duas.xml"), LayoutNfse::Abrasf204);
        } catch (const DbError &e) {
            rb.resumo = e.message();
        }
    });
    const ImportacaoArquivo ra = importa("abrasf_duas.xml", LayoutNfse::Abrasf204);
    mesa.join();
    EXPECT_TRUE(aEsperou) << "a mesa A não encontrou a trava da mesa B";
    EXPECT_EQ(rb.gravadas.size(), 2) << rb.resumo.toStdString();
    EXPECT_TRUE(ra.gravadas.isEmpty());
    EXPECT_EQ(ra.jaLancadas.size(), 2);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from O_SERVICO where COD_EMP = 7")).toInt(), 2);
}

} // namespace
