#include "fiscal/FU_Cliente.h"
#include "fiscal/FU_Fornecedor.h"
#include "fiscal/ParceirosRegras.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kx::fiscal;
using kx::ui::Button;

namespace {

class Parceiros : public FiscalTest
{
protected:
    void fornecedor(int cod, const QString &nome, const QVariant &ativo = QStringLiteral("S"),
                    const QString &cnpj = {}, int empresa = Company)
    {
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, COD_USUARIO, "
                            "ATIVO, CPF_CNPJ) values (:p0, :p1, :p2, 'SP', 3, :p3, :p4)"),
             {empresa, cod, nome, ativo, cnpj.isEmpty() ? QVariant() : QVariant(cnpj)});
    }
    void cliente(int cod, const QString &nome, const QVariant &ativo = QStringLiteral("S"), int empresa = Company)
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ATIVO) "
                            "values (:p0, :p1, :p2, :p3)"),
             {empresa, cod, nome, ativo});
    }
    QStringList busca(const TabelaParceiro &t, Dataset *ds, const QString &texto, Situacao s = Situacao::Ativos,
                      int ordem = 0)
    {
        kx::data::reabre(ds, consultaParceiros(t, Company, texto, s, ordem));
        return coluna(ds, t.codigo);
    }

    static QString ligados(kx::registers::FormRegistro *f)
    {
        QStringList r;
        for (auto [nome, b] : {std::pair{"Nov", f->btnNov}, std::pair{"Edi", f->btnEdi}, std::pair{"Exc", f->btnExc}})
            if (b->isEnabled())
                r << QString::fromLatin1(nome);
        return r.join(' ');
    }
};

// A digit-only text is a code, taken exactly; anything else is part of the
// name, a quote or a wildcard taken as itself; active means "S" or empty.
TEST_F(Parceiros, PesquisaPorCodigoOuParteDoNome)
{
    fornecedor(12, "ALFA");
    fornecedor(3, "LOJA 12 DE OUTUBRO");
    fornecedor(4, "D'AVILA & CIA");
    fornecedor(5, "100% ALGODAO");
    fornecedor(6, "SEM SITUACAO", QVariant());
    fornecedor(7, "PARADO", QStringLiteral("N"));
    fornecedor(8, "OUTRA EMPRESA", QStringLiteral("S"), {}, Company + 1);
    cliente(12, "BETA");
    cliente(112, "GAMA 12");
    cliente(9, "O'HARA", QStringLiteral("N"));
    struct Caso
    {
        const TabelaParceiro *t;
        Dataset *ds;
        QString texto;
        Situacao s;
        QString esperado;
    };
    const Caso casos[] = {
        {&tabelaFornecedor(), dm->FS_Fornecedor, "12", Situacao::Ativos, "12"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "d'av", Situacao::Ativos, "4"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "0%", Situacao::Ativos, "5"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "", Situacao::Ativos, "3,4,5,6,12"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "", Situacao::Inativos, "7"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "", Situacao::Todos, "3,4,5,6,7,12"},
        {&tabelaFornecedor(), dm->FS_Fornecedor, "99999999999", Situacao::Todos, ""},
        {&tabelaCliente(), dm->FS_Cliente, "12", Situacao::Todos, "12"},
        {&tabelaCliente(), dm->FS_Cliente, " 12", Situacao::Todos, "12"},
        {&tabelaCliente(), dm->FS_Cliente, "o'h", Situacao::Ativos, ""},
        {&tabelaCliente(), dm->FS_Cliente, "o'h", Situacao::Inativos, "9"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(busca(*c.t, c.ds, c.texto, c.s).join(','), c.esperado) << c.texto.toStdString();
    // The name order, and the customers' address order.
    EXPECT_EQ(busca(tabelaFornecedor(), dm->FS_Fornecedor, "", Situacao::Todos, 1).join(','), "5,12,4,3,7,6");
    EXPECT_EQ(busca(tabelaCliente(), dm->FS_Cliente, "", Situacao::Todos, 3).size(), 3);
}

// The highest code plus one, 99999 counting for suppliers and not for
// customers (the generic customer).
TEST_F(Parceiros, NumeracaoDeFornecedoresEClientes)
{
    dm->FS_Fornecedor->open();
    dm->FS_Fornecedor->append();
    EXPECT_EQ(dm->FS_Fornecedor->value("COD_FORNECEDOR").toInt(), 1);
    dm->FS_Fornecedor->cancel();
    fornecedor(99999, "ULTIMO");
    fornecedor(200000, "DE OUTRA", QStringLiteral("S"), {}, Company + 1);
    dm->FS_Fornecedor->append();
    EXPECT_EQ(dm->FS_Fornecedor->value("COD_FORNECEDOR").toInt(), 100000);
    EXPECT_EQ(dm->FS_Fornecedor->value("ATIVO").toString(), "S");
    dm->FS_Fornecedor->cancel();

    for (int i = 1; i <= 10; ++i)
        cliente(i, QStringLiteral("CLIENTE %1").arg(i));
    cliente(99999, "CONSUMIDOR");
    dm->FS_Cliente->open();
    dm->FS_Cliente->append();
    EXPECT_EQ(dm->FS_Cliente->value("COD_CLIENTE").toInt(), 11);
    EXPECT_EQ(dm->FS_Cliente->value("SPED").toString(), "N");
    dm->FS_Cliente->cancel();
}

// Two desks add a supplier and a customer at once: both are offered the same
// code, the second to save takes the next one.
TEST_F(Parceiros, DuasMesasNaoRepetemCodigos)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "no Firebird server package";
    cliente(99999, "CONSUMIDOR");
    FirebirdServer server;
    QString path;
    ASSERT_TRUE(noServidor(server, path));
    auto a = mesa(server, path);
    auto b = mesa(server, path);
    for (auto [ds, codigo] : {std::pair{&TDM::FS_Fornecedor, "COD_FORNECEDOR"}, std::pair{&TDM::FS_Cliente, "COD_CLIENTE"}}) {
        Dataset *da = (*a).*ds;
        Dataset *db2 = (*b).*ds;
        da->open();
        db2->open();
        da->append();
        db2->append();
        EXPECT_EQ(da->value(codigo).toInt(), 1);
        EXPECT_EQ(db2->value(codigo).toInt(), 1);
        for (Dataset *d : {da, db2}) {
            d->setValue("RAZAO_SOCIAL", d == da ? "MESA A" : "MESA B");
            d->setValue("ESTADO", "SP");
        }
        da->post();
        a->Tran_Main->commitRetaining();
        db2->post();
        b->Tran_Main->commitRetaining();
        EXPECT_EQ(db2->value(codigo).toInt(), 2) << codigo;
    }
    Query q(b->DB_Main, b->Tran_Main);
    q.setSql(QStringLiteral("select list(COD_CLIENTE || RAZAO_SOCIAL, ',') from (select * from F_CLIENTE "
                            "where COD_EMP = 7 order by COD_CLIENTE)"));
    q.open();
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("1MESA A,2MESA B,99999CONSUMIDOR"));
}

// Only rows with the same name and the same CPF/CNPJ are one; the first
// stays and the payables of the removed one pass to it. Nothing happens
// unless confirmed.
TEST_F(Parceiros, RetirarDuplicidadePerguntaESoJuntaMesmoDocumento)
{
    fornecedor(1, "ACME", QStringLiteral("S"), "11.222.333/0001-81");
    fornecedor(2, "ACME", QStringLiteral("S"), "44.555.666/0001-72");
    fornecedor(3, "BETA", QStringLiteral("S"));
    fornecedor(4, "ACME", QStringLiteral("S"), "11.222.333/0001-81");
    fornecedor(5, "BETA", QStringLiteral("S"));
    fornecedor(6, "Acme", QStringLiteral("S"), "11.222.333/0001-81");
    exec("insert into X_CPR (ID_CPR, COD_EMP, COD_FORNECEDOR) values (1, 7, 4)");
    exec("insert into X_CPR (ID_CPR, COD_EMP, COD_FORNECEDOR) values (2, 8, 4)");
    mostra<TFF_Fornecedor>(0, [&](TFF_Fornecedor *f) {
        f->rgOrdem->setItemIndex(0);
        f->AbreFornecedor();
        dialogos.answer(Button::No);
        QTest::mouseClick(f->btnDuplicidade, Qt::LeftButton);
        EXPECT_EQ(coluna(dm->FS_Fornecedor, "COD_FORNECEDOR").join(','), "1,2,3,4,5,6");
        dialogos.answer(Button::Yes);
        QTest::mouseClick(f->btnDuplicidade, Qt::LeftButton);
        EXPECT_EQ(coluna(dm->FS_Fornecedor, "COD_FORNECEDOR").join(','), "1,2,3,5,6");
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select list(COD_FORNECEDOR) from F_FORNECEDOR where COD_EMP = 7").toString().count(','), 4);
    EXPECT_EQ(scalar("select COD_FORNECEDOR from X_CPR where ID_CPR = 1").toInt(), 1);
    EXPECT_EQ(scalar("select COD_FORNECEDOR from X_CPR where ID_CPR = 2").toInt(), 4);
}

// Without routine "8" the customer's Novo, Editar and Excluir stay off
// after a search and after a cancel; with it they follow the list.
TEST_F(Parceiros, DireitoDoClienteValeDepoisDaPesquisa)
{
    cliente(1, "ALFA");
    for (const bool comDireito : {false, true}) {
        grant(comDireito ? QStringList{"8"} : QStringList{"1"});
        const QString esperado = comDireito ? "Nov Edi Exc" : "";
        mostra<TFF_Cliente>(0, [&](TFF_Cliente *f) {
            EXPECT_EQ(ligados(f), esperado);
            f->edtPesquisa->setFocus();
            QTest::keyClicks(f->edtPesquisa, "ALF");
            QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
            EXPECT_EQ(ligados(f), esperado);
            f->btnCanClick();
            EXPECT_EQ(ligados(f), esperado);
            dialogos.answer(Button::Ok);
            f->edtPesquisa->setText("ZZZ");
            f->AbreCliente();
            EXPECT_EQ(ligados(f), comDireito ? "Nov" : "");
        });
    }
}

// A new supplier saved from the form: the name is copied to the trade name,
// the code proposed is kept, and the chooser leaves the dataset on the row.
TEST_F(Parceiros, NovoFornecedorGravadoEEscolhido)
{
    fornecedor(7, "EXISTENTE");
    mostra<TFF_Fornecedor>(0, [&](TFF_Fornecedor *f) {
        QTest::mouseClick(f->btnNov, Qt::LeftButton);
        EXPECT_EQ(f->edtCodigo->text().trimmed(), "8");
        f->edtRazao->setFocus();
        QTest::keyClicks(f->edtRazao, "NOVO FORNECEDOR");
        f->cmbEstado->setFocus();
        EXPECT_EQ(f->edtFantasia->text(), "NOVO FORNECEDOR");
        dm->FS_Fornecedor->setValue("ESTADO", "SP");
        QTest::mouseClick(f->btnSal, Qt::LeftButton);
    });
    soOConfirmado();
    EXPECT_EQ(scalar("select NOME_FANTASIA from F_FORNECEDOR where COD_EMP = 7 and COD_FORNECEDOR = 8").toString(),
              "NOVO FORNECEDOR");
    kx::data::reabre(dm->FS_Fornecedor, consultaParceiros(tabelaFornecedor(), Company, "NOVO", Situacao::Todos, 0));
    mostra<TFF_Fornecedor>(1, [&](TFF_Fornecedor *) {});
    ASSERT_TRUE(dm->FS_Fornecedor->isOpen());
    EXPECT_EQ(dm->FS_Fornecedor->value("COD_FORNECEDOR").toInt(), 8);
}

TEST_F(Parceiros, MenuDoFiscalAbreOsCadastros)
{
    kx::ui::ModuleRegistry::limpa();
    kx::fiscal::registraFiscal();
    for (const char *classe : {"TFF_Fornecedor", "TFF_Cliente"}) {
        int tag = -1;
        dialogos.form(classe, [&](QDialog *d) {
            tag = qobject_cast<kx::ui::Form *>(d)->Tag();
            d->accept();
        });
        EXPECT_TRUE(kx::ui::ModuleRegistry::abre(classe, "x", nullptr, 1));
        EXPECT_EQ(tag, 1);
    }
    kx::ui::ModuleRegistry::limpa();
}

} // namespace
