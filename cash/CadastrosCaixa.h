#pragma once

namespace kx::cash {

// The cash chart, the cash standard descriptions, the kinds of receipt, the
// banks and the condominium forms into the module registry, for the cash
// form's tables panel, the main window and the other modules that open them.
void registraCadastrosCaixa();

} // namespace kx::cash
