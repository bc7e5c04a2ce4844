#pragma once

#include "cash/Boletos.h"
#include "cash/Remessa.h"
#include "platform/ui/Form.h"

#include <QVariant>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

// The CNAB 400 remittance form: the open receivables of a period, their slip
// codes computed for the chosen bank and account, and the ticked ones
// written to the bank's remittance file.
class TXF_Remessa : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXF_Remessa(QWidget *parent = nullptr);
    ~TXF_Remessa() override;

    // Published: re-opens the clients and the receivables of the period.
    void AbreCpr();
    // Published: computes and stores the slip codes of the listed receivables.
    void CalculaBol();

    void FormShow();
    void edtDataiEnter();
    void edtDatafEnter();
    void cbTesteClick();
    void btnPesquisarClick();
    // Writes the file of the chosen bank; nothing for a bank without a layout.
    void btnGerarClick();

    // Who pays the listed receivables, from the cash form's modes.
    kx::cash::PagadorBoleto pagador() const;

    kx::ui::MaskedEdit *edtDatai = nullptr;
    kx::ui::MaskedEdit *edtDataf = nullptr;
    QRadioButton *rbVencimento = nullptr;
    QRadioButton *rbEmissao = nullptr;
    QLineEdit *edtSeq = nullptr;
    QCheckBox *cbIndividual = nullptr;
    QGroupBox *gbCliente = nullptr;
    QPushButton *btnPesquisar = nullptr;
    QCheckBox *cbTeste = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr; // receivables
    kx::ui::DataGrid *DBGrid2 = nullptr; // banks
    kx::ui::DataGrid *DBGrid3 = nullptr; // accounts
    QProgressBar *Gauge1 = nullptr;
    QPushButton *btnGerar = nullptr;
    QPushButton *btnFechar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int empresaDeTrabalho() const;
    void abreContas();
    kx::cash::DadosRemessa dados(int sequencia) const;
    QList<kx::cash::TituloRemessa> titulos() const;
    bool m_shown = false;
    QDate m_inicio;
    QDate m_fim;
    QVariant m_sequenciaLida; // DC1 as last read from the database
    QString contaDaEscolha() const;
    QString m_codigosDaConta; // the bank and account the listed codes were last computed for
};

namespace kx::cash {
// Registers the remittance form (the cash form's "Remessa" opens it).
void registraRemessa();
} // namespace kx::cash
