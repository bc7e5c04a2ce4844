#pragma once

#include "fiscal/GravacaoXml.h"
#include "platform/ui/Form.h"

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The NF-e and CT-e XML files of the working company for the month of the
// open fiscal form: the entry and exit folders of that month, each with a
// folder browser, its list of files and the buttons that fill it. The month
// is the fiscal form's period end, or the property "edtDataf" (dd/mm/yyyy)
// when no fiscal form is open.
class TFF_XML : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_XML(QWidget *parent = nullptr);

    QLabel *Panel10 = nullptr;
    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QComboBox *DriveComboBox1 = nullptr, *DriveComboBox2 = nullptr;
    QListWidget *DirectoryListBox1 = nullptr, *DirectoryListBox2 = nullptr;
    QListWidget *FileListBox1 = nullptr, *FileListBox2 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;       // "Abre Pasta"
    QPushButton *btnCop_Ent = nullptr, *btnCop_Sai = nullptr; // "Copia XML"
    QPushButton *btnBai_Ent = nullptr, *btnBai_Sai = nullptr; // "Baixa XML SEFAZ"
    QPushButton *btnLan_Ent = nullptr; // "Lança Entrada(s)"
    QPushButton *btnLan_Sai = nullptr; // "Lança Saida(s)"
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label31 = nullptr; // links
    QLabel *Label1 = nullptr, *Label2 = nullptr; // hidden: the month's entry and exit folders
    QLabel *Label3 = nullptr;
    QPlainTextEdit *Memo4 = nullptr; // what the imports report
    QProgressBar *Gauge1 = nullptr;
    QPlainTextEdit *Memo3 = nullptr; // notice
    QPushButton *btnFec = nullptr;
    // Stops an import between two files, or while a file is being read.
    QPushButton *btnCancela = nullptr;

    // The folder each column's browser shows.
    QString pastaNavegada(bool entrada) const;
    // Points a column's browser at a folder.
    void mostraPasta(bool entrada, const QString &pasta);

    void FormShow();
    void btnCop_EntClick() { copia(true); }
    void btnCop_SaiClick() { copia(false); }
    void btnBai_EntClick() { baixa(true); }
    void btnBai_SaiClick() { baixa(false); }
    void Button1Click() { abrePasta(true); }
    void Button2Click() { abrePasta(false); }
    // Records the listed files as entries of the working company.
    void btnLan_EntClick();
    // Records the listed files as the working company's exits.
    void btnLan_SaiClick();
    void Label4Click();
    void Label5Click();
    void Label31Click();
    void btnFecClick();

protected:
    void showEvent(QShowEvent *event) override;
    // While an import runs the window stays open; closing it cancels the run.
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    struct Coluna
    {
        QComboBox *drive;
        QListWidget *pastas, *arquivos;
        QLabel *pasta; // the month's folder
        QString navegada;
    };
    Coluna &coluna(bool entrada) { return entrada ? m_entrada : m_saida; }
    const Coluna &coluna(bool entrada) const { return entrada ? m_entrada : m_saida; }
    QGroupBox *montaColuna(bool entrada);
    // The month's folder of the column, or empty (and the user told) when the
    // form has no period.
    QString pastaDoMes(bool entrada);
    void copia(bool entrada);
    void baixa(bool entrada);
    void abrePasta(bool entrada);
    void abrePagina(const QString &endereco, const QString &chave);
    // Reads each file listed in the column on a worker thread (the window
    // stays responsive and "Cancelar" stops the run) and records it on this
    // thread. antes may settle a file from its bytes before it is read.
    using Resultado = kx::fiscal::ResultadoXml;
    void importaArquivos(bool entrada, const std::function<std::optional<Resultado>(const QByteArray &)> &antes,
                         const std::function<Resultado(const kx::fiscal::DocumentoEletronico &)> &grava,
                         const std::function<void(const Resultado &)> &mostra);

    Coluna m_entrada{}, m_saida{};
    bool m_mostrado = false;
    kx::fiscal::LeituraAParte *m_leitura = nullptr; // the import running, if any
};
