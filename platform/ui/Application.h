#pragma once

#include <QApplication>
#include <QString>

#include <exception>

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

// The text of the application's error dialog: a line in Portuguese, the
// error's own message (the database's, for a database error) underneath.
QString errorDialogText(const std::exception &error);

// What the application does with an error nobody handled: Abort stops
// silently; anything else cancels the datasets left half-posted and is shown
// through the dialog service.
void handleUncaught(std::exception_ptr error);

} // namespace kx::ui
