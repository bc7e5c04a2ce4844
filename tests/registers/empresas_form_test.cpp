#include "registers/UEmpresas.h"
#include "tests/support/TestPaths.h"
#include "registers/UEmpresasPesquisa.h"
#include "registers/UEmpresasRegras.h"
#include "updater/lookup/LookupImport.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "tests/registers/empresas_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using kx::ui::Button;
using namespace kx::registers;

TEST_F(EmpresasForm, EscolhaFechaSozinhaComUmaEmpresa)
{
    loga(true);
    trabalhaCom(1);
    bool aberta = true;
    mostra(1, [&](TfrmEmpresas *f) {
        f->edtPes->setText(QStringLiteral("merc"));
        f->AbreEmpresa();
        aberta = f->isVisible();
    });
    EXPECT_FALSE(aberta);
    EXPECT_EQ(atual(), 3);
    // The partners and cost centres follow the chosen company.
    EXPECT_EQ(codigosDe(dm->OS_Socios), QList<int>{3});
    EXPECT_EQ(codigosDe(dm->OS_Ccusto), QList<int>{3});
    // New rows of the other datasets are stamped with it.
    dm->OS_Ccusto->append();
    EXPECT_EQ(dm->OS_Ccusto->field(QStringLiteral("COD_EMP"))->asInteger(), 3);
    dm->OS_Ccusto->cancel();
}

TEST_F(EmpresasForm, EscolhaFicaAbertaComDuas)
{
    loga(true);
    trabalhaCom(1);
    bool aberta = false;
    mostra(1, [&](TfrmEmpresas *f) {
        f->edtPes->setText(QStringLiteral("padaria"));
        f->AbreEmpresa();
        aberta = f->isVisible();
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 2);
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(codigosDe(dm->OS_Empresas), (QList<int>{1, 2}));
    dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 2);
    EXPECT_EQ(codigosDe(dm->OS_Socios), QList<int>{});
}

TEST_F(EmpresasForm, UsuarioRestritoSoEncontraSuaEmpresa)
{
    exec(QStringLiteral("update O_USUARIO set COD_EMP = 3 where COD_USUARIO = :p0"), {Usuario});
    loga(true);
    trabalhaCom(3);
    for (const QString &pesquisa : {QString(), QStringLiteral("padaria"), QStringLiteral("1")}) {
        mostra(1, [&](TfrmEmpresas *f) {
            f->edtPes->setText(pesquisa);
            f->AbreEmpresa();
        });
        for (int cod : codigosDe(dm->OS_Empresas))
            EXPECT_EQ(cod, 3) << pesquisa.toStdString();
    }
    mostra(1, [&](TfrmEmpresas *f) {
        f->edtPes->setText(QString());
        f->AbreEmpresa();
    });
    EXPECT_EQ(codigosDe(dm->OS_Empresas), QList<int>{3});
}

TEST_F(EmpresasForm, EscolhaSemNenhumaFechaComListaVazia)
{
    loga(true);
    trabalhaCom(1);
    bool aberta = true;
    mostra(1, [&](TfrmEmpresas *f) {
        f->edtPes->setText(QStringLiteral("nada disso"));
        f->AbreEmpresa();
        aberta = f->isVisible();
    });
    EXPECT_FALSE(aberta);
    EXPECT_TRUE(dm->OS_Empresas->isEmpty());
}

TEST_F(EmpresasForm, PesquisasDoCadastro)
{
    loga(true);
    trabalhaCom(2);
    struct Caso
    {
        int atividade;
        QString texto;
        QList<int> codigos;
    } casos[] = {
        {0, QStringLiteral("d'av"), {3}},
        {2, QStringLiteral("padaria"), {1, 2, 4}},
        {0, QStringLiteral("padaria"), {1, 2}},
        {1, QString(), {4}},
        {0, QStringLiteral("2"), {2}},
        {0, QStringLiteral("4"), {}},
        {0, QStringLiteral("2x"), {}},
    };
    mostra(0, [&](TfrmEmpresas *f) {
        f->rgOrdem->setItemIndex(0);
        for (const Caso &c : casos) {
            f->rgAtividade->setItemIndex(c.atividade);
            f->edtPes->setText(c.texto);
            f->AbreEmpresa();
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(codigosDe(dm->OS_Empresas), c.codigos) << c.texto.toStdString();
        }
        // Back to every active company, ordered by name: the company current
        // when the form was shown becomes current again.
        f->edtPes->clear();
        f->rgAtividade->setItemIndex(0);
        f->rgOrdem->setItemIndex(1);
        f->AbreEmpresa();
        EXPECT_EQ(codigosDe(dm->OS_Empresas), (QList<int>{3, 1, 2}));
        dm->OS_Empresas->first();
        f->AbreEmpresa();
        EXPECT_EQ(atual(), 2);
    });
    // The order chosen is kept for the next showing, at any desk.
    EXPECT_EQ(scalar(QStringLiteral("select ORDEM_EMPRESA from O_VARIAVEL")).toInt(), 1);
}

TEST_F(EmpresasForm, SemRotina10NaoIncluiNemAltera)
{
    for (bool direito : {false, true}) {
        SCOPED_TRACE(direito);
        if (direito)
            loga(true);
        else
            loga(false);
        trabalhaCom(1);
        mostra(0, [&](TfrmEmpresas *f) {
            EXPECT_EQ(f->btnNov->isEnabled(), direito);
            EXPECT_EQ(f->btnEdi->isEnabled(), direito);
            EXPECT_EQ(f->btnExc->isEnabled(), direito);
            EXPECT_TRUE(f->btnPro->isEnabled());
        });
    }
}

TEST_F(EmpresasForm, RegrasDaGravacao)
{
    loga(true);
    struct Caso
    {
        const char *nome;
        QString codTrib, codSn, cpfCnpj, codRec;
        QString mensagem;
        QString cnpj1, cnpj2, marcaCCusto;
    } casos[] = {
        {"simples sem codigo", QStringLiteral("Y"), QString(), QStringLiteral("12.345.678/0002-90"), QString(),
         MsgSemCodigoSimples, QStringLiteral("OLD"), QStringLiteral("OLD"), QStringLiteral("S")},
        {"sem tributacao", QString(), QString(), QStringLiteral("12.345.678/0002-90"), QString(), MsgSemTributacao,
         QStringLiteral("OLD"), QStringLiteral("OLD"), QStringLiteral("S")},
        {"filial", QStringLiteral("P"), QString(), QStringLiteral("12.345.678/0002-90"), QStringLiteral("150"),
         QString(), QStringLiteral("12.345.678"), QStringLiteral("0002"), QStringLiteral("N")},
        {"simples com codigo, cpf", QStringLiteral("Y"), QStringLiteral("010101"), QStringLiteral("529.982.247-25"),
         QStringLiteral("155"), QString(), QStringLiteral("OLD"), QStringLiteral("OLD"), QStringLiteral("N")},
        {"outro recolhimento", QStringLiteral("R"), QString(), QStringLiteral("12.345.678/0001-09"),
         QStringLiteral("115"), QString(), QStringLiteral("12.345.678"), QStringLiteral("0001"), QStringLiteral("S")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0, COD_SN = :p1, CPF_CNPJ = :p2, CODREC = :p3, "
                            "CNPJ1 = 'OLD', CNPJ2 = 'OLD', MARCA_CCUSTO = 'S' where COD_EMP = 2"),
             {c.codTrib.isEmpty() ? QVariant() : QVariant(c.codTrib), c.codSn, c.cpfCnpj, c.codRec});
        trabalhaCom(2);
        bool emEdicao = false;
        mostra(0, [&](TfrmEmpresas *f) {
            f->btnEdiClick();
            f->btnSalClick();
            emEdicao = f->TabCadastro->isVisible() && dm->OS_Empresas->state() != Dataset::State::Browse;
            if (emEdicao)
                f->btnCanClick();
        }, c.mensagem.isEmpty() ? QList<Button>{} : QList<Button>{Button::Ok});
        EXPECT_EQ(emEdicao, !c.mensagem.isEmpty());
        if (!c.mensagem.isEmpty())
            EXPECT_EQ(mensagens().last().text, c.mensagem);
        EXPECT_EQ(scalar(QStringLiteral("select CNPJ1 from O_EMPRESA where COD_EMP = 2")).toString().trimmed(), c.cnpj1);
        EXPECT_EQ(scalar(QStringLiteral("select CNPJ2 from O_EMPRESA where COD_EMP = 2")).toString().trimmed(), c.cnpj2);
        EXPECT_EQ(scalar(QStringLiteral("select MARCA_CCUSTO from O_EMPRESA where COD_EMP = 2")).toString(),
                  c.marcaCCusto);
    }
}

TEST_F(EmpresasForm, NovaEmpresaRecebeProximoCodigo)
{
    loga(true);
    trabalhaCom(1);
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnNovClick();
        EXPECT_TRUE(f->edtCodigo->isEnabled());
        dm->OS_Empresas->setValue(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("NOVA LTDA"));
        dm->OS_Empresas->setValue(QStringLiteral("COD_TRIB"), QStringLiteral("N"));
        f->btnSalClick();
        EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Browse);
    });
    EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from O_EMPRESA where COD_EMP = 5")).toString(),
              QStringLiteral("NOVA LTDA"));
    EXPECT_EQ(scalar(QStringLiteral("select ATIVA from O_EMPRESA where COD_EMP = 5")).toString(), QStringLiteral("S"));
}

TEST_F(EmpresasForm, ExclusaoRecusadaEnquantoHaDados)
{
    loga(true);
    trabalhaCom(3);
    mostra(0, [&](TfrmEmpresas *f) {
        dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 3);
        f->btnExcClick();
    }, {Button::Yes, Button::Ok});
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_EQ(mensagens().at(0).text, QStringLiteral("Elimina o registro corrente ?"));
    const QString aviso = mensagens().at(1).text;
    EXPECT_TRUE(aviso.contains(QStringLiteral("O_CCUSTO"))) << aviso.toStdString();
    EXPECT_TRUE(aviso.contains(QStringLiteral("O_SOCIOS"))) << aviso.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = 3")).toInt(), 1);

    // Without rows elsewhere the company goes, and the log says so.
    mostra(0, [&](TfrmEmpresas *f) {
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 2));
        f->btnExcClick();
    }, {Button::Yes});
    EXPECT_EQ(scalar(QStringLiteral("select count(*) from O_EMPRESA where COD_EMP = 2")).toInt(), 0);
    QFile log(QDir(program.path()).filePath(QStringLiteral("Kordex.log")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("PADARIA BETA"));
}

TEST_F(EmpresasForm, InscricaoInvalidaAvisaMasNaoImpedeGravar)
{
    loga(true);
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'N' where COD_EMP = 2"));
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnEdiClick();
        dm->OS_Empresas->setValue(QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-80"));
        f->edtInscricao->link().refresh();
        f->edtInscricaoExit();
        f->btnSalClick();
    }, {Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, QStringLiteral("CNPJ Inválido."));
    EXPECT_EQ(mensagens().first().caption, QStringLiteral("Informação"));
    EXPECT_EQ(scalar(QStringLiteral("select CPF_CNPJ from O_EMPRESA where COD_EMP = 2")).toString().trimmed(),
              QStringLiteral("11.222.333/0001-80"));
}

TEST_F(EmpresasForm, EmpresaInativaEmVermelho)
{
    loga(true);
    trabalhaCom(1);
    mostra(0, [&](TfrmEmpresas *f) {
        f->rgAtividade->setItemIndex(2);
        f->rgOrdem->setItemIndex(0);
        f->AbreEmpresa();
        auto *cor = qobject_cast<CorEmpresaDelegate *>(f->DBGrid1->itemDelegate());
        ASSERT_NE(cor, nullptr);
        QAbstractItemModel *m = f->DBGrid1->model();
        while (m->canFetchMore({}))
            m->fetchMore({});
        ASSERT_EQ(m->rowCount(), 4);
        for (int linha = 0; linha < 4; ++linha)
            for (int coluna = 0; coluna < m->columnCount(); ++coluna)
                EXPECT_EQ(cor->corDoTexto(m->index(linha, coluna)), linha == 3 ? QColor(Qt::red) : QColor(Qt::black))
                    << linha << " " << coluna;
    });
}

TEST_F(EmpresasForm, PesquisaTomaPorcentoSublinhadoETextoLongoComoEscritos)
{
    const QString longa = QStringLiteral("COMERCIO DE PECAS E ACESSORIOS PARA VEICULOS AUTOMOTORE");
    empresa(5, QStringLiteral("LOJA 100% NATURAL"));
    empresa(6, QStringLiteral("CASA_NOVA"));
    empresa(7, longa);
    loga(true);
    trabalhaCom(1);
    const struct
    {
        QString texto;
        QList<int> codigos;
    } casos[] = {
        {QStringLiteral("%"), {5}},
        {QStringLiteral("_"), {6}},
        {longa.left(54).toLower(), {7}},
        {longa + QStringLiteral("S LTD"), {}},
        {QStringLiteral("3x"), {}},
    };
    mostra(0, [&](TfrmEmpresas *f) {
        for (const auto &c : casos) {
            f->edtPes->clear();
            QTest::keyClicks(f->edtPes, c.texto);
            QTest::keyClick(f->edtPes, Qt::Key_Return);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(codigosDe(dm->OS_Empresas), c.codigos) << c.texto.toStdString();
        }
    });
    EXPECT_TRUE(mensagens().isEmpty());
}

TEST_F(EmpresasForm, EscolhaPeloTecladoFechaComUmaEFicaComDuas)
{
    loga(true);
    trabalhaCom(1);
    const struct
    {
        const char *texto;
        bool aberta;
        QList<int> codigos;
    } casos[] = {{"merc", false, {3}}, {"padaria", true, {1, 2}}};
    for (const auto &c : casos) {
        bool aberta = !c.aberta;
        mostra(1, [&](TfrmEmpresas *f) {
            QTest::keyClicks(f->edtPes, QString::fromLatin1(c.texto));
            QTest::keyClick(f->edtPes, Qt::Key_Return);
            aberta = f->isVisible();
        });
        EXPECT_EQ(aberta, c.aberta) << c.texto;
        EXPECT_EQ(codigosDe(dm->OS_Empresas), c.codigos) << c.texto;
    }
}

// The company's service is chosen from the shipped list of the law, shown as
// number and text; the column keeps the number.
TEST_F(EmpresasForm, ServicoEscolhidoDaListaDaLeiGuardaONumero)
{
    using namespace kx::lookup;
    const LookupDataFile data = LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
    replaceTable(dm->DB_Main, QStringLiteral("T_SERVICO"), data.sectionsOf(QStringLiteral("T_SERVICO")));
    loga(true);
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnEdiClick();
        ASSERT_EQ(f->cmbCodServ->count(), 204);
        EXPECT_EQ(f->cmbCodServ->itemText(0), QStringLiteral("01.01  Análise e desenvolvimento de sistemas."));
        const int contabilidade = f->cmbCodServ->findText(QStringLiteral("17.19"), Qt::MatchStartsWith);
        ASSERT_GE(contabilidade, 0);
        EXPECT_EQ(f->cmbCodServ->itemText(contabilidade),
                  QStringLiteral("17.19  Contabilidade, inclusive serviços técnicos e auxiliares."));
        f->cmbCodServ->setCurrentIndex(contabilidade);
        emit f->cmbCodServ->activated(contabilidade);
        dm->OS_Empresas->setValue(QStringLiteral("COD_TRIB"), QStringLiteral("N"));
        f->btnSalClick();
        EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Browse);
        // the two information pages carry their texts
        for (QWidget *pagina : {f->TabDesoneracao, f->TabAtividadesSN}) {
            auto *texto = pagina->findChild<QPlainTextEdit *>();
            ASSERT_TRUE(texto);
            EXPECT_GT(texto->toPlainText().size(), 800);
        }
        EXPECT_TRUE(f->TabAtividadesSN->findChild<QPlainTextEdit *>()->toPlainText().contains(
            QStringLiteral("Anexo IV")));
    });
    EXPECT_EQ(scalar(QStringLiteral("select COD_SERV from O_EMPRESA where COD_EMP = 2")).toString(), QStringLiteral("17.19"));
}

// The list shows a whole CNPJ.
TEST_F(EmpresasForm, ListaMostraOCnpjInteiro)
{
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '88.888.888/0001-88' where COD_EMP = 2"));
    loga(true);
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        f->AbreEmpresa();
        const int coluna = f->DBGrid1->datasetModel()->columnOfField(QStringLiteral("CPF_CNPJ"));
        ASSERT_GE(coluna, 0);
        EXPECT_GE(f->DBGrid1->columnWidth(coluna),
                  f->DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("88.888.888/0001-88")) + 8);
    });
}
