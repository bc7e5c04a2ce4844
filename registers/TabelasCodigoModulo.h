#pragma once

namespace kx::registers {

// Puts the payroll-item table, the monthly indices, the rubric table and the
// government code-table forms in the module registry under their class names.
void registraTabelasCodigo();

} // namespace kx::registers
