#pragma once

namespace kx::payroll {

// The document forms of the personnel form's report menu.
void registraDocumentosPessoais();

} // namespace kx::payroll
