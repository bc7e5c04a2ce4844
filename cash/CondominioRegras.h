#pragma once

#include "data/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Database;
class Dataset;
class Transaction;

// The rules of the condominium register without widgets: the units, their
// ideal fractions and expense lines, the budget items of a month and the
// building's revenue account. A condominium is a client company; every
// select here is that company's.
namespace kx::cash {

using kx::data::ConsultaSql;

// --- the open month -----------------------------------------------------------

// The days of the open month the lists of a month read.
struct MesCondominio
{
    QDate primeiro;
    QDate ultimo;
};

// The month the form proposes: that of today minus 12 days, as "MM/yyyy".
QString mesProposto(const QDate &hoje);
// "MM/yyyy" as typed in "Mes/Ano :"; nothing for a text that is no month.
std::optional<MesCondominio> mesDigitado(const QString &texto);

// --- selects --------------------------------------------------------------------

// The units of the company, by number; a text beginning with a digit is the
// unit's number (compared as text: "10" finds "10", not "010"), any other
// part of the occupant's name.
ConsultaSql apartamentos(int empresa, const QString &pesquisa);
ConsultaSql fracoes(int empresa);
ConsultaSql rateios(int empresa, const QString &codFracao);
ConsultaSql orcamentoDoMes(int empresa, const MesCondominio &mes);
ConsultaSql linhasDoApartamento(int empresa, const QString &numapt, const MesCondominio &mes);
ConsultaSql leituraDoApartamento(int empresa, const QString &numapt, const MesCondominio &mes);
// Every unit's gas reading of the month.
ConsultaSql leiturasDoMes(int empresa, const MesCondominio &mes);
// The unit's open receivables with the unit's data beside them.
ConsultaSql receberDoApartamento(int empresa, const QString &numapt);
ConsultaSql contasBancarias(int empresa);

// The display formats of the condominium tables' amounts, areas, rates and
// readings, on the dataset just opened (by the table it writes).
void formataCondominio(Dataset *dataset);

// --- budget items ---------------------------------------------------------------

// The apportionment options in the order of the box "Tipo de Cálculo".
struct OpcaoOrcamento
{
    QString codigo;
    QString legenda;
};
const QList<OpcaoOrcamento> &opcoesOrcamento();
// The list's pick list of the option, four captions.
const QStringList &tiposDaLista();

// Choosing an option: FIXO and COMPOEFR it sets, and whether the value
// field gives way to the reserve-fund rate ("F").
struct EfeitoOpcao
{
    QString fixo;
    QString compoeFr;
    bool taxa = false;
};
EfeitoOpcao efeitoOpcao(const QString &codigo);

// The reserve-fund rate as typed (decimal comma); nothing when the
// text is no number.
std::optional<double> taxaDigitada(const QString &texto);
// The conversion message a rate that is no number shows.
QString msgTaxaInvalida(const QString &texto);

// --- individual values and readings --------------------------------------------

// The title of the value asked for a unit.
QString tituloCondomino(const QString &razaoSocial, const QString &numapt);
// The value proposed: the one stored, shortest, or "0,00" when there is none.
QString propostaValor(const QVariant &valor);
// A value typed for a unit; blank counts as 0, nothing when it is no number.
std::optional<double> valorDigitado(const QString &texto);

// --- revenue account --------------------------------------------------------------

// Puts the company's cash chart on its revenue account: the one of code
// codContar when that is filled (the chart stays on its first account when
// there is none); otherwise the account marked "RECEITA", else the first
// complete account, else the last.
void posicionaContaReceita(Dataset *plano, const QString &codContar);

// --- units --------------------------------------------------------------------

inline const QString MsgNumeroEmBranco = QStringLiteral("Informe o número do apartamento.");
QString msgNumeroRepetido(const QString &numapt);
QString msgApartamentoComReceber(const QString &numapt);
QString msgNumeroComReceber(const QString &numapt);
QString msgFracaoEmUso(const QString &codFracao, int apartamentos, int despesas);

// A new unit takes the building's address (the company's row).
void copiaEnderecoDoPredio(Dataset *empresa, Dataset *apartamento);

// The number of the unit of another id holding that number in the company,
// when there is one (numbers are compared as text, without the blanks
// around them).
bool numeroEmUso(Database *database, Transaction *transaction, int empresa, const QString &numapt,
                 const QVariant &idProprio);

// Posts the unit being entered or edited, its number without the blanks
// around it. Refused with a message (the row stays open) when the number is
// blank or another unit of the company has it, typed here or saved by
// another desk in the meantime; empty when posted.
QString postaApartamento(Dataset *apartamento);

// Why the unit or the fraction may not be deleted; empty when it may. A
// unit with open receivables keeps them linked; a fraction named by units or
// by expense lines would leave them pointing nowhere.
QString recusaExclusaoApartamento(Database *database, Transaction *transaction, int empresa,
                                  const QString &numapt);
QString recusaExclusaoFracao(Database *database, Transaction *transaction, int empresa, const QString &codFracao);

} // namespace kx::cash
