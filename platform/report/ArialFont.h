#pragma once

#include "platform/report/ReportDocument.h"

namespace kx::report {

// The face of the A4 statements and lists: Arial of `height` (1/96 inch).
inline ReportFont arial(int height = 11, bool bold = false)
{
    ReportFont f;
    f.family = QStringLiteral("Arial");
    f.height = height;
    f.bold = bold;
    return f;
}

} // namespace kx::report
