#pragma once

#include "registers/RegistroEditorForm.h"

class QLineEdit;

// The registers of the fiscal code tables. They work on the data module's
// dataset as the fiscal form opened it and leave it open for that form; a
// dataset nobody opened is opened with the table's own select.
class TabelaFiscalForm : public kx::registers::RegistroEditorForm
{
    Q_OBJECT
public:
    TabelaFiscalForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                     const QString &selecao, QWidget *parent = nullptr, bool gravaNaBarra = true);

    void FormShow() override;
    void FormClose() override;

protected:
    // Every change of these edits, with the code's, decides Salvar.
    void salvarSegue(QLineEdit *edit);
};
