#pragma once

#include "bookkeeping/LalurBook.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Relatório Lalur": the three LALUR printouts of the bookkeeping form's
// year, opened from the LALUR tab.
class TCR_Lalur : public kx::ui::Form
{
    Q_OBJECT
public:
    // `year`: the year typed in the bookkeeping form.
    explicit TCR_Lalur(int year, QWidget *parent = nullptr);
    ~TCR_Lalur() override;

    QLineEdit *edtPagina = nullptr, *edtOrdem = nullptr, *edtMesi = nullptr, *edtMesf = nullptr;
    QCheckBox *chkAssina = nullptr;
    QPushButton *btnParteB = nullptr, *btnParteA = nullptr, *btnLancamentos = nullptr, *btnFechar = nullptr;

    enum class Printout { PartB, PartASummary, PartAFull };
    // Runs one printout to the preview; false when a field did not convert or
    // the run failed (and said so).
    bool imprime(Printout which);

    kx::bookkeeping::lalur::LalurBookFields fields() const;

protected:
    void done(int result) override;

private:
    int m_year;
};
