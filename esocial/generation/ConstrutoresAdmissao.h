#pragma once

#include "esocial/generation/ConstrutoreSocial.h"

#include <QString>

#include <memory>

namespace kx::esocial {

// The activity nature of an admission: "2" (rural) for the legal nature
// 4124, "1" otherwise.
int naturezaDaAtividade(const QString &natuj);

// The builder of S-2190, S-2200, S-2205 or S-2206; nothing for another event.
std::unique_ptr<TConstrutoreSocial> construtorDeAdmissao(const QString &evento);

// Registers the four in the form's builder table.
void registraConstrutoresAdmissao();

} // namespace kx::esocial
