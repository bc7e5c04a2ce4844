#pragma once

// Kinds of a typed XML field, shared by the field writer and the field
// reader. The codes are fixed: callers store and pass them as numbers.
namespace kx::xml {

enum TFieldKind {
    fkText = 0,
    fkInteger = 1,
    fkDate = 2,
    fkDateTime = 3,
    fkNumericText = 4,
    fkDecimal2 = 5,
    fkDecimal3 = 6,
    fkDecimal4 = 7,
    fkDecimal5 = 8,
    fkDecimal6 = 9,
    fkDecimal7 = 10,
    fkDecimal8 = 11,
    fkDecimal10 = 12,
    fkTime = 13,
    fkDateDigits = 14,
    fkTimeDigits = 15,
    fkDateDMY = 16,
    fkDateTimeDigits = 17,
    fkBoolean = 18,
    fkRawText = 19,
    fkZeroFilled = 20,
    fkInt64 = 21,
    fkDecimal1 = 22,
    fkDateDMYDigits = 23,
};

// Decimal places of a decimal kind; 0 for any other kind.
int casasDecimaisDoCampo(TFieldKind kind);

} // namespace kx::xml
