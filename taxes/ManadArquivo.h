#pragma once

#include "common/KordexIni.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

class Database;
class Transaction;
class QIODevice;

// The MANAD file of one company and period, without widgets: block 0 (the
// company, its accountant, the software house), the accounting block I, the
// payroll block K and block 9, each line the register and its fields joined
// by "|", Windows-1252, CR LF. The closing counts come from the lines the
// shared record writer counted.
namespace kx::taxes::manad {

enum class Blocos { Contabil = 0, Pessoal = 1, Ambos = 2 };

struct OpcoesManad
{
    QVariant codEmp;      // the company chosen in the form's grid
    QString dataInicial;  // dd/mm/yyyy, as the form's edits hold them
    QString dataFinal;
    Blocos blocos = Blocos::Ambos;
    QString versao = QStringLiteral("003");     // the layout version's three digits
    QString finalidade = QStringLiteral("61");  // the purpose's two digits
    kx::Desenvolvedor desenvolvedor;            // record 0100
};

// "MANAD" + the end date's year + ".TXT".
QString nomeArquivoManad(const QString &dataFinal);

// The warning of a result line whose service taker the company lacks.
QString msgTomadorNaoEncontrado(const QString &codigo);

// A result line names a service taker the company does not have: the file
// would not agree with the payroll, so it is not written.
class TomadorNaoEncontrado : public std::runtime_error
{
public:
    explicit TomadorNaoEncontrado(const QString &codigo)
        : std::runtime_error(msgTomadorNaoEncontrado(codigo).toStdString())
        , m_codigo(codigo)
    {
    }
    QString codigo() const { return m_codigo; }

private:
    QString m_codigo;
};

class GeracaoManad
{
public:
    GeracaoManad(Database *db, Transaction *tr, const OpcoesManad &opcoes);

    // Writes the whole file onto the device. Throws TomadorNaoEncontrado,
    // EConvertError for a period that is no pair of dates, EInOutError.
    void escreve(QIODevice &saida);

    // Writes Editor.txt in the program folder, replacing it only once the
    // whole file is written. A missing taker is shown as the warning and
    // gives false, with Editor.txt as it was.
    bool geraEditorTxt();

    // The lines left out of the file, for the message at the end of the run.
    QStringList avisos() const { return m_avisos; }

    // Progress of the current loop, 0 to 100.
    std::function<void(int)> progresso;

private:
    Database *m_db;
    Transaction *m_tr;
    OpcoesManad m_opcoes;
    QStringList m_avisos;
};

// The select of the company's employees of a period: active, admitted by
// its end and not dismissed before its start; parameters :emp, :datai and
// :depois (the day after the end), ordered by registration.
QString empregadosDoPeriodo(const QString &colunas);

// "Acertar Duplicidade": every result line of an employee in a month takes
// that month's latest date, each employee's lines committed together.
class AcertoDuplicidade
{
public:
    AcertoDuplicidade(Database *db, Transaction *tr);

    // The lines moved. A database error stops the run and leaves the
    // employees already done committed.
    int executa(const QVariant &codEmp, const QDate &inicio, const QDate &fim);

    // Progress over the employees, 0 to 100; called before each one.
    std::function<void(int)> progresso;

private:
    Database *m_db;
    Transaction *m_tr;
};

// Under 14 on the first day of the month of `referencia`, by the calendar.
bool dependenteMenorDe14(const QDate &nascimento, const QDate &referencia);

} // namespace kx::taxes::manad
