#pragma once

#include "fiscal/ListaParceiros.h"
#include "platform/ui/Form.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class RadioGroup;
}

// The list of a company's suppliers or customers and their address labels,
// for everyone, by state, city and district, or for one chosen partner.
class TFR_Parceiros : public kx::ui::Form
{
    Q_OBJECT
public:
    struct Textos
    {
        QString objeto, titulo, ordem, ordemCodigo, opcao, todos, individual, pesquisa, gerar, sair,
            tituloPreview;
        bool escondeBotoes = false; // the print buttons show only once an option is clicked
    };
    TFR_Parceiros(const Textos &textos, const kx::fiscal::ListaParceiro &lista, QWidget *parent);

    kx::ui::RadioGroup *rgOrdem = nullptr, *rgOpcao = nullptr;
    QGroupBox *GroupLocal = nullptr, *GroupIndividual = nullptr;
    QComboBox *cmbEstado = nullptr, *cmbCidade = nullptr, *cmbBairro = nullptr;
    QLineEdit *edtCodigo = nullptr;
    QPushButton *btnEscolhe = nullptr; // "..."
    QLabel *lblEscolhido = nullptr;
    QPushButton *btnGerar = nullptr, *btnEtiqueta = nullptr, *btnSair = nullptr;

    void btnGerarClick();
    void btnEtiquetaClick();
    void escolheIndividual();
    kx::fiscal::SelecaoParceiros selecao() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Customers choose when the box is left, suppliers on Enter.
    virtual bool escolheAoSair() const { return false; }
    // The "..." beside the box.
    virtual void btnEscolheClick() = 0;

    const kx::fiscal::ListaParceiro &m_lista;

private:
    void opcaoClick(int item);
    void enchCidades();
    void enchBairros();
    void reinicia();
    QStringList locais(const QString &estado = {}, const QString &cidade = {});
    QList<kx::fiscal::ParceiroLista> parceiros();
    Textos m_textos;
    QVariant m_codigo;
    bool m_mostrado = false;
};

class TFR_Fornecedor : public TFR_Parceiros
{
    Q_OBJECT
public:
    explicit TFR_Fornecedor(QWidget *parent = nullptr);

protected:
    void btnEscolheClick() override;
};

class TFR_Cliente : public TFR_Parceiros
{
    Q_OBJECT
public:
    explicit TFR_Cliente(QWidget *parent = nullptr);

protected:
    bool escolheAoSair() const override { return true; }
    void btnEscolheClick() override;
};
