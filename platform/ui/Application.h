#pragma once

#include <QApplication>
#include <QString>

#include <exception>

class DbError;

namespace kx::ui {

// The program's application object. What a slot or an event handler lets
// through ends here instead of ending the program: the rows the interrupted
// operation left being edited or inserted are given up, the error is shown,
// and the window that was open stays open.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

// Loads Qt's Brazilian Portuguese translations (Debian package
// qt6-translations-l10n) into the application; false when none was found.
bool installPortugueseTranslations(QCoreApplication *app);

// The text of the application's error dialog: a line in Portuguese, the
// error's own message (the database's, for a database error) underneath.
QString errorDialogText(const std::exception &error);

// The forms' own message for a save the database refused.
QString saveFailedText();

// What a form shows when its save fails: a conflict with another desk (the
// row changed or deleted since it was read) in the conflict's own words, so
// that the user knows to look again instead of at the data typed; any other
// database error as the form's message. The row is left as the user had it.
void showSaveError(const DbError &error, const QString &formMessage = saveFailedText());

// What the application does with an error nobody handled: Abort stops
// silently; anything else cancels the datasets left half-posted and is shown
// through the dialog service.
void handleUncaught(std::exception_ptr error);

} // namespace kx::ui
