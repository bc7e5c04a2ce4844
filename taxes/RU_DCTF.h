#pragma once

#include "platform/ui/Form.h"

class QLabel;
class QPushButton;

namespace kx::ui {
class DataLabel;
}

// A monthly federal return that the office fills in and files in the
// revenue service's own program: the form names the return and the working
// company and says so.
class FormDeclaracaoExterna : public kx::ui::Form
{
    Q_OBJECT
public:
    FormDeclaracaoExterna(const QString &titulo, QWidget *parent);

    kx::ui::DataLabel *lblCodEmp = nullptr, *lblRazao = nullptr;
    QLabel *lblAviso = nullptr;
    QPushButton *BitBtn1 = nullptr;
};

// "DCTF - Mensal (Resumo de Impostos)".
class TRF_DCTF : public FormDeclaracaoExterna
{
    Q_OBJECT
public:
    explicit TRF_DCTF(QWidget *parent = nullptr);
};

// "DACON Mensal".
class TRF_DACON : public FormDeclaracaoExterna
{
    Q_OBJECT
public:
    explicit TRF_DACON(QWidget *parent = nullptr);
};

QString msgDeclaracaoExterna();

namespace kx::taxes {
void registraDeclaracoesExternas();
} // namespace kx::taxes
