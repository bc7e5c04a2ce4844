#pragma once

#include "fiscal/ApuracaoIcms.h"
#include "fiscal/ArquivoDief.h"
#include "fiscal/DespesasDief.h"
#include "fiscal/ImpressaoApuracao.h"
#include "fiscal/ResumoDief.h"
#include "platform/ui/Form.h"

#include <QDate>
#include <QHash>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kx::ui {
class CurrencyEdit;
class DataEdit;
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// The ICMS assessment of the working company for the period of the open
// fiscal form: showing it assesses the period (Tag 1 debit and credit, 2 the
// estimate), the user completes the manual lines of the record, and closing
// it keeps the expenses and the register's next page.
class TFR_DIEF : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFR_DIEF(QWidget *parent = nullptr);
    ~TFR_DIEF() override;

    QGroupBox *GroupBox5 = nullptr; // "DIEF Normal"
    QGroupBox *GroupBox4 = nullptr; // "DIEF Estimativa"
    QGroupBox *GroupBox1 = nullptr; // "Descrição de Despesas/Custos"
    QGroupBox *GroupBox11 = nullptr; // "Estoque"
    QGroupBox *GroupBox3 = nullptr; // "Vencimento          Valor"
    QGroupBox *GroupBox2 = nullptr; // "GERAR"

    // The lines of the assessment record, by column.
    kx::ui::DataEdit *campo(const QString &coluna) const;

    QLineEdit *edtFamv = nullptr, *edtFatmr = nullptr, *edtSaiAto = nullptr, *edtSaiStr = nullptr, *edtOs1 = nullptr,
              *edtOsv1 = nullptr, *edtSaiN25 = nullptr, *edtEntStr = nullptr, *edtOe1 = nullptr, *edtOev1 = nullptr,
              *edtEntN811 = nullptr, *edtIRecAtoSai = nullptr;
    kx::ui::CurrencyEdit *edtAgua = nullptr, *edtLuz = nullptr, *edtFone = nullptr, *edtAluguel = nullptr,
                         *edtPro_Hono = nullptr, *edtTrib_Fed = nullptr, *edtContr_Prev = nullptr,
                         *edtTrib_Mun = nullptr, *edtFolha_Pgto = nullptr, *edtVod1 = nullptr, *edtVod2 = nullptr;
    QLineEdit *edtOd1 = nullptr, *edtOd2 = nullptr;
    kx::ui::CurrencyEdit *edtEsti_Ant = nullptr, *edtEstf_Ant = nullptr, *edtEsti_Cor = nullptr,
                         *edtEstf_Cor = nullptr;
    kx::ui::MaskedEdit *edtVenc[8] = {};
    kx::ui::CurrencyEdit *edtValor[8] = {};
    kx::ui::DataGrid *DBGrid2 = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr; // "Tipo de DIA"
    kx::ui::RadioGroup *RadioGroup3 = nullptr; // "Tipo Documento"
    kx::ui::RadioGroup *RadioGroup2 = nullptr; // "Valor Contábil"
    QLineEdit *Edit4 = nullptr;                // "Nome Arquivo:"
    QPushButton *btnGeraSin = nullptr;         // "Gera"
    QPushButton *BitBtn1 = nullptr;            // "Impr Arq. Gerado"
    QPushButton *BitBtn7 = nullptr;            // "Acessar Prog.DIEF"
    QCheckBox *CheckBox1 = nullptr;            // "Imprime Resumo DS na mesma página ?"
    QPushButton *btnImprime = nullptr;         // "&Impr Apuração ICM/Resumo Estimativa"
    QLineEdit *edtNPP = nullptr, *edtQvias = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *BitBtn2 = nullptr; // "&Fechar"

    // The next page the register print leaves (0 while nothing was printed).
    int contadorPaginas = 0;

    // Published routines.
    void FormShow();
    void Calcula();
    void FormClose();
    void BitBtn2Click();
    void BitBtn7Click();
    void btnGeraSinClick();
    void GroupBox5Exit();
    void btnImprimeClick();
    void BitBtn1Click();

    // The declaration as the form holds it now.
    kx::fiscal::DadosDief dadosDief() const;
    kx::fiscal::ValorContabil valorContabil() const;
    // The register as the form holds it now (the period's CFOPs read).
    kx::fiscal::DadosRegistro dadosRegistro() const;

    const kx::fiscal::ResultadoApuracao &resultado() const { return m_resultado; }
    const kx::fiscal::FigurasDief &figuras() const { return m_figuras; }

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void montaTela();
    QHash<QString, QVariant> registroAtual() const;
    void mostraFiguras();
    void posicionaCodigo(const kx::fiscal::EmpresaIcms &empresa);

    bool m_mostrado = false;
    bool m_apurado = false;
    int m_codEmp = 0;
    QDate m_inicio, m_fim;
    std::unique_ptr<kx::fiscal::ApuracaoPeriodo> m_apuracao;
    kx::fiscal::ResultadoApuracao m_resultado;
    kx::fiscal::FigurasDief m_figuras;
    QHash<QString, kx::ui::DataEdit *> m_campos;
};

// The open assessment form, while one exists.
extern TFR_DIEF *FR_DIEF;

namespace kx::fiscal {
// Puts the assessment form in the module registry.
void registraDief();
} // namespace kx::fiscal
