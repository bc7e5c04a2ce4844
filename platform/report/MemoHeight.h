#pragma once

#include "platform/report/ReportDocument.h"

namespace kx::report {

// The height the lines take as a memo of that width (wrapped as
// ReportDocument::memo draws them), so that what follows can be placed under it.
double memoHeight(const QStringList &lines, const ReportFont &font, double width);

} // namespace kx::report
