#pragma once

#include "payroll/documents/Labels.h"
#include "platform/ui/Form.h"

#include <memory>

class QPlainTextEdit;
class QPushButton;

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::report {
class ReportDocument;
} // namespace kx::report

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The activity description of a CNAE code; empty when there is none.
QString descricaoCnae(const QString &codigo);

// The labels of the working company's employees: on continuous stock, for
// the work card and for the contract, each kind with its employee choice.
class TPR_Etiqueta : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_Etiqueta(QWidget *parent = nullptr);
    ~TPR_Etiqueta() override;

    kx::ui::RadioGroup *MODELO = nullptr;      // 1, 2 or 3 labels across
    kx::ui::RadioGroup *RadioGroup7 = nullptr; // matrix: 0 every employee, 1 the marked ones
    QPushButton *Button6 = nullptr;
    QPlainTextEdit *edtEsta = nullptr;         // kind of establishment
    QPlainTextEdit *Memo1 = nullptr;           // remuneration typed for every work-card label
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // work card
    QPushButton *BitBtn1 = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // contract
    QPushButton *BitBtn2 = nullptr;
    QPushButton *BtSair1 = nullptr;

    void FormShow();
    void RadioGroup1Click();
    void Button6Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // The last print of each kind, for the tests.
    const kx::print::TextPrintJob *ultimoJob() const { return m_job.get(); }
    const kx::report::ReportDocument *ultimoA4() const { return m_a4.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QList<documentos::Ficha> empregadosDoModo(const kx::ui::RadioGroup *modo);
    void mostraA4(kx::report::ReportDocument doc);

    std::unique_ptr<kx::print::TextPrintJob> m_job;
    std::unique_ptr<kx::report::ReportDocument> m_a4;
};

void registraEtiquetas();

} // namespace kx::payroll
