#pragma once

#include <QByteArray>
#include <QString>

#include <array>

namespace kx::office {

// One line of the loose labels: a condensed text, or a normal-size one
// when the condensed one is empty.
struct LinhaEtiqueta
{
    QString condensado;
    QString normal;
};

// The printer bytes of `quantidade` loose labels, two to a row of six
// printer lines on 70 x 23 mm stock: condensed print on (15), then per
// row each line in condensed print at columns 2 and 60, or in normal print
// (18) at columns 2 and 36, texts filled and cut to 50. A quantity of 0 or
// less gives the opening byte alone; an odd one a full last row.
QByteArray etiquetasAvulsas(const std::array<LinhaEtiqueta, 3> &linhas, int quantidade);

} // namespace kx::office
