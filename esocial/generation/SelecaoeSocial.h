#pragma once

#include "data/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class TDM;

namespace kx::esocial {

// What the lists of the selection dialog are read for: the working company,
// the competence and the boxes of the eSocial form.
struct ContextoSelecao
{
    int empresa = 0;
    QString cpfCnpj;     // the company's document, for the branch suffix
    QString cp;          // "MM/YYYY"
    QString cpInfPerAnt; // the month of an earlier termination, "MM/YYYY" or blank
    bool semFiltro = false;      // "Abrir tabela sem filtro"
    bool comDemitidos = false;   // dismissed employees offered for S-2190 and S-2200
    bool decimoTerceiro = false; // "13º Salário"
    QDate hoje;

    QDate inicio() const;      // the competence's first day
    QDate fim() const;         // its last day
    QDate fimAnterior() const; // the last day of the month before
};

// The list of one page of the dialog; all values are bound.
using ConsultaSql = kx::data::ConsultaSql;

// S-1010: the payroll items used by the company in the year before today
// (from the first day of that month to the first day of this one).
ConsultaSql consultaItensUsados(const ContextoSelecao &c);
// The company's S-1010 receipts as items: the codes that were sent, the
// branch suffix ("-0002") taken off, for a branch only its own.
QStringList rubricasEnviadas(TDM &dm, const ContextoSelecao &c);
// Earnings ("R") or deductions: for inclusion those not sent; for an
// alteration or exclusion only those sent, or every one without filter.
ConsultaSql consultaRubricas(const ContextoSelecao &c, bool rendimentos, bool inclusao, const QStringList &enviadas);

// S-1005 and S-1020: every establishment and every service taker of the company.
ConsultaSql consultaLotacoes(const ContextoSelecao &c);
ConsultaSql consultaTomadores(const ContextoSelecao &c);

// The worker pages, by event. S-2190 inclusion leaves out the employees with
// an S-2190 receipt for their CPF or a preliminary receipt on the register
// (unless without filter); its alteration lists exactly those. S-2300 leaves
// out the workers with an S-2300 receipt for their CPF, S-2306 those with an
// S-2306 receipt recorded in the competence month.
ConsultaSql consultaEmpregados2190(const ContextoSelecao &c, bool inclusao);
ConsultaSql consultaEmpregados(const QString &evento, const ContextoSelecao &c);
// S-2230's second list, the leaves that begin or end in the competence.
ConsultaSql consultaAfastamentos(const ContextoSelecao &c);

// S-1200 and S-1210: the registrations with a receipt of the competence
// (of the 13th salary's year for S-1200 in that mode).
ConsultaSql consultaRecibosDoPeriodo(const QString &evento, const ContextoSelecao &c);

// S-3000: the receipts of the excluded event, of the competence for S-12nn.
ConsultaSql consultaRecibosParaExclusao(const QString &evento, const ContextoSelecao &c);

// The 18 events the exclusion page offers.
const QStringList &eventosExcluiveis();

// Whether a list has no row.
bool listaVazia(TDM &dm, const ConsultaSql &consulta);

// Whether the company never sent a batch of the event.
bool semLotes(TDM &dm, int empresa, const QString &evento);

inline const QString kSemAlteracaoS2206 = QStringLiteral(
    "Não existe empregados cadastrados para alteração no S-2206 para este mês\r\n\r\nVá no atalho do Pessoal "
    "(S-2206 Férias/SB), cadastre e depois retorne");
inline const QString kMaximoDeRegistros =
    QStringLiteral("Máximo de registros selecionados!!          Só é possível enviar 50 registros por vez.");

// A ticked receipt of the exclusion page.
struct ReciboParaExclusao
{
    QString numero;
    QString mat;
    QString identificador;
};

// The entries of the ticked receipts of the exclusion page, each worker's
// CPF and PIS read from the register (by the receipt's registration, else by
// the first five characters of its identifier). When a worker is missing
// (for any event but S-1280, which goes with blanks) nothing is appended and
// the message names the registration.
struct EntradasS3000
{
    QString entradas;
    QString erro;
};
EntradasS3000 entradasDeExclusao(TDM &dm, int empresa, const QString &evento, const QList<ReciboParaExclusao> &recibos);

} // namespace kx::esocial
