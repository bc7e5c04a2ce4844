#pragma once

#include "esocial/generation/RecibosSocial.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace kx::esocial {

// The check of a run before any builder: the chosen events that need a
// selection and got none, each with its message, or a cancelled dialog.
struct VerificacaoSelecao
{
    bool temErro = false;
    QStringList mensagens; // one error dialog each
    bool reabreRubricas = false; // the rubric dialog opens again
    bool esvaziaChaves = false;  // "cancelar" is taken off the list
};
VerificacaoSelecao verificaSelecao(const QStringList &eventosEscolhidos, const QString &chaves);

// S-1210 is not sent for the 13th salary: the message that stops the run,
// empty when it goes on.
QString paradaDoPagamento(const QString &evento, bool decimoTerceiro);

// The question asked after the dialog of S-2190 and S-2306; empty for the
// other events.
QString confirmacaoDoEnvio(const QString &evento);

// What the run writes in "Processamento" as it works.
const QStringList &linhasDeProgresso();

// The "Dados" lines of the occurrences of an answer, numbered from 0.
QStringList linhasOcorrencias(const QList<OcorrenciaLote> &ocorrencias);

// The events of a run cut into lots the government takes (at most 50 each):
// the first index and count of each lot, in order.
QList<std::pair<int, int>> partesDoLote(int eventos, int maximo = 50);

} // namespace kx::esocial
