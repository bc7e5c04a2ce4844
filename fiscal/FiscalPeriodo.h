#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

// The period of the fiscal books and what hangs on it, without widgets.
namespace kx::fiscal {

// A new system proposes the first day of the month of the date twelve days
// back: up to the 12th the previous month is still being recorded.
QDate inicioPadrao(const QDate &hoje);

// End of the period starting at inicio: for an IPI taxpayer the ten-day
// choice 1 ends on the 10th and 2 on the 20th; anything else, and every
// company that is not an IPI taxpayer, on the last day of the month.
QDate fimDoPeriodo(const QDate &inicio, bool ipi, int decendio);

// A dd/mm/yyyy text as a date; anything else raises EConvertError with the
// text in its message.
QDate dataDoTexto(const QString &texto);

// A document's date from its day as typed and the month/year of its page;
// invalid when that month has no such day.
QDate dataDoDia(const QString &dia, const QString &mesAno);

// A date as the date-time columns take it: midnight, or null for no date.
QVariant dataHora(const QDate &data);

// dd/mm/yyyy as mm/dd/yyyy (characters 4-5, 1-2, 7-10).
QString textoSql(const QString &ddmmyyyy);

// Makes the folders of the period's year and month under the program folder,
// each only when missing: LDIGITAL\ccccc\yyyy, NFE_XML\ccccc\yyyy_mm with
// Entrada and Saida, and NFE_XML\xml\NFe when NFE_XML\xml is there.
void criaPastasPeriodo(const QString &pastaSistema, int codEmp, const QDate &fim);

// One company series as the series lists show it: kind, series, sub-series,
// description, then " 0" and the code.
QString itemSerie(const QString &especie, const QString &serie, const QString &subSerie,
                  const QString &descricao, int codAidf);
// The code back from such an item: the digits after its last blank, so that
// codes of any length come back (0 when there are none).
int codigoDoItemSerie(const QString &item);

// One tax situation as the situation lists show it.
QString itemSituacao(const QString &codSitr, const QString &descricao);

// A tax situation whose first three letters are "CAN" and whose CFED holds
// nothing once blanks and punctuation are gone takes the x.949 CFOPs.
bool situacaoCanceladaSemCfop(const QString &codSitr, const QString &cfed);

} // namespace kx::fiscal
