#include "fiscal/FQ_Parceiros.h"
#include "tests/support/TestPaths.h"
#include "fiscal/FU_Cliente.h"
#include "fiscal/FU_Fornecedor.h"
#include "fiscal/ListaParceiros.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/fiscal_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace kx::fiscal;
using kx::ui::Button;

namespace {

QByteArray leGoldenParceiros(const char *nome)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ListaParceirosTest : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        kx::ui::ModuleRegistry::limpa();
        kx::fiscal::registraFiscal();
        kx::sys::setProgramFolder(program.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        kx::ui::ModuleRegistry::limpa();
        FiscalTest::TearDown();
    }
    void fornecedor(int cod, const QString &nome, const QString &uf, const QString &cidade, const QString &bairro,
                    const QVariant &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_FORNECEDOR, RAZAO_SOCIAL, ESTADO, CIDADE, BAIRRO, "
                            "ENDERECO, NUMERO, COMPLEMENTO, CEP, COD_USUARIO, ATIVO, CPF_CNPJ, INSCRICAO_ESTADUAL, "
                            "CONTATO, TELEFONES) values (:p0, :p1, :p2, :p3, :p4, :p5, 'RUA DAS FLORES', '12', "
                            "'SALA 3', '01310-100', 3, :p6, '12.345.678/0001-95', '110.042.490.114', 'ANA', "
                            "'(11)99999-0000')"),
             {Company, cod, nome, uf, cidade, bairro, ativo});
    }
    void cliente(int cod, const QString &nome, const QString &uf, const QVariant &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, ESTADO, CIDADE, ATIVO, "
                            "TELEFONE, CPF_CNPJ, INSCRICAO_ESTADUAL) values (:p0, :p1, :p2, :p3, 'CAMPINAS', :p4, "
                            "'(19)3333-4444', '123.456.789-09', 'ISENTO')"),
             {Company, cod, nome, uf, ativo});
    }
    QStringList codigos(const ListaParceiro &l, const SelecaoParceiros &s)
    {
        QStringList r;
        for (const ParceiroLista &p : leParceiros(dm->DB_Main, dm->Tran_Main, l, consultaListaParceiros(l, Company, s)))
            r << p.codigo;
        return r;
    }
    void portaEm(const QString &arquivo)
    {
        QFile f(program.filePath(QStringLiteral("kordex_imp.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((arquivo + QStringLiteral("\r\n")).toLocal8Bit());
    }
    static QByteArray le(const QString &caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The list's selection: state, city and district as chosen (a quote in them
// taken as itself), one partner by code, order by name or code; customers
// only when active, even when chosen by code.
TEST_F(ListaParceirosTest, Selecao)
{
    fornecedor(3, "CAFE D'OURO", "SP", "SAO PAULO", "SE");
    fornecedor(1, "ZEBRA", "SP", "SAO PAULO", "MOOCA");
    fornecedor(2, "ALFA", "MG", "BELO HORIZONTE", "CENTRO", QStringLiteral("N"));
    fornecedor(4, "BETA", "SP", "SANTA BARBARA D'OESTE", "CENTRO");
    cliente(1, "CLIENTE A", "SP");
    cliente(2, "CLIENTE INATIVO", "SP", QStringLiteral("N"));
    cliente(3, "CLIENTE SEM SITUACAO", "SP", QVariant());
    struct Caso
    {
        const ListaParceiro *l;
        SelecaoParceiros s;
        QString esperado;
    };
    const Caso casos[] = {
        {&listaFornecedores(), {}, "2,4,3,1"},
        {&listaFornecedores(), {.ordem = 1}, "1,2,3,4"},
        {&listaFornecedores(), {.estado = "SP"}, "4,3,1"},
        {&listaFornecedores(), {.estado = "SP", .cidade = "SAO PAULO", .bairro = "MOOCA"}, "1"},
        {&listaFornecedores(), {.estado = "SP", .cidade = "SANTA BARBARA D'OESTE"}, "4"},
        {&listaFornecedores(), {.codigo = 2}, "2"},
        {&listaClientes(), {}, "1,3"},
        {&listaClientes(), {.codigo = 2}, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.esperado.toStdString());
        EXPECT_EQ(codigos(*c.l, c.s).join(u','), c.esperado);
    }
}

// The list's pages: the company's header, the columns on two lines, two
// lines per partner and the count; an empty selection still gives its
// headers and a total of 0.
TEST_F(ListaParceirosTest, RelatorioDeFornecedoresEClientes)
{
    EmpresaCabecalho e;
    e.razaoSocial = QStringLiteral("COMÉRCIO BOA SAFRA LTDA");
    e.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    e.telefone = QStringLiteral("(11)3333-0000");
    e.email = QStringLiteral("contato@boasafra.com.br");
    ParceiroLista p{"15", "CAFE D'OURO", "ANA", "(11)99999-0000", "12.345.678/0001-95", "110.042.490.114",
                    "RUA DAS FLORES", "12", "SALA 3", "SE", "SAO PAULO", "SP", "01310-100"};
    kx::report::ReportDocument doc;
    escreveListaParceiros(doc, listaFornecedores(), e, QDate(2024, 3, 5), {p, p});
    const QStringList t = doc.pageTexts(1);
    for (const char *esperado :
         {"LISTA DE FORNECEDORES", "Data: 05/03/2024", "Pág:1", "COMÉRCIO BOA SAFRA LTDA", "CPF/CNPJ:12.345.678/0001-95",
          "Tel.:(11)3333-0000", "E-Mail.:contato@boasafra.com.br", "Cód.", "Nome", "Contato", "Fone", "CPF/CNPJ",
          "Endereço", "Bairro", "Cidade", "UF", "CEP", "RG / Insc. Estadual", "CAFE D'OURO",
          "RUA DAS FLORES, 12 - SALA 3", "110.042.490.114", "Total de Fornecedores"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(esperado))) << esperado;
    EXPECT_EQ(t.count(QStringLiteral("CAFE D'OURO")), 2);
    EXPECT_EQ(t.at(t.indexOf(QStringLiteral("Total de Fornecedores")) + 1), QStringLiteral("2"));
    // The supplier list shows the CPF/CNPJ on the first line, the customer
    // list the registration.
    EXPECT_LT(t.indexOf(QStringLiteral("CPF/CNPJ")), t.indexOf(QStringLiteral("RG / Insc. Estadual")));

    kx::report::ReportDocument vazio;
    escreveListaParceiros(vazio, listaClientes(), e, QDate(2024, 3, 5), {});
    const QStringList v = vazio.pageTexts(1);
    EXPECT_TRUE(v.contains(QStringLiteral("LISTA DE CLIENTES")));
    EXPECT_LT(v.indexOf(QStringLiteral("RG / Insc. Estadual")), v.indexOf(QStringLiteral("CPF/CNPJ")));
    ASSERT_TRUE(v.contains(QStringLiteral("Total de Clientes")));
    EXPECT_EQ(v.at(v.indexOf(QStringLiteral("Total de Clientes")) + 1), QStringLiteral("0"));
}

// Three labels, two on the first row and one alone, byte for byte.
TEST_F(ListaParceirosTest, EtiquetasGolden)
{
    QList<ParceiroLista> l;
    l << ParceiroLista{"1", "CAFÉ D'OURO COMÉRCIO", "", "", "", "", "RUA DAS FLORES", "12", "SALA 3", "SÉ", "SÃO PAULO",
                       "SP", "01310-100"};
    l << ParceiroLista{"2", "ZEBRA LTDA", "", "", "", "", "AV. BRASIL", "1500", "", "CENTRO", "CAMPINAS", "SP",
                       "13010-000"};
    l << ParceiroLista{"3", "ALFA ME", "", "", "", "", "RUA A", "S/N", "", "CENTRO", "BELO HORIZONTE", "MG", "30110-000"};
    EXPECT_EQ(etiquetasParceiros(l), leGoldenParceiros("etiquetas_parceiros.txt"));
}

// The form sends the labels of the chosen selection to the port named in
// kordex_imp.txt; an empty selection sends nothing; without the port file
// the run stops with a message.
TEST_F(ListaParceirosTest, EtiquetasVaoParaAPortaDoKordexImp)
{
    fornecedor(1, "ZEBRA", "SP", "SAO PAULO", "MOOCA");
    fornecedor(2, "ALFA", "MG", "BELO HORIZONTE", "CENTRO");
    const QString porta = program.filePath(QStringLiteral("porta.prn"));
    portaEm(porta);
    mostra<TFR_Fornecedor>(0, [&](TFR_Fornecedor *f) {
        f->rgOpcao->setItemIndex(1);
        f->cmbEstado->setCurrentText(QStringLiteral("MG"));
        QTest::mouseClick(f->btnEtiqueta, Qt::LeftButton);
    });
    const QList<ParceiroLista> mg = leParceiros(dm->DB_Main, dm->Tran_Main, listaFornecedores(),
                                                consultaListaParceiros(listaFornecedores(), Company, {.estado = "MG"}));
    ASSERT_EQ(mg.size(), 1);
    EXPECT_EQ(le(porta), etiquetasParceiros(mg));

    QFile::remove(porta);
    mostra<TFR_Fornecedor>(0, [&](TFR_Fornecedor *f) {
        f->rgOpcao->setItemIndex(1);
        f->cmbEstado->addItem(QStringLiteral("RJ"));
        f->cmbEstado->setCurrentText(QStringLiteral("RJ"));
        QTest::mouseClick(f->btnEtiqueta, Qt::LeftButton);
    });
    EXPECT_FALSE(QFile::exists(porta));

    QFile::remove(program.filePath(QStringLiteral("kordex_imp.txt")));
    dialogos.mostra<TFR_Fornecedor>(
        0, [&](TFR_Fornecedor *f) { QTest::mouseClick(f->btnEtiqueta, Qt::LeftButton); }, {Button::Ok});
    EXPECT_FALSE(QFile::exists(porta));
    EXPECT_EQ(dialogos.shown().last().messageKind, kx::ui::MessageKind::Error);
}

// The individual choice runs the chooser on the typed text (a quote taken as
// itself), remembers the code for the report, and gives the register behind
// the form its list back.
TEST_F(ListaParceirosTest, EscolhaIndividualPeloEscolhedor)
{
    fornecedor(3, "CAFE D'OURO", "SP", "SAO PAULO", "SE");
    fornecedor(1, "ZEBRA", "SP", "SAO PAULO", "MOOCA");
    kx::data::reabre(dm->FS_Fornecedor, consultaParceiros(tabelaFornecedor(), Company, "ZEB", Situacao::Todos, 1));
    int tag = -1;
    SelecaoParceiros escolha;
    QString rotulo;
    const auto escolhedor = [&](kx::ui::ScriptedDialogService &s) {
        s.form(QStringLiteral("TFF_Fornecedor"), [&](QDialog *d) {
            tag = qobject_cast<kx::ui::Form *>(d)->Tag();
            d->accept();
        });
    };
    dialogos.mostra<TFR_Fornecedor>(0, [&](TFR_Fornecedor *f) {
        QTest::mouseClick(f->rgOpcao->findChildren<QAbstractButton *>().at(2), Qt::LeftButton);
        ASSERT_TRUE(f->edtCodigo->isVisible());
        f->edtCodigo->setFocus();
        QTest::keyClicks(f->edtCodigo, QStringLiteral("d'our"));
        QTest::keyClick(f->edtCodigo, Qt::Key_Return);
        escolha = f->selecao();
        rotulo = f->lblEscolhido->text();
    }, escolhedor);
    EXPECT_EQ(tag, 1);
    EXPECT_EQ(escolha.codigo.toInt(), 3);
    EXPECT_EQ(rotulo, QStringLiteral("3 / CAFE D'OURO"));
    ASSERT_TRUE(dm->FS_Fornecedor->isOpen());
    EXPECT_EQ(coluna(dm->FS_Fornecedor, QStringLiteral("COD_FORNECEDOR")), QStringList{"1"});
}

// The customer list hides both print buttons after printing until an option
// is chosen again; the register's "&Relatório" opens the list.
TEST_F(ListaParceirosTest, ClienteEscondeBotoesDepoisDeImprimir)
{
    cliente(1, "CLIENTE A", "SP");
    bool visiveisAntes = true, visiveisDepois = true, visiveisOpcao = false;
    dialogos.mostra<TFR_Cliente>(0, [&](TFR_Cliente *f) {
        visiveisAntes = f->btnGerar->isVisible() || f->btnEtiqueta->isVisible();
        f->rgOpcao->findChildren<QAbstractButton *>().at(0)->click();
        EXPECT_EQ(f->rgOpcao->itemIndex(), 0);
        visiveisOpcao = f->btnGerar->isVisible() && f->btnEtiqueta->isVisible();
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);
        visiveisDepois = f->btnGerar->isVisible() || f->btnEtiqueta->isVisible();
    }, [](kx::ui::ScriptedDialogService &s) { s.preview(); });
    EXPECT_FALSE(visiveisAntes);
    EXPECT_TRUE(visiveisOpcao);
    EXPECT_FALSE(visiveisDepois);

    bool abriu = false;
    dialogos.mostra<TFF_Cliente>(0, [&](TFF_Cliente *f) { QTest::mouseClick(f->btnRel, Qt::LeftButton); },
                                 [&](kx::ui::ScriptedDialogService &s) {
                                     s.form(QStringLiteral("TFR_Cliente"), [&](QDialog *d) {
                                         abriu = true;
                                         d->accept();
                                     });
                                 });
    EXPECT_TRUE(abriu);
}

} // namespace
