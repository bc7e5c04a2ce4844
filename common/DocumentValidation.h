#pragma once

#include <QString>

// Check digits of Brazilian document numbers. The validators never raise: a
// text of the wrong length or with characters that don't belong is simply
// not valid.

// 11 digits, no punctuation, not all the same.
bool ValidaCPF(const QString &text);
// 14 characters, no punctuation: 12 digits or upper-case letters (the
// alphanumeric CNPJ) followed by 2 check digits, not all the same.
bool ValidaCNPJ(const QString &text);
// CAEPF: exactly 14 digits.
bool ValidaCNPJ14(const QString &text);
// 11 digits; an invalid non-blank number is reported to the user with
// "Valor informado não é válido!".
bool ValidaPIS(const QString &text);

// State registration of a state (two letters), or "CNPJ" / "CPF", by the
// rules each state publishes today. Any punctuation is ignored; "ISENTO" is
// valid everywhere.
bool ValidaIE(const QString &registration, const QString &state);
QString MascaraIE(const QString &registration, const QString &state);

// The punctuation of a CPF (123.456.789-01) and of a CNPJ
// (12.345.678/0001-90), placed by position over the text as it is.
QString mascaraCpf(const QString &text);
QString mascaraCnpj(const QString &text);

// Check digits over texts of digits; the empty text for any other character.
QString Modulo10(const QString &digits);
QString Modulo11(const QString &digits);
QString Modulo11B(const QString &digits);
QString Modulo11Inv(const QString &digits);
QString Modulo11P7(const QString &digits);
QString Modulo11Zero(const QString &digits);
QString Modulo11Um(const QString &digits);
