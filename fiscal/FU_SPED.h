#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
class RadioGroup;
} // namespace kx::ui

// The EFD ICMS/IPI file of the working company for a period the fiscal form
// hands over: the options, the run, the error list, the saved file, the
// government validator. Closing it rebuilds the fiscal form's lists.
class TFF_SPED : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFF_SPED(QWidget *parent = nullptr);
    ~TFF_SPED() override;

    kx::ui::MaskedEdit *edtDataI = nullptr, *edtDataF = nullptr;
    kx::ui::RadioGroup *rgFinalidade = nullptr, *rgPerfil = nullptr, *RadioGroup3 = nullptr, *rgCodSit = nullptr,
                       *rgInventario = nullptr;
    QLineEdit *cpa = nullptr;
    QLabel *Label2 = nullptr;
    QPlainTextEdit *Memo2 = nullptr, *Memo3 = nullptr, *MemoErros = nullptr;
    QProgressBar *GaugeSPED1 = nullptr, *GaugeSPED2 = nullptr;
    QPushButton *SpeedButton2 = nullptr; // "Gerar Arquivo"
    QPushButton *btnAbrir = nullptr;     // "Abrir arquivo Gerado"
    QPushButton *SpeedButton4 = nullptr; // "Acessar Validador"
    QPushButton *btnEnviar = nullptr;    // "Enviar arquivo gerado"
    QPushButton *SpeedButton1 = nullptr; // "Fechar"

    // The file chosen in the last confirmed save.
    QString arquivoSalvo() const { return m_arquivo; }

    void FormShow();
    void edtDataIExit();
    void edtDataFExit();
    void SpeedButton2Click();
    void btnAbrirClick();
    void SpeedButton4Click();
    void btnEnviarClick();
    void SpeedButton1Click();
    // Adds the notice of a code to the error list.
    void Erro(int codigo);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void propoeInventario();
    QString m_arquivo;
};

extern TFF_SPED *FF_SPED;
