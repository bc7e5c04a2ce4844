#pragma once

#include <QString>

namespace kx::ui {
class DataEdit;
}

// The boxes of a CPF/CNPJ, a state registration and a PIS/NIT as the
// registers of people and companies edit them. The masks live on the
// dataset's fields, so they hold for every later user of the field.
namespace kx::registers {

inline const QString MascaraCnpj = QStringLiteral("00.000.000/0000-00;1;_");
inline const QString MascaraCpf = QStringLiteral("000.000.000-00;1;_");
inline const QString MascaraPis = QStringLiteral("000.00000.00-0;1;_");

// Sets the mask of the box's field and shows the value under it.
void mascaraCampo(kx::ui::DataEdit *edit, const QString &mascara);
// Leaving a CPF/CNPJ box: only the mask left removes the mask; a number
// that fails its check digits is told ("CPF Inválido." / "CNPJ Inválido.")
// and the box takes the focus back. It never blocks a save.
void saiCpfCnpj(kx::ui::DataEdit *edit);
// The state's registration pattern on the box, all digits optional.
void mascaraInscricaoEstadual(kx::ui::DataEdit *edit, const QString &uf);
// Leaving a state-registration box: empty removes the mask; otherwise,
// when checked, an invalid one is told and the box takes the focus back.
void saiInscricaoEstadual(kx::ui::DataEdit *edit, const QString &uf, bool checa = true);
// Leaving a PIS/NIT box: empty removes the mask; ValidaPIS tells the user
// about an invalid number and the box takes the focus back.
void saiPisNit(kx::ui::DataEdit *edit);

} // namespace kx::registers
