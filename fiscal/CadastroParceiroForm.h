#pragma once

#include "fiscal/ParceirosRegras.h"
#include "registers/BarraRegistro.h"

#include <QHash>

class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataCheckBox;
class DataComboBox;
class DataEdit;
class DataGrid;
class DataMemo;
class RadioGroup;
} // namespace kx::ui

// What the supplier and customer registers share: the search page with its
// two option groups and "Retirar Duplicidade", the identity and address of
// the edit page with their masks and checks, and the chooser (Tag 1) that
// leaves the shared dataset open on the chosen row.
class CadastroParceiroForm : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    struct Textos
    {
        QString objeto, titulo, ordem, situacao, pesquisa, telefone;
        QList<QPair<QString, QString>> colunas;
    };
    CadastroParceiroForm(const Textos &textos, const kx::fiscal::TabelaParceiro &tabela, Dataset *TDM::*dataset,
                         QWidget *parent);
    ~CadastroParceiroForm() override;

    QLineEdit *edtPesquisa = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::RadioGroup *rgOrdem = nullptr, *rgAtivos = nullptr;
    QPushButton *btnDuplicidade = nullptr;
    QPushButton *btnRel = nullptr; // "&Relatório"
    // Every edit of the partner, by column.
    QHash<QString, kx::ui::DataEdit *> Campos;
    kx::ui::DataEdit *edtCodigo = nullptr, *edtRazao = nullptr, *edtFantasia = nullptr, *edtCpfCnpj = nullptr,
                     *edtInscEstadual = nullptr;
    kx::ui::RadioGroup *rgTipoInscricao = nullptr; // "Tipo de Inscrição:"
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataMemo *memObservacoes = nullptr;
    kx::ui::DataCheckBox *chkAtivo = nullptr;

    // The search page's search into the shared dataset.
    void Abre();
    void btnDuplicidadeClick();
    void rgTipoInscricaoClick(int item);
    void edtCpfCnpjExit();
    void cmbEstadoExit();
    void edtInscEstadualExit();
    void edtRazaoExit();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void done(int result) override;
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void aposCancelar() override;
    void mostraPesquisa() override;

    // The form's own boxes go here, after the identity and the address.
    QFormLayout *LayoutCadastro = nullptr;
    QGroupBox *GroupContatos = nullptr;
    QFormLayout *LayoutContatos = nullptr;
    kx::ui::DataEdit *adiciona(QFormLayout *layout, const QString &rotulo, const QString &nome);
    Dataset *dados() const;
    // After the search's result changed: Editar, Excluir and the moves follow it.
    virtual void aposLista();
    // Runs the search when the box is done with.
    virtual bool pesquisaAoSair() const { return false; }
    // The search page's search; the customer register gates its buttons after it.
    virtual void aposPesquisa() {}

    void adicionaFimCadastro();

private:
    const kx::fiscal::TabelaParceiro &m_tabela;
    Dataset *TDM::*m_dataset;
};
