#pragma once

#include "office/RequerimentoLivros.h"
#include "platform/ui/Form.h"

#include <array>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kx::ui {
class MaskedEdit;
} // namespace kx::ui

namespace kx::office {

// The working company's request to register its new fiscal books.
class TOF_RQR : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOF_RQR(QWidget *parent = nullptr);

    kx::ui::MaskedEdit *edtData = nullptr;
    QLineEdit *edtordem = nullptr, *edtQtdCai = nullptr, *edtQtdViasD = nullptr;
    std::array<QCheckBox *, 6> CheckBox{};
    QPushButton *BitBtn4 = nullptr, *BitBtn3 = nullptr;

    void FormShow();
    void BitBtn4Click();
    RequerimentoLivros requerimento() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool m_mostrado = false;
};

void registraRequerimentoLivros();

} // namespace kx::office
