#pragma once

#include "cash/BoletoA4.h"
#include "cash/Boletos.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

class Dataset;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

// The bank-slip form: the open receivables of a period for one bank and
// account, their codes computed, and the chosen ones copied into this
// workstation's part of the print buffer X_BOL.
class TXF_Boleto : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TXF_Boleto(QWidget *parent = nullptr);
    ~TXF_Boleto() override;

    // Published: computes and stores the codes of the listed receivables for
    // the current bank and account, and counts them.
    void CalculaBol();

    // Handlers.
    void FormShow();
    void Atualiza();
    void AbreCpr();
    void edtDataiExit();
    void edtDatafExit();
    void BitBtn6Click();
    void BitBtn2Click();
    void BitBtn4Click(); // "Bol A4"
    void BitBtn3Click(); // "Avulso"
    void FormClose();

    // Who pays the listed slips, from the cash form's modes and the company.
    kx::cash::PagadorBoleto pagador() const;
    // The company whose accounts and receivables are listed.
    int empresaDoCaixa() const;

    // This workstation's name, the mark of its slips in X_BOL.
    QString estacao;
    // Receivables counted by the last code computation.
    int qtdBoletos = 0;
    // The period as dates.
    QDate periodoInicio;
    QDate periodoFim;

    kx::ui::DataGrid *DBGrid2 = nullptr; // banks
    kx::ui::DataGrid *DBGrid3 = nullptr; // accounts
    QPushButton *Button1 = nullptr;
    QLineEdit *edtQpv = nullptr;
    kx::ui::MaskedEdit *edtDatai = nullptr;
    kx::ui::MaskedEdit *edtDataf = nullptr;
    QGroupBox *RadioGroup7 = nullptr;
    QButtonGroup *RadioGroup7Items = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr; // receivables
    QPushButton *BitBtn6 = nullptr;
    kx::ui::DataGrid *DBGrid4 = nullptr; // slips
    QCheckBox *cbEnvia = nullptr;
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BitBtn3 = nullptr;
    QPushButton *BitBtn2 = nullptr;
    Dataset *IBQuery1 = nullptr;

    // The batch chosen in RadioGroup7, empty when none.
    QString loteEscolhido() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void montaLotes();
    int empresaDeTrabalho() const;
    kx::cash::CabecalhoBoleto cabecalho() const;
    // The current row of the account grid.
    kx::cash::ContaBoleto contaAtual() const;
    // What the slips' captions take from the condominium.
    kx::cash::CondominioBoleto condominio() const;
    // The transferred slips, in their order.
    QList<kx::cash::DadosBoleto> boletosTransferidos();
    // One PDF per payer, each handed to the e-mail form; false when a file
    // could not be written.
    bool enviaPorEmail(const kx::cash::BoletosA4 &boletos, const QList<kx::cash::DadosBoleto> &validos);
    bool m_shown = false;
};

namespace kx::cash {
// Registers the bank-slip form with the module registry (the cash form's
// "Boletos" opens it).
void registraBoleto();
} // namespace kx::cash
