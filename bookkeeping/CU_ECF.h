#pragma once

#include "bookkeeping/EcfFile.h"
#include "platform/ui/Form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// The income-tax return (ECF) of the working company for the bookkeeping
// form's year: the taxation parameters, the period and the signer, then the
// file and the government's validator.
class TCF_ECF : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_ECF(QWidget *parent = nullptr);
    ~TCF_ECF() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr, *RadioGroup4 = nullptr,
                       *RadioGroup5 = nullptr, *RadioGroup6 = nullptr, *RadioGroup7 = nullptr, *RadioGroup8 = nullptr,
                       *RadioGroup9 = nullptr, *RadioGroup10 = nullptr, *RadioGroup11 = nullptr, *RadioGroup12 = nullptr,
                       *RadioGroup13 = nullptr, *RadioGroup15 = nullptr;
    QGroupBox *GroupBox2 = nullptr; // "Imune ou Isentas"
    QLabel *Label17 = nullptr, *Label2 = nullptr, *lblEmpresa = nullptr;
    QLineEdit *edtNRec = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr, *edt_eCNPJ = nullptr;
    QPlainTextEdit *MemoErros = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BtSairClick();
    void RadioGroup4Click();
    void RadioGroup6Click();
    void RadioGroup8Click();

    // The choices as the run takes them.
    kx::bookkeeping::EcfInputs ecfInputs() const;
    // The DARF calculation block P reads (tests put a scripted one).
    kx::bookkeeping::EcfQuarterSource quarters;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_shown = false;
};

extern TCF_ECF *CF_ECF;
