#include "app/Modulos.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "platform/ui/Form.h"
#include "tests/app/shell_fixture.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QGuiApplication>
#include <QScreen>
#include <QTabWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include "platform/ui/DataGrid.h"
#include "platform/ui/ModuleRegistry.h"

namespace {

// A button inside a scrolled area is reached by scrolling; every other one
// must lie inside its window and the window inside the screen.
bool scrolls(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

QString rectText(const QRect &r)
{
    return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

QStringList outOfView(QDialog *form)
{
    QStringList faults;
    const QString name = QString::fromLatin1(form->metaObject()->className());
    const QRect screen = form->screen()->availableGeometry();
    if (!screen.contains(form->frameGeometry()))
        faults << name + QStringLiteral(": window ") + rectText(form->frameGeometry());
    for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
        if (!b->isVisible() || b->window() != form || scrolls(b, form))
            continue;
        const QRect inForm(b->mapTo(form, QPoint(0, 0)), b->size());
        const QRect onScreen(b->mapToGlobal(QPoint(0, 0)), b->size());
        if (!form->rect().contains(inForm) || !screen.contains(onScreen))
            faults << name + QStringLiteral(": \"") + b->text() + QStringLiteral("\" ") + rectText(onScreen);
    }
    return faults;
}

// Whether the widget is seen whole as things stand: inside every scrolled
// area above it as scrolled, inside its window, and the window on the screen.
bool seenWhole(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    const QWidget *window = w->window();
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (auto *area = qobject_cast<const QAbstractScrollArea *>(p))
            if (!area->viewport()->rect().contains(QRect(w->mapTo(area->viewport(), QPoint(0, 0)), w->size())))
                return false;
    return window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))
           && window->screen()->availableGeometry().contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

} // namespace

class EveryForm : public ShellTest
{
protected:
    // The program started on one company with every module registered.
    void startOffice()
    {
        seedOffice();
        seedCompany(1, QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("11.222.333/0001-81"));
        pointAtDatabase();
        // What the forms ask or say when opened bare is not this test's business.
        dialogs->setFailureHandler([](const QString &) {});
        start();
        kx::registraModulos();
    }
};

// Opens whatever the module registry opens, as a menu or a button would,
// on a notebook screen: each window shown must fit it with its buttons.
TEST_F(EveryForm, FitsA1366x768ScreenWithItsButtonsInView)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->geometry().size(), QSize(1366, 768))
        << "run it through ctest, which gives it the screen of tests/program/screen-1366x768.json";
    startOffice();

    QStringList walked, faults;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        walked << QString::fromLatin1(form->metaObject()->className());
        faults << outOfView(form);
        form->done(QDialog::Rejected);
    });
    const QStringList keys = kx::ui::ModuleRegistry::chaves();
    for (const QString &key : keys) {
        SCOPED_TRACE(key.toStdString());
        kx::ui::ModuleRegistry::abreSeRegistrado(key, win.get(), 0);
    }
    kx::ui::setModalHandler(previous);

    EXPECT_GE(walked.size(), 20) << walked.join(QLatin1Char(' ')).toStdString();
    for (const char *form : {"TCF_CONTABIL", "TfrmEmpresas"})
        EXPECT_TRUE(walked.contains(QLatin1String(form))) << form;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The forms that open over the bookkeeping form and read its year fit the
// same screen.
TEST_F(EveryForm, FormsOverTheBookkeepingFormFitToo)
{
    startOffice();

    QStringList walked, faults;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        // Forms of a namespace count by their own name.
        walked << QString::fromLatin1(form->metaObject()->className()).section(QStringLiteral("::"), -1);
        faults << outOfView(form);
        if (QLatin1String(form->metaObject()->className()) == QLatin1String("TCF_CONTABIL"))
            for (const char *key : {"TCF_SPED", "TCF_Alocacao", "TCF_ECF", "TCF_FCONT", "TCF_DMPL", "TCF_DLPA", "TCF_NEXP", "TCF_DFC", "TCR_Disponivel", "TCR_DUP"})
                kx::ui::ModuleRegistry::abreSeRegistrado(QString::fromLatin1(key), form, 0);
        form->done(QDialog::Rejected);
    });
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TCF_CONTABIL"), win.get(), 0);
    kx::ui::setModalHandler(previous);

    for (const char *form : {"TCF_SPED", "TCF_Alocacao", "TCF_ECF", "TCF_FCONT", "TCF_DMPL", "TCF_DLPA", "TCF_NEXP", "TCF_DFC", "TCR_Disponivel", "TCR_DUP"})
        EXPECT_TRUE(walked.contains(QLatin1String(form))) << form;
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The personnel form on a notebook: the month's amounts are seen whole
// without scrolling sideways, and the register's Salvar and Cancelar stand
// in view below its fields.
TEST_F(EveryForm, PersonnelAmountsAndRegisterButtonsInViewOnANotebook)
{
    seedOffice();
    seedCompany(1, QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("11.222.333/0001-81"));
    seed(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO, CAT, VINCULO) "
                        "values (1, '00001', 'ANA DA SILVA', '2024-03-01', 'S', 101, '10')"));
    seed(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, REFERENCIA, DATAP, TIPO) values "
                        "(gen_id(GEN_P_PROVENTOS, 1), 1, '00001', '100', 3000, '30 d', '2024-03-31', 'M')"));
    seed(QStringLiteral("update O_EMPRESA set DIAS_CULTO = '03/2024' where COD_EMP = 1"));
    pointAtDatabase();
    dialogs->setFailureHandler([](const QString &) {});
    start();
    kx::registraModulos();

    QStringList faults;
    bool visto = false;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        if (QLatin1String(form->metaObject()->className()) != QLatin1String("TPESSOAL")) {
            form->done(QDialog::Rejected);
            return;
        }
        visto = true;
        // the month opens by itself once the form is up
        auto *estado = form->findChild<QLabel *>(QStringLiteral("lblEnc"));
        if (!estado || !QTest::qWaitFor([estado] { return !estado->text().isEmpty(); }, 10000))
            faults << QStringLiteral("the month did not open");
        faults << outOfView(form);
        auto *resultados = form->findChild<kx::ui::DataGrid *>(QStringLiteral("DBGrid4"));
        if (!resultados || !resultados->isVisible())
            faults << QStringLiteral("the month's result lines are not shown");
        else if (resultados->horizontalScrollBar()->maximum() > 0
                 || resultados->mapTo(form, QPoint(resultados->width(), 0)).x() > form->width())
            faults << QStringLiteral("the month's amounts need a sideways scroll");
        for (QScrollArea *area : form->findChildren<QScrollArea *>())
            if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
                faults << QStringLiteral("a page scrolls sideways: ") + area->widget()->objectName();
        auto *editar = form->findChild<QPushButton *>(QStringLiteral("btnEdi"));
        if (editar)
            editar->click();
        for (const char *nome : {"btnSalCad", "btnDesCad"}) {
            auto *b = form->findChild<QPushButton *>(QLatin1String(nome));
            if (!b || !b->isVisible() || scrolls(b, form))
                faults << QLatin1String(nome) + QStringLiteral(" is not in view below the fields");
        }
        for (QScrollArea *area : form->findChildren<QScrollArea *>())
            if (area->isVisible() && area->horizontalScrollBar()->maximum() > 0)
                faults << QStringLiteral("the register scrolls sideways: ") + area->widget()->objectName();
        faults << outOfView(form);
        if (auto *cancelar = form->findChild<QPushButton *>(QStringLiteral("btnDesCad")))
            cancelar->click();
        form->done(QDialog::Rejected);
    });
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TPESSOAL"), win.get(), 0);
    kx::ui::setModalHandler(previous);
    EXPECT_TRUE(visto);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The button of the next step is seen on a notebook without scrolling: on a
// company without a chart the import's Confirma, and a lot's Salvar.
TEST_F(EveryForm, TheNextStepsButtonIsSeenOnANotebook)
{
    startOffice();
    dialogs->answer(kx::ui::Button::Yes); // the offer to import a standard chart

    QStringList faults;
    bool seen = false;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        auto *f = qobject_cast<TCF_CONTABIL *>(form);
        if (f) {
            seen = true;
            f->cpa->setText(QStringLiteral("2024"));
            f->cpaExit();
            if (!f->PanelImpPlano->isVisible())
                faults << QStringLiteral("the chart import is not offered");
            else if (!seenWhole(f->Button9))
                faults << QStringLiteral("the import's Confirma is out of view");
            f->PageControl1->setCurrentWidget(f->TabLan);
            if (!seenWhole(f->btnConfirma))
                faults << QStringLiteral("the lot's Salvar is out of view");
        }
        form->done(QDialog::Rejected);
    });
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TCF_CONTABIL"), win.get(), 0);
    kx::ui::setModalHandler(previous);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

// The cash form on a notebook: on every page, no heading or caption lies
// over another one.
TEST_F(EveryForm, TheCashFormsHeadingsDoNotOverlapOnANotebook)
{
    startOffice();
    QStringList faults;
    bool seen = false;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        if (QLatin1String(form->metaObject()->className()) == QLatin1String("TXF_CAIXA")) {
            seen = true;
            auto *pages = form->findChild<QTabWidget *>(QStringLiteral("pgc_Caixa"));
            for (int i = 0; pages && i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                QList<QWidget *> captioned;
                for (QWidget *w : form->findChildren<QWidget *>())
                    if (w->isVisible() && (qobject_cast<QGroupBox *>(w) || qobject_cast<QLabel *>(w)))
                        captioned << w;
                for (int a = 0; a < captioned.size(); ++a)
                    for (int b = a + 1; b < captioned.size(); ++b) {
                        QWidget *x = captioned[a], *y = captioned[b];
                        if (x->isAncestorOf(y) || y->isAncestorOf(x))
                            continue;
                        if (QRect(x->mapTo(form, QPoint(0, 0)), x->size()).intersects(QRect(y->mapTo(form, QPoint(0, 0)), y->size())))
                            faults << pages->tabText(i) + QStringLiteral(": ") + x->objectName() + QStringLiteral(" over ")
                                          + y->objectName();
                    }
            }
        }
        form->done(QDialog::Rejected);
    });
    kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TXF_CAIXA"), win.get(), 0);
    kx::ui::setModalHandler(previous);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}
