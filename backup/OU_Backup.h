#pragma once

#include "backup/CopiasRemotas.h"
#include "backup/TransferenciaEmpregado.h"
#include "backup/UBackupFile.h"
#include "platform/ui/Form.h"

#include "common/KordexIni.h"

#include <QDate>

#include <memory>
#include <optional>

class QGridLayout;
class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

namespace kx::backup {

namespace dos {
class ImportacaoDos;
}

// The data tools: the archive backup and restore of the whole database, the
// per-company text backup and restore, and the purge of old rows.
class TOF_Backup : public kx::ui::Form
{
    Q_OBJECT
    // Set by the main window: whether its send-backup button is enabled.
    Q_PROPERTY(bool EnviarHabilitado MEMBER EnviarHabilitado)
public:
    explicit TOF_Backup(QWidget *parent = nullptr);
    ~TOF_Backup() override;

    bool EnviarHabilitado = true;

    QTabWidget *PageControl1 = nullptr;
    QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet5 = nullptr, *TabSheet4 = nullptr;

    // "Backup GERAL"
    QListWidget *FileListBox2 = nullptr;
    kx::ui::RadioGroup *RadioGroup2 = nullptr;
    QLabel *Label15 = nullptr;
    QComboBox *DriveComboBox2 = nullptr;
    QLineEdit *arquivo = nullptr;
    QPushButton *Button2 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QProgressBar *ProgressBar2 = nullptr; // transfers of the remote listing
    QPushButton *Button17 = nullptr;      // hidden: the metadata extract
    QLabel *Label1 = nullptr;
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *sbOk = nullptr;
    QPushButton *BitBtn1 = nullptr;
    // "Restaura GERAL": the office's copies on the remote server.
    QListWidget *ListBox4 = nullptr, *ListBox5 = nullptr;
    QPushButton *btnSalvarBK = nullptr;
    // The older DOS system's fiscal books: hidden until a key is pressed in FileListBox2.
    QWidget *Panel2 = nullptr;
    QPushButton *Button16 = nullptr, *Button4 = nullptr;
    QPushButton *Button1 = nullptr;

    // "Restaura GERAL"
    QComboBox *DriveComboBox1 = nullptr;
    QListWidget *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QPlainTextEdit *MeFiles = nullptr;
    QPushButton *Button3 = nullptr;
    QPushButton *Button5 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    // The support installation's reach into the whole remote backup folder.
    QListWidget *ListBox2 = nullptr, *ListBox3 = nullptr;
    QPushButton *SpeedButton4 = nullptr, *SpeedButton5 = nullptr;
    QProgressBar *ProgressBar3 = nullptr;

    // "Backup INDIVIDUAL"
    QLineEdit *edtPesEmp = nullptr;
    QLabel *DBText2 = nullptr, *DBText6 = nullptr;
    kx::ui::RadioGroup *RadioGroup3 = nullptr;
    QLineEdit *Edit3 = nullptr;
    QLabel *Label34 = nullptr;
    kx::ui::MaskedEdit *edtDatabi = nullptr, *edtDatabf = nullptr;
    QPushButton *Button7 = nullptr;
    QPushButton *btnVis = nullptr;
    QProgressBar *Gauge1 = nullptr;
    QPushButton *SpeedButton3 = nullptr;

    // "Restaura INDIVIDUAL"
    QComboBox *DriveComboBox3 = nullptr;
    QListWidget *DirectoryListBox3 = nullptr;
    QListWidget *FileListBox5 = nullptr;
    kx::ui::RadioGroup *RadioGroup1 = nullptr;
    QLabel *Label3 = nullptr;
    QLineEdit *edtPesEmpr = nullptr;
    QLabel *DBText1 = nullptr, *DBText3 = nullptr;
    kx::ui::RadioGroup *RadioGroup4 = nullptr;
    kx::ui::MaskedEdit *edtDatari = nullptr, *edtDatarf = nullptr;
    QPushButton *Button8 = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *SpeedButton2 = nullptr;
    // The older DOS system's loads: hidden.
    QPushButton *Button6 = nullptr, *Button11 = nullptr, *Button9 = nullptr, *Button10 = nullptr,
                *Button12 = nullptr, *Button13 = nullptr, *Button14 = nullptr, *Button15 = nullptr;
    QAction *ImportaContbil1 = nullptr;
    // The employee transfer between companies.
    QLineEdit *LabeledEdit1 = nullptr, *LabeledEdit2 = nullptr, *LabeledEdit3 = nullptr;
    QComboBox *DBLookupComboBox1 = nullptr;
    QPushButton *BitBtn2 = nullptr, *BitBtn3 = nullptr;

    // "Esvaziar dados antigos em tabelas"
    kx::ui::RadioGroup *RadioGroup5 = nullptr;
    QPlainTextEdit *Memo2 = nullptr;
    kx::ui::MaskedEdit *edtDataef = nullptr;
    kx::ui::MaskedEdit *edtDataei = nullptr;
    QPushButton *Button18 = nullptr;
    QProgressBar *Gauge3 = nullptr;
    QPushButton *SpeedButton6 = nullptr;

    // The folder the restore page's lists show, with its trailing separator.
    QString pastaRestauracao() const { return m_pasta; }
    void mostraPasta(const QString &pasta);

    void FormCreate();
    void FormShow();
    void TabSheet1Show();
    void TabSheet2Show();
    void TabSheet4Show();
    void DriveComboBox1Click();
    void RadioGroup2Click();
    void Button1Click() {}
    void BitBtn1Click() {}
    void Arvore2Click() {}

    void Button2Click();
    void Backupfile1Progress(const QString &fileName, int percent);
    void Button3Click();
    void FileListBox1Change();
    void Button5Click();
    void Button18Click();

    // The folder and file lists of the restore tab.
    QString pastaIndividual() const { return m_pastaIndividual; }
    void mostraPastaIndividual(const QString &pasta);

    void TabSheet3Show();
    void edtPesEmpExit();
    void RadioGroup3Click();
    void RadioGroup3Exit();
    void Button7Click();
    void btnVisClick();
    void TabSheet5Show();
    void RadioGroup1Click();
    void edtPesEmprExit();
    void RadioGrou4Click();
    void Button8Click();
    void Button6Click();
    void Button11Click();
    void Button9Click();
    void Button10Click();
    void Button12Click();
    void Button13Click();
    void Button14Click();
    void Button15Click();
    void FileListBox2KeyDown();
    void Button17Click();
    void btnSalvarBKClick() {}
    void SpeedButton4Click();
    void SpeedButton5Click();
    // The standard payroll items of TABTXTI.TXT, as the personnel form loads them.
    void importa();
    // The remote server the listing talks to; read from kordex.ini unless set.
    void setServidorRemoto(const kx::ServidorRemoto &servidor) { m_servidor = servidor; }
    void LabeledEdit1Change();
    void LabeledEdit1Exit();
    void DBLookupComboBox1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void Button16Click();
    void Button4Click();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaBackupGeral();
    void montaRestauraGeral();
    void montaEsvaziar();
    void montaBackupIndividual();
    void montaRestauraIndividual();
    void montaCargasDos(QGridLayout *g);
    void montaTransferencia(QGridLayout *g);
    TransferenciaEmpregado::Pedido pedidoTransferencia() const;
    dos::ImportacaoDos cargaDos();
    void mostraEmpresa();
    QString arquivoIndividual() const;
    QPushButton *botaoFechar(QWidget *pagina, const char *nome);
    QString arquivoSelecionado() const;
    static QString selecionado(const QListWidget *arquivos, const QString &pasta);

    kx::ServidorRemoto servidorRemoto();
    void listaCopiasRemotas();
    PastaRemotaSuporte &pastaSuporte();

    TBackupFile BackupFile2;
    std::optional<kx::ServidorRemoto> m_servidor;
    std::unique_ptr<PastaRemotaSuporte> Ftp1; // connected by the support listing
    QString m_pasta;
    QString m_pastaIndividual;
    QStringList m_mascaraIndividual;
    QString m_pastaSalvar; // SaveDialog1's folder
    QDate m_inicio, m_fim;
    bool m_mostrado = false;
};

void registraBackup();

} // namespace kx::backup
