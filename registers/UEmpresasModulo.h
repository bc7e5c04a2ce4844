#pragma once

namespace kx::registers {

// Registers the company register, its cost centres, list and Simples chooser
// with the main window's module registry.
void registraEmpresas();

} // namespace kx::registers
