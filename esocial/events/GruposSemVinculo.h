#pragma once

#include "esocial/model/eSocialEvento.h"

// The groups that the start, contract change and end events of a worker
// without an employment bond share.
namespace kx::esocial {

// cpfTrab, and the category or (from S-1) the registration number.
void EscreveIdeTrabSemVinculo(TeSocialEvento &evento, const TideTrabSemVinc &ide);

// Any of the position's code, names or CBOs.
bool CargoFuncaoInformado(const TcargoFuncao &cargo);
void EscreveCargoFuncaoSemVinculo(TeSocialEvento &evento, const TcargoFuncao &cargo);

void EscreveRemuneracaoSemVinculo(TeSocialEvento &evento, const TRemuneracao &remuneracao);

// The traineeship. From S-1 the school is named by its CNPJ; the contract
// change still names it by address when it has none (enderecoSemCnpj).
void EscreveInfoEstagiario(TeSocialEvento &evento, const TinfoEstagiario &estagio, bool enderecoSemCnpj);

} // namespace kx::esocial
