#pragma once

#include "platform/ui/Form.h"
#include "taxes/ImpressaoDarf.h"
#include "taxes/ProtocoloDarf.h"

#include <QHash>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TFrmInternet;

namespace kx::ui {
class CurrencyEdit;
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// The DARF of a client company: choose a regime or search a company, click
// it for its revenue bases of the year, then a DARF code. The work is done by
// kx::taxes::ProtocoloDarf, which the other modules drive without this form;
// the form mirrors its boxes into the edits and reads back what the user
// corrected.
class TRF_DARF : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_DARF(QWidget *parent = nullptr);
    ~TRF_DARF() override;

    kx::taxes::ProtocoloDarf protocolo;

    kx::ui::MaskedEdit *cp = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr;
    QLineEdit *edtPesEmp = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr; // companies (IBQuery1)
    kx::ui::DataGrid *DBGrid2 = nullptr; // DARF codes (DM.TS_CRDarf)
    kx::ui::DataGrid *DBGrid7 = nullptr; // accumulated amounts (DM.OS_Acm)

    // The text boxes by name: vs01..sa12, the revenue and percentage edits.
    QLineEdit *caixa(const QString &nome) const { return m_caixas.value(nome); }
    QLineEdit *edtVMes = nullptr, *edtVtrim = nullptr, *edtVacm = nullptr, *edtSmes = nullptr, *edtStrim = nullptr,
              *edtSacm = nullptr, *edtTacm = nullptr, *edtPic = nullptr, *edtPis = nullptr, *edtCic = nullptr,
              *edtCis = nullptr, *edtAlc = nullptr, *edtAls = nullptr;
    kx::ui::CurrencyEdit *edtCompras = nullptr, *edtDed_Real = nullptr, *edtDepo = nullptr, *edtVira = nullptr,
                         *edtMulta = nullptr, *edtJuros = nullptr, *edtTotal = nullptr;
    QLineEdit *edtPmulta = nullptr, *edtPjuros = nullptr;
    kx::ui::MaskedEdit *edtVenc = nullptr;
    QLabel *lblVenc = nullptr;
    QLineEdit *edtRef = nullptr, *edtObs = nullptr;
    kx::ui::RadioGroup *rdTipoi = nullptr;
    QCheckBox *cbEnvia = nullptr;
    QPushButton *BitBtn3 = nullptr, *BitBtn1 = nullptr, *BtSair = nullptr;
    QLabel *LabelRES = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QWidget *Panel6 = nullptr;  // the presumption and rate boxes
    QLabel *Label6 = nullptr;   // "Trimestral"
    QLabel *Label36 = nullptr, *Label37 = nullptr; // the IRPJ additional

    // The published routines, on what the form shows.
    void Pesquisa();
    void Atualiza();
    void Calcula();

    void RadioGroup2Click();
    void DBGrid1CellClick();
    void DBGrid1DblClick();
    void cpExit();
    void edtVencExit();
    void Total();

    // "&Impr DARF": the slip in the chosen form type, sent by e-mail when asked.
    void BitBtn3Click();
    // The two text forms ("Contínuo" and "Avulso").
    void Impressao();
    // What the slip reads from the form; raises EConvertError when the
    // period is no month.
    kx::taxes::DadosDarf dadosDoDarf() const;
    // The Simples Nacional amount of the company through the DAS, with its
    // working in Memo1.
    void SimplesNacional();
    // The company's annual revenue summary from 1 January to the end of the
    // period's month.
    void Faturamento();
    // "Portal DAS": the portal window with the company's values to copy.
    TFrmInternet *BitBtn1Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    // The edits into the protocol's boxes, and back.
    void leCaixas();
    void mostraCaixas();
    // Leaving an amount box: its text rewritten with thousands dots.
    void reformata(QLineEdit *edit);
    // The file goes to the e-mail form as its one attachment.
    void enviaPorEmail(const QString &arquivo);

    QHash<QString, QLineEdit *> m_caixas;
    QHash<QString, kx::ui::CurrencyEdit *> m_moeda;
    QList<QWidget *> m_totais; // leaving one of these computes the total
};

// Another desk is writing the same company's bases back to the books.
extern const QString MsgBasesEmUso;
// Another desk changed the bases of a month the user changed too.
extern const QString MsgBasesAlteradas;

// The one instance while the form is open.
extern TRF_DARF *RF_DARF;

namespace kx::taxes {
void registraDarf();
} // namespace kx::taxes
