#pragma once

#include "platform/ui/Form.h"
#include "reinf/component/KdxReinf.h"
#include "reinf/generation/ConstrutoresReinf.h"

#include <QDateTime>

class Dataset;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::reinf {

struct ResultadoReinf;

// "EFD - Reinf": the working company's Reinf events of a month built from
// its registers and service invoices, sent as one batch, and the receipts
// of the accepted ones kept. The builders and the run are
// TConstrutoresReinf's and TExecucaoReinf's.
class TRF_Reinf : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TRF_Reinf(QWidget *parent = nullptr);
    ~TRF_Reinf() override;

    // Header and company
    QLabel *Panel1 = nullptr, *DBText1 = nullptr, *DBText2 = nullptr;
    QLineEdit *edtPesEmp = nullptr;
    kx::ui::RadioGroup *rgAmbiente = nullptr, *rgTipoArquivo = nullptr, *rdgOperacao = nullptr;
    QLabel *lblCertificadoNao = nullptr, *lblCertificadoPar = nullptr, *lblCertificadoEmp = nullptr;
    kx::ui::MaskedEdit *cp = nullptr, *cps = nullptr;
    QGroupBox *gbRecibo = nullptr;
    QLineEdit *edtRecibo = nullptr;
    // Event radio buttons
    QRadioButton *cbR1000 = nullptr, *cbR2010 = nullptr, *cbR2020 = nullptr, *cbR2050 = nullptr, *cbR2055 = nullptr,
                 *cbR2060 = nullptr, *cbR2098 = nullptr, *cbR2099 = nullptr, *cbR9000 = nullptr, *cbR4010 = nullptr,
                 *cbR4020 = nullptr, *cbR4040 = nullptr, *cbR4080 = nullptr, *cbR4099 = nullptr;
    QPushButton *btnGerar = nullptr, *btnProtocolo = nullptr, *btnFechar = nullptr;
    kx::ui::DataGrid *DBGrid1 = nullptr, *DBGridEnvios = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr;
    QTabWidget *pgcEventos = nullptr, *pgWebservice = nullptr;
    QWidget *TabXML = nullptr;
    QPlainTextEdit *MemoProcessamento = nullptr, *MemoXmlRetorno = nullptr, *MemoDados = nullptr,
                   *MemoArquivo = nullptr;
    // Hidden steps
    QPushButton *SelecionaEventos = nullptr, *AbreEventos = nullptr, *CaminhosXML = nullptr;

    Dataset *Q = nullptr; // the month's invoices with retention
    TKdxReinf KdxReinf1;

    // Private state the handlers share.
    PeriodoReinf periodo;
    QString PastaSistema;
    QString EventoEscolhido;

    void FormShow();
    void rgAmbienteClick();
    void cpExit();
    void edtPesEmpExit();
    void rgTipoArquivoClick();
    void cbR1000Click(QRadioButton *sender);
    void AbreEventosClick();
    void rdgOperacaoClick();
    void btnGerarClick();
    void btnProtocoloClick();
    void ExibirDados1Click();

    // The checked events, in the order their builders run.
    QStringList eventosMarcados() const;
    // What the builders read from the form.
    ContextoReinf contexto() const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void passoCertificado(bool limpaPesquisa);
    void mostraResultado(const ResultadoReinf &r);
    void progresso(const QString &linha);
    bool carregaCertificado();

    QList<QRadioButton *> m_botoes;
    bool m_mostrado = false;
    QString m_serieCarregada;
};

void registraReinf();

} // namespace kx::reinf
