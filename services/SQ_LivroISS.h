#pragma once

#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The service-tax book of the working company: the months, the copies and
// the page numbers chosen here, the period's year taken from the service
// form (its period texts come as the properties "edtDatai" and "edtDataf").
class TSR_LivroISS : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TSR_LivroISS(QWidget *parent = nullptr);

    QCheckBox *CheckBox[13] = {}; // CheckBox1 .. CheckBox12, and CheckBox13 "Todos Meses"
    QLineEdit *edtNumOrdem = nullptr, *edtQvias = nullptr, *edtNPP = nullptr, *edtNatureza = nullptr;
    QCheckBox *edtImprSM = nullptr, *CheckBox14 = nullptr;
    QPushButton *BitBtn3 = nullptr, *btnVis = nullptr, *btnFec = nullptr;
    QProgressBar *Gauge1 = nullptr;

    void FormShow();
    void BitBtn3Click();
    void btnVisClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString periodo(const char *nome) const;
    bool m_mostrado = false;
};
