#include "common/DocumentValidation.h"
#include "platform/cert/CertificateDialog.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "registers/UEmpresas.h"
#include "registers/UEmpresasRegras.h"
#include "tests/registers/empresas_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QHeaderView>

using kx::ui::Button;
using namespace kx::registers;

namespace {

class EmpresasCadastro : public EmpresasForm
{
protected:
    void SetUp() override
    {
        EmpresasForm::SetUp();
        exec(QStringLiteral("insert into T_CNAE (COD_CNAE, DESCRICAO, GRISCO, RAT, FPAS) "
                            "values ('1091101', 'PADARIA', 2, 3, '507')"));
        exec(QStringLiteral("insert into T_FPAS (COD_FPAS, DESCRICAO, COD_TERC) values ('507', 'INDUSTRIA', '0115')"));
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'N' where COD_EMP = 2"));
        loga(true);
        trabalhaCom(2);
    }

    QVariant coluna(const char *nome)
    {
        return scalar(QStringLiteral("select %1 from O_EMPRESA where COD_EMP = 2").arg(QLatin1String(nome)));
    }

    // Edits company 2, runs the action, then saves.
    void editaESalva(const std::function<void(TfrmEmpresas *)> &acao, const QList<Button> &respostas = {})
    {
        mostra(0, [&](TfrmEmpresas *f) {
            f->btnEdiClick();
            acao(f);
            f->btnSalClick();
            EXPECT_EQ(dm->OS_Empresas->state(), Dataset::State::Browse);
        }, respostas);
    }

    QStringList titulos(kx::ui::DataGrid *g)
    {
        QStringList r;
        auto *m = g->model();
        QHeaderView *h = g->horizontalHeader();
        for (int v = 0; v < h->count(); ++v) {
            const int c = h->logicalIndex(v);
            if (!g->isColumnHidden(c))
                r << m->headerData(c, Qt::Horizontal).toString();
        }
        return r;
    }
};

} // namespace

TEST_F(EmpresasCadastro, ValoresSugeridosDasTabelas)
{
    struct Caso
    {
        const char *nome;
        QVariant patAntes, fapAntes;
        QString fpasAntes, codTrib;
        double pat;
        QString fpas, codTer;
        QVariant fap;
    } casos[] = {
        // Leaving the CNAE box gives the risk grade; the payroll page then keeps it.
        {"tudo em branco", QVariant(), QVariant(), QString(), QStringLiteral("N"), 2, QStringLiteral("507"),
         QStringLiteral("0115"), QVariant()},
        {"simples sem FAP", QVariant(), QVariant(), QString(), QStringLiteral("Y"), 2, QStringLiteral("507"),
         QStringLiteral("0115"), 1.0},
        {"valores digitados ficam", 1.5, 0.8, QStringLiteral("515"), QStringLiteral("Y"), 1.5, QStringLiteral("515"),
         QString(), 0.8},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        exec(QStringLiteral("update O_EMPRESA set ATIVI = '1091101', PAT = :p0, FAP = :p1, FPAS = :p2, "
                            "COD_TRIB = :p3, CODTER = null, COD_SN = '010101' where COD_EMP = 2"),
             {c.patAntes, c.fapAntes, c.fpasAntes.isEmpty() ? QVariant() : QVariant(c.fpasAntes), c.codTrib});
        trabalhaCom(2);
        editaESalva([&](TfrmEmpresas *f) {
            f->edtCnaeExit();
            EXPECT_EQ(f->lblCnae->text(), QStringLiteral("PADARIA"));
            f->PageControl2->setCurrentWidget(f->TabPessoal);
            f->edtFpasExit();
        });
        EXPECT_DOUBLE_EQ(coluna("PAT").toDouble(), c.pat);
        EXPECT_EQ(coluna("FPAS").toString().trimmed(), c.fpas);
        EXPECT_EQ(coluna("CODTER").toString().trimmed(), c.codTer);
        EXPECT_EQ(coluna("FAP"), c.fap);
    }
}

TEST_F(EmpresasCadastro, EscolhaDoControleDePonto)
{
    exec(QStringLiteral("update O_EMPRESA set PONTO = '04' where COD_EMP = 2"));
    trabalhaCom(2);
    editaESalva([&](TfrmEmpresas *f) {
        f->PageControl2->setCurrentWidget(f->TabPessoal);
        f->btnPontoClick();
        EXPECT_TRUE(f->rgPonto->isVisible());
        EXPECT_EQ(f->rgPonto->itemIndex(), 4);
        f->rgPontoClick(2);
        EXPECT_FALSE(f->rgPonto->isVisible());
    });
    EXPECT_EQ(coluna("PONTO").toString(), QStringLiteral("02"));
}

TEST_F(EmpresasCadastro, LogotipoCapturadoGravaBitmap)
{
    QImage imagem(4, 3, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    const QString jpg = QDir(program.path()).filePath(QStringLiteral("logo.JPG"));
    ASSERT_TRUE(imagem.save(jpg, "JPG"));
    const QString png = QDir(program.path()).filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(imagem.save(png, "PNG"));

    editaESalva([&](TfrmEmpresas *f) {
        dialogos.file(jpg);
        f->btnLogoClick();
        EXPECT_FALSE(f->imgLogo->pixmap().isNull());
    });
    const QByteArray gravado = coluna("LOGOTIPO").toByteArray();
    ASSERT_TRUE(gravado.startsWith("BM")) << gravado.left(8).toHex().toStdString();
    QImage lida;
    ASSERT_TRUE(lida.loadFromData(gravado, "BMP"));
    EXPECT_EQ(lida.size(), QSize(4, 3));

    // Cancelling the dialog keeps the logo; a file that is not BMP or JPG clears it.
    editaESalva([&](TfrmEmpresas *f) {
        dialogos.file(QString());
        f->btnLogoClick();
    });
    EXPECT_EQ(coluna("LOGOTIPO").toByteArray(), gravado);
    editaESalva([&](TfrmEmpresas *f) {
        dialogos.file(png);
        f->btnLogoClick();
    });
    EXPECT_TRUE(coluna("LOGOTIPO").isNull());
}

TEST_F(EmpresasCadastro, CertificadoEscolhidoGravaONumeroDeSerie)
{
    // The certificate passwords are kept in a secret store of this test only.
    const QByteArray configAntes = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(program.path()));
    const auto restaura = qScopeGuard([configAntes] { qputenv("XDG_CONFIG_HOME", configAntes); });
    // A throw-away certificate made with the openssl tool, in the configured folder.
    const QString pasta = QDir(program.path()).filePath(QStringLiteral("certs"));
    QDir().mkpath(pasta);
    QSettings(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Certificados/Pasta"), pasta);
    const QString chave = QDir(pasta).filePath(QStringLiteral("k.pem"));
    const QString cert = QDir(pasta).filePath(QStringLiteral("c.pem"));
    QProcess p;
    p.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                        QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                        chave, QStringLiteral("-out"), cert, QStringLiteral("-days"),
                                        QStringLiteral("30"), QStringLiteral("-subj"),
                                        QStringLiteral("/CN=PADARIA BETA:11222333000181"), QStringLiteral("-set_serial"),
                                        QStringLiteral("0xABCDEF01")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        GTEST_SKIP() << "openssl indisponível";
    p.start(QStringLiteral("openssl"), {QStringLiteral("pkcs12"), QStringLiteral("-export"), QStringLiteral("-inkey"),
                                        chave, QStringLiteral("-in"), cert, QStringLiteral("-out"),
                                        QDir(pasta).filePath(QStringLiteral("empresa.pfx")), QStringLiteral("-passout"),
                                        QStringLiteral("pass:segredo")});
    ASSERT_TRUE(p.waitForFinished(60000));
    ASSERT_EQ(p.exitCode(), 0);
    QFile::remove(chave);
    QFile::remove(cert);

    exec(QStringLiteral("update O_EMPRESA set NUM_SERIE = 'ANTIGO' where COD_EMP = 2"));
    trabalhaCom(2);
    // Cancelled: the serial already recorded stays.
    editaESalva([&](TfrmEmpresas *f) {
        dialogos.form(QStringLiteral("kx::cert::CertificateDialog"), [](QDialog *d) { d->reject(); });
        f->btnCertificadoClick();
    });
    EXPECT_EQ(coluna("NUM_SERIE").toString(), QStringLiteral("ANTIGO"));

    const QString pfx = QDir(pasta).filePath(QStringLiteral("empresa.pfx"));
    editaESalva([&](TfrmEmpresas *f) {
        dialogos.form(QStringLiteral("kx::cert::CertificateDialog"), [pfx](QDialog *d) {
            auto *c = qobject_cast<kx::cert::CertificateDialog *>(d);
            if (!c || !c->selectFile(pfx) || !c->choose()) {
                ADD_FAILURE() << "certificado não escolhido";
                d->reject();
            }
        });
        dialogos.password(QStringLiteral("segredo"));
        f->btnCertificadoClick();
    });
    EXPECT_EQ(coluna("NUM_SERIE").toString(), QStringLiteral("ABCDEF01"));
}

TEST_F(EmpresasCadastro, AvisosEMascarasAoSairDosCampos)
{
    editaESalva([&](TfrmEmpresas *f) {
        // Group 1 is for large companies: the choice is questioned, not refused.
        const auto itens = f->rgGrupoESocial->findChildren<QRadioButton *>();
        ASSERT_EQ(itens.size(), 4);
        itens.at(1)->click();
        f->rgGrupoESocialExit();
        itens.at(0)->click();
        f->rgGrupoESocialExit();
        dm->OS_Empresas->setValue(QStringLiteral("ESTADO"), QStringLiteral("SP"));
        f->cmbEstadoExit();
        EXPECT_EQ(dm->OS_Empresas->field(QStringLiteral("INSCRICAO_ESTADUAL"))->editMask(),
                  MascaraIE(QStringLiteral("99999999999999999999"), QStringLiteral("SP")));
        EXPECT_FALSE(f->edtInscEstadual->editMask().isEmpty());
        dm->OS_Empresas->setValue(QStringLiteral("CNF1"), QStringLiteral("99"));
        f->cmbCNF1Exit();
        EXPECT_EQ(f->cmbCNF1->currentText(), QStringLiteral("99 Pessoas Jurídicas em Geral"));
    }, {Button::Ok});
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_EQ(mensagens().first().text, MsgGrupoESocial1);
    EXPECT_EQ(coluna("MPISO").toString(), QStringLiteral("1"));
    EXPECT_EQ(coluna("CNF1").toString().trimmed(), QStringLiteral("99"));
}

TEST_F(EmpresasCadastro, PaginaFiscalSegueORegime)
{
    exec(QStringLiteral("insert into T_LP (COD_LP, COD_DARF, DESCRICAO, ALBC, ALBC_CSLL) "
                        "values ('01', '2089', 'COMERCIO', 8, 12)"));
    exec(QStringLiteral("update O_EMPRESA set COD_TRIB = 'P', MICMS = 'S', MISS = 'N', CODIRPJM = '01' "
                        "where COD_EMP = 2"));
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnEdiClick();
        f->PageControl2->setCurrentWidget(f->TabFiscal);
        EXPECT_TRUE(f->rgPorte->isVisible());
        EXPECT_TRUE(f->rgRegimeIcms->isVisible());
        EXPECT_TRUE(f->lblIrpjM->isVisible());
        EXPECT_TRUE(f->lblIrpjM->text().contains(QStringLiteral("8,00")));
        EXPECT_FALSE(f->lblIrpjS->isVisible());
        EXPECT_TRUE(f->chkPMIC->isVisible());
        EXPECT_FALSE(f->edtCodAcesso->isVisible());
        EXPECT_FALSE(f->chkAlserAlcom->isVisible());
        f->chkICMS->click();
        EXPECT_FALSE(f->rgPorte->isVisible());
        EXPECT_FALSE(f->lblIrpjM->isVisible());
        f->btnCanClick();
    });
}

TEST_F(EmpresasCadastro, CadastroMostraEstabelecimentosTomadoresECentrosDeCusto)
{
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (3, 'L1', '11.222.333/0001-81')"));
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (1, 'L9', '11.222.333/0001-81')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (3, 'T1', 'CLIENTE')"));
    trabalhaCom(3);
    mostra(0, [&](TfrmEmpresas *f) {
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 3));
        f->btnEdiClick();
        EXPECT_EQ(dm->OS_Lotacao->recordCount(), 1);
        EXPECT_EQ(dm->OS_Lotacao->field(QStringLiteral("CODLOTACAO"))->asString().trimmed(), QStringLiteral("L1"));
        EXPECT_EQ(dm->PS_Tomador->recordCount(), 1);
        EXPECT_EQ(dm->OS_Ccusto->recordCount(), 1);
        EXPECT_EQ(titulos(f->DBGridLotacao), (QStringList{QStringLiteral("Cod.Estab."), QStringLiteral("NRINSC"),
                                                          QStringLiteral("Tp Caepf")}));
        EXPECT_EQ(titulos(f->DBGridTomador),
                  (QStringList{QStringLiteral("Cod.Tom"), QStringLiteral("NRINSC"), QStringLiteral("TL")}));
        f->btnCanClick();
        EXPECT_EQ(titulos(f->DBGrid1).mid(0, 3), (QStringList{QStringLiteral("CD.EMP."),
                                                              QStringLiteral("RAZAO SOCIAL"),
                                                              QStringLiteral("CPF_CNPJ")}));
        EXPECT_EQ(titulos(f->DBGrid1).size(), 12);
    });
}

TEST_F(EmpresasCadastro, BotoesAbremAsTabelasEOsCadastros)
{
    const struct
    {
        QPushButton *TfrmEmpresas::*botao;
        const char *form;
        int tag;
    } casos[] = {
        {&TfrmEmpresas::btnCnae, "TTF_CNAE", 1},         {&TfrmEmpresas::btnNatuj, "TTF_Natuj", 1},
        {&TfrmEmpresas::btnCodRec, "TTF_CRFGTS", 0},     {&TfrmEmpresas::btnCodGps, "TTF_CRINSS", 0},
        {&TfrmEmpresas::btnFpas, "TTF_FPAS", 0},         {&TfrmEmpresas::btnSindicato, "TTF_Sindicato", 0},
        {&TfrmEmpresas::btnLotacao, "TOF_Lotacao", 0},   {&TfrmEmpresas::btnAmbiente, "TOF_CCusto", 0},
        {&TfrmEmpresas::btnTomador, "TPF_tomador", 0},
    };
    mostra(0, [&](TfrmEmpresas *f) {
        f->btnEdiClick();
        for (const auto &c : casos) {
            SCOPED_TRACE(c.form);
            int tag = -1;
            dialogos.form(QString::fromLatin1(c.form), [&tag](QDialog *d) {
                tag = static_cast<kx::ui::Form *>(d)->Tag();
                d->reject();
            });
            (f->*c.botao)->click();
            EXPECT_EQ(tag, c.tag);
        }
        f->btnCanClick();
    });
}

TEST_F(EmpresasCadastro, LinkDoFapAbreAPaginaConfigurada)
{
    QUrl aberto;
    kx::sys::DocumentOpener antes = kx::sys::setDocumentOpener([&aberto](const QUrl &u) {
        aberto = u;
        return true;
    });
    mostra(0, [&](TfrmEmpresas *f) { f->lblFapClick(); });
    EXPECT_TRUE(aberto.toString().endsWith(QStringLiteral("FapWeb/pages/login.xhtml"))) << aberto.toString().toStdString();
    QSettings(QDir(program.path()).filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Enderecos/FAP"), QStringLiteral("https://127.0.0.1/FapWeb/pages/login.xhtml"));
    mostra(0, [&](TfrmEmpresas *f) { f->lblFapClick(); });
    EXPECT_EQ(aberto.host(), QStringLiteral("127.0.0.1"));
    kx::sys::setDocumentOpener(antes);
}

TEST_F(EmpresasCadastro, CliqueNosRegimesAvisaEGrava)
{
    editaESalva([&](TfrmEmpresas *f) {
        f->rgTributacao->findChildren<QRadioButton *>().at(2)->click(); // Presumido
        f->rgRegime->findChildren<QRadioButton *>().at(1)->click();      // Competência
    }, {Button::Ok, Button::Ok});
    ASSERT_EQ(mensagens().size(), 2);
    for (const auto &m : mensagens()) {
        EXPECT_EQ(m.text, MsgMudancaRegime);
        EXPECT_EQ(m.messageKind, kx::ui::MessageKind::Plain);
    }
    EXPECT_EQ(coluna("COD_TRIB").toString(), QStringLiteral("P"));
    EXPECT_EQ(coluna("ATIVICO").toString().trimmed(), QStringLiteral("Compe"));
}

TEST_F(EmpresasCadastro, NovaEmpresaNaoMostraOsEstabelecimentosDaAnterior)
{
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (2, 'L1', '11.222.333/0001-81')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (2, 'T1', 'CLIENTE')"));
    trabalhaCom(2);
    mostra(0, [&](TfrmEmpresas *f) {
        ASSERT_EQ(dm->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger(), 2);
        f->btnNovClick();
        EXPECT_EQ(dm->OS_Lotacao->recordCount(), 0);
        EXPECT_EQ(dm->PS_Tomador->recordCount(), 0);
        f->btnCanClick();
    });
}

// The record's grids close the register as the list does, but a company
// being edited is not dropped without asking.
TEST_F(EmpresasCadastro, EscolhaNumaGradeDoCadastroEmEdicaoPergunta)
{
    exec(QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (3, 'L1', '11.222.333/0001-81')"));
    exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL) values (3, 'T1', 'CLIENTE')"));
    trabalhaCom(3);
    const QString pergunta = QStringLiteral("O registro em edição ainda não foi salvo. Deseja fechar sem salvá-lo ?");
    for (const bool duplo : {false, true}) {
        for (const Button resposta : {Button::No, Button::Yes}) {
            SCOPED_TRACE(testing::Message() << (duplo ? "duplo clique nos tomadores" : "Enter nos estabelecimentos")
                                            << (resposta == Button::Yes ? ", sim" : ", não"));
            const qsizetype antes = mensagens().size();
            bool aberto = false;
            Dataset::State estado = Dataset::State::Inactive;
            mostra(0, [&](TfrmEmpresas *f) {
                ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), 3));
                f->btnEdiClick();
                QTest::keyClicks(f->edtRazao, QStringLiteral(" LTDA"));
                kx::ui::DataGrid *g = duplo ? f->DBGridTomador : f->DBGridLotacao;
                for (QWidget *w = g; w; w = w->parentWidget()) // the grid's page on screen
                    for (QTabWidget *t : {f->PageControl1, f->PageControl2})
                        if (t->indexOf(w) >= 0)
                            t->setCurrentWidget(w);
                g->setFocus();
                dialogos.answer(resposta);
                if (duplo) {
                    int c = 0;
                    while (g->isColumnHidden(c))
                        ++c;
                    // A user's double click: the first click, then the second press as a double click.
                    const QPoint onde = g->visualRect(g->model()->index(0, c)).center();
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, onde);
                    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, onde);
                } else {
                    QTest::keyClick(g, Qt::Key_Return);
                }
                aberto = f->isVisible();
                estado = dm->OS_Empresas->state();
                if (aberto)
                    f->btnCanClick();
            });
            ASSERT_EQ(mensagens().size(), antes + 1);
            EXPECT_EQ(mensagens().last().text, pergunta);
            EXPECT_EQ(aberto, resposta == Button::No);
            if (resposta == Button::No)
                EXPECT_EQ(estado, Dataset::State::Edit);
            EXPECT_EQ(scalar(QStringLiteral("select RAZAO_SOCIAL from O_EMPRESA where COD_EMP = 3")).toString(),
                      QStringLiteral("MERCADO D'AVILA"))
                << "nothing saved";
        }
    }
}
