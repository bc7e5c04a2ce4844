#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>

class Dataset;
class QComboBox;
class QGroupBox;
class QPushButton;
class TDM;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

// The hand entry of past payroll results (P_PROVENTOS) and of the salary
// history (P_SBASE) for the personnel form's current employee, shared by the
// statement of contribution salaries and the financial record card.
namespace kx::payroll {

class FichaCampos;
class PaginasRegistro;

inline const QString MsgLinhaIncompleta = QStringLiteral("Informe o Período e o Cod.CH do lançamento.");

// The line types a hand entry may carry (value, caption), in the order shown.
const QList<QPair<QString, QString>> &tiposLancamento();

// What the result line being entered lacks to be stored (empty when whole).
QString faltaNaLinha(Dataset *prov);

// Stores the result line being entered as the employee's, at once. A line
// another desk changed or deleted meanwhile raises RecordConflict.
void gravaLinhaManual(TDM &dm, const QString &mat);

// The salary-history row being entered stored with its description.
void gravaSalarioBase(TDM &dm, const QString &descricao);

class PaineisLancamento : public QWidget
{
    Q_OBJECT
public:
    explicit PaineisLancamento(TDM &dm, QWidget *parent = nullptr);

    QGroupBox *GroupBox1 = nullptr;  // "Proventos"
    QGroupBox *GroupBox13 = nullptr; // salary history
    PaginasRegistro *Proventos = nullptr, *SalarioBase = nullptr;
    kx::ui::RadioGroup *DBRadioGroup6 = nullptr;
    QComboBox *DBLookupComboBox1 = nullptr;
    QComboBox *cmbDescSB = nullptr;
    QPushButton *btnInc_prov = nullptr, *btnAlt_prov = nullptr, *btnSal_prov = nullptr, *btnExc_prov = nullptr;
    QPushButton *btnInc_sb = nullptr, *btnAlt_sb = nullptr, *btnCan_sb = nullptr, *btnSal_sb = nullptr,
                *btnExc_sb = nullptr;

    // The payroll items offered (P_PTRD as PS_Ptrd holds it) and the
    // description choices, read again: the host calls it when shown.
    void recarrega();
    // The results panel shown once the host loaded the period.
    void mostraProventos();

private:
    QString matAtual() const;
    void carregaLinha();
    void gravaCampos();

    TDM &m_dm;
    FichaCampos *m_resto = nullptr;
    FichaCampos *m_salario = nullptr;
};

} // namespace kx::payroll
