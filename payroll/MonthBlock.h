#pragma once

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <array>
#include <memory>

class Query;
class TDM;

// The month's rows of a block of employees, read in a few statements once
// the run holds all of them, so that each employee's turn opens his datasets
// and reads his past lines from memory instead of a dozen selects of its own.
namespace kx::payroll {

// Rows of one table for many employees, by registration number, in the
// order the select gave them.
struct LinhasPorEmpregado
{
    QStringList colunas;
    QHash<QString, QList<QVariantList>> porMat;

    const QList<QVariantList> &de(const QString &mat) const;
    int coluna(const QString &nome) const;
    // Fills from a select whose rows carry the column MAT.
    void le(Query &q);
};

// A result line with what its item says of it, as the steps pick the past
// lines they need.
struct LinhaComItem
{
    QString codch, tipo, referencia, comp, rd, gprov, un, descricao, fgts, fe13;
    bool tipoNulo = true;
    double valor = 0;
    QDate datap;

    static LinhaComItem de(const Query &q);
    bool entre(const QDate &ini, const QDate &fim) const { return datap >= ini && datap <= fim; }
    // As the database compares a CHAR(1): null never equals, blanks are trailing.
    bool tipoE(const char *t) const { return !tipoNulo && tipo.trimmed() == QLatin1String(t); }
};

// The employee's lines between two days with their item, in item order.
QVector<LinhaComItem> linhasComItem(TDM &dm, const QString &mat, const QDate &ini, const QDate &fim);

// The days whose lines the steps read before a pass writes any: from the
// previous month's first day (or January's) to the year's end.
QDate inicioDasLinhasPassadas(const QDate &mesIni);
QDate fimDasLinhasPassadas(const QDate &mesIni);

class BlocoDoMes
{
public:
    // How many employees a block holds and reads at once: one statement per
    // table reads them all, and memory stays that of one block.
    static constexpr int Tamanho = 40;

    BlocoDoMes();
    ~BlocoDoMes();

    // Reads the block's rows: the month's inputs and service takers, the
    // employees' dependants, vacations, leaves and accidents, their lines of
    // the month up to `ateLinhas`, and their lines of the previous month and
    // the year with their items.
    void le(TDM &dm, const QStringList &mats, const QDate &mesIni, const QDate &mesFim, const QDate &ateLinhas);
    void limpa();
    // Holds the block's employees in one statement, as seguraEmpregado holds
    // each (see PayrollRun.h); returns those still registered, in their
    // order. DbError when another desk holds one of them.
    QStringList segura(TDM &dm, const QStringList &mats);
    // The run is over: its statements are let go.
    void encerra();
    bool contem(const QString &mat) const { return m_mats.contains(mat); }

    QStringList tomadores(const QString &mat) const { return m_tomadores.value(mat); }
    LinhasPorEmpregado dependentes, ferias, afastamentos, acidentes, movimento, proventos;
    const QVector<LinhaComItem> &linhasPassadas(const QString &mat) const;

private:
    enum Consulta { Tomadores, Dependentes, Ferias, Afastamentos, Acidentes, Movimento, Proventos, LinhasComItem,
                    Segura, NumConsultas };
    // The run's statement for c, prepared at its first block.
    Query &consulta(TDM &dm, Consulta c);

    std::array<std::unique_ptr<Query>, NumConsultas> m_consultas;
    QStringList m_mats;
    QHash<QString, QStringList> m_tomadores;
    QHash<QString, QVector<LinhaComItem>> m_linhas;
};

} // namespace kx::payroll
