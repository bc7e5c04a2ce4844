#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class Database;

// The monthly official values O_IM: the proposal of the next month and the
// reload of the lookup tables ("Atualiza Tabelas").
namespace kx::registers::im {

// The values a new month inherits from the latest one.
const QStringList &colunasHerdadas();

struct MesProposto
{
    int ano = 0;
    int mes = 0;
    int dum = 0; // Monday to Saturday
    int dfm = 0; // Sundays (holidays are typed by hand)
    QVariantMap valores; // the inherited columns, 0 when the latest had none
};

// Sundays and the other days of a month.
void contaDias(int ano, int mes, int &dum, int &dfm);

// The month after the latest one (1st of its month + 45 days), with the
// latest month's values where greater than zero. With no month at all the
// current month is proposed, every value 0.
MesProposto propoeMes(const QVariantMap &ultimo, const QDate &hoje);

// Reloads every table listed in TabTxtV.txt from TabTxtD.txt (program
// folder), each table in a transaction of its own so that a refused row
// leaves its previous rows. tabtxtc.txt and the applied script are not
// touched. Returns the tables reloaded; throws the loader's errors.
QStringList atualizaTabelas(Database *db, const QString &pastaPrograma,
                            const std::function<void(int, int)> &progresso = {});

} // namespace kx::registers::im
