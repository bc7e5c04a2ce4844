#pragma once

#include "payroll/PayslipText.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QStringList>

#include <memory>

class Dataset;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class DataCheckBox;
class DataGrid;
class DataRadioGroup;
class RadioGroup;
} // namespace kx::ui

namespace kx::print {
class TextPrintJob;
}

namespace kx::payroll::recibo {
class ContraChequeA4;
}

namespace kx::payroll {

// The pay slips of the working company for the personnel form's month: the
// kind of slip, the employees who have results in it (all, or the marked
// ones), the service taker, and the dot-matrix run on continuous forms at a
// maker's layout or on loose sheets.
class TPR_CH : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPR_CH(QWidget *parent = nullptr);
    ~TPR_CH() override;

    kx::ui::RadioGroup *RadioGroup1 = nullptr; // " TIPO "
    kx::ui::RadioGroup *RadioGroup7 = nullptr; // " Modo de Impressão "
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // separation
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // "TOMADORES"
    QGroupBox *GroupBox3 = nullptr;            // "Escolha o Tomador"
    kx::ui::DataGrid *DBGrid3 = nullptr;
    kx::ui::RadioGroup *rdTipoi = nullptr;
    QGroupBox *GroupBox1 = nullptr; // " Parâmetros Contínuo "
    kx::ui::DataRadioGroup *DBRadioGroup1 = nullptr;
    kx::ui::DataCheckBox *DBCheckBox1 = nullptr;
    QGroupBox *GroupBox14 = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr; // layouts
    QGroupBox *GroupBox2 = nullptr;      // " Parâmetros Avulso "
    QLineEdit *edtQVias = nullptr, *edtMargem = nullptr;
    kx::ui::RadioGroup *RadioGroup4 = nullptr; // birthday message
    QCheckBox *CheckBox1 = nullptr;            // bank account
    QCheckBox *cbEnvia = nullptr;
    QCheckBox *cbLogo = nullptr;
    QCheckBox *CheckBox2 = nullptr; // every month since admission
    kx::ui::DataGrid *SMDBGrid1 = nullptr;
    QPushButton *BitBtn4 = nullptr; // "&Gerar Matricial"
    QPushButton *BitBtn1 = nullptr; // "&Gerar Jato de Tinta/Laser"
    QPushButton *BitBtn3 = nullptr; // "&Fechar"
    QProgressBar *Gauge1 = nullptr;

    Dataset *QFolha = nullptr;
    Dataset *QTomProv = nullptr;

    void FormShow();
    void AbreFolha();
    void atualiza();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void RadioGroup3Click();
    void RadioGroup7Click();
    void rdTipoiClick();
    void DBGrid3ChangeSelection();
    void GroupBox1Exit();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn1Click();

    // The competence's first and last day.
    QDate inicioMes() const { return m_inicio; }
    QDate fimMes() const { return m_fim; }
    const recibo::MesContraCheque &mes() const { return m_mes; }
    // The codes missing from the items of the last run, by employee.
    const QStringList &itensAusentes() const { return m_ausentes; }
    // The last A4 run, null before the first.
    const recibo::ContraChequeA4 *contraChequeA4() const { return m_a4.get(); }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void competencia();
    recibo::SelecaoContraCheque selecao() const;
    recibo::OpcoesContraCheque opcoesDaTela() const;
    QString tomadorEscolhido() const;
    bool geraContinuo(kx::print::TextPrintJob &job, QList<recibo::NotasImpressas> &impressos);
    bool geraAvulso(kx::print::TextPrintJob &job, QList<recibo::NotasImpressas> &impressos);
    template <class Escreve>
    void percorre(const Escreve &escreve);
    bool escolheuTipo();
    void avisaItensAusentes(const QStringList &ausentes);
    void esvaziaNotas(const QList<recibo::NotasImpressas> &impressos);

    QDate m_inicio, m_fim;
    recibo::MesContraCheque m_mes;
    QStringList m_ausentes;
    bool m_mostrado = false;
    std::unique_ptr<recibo::ContraChequeA4> m_a4;
};

void registraContraCheque();

} // namespace kx::payroll
