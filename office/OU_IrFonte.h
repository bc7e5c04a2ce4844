#pragma once

#include "office/DarfIrFonte.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kx::taxes {
struct DadosDarf;
} // namespace kx::taxes

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::office {

// The DARF of the income tax withheld by the client companies: the period,
// per company and payment month the tax of the period, the due date, the
// slip on A4 with two copies, its PDF and the e-mail.
class TOR_IrFonte : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOR_IrFonte(QWidget *parent = nullptr);
    ~TOR_IrFonte() override;

    kx::ui::MaskedEdit *edtDatai = nullptr, *edtDataf = nullptr, *edtVenc = nullptr;
    QTableWidget *DBGrid2 = nullptr, *DBGrid1 = nullptr;
    QLineEdit *edtDepo = nullptr, *edtMulta = nullptr, *edtJuros = nullptr, *edtTotal = nullptr, *edtRef = nullptr,
              *edtObs = nullptr;
    QCheckBox *cbEnvia = nullptr;
    QPushButton *BitBtn1 = nullptr, *BtSair = nullptr;

    QList<IrFonteEmpresa> empresas;
    QList<IrFonteLinha> linhas;

    void FormShow();
    void edtDataiExit();
    void edtDatafExit();
    void escolhe();
    void BitBtn1Click();
    // The slip's boxes; nothing (and the message said) when an amount is no number.
    std::optional<kx::taxes::DadosDarf> dados() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int atual() const;
    void venceEm(const QDate &fim);

    DarfIrFonte m_darf;
    QDate m_inicio, m_fim;
    bool m_mostrado = false;
};

void registraIrFonte();

} // namespace kx::office
