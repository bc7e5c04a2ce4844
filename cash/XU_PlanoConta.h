#pragma once

#include "registers/BarraRegistro.h"

#include <QColor>
#include <QString>

class QLabel;
class QPushButton;

namespace kx::ui {
class DataEdit;
class DataGrid;
class MaskedEdit;
} // namespace kx::ui

namespace kx::cash {
class LigacaoContabil;
// The company the cash registers work on: 99999 while the open cash form is
// in office mode, else the working company.
int empresaCaixaAberta();
int empresaDeTrabalho();
} // namespace kx::cash

// The cash chart of accounts (X_CAP through DM->XS_CAP), each account linked
// to two accounts of the company's bookkeeping chart. Tag 0 is the register,
// which lists the chart itself; Tag 1 a chooser over XS_CAP as the caller
// left it, where Enter takes a complete account and closes the form (the
// choice is XS_CAP's current row afterwards).
class TXF_PlanoConta : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TXF_PlanoConta(QWidget *parent = nullptr);
    ~TXF_PlanoConta() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLabel *Panel2 = nullptr;
    kx::ui::DataEdit *edtCOD_CONTA = nullptr;
    kx::ui::DataEdit *edtDESCRICAO = nullptr;
    // The links the row being edited will be saved with.
    kx::cash::LigacaoContabil *ligacaoV = nullptr;
    kx::cash::LigacaoContabil *ligacaoP = nullptr;
    kx::ui::MaskedEdit *edtContaV = nullptr;
    kx::ui::MaskedEdit *edtContaP = nullptr;
    QPushButton *btnContaV = nullptr;
    QPushButton *btnContaP = nullptr;
    QLabel *lblTituloV = nullptr;
    QLabel *lblTituloP = nullptr;
    QPushButton *btnFechaCad = nullptr;
    int nGrauMax = 5;

    // Re-reads the chart of the company the form works on.
    void Consulta();
    void DBGrid1Enter();

    // The colour an account's cells are drawn in, by its level.
    static QColor corDaConta(const QString &codConta);
    QColor corDaLinha(int row) const;

    static const QString MsgContaCompleta;
    static const QString &MsgGrauMaior;

protected:
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    void posta() override;
    void aposGravar() override;
    void aposCancelar() override;
    bool podeExcluir() override;

private:
    QString m_reduzProposto;
};
