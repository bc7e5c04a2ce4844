#pragma once

#include "registers/BarraRegistro.h"

class QLabel;
class QPushButton;

namespace kx::cash {
class LigacaoContabil;
}

namespace kx::ui {
class DataEdit;
class DataGrid;
} // namespace kx::ui

// The banks (O_BANCO through DM->OS_Banco, office-wide: places of payment,
// logo, slip positions) and, for the bank chosen in the grid, the bank
// accounts (X_CON through DM->XS_CON) of one company with their slip data,
// opening balance and bookkeeping links. The accounts are the working
// company's with Tag 2 (payroll sheet); otherwise those of the company the
// opener names in the property empresaContas (the cash form passes 99999 in
// office mode), the working company when it names none. Closing leaves
// XS_CON holding all that company's accounts by number.
class TOF_Banco : public kx::registers::FormRegistro
{
    Q_OBJECT
    Q_PROPERTY(int empresaContas READ empresaContas WRITE setEmpresaContas)
public:
    explicit TOF_Banco(QWidget *parent = nullptr);
    ~TOF_Banco() override;

    int empresaContas() const;
    void setEmpresaContas(int empresa) { m_empresaContas = empresa; }

    // The highest grade of the working company's bookkeeping chart (5 without one).
    int GrauMaximo = 5;

    // Tool bar: the bank buttons are the register's own.
    QPushButton *btnNov_banco = nullptr, *btnEdi_banco = nullptr, *btnExc_banco = nullptr;
    QPushButton *btnSal_banco = nullptr, *btnCan_banco = nullptr;
    QPushButton *btnNov_conta = nullptr, *btnEdi_conta = nullptr, *btnExc_conta = nullptr;
    QPushButton *btnSal_conta = nullptr, *btnCan_conta = nullptr;

    // Pages: PESQUISA (TabPesquisa), CADASTRO DE BANCOS (TabCadastro) and this one.
    QWidget *TabCad_conta = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr; // banks
    kx::ui::DataGrid *DBGrid2 = nullptr; // accounts of the current bank
    QLabel *DBImage1 = nullptr;          // the logo; a click loads another
    kx::ui::DataEdit *edtCOD_BANCO = nullptr;
    kx::ui::DataEdit *edtNUM_AGENCIA = nullptr;
    kx::ui::DataEdit *edtDV_CONTA = nullptr;
    QLabel *lblTracoDv = nullptr; // the "-" before the check digit
    QLabel *lblCodBancoConta = nullptr;
    QLabel *lblNomeBancoConta = nullptr;
    kx::cash::LigacaoContabil *contaVista = nullptr;
    kx::cash::LigacaoContabil *contaPrazo = nullptr;

    // The account list of the current bank.
    void Atualiza();
    void DBImage1Click();
    void btnNov_contaClick();
    void btnEdi_contaClick();
    bool btnSal_contaClick();
    void btnCan_contaClick();
    void btnExc_contaClick();
    void TabCad_contaShow();
    void FormClose();
    // Every way out (Fechar, Enter, the title bar) ends here.
    void done(int result) override;

    static const QString MsgBancoComContas;
    static const QString MsgSemBanco;

protected:
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void aposCancelar() override;
    bool podeExcluir() override;
    void mostraPesquisa() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildSearchPage();
    void buildBankPage();
    void buildAccountPage();
    void editingAccount(bool on);
    void showLogo();
    QString currentBank() const;
    int m_empresaContas = -1;
};
