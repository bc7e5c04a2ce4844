#pragma once

#include "data/ConsultaSql.h"

#include <QString>
#include <QVariant>

class TDM;

// Inscription numbers as every register reads them, and the rules of the
// establishment register.
namespace kx::registers {

// The kind of a stored inscription, read from its punctuation: 11 digits
// CPF, 14 digits with "/" at position 11 CNPJ, at position 12 CAEPF,
// anything else CNO. Nothing stored has no kind.
enum class TipoInscricao { Nenhum, CPF, CNPJ, CAEPF, CNO };
TipoInscricao tipoInscricao(const QString &armazenado);
QString mascaraInscricao(TipoInscricao tipo);

// The number's digits typed again into the kind's mask (the stored form).
QString formataInscricao(const QString &numero, TipoInscricao tipo);

// Blank, or one of the four empty masks' literals.
bool inscricaoVazia(const QString &texto);

// What leaving an inscription edit does (CPF, CNPJ and CAEPF are checked;
// numbers with incomplete groups and CNO are not).
struct ChecagemLotacao
{
    bool vazia = false;          // blank or only the mask's literals: empty the columns
    bool removeMascara = false;  // only the literals were left
    bool valido = true;
    QString mensagem;            // "CPF Inválido.", "CNPJ Inválido.", "CAEPF Inválido."
};
ChecagemLotacao checaInscricaoLotacao(const QString &texto);

// TPLOTACAO of a company's first establishment: "02" for activity codes
// starting "41", "42" or "43", else "24" for FPAS "868", else "01".
QString tpLotacaoPadrao(const QString &ativi, const QString &fpas);
kx::data::ConsultaSql consultaLotacoes(const QVariant &codEmp);
// Item of "Tipo de Inscrição da Lotação" (0 CNPJ, 1 CAEPF, 2 CNO) for a
// stored number; -1 when 14 digits have the "/" in neither place.
int itemInscricaoLotacao(const QString &armazenado);
// Opens OS_Lotacao over the working company and, when it has no row,
// creates the first one from the company. True when a row was created.
bool abreLotacoes(TDM &dm);

} // namespace kx::registers
