#pragma once

#include "taxes/ContribuicaoSindical.h"
#include "taxes/RaisRegistros.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class Database;
class Transaction;

// The run of the yearly declaration of bonds and remunerations: for the
// companies taken, the responsible, establishment, employee and closing
// records of one base year, and the inconsistencies found on the way. It
// only reads the database.
namespace kx::taxes::rais {

// " Movimento ", counted with "&Todas Empresas" only.
enum class Movimento { Todas = 0, ComMovimento = 1, SemMovimento = 2 };

struct OpcoesRais
{
    QString ano;             // the year field's text
    bool individual = false; // "&Individual": the companies selected in the list
    QList<int> empresas;     // the companies taken, in the list's order
    Movimento movimento = Movimento::Todas;
    bool retificacao = false;
    bool envioResponsavel = true; // generic layout only
};

class GeracaoRais
{
public:
    GeracaoRais(Database *db, Transaction *tr);

    // Companies and employees of the current company done, 0 to 100.
    std::function<void(int)> progressoEmpresas;
    std::function<void(int)> progressoEmpregados;

    // The records of the file. Raises EConvertError for a year that makes no
    // date, before anything is read.
    QStringList gera(Leiaute l, const OpcoesRais &o);
    // The same written to Editor.txt in the program folder.
    QStringList geraEditorTxt(Leiaute l, const OpcoesRais &o);

    // The lines for the inconsistency list, of the last run.
    const QStringList &inconsistencias() const { return m_inconsistencias; }
    // The trimmed name of the last company taken.
    QString ultimaEmpresa() const { return m_ultimaEmpresa; }

    // The file name the save dialog proposes.
    static QString nomeArquivo(Leiaute l, const OpcoesRais &o, const QString &ultimaEmpresa);

private:
    struct Execucao;
    // A salary or overtime input.
    struct Entrada
    {
        QDate datam;
        QString codch;
        QString gprov;
        double qtd = 0;
    };
    std::optional<QString> sindicato(const QString &cdsind) const;
    QString municipio(const QString &uf, const QString &cidade);
    void leTabelas(const QDate &inicio, const QDate &fim, int ano);
    Escritorio leEscritorio();
    std::optional<Empresa> leEmpresa(int codEmp);
    QList<Empregado> leEmpregados(int codEmp, const QDate &inicio, const QDate &fim);
    void escreveEmpresa(Execucao &x, const Empresa &e, const QList<Empregado> &empregados);
    void escreveEmpregado(Execucao &x, const Empresa &e, const Empregado &w, const QString &municipioEmpresa);
    // CD_RAIS of the cause by its code, or by its FGTS code; nothing when no row has it.
    std::optional<QString> codigoRais(const QString &causa, bool tambemFgts) const;
    void guarda(Execucao &x, const Empresa &e, const Empregado *w, const kx::arquivo::Registro &r);
    void anota(const Empresa &e, const QString &texto);
    void anota(const Empresa &e, const Empregado &w, const QString &texto);

    Database *m_db;
    Transaction *m_tr;
    QStringList m_inconsistencias;
    QString m_ultimaEmpresa;

    // Read once per run.
    std::optional<double> m_salarioMinimo;
    QHash<QString, QString> m_causaRais;     // COD_CAF -> CD_RAIS
    QHash<QString, QString> m_causaFgtsRais; // CD_FGTS -> CD_RAIS of its first cause
    QHash<QString, QString> m_sindicatos;    // CDSIND -> cleaned CNPJENT
    QHash<QString, Piso> m_pisos;            // CDSIND + CDPISO
    std::vector<FaixaGrcs> m_faixas;
    QHash<QString, QHash<QString, QString>> m_municipios; // state -> cleaned city -> code

    // The company's inputs, lines and leaves by employee.
    QHash<QString, QList<LinhaRais>> m_linhas;
    QHash<QString, QList<Entrada>> m_entradas;
    QHash<QString, QList<Afastamento>> m_afastamentos; // codigoRais holds the leave's cause until written
};

} // namespace kx::taxes::rais
