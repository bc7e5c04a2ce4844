#pragma once

#include "bookkeeping/BookTerms.h"
#include "platform/ui/Form.h"

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class DataEdit;
class MaskedEdit;
class RadioGroup;
}

namespace kx::bookkeeping {

// The opening and closing terms of any book of the working company, opened
// by the bookkeeping, fiscal, cash and service forms and the employee
// register book. Tag 1: the bookkeeping form, whose year the journal's
// period and order number and the PDF folder follow; 2: the fiscal form and
// the employee register book, which preselect "Registro de Empregados";
// 0: the others. Opened by any other form, the term follows its own year.
class TRF_Termo : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_Termo(std::optional<int> bookkeepingYear = std::nullopt, QWidget *parent = nullptr);

    kx::ui::RadioGroup *RadioGroup2 = nullptr; // the book
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // opening or closing
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // form of the term
    kx::ui::RadioGroup *RadioGroup4 = nullptr; // start of the term
    QLineEdit *cpat = nullptr;
    QLineEdit *edtLivro = nullptr;
    kx::ui::MaskedEdit *edtDataa = nullptr;
    kx::ui::MaskedEdit *edtDatae = nullptr;
    QLabel *Label7 = nullptr;
    kx::ui::MaskedEdit *MaskEdit1 = nullptr;
    QLineEdit *edtNumOrdem = nullptr;
    QLineEdit *Edit2 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLineEdit *edtExtenso = nullptr;
    kx::ui::DataEdit *DBEdit23 = nullptr;
    QLineEdit *Edit4 = nullptr;
    QLineEdit *Edit5 = nullptr;
    QCheckBox *cb_arqdig = nullptr;
    QLabel *StaticText1 = nullptr;
    QPlainTextEdit *edtOutra = nullptr;
    QCheckBox *CheckBox1 = nullptr; // hidden
    QCheckBox *CheckBox2 = nullptr;
    QLabel *dir_pdf = nullptr;      // hidden
    QPushButton *btnImp = nullptr;
    QPushButton *btnFec = nullptr;

    void FormShow();
    void RadioGroup2Click();
    void RadioGroup1Click();
    void Edit3Exit();
    void cpatChange();
    void cpatExit();
    void edtDataaExit();
    void btnImpClick();
    void btnFecClick();

    // The boxes as the print reads them.
    TermInput termInput() const;

    // The year the terms open on, given by the caller (the employee register
    // book gives its competence month's); otherwise that of 200 days ago.
    void setTermYear(int year) { m_termYear = year; }

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Selects an item as a click would, running its handler when the
    // selection changes.
    void choose(kx::ui::RadioGroup *group, int index, void (TRF_Termo::*handler)());
    void showLastEntry();
    // The year of the period lines and of the journal's order number.
    int bookYear() const;
    int company() const;

    std::optional<int> m_bookkeepingYear;
    std::optional<int> m_termYear;
    bool m_editingBefore = false;
};

// Puts the terms into the module registry.
void registraTermo();

} // namespace kx::bookkeeping
