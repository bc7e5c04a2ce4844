#pragma once

#include "updater/Updater.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

// The installer's wizard window: it shows the mode found at start-up and
// runs the install or the update when the user presses "Avançar".
class TfrmUkordex : public QDialog
{
    Q_OBJECT
public:
    // An empty folder means the folder of the running program.
    explicit TfrmUkordex(const QString &programFolder = QString(), QWidget *parent = nullptr);
    ~TfrmUkordex() override;

    // The run: install or update, lookup reload, parameters row; the window
    // closes when it ends, and stays open with the error shown when it fails.
    void abertura();
    void ImportaTXT();

    // Each line break (CR LF, LF or CR) becomes one blank; RetiraEnter4 only CR LF.
    static QString RetiraEnter(const QString &text);
    static void RetiraEnter4(QString &text);

    kx::updater::Updater &core() { return m_core; }
    int arrowGap() const { return m_gap; }

    QLabel *Image1 = nullptr;
    QLabel *lblTitulo = nullptr;
    QPlainTextEdit *memAviso = nullptr;
    QPushButton *btnAva = nullptr;
    QPushButton *btnCan = nullptr;
    QLabel *Label31 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QLabel *edtArq = nullptr;
    QTimer *Timer3 = nullptr;

public slots:
    void btnAvaClick();
    void btnCanClick();
    void Label31Click();
    void Timer3Timer();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void finish(int result);
    void applyArrowGap();

    kx::updater::Updater m_core;
    bool m_shown = false;
    bool m_running = false;
    bool m_finished = false;
    int m_gap = 10;
};
