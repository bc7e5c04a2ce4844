#include "darf_fixture.h"

#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "taxes/Browser.h"
#include "taxes/RU_DARF.h"
#include "taxes/RU_DAS.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using kx::taxes::poeNoTopo;

TEST(DarfPortalEnderecos, TheAddressListKeepsTheMostRecentFirstAndEachOnce)
{
    const struct
    {
        QStringList antes;
        const char *endereco;
        QStringList depois;
    } casos[] = {
        {{}, "a.gov.br", {"a.gov.br"}},
        {{"b.gov.br", "a.gov.br"}, "c.gov.br", {"c.gov.br", "b.gov.br", "a.gov.br"}},
        {{"c.gov.br", "b.gov.br", "a.gov.br"}, "a.gov.br", {"a.gov.br", "c.gov.br", "b.gov.br"}},
        {{"c.gov.br", "B.gov.br"}, "b.GOV.br", {"b.GOV.br", "c.gov.br"}},
    };
    for (const auto &c : casos) {
        QStringList lista = c.antes;
        poeNoTopo(lista, QLatin1String(c.endereco));
        EXPECT_EQ(lista, c.depois) << c.endereco;
    }
    EXPECT_TRUE(kx::taxes::entradaSimplesNacional(2011).endsWith(
        QStringLiteral("/SimplesNacional/controleacesso/autentica.aspx?id=5")));
    EXPECT_TRUE(kx::taxes::entradaSimplesNacional(2012).endsWith(
        QStringLiteral("/SimplesNacional/controleacesso/autentica.aspx?id=20")));
}

namespace {

// The portal window over the working company (7), the desktop's browser
// replaced by a list of the addresses it was asked to open.
class DarfPortal : public DarfTest
{
protected:
    void SetUp() override
    {
        DarfTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '07.000.000/0001-07', CPF_RESP = '123.456.789-09', "
                            "COD_ACESSO = '1234.5678-90' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
        anterior = kx::sys::setDocumentOpener([this](const QUrl &u) {
            abertos << u.toString();
            return true;
        });
    }

    void TearDown() override
    {
        kx::sys::setDocumentOpener(anterior);
        DarfTest::TearDown();
    }

    static QStringList lista(const TFrmInternet *f)
    {
        QStringList r;
        for (int i = 0; i < f->URLs->count(); ++i)
            r << f->URLs->itemText(i);
        return r;
    }

    static void digita(TFrmInternet *f, const QString &endereco)
    {
        f->URLs->lineEdit()->selectAll();
        QTest::keyClicks(f->URLs->lineEdit(), endereco);
        QTest::keyClick(f->URLs->lineEdit(), Qt::Key_Return);
    }

    QStringList abertos;
    kx::sys::DocumentOpener anterior;
};

const QString Entrada = QStringLiteral("https://www8.receita.fazenda.gov.br/SimplesNacional/controleacesso/autentica.aspx?id=");

} // namespace

// The login page of the current year opens in the desktop's browser; the
// working company's values wait without punctuation for the copy buttons.
TEST_F(DarfPortal, TheWindowOpensTheLoginPageAndOffersTheValuesAsDigits)
{
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    QPointer<TFrmInternet> f = TFrmInternet::abre(nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Internet - Kordex"));
    EXPECT_TRUE(abertos.isEmpty()); // once the window is up
    QApplication::processEvents();
    EXPECT_EQ(abertos, QStringList{Entrada + QLatin1String("20")});
    EXPECT_EQ(lista(f), QStringList{Entrada + QLatin1String("20")});
    EXPECT_EQ(f->StatusBar1->text(), Entrada + QLatin1String("20"));
    const QList<QPair<QPushButton *, QString>> copias{{f->BitBtnCnpj, QStringLiteral("07000000000107")},
                                                      {f->BitBtnCpf, QStringLiteral("12345678909")},
                                                      {f->BitBtnAcesso, QStringLiteral("1234567890")}};
    for (const auto &[botao, texto] : copias) {
        QTest::mouseClick(botao, Qt::LeftButton);
        EXPECT_EQ(QApplication::clipboard()->text(), texto);
    }
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.isNull());
}

// With the DAS form open the start page follows its period's year.
TEST_F(DarfPortal, TheStartPageFollowsTheYearOfTheOpenDasForm)
{
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    for (const auto &[periodo, id] : {std::pair{"12/2011", "5"}, std::pair{"01/2012", "20"}}) {
        abertos.clear();
        TRF_DAS das;
        das.cp->setValue(QLatin1String(periodo));
        TFrmInternet *f = TFrmInternet::abre(&das);
        QApplication::processEvents();
        EXPECT_EQ(abertos, QStringList{Entrada + QLatin1String(id)}) << periodo;
        f->close();
    }
}

// A typed address opens and goes to the top of the list; one already listed,
// in any case, is not added twice; one chosen from the list moves to the top.
TEST_F(DarfPortal, TheAddressBoxKeepsItsListAsTheUserGoes)
{
    TFrmInternet *f = TFrmInternet::abre(nullptr);
    QApplication::processEvents();
    const QString inicio = lista(f).value(0);
    digita(f, QStringLiteral("https://a.gov.br"));
    digita(f, QStringLiteral("https://b.gov.br"));
    EXPECT_EQ(lista(f), (QStringList{"https://b.gov.br", "https://a.gov.br", inicio}));
    digita(f, QStringLiteral("https://A.gov.br"));
    EXPECT_EQ(lista(f), (QStringList{"https://A.gov.br", "https://b.gov.br", inicio}));
    EXPECT_EQ(abertos.size(), 4);

    f->URLs->showPopup();
    QAbstractItemView *v = f->URLs->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v->window()));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(2, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(lista(f), (QStringList{inicio, "https://A.gov.br", "https://b.gov.br"}));
    EXPECT_EQ(abertos.size(), 5);
    EXPECT_EQ(abertos.last(), inicio);
    EXPECT_EQ(f->URLs->currentText(), inicio);
    f->close();
}

// "Portal DAS" of the DARF form offers the listed company's values, and the
// window stays open when the DARF form closes.
TEST_F(DarfPortal, TheDarfsPortalButtonOffersTheListedCompanyAndOutlivesTheForm)
{
    exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '10.000.000/0001-10', CPF_RESP = '987.654.321-00', "
                        "COD_ACESSO = '000111222333' where COD_EMP = 10"));
    QPointer<TFrmInternet> janela;
    dialogos.mostra<TRF_DARF>(0, [&](TRF_DARF *f) {
        const QList<QRadioButton *> itens = f->RadioGroup2->findChildren<QRadioButton *>();
        QTest::mouseClick(itens.at(kx::taxes::SimplesNacional), Qt::LeftButton);
        ASSERT_TRUE(f->BitBtn1->isVisible());
        ASSERT_TRUE(f->protocolo.IBQuery1->locate(QStringLiteral("COD_EMP"), 10));
        QTest::mouseClick(f->BitBtn1, Qt::LeftButton);
        janela = f->findChild<TFrmInternet *>();
        ASSERT_FALSE(janela.isNull());
        QApplication::processEvents();
        EXPECT_EQ(janela->edtCnpj->text(), QStringLiteral("10000000000110"));
        EXPECT_EQ(janela->edtCpfResp->text(), QStringLiteral("98765432100"));
        EXPECT_EQ(janela->edtCodAcesso->text(), QStringLiteral("000111222333"));
    });
    ASSERT_FALSE(janela.isNull());
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(janela->parent(), nullptr);
    EXPECT_EQ(abertos.size(), 1);
    janela->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
}
