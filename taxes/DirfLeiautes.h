#pragma once

#include "taxes/DirfClassificador.h"

#include <QString>

// What each base year's DIRF layout asks of the one writer, as the tax
// authority published it year by year. The letters are the variants the
// writer knows of each setting; '-' is a part the year's layout lacks.
namespace kx::taxes::dirf {

struct LeiauteDirf
{
    int ano;
    const char *identificador;
    // A: the head office's group list, branches passed over; B: every
    // company with its own registrations.
    char empresas;
    // A: number of the phone's digits 3-11, eight written when it starts
    // with 0; B: digits 3-11 zero-filled, always nine.
    char telefone;
    // A: name of 150, five "N", two empty, "N", four empty; B: name of 60,
    // five "N", two empty; C: name of 60, four "N", two empty.
    char decpf;
    // After the responsible: A "N"×4, plan, "N"×3, empty; B "N"×4, plan,
    // "N"×2, empty; C "N"×8, empty; D "N"×7, empty.
    char decpj;
    // A: a registration of the list has a plan line; B: any line of the
    // company is a plan line; '-': none.
    char indicadorPlano;
    // A: by admission and dismissal in the year; B: 12, or the month of the
    // dismissal.
    char mesesTrab;
    bool exigePis;          // a 0561 registration's lines need its PIS
    bool indenizacoes;      // rule b: Indeniz and RIIRP
    bool outrosIsentos;     // rules c-g
    // A: months without the 13th's lines, which go to the 13th; B: every
    // line to its month; '-': none.
    char pensao;
    bool planoPrevidencia;  // plan lines are private pension (RTPP)
    bool opcao5Filtra;      // option 5 of "Beneficiário" filters
    char registros0561;     // A..F
    char bpfdec;            // A: alimony flag; B: "N"; C: three fields
    bool rtirfSoComValor;   // RTIRF of 0561 only when above zero
    bool soComValor;        // the other value records only when above zero
    char textoRio;          // 'S' folded, 'N' as it is, '-' none
    char registros0588;     // A, B
    char planos;            // A, B, C, '-'
    char informacoes;       // INF: A, B, C, '-'
    char semCpfSim;         // both stop on "Sim"; B tells whom it stopped at
    char semSocioSim;       // A: no copy, the next company; B: the run stops

    bool operator==(const LeiauteDirf &) const = default;
};

// The layout whose base year is exactly the text; nothing for any other.
const LeiauteDirf *leiauteDirf(const QString &ano);
const LeiauteDirf &leiauteDirf(int ano);

// The 0561 rules of the layout's year.
const TabelaRegras &regras0561(const LeiauteDirf &l);

} // namespace kx::taxes::dirf
