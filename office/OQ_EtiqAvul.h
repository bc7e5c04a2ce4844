#pragma once

#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

namespace kx::office {

// Sheets of identical loose address labels, straight to the printer port.
class TOR_EtiqAvul : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TOR_EtiqAvul(QWidget *parent = nullptr);

    QLineEdit *Edit1 = nullptr; // quantity
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr; // condensed lines
    QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit7 = nullptr; // normal-size lines
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr;

    void BitBtn1Click();
};

void registraEtiquetaAvulsa();

} // namespace kx::office
