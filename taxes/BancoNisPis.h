#pragma once

#include "data/ConsultaSql.h"
#include "taxes/LoteNisPis.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

class Database;
class Transaction;

// What the NIS registration reads and writes in the database: the workers
// without a PIS, the municipality codes, and the bank's return read back into
// the employee register.
namespace kx::taxes::nispis {

// The empty mask text of the PIS column.
inline const QString PisVazio = QStringLiteral("   .     .  - ");

// Active workers without a PIS, with their company's code, name and CNPJ
// before the employee columns, by company and registration number: of every
// company, or of the one given.
kx::data::ConsultaSql consultaSemPis();
kx::data::ConsultaSql consultaSemPis(int codEmp);

// The active companies in the office's order (ORDEM_EMPRESA of the parameters
// row; another value leaves them unsorted).
kx::data::ConsultaSql consultaEmpresas(const QVariant &ordemEmpresa);

// The first municipality whose state and city contain the texts given.
BuscaMunicipio municipiosDoCadastro(Database *db, Transaction *tr);

struct LinhaRetorno
{
    QVariant codEmp;     // null until the worker's employer record is read; 0 for an unknown CNPJ
    QString razaoSocial;
    QString cpf;         // "999.999.999-99"
    QString empregado;   // empty when no employee has that CPF
    QString pis;         // "999.99999.99-9"
    bool marcado = false;
};

// The text with the mask's "9" places filled in turn by its characters (a
// blank where it runs short) and the other characters of the mask kept.
QString aplicaMascara(const QString &texto, const QString &mascara);

// Reads a return file (its first line is skipped): a worker's CPF record
// adds a row; an employer record gives its company to every row still
// without one. Other records are ignored.
QList<LinhaRetorno> leRetorno(const QByteArray &conteudo, Database *db, Transaction *tr);

// Stores the returned PIS of the marked rows, from the first, into the
// employee of that company and CPF, and commits. A PIS that is not eleven
// digits, or all zeros, is never stored. The number of employees updated;
// with emUso, an employee another desk holds is listed there and skipped.
int gravaPisRetornado(const QList<LinhaRetorno> &linhas, Database *db, Transaction *tr,
                      QStringList *emUso = nullptr);

} // namespace kx::taxes::nispis
