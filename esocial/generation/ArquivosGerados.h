#pragma once

#include <QDateTime>

#include <functional>
#include <optional>
#include <QString>
#include <QStringList>

namespace kx::esocial {

// One line of the generated-files list: the event's file name, two blanks,
// the identifier in 50 characters and the event's data. The batch keeps the
// list and the receipts are paired with its lines.
struct LinhaArquivoGerado
{
    QString nomeArquivo;
    QString identificador;
    QString dados;
};

inline constexpr int kLarguraIdentificador = 50;

// The name the component saves an event under: the id's digits, the event
// name, the index in its list and ".xml".
QString nomeArquivoEvento(const QString &idEvento, const QString &evento, int indice);

// The name of a sent batch's file: the moment and "-env-lot.xml".
QString nomeArquivoLote(const QDateTime &momento);

// The identifier of the periodic events: the competence "MM/YYYY", or "13/"
// and the year for the 13th salary.
QString identificadorDaCompetencia(const QString &cp, bool decimoTerceiro);

// The line as it is stored: the identifier blank-filled (or cut) to 50.
QString escreveLinhaArquivo(const LinhaArquivoGerado &linha);

// A stored line read back, also when the index of ten or more made the file
// name a character longer; texts trimmed.
LinhaArquivoGerado leLinhaArquivo(const QString &linha);

} // namespace kx::esocial

namespace kx::esocial {

class TKdxeSocial;
class TeSocialEvento;

// What the lines of the worker events need beside the event: the
// competence, whether it is the 13th salary's, and the worker's
// "mat-empregado cpf" of the employee row with that masked CPF (latest
// admission first), empty when there is none.
struct ContextoLinhas
{
    QString cp;
    bool decimoTerceiro = false;
    std::function<QString(const QString &cpfComMascara)> trabalhador;
};

// The identifier and data an event's line carries, by its kind; nothing for
// a kind whose line is not written here.
std::optional<LinhaArquivoGerado> identificacaoDoEvento(TeSocialEvento &objeto, const ContextoLinhas &contexto);

// The generated-files list of the current event: one line per file the
// component's last save wrote of that kind, in the order saved.
QStringList linhasArquivosGerados(TKdxeSocial &componente, const QString &evento, const ContextoLinhas &contexto);

// The worker's part of a line from the working company's employee rows.
QString trabalhadorDaLinha(int empresa, const QString &cpfComMascara);

} // namespace kx::esocial
