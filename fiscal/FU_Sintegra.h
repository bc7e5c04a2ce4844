#pragma once

#include "platform/ui/Form.h"

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kx::ui {
class RadioGroup;
} // namespace kx::ui

// The Sintegra file of the working company for the period of the open fiscal
// form: its options, the writer's button, the state's validator and the
// generated file; the second tab holds the import of such files.
class TFF_Sintegra : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_Sintegra(QWidget *parent = nullptr);
    ~TFF_Sintegra() override;

    QLabel *Banner = nullptr;
    QTabWidget *PageControl1 = nullptr;
    QWidget *TabGer = nullptr, *TabImp = nullptr;

    kx::ui::RadioGroup *RadioGroup1 = nullptr, *RadioGroup2 = nullptr, *RadioGroup3 = nullptr,
                       *RadioGroup4 = nullptr;
    QPushButton *BitBtn1 = nullptr; // "Gerar Sintegra"
    QPushButton *BitBtn7 = nullptr; // "Acessar Validador Sintegra"
    QPushButton *BitBtn4 = nullptr; // "&Visualizar Arquivo Gerado"
    QPushButton *BitBtn3 = nullptr; // "Fechar"
    QProgressBar *Gauge1 = nullptr;

    QComboBox *DriveComboBox1 = nullptr;
    QListWidget *DirectoryListBox1 = nullptr;
    QListWidget *FileListBox1 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Label1 = nullptr;
    kx::ui::RadioGroup *RadioGroup5 = nullptr;
    QPlainTextEdit *Memo1 = nullptr, *Memo2 = nullptr, *Memo3 = nullptr;
    QLabel *LabelLinha = nullptr;
    QProgressBar *Gauge2 = nullptr;
    QPushButton *btnImp = nullptr; // "Importar"
    QPushButton *BitBtn2 = nullptr; // "Fechar"

    // The file named in the save dialog ("sintegra.txt" until one is saved).
    QString arquivoSalvo() const { return m_arquivo; }
    // The folder the import tab shows.
    QString pastaImportacao() const { return m_pasta; }

    void BitBtn1Click();
    void BitBtn7Click();
    void BitBtn4Click();
    void BitBtn2Click();
    void TabImpShow();
    void btnImpClick();
    // Shows the folder on the import tab.
    void mostraPasta(const QString &pasta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void montaGerar();
    void montaImportar();

    QString m_arquivo = QStringLiteral("sintegra.txt");
    bool m_salvo = false;
    QString m_pasta;
};
