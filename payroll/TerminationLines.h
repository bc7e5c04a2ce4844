#pragma once

#include "payroll/RunClosing.h"

// The lines only a dismissal writes: the experience indemnity, the notice
// paid or discounted, the estimate of the FGTS fine and the indemnity of a
// dismissal in the month before the collective agreement.
namespace kx::payroll {

// Before the INSS of a termination (type R).
void linhasExperienciaAviso(EstadoCalculo &e, Passagem &p, const RotinaMedias &medias);

// After the termination FGTS of the month.
void estimativaMultaFgts(EstadoCalculo &e, Passagem &p);

// After the alimony.
void indenizacaoDissidio(EstadoCalculo &e, Passagem &p);

} // namespace kx::payroll
