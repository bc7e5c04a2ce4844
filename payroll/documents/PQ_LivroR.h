#pragma once

#include "payroll/documents/DocumentForm.h"
#include "payroll/documents/RegisterBook.h"

class QCheckBox;

namespace kx::report {
class ReportDocument;
} // namespace kx::report

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

namespace kx::payroll {

// The code tables the register book looks up, read at once.
documentos::TabelasLivro tabelasDoLivro();
// One employee's vacations, salary history, leaves, union fees, absences
// and dependants, by the book's own queries.
documentos::DadosLivro dadosDoLivro(int codEmp, const documentos::Ficha &empregado, const QDate &fimCompetencia);

// The employee register book of the working company: the front and back of
// the register sheet, the record card and the book's terms.
class TPR_LivroR : public DocumentForm
{
    Q_OBJECT
public:
    explicit TPR_LivroR(QWidget *parent = nullptr);
    ~TPR_LivroR() override;

    kx::ui::RadioGroup *RadioGroup7 = nullptr; // 0 every employee, 1 the marked ones
    QCheckBox *CheckBox1 = nullptr;            // the absences of each vacation on the card
    QPushButton *BitBtn4 = nullptr, *BitBtn3 = nullptr, *BitBtn5 = nullptr;

    void BitBtn4Click(); // front
    void BitBtn5Click(); // record card
    void BitBtn3Click(); // terms

    const documentos::MesCompetencia &mes() const { return m_mes; }
    // The last A4 document, for the tests.
    const kx::report::ReportDocument *ultimoA4() const { return m_ultimoA4.get(); }

protected:
    void FormShow() override;
    std::unique_ptr<documentos::DocumentoTexto> documento() override;
    QList<documentos::Ficha> empregadosDaRodada() override;

private:
    QList<documentos::Ficha> selecaoA4(int ordem) const;
    void mostraA4(kx::report::ReportDocument doc);

    documentos::MesCompetencia m_mes;
    std::unique_ptr<kx::report::ReportDocument> m_ultimoA4;
};

void registraLivroRegistro();

} // namespace kx::payroll
