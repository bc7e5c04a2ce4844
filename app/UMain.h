#pragma once

#include "common/KordexIni.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QTimer;
class QToolButton;
class Query;
class TOF_Inicio;
namespace kx::ui { class DataGrid; }

// The main window: start-up, the working company's search and the module
// buttons and menus.
class TfrmMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TfrmMain(QWidget *parent = nullptr);
    ~TfrmMain() override;

    // State other forms read.
    QString pastaSistema;
    QString modoBanco;
    QString caminhoBanco;
    int codUsuarioLogado = 0;
    QString senhaAdmin; // the administrator's stored password hash
    quint8 loginAbortado = 0;
    QString empresaSelecionada;
    QString backupNaSaida = QStringLiteral("N");
    int contadorAvisos = 0;
    QString versaoServidor;
    bool bancoHospedado = false;

    // Module bar.
    QToolButton *btnPessoal = nullptr;
    QToolButton *btnFiscal = nullptr;
    QToolButton *btnContabil = nullptr;
    QToolButton *btnFinanceiro = nullptr;
    QToolButton *btnServicos = nullptr;
    QToolButton *btnCondominio = nullptr;
    QToolButton *btnRelatorios = nullptr;
    QToolButton *btnTabelas = nullptr;
    QToolButton *btnBackup = nullptr;
    QToolButton *btnSair = nullptr;
    QMenu *MenuTabelas = nullptr;
    QMenu *MenuRelatorios = nullptr;
    // Company bar and grid.
    QLabel *Label11 = nullptr;
    QPushButton *btnEmpresas = nullptr;
    QLineEdit *edtPesEmp = nullptr;
    QLabel *DBText2 = nullptr;
    QLabel *DBText3 = nullptr;
    QLabel *lbl_atu = nullptr;
    kx::ui::DataGrid *GridEmpresas = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPlainTextEdit *Memo3 = nullptr;
    // Remote bar.
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnAtualizar = nullptr;
    QPushButton *btnAcesso = nullptr;
    QPushButton *btnCalculadora = nullptr;
    QPushButton *btnEmail = nullptr;
    QLabel *Label14 = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QPushButton *BitBtn5 = nullptr;
    QLabel *Label8 = nullptr;
    // Bottom bar.
    QLabel *Label7 = nullptr;
    QStatusBar *stsMain = nullptr;
    QLabel *stsPainel1 = nullptr;
    QLabel *stsPainel2 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QPlainTextEdit *Memo4 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QTimer *Timer1 = nullptr;

    // A menu item or button by its name.
    QAction *acao(const QString &name) const { return m_actions.value(name); }
    // Enabled state of a button or menu item by its name.
    bool habilitado(const QString &name) const;

    // What start-up asks of this machine and of the outside world; tests
    // replace them.
    std::function<QString()> enderecoHost;
    std::function<QString(const QString &)> serialVolume;
    std::function<QStringList()> impressoras;
    std::function<bool(const QString &url, const QString &target)> baixaArquivo;
    // Ends the program (the application's quit by default).
    std::function<void()> encerraAplicacao;
    bool encerrado = false;

    QPointer<TOF_Inicio> splash;
    kx::KordexIni settings;

    // Start-up; runs once, when the window is first shown.
    void FormShow();
    bool iniciado() const { return m_iniciado; }
    bool temgenerator(Query &query, const QString &generator);
    void recriaRotinas();
    void aplicaDireitos();
    // Re-applies the logged user's rights after the users form.
    void reaplicaDireitos();

    // Company search.
    void edtPesEmpEnter();
    void edtPesEmpChange(const QString &text);
    void edtPesEmpKeyDown(int key);
    void GridEmpresasCellClick();
    bool usuarioRestrito() const;

    // Modules.
    void btnContabilClick();
    void abreModulo(const QString &form, const QString &caption, int tag = 0);

    // Timer, shortcuts, shutdown and small commands.
    void Timer1Timer();
    void baixaAvisos();
    void FormClose();
    void btnSairClick();
    void SpeedButton11Click();
    void ImportaPermisses1Click();
    void BitBtn5Click();
    void btnAcessoClick();
    void SpeedButton24Click();
    // The office's documents of the reports menu.
    void SpeedButton19Click();
    void SpeedButton18Click();
    void SpeedButton14Click();
    void SpeedButton31Click();
    void SpeedButton47Click();
    void SpeedButton30Click();

    enum class EntradaContabil { Abre, Pergunta };
    static EntradaContabil regraContabil(const QString &cpfCnpj, const QString &codTrib);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaTela();
    void montaMenus();
    QToolButton *botaoModulo(const char *name, const QString &caption, const QString &form);
    QAction *item(QMenu *menu, const char *name, const QString &caption, const QString &form);
    void registraControle(const QString &name, QObject *control);
    void habilita(const QString &name, bool on);
    void avanca();
    void mostraEmpresa();
    void passosIniciais();
    void passosBanco();
    void encerra();

    QHash<QString, QAction *> m_actions;
    QHash<QString, QObject *> m_controls;
    bool m_iniciado = false;
    bool m_fechando = false;
    bool m_colunasLigadas = false;
};

// The one main window of the program.
extern TfrmMain *frmMain;
