#pragma once

#include <QString>
#include <QStringList>

namespace kx::app {

// The one-line settings files of the program folder (kordex_ser.txt,
// kordex_imp.txt): Windows-1252, no line end.
bool gravaLinhaUnica(const QString &path, const QString &line);
// The first line of a text file; false when it can't be read.
bool lePrimeiraLinha(const QString &path, QString &line);

// kordex_ser.txt: mode letter, a blank, the database name (characters 3-92).
struct Localizacao
{
    QString modo;    // "D" dynamic or "F" fixed; empty for an empty line
    QString caminho; // trimmed
};
Localizacao interpretaLocalizacao(const QString &line);
QString linhaLocalizacao(const QString &modo, const QString &caminho);

// The database name this machine writes when it holds the database: its
// network address, or "localhost" when it has none.
QString caminhoNaMaquinaDoBanco(const QString &endereco, const QString &pastaSistema);

// A name beginning with the hosted-server placeholder becomes the hosted
// server's address followed by the rest of the name.
QString resolveHospedado(const QString &caminho, const QString &marcador, const QString &endereco,
                         bool *hospedado = nullptr);

// The content of a new kordex_imp.txt: "LPT1" on the database machine, else
// the first printer that is a local port or a network share. Only one port
// is written: the readers take the whole line as one device name.
QString portaImpressora(bool maquinaDoBanco, const QStringList &impressoras);

} // namespace kx::app
