#pragma once

#include "esocial/generation/TrabalhadoreSocial.h"
#include "esocial/model/ConversaoeSocial.h"

#include <QDate>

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

namespace kx::esocial {

struct TinfoTSVInicio;

// The day the eSocial events of the employer's group began: 01/01/2019 for
// group "3", 01/07/2018 for any other; a worker who started before it is
// part of the initial load.
QDate inicioDoGrupo(const QString &mpiso);

// The start group of a worker without bond from his register row:
// registration, category, start, position, pay (none invented: without a
// fixed pay, 0 "not applicable"), the FGTS option of a director with FGTS,
// the internship of category 901 when its expected end is set, and the head
// office as the place of work.
void preencheInicioSemVinculo(TinfoTSVInicio &inicio, const LinhaeSocial &trabalhador, const QString &mpiso,
                              const TGeracaoeSocial &geracao);

// The spouse's message of the start: the first spouse dependant (by birth)
// without a CPF; empty when there is none such.
QString avisoCpfDoConjuge(int empresa, const QString &mat);

} // namespace kx::esocial
