#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Transaction;

// The rules of the payroll-item table P_PTRD, shared by every company:
// code ranges, kinds and groups, the data repair done when the table opens,
// the change of an item's code across the tables that refer to it, the log
// lines and the support unlock of locked items.
namespace kx::registers::ptrd {

// The unit choice, in its order (the form tests positions 6 and 19).
const QStringList &unidades();
const QStringList &legendasUnidades();
// The groups: positions 0-34 earnings, 35-55 deductions.
const QStringList &grupos();
const QStringList &legendasGrupos();
inline constexpr int PrimeiroGrupoDesconto = 35;
// -1 when the code is not a group.
int posicaoGrupo(const QString &gprov);
bool grupoDeRendimento(const QString &gprov);
// "OR" for an earning, "OD" otherwise: what choosing the kind sets.
QString grupoPadrao(const QString &rd);
// The composition codes are asked for units "3" and "E"; only "3" requires them.
bool mostraComposicao(const QString &un);

// What the save checks.
struct Provento
{
    QString codch;
    QString rd;     // "R", "D" or empty
    QString gprov;  // empty when no group was chosen
    QString un;
    QString codchr;
};

struct Recusa
{
    QString mensagem; // empty when the item may be saved
    bool focoComposicao = false;
    bool ok() const { return mensagem.isEmpty(); }
};

// The save rules, in their order; the first failing one answers.
Recusa validaGravacao(const Provento &p);

// The kind a row without one gets: "D" above "499", "R" otherwise.
QString tipoPorCodigo(const QString &codch);
// Deductions carry no incidence, informative or composition flag, alimony
// ("PENS...") excepted.
bool limpaIncidencias(const QString &rd, const QString &descricao);
// The columns that rule blanks.
const QStringList &colunasIncidencia();

// Repairs the rows that have no kind: fills the kind from the code and, for
// a deduction that is not alimony, blanks its incidences. Rows that already
// have a kind are not touched, so the office's settings survive every opening.
// Returns the codes repaired; the caller commits.
QStringList reparaTiposVazios(Database *db, Transaction *tr);

// The new code typed for "Alterar Código": empty when acceptable.
QString validaNovoCodigo(const QString &novo, const QString &rd);
QString mensagemCodigoExiste(const QString &novo);
bool codigoExiste(Database *db, Transaction *tr, const QString &codch);

struct TrocaCodigo
{
    QString tabela;
    QString coluna;
    qint64 linhas = 0;
};

// Moves every row that refers to the old code to the new one: the inputs
// and result lines of every company, the entry descriptions linked to the
// item, the takers' paid-rest items and the composition lists of other
// items. P_PTRD's own row is left to the caller's save. Nothing is committed.
QList<TrocaCodigo> trocaReferencias(Database *db, Transaction *tr, const QString &antigo, const QString &novo);

// The whole change, all or nothing: the references move, then gravaItem
// writes the item under its new code (by default an update of P_PTRD's key).
// A failure takes back what this call changed and is thrown again; success
// is left for the caller to commit.
QList<TrocaCodigo> alteraCodigoProvento(Database *db, Transaction *tr, const QString &antigo, const QString &novo,
                                        const std::function<void()> &gravaItem = {});

// A ";"-separated composition list with one code replaced.
QString trocaNaComposicao(const QString &lista, const QString &antigo, const QString &novo);

struct LinhaProvento
{
    QString codch, descricao, gprov, un, inss, fgts, ir, rubricaEsocial;
};
QString linhaAlteracao(const LinhaProvento &l, const QDateTime &quando);
QString linhaExclusao(const QString &codch, const QString &descricao, const QDateTime &quando);

// The support password. The office keeps its hash in kordex.ini
// ([Suporte] SenhaProventos); with none set, the value built from the date
// (day and month, "ddMM") is expected, as before.
QString senhaSuportePadrao(const QDate &hoje);
bool confereSenhaSuporte(const QString &digitada, const QString &hashGuardado, const QDate &hoje);

// The detail panel's texts.
QString textoIncide(const QString &inss, const QString &fgts, const QString &ir);
QString textoMedia(const QString &fe13);
QString textoCompoe(const QString &acmhe, const QString &sban, const QString &sbsi, const QString &sal);

} // namespace kx::registers::ptrd
