#pragma once

#include "registers/BarraRegistro.h"

class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class DataMemo;
} // namespace kx::ui

inline const QString MsgUnidadeObrigatoria =
    QStringLiteral("O campo \"UNIDADE\" é informação obrigatória! Preencha e Salve.");
inline const QString MsgIcmsObrigatorio =
    QStringLiteral("O campo \"ALÍQUOTA DE ICMS\" é informação obrigatória! Preencha e Salve.");

// The working company's products and services over FS_Produto, register and
// chooser: Tag 1 lists every product, Tag 3 keeps the list the caller chose.
// The row current when it closes is the choice.
class TFF_Produtos : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TFF_Produtos(QWidget *parent = nullptr);
    ~TFF_Produtos() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLineEdit *edtPesquisa = nullptr;
    QPushButton *btnOrdem = nullptr; // "Click aqui p/ visualizar em ordem de Descrição e valor"
    kx::ui::DataEdit *edtCodigo = nullptr, *edtValor = nullptr, *edtUnidade = nullptr, *edtAlIcms = nullptr;
    kx::ui::DataMemo *memDescricao = nullptr;
    kx::ui::DataComboBox *cmbSitu = nullptr;

    void edtPesquisaExit();
    void btnOrdemClick();
    void btnNovClick() override;
    void btnFechar();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void FormShow() override;
    void novoRegistro() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;

private:
    void abreTodos(const QString &ordem);
    void ligaLista();
};
