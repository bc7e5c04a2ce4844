#pragma once

#include <QString>

#include <vector>

// Bar codes through libzint: the modules of a symbol, dark or light.
namespace kx::report {

struct BarcodeModules
{
    std::vector<bool> modules; // empty when the data could not be encoded
    QString error;
};

// Interleaved 2 of 5 without an added check digit (the bank slips' code).
BarcodeModules encodeInterleaved2of5(const QString &digits);

} // namespace kx::report
