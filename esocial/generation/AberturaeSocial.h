#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kx::esocial {

// The events the form offers only when the company has employees.
const QStringList &eventosComMovimento();

// The events only the head office sends (S-1000 and the closing and
// reopening of the period); a branch has them disabled.
const QStringList &eventosDaMatriz();

// A table event (S-10nn): sent with an operation chosen first.
bool eventoDeTabela(const QString &evento);

// "Mês de apuração" on opening: only December offers the 13th salary,
// preset until the 14th and the current month from the 15th.
struct MesApuracao
{
    bool habilitado = false;
    int indice = 0; // 0 "Mês Corrente", 1 "13º Salário"
};
MesApuracao mesApuracaoInicial(const QString &cp, const QDate &hoje);

// "Usuário: " and the first four characters of the parameters' TEXTO_BOLETO.
QString rotuloUsuario(const QString &textoBoleto);

} // namespace kx::esocial
