#pragma once

#include "payroll/HomolognetFile.h"

class Database;
class Transaction;

// What the Homolognet file reads of the registers and the stored results of
// one employee, by parameterised selections over the windows of the file.
namespace kx::payroll::homolognet {

DadosHomolognet leHomolognet(Database *db, Transaction *tr, int codEmp, const QString &mat,
                             const Entradas &entradas, bool complementar, const QString &espacoNomes);

// The root's namespace: the scheme and host of the application's address.
QString espacoDoEndereco(const QString &endereco);

} // namespace kx::payroll::homolognet
