#include "common/PasswordHash.h"
#include "common/KordexIni.h"
#include "data/DeletionLog.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "registers/TU_PtrdRegras.h"
#include "tests/support/Desk.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::registers::ptrd;

namespace {

const QString Desconto = QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO, o GRUPO DE PROVENTO não pode ser de rendimento!");
const QString Codigo = QStringLiteral("Código do PROVENTO tem que sar maior ou igual a 100!");
const QString SemTipo = QStringLiteral("TIPO DE PROVENTO não selecionado!");
const QString FaixaR = QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO, o código deve estar entre 100 e 499!");
const QString FaixaD = QStringLiteral("Para TIPO DE PROVENTO igual a DESCONTO o código deve estar entre 500 e 999!");
const QString SemGrupo = QStringLiteral("GRUPO DE PROVENTO não selecionado!");
const QString SemUnidade = QStringLiteral("UNIDADE não selecionado!");
const QString Composicao =
    QStringLiteral("Para unidade = 3 é obrigatório do preenchimento do campo \" Código para Unidade = 3\"!");

struct CasoGravacao
{
    const char *nome;
    Provento p;
    QString mensagem;
};

TEST(PtrdRegras, RegrasDeGravacaoNaOrdem)
{
    const QList<CasoGravacao> casos = {
        {"rendimento completo", {"150", "R", "HE", "H", ""}, {}},
        {"desconto completo", {"620", "D", "VT", "V", ""}, {}},
        {"desconto com grupo de rendimento", {"620", "D", "OR", "V", ""}, Desconto},
        {"desconto sem grupo cai na primeira regra", {"620", "D", "", "V", ""}, Desconto},
        {"primeira regra antes da do código", {"12", "D", "SM", "V", ""}, Desconto},
        {"rendimento com grupo de desconto passa", {"150", "R", "OD", "V", ""}, {}},
        {"código curto", {"15", "R", "HE", "H", ""}, Codigo},
        {"código vazio", {"", "R", "HE", "H", ""}, Codigo},
        {"código abaixo de 100", {"099", "R", "HE", "H", ""}, Codigo},
        {"código não numérico", {"1A0", "R", "HE", "H", ""}, Codigo},
        {"sem tipo", {"150", "", "HE", "H", ""}, SemTipo},
        {"rendimento 500", {"500", "R", "HE", "H", ""}, FaixaR},
        {"desconto 499", {"499", "D", "VT", "H", ""}, FaixaD},
        {"rendimento sem grupo", {"150", "R", "", "H", ""}, SemGrupo},
        {"sem unidade", {"150", "R", "HE", "", ""}, SemUnidade},
        {"unidade 3 sem composição", {"150", "R", "HE", "3", "  "}, Composicao},
        {"unidade 3 com composição", {"150", "R", "HE", "3", "101;102"}, {}},
        {"unidade E sem composição passa", {"150", "R", "HE", "E", ""}, {}},
    };
    for (const CasoGravacao &c : casos) {
        const Recusa r = validaGravacao(c.p);
        EXPECT_EQ(r.mensagem, c.mensagem) << c.nome;
        EXPECT_EQ(r.focoComposicao, c.mensagem == Composicao) << c.nome;
    }
}

TEST(PtrdRegras, GruposEUnidadesNasPosicoesQueOFormularioUsa)
{
    ASSERT_EQ(grupos().size(), 56);
    EXPECT_EQ(posicaoGrupo(QStringLiteral("OR")), 34);
    EXPECT_EQ(posicaoGrupo(QStringLiteral("IN")), PrimeiroGrupoDesconto);
    EXPECT_EQ(posicaoGrupo(QStringLiteral("OD")), 55);
    EXPECT_EQ(posicaoGrupo(QStringLiteral("AD")), 29);
    EXPECT_EQ(grupoPadrao(QStringLiteral("R")), QStringLiteral("OR"));
    EXPECT_EQ(grupoPadrao(QStringLiteral("D")), QStringLiteral("OD"));
    ASSERT_EQ(unidades().size(), legendasUnidades().size());
    EXPECT_EQ(unidades().indexOf(QStringLiteral("3")), 6);
    EXPECT_EQ(unidades().indexOf(QStringLiteral("E")), 19);
    for (int i = 0; i < unidades().size(); ++i)
        EXPECT_TRUE(legendasUnidades()[i].startsWith(unidades()[i] + QStringLiteral(" = "))) << i;
    EXPECT_TRUE(mostraComposicao(QStringLiteral("3")));
    EXPECT_TRUE(mostraComposicao(QStringLiteral("E")));
    EXPECT_FALSE(mostraComposicao(QStringLiteral("H")));
}

TEST(PtrdRegras, NovoCodigo)
{
    const struct { const char *novo, *rd; QString mensagem; } casos[] = {
        {"15", "R", QStringLiteral("É obrigatório o código conter 3 dígitos(###)!")},
        {" 151 ", "R", {}},
        {"500", "R", QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO o código deve estar entre 100 e 499!")},
        {"099", "R", QStringLiteral("Para TIPO DE PROVENTO igual a RENDIMENTO o código deve estar entre 100 e 499!")},
        {"499", "D", FaixaD},
        {"999", "D", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(validaNovoCodigo(QString::fromUtf8(c.novo), QString::fromUtf8(c.rd)), c.mensagem) << c.novo;
    EXPECT_EQ(mensagemCodigoExiste(QStringLiteral("151")), QStringLiteral("Código 151 já existe! Escolha outro código."));
}

TEST(PtrdRegras, PainelDeDetalhe)
{
    EXPECT_EQ(textoIncide("S", "N", "S"), QStringLiteral("INSS - IR"));
    EXPECT_EQ(textoIncide(" ", "", "N"), QString());
    EXPECT_EQ(textoMedia("V"), QStringLiteral("Fixa Valor"));
    EXPECT_EQ(textoMedia("M"), QStringLiteral("Calcula Média"));
    EXPECT_EQ(textoMedia(" "), QStringLiteral("Não Calcula Média"));
    EXPECT_EQ(textoCompoe("S", "S", "N", "S"), QStringLiteral("Hora Extra - Adicional Noturno - Adiantamento"));
}

TEST(PtrdRegras, SenhaDeSuporteGuardadaComoHash)
{
    const QDate hoje(2026, 12, 13);
    EXPECT_TRUE(confereSenhaSuporte(senhaSuportePadrao(hoje), QString(), hoje));
    EXPECT_EQ(senhaSuportePadrao(hoje).size(), 4);
    EXPECT_FALSE(confereSenhaSuporte(senhaSuportePadrao(hoje.addDays(1)), QString(), hoje));
    EXPECT_FALSE(confereSenhaSuporte(QString(), QString(), hoje));

    const QString hash = kx::hashSenha(QStringLiteral("7391"));
    EXPECT_TRUE(confereSenhaSuporte(QStringLiteral("7391"), hash, hoje));
    EXPECT_FALSE(confereSenhaSuporte(QStringLiteral("7392"), hash, hoje));
    // Once the office has its own, the date value no longer opens anything,
    // and a value kept in clear is not accepted as a hash.
    EXPECT_FALSE(confereSenhaSuporte(senhaSuportePadrao(hoje), hash, hoje));
    EXPECT_FALSE(confereSenhaSuporte(QStringLiteral("7391"), QStringLiteral("7391"), hoje));

    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("kordex.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QStringLiteral("[Suporte]\nSenhaProventos=%1\n").arg(hash).toUtf8());
    ini.close();
    EXPECT_EQ(kx::KordexIni(ini.fileName()).supportPasswordHash(), hash);
}

class PtrdBanco : public ::testing::Test
{
protected:
    void exec(const QString &sql, const QVariantList &v = {})
    {
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        for (int i = 0; i < v.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), v[i]);
        q.exec();
    }
    QVariant scalar(const QString &sql, const QVariantList &v = {})
    {
        Query q(db.database(), db.transaction());
        q.setSql(sql);
        for (int i = 0; i < v.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), v[i]);
        q.open();
        const QVariant r = q.eof() ? QVariant() : q.value(0);
        q.close();
        return r;
    }
    void item(const QString &cod, const QVariant &rd, const QString &descricao, const QString &codchr = QString())
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, DESCRICAO, INSS, FGTS, IR, VERBAS_INFO, ACMHE, SBAN, SBSI, "
                            "SAL, RSR, ADIC, RAIS, FE13, FIXA, CODCHR) values (:p0, :p1, :p2, 'S', 'S', 'S', 'S', 'S', "
                            "'S', 'S', 'S', 'S', 'S', 'S', 'M', 'S', :p3)"),
             {cod, rd, descricao, codchr});
    }
    TestDatabase db;
};

TEST_F(PtrdBanco, ReparoDoTipoSoNasLinhasSemTipoEUmaVez)
{
    item("499", QVariant(), QStringLiteral("GRATIFICAÇÃO"));
    item("500", QStringLiteral(" "), QStringLiteral("VALE"));
    item("501", QVariant(), QStringLiteral("Pensão alimentícia"));
    item("620", QStringLiteral("D"), QStringLiteral("CONVÊNIO"));
    const QStringList feitos = reparaTiposVazios(db.database(), db.transaction());
    EXPECT_EQ(feitos, QStringList({"499", "500", "501"}));

    const struct { const char *cod, *rd, *inss, *rais; } esperado[] = {
        {"499", "R", "S", "S"}, // an earning keeps its incidences
        {"500", "D", " ", "S"}, // a deduction loses them; RAIS stays
        {"501", "D", "S", "S"}, // alimony keeps them
        {"620", "D", "S", "S"}, // had a kind: the office's setting stays
    };
    for (const auto &e : esperado) {
        EXPECT_EQ(scalar("select RD from P_PTRD where CODCH = :p0", {e.cod}).toString(), e.rd) << e.cod;
        for (const QString &c : colunasIncidencia())
            EXPECT_EQ(scalar(QStringLiteral("select %1 from P_PTRD where CODCH = :p0").arg(c), {e.cod}).toString(),
                      QString::fromUtf8(e.inss))
                << e.cod << " " << c.toStdString();
        EXPECT_EQ(scalar("select RAIS from P_PTRD where CODCH = :p0", {e.cod}).toString(), e.rais) << e.cod;
        EXPECT_EQ(scalar("select FE13 from P_PTRD where CODCH = :p0", {e.cod}).toString(), QStringLiteral("M"));
    }
    // Nothing left to repair: a second opening writes nothing.
    EXPECT_TRUE(reparaTiposVazios(db.database(), db.transaction()).isEmpty());
}

// Two desks open the item table at once: a row the other desk is writing
// (the same repair, or its own kind) is left to it; the rest is repaired and
// the opening goes on without a database error.
TEST_F(PtrdBanco, ReparoDeTiposComOutraMesaGravandoUmItem)
{
    const auto server = kx::test::startServer();
    if (!server)
        GTEST_SKIP() << "no Firebird server package";
    db.openThrough(server->prefix(), server->password());
    item("499", QVariant(), QStringLiteral("SALARIO"));
    item("500", QVariant(), QStringLiteral("VALE"));
    db.transaction()->commitRetaining();

    kx::test::Desk outra(server->location(db.path()), server->password());
    {
        Query q(outra.database.get(), outra.transaction.get());
        q.setSql(QStringLiteral("update P_PTRD set RD = 'R' where CODCH = '500'"));
        q.exec();
    }
    QStringList feitos;
    EXPECT_NO_THROW(feitos = reparaTiposVazios(db.database(), db.transaction()));
    EXPECT_EQ(feitos, QStringList({"499"}));
    db.transaction()->commitRetaining();
    outra.transaction->commit();
    EXPECT_EQ(scalar("select RD from P_PTRD where CODCH = '499'").toString(), QStringLiteral("R"));
    EXPECT_EQ(scalar("select RD from P_PTRD where CODCH = '500'").toString(), QStringLiteral("R"));
    // The other desk's kind stands: the next opening has nothing to repair.
    EXPECT_TRUE(reparaTiposVazios(db.database(), db.transaction()).isEmpty());
}

TEST_F(PtrdBanco, TrocaDeCodigoMudaTodasAsLinhasQueReferem)
{
    item("150", "R", QStringLiteral("HORA EXTRA 50%"));
    item("160", "R", QStringLiteral("HORA EXTRA 100%"));
    item("170", "R", QStringLiteral("DSR S/ HORAS"), QStringLiteral("150;160"));
    item("180", "R", QStringLiteral("OUTRO"), QStringLiteral("1501;160"));
    int id = 1;
    for (int emp : {1, 2})
        for (const char *cod : {"150", "160"}) {
            exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM) values (:p0, :p1, '00001', :p2, "
                 "'2026-11-01')",
                 {id, emp, cod});
            exec("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, DATAP) values (:p0, :p1, '00001', :p2, "
                 "'2026-11-30')",
                 {id++, emp, cod});
        }
    exec("insert into C_HISTORICO_CODCH (COD_EMP, CODCH, COD_HIST, COD_LOTE) values (2, '150', '001', 'PES')");
    exec("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CODCH_RSR, CODCH_RSR1) values (1, '1', 'OBRA', "
         "'150', '160')");

    ASSERT_FALSE(codigoExiste(db.database(), db.transaction(), QStringLiteral("151")));
    const auto feito = alteraCodigoProvento(db.database(), db.transaction(), QStringLiteral("150"), QStringLiteral("151"));
    db.transaction()->commitRetaining();

    qint64 total = 0;
    for (const TrocaCodigo &t : feito)
        total += t.linhas;
    EXPECT_EQ(total, 2 + 2 + 1 + 1 + 1);
    for (const char *tabela : {"P_MOVIMENTACAO", "P_PROVENTOS"}) {
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where CODCH = '150'").arg(tabela)).toInt(), 0);
        EXPECT_EQ(scalar(QStringLiteral("select count(distinct COD_EMP) from %1 where CODCH = '151'").arg(tabela)).toInt(), 2);
        EXPECT_EQ(scalar(QStringLiteral("select count(*) from %1 where CODCH = '160'").arg(tabela)).toInt(), 2);
    }
    EXPECT_EQ(scalar("select CODCH from C_HISTORICO_CODCH").toString(), QStringLiteral("151"));
    EXPECT_EQ(scalar("select CODCH_RSR || '/' || CODCH_RSR1 from P_TOMADOR").toString(), QStringLiteral("151/160"));
    EXPECT_EQ(scalar("select CODCHR from P_PTRD where CODCH = '170'").toString(), QStringLiteral("151;160"));
    EXPECT_EQ(scalar("select CODCHR from P_PTRD where CODCH = '180'").toString(), QStringLiteral("1501;160"));
    EXPECT_TRUE(codigoExiste(db.database(), db.transaction(), QStringLiteral("151")));
    EXPECT_FALSE(codigoExiste(db.database(), db.transaction(), QStringLiteral("150")));

    // The line the save appends to the log.
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("Kordex.log"));
    const QDateTime quando(QDate(2026, 12, 13), QTime(9, 5, 7));
    kx::data::appendLogLine(log, linhaAlteracao({"151", "HORA EXTRA 50%", "HE", "4", "S", "S", "N", "1003"}, quando));
    kx::data::appendLogLine(log, linhaExclusao("160", "HORA EXTRA 100%", quando));
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()),
              QStringLiteral("Alteração na Tabela Proventos(Post) código(INSS/FGTS/IR/UN/RUB.ESOCIAL: 151-HORA EXTRA "
                             "50%-HE-4-S-S-N-1003 no dia 13/12/2026 09:05:07 (confirmado pelo usuário)\r\n"
                             "Deletado Tabela Proventos código: 160-HORA EXTRA 100% no dia 13/12/2026 09:05:07 "
                             "(confirmado pelo usuário)\r\n"));
}

TEST_F(PtrdBanco, TrocaQueFalhaNaoDeixaNadaMudado)
{
    item("150", "R", QStringLiteral("HORA EXTRA 50%"));
    item("170", "R", QStringLiteral("DSR"), QStringLiteral("150"));
    exec("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, DATAM) values (1, 1, '00001', '150', '2026-11-01')");
    db.transaction()->commitRetaining();
    EXPECT_THROW(alteraCodigoProvento(db.database(), db.transaction(), QStringLiteral("150"), QStringLiteral("151"),
                                      [] { throw DbError(QStringLiteral("recusado")); }),
                 DbError);
    db.transaction()->commitRetaining();
    EXPECT_EQ(scalar("select CODCH from P_MOVIMENTACAO").toString(), QStringLiteral("150"));
    EXPECT_EQ(scalar("select CODCHR from P_PTRD where CODCH = '170'").toString(), QStringLiteral("150"));
}

TEST(PtrdRegras, ComposicaoTrocaSoOCodigoInteiro)
{
    EXPECT_EQ(trocaNaComposicao("150;1500;150", "150", "151"), QStringLiteral("151;1500;151"));
    EXPECT_EQ(trocaNaComposicao("", "150", "151"), QString());
}

} // namespace
