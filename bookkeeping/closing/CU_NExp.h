#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/ExplanatoryNotes.h"
#include "platform/ui/Form.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace kx::ui {
class MaskedEdit;
}

// The explanatory notes of the bookkeeping form's year: fifteen notes of
// paragraphs kept in the company's row of the period, the first five
// proposed while blank; printed on one page, kept as one text for the ECD
// file, saved by "&Fechar".
class TCF_NEXP : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_NEXP(const kx::bookkeeping::Ledger &ledger, QWidget *parent = nullptr);

    std::array<QTextEdit *, kx::bookkeeping::NoteCount> Memo{}; // Memo1 .. Memo15
    QLineEdit *Edit2 = nullptr;
    kx::ui::MaskedEdit *edtData = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QPushButton *btnImp = nullptr, *Button1 = nullptr, *btnFec = nullptr;

    void FormShow();
    void btnImpClick();
    void Button1Click();
    void btnFecClick();

    // The fifteen notes as the editors hold them.
    QStringList notes() const;
    QString pdfFolder() const { return m_pdfFolder; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::bookkeeping::Ledger m_ledger;
    kx::bookkeeping::NotesRows m_rows;
    kx::bookkeeping::NotesPeriod m_period;
    QString m_pdfFolder;
    bool m_shown = false;
};
