#include "fiscal/DocumentoFiscal.h"
#include "fiscal/RegrasLancamento.h"
#include "fiscal/ServicoDocumento.h"
#include "tests/fiscal/fiscal_fixture.h"

using namespace kx::fiscal;

namespace {

// The save of a document without its page: entries and exits through the
// same service, on the test's database or, for two desks, through a server.
class ServicoDocumentoTest : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        for (const char *c : {"1.102", "2.102", "5.102", "6.102"})
            exec("insert into T_CFOP (COD_CFOP, DESCRICAO) values (:p0, 'X')", {QString::fromLatin1(c)});
        exec("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
             "values (1, 'ACME LTDA', 7, 3, 'SP')");
        exec("insert into F_FORNECEDOR (COD_FORNECEDOR, RAZAO_SOCIAL, COD_EMP, COD_USUARIO, ESTADO) "
             "values (2, 'OUTRA LTDA', 7, 3, 'SP')");
    }

    struct Lado_
    {
        Lado lado;
        bool entrada;
        Dataset *cab, *linhas;
        QString tabela, chave, data, cfop;
    };
    Lado_ lado(bool entrada)
    {
        if (entrada)
            return {Lado::Entrada, true, dm->FS_Entrada, dm->FS_Entrada_Sitr, "F_ENTRADA", "ID_ENTRADA", "DATAE",
                    "1.102"};
        return {Lado::Saida, false, dm->FS_Saida, dm->FS_Saida_Sitr, "F_SAIDA", "ID_SAIDA", "DATAS", "5.102"};
    }

    // The page's list of March with the document current, and its lines.
    void lista(const Lado_ &l, int id)
    {
        kx::data::reabre(l.cab, {QStringLiteral("select * from %1 where COD_EMP = 7 order by %2").arg(l.tabela, l.chave),
                                 {}});
        ASSERT_TRUE(l.cab->locate(l.chave, id));
        kx::data::reabre(l.linhas, {QStringLiteral("select * from %1_SITR where %2 = :id").arg(l.tabela, l.chave),
                                    {{QStringLiteral("id"), id}}});
    }

    // The header as a page types it.
    static QVariantMap digitado(const Lado_ &l, const QString &nnf, double valorc, int fornecedor = 1)
    {
        QVariantMap c{{"ENF", "NF"},
                      {"SNF", "1"},
                      {"NNF", nnf},
                      {"VALORC", valorc},
                      {l.data, QDateTime(QDate(2024, 3, 10), QTime(0, 0))}};
        if (l.entrada)
            c.insert("COD_FOR", fornecedor);
        return c;
    }

    int comitado(const QString &sql, const QVariantList &valores = {})
    {
        soOConfirmado();
        return scalar(sql, valores).toInt();
    }
};

// Lines that do not add up, negative, without a CFOP of the side or of the
// table are refused with nothing written; a line without CFOP is dropped.
TEST_F(ServicoDocumentoTest, LinhasConferidasNoSalvarDosDoisLados)
{
    for (bool entrada : {true, false}) {
        const Lado_ l = lado(entrada);
        const QString outroLado = entrada ? "5.102" : "1.102";
        const QString semTabela = entrada ? "1.556" : "5.556";
        const struct
        {
            const char *caso;
            QList<QPair<QString, double>> linhas;
            QString mensagem; // empty: saved
        } casos[] = {
            {"menos", {{l.cfop, 90}}, MsgDiferenca + "\nFalta lançar: 5,00"},
            {"mais", {{l.cfop, 60}, {l.cfop, 40}}, MsgLinhasExcedem + "\nExcesso: 5,00"},
            {"negativa", {{l.cfop, -5}, {l.cfop, 100}}, MsgValorNegativo},
            {"outro lado", {{outroLado, 95}}, MsgCfopInvalido},
            {"fora da tabela", {{semTabela, 95}}, MsgCfopInexistente.arg(semTabela)},
            {"sem cfop sai", {{l.cfop, 95}, {"", 10}}, QString()},
        };
        int n = 0;
        for (const auto &c : casos) {
            SCOPED_TRACE(std::string(entrada ? "entrada " : "saida ") + c.caso);
            const QString nnf = QString::number(100 + ++n);
            const int id = documento(entrada, QDate(2024, 3, 10), nnf, 95.0);
            exec(QStringLiteral("delete from %1_SITR where %2 = :p0").arg(l.tabela, l.chave), {id});
            for (const auto &[cf, vap] : c.linhas)
                exec(QStringLiteral("insert into %1_SITR (COD_EMP, ID, %2, ST, CF, VAP) "
                                    "values (7, gen_id(GEN_%1_SITR, 1), :p0, 'OU', :p1, :p2)")
                         .arg(l.tabela, l.chave),
                     {id, cf, vap});
            lista(l, id);
            ServicoDocumento servico(*dm, l.lado);
            servico.inicia(ServicoDocumento::linhaAtual(l.cab));
            const ResultadoGravacao r = servico.salva(digitado(l, nnf, 95.0), {});
            EXPECT_EQ(r.mensagem, c.mensagem);
            EXPECT_EQ(r.salvo(), c.mensagem.isEmpty());
            const int linhas = comitado(QStringLiteral("select count(*) from %1_SITR where %2 = :p0").arg(l.tabela, l.chave),
                                        {id});
            EXPECT_EQ(linhas, c.mensagem.isEmpty() ? 1 : int(c.linhas.size()));
        }
    }
}

TEST_F(ServicoDocumentoTest, ValoresIguaisComoAPaginaOsMostra)
{
    const QDate d(2024, 3, 10);
    const struct { QVariant a, b; bool igual; } casos[] = {
        {"SP  ", "SP", true},        {90.0, 90.004, true},          {90.0, 90.01, false},
        {QVariant(), 0.0, true},     {QVariant(), "", true},        {QVariant(), "X", false},
        {QDateTime(d, QTime(0, 0)), QVariant(d), true}, {QDateTime(d, QTime(0, 0)), QVariant(d.addDays(1)), false},
        {1, 1.0, true},              {"A", "B", false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.a.toString().toStdString() + " / " + c.b.toString().toStdString());
        EXPECT_EQ(ServicoDocumento::mesmoValor(c.a, c.b), c.igual);
        EXPECT_EQ(ServicoDocumento::mesmoValor(c.b, c.a), c.igual);
    }
}

// The same invoice (entry: same supplier, kind, series and number; exit:
// same kind, series and number) is refused with the stored one's date; two
// desks saving it at once leave one.
TEST_F(ServicoDocumentoTest, MesmaNotaUmaVezSoComDuasMesas)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    soOConfirmado();
    for (bool entrada : {true, false}) {
        SCOPED_TRACE(entrada ? "entrada" : "saida");
        const Lado_ l = lado(entrada);
        // Typed on this desk up to its lines, not yet saved.
        kx::data::reabre(l.cab, {QStringLiteral("select * from %1 where COD_EMP = 7").arg(l.tabela), {}});
        l.cab->append();
        const QVariant id = l.cab->value(l.chave);
        ServicoDocumento servico(*dm, l.lado);
        servico.inicia();
        servico.gravaCabecalhoNovo(digitado(l, "500", 95.0));
        kx::data::reabre(l.linhas, {QStringLiteral("select * from %1_SITR where %2 = :id").arg(l.tabela, l.chave),
                                    {{QStringLiteral("id"), id}}});
        l.linhas->append();
        l.linhas->setValue(l.chave, id);
        l.linhas->setValue("ST", "1700");
        l.linhas->setValue("CF", l.cfop);
        l.linhas->setValue("VAP", 95.0);
        l.linhas->post();

        // The other desk is saving a document of the company at this moment.
        auto outra = otherDesk();
        Query trava(outra->database.get(), outra->transaction.get());
        trava.setSql("update O_EMPRESA set COD_EMP = COD_EMP where COD_EMP = 7");
        trava.exec();
        ResultadoGravacao r = servico.salva(digitado(l, "500", 95.0), {});
        EXPECT_EQ(r.mensagem, MsgDocumentoEmUso);
        // It was the same invoice, dated the 4th.
        Query grava(outra->database.get(), outra->transaction.get());
        grava.setSql(QStringLiteral("insert into %1 (COD_EMP, %2, %3, ENF, SNF, NNF, VALORC%4) values "
                                    "(7, gen_id(GEN_%1, 1), '2024-03-04', 'NF', '1', '500', 95%5)")
                         .arg(l.tabela, l.chave, l.data, entrada ? ", COD_FOR" : "", entrada ? ", 1" : ""));
        grava.exec();
        outra->transaction->commit();
        r = servico.salva(digitado(l, "500", 95.0), {});
        EXPECT_EQ(r.mensagem, (entrada ? MsgEntradaRepetida : MsgSaidaRepetida).arg("04/03/2024"));
        EXPECT_EQ(r.campo, CampoDocumento::Numero);
        EXPECT_EQ(committed(QStringLiteral("select count(*) from %1 where NNF = '500'").arg(l.tabela)).toInt(), 1);
        if (entrada) {
            // Another supplier's invoice of the same number is another document.
            r = servico.salva(digitado(l, "500", 95.0, 2), {});
            EXPECT_TRUE(r.salvo()) << r.mensagem.toStdString();
            EXPECT_EQ(committed("select count(*) from F_ENTRADA where NNF = '500'").toInt(), 2);
        }
    }
}

// An exit edited here while another desk saved it: the other desk's change
// of another column stays; the same column is a conflict naming the fields
// it changed, the next save writes this desk's value knowingly.
TEST_F(ServicoDocumentoTest, SaidaEditadaGravaSoOQueEstaMesaMudou)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    soOConfirmado();
    const Lado_ l = lado(false);
    const int id = documento(false, QDate(2024, 3, 10), "700", 95.0);
    lista(l, id);
    ServicoDocumento servico(*dm, Lado::Saida);
    servico.inicia(ServicoDocumento::linhaAtual(l.cab));
    l.cab->edit();
    QVariantMap tela = ServicoDocumento::linhaAtual(l.cab);
    tela.insert("OBS", "");
    tela.insert("UF", "");

    execElsewhere("update F_SAIDA set OBS = 'CONFERIDA' where NNF = '700'");
    tela.insert("UF", "MG");
    ResultadoGravacao r = servico.salva(tela, {});
    ASSERT_TRUE(r.salvo()) << r.mensagem.toStdString();
    EXPECT_EQ(committed("select trim(OBS) || '/' || trim(UF) from F_SAIDA where NNF = '700'").toString(),
              "CONFERIDA/MG");

    // Edited again: the other desk changes the value and the note meanwhile.
    servico.inicia(ServicoDocumento::linhaAtual(l.cab));
    l.cab->edit();
    tela = ServicoDocumento::linhaAtual(l.cab);
    execElsewhere("update F_SAIDA set VALORC = 80, OBS = 'REVISTA' where NNF = '700'");
    tela.insert("VALORC", 90.0);
    exec(QStringLiteral("update F_SAIDA_SITR set VAP = 90 where ID_SAIDA = :p0"), {id});
    r = servico.salva(tela, {});
    EXPECT_EQ(r.situacao, ResultadoGravacao::Situacao::Conflito);
    EXPECT_EQ(r.mensagem, "O registro foi alterado por outro usuário\n" + MsgCamposAlterados.arg("Obs, Valor Contábil"));
    EXPECT_DOUBLE_EQ(committed("select VALORC from F_SAIDA where NNF = '700'").toDouble(), 80.0);
    r = servico.salva(tela, {});
    ASSERT_TRUE(r.salvo()) << r.mensagem.toStdString();
    EXPECT_EQ(committed("select cast(VALORC as integer) || '/' || trim(OBS) from F_SAIDA where NNF = '700'").toString(),
              "90/REVISTA");
}

// Deleting an exit another desk changed or cancelled since it was listed is
// refused and the list read again; as listed it goes with its children.
TEST_F(ServicoDocumentoTest, ExclusaoDeSaidaSoComoListada)
{
    if (!shareThroughServer())
        GTEST_SKIP() << "Firebird server (firebird3.0-server) not installed";
    soOConfirmado();
    const Lado_ l = lado(false);
    const int id = documento(false, QDate(2024, 3, 10), "800", 95.0);
    const struct { const char *caso, *sql; } mudancas[] = {
        {"cabeçalho", "update F_SAIDA set OBS = 'OUTRA' where NNF = '800'"},
        {"cancelada", "update F_SAIDA_SITR set ST = 'CANC' where VAP = 95"},
        {"linha nova", "insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, CF, VAP) select 7, "
                       "gen_id(GEN_F_SAIDA_SITR, 1), ID_SAIDA, 'OU', '5.949', 1 from F_SAIDA where NNF = '800'"},
    };
    for (const auto &m : mudancas) {
        SCOPED_TRACE(m.caso);
        lista(l, id);
        execElsewhere(QString::fromUtf8(m.sql));
        EXPECT_THROW(excluiDocumento(*dm, Lado::Saida, l.cab, l.linhas), RecordConflict);
        dm->Tran_Main->commitRetaining();
        EXPECT_EQ(committed("select count(*) from F_SAIDA where NNF = '800'").toInt(), 1);
        EXPECT_GE(committed(QStringLiteral("select count(*) from F_SAIDA_SITR where ID_SAIDA = %1").arg(id)).toInt(), 1);
        // Read again, the list shows the document as it is now.
        EXPECT_TRUE(l.cab->locate("ID_SAIDA", id));
    }
    lista(l, id);
    excluiDocumento(*dm, Lado::Saida, l.cab, l.linhas);
    dm->Tran_Main->commitRetaining();
    EXPECT_EQ(committed("select count(*) from F_SAIDA where NNF = '800'").toInt(), 0);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from F_SAIDA_SITR where ID_SAIDA = %1").arg(id)).toInt(), 0);
}

} // namespace
