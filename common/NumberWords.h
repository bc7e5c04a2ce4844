#pragma once

#include <QString>

// Amounts and counts in Portuguese words, from 0,01 to 999.999,99. An
// amount outside that range is reported to the user and gives an empty
// text; zero gives an empty text. Below one thousand without cents the text
// begins with " e " (callers drop it before printing).

// With "Real"/"Reais" and "Centavo"/"Centavos".
QString extenso(double amount);
// extenso as documents print it: without the leading " e ".
QString extensoImpresso(double amount);
// Without currency words, feminine units ("Uma", "Duas").
QString ExtensoFeminino(double number);
// Without currency words, masculine units.
QString ExtensoMasculino(double number);
