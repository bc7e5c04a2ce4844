#pragma once

#include "platform/ui/Form.h"

#include <QDate>
#include <QString>

class Dataset;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx::ui {
class DataGrid;
class RadioGroup;
} // namespace kx::ui

// The fiscal books of the working company: the period, the lists of entry
// and exit documents with the breakdown of the current one, and the pages
// where documents are recorded. Other modules drive the open instance
// FF_FISCAL without showing it (Tag 1): they write the two period edits,
// call abreEntSai and walk the lists calling Atualiza_E and Atualiza_S.
class TFF_FISCAL : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_FISCAL(QWidget *parent = nullptr);
    ~TFF_FISCAL() override;

    // Pages: 0 listing, 1 entry recording, 2 exit recording.
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabPes = nullptr, *TabLan_Ent = nullptr, *TabLan_Sai = nullptr;

    QLineEdit *edtDatai = nullptr, *edtDataf = nullptr;
    kx::ui::RadioGroup *RadioGroup8 = nullptr; // ten-day periods of IPI taxpayers

    QGroupBox *GroupBox6 = nullptr, *GroupBox1 = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGrid7 = nullptr, *DBGrid8 = nullptr;
    kx::ui::DataGrid *DBGrid2 = nullptr, *DBGrid11 = nullptr, *DBGrid12 = nullptr;

    QPushButton *btnNov_Ent = nullptr, *btnEdi_Ent = nullptr, *btnExc_Ent = nullptr;
    QPushButton *btnNov_Sai = nullptr, *btnEdi_Sai = nullptr, *btnExc_Sai = nullptr;
    QPushButton *btnInv = nullptr, *btnSPED = nullptr, *btnSin = nullptr, *btnTab = nullptr, *btnRel = nullptr,
                *btnXML = nullptr;
    QPushButton *btnSal = nullptr, *btnCan = nullptr, *btnFec = nullptr;
    QMenu *menuTabelas = nullptr;

    // Recording pages: the lists filled when the form is shown.
    QComboBox *cmbAidf = nullptr, *smbAidf = nullptr, *cmbCfop = nullptr, *smbCfop = nullptr;
    QComboBox *cmbSitr = nullptr, *smbSitr = nullptr, *cmbFormaPag = nullptr, *smbFormaPag = nullptr;
    QComboBox *cmbCcustoe = nullptr, *cmbCcustos = nullptr;
    QGroupBox *GroupBox2 = nullptr;  // IPI of the entry
    QGroupBox *GroupBox5 = nullptr;  // fixed assets for CIAP
    QGroupBox *GroupBox17 = nullptr; // items of the entry
    QGroupBox *GroupBox11 = nullptr; // items of the exit
    QLineEdit *sdtBCImp = nullptr;   // base of the federal taxes of the exit

    // Published routines.
    void abreEntSai();
    void Atualiza_E();
    void Atualiza_S();
    void Atualiza_EV();
    void Atualiza_SV();
    bool VerificaBase(const QString &tipo);

    // Events.
    void FormShow();
    void edtDataiExit();
    void edtDatafExit();
    void FormClose();
    void btnFecClick();
    void Configura_BotoesClick();

    // Form state.
    QDate dataIni, dataFim;
    QString dataIniSQL, dataFimSQL;
    QString pastaSistema;
    QString novaEntrada = QStringLiteral("S"), novaSaida = QStringLiteral("S");
    double difEntrada = 0, difSaida = 0;
    int proxItemEntrada = 1, proxItemSaida = 1;
    QString produtoEscolhido = QStringLiteral("N");
    int codAidfEntrada = 0;

    // After the series or payment-form registers close.
    void preencheSeries();
    void preencheFormasPag();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void montaTabelas();
    QString empresa(const QString &coluna) const;
    void abreFilhos(const QString &tabela, const QString &chave, const QVariant &id, const QString &ordem,
                    Dataset *ds);
    void atualiza(Dataset *documentos, const QString &chave, void (TFF_FISCAL::*carrega)(const QVariant &));
    void carregaEntrada(const QVariant &id);
    void carregaSaida(const QVariant &id);

    QString m_brancos;
    bool m_mostrado = false;
};

// The open fiscal form, while one exists.
extern TFF_FISCAL *FF_FISCAL;

namespace kx::fiscal {
// Puts the fiscal forms in the module registry.
void registraFiscal();
} // namespace kx::fiscal
