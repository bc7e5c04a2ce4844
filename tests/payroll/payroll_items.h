#pragma once

#include "payroll/PayslipFigures.h"

// A payroll item of the tests' own making: one flag for the three incidences.
inline kx::payroll::recibo::ItemFolha item(const QString &codch, const QString &descricao, const QString &rd,
                                           bool incide, const QString &gprov = {}, bool informativo = false)
{
    kx::payroll::recibo::ItemFolha i;
    i.codch = codch;
    i.descricao = descricao;
    i.rd = rd;
    i.inss = incide;
    i.ir = incide;
    i.fgts = incide;
    i.gprov = gprov;
    i.informativo = informativo;
    return i;
}
