#pragma once

#include "registers/BarraRegistro.h"

#include <QHash>

class QLineEdit;

namespace kx::ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class DataMemo;
class DataRadioGroup;
class RadioGroup;
} // namespace kx::ui

// Payees and issuers of the office's documents. Callers open it as a
// chooser (Tag 1); the row of OS_Avulso current when it closes is the choice.
class TOF_Avulso : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TOF_Avulso(QWidget *parent = nullptr);
    ~TOF_Avulso() override;

    QLineEdit *edtPes = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    // Every edit of the payee, by column.
    QHash<QString, kx::ui::DataEdit *> Campos;
    kx::ui::DataEdit *edtRazao = nullptr, *edtFantasia = nullptr, *edtCpfCnpj = nullptr, *edtInscEstadual = nullptr,
                     *edtPisNit = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo de Inscrição:"
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataMemo *memObservacoes = nullptr;
    kx::ui::DataRadioGroup *rgDescInss = nullptr;

    void edtPesExit();
    void rgTipoInscricaoClick(int item);
    void rgTipoInscricaoExit();
    void edtCpfCnpjExit();
    void cmbEstadoExit();
    void edtInscEstadualExit();
    void edtPisNitEnter();
    void edtPisNitExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
    void FormShow() override;

private:
    void aposLista();
};
