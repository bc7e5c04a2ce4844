#pragma once

#include <QString>

class TDM;

// The occupational health and safety records of the current employee
// (eSocial S-2210, S-2220, S-2240, S-2241) without widgets: what a new or
// altered record starts with. The IDs are the data module's, one series per
// company that a unique key keeps apart between desks.
namespace kx::payroll {

// A new accident (PS_2210_Acidente just appended): initial CAT by the
// employer at his establishment, laterality not applicable, the company's
// state, environment and municipality (the first of T_MUNI whose state and
// city hold the company's, folded and upper-cased; empty when none).
void novoAcidente(TDM &dm);
// Alterar: an accident without environment takes the company's code.
void alteraAcidente(TDM &dm);
// The CEP as stored: its digits.
QString cepArmazenado(const QString &digitado);

// A new occupational health certificate: admission exam, fit, referential,
// normal result, procedure "0295", the company's state for both councils.
void novoAso(TDM &dm);
void alteraAso(TDM &dm);

// A new harmful-agent exposure: agent "09.01.001" and every EPI answer "S".
void novoAgenteNocivo(TDM &dm);

// The company's cost centres re-queried for the S-2241 environments.
void abreAmbientes(TDM &dm);

} // namespace kx::payroll
