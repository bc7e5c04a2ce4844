#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace kx::office {

struct EntradaAgenda
{
    QString nome, local, telefones, email;
};

// The phone book as the editor shows it: lines 133 characters wide, the
// entries in the order given (by name, or by place and name), a rule on each
// change of the name's initial or of the place.
QStringList listaAgenda(const QList<EntradaAgenda> &entradas, bool porLocal, const QString &escritorio);

} // namespace kx::office
