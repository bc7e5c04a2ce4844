#pragma once

namespace kx::cash {

// The cash chart, the cash standard descriptions and the kinds of receipt
// into the module registry, for the cash form's tables panel and the other
// modules that open them.
void registraCadastrosCaixa();

} // namespace kx::cash
