#pragma once

#include "payroll/documents/FramedPage.h"

#include <initializer_list>
#include <utility>

// A row of a table as the documents read it, column by column.
inline kx::payroll::documentos::Ficha linhaDe(std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    kx::payroll::documentos::Ficha f;
    for (const auto &[coluna, valor] : valores)
        f.define(QLatin1String(coluna), valor);
    return f;
}
