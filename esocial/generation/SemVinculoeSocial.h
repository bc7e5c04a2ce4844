#pragma once

#include "esocial/generation/TrabalhadoreSocial.h"
#include "esocial/model/ConversaoeSocial.h"

namespace kx::esocial {

struct TLocalTrabGeral;
struct TcargoFuncao;
struct TideTrabSemVinc;

// What the start and the change of a worker without bond send alike.
extern const QString kDescricaoSalarioSemVinculo;

// "5" (monthly) for COD_SALARIO "M", else "1" (hourly).
TUndSalFixo unidadeDoSalario(const QString &codSalario);

// The head office as the place of work: the employer's inscription, or the
// company-document message and the silent stop.
void preencheLocalDaSede(TLocalTrabGeral &local, const TGeracaoeSocial &geracao);

void preencheCargo(TcargoFuncao &cargo, const LinhaeSocial &trabalhador);

// CPF, registration MAT and category.
void preencheTrabalhadorSemVinculo(TideTrabSemVinc &ide, const LinhaeSocial &trabalhador);

} // namespace kx::esocial
