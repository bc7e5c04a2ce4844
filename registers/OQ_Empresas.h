#pragma once

#include "platform/ui/Form.h"

#include <functional>

class QComboBox;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

namespace kx::registers {
struct SelecaoLista;

// A box of the list forms' state, city and district chain: emptied, enabled
// when the box above has a choice, and then a blank item and the values.
void enchLocal(QComboBox *caixa, const QString &acima, const std::function<QStringList()> &valores);
} // namespace kx::registers

// The office's list of client companies (text report with preview and
// Editor.txt) and their address labels in two columns.
class TOR_Empresas : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOR_Empresas(QWidget *parent = nullptr);

    kx::ui::RadioGroup *rgOrdem = nullptr;     // " Ordem do Relatório "
    kx::ui::RadioGroup *rgOpcao = nullptr;     // " Escolha a Opção para Impressão "
    kx::ui::RadioGroup *rgAtividade = nullptr; // Ativas e Inativas / Ativas / Inativas
    kx::ui::RadioGroup *rgSocios = nullptr;    // " Imprime Sócios ? "
    QComboBox *cmbEstado = nullptr, *cmbCidade = nullptr, *cmbBairro = nullptr;
    QPushButton *btnGerar = nullptr, *btnEtiqueta = nullptr, *btnSair = nullptr;

    void btnGerarClick();
    void btnEtiquetaClick();
    void btnSairClick();

    // The port the labels go to.
    static QString portaEtiquetas();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    kx::registers::SelecaoLista selecao() const;
    void opcaoClick(int item);
    void enchCidades();
    void enchBairros();
    void limpaOpcoes();
    bool m_mostrado = false;
};
