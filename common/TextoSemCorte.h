#pragma once

#include <QString>

// PreparaSefip's cleaning without its cut at 49 characters, for the fields
// whose layout takes longer texts (an eSocial worker's name goes up to 70).
QString PreparaSefipSemCorte(const QString &text);
