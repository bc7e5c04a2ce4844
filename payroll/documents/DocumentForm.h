#pragma once

#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/WorkingHours.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

#include <memory>
#include <optional>

class QCheckBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class Query;

namespace kx::print {
class TextPrintJob;
} // namespace kx::print

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::payroll {

// The current row of a query, every column.
documentos::Ficha fichaDaConsulta(const Query &q);

// The times of a working-hour code of P_HORARIO; none when there is no such code.
std::optional<documentos::Horario> horarioDoCodigo(const QString &codigo);

// The frame of the personnel document forms: the title panel, the employee
// current in the personnel list, the document's inputs, the print and exit
// buttons and, where offered, the e-mail of the text. A run prints the
// document for the current employee and every one marked in the personnel
// list, in the list's order.
class DocumentForm : public kx::ui::Form
{
    Q_OBJECT
public:
    struct Definicao
    {
        const char *nome;        // the form's object name
        QString titulo;          // the title panel
        QString tituloImpressao; // the print job
        const char *botaoImprimir = "BitBtn1";
        QString arquivoEmail;    // the save dialog's proposal; empty: no e-mail option
        bool cabecalho = true;   // the employee header panel
    };

    explicit DocumentForm(const Definicao &d, QWidget *parent = nullptr);
    ~DocumentForm() override;

    QLabel *Panel1 = nullptr; // title
    QLabel *lblMat = nullptr, *lblCargo = nullptr, *lblEmpregado = nullptr, *lblAdmissao = nullptr;
    QPushButton *botaoImprimir = nullptr, *BtSair = nullptr;
    QCheckBox *cbEnvia = nullptr; // null where the document is not mailed

    // One document run.
    virtual void imprime();

    // Every row of the personnel list, in its order; the list stays where it is.
    static QList<documentos::Ficha> todosDaLista();
    // The rows marked in the personnel list, in its order; nothing is marked.
    static QList<documentos::Ficha> marcadosDaLista();

    // The last run's job, for the tests.
    const kx::print::TextPrintJob *ultimoJob() const { return m_job.get(); }

protected:
    // The inputs go here, in tab order.
    QFormLayout *campos() const { return m_campos; }
    QLineEdit *novoEditVias();
    kx::ui::MaskedEdit *novoEditData(const char *nome);

    // The inputs' defaults, every time the form opens.
    virtual void FormShow();
    // The document of this run from the inputs; none (a message shown) when
    // an input does not hold.
    virtual std::unique_ptr<documentos::DocumentoTexto> documento() = 0;

    // The employees the run serves, in the list's order: the marked ones,
    // the current one marked first.
    virtual QList<documentos::Ficha> empregadosDaRodada();
    // After the text was saved and the preview closed.
    virtual void depoisDaRodada() {}

    // The typed date and copies; none after the message.
    static std::optional<QDate> dataDe(kx::ui::MaskedEdit *edit);
    static std::optional<int> viasDe(QLineEdit *edit);

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<kx::print::TextPrintJob> novoJob(const documentos::DocumentoTexto &doc) const;
    static void fechaJob(kx::print::TextPrintJob &job);
    void mostraEmpregado();
    void enviaPorEmail();

    Definicao m_def;
    QFormLayout *m_campos = nullptr;
    std::unique_ptr<kx::print::TextPrintJob> m_job;
};

} // namespace kx::payroll
