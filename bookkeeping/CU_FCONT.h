#pragma once

#include "bookkeeping/FcontFile.h"
#include "platform/ui/Form.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// The FCONT of the working company for a period: the file and the
// government's FCONT program.
class TCF_FCONT : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TCF_FCONT(QWidget *parent = nullptr);
    ~TCF_FCONT() override;

    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;
    QPlainTextEdit *MemoErros = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QLabel *DBText1 = nullptr;

    void FormShow();
    void edtDataiExit();
    void BitBtn1Click();
    void BitBtn2Click();
    void BtSairClick();

    // The choices as the run takes them.
    kx::bookkeeping::FcontInputs fcontInputs() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_shown = false;
};

extern TCF_FCONT *CF_FCONT;
