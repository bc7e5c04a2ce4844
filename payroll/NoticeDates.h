#pragma once

#include <QDate>
#include <QString>

#include <optional>

class Database;
class Dataset;
class Transaction;

// The employer's notice of dismissal without widgets: the dates it proposes
// (proportional notice of Lei 12.506/2011), where the settlement takes place
// and the notice stored on the employee.
namespace kx::payroll {

// The items of " Tipo de Aviso ".
enum class ItemAviso { Nenhum = -1, Indenizado = 0, Trabalhado = 1, Descontado = 2 };

// The item a stored AVISO shows: none without a notice, "I" item 0, "T" item
// 1, anything else item 2.
ItemAviso itemDoAviso(const QString &aviso);
// What AVISO stores for an item: "I", "T" or a single blank.
QString letraDoItem(ItemAviso item);

class DatasAviso
{
public:
    struct Entrada
    {
        QDate admissao;
        QDate demissao; // may be invalid
        QString causa;
        QDate aviso;
        ItemAviso item = ItemAviso::Nenhum;
        bool anoAviso = false; // O_VARIAVEL.ANO_AVISO "S": the worked notice runs its full days
    };

    QDate inicio, fim, acerto;
    int dias = 30;

    // The notice days of an indemnified notice (diasDeAviso) up to the
    // termination, or the notice date without one.
    static int diasAviso(const QDate &admissao, const QDate &referencia, const QString &causa);

    // The dates the notice date and the item give. The notice date must be
    // a date.
    static DatasAviso geradata(const Entrada &e);
};

struct Sindicato
{
    QString nome, rua, bairro, cidade, estado;
};

struct LocalAcerto
{
    QString linha1, linha2;
};

// Where the settlement takes place once the employee has more than a year
// (365 days) of service at the settlement date: the union of a member, when
// found, else the company's office. Empty lines otherwise.
LocalAcerto localAcerto(const QDate &admissao, const QDate &acerto, bool sindicalizado,
                        const std::optional<Sindicato> &sindicato, const QString &razaoSocial);

// The union of code cdsind (O_SIND), when there is one.
std::optional<Sindicato> buscaSindicato(Database *db, Transaction *tr, const QString &cdsind);

// Stores the notice on the current row of folha in one committed change:
// DTAVISO (null for no date) and AVISO, or a blank and null without a date.
// Only these columns are written; when another desk changed them since the
// row was read the edit is cancelled and RecordConflict goes up.
void gravaAvisoPrevio(Dataset *folha, Transaction *tr, ItemAviso item, const QDate &aviso);

} // namespace kx::payroll
