#include "payroll/EmployeeList.h"

#include "data/PesquisaMatricula.h"

#include <QRegularExpression>

#include <QDateTime>

namespace kx::payroll {

QString ordemLista(int ordem)
{
    switch (ordem) {
    case 1: return QStringLiteral("ORDER BY mat");
    case 2: return QStringLiteral("ORDER BY cargo");
    case 3: return QStringLiteral("ORDER BY admissao");
    case 4: return QStringLiteral("ORDER BY cpf");
    // The database puts a null flag after 'N' in a descending order.
    case 5: return QStringLiteral("ORDER BY IIF(ativo = 'N', 1, 0), empregado");
    default: return QStringLiteral("ORDER BY empregado");
    }
}

QString ordemTomador(int ordem)
{
    switch (ordem) {
    case 0: return QStringLiteral("ORDER BY P_FOLHA.empregado");
    case 1: return QStringLiteral("ORDER BY P_FOLHA.mat");
    case 2: return QStringLiteral("ORDER BY P_FOLHA.cargo");
    case 3: return QStringLiteral("ORDER BY P_FOLHA.admissao");
    case 4: return QStringLiteral("ORDER BY P_FOLHA.pis");
    default: return QString();
    }
}

CondicaoSql condicaoPesquisa(const QString &texto)
{
    const kx::data::SqlCondition c =
        kx::data::registrationOrName(QStringLiteral("mat"), QStringLiteral("empregado"), texto);
    return {c.sql, c.params};
}

kx::data::ConsultaSql consultaEmpregados(const FiltroEmpregados &f)
{
    kx::data::ConsultaSql c;
    c.params.insert(QStringLiteral("emp"), f.empresa);
    QString sql = QStringLiteral("SELECT * FROM P_folha\nWHERE cod_emp = :emp");
    if (f.filtro == FiltroLista::NomeMat) {
        const CondicaoSql p = condicaoPesquisa(f.pesquisa);
        if (!p.sql.isEmpty()) {
            sql += QStringLiteral("\nAND ") + p.sql;
            c.params.insert(p.params);
        }
    } else {
        c.params.insert(QStringLiteral("fim"), f.fimMes);
        sql += QStringLiteral("\nAND demissao IS NULL\nAND admissao <= :fim\nOR cod_emp = :emp");
        if (f.mesAnterior) {
            const QDate ini(f.mesAnterior->year(), f.mesAnterior->month(), 1);
            c.params.insert(QStringLiteral("demini"), ini);
            c.params.insert(QStringLiteral("demfim"), ini.addMonths(1).addDays(-1));
            sql += QStringLiteral("\nAND demissao >= :demini\nAND demissao <= :demfim");
        } else {
            c.params.insert(QStringLiteral("demini"), f.iniMes);
            sql += QStringLiteral("\nAND demissao >= :demini");
        }
        sql += QStringLiteral("\nAND admissao <= :fim");
    }
    c.sql = sql + QLatin1Char('\n') + ordemLista(f.ordem);
    return c;
}

kx::data::ConsultaSql consultaReajuste(const FiltroEmpregados &f, bool porCargo, bool descendente)
{
    FiltroEmpregados g = f;
    g.pesquisa.clear();
    if (g.filtro != FiltroLista::NomeMat)
        g.filtro = FiltroLista::Todos;
    g.mesAnterior.reset();
    kx::data::ConsultaSql c = consultaEmpregados(g);
    const QString lista = c.sql.left(c.sql.lastIndexOf(QLatin1Char('\n')));
    c.sql = QStringLiteral("SELECT * FROM (%1)\nWHERE coalesce(ativo, 'S') <> 'N'\nORDER BY %2%3")
                .arg(lista, porCargo ? QStringLiteral("cargo") : QStringLiteral("empregado"),
                     descendente ? QStringLiteral(" DESC") : QString());
    return c;
}

kx::data::ConsultaSql consultaTomadorMes(const QVariant &empresa, const QString &codTomador, int ordem,
                                         const QDate &iniMes, const QDate &fimMes)
{
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral(
        "SELECT P_FOLHA.mat,P_FOLHA.empregado,P_FOLHA.cargo,P_FOLHA.admissao,P_FOLHA.pis,P_MOVIMENTACAO.cod_tomador "
        "FROM P_MOVIMENTACAO\n"
        "LEFT OUTER JOIN P_FOLHA\nON P_FOLHA.cod_emp = P_MOVIMENTACAO.cod_emp\nAND P_FOLHA.mat = P_MOVIMENTACAO.mat\n"
        "WHERE P_FOLHA.cod_emp = :emp\nAND P_MOVIMENTACAO.cod_emp = :emp\nAND P_FOLHA.demissao IS NULL\n"
        "AND P_FOLHA.admissao <= :fim\nAND P_MOVIMENTACAO.cod_tomador = :tom\n"
        "AND P_Movimentacao.datam BETWEEN :vmesi AND :vmesf\n"
        "OR P_FOLHA.cod_emp = :emp\nAND P_MOVIMENTACAO.cod_emp = :emp\nAND P_FOLHA.demissao >= :ini\n"
        "AND P_FOLHA.admissao <= :fim\nAND P_MOVIMENTACAO.cod_tomador = :tom\n"
        "AND P_Movimentacao.datam BETWEEN :vmesi AND :vmesf\n"
        "GROUP BY P_FOLHA.mat,P_FOLHA.empregado,P_FOLHA.cargo,P_FOLHA.admissao,P_FOLHA.pis,P_MOVIMENTACAO.cod_tomador");
    const QString ordemSql = ordemTomador(ordem);
    if (!ordemSql.isEmpty())
        c.sql += QLatin1Char('\n') + ordemSql;
    // The inputs are dated on the month's last day; the end of that day counts.
    c.params = {{QStringLiteral("emp"), empresa},
                {QStringLiteral("tom"), codTomador},
                {QStringLiteral("ini"), iniMes},
                {QStringLiteral("fim"), fimMes},
                {QStringLiteral("vmesi"), QDateTime(iniMes, QTime(0, 0))},
                {QStringLiteral("vmesf"), QDateTime(fimMes, QTime(23, 59, 59))}};
    return c;
}

kx::data::ConsultaSql consultaMatriculas(const QVariant &empresa, const QStringList &matriculas, int ordem)
{
    kx::data::ConsultaSql c;
    c.params.insert(QStringLiteral("emp"), empresa);
    QStringList marcadores;
    for (int i = 0; i < matriculas.size(); ++i) {
        const QString nome = QStringLiteral("m%1").arg(i);
        marcadores << QLatin1Char(':') + nome;
        c.params.insert(nome, matriculas.at(i));
    }
    c.sql = QStringLiteral("SELECT * FROM P_folha\nWHERE cod_emp = :emp\nAND mat IN (%1)\n%2")
                .arg(marcadores.isEmpty() ? QStringLiteral("NULL") : marcadores.join(QLatin1Char(',')), ordemLista(ordem));
    return c;
}

std::optional<std::pair<QDate, QDate>> mesDaCompetencia(const QString &competencia)
{
    static const QRegularExpression mes(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{4})\\s*$"));
    const QRegularExpressionMatch m = mes.match(competencia);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate ini(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    if (!ini.isValid())
        return std::nullopt;
    return std::make_pair(ini, ini.addMonths(1).addDays(-1));
}

} // namespace kx::payroll
