#pragma once

#include "registers/BarraRegistro.h"

#include "platform/db/Dataset.h"

#include <QVariant>

class QGroupBox;

namespace kx::ui {
class DataComboBox;
class DataEdit;
class DataGrid;
class DataRadioGroup;
} // namespace kx::ui

// The office's labour unions and, under each, its salary floors.
class TTF_Sindicato : public kx::registers::FormRegistro
{
    Q_OBJECT
public:
    explicit TTF_Sindicato(QWidget *parent = nullptr);
    ~TTF_Sindicato() override;

    kx::ui::DataGrid *DBGrid1 = nullptr;
    kx::ui::DataEdit *edtCdSind = nullptr, *edtNomeSind = nullptr, *edtCodEnt = nullptr;
    kx::ui::DataComboBox *cmbEstado = nullptr;
    kx::ui::DataRadioGroup *rgTipoAdic = nullptr; // "Tipo de ATS"
    QGroupBox *gbFaixas1 = nullptr, *gbFaixas2 = nullptr;       // "Anos Inf   Sup     % "
    QGroupBox *gbSequencia1 = nullptr, *gbSequencia2 = nullptr; // "Sequência Anos / % "

    // "Pisos"
    QGroupBox *gbPisos = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr;
    kx::registers::NavegadorRegistro Navegador;

    void TabCadastroShow();
    void rgTipoAdicExit();
    // Enter in the floors grid: next column.
    void DBGrid2KeyEnter();

protected:
    void FormShow() override;
    void novoRegistro() override;
    void iniciaEdicao(bool novo) override;
    void antesGravar() override;
    void posta() override;
    void aposCancelar() override;
    void aposMovimento() override;

private:
    void abrePisos();
    void mostraGruposAts();
    void habilitaSalvar();
    // A floor's kind follows its value when the value changes, and only then.
    void pisoAlterado();
    void guardaValorPiso();
    QVariant m_valorPiso; // the current floor's value the kind last followed
    // Floors written for the union being entered, each under the code typed
    // when it was written (CDSIND, CDPISO).
    QList<QPair<QString, QString>> m_pisosDoNovo;
    bool m_pisoInserido = false;
    Dataset::Handler m_antesPiso, m_depoisPiso;
};
