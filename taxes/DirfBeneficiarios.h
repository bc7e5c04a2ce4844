#pragma once

#include "data/ConsultaSql.h"

#include <QDate>
#include <QString>

#include <optional>

class Dataset;

// The persons a company paid in a base year, as the yearly withholding
// return (DIRF) and the yearly income statement list them.
namespace kx::taxes::dirf {

// The base year typed and its first and last day, the bounds of every list
// and every read of result lines.
struct AnoBase
{
    QString texto;
    QDate inicioAno;
    QDate fimAno;

    int ano() const { return inicioAno.year(); }
    // Four digits of a year the office works in (1900 to 2099); nothing
    // for any other text.
    static std::optional<AnoBase> de(const QString &texto);
};

QString msgAnoBaseInvalido(const QString &texto);

// "Rendimento": which categories enter the list. Categories below 700 are
// salaried, above 700 partners and self-employed; 700 itself only with Ambos.
enum class Rendimento { Assalariado = 0, Autonomo = 1, Ambos = 2 };

struct FiltroBeneficiarios
{
    QVariant codEmp;  // the working company
    QString cpfCnpj;  // its document as registered, for the group's root
    bool grupo = false; // the company and every active company of its CNPJ root
    Rendimento rendimento = Rendimento::Ambos;
    AnoBase ano;
    QString pesquisa; // a registration or part of the name
};

// The first ten characters of a CNPJ as registered, which the head office
// and its branches share; empty for a blank document.
QString raizCnpj(const QString &cpfCnpj);

// Every registration of the company (or its group) on the payroll at some
// time of the year: admitted by its last day, not dismissed before its
// first, not marked inactive ("N"; a missing flag counts as active), in
// the companies not marked inactive; ordered by CPF, so that the
// registrations of one person lie together.
kx::data::ConsultaSql consultaBeneficiarios(const FiltroBeneficiarios &f);

// Re-opens the partners of the working company and the list, standing on
// its first row.
void atualizaBeneficiarios(Dataset *lista, Dataset *socios, const FiltroBeneficiarios &f);

} // namespace kx::taxes::dirf
