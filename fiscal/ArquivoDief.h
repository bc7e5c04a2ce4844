#pragma once

#include "common/RegistroFixo.h"
#include "fiscal/GruposCfop.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// The state's monthly ICMS declaration (DIEF) as the load file its program
// imports, and the readable summary printed from it.
namespace kx::fiscal {

// One kind of record of the load file.
struct TipoRegistroDief
{
    QChar tipo;
    int tamanho = 0;
    kx::arquivo::Layout campos;
};
// Every record of the file, by kind: "1", "2", "3", "4", "5" and "D".
const QList<TipoRegistroDief> &layoutDief();

// What the declaration is made of, as the form holds it.
struct DadosDief
{
    int modo = 1;          // 1 debit and credit, 2 estimate; any other writes no assessment counts
    int tipoDocumento = 0; // 0..3: original or rectification, on time or late
    int regime = 0;        // 0 normal, 1 estimate ("Tipo de DIA")
    QString razaoSocial, inscricaoEstadual;
    QString datai;                   // the period's first day as typed, dd/mm/yyyy
    QHash<QString, QVariant> rap;    // the period's assessment record by column (missing or empty: 0)
    double agua = 0, luz = 0, fone = 0, aluguel = 0, proLabore = 0, tributosFederais = 0, previdencia = 0,
           tributosMunicipais = 0, folha = 0;
    QString od1, od2;
    double vod1 = 0, vod2 = 0;
    double estoqueIniAnterior = 0, estoqueFimAnterior = 0, estoqueIniCorrente = 0, estoqueFimCorrente = 0;
    QString vencimento[8]; // dd/mm/yyyy, blank when not typed
    double valor[8] = {};
    QString codigoReceita; // COD_RICMS, such as 133-3
    QList<SomaCfop> entradas, saidas; // the groups, by grupoDief
};

struct ArquivoDief
{
    QStringList registros; // the records, the trailer last
    QStringList resumo;    // the summary's lines
};

// An amount too big for its field: the generation stops naming it.
class ValorNaoCabe : public std::runtime_error
{
public:
    explicit ValorNaoCabe(const QString &campo);
    QString campo;
};

// The file and the summary, built in memory: nothing is written when a value
// does not fit. Groups whose five amounts are all zero or less are left out.
ArquivoDief geraDief(const DadosDief &dados);

// Writes Editor.txt and Editor3.txt in the program folder; each replaces the
// old one only once written whole.
void gravaDief(const ArquivoDief &arquivo);

// The positive ones of three slots of the assessment record (prefix + 1..3),
// each to the centavo: what the file carries for the other debits and credits
// and their reversals.
double somaPositivos(const QHash<QString, QVariant> &rap, const QString &prefixo);

// The summary's amount: with a thousands dot and a decimal comma, right
// aligned in 14; zero or less prints 0,00.
QString valorResumo(double valor);

} // namespace kx::fiscal
