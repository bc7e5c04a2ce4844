#pragma once

#include "bookkeeping/Ledger.h"
#include "bookkeeping/closing/EquityStatement.h"
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
}

// The statement of changes in equity of the bookkeeping form's year: the
// dates of its heading, the issue date and the page number; "&Gerar
// Relatório" prints it to Editor.txt and the preview.
class TCF_DMPL : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_DMPL(const kx::bookkeeping::Ledger &ledger, QWidget *parent = nullptr);

    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr, *edtDatae = nullptr;
    QLineEdit *edtNPP = nullptr;
    QPushButton *BitBtn3 = nullptr, *btnFec = nullptr;

    void FormShow();
    void BitBtn3Click();

    // The page as the controls give it; false (and said) when the page
    // number or the issue date does not convert.
    bool page(kx::bookkeeping::EquityPage &page) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    kx::bookkeeping::Ledger m_ledger;
    bool m_shown = false;
};

namespace kx::bookkeeping {
// The statements of the year opened from the bookkeeping form's report menu.
void registraDemonstracoesAnuais();
}
