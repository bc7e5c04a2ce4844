#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

// "Impressão dos Modelos de Livros Fiscais": the models of the entry and
// exit registers with the working company's identity, to the preview.
class TFR_ModeloLivros : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFR_ModeloLivros(QWidget *parent = nullptr);

    QLineEdit *edtVias = nullptr;                                   // "QTD de Vias :"
    kx::ui::RadioGroup *rgModelos = nullptr, *rgImpressao = nullptr; // "Modelos", "Impressão"
    QPushButton *btnImprimir = nullptr, *btnFechar = nullptr;

    void btnImprimirClick();
};

namespace kx::fiscal {

// "Livro de Controle de Estoque": asks the page and previews the model page
// for the period given.
void imprimeModeloControleEstoque(const QString &inicio, const QString &fim);

} // namespace kx::fiscal
