#pragma once

#include "platform/ui/Form.h"

#include <QList>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kx::bookkeeping {

// The digital book of the bookkeeping form's company and year: the PDF
// files of its digital-book folder put in order and joined into one.
class TCF_LDigital : public kx::ui::Form
{
    Q_OBJECT
public:
    TCF_LDigital(int company, int year, QWidget *parent = nullptr);

    QLineEdit *cpat = nullptr;
    QLabel *dir_pdf = nullptr;           // hidden
    QLabel *lblPasta = nullptr;          // the folder the lists show
    QListWidget *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QList<QLineEdit *> Edits;            // "1° :" .. "10° :"
    QPushButton *btnAcrescenta = nullptr;
    QPushButton *Button2 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLineEdit *arquivo = nullptr;
    QPushButton *BitBtn1 = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BtSair = nullptr;
    QPlainTextEdit *Memo1 = nullptr;

    void FormShow();
    void btnAcrescentaClick();
    void Button2Click();
    void BitBtn1Click();
    void Button1Click();

    // The folder the lists show, and showing another.
    QString shownFolder() const { return m_shown; }
    void showFolder(const QString &folder);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void openAddress(const QString &address);

    int m_company;
    int m_year;
    QString m_shown;
};

void registraLivroDigital();

} // namespace kx::bookkeeping
