#include "app/Modulos.h"
#include "platform/ui/Form.h"
#include "tests/app/shell_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

// What a new user types by mistake: nothing, letters for digits, dates that
// do not exist, a sign, a number with two points, a novel, an apostrophe.
const QStringList &junk()
{
    static const QStringList values{QString(),
                                    QStringLiteral("abc"),
                                    QStringLiteral("31/02/2024"),
                                    QStringLiteral("99/99/9999"),
                                    QStringLiteral("-1"),
                                    QStringLiteral("1.2.3"),
                                    QString(300, QLatin1Char('x')),
                                    QStringLiteral("'")};
    return values;
}

// The application's error handler's own words and a database's raw ones:
// neither is what a typing mistake should get.
bool isRawError(const QString &text)
{
    static const char *const marks[] = {"Houve um erro no banco de dados e a operação foi interrompida",
                                        "Houve um erro e a operação foi interrompida",
                                        "Houve um erro desconhecido",
                                        "Dynamic SQL Error",
                                        "conversion error",
                                        "arithmetic exception",
                                        "string right truncation",
                                        "value exceeds the range for valid",
                                        "SQLCODE",
                                        "violation of",
                                        "validation error for column"};
    for (const char *m : marks)
        if (text.contains(QString::fromUtf8(m), Qt::CaseInsensitive))
            return true;
    return false;
}

// The boxes a user types in: line edits, masked and currency edits (all line
// edits) and editable combos; not the editors of grids and spin boxes.
QWidget *typingBox(QLineEdit *edit, QDialog *form)
{
    if (edit->window() != form || !edit->isVisible() || !edit->isEnabled())
        return nullptr;
    QWidget *box = edit;
    if (auto *combo = qobject_cast<QComboBox *>(edit->parentWidget()))
        box = combo;
    else if (edit->isReadOnly())
        return nullptr;
    for (QWidget *p = box->parentWidget(); p && p != form; p = p->parentWidget())
        if (qobject_cast<QAbstractItemView *>(p) || qobject_cast<QAbstractSpinBox *>(p))
            return nullptr;
    return box;
}

QLineEdit *lineOf(QWidget *box)
{
    if (auto *combo = qobject_cast<QComboBox *>(box))
        return combo->lineEdit();
    return qobject_cast<QLineEdit *>(box);
}

QString nameOf(const QWidget *w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

} // namespace

class BadTyping : public ShellTest
{
protected:
    // With modulos the company keeps its books in every module (ICMS, service
    // tax, CIAP, condominium, cash) and has accounts and an employee, which
    // opens the forms' other paths.
    void startOffice(bool modulos)
    {
        seedOffice();
        seedCompany(1, QStringLiteral("EMPRESA MODELO LTDA"), QStringLiteral("11.222.333/0001-81"));
        if (modulos) {
            seed(QStringLiteral("update O_EMPRESA set MICMS = 'S', MISS = 'S', MCIAP = 'S', MCONDO = 'S', "
                                "MFINANCEIRO = 'S' where COD_EMP = 1"));
            // A chart of accounts and an employee, so that the books and the
            // payroll open on something.
            const struct { const char *code; int grade; const char *title; } chart[] = {
                {"1", 1, "ATIVO"}, {"1.1.1.01", 4, "CAIXA E BANCOS"}, {"1.1.1.01.001", 5, "CAIXA"},
                {"3.1.1.01.001", 5, "RECEITA DE VENDAS"}};
            for (const auto &a : chart)
                seed(QStringLiteral("insert into C_PLANO (COD_EMP, N_CONTA, GRAU, TITULO, ID_PLANO) "
                                    "values (1, :p0, :p1, :p2, gen_id(GEN_C_PLANO, 1))"),
                     {QString::fromLatin1(a.code), a.grade, QString::fromLatin1(a.title)});
            seed(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, ATIVO) "
                                "values (1, '00001', 'JOSE DA SILVA', '2020-03-02', 'S')"));
        }
        pointAtDatabase();
        // Every question gets the safe answer the scripted service gives
        // when none is queued; the messages are read below.
        dialogs->setFailureHandler([](const QString &) {});
        start();
        kx::registraModulos();
    }

    // The user's click brings the form back to the front first (a window
    // closed over it may have left another one active).
    static void click(QWidget *box)
    {
        QWidget *form = box->window();
        if (QApplication::activeWindow() != form) {
            form->activateWindow();
            QTest::qWaitForWindowActive(form, 200);
        }
        if (QLineEdit *line = lineOf(box))
            QTest::mouseClick(line, Qt::LeftButton);
        // The offscreen platform may count the form active after a dialog
        // over it went away while no widget of it has the focus: the window
        // is made active again, as the window system would on the click.
        if (!QApplication::focusWidget() && box) {
            reactivate(form);
            if (QLineEdit *line = lineOf(box))
                QTest::mouseClick(line, Qt::LeftButton);
        }
    }

    static bool holdsFocus(QWidget *box)
    {
        QWidget *f = QApplication::focusWidget();
        return f && (f == box || box->isAncestorOf(f));
    }

    // Clears the focused box, types the text and leaves it with Tab.
    static void type(const QString &text)
    {
        QWidget *f = QApplication::focusWidget();
        if (!f)
            return;
        const QPointer<QWidget> form = f->window();
        if (auto *line = qobject_cast<QLineEdit *>(f))
            line->selectAll();
        else if (auto *combo = qobject_cast<QComboBox *>(f); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        QTest::keyClick(f, Qt::Key_Backspace);
        if (!text.isEmpty() && QApplication::focusWidget())
            QTest::keyClicks(QApplication::focusWidget(), text);
        if (QWidget *now = QApplication::focusWidget())
            QTest::keyClick(now, Qt::Key_Tab);
        QCoreApplication::processEvents();
        reactivate(form);
    }

    // A window shown over the form and closed at once (a chooser the walk
    // declines) may leave no window active where the window system would
    // give the form back its focus: so it is given back.
    static void reactivate(QPointer<QWidget> form)
    {
        if (form && form->isVisible() && !QApplication::focusWidget()) {
            QApplication::setActiveWindow(nullptr);
            QApplication::setActiveWindow(form);
        }
    }

    void report(const QString &where, qsizetype from, QStringList &faults)
    {
        const auto &shown = dialogs->shown();
        for (qsizetype i = from; i < shown.size(); ++i) {
            if (log)
                qInfo().noquote() << where << "->" << kx::ui::ScriptedDialogService::describe(shown[i]);
            if (isRawError(shown[i].text))
                faults << where + QStringLiteral(": ") + shown[i].text.simplified();
        }
    }

    // Types junk in the form's boxes, then presses its main buttons on what
    // the junk left. Returns the faults seen.
    QStringList typeJunk(QDialog *form)
    {
        QStringList faults;
        const QString formName = QString::fromLatin1(form->metaObject()->className());
        QPointer<QDialog> alive(form);
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form))
            return {formName + QStringLiteral(": a janela não ficou ativa")};
        QList<QPointer<QWidget>> walked;
        typeInBoxes(form, walked, faults);
        // A new record shows the boxes of the register.
        if (alive && alive->isVisible())
            if (QAbstractButton *novo = actionButton(form, {QStringLiteral("Novo"), QStringLiteral("Incluir")})) {
                press(novo, formName, faults);
                if (alive && alive->isVisible())
                    typeInBoxes(form, walked, faults);
            }
        for (const QString &action : actions()) {
            if (!alive || !alive->isVisible())
                break;
            if (QAbstractButton *b = actionButton(form, {action}))
                press(b, formName, faults);
        }
        // The record there is, given up first if the save was refused, is
        // edited with the same junk and saved.
        if (alive && alive->isVisible())
            if (QAbstractButton *cancelar = actionButton(form, {QStringLiteral("Cancelar")}))
                press(cancelar, formName, faults);
        if (alive && alive->isVisible())
            if (QAbstractButton *editar = actionButton(form, {QStringLiteral("Editar"), QStringLiteral("Alterar")})) {
                press(editar, formName, faults);
                QList<QPointer<QWidget>> again;
                if (alive && alive->isVisible())
                    typeInBoxes(form, again, faults);
                if (alive && alive->isVisible())
                    if (QAbstractButton *b = actionButton(form, {QStringLiteral("Salvar"), QStringLiteral("Gravar")}))
                        press(b, formName, faults);
            }
        if (alive && alive->isVisible() && !alive->isEnabled())
            faults << formName + QStringLiteral(": formulário desabilitado depois da digitação");
        return faults;
    }

    // The buttons that run what a form is for, pressed once each after the
    // junk; the questions they ask get the safe answer.
    static const QStringList &actions()
    {
        static const QStringList names{QStringLiteral("Salvar"),   QStringLiteral("Gravar"),
                                       QStringLiteral("Calcular"), QStringLiteral("Gerar"),
                                       QStringLiteral("Processar"), QStringLiteral("Confirmar"),
                                       QStringLiteral("Visualizar"), QStringLiteral("Imprimir"),
                                       QStringLiteral("Executar"), QStringLiteral("OK")};
        return names;
    }

    static QAbstractButton *actionButton(QDialog *form, const QStringList &names)
    {
        for (QAbstractButton *b : form->findChildren<QAbstractButton *>()) {
            const QString text = b->text().remove(QLatin1Char('&')).trimmed();
            if (b->window() == form && b->isVisible() && b->isEnabled() && names.contains(text, Qt::CaseInsensitive))
                return b;
        }
        return nullptr;
    }

    void press(QAbstractButton *button, const QString &formName, QStringList &faults)
    {
        const QString where = formName + QStringLiteral(" [") + button->text().remove(QLatin1Char('&')).trimmed()
            + QLatin1Char(']');
        QPointer<QWidget> form = button->window();
        QPointer<QAbstractButton> alive(button);
        // An input box the button asks for gets junk typed in it, once of
        // each kind.
        for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("31/02/2024"), QString(300, QLatin1Char('x'))}) {
            if (!alive || !alive->isVisible() || !alive->isEnabled() || !form || !form->isVisible())
                break;
            const qsizetype before = dialogs->shown().size();
            dialogs->input(typed);
            reactivate(form);
            QTest::mouseClick(alive, Qt::LeftButton);
            QCoreApplication::processEvents();
            reactivate(form);
            report(where + QStringLiteral(" \"") + typed.left(12) + QLatin1Char('"'), before, faults);
            // No input box took it: the answer is not left for another form.
            if (dialogs->pending() > 0) {
                QString unused;
                dialogs->inputQuery(QString(), QString(), unused);
            }
        }
    }

    // What the user types to be let go of a box that refused what it held:
    // its text of before, else a number, a date, a month, a year, a letter.
    // False (a fault) when none lets the focus go: the form is stuck there.
    bool settle(QWidget *box, const QString &original, const QString &where, QStringList &faults)
    {
        static const QStringList fixes{QStringLiteral("1"), QStringLiteral("01/01/2024"), QStringLiteral("01/2024"),
                                       QStringLiteral("2024"), QStringLiteral("A")};
        for (const QString &fix : QStringList{original} + fixes) {
            const qsizetype before = dialogs->shown().size();
            type(fix);
            report(where + QStringLiteral(" (desfeito com \"") + fix + QStringLiteral("\")"), before, faults);
            if (!box || !holdsFocus(box))
                return true;
        }
        faults << where + QStringLiteral(": a caixa não deixa sair o foco com nada que se digite");
        return false;
    }

    // Types each junk value in each box of the form not walked yet and leaves
    // it with Tab, as the keys arrive from the window system.
    void typeInBoxes(QDialog *form, QList<QPointer<QWidget>> &walked, QStringList &faults)
    {
        QPointer<QDialog> alive(form);
        typeInShownBoxes(form, walked, faults);
        // The form's other pages, as the user clicks their tabs.
        QList<QPointer<QTabWidget>> pages;
        for (QTabWidget *t : form->findChildren<QTabWidget *>())
            pages << t;
        for (const QPointer<QTabWidget> &t : pages)
            for (int i = 0; t && i < t->count(); ++i) {
                if (!alive || !alive->isVisible())
                    return;
                if (t->window() != form || !t->isVisible() || !t->isEnabled() || !t->isTabEnabled(i)
                    || t->currentIndex() == i)
                    continue;
                reactivate(form);
                QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                if (t && t->currentIndex() == i && alive && alive->isVisible())
                    typeInShownBoxes(form, walked, faults);
            }
    }

    void typeInShownBoxes(QDialog *form, QList<QPointer<QWidget>> &walked, QStringList &faults)
    {
        const QString formName = QString::fromLatin1(form->metaObject()->className());
        QPointer<QDialog> alive(form);
        QList<QPointer<QWidget>> boxes;
        for (QLineEdit *e : form->findChildren<QLineEdit *>())
            if (QWidget *box = typingBox(e, form); box && !boxes.contains(box) && !walked.contains(box))
                boxes << box;
        walked << boxes;
        if (log)
            qInfo().noquote() << formName << boxes.size() << "caixas";
        for (const QPointer<QWidget> &box : boxes) {
            if (!box || !lineOf(box))
                continue;
            const QString original = lineOf(box)->text();
            // A box Tab does not leave (the form's only stop) keeps the focus
            // whatever it holds.
            bool alone = false;
            {
                click(box);
                const qsizetype before = dialogs->shown().size();
                if (box && holdsFocus(box)) {
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                    // Kept without a word: Tab has nowhere else to go.
                    alone = box && holdsFocus(box) && dialogs->shown().size() == before;
                }
                const QString where = formName + QLatin1Char('.') + (box ? nameOf(box) : QString());
                report(where + QStringLiteral(" (intacta)"), before, faults);
                if (!box || !lineOf(box))
                    continue;
                // A box that must be filled keeps the focus until it is.
                if (!alone && holdsFocus(box) && !settle(box, original, where, faults))
                    continue;
            }
            for (const QString &value : junk()) {
                if (!alive || !alive->isVisible())
                    return;
                if (!box || !box->isVisible() || !box->isEnabled() || !lineOf(box))
                    break;
                const QString where = formName + QLatin1Char('.') + nameOf(box) + QStringLiteral(" \"")
                    + value.left(12) + (value.size() > 12 ? QStringLiteral("…") : QString()) + QLatin1Char('"');
                const qsizetype before = dialogs->shown().size();
                // The user clicks the box; the keys go where the focus is.
                click(box);
                if (!box || !lineOf(box))
                    break;
                // The box left last may send the focus on (to a button), or
                // refuse to let it go until it is filled: the user puts that
                // right and clicks again.
                if (QWidget *other = QApplication::focusWidget(); !holdsFocus(box) && other) {
                    if (auto *held = qobject_cast<QLineEdit *>(other); held && held->window() == form)
                        settle(held, held->text(), where + QStringLiteral(" em ") + nameOf(held), faults);
                    if (box)
                        click(box);
                }
                if (!box || !lineOf(box))
                    break;
                if (!holdsFocus(box)) {
                    report(where, before, faults);
                    QWidget *f = QApplication::focusWidget();
                    faults << where + QStringLiteral(": o clique não leva o foco à caixa (está em ")
                            + (f ? nameOf(f) + QLatin1Char('/') + nameOf(f->window()) : QStringLiteral("nenhuma"))
                            + QLatin1Char(')');
                    break;
                }
                type(value);
                const bool kept = box && !alone && holdsFocus(box);
                report(where, before, faults);
                // A refused value keeps the focus until the user puts right
                // what he typed.
                if (kept && !settle(box, original, where, faults))
                    break;
            }
        }
    }

    void walk(bool modulos);

    const bool log = qEnvironmentVariableIsSet("KX_BAD_TYPING_LOG");
};

// Every form the registry opens, opened on a company, gets junk typed in
// every box it shows and each box left with Tab: none may crash the
// program, bring up a raw database or conversion error, or be left disabled.
void BadTyping::walk(bool modulos)
{
    startOffice(modulos);
    QElapsedTimer clock;
    clock.start();

    // The forms the payroll and the books open over themselves read what
    // those have open: they are walked over them, not on their own.
    const QStringList keys = kx::ui::ModuleRegistry::chaves();
    QMap<QString, QStringList> hosted;
    for (const QString &key : keys)
        if (key.startsWith(QLatin1String("TPR_")))
            hosted[QStringLiteral("TPESSOAL")] << key;
    for (const char *key : {"TCF_SPED", "TCF_Alocacao", "TCF_ECF", "TCF_FCONT", "TCF_DMPL", "TCF_DLPA", "TCF_NEXP",
                            "TCF_DFC", "TCR_Disponivel", "TCR_DUP"})
        if (keys.contains(QLatin1String(key)))
            hosted[QStringLiteral("TCF_CONTABIL")] << QString::fromLatin1(key);
    QStringList guests;
    for (const QStringList &g : hosted)
        guests << g;

    QStringList walked, faults;
    int depth = 0;
    bool openingGuest = false;
    const kx::ui::ModalHandler previous = kx::ui::setModalHandler([&](QDialog *form) {
        // What a box opens while being left (a search, a register) is closed.
        if (depth > 0 && !openingGuest) {
            form->done(QDialog::Rejected);
            return;
        }
        const bool guest = openingGuest;
        openingGuest = false;
        ++depth;
        const QString name = QString::fromLatin1(form->metaObject()->className()).section(QStringLiteral("::"), -1);
        walked << name;
        QPointer<QDialog> alive(form);
        if (!guest)
            for (const QString &key : hosted.value(name)) {
                if (!alive || !alive->isVisible())
                    break;
                if (log)
                    qInfo().noquote() << "==" << name << ">" << key;
                openingGuest = true;
                kx::ui::ModuleRegistry::abreSeRegistrado(key, form, 0);
                openingGuest = false;
            }
        if (alive)
            faults << typeJunk(form);
        --depth;
        if (alive)
            alive->done(QDialog::Rejected);
    });
    for (const QString &key : keys) {
        if (guests.contains(key))
            continue;
        SCOPED_TRACE(key.toStdString());
        if (log)
            qInfo().noquote() << "==" << key;
        const qsizetype before = dialogs->shown().size();
        kx::ui::ModuleRegistry::abreSeRegistrado(key, win.get(), 0);
        if (log)
            for (qsizetype i = before; i < dialogs->shown().size(); ++i)
                qInfo().noquote() << "  " << kx::ui::ScriptedDialogService::describe(dialogs->shown()[i]);
    }
    kx::ui::setModalHandler(previous);
    if (log)
        qInfo() << "walked" << walked.size() << "forms in" << clock.elapsed() << "ms";

    EXPECT_GE(walked.size(), 20) << walked.join(QLatin1Char(' ')).toStdString();
    for (const QString &guest : guests)
        EXPECT_TRUE(walked.contains(guest)) << guest.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BadTyping, EveryBoxOfEveryFormTakesJunkWithoutARawError)
{
    walk(false);
}

TEST_F(BadTyping, EveryBoxTakesJunkInACompanyOfEveryModule)
{
    walk(true);
}
