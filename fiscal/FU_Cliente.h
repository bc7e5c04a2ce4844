#pragma once

#include "fiscal/CadastroParceiroForm.h"

namespace kx::ui {
class DataDateEdit;
}

// The working company's customers over FS_Cliente, the customer chooser of
// the whole system (Tag 1). Novo, Editar and Excluir need routine "8".
class TFF_Cliente : public CadastroParceiroForm
{
    Q_OBJECT
public:
    explicit TFF_Cliente(QWidget *parent = nullptr);

    kx::ui::DataEdit *edtPisNit = nullptr;
    kx::ui::DataComboBox *cmbDiaCobranca = nullptr, *cmbCodServico = nullptr, *cmbServico = nullptr;
    QPushButton *btnServico = nullptr;

    void AbreCliente() { Abre(); }
    void edtPisNitEnter();
    void edtPisNitExit();
    void btnServicoClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void mostraPesquisa() override;
    void aposPesquisa() override;
    bool pesquisaAoSair() const override { return true; }

private:
    void direitos();
    void carregaServicos();
};
