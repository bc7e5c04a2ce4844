#pragma once

#include "platform/ui/Form.h"
#include "services/LeituraNfse.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// Reads the NFS-e files of the working company's month from its import
// folder into the service register. The month is the service form's period
// end, given as the property "edtDataf" (dd/mm/yyyy).
class TSS_XML : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TSS_XML(QWidget *parent = nullptr);

    QLabel *ldir2 = nullptr;
    QListWidget *FileListBox2 = nullptr;
    QPushButton *btnCop_Sai = nullptr, *SpeedButton2 = nullptr, *btnLan_PMS = nullptr, *btnLan_Sai = nullptr,
                *SpeedButton1 = nullptr, *btnFec = nullptr;
    QPlainTextEdit *Memo4 = nullptr, *MemoNota = nullptr, *Memo1 = nullptr;
    // While a run records its notes: how many of how many, and its stop.
    QProgressBar *pbNotas = nullptr;
    QLabel *lblNotas = nullptr;
    QPushButton *btnCancela = nullptr;

    void FormShow();
    void btnCop_SaiClick();
    void lanca(kx::services::LayoutNfse layout);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void listaArquivos();
    bool m_mostrado = false;
    bool m_cancelar = false;
    QStringList m_lancadas; // the lines of "Notas já lançadas"
};
