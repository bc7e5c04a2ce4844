#pragma once

#include "bookkeeping/LalurChart.h"
#include "registers/BarraRegistro.h"

#include <QColor>

class QLabel;
class QPushButton;

namespace kx::ui {
class DataEdit;
class DataGrid;
} // namespace kx::ui

namespace kx::bookkeeping::lalur {
// The user stamped on the rows the LALUR forms create; 0 for none.
int stampUser();
} // namespace kx::bookkeeping::lalur

// The working company's LALUR chart (C_PLANOL through DM->CS_Planol), opened
// from the LALUR tab. Saves go through LalurChart, so a row another desk
// changed meanwhile is not overwritten; a row left open when the form closes
// is cancelled.
class TCF_ContasLalur : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TCF_ContasLalur(QWidget *parent = nullptr);
    ~TCF_ContasLalur() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    QLabel *Panel2 = nullptr;
    kx::ui::DataEdit *edtCONTA = nullptr, *edtGRAU = nullptr, *edtTITULO = nullptr, *edtSD_ANT = nullptr;
    QPushButton *btnFechaCad = nullptr;

    // Re-reads the company's chart in code order.
    static void Consulta();
    // Blue a group, red a subgroup, black an account.
    static QColor corDaConta(const QString &conta);
    QColor corDaLinha(int row) const;

protected:
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void posta() override;
    void aposGravar() override;
    void aposCancelar() override;
    void done(int result) override;

private:
    kx::bookkeeping::lalur::ChartAccount m_lido; // the row as Editar found it
    QString m_gravada;
};
