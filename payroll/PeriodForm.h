#pragma once

#include "platform/ui/Form.h"

#include <QDate>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
}

namespace kx::payroll {

class PaineisLancamento;

// A "MM/YYYY" box, the month it holds (invalid when it does not read) and
// the personnel form's competence (this month without it).
kx::ui::MaskedEdit *editMes(QWidget *pai, const char *nome);
QDate mesDigitado(const kx::ui::MaskedEdit *e);
// The months of a "from/to" pair of boxes; false, after saying which box
// does not read, when either is not a month.
bool mesesDigitados(const kx::ui::MaskedEdit *de, const kx::ui::MaskedEdit *ate, QDate &inicio, QDate &fimMes);
QString competenciaPessoal();

// The frame of the employee reports over a period of months: the employee
// at the top, the months and the column width, the report and close
// buttons, and the hand entry of the period's result lines and salary
// history below. The report loads the period's lines when the final month
// is left.
class FormularioPeriodo : public kx::ui::Form
{
    Q_OBJECT
public:
    FormularioPeriodo(const QString &titulo, const QString &largura, QWidget *parent = nullptr);

    kx::ui::MaskedEdit *cpi = nullptr; // "Período Inicial :"
    kx::ui::MaskedEdit *cpf = nullptr; // "Final  :"
    QLineEdit *coluna = nullptr;       // "Largura da Coluna :"
    QPushButton *BitBtn1 = nullptr;    // "&Gerar no Editor / Visualisar"
    QPushButton *BtSair = nullptr;
    PaineisLancamento *paineis = nullptr;
    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;

    void FormShow();
    // Loads the period; false, after the message, when a month does not read.
    bool cpfExit();

protected:
    void showEvent(QShowEvent *event) override;
    // The period's result lines into PS_Prov.
    virtual void abreProv() = 0;
    // The period, loaded first when it never was; false when it cannot be.
    bool periodoCarregado();
    // The width typed; 0, after the message, when it does not read.
    int largura();
    QString mat() const;

    QFormLayout *opcoes = nullptr;
    QDate m_inicio, m_fim;

private:
    bool m_mostrado = false;
};

} // namespace kx::payroll
