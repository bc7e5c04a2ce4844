#pragma once

#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ComponenteeSocial.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/ExecucaoeSocial.h"
#include "esocial/generation/SelecaoeSocial.h"
#include "esocial/generation/EstadoeSocial.h"
#include "platform/ui/Form.h"

#include <QMap>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace kx::ui {
class DataGrid;
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::esocial {

// The component's status while it talks to the web service: one window for
// the whole program run, shown over the main window.
class TfrmStatus : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmStatus(QWidget *parent = nullptr);
    QLabel *lblStatus = nullptr;

    // The one instance, created on first use.
    static TfrmStatus *instancia(bool criar);
};

// The eSocial form: the working company's events for the personnel form's
// competence. The personnel form passes its competence ("cp"), the month of
// an earlier complementary termination ("cp_infperant") and whether its
// payroll is closed ("encerrado") as properties.
class TPF_eSocial : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TPF_eSocial(QWidget *parent = nullptr);
    ~TPF_eSocial() override;

    // Header
    QLabel *DBText1 = nullptr, *DBText2 = nullptr, *Label6 = nullptr, *lblAmbiente = nullptr;
    QToolButton *Fechar1 = nullptr;
    // Event radio buttons, by event name too
    QRadioButton *cbS1000 = nullptr, *cbS1005 = nullptr, *cbS1010 = nullptr, *cbS1020 = nullptr, *cbS3000 = nullptr,
                 *cbS1299 = nullptr, *cbS1298 = nullptr, *cbS1200 = nullptr, *cbS1210 = nullptr, *cbS1280 = nullptr,
                 *cbS2190 = nullptr, *cbS2200 = nullptr, *cbS2205 = nullptr, *cbS2206 = nullptr, *cbS2210 = nullptr,
                 *cbS2220 = nullptr, *cbS2230 = nullptr, *cbS2240 = nullptr, *cbS2299 = nullptr, *cbS2300 = nullptr,
                 *cbS2306 = nullptr, *cbS2399 = nullptr;
    QGroupBox *GroupSemVinculo = nullptr;
    // Options
    QCheckBox *Checb_ZeraBase = nullptr, *cb_temremun = nullptr, *cb_tempgto = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr, *RadioGroup3 = nullptr;
    kx::ui::MaskedEdit *cp_infperant1 = nullptr;
    QLabel *Abre_fecha = nullptr;
    // Certificate
    QLabel *lblCertificadoPar = nullptr, *lblCertificadoNao = nullptr, *lblCertificadoEmp = nullptr;
    QPushButton *btnFechar = nullptr;
    // Portals: eSocial, DCTFWeb, FGTS Digital
    QPushButton *BitBtn2 = nullptr, *BitBtn1 = nullptr, *BitBtn3 = nullptr;
    // Page 0
    QTabWidget *pgcEventos = nullptr;
    kx::ui::RadioGroup *rdgOperacao = nullptr;
    QPushButton *btnGerar = nullptr, *btnProtocolo = nullptr;
    QCheckBox *cbFiltro = nullptr;
    kx::ui::DataGrid *DBGridEventos = nullptr, *DBGridEnvios = nullptr;
    QPushButton *Button1 = nullptr; // rubrics already sent, for S-1010 only
    // Page 1
    QPlainTextEdit *MemoProcessamento = nullptr;
    QTabWidget *pgWebservice = nullptr;
    QCheckBox *cbAtiva = nullptr, *cbDemissao = nullptr;
    QPlainTextEdit *MemoResp = nullptr, *memoLog = nullptr, *MemoXmlEnvio = nullptr, *MemoXmlRetorno = nullptr,
                   *MemoDados = nullptr;
    // Page 2
    QWidget *TabXML = nullptr;
    QLabel *LabelCaminho = nullptr;
    QTreeWidget *TreeView1 = nullptr;
    // Hidden work controls
    kx::ui::RadioGroup *rdgGrupo = nullptr;
    QLineEdit *edtLote = nullptr;
    QPlainTextEdit *MemoArquivo = nullptr;

    TKdxeSocial KdxeSocial1;
    TEstadoeSocial estado;

    QRadioButton *botaoDoEvento(const QString &evento) const { return m_botoes.value(evento); }
    // The hidden entry point of an event's builder (GerareSocial1000...).
    QPushButton *construtorDoEvento(const QString &evento) const { return m_construtores.value(evento); }

    void FormShow();
    void cbS1000Click(QRadioButton *sender);
    void cbS2220Click(QRadioButton *sender);
    // Ticks "Tem Remun?" and "Tem Pagto?" from the payroll of the company and
    // its branches.
    void cbS1299Click(QRadioButton *sender);
    void cbS2240Click(QRadioButton *sender);
    void RadioGroup2Click();
    void AbreEventosClick();
    void DBGridEventosDblClick();
    void DBGridEnviosDblClick();
    // Opens a file in the viewer page; a file that is no XML document is
    // said and leaves the viewer as it was.
    void abreXml(const QString &caminho);
    // Whether the batch grid paints that row's cell of the field red and bold.
    bool destacaOcorrencia(int linha, const QString &campo) const;
    void rdgOperacaoClick();
    // "Gerar e Enviar Evento": the run of the chosen events.
    void btnGerarClick();
    // "Consultar Protocolo": the batch of the current history row.
    void btnProtocoloClick();
    // The selection dialog of an event, its choice left in the state.
    void abreSelecao(const QString &evento);
    // Whether a run or a consultation is under way.
    bool executando() const { return m_executando; }
    // Records the rubrics of the stored batches that the receipts lack.
    void Button1Click();
    void BitBtn2Click();
    void BitBtn1Click();
    void BitBtn3Click();

    // The component's events.
    void KdxeSocial1StatusChange(TeSocialStatus status);
    void KdxeSocial1TransmissaoEventos(const QString &mensagem, TeSocialEventos tipo);
    void KdxeSocial1GerarLog(const QString &linha);

    // The batch group as the run sends it (index + 1).
    int grupoDoLote() const { return estado.Grupo + 1; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void montaTela();
    QRadioButton *botaoEvento(QWidget *pai, const QString &nome, const QString &caption);
    void mostraCertificado();
    void selecionaEvento(QRadioButton *sender);
    void arranjaBotoes(bool tabela);
    void geraEvento(const QString &evento);
    TGeracaoeSocial geracao();
    ContextoSelecao contextoSelecao() const;
    QString carregaCertificado();
    // Both buttons off while the work runs, back as they were after it.
    void trabalha(const std::function<void()> &trabalho);
    void mostraResultado(const ResultadoEnvio &r);
    class Tela;

    QMap<QString, QRadioButton *> m_botoes;
    QMap<QString, QPushButton *> m_construtores;
    bool m_mostrado = false;
    bool m_executando = false;
};

void registraeSocial();

} // namespace kx::esocial
