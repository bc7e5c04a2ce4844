#pragma once

#include "registers/BarraRegistro.h"

class QGroupBox;

namespace kx::ui {
class DataEdit;
class DataGrid;
class DataLabel;
} // namespace kx::ui

// The document series of the working company, each picked from the
// catalogue of kinds and completed with the company's own data.
class TFF_Aidf : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TFF_Aidf(QWidget *parent = nullptr);

    kx::ui::DataGrid *DBGrid1 = nullptr;  // the company's series
    kx::ui::DataGrid *DBGrid2 = nullptr;  // the catalogue
    QGroupBox *GroupBox1 = nullptr;       // the catalogue's group
    QPushButton *btnAcrescenta = nullptr, *btnConfirma = nullptr, *btnDesiste = nullptr, *btnCatalogo = nullptr;
    kx::ui::DataEdit *edtSubSerie = nullptr, *edtInferior = nullptr, *edtSuperior = nullptr, *edtLimite = nullptr,
                     *edtSerieEcf = nullptr;

    void btnAcrescentaClick();
    void btnConfirmaClick();
    void btnDesisteClick();
    void btnCatalogoClick();

protected:
    void FormShow() override;
    void iniciaEdicao(bool novo) override;
    void mostraPesquisa() override;
};
