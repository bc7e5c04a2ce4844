#pragma once

namespace kx::registers {

// Puts the union, establishment, service-taker, payee, job-title and
// function registers in the module registry under their class names.
void registraCadastrosPessoal();

} // namespace kx::registers
