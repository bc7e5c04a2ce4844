#pragma once

#include "data/ConsultaSql.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The employee list of the personnel form (DM.PS_Folha): which employees a
// competence month holds, by filter, order and search.
namespace kx::payroll {

// Items of RadioGroup8.
enum class FiltroLista { Todos = 0, Tomador = 1, NomeMat = 2, Limpa = 3 };

// Items of RadioGroup9: 0 name, 1 registration, 2 job, 3 admission, 4 CPF,
// 5 active first.
QString ordemLista(int ordem);
// The same orders for the service-taker query (none for item 5).
QString ordemTomador(int ordem);

struct FiltroEmpregados
{
    QVariant empresa;
    FiltroLista filtro = FiltroLista::Todos;
    int ordem = 0;
    QDate iniMes, fimMes;
    QString pesquisa;            // the search text of "Nome/Mat"
    std::optional<QDate> mesAnterior; // any day of the previous-period competence
};

// "Todos" (and "Limpa"): employed in the month (admitted by its last day,
// not dismissed before its first day; or dismissed in the previous-period
// month when one is given). "Nome/Mat": every employee of the company,
// narrowed by the search when there is one. An employee without the active
// flag counts as active in the "Ativos/Inativos" order.
kx::data::ConsultaSql consultaEmpregados(const FiltroEmpregados &f);

// The readjustment dialog's list: the employees of the month as "Todos"
// lists them, or every employee for "Nome/Mat" (its search left aside),
// without those marked inactive, by name or by job title, either way.
kx::data::ConsultaSql consultaReajuste(const FiltroEmpregados &f, bool porCargo, bool descendente);

// The search of "Nome/Mat": digits find the registration number (7 finds
// 00007 and 7, never 70); any other text is part of the name, taken
// literally in any case; a text beginning with a digit but holding other
// characters is a registration typed in full.
struct CondicaoSql
{
    QString sql;
    QVariantMap params;
};
CondicaoSql condicaoPesquisa(const QString &texto);

// The employees with a monthly input of the month for the service taker,
// employed in the month by the rule of "Todos".
kx::data::ConsultaSql consultaTomadorMes(const QVariant &empresa, const QString &codTomador, int ordem,
                                         const QDate &iniMes, const QDate &fimMes);

// The list of those employees by registration, in the list's order.
kx::data::ConsultaSql consultaMatriculas(const QVariant &empresa, const QStringList &matriculas, int ordem);

// The first and the last day of the month of a "MM/YYYY" text; nothing for a
// text that is not a month.
std::optional<std::pair<QDate, QDate>> mesDaCompetencia(const QString &competencia);

} // namespace kx::payroll
