#pragma once

#include "registers/RegistroEditorForm.h"

class QProgressBar;

// The official values of each month, and the reload of the lookup tables.
// OS_Im stays open on every month after the form closes; the callers
// re-select their own month.
class TTF_im : public kx::registers::RegistroEditorForm
{
    Q_OBJECT
public:
    explicit TTF_im(QWidget *parent = nullptr);

    kx::ui::DataEdit *edtAno = nullptr;
    kx::ui::DataEdit *edtMes = nullptr;
    QPushButton *SpeedButton1 = nullptr; // "Atualiza Tabelas"
    QProgressBar *Gauge1 = nullptr;

    void FormClose() override {}
    bool btnSalClick() override;
    void edtCodChange() override;
    void SpeedButton1Click() { ImportaTXT(); }
    void ImportaTXT();

protected:
    // The month after the latest, with its values carried over.
    void novoRegistro() override;
    void aposCancelar() override { reabre(); }
};
