#pragma once

#include "office/CalculoRecibo.h"
#include "office/PeriodoRecibo.h"
#include "office/ReciboA4.h"
#include "office/ReciboTexto.h"
#include "platform/ui/Form.h"

#include <array>
#include <optional>

class Dataset;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace kx::ui {
class CurrencyEdit;
class DataEdit;
class DataGrid;
class DataLookupCombo;
class DataLabel;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::office {

// The address of a register's row in one line: street, number and
// complement, district, city and state, each without accents.
QString linhaEndereco(Dataset *ds);
// The A4 issuer's two lines: "street, number - complement" and
// "district - city - state", the empty parts left out with their separator.
QStringList linhasEmitenteA4(Dataset *ds);
// The office's identity on the A4 letterhead, from the parameters row.
Timbre timbreDoEscritorio(Dataset *variavel);

// The number of the next A4 receipt (NUM_RECIBO of the parameters row).
int proximoReciboA4(TDM &dm);
// After receipt `numero` was produced: the next one is numero + 1, never
// less than another desk has reached.
void reciboA4Emitido(TDM &dm, int numero);

// The receipts form: the office's fee, a partner's pro-labore, a
// self-employed person's service or freight, and loose receipts; the
// office's open receivables from the working company.
class TRF_RECIBO : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_RECIBO(QWidget *parent = nullptr);
    ~TRF_RECIBO() override;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabHono = nullptr, *TabProl = nullptr, *TabRpa = nullptr, *TabAvul = nullptr, *TabFec = nullptr;
    QGroupBox *GroupBox8 = nullptr, *GroupBox12 = nullptr, *GroupBox2 = nullptr, *GroupBox4 = nullptr,
              *GroupBox3 = nullptr, *GroupBox11 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid5 = nullptr, *DBGrid4 = nullptr;
    QLineEdit *edtRpa = nullptr, *edtAvulsoF = nullptr, *edtAvulsoE = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr, *BitBtn4 = nullptr, *BitBtn5 = nullptr;

    QLineEdit *edtNomeE = nullptr, *edtInscE = nullptr, *edtEnderecoE = nullptr;
    QComboBox *edtNomeF = nullptr, *edtInscF = nullptr;
    QLineEdit *edtEnderecoF = nullptr;
    kx::ui::MaskedEdit *edtInscINSS = nullptr;
    QLineEdit *edtQDepIR = nullptr;
    kx::ui::CurrencyEdit *edtPensao = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr;
    kx::ui::MaskedEdit *cp = nullptr;
    QLineEdit *edtNumeroR = nullptr, *edtNomeR = nullptr;
    std::array<QLineEdit *, 5> edtDRend{}, edtDDesc{};
    std::array<kx::ui::CurrencyEdit *, 5> edtVRend{}, edtVDesc{};
    kx::ui::CurrencyEdit *edtVRendT = nullptr, *edtVDescT = nullptr, *edtLiquido = nullptr;
    QLineEdit *edtExtenso = nullptr, *edtReferente = nullptr, *edtQvias = nullptr;
    QPushButton *sbOk = nullptr, *BitBtn1 = nullptr, *Button2 = nullptr, *BitBtn6 = nullptr;

    // The A4 panel.
    QWidget *Panel3 = nullptr;
    kx::ui::MaskedEdit *MaskEdit1 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    QLineEdit *edtNumRecibo = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox5 = nullptr;
    QLabel *DBText1 = nullptr, *LabelEnd_Emp = nullptr, *LabelBairro = nullptr;
    QLineEdit *edtAvulso = nullptr;
    QPushButton *Button1 = nullptr;
    kx::ui::DataLookupCombo *DBLookupComboBox1 = nullptr;
    QLabel *DBText2 = nullptr, *LabelEnd_Avulso = nullptr, *LabelBairro_Avulso = nullptr;

    // The receivables.
    QTabWidget *PageControl3 = nullptr;
    QWidget *TabLis_cr = nullptr, *TabEdi_cr = nullptr, *TabBai_cr = nullptr;
    QPushButton *btnInc_cr = nullptr, *btnAlt_cr = nullptr, *btnExc_cr = nullptr, *btnBai_cr = nullptr,
                *BitBtn7 = nullptr, *btnCon_cr = nullptr, *btnDes_cr = nullptr, *btnConBai_cr = nullptr,
                *btnDesBai_cr = nullptr;
    kx::ui::DataEdit *edtNum = nullptr, *DBEdit4 = nullptr, *DBEdit5 = nullptr, *edtValor = nullptr,
                     *DBEdit10 = nullptr, *DBEdit11 = nullptr;
    kx::ui::DataLookupCombo *DBLookupComboBox15 = nullptr;

    std::optional<PeriodoRecibo> periodo;
    bool variante4 = false; // the installation prints on A4

    void FormShow();
    void Atualiza();
    void AtualizaP();
    void Calcula();
    void cpExit();
    void mostraPagina(int pagina);
    void edtRpaExit();
    void BitBtn2Click();
    void edtAvulsoFExit();
    void edtAvulsoEExit();
    void edtNomeFExit();
    void edtInscINSSExit();
    void totaisRendimentos();
    void totaisDescontos();
    void sbOkClick();
    void BitBtn1Click();
    void Button2Click();
    void RadioGroup1Click();
    void DBGrid1CellClick();
    void edtAvulsoEnter();
    void btnInc_crClick();
    void btnAlt_crClick();
    void btnExc_crClick();
    void btnBai_crClick();
    void confirmaReceber();
    void desisteReceber();
    void BitBtn7Click();

    // The receipt as the fields hold it, and back.
    Recibo recibo() const;
    void mostraRecibo(const Recibo &r);
    ReciboImpresso impresso() const;
    ReciboFolha folhaA4(int numero) const;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;

private:
    void monta();
    void montaReceber(QWidget *pai);
    void montaA4(QWidget *pai);
    void limpaPagina();
    void favorecido(const QString &nome, const QString &insc, const QString &endereco, const QString &pis,
                    const QVariant &dependentes, const QVariant &pensao, bool descontaInss);
    void favorecidoDe(Dataset *ds, const char *pis);
    bool procuraAvulso(const QString &texto);
    void emitenteAvulso();
    void labelsAvulso();
    void estadoReceber(int pagina);
    int codEmp() const;
    double salarioMinimo() const;
    void abreIndices();
    void pedeIndices();

    CalculoRecibo m_calculo;
    bool m_mostrado = false;
    bool m_exibindo = false;
    bool m_fechado = false;
    bool m_mascaraPis = true;
};

void registraRecibos();

} // namespace kx::office
