#pragma once

#include "registers/TabelaCodigoForm.h"

// The four small tax tables the office keeps: DARF revenue codes,
// presumed-profit rates, the ICMS estimate's brackets and the union
// contribution's brackets, each an editable grid over its dataset.
namespace kx::office {

// The regimes a DARF code applies to; the table keeps the first letter.
const QStringList &regimesTributarios();

class TTF_CRDARF : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_CRDARF(QWidget *parent = nullptr);
    void FormShow() override;
};

class TTF_LP : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_LP(QWidget *parent = nullptr);
};

class TTF_ICMS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_ICMS(QWidget *parent = nullptr);
};

class TTF_GRCS : public kx::registers::TabelaCodigoForm
{
    Q_OBJECT
public:
    explicit TTF_GRCS(QWidget *parent = nullptr);
};

void registraTabelasTributos();

} // namespace kx::office
