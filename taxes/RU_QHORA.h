#pragma once

#include "platform/ui/Form.h"

class Dataset;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::taxes {

// The work-schedule board of every active company with admissions or
// dismissals in the month, or of one company chosen in the grid, printed as
// text and handed to the editor.
class TRF_QHORA : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_QHORA(QWidget *parent = nullptr);
    ~TRF_QHORA() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " Listar "
    kx::ui::MaskedEdit *cp = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    kx::ui::MaskedEdit *edtDataEmi = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "&Imprimir / Visualizar"
    QPushButton *btnVis = nullptr;  // "Visualiza / Envia p/ E-mail"
    QPushButton *BitBtn2 = nullptr; // "&Sair"

    // The form's own list of active companies.
    Dataset *empresas() const { return m_empresas; }

    void FormShow();
    void RadioGroup1Click();
    void BitBtn1Click();
    void btnVisClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reabreEmpresas();

    Dataset *m_empresas = nullptr;
    bool m_mostrado = false;
};

void registraQuadroHorario();

} // namespace kx::taxes
