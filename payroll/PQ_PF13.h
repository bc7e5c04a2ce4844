#pragma once

#include "payroll/ProvisaoDados.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kx::print {
class TextPrintJob;
}

namespace kx::ui {
class RadioGroup;
}

namespace kx::payroll {

// The provision of vacation and 13th salary of the working company's
// employees for the personnel form's competence month, with the vacation
// schedule, as a text report, and the vacation planning on A4 pages.
class TPR_PF13 : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_PF13(QWidget *parent = nullptr);
    ~TPR_PF13() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr;
    QLineEdit *edtQtdVias = nullptr;
    QCheckBox *cbPa = nullptr;
    QCheckBox *cbEnvia = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BtSair = nullptr;

    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();

    const QList<provisao::EmpregadoLista> &lista() const { return m_lista; }
    // The last text run, for the tests.
    const kx::print::TextPrintJob *ultimoJob() const { return m_job.get(); }
    // The last A4 run, for the tests.
    const kx::report::ReportDocument &documento() const { return m_documento; }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_mostrado = false;
    QDate m_primeiroDia;
    QList<provisao::EmpregadoLista> m_lista;
    std::unique_ptr<kx::print::TextPrintJob> m_job;
    kx::report::ReportDocument m_documento;
};

void registraProvisaoFerias13();

} // namespace kx::payroll
