#pragma once

#include "taxes/SefipRegistros.h"

#include <QHash>
#include <QList>
#include <QStringList>

// The worker part of the FGTS return: the figures of a worker's result lines
// of the month, the leaves, and the records "30" and "32" they give.
namespace kx::taxes::sefip {

// A payroll item as the return reads it.
struct ItemFolha
{
    QString inss, fgts, rd, gprov;
};

struct LinhaResultado
{
    QString codch;
    double valor = 0;
    QString tipo;
};

struct Afastamento
{
    QDate afi, aff;
    QString afica, affca;
};

// A leave or dismissal motive.
struct Motivo
{
    QString cdFgts, codSaque;
};

// The motives by code. A leave may also carry the FGTS code itself.
class TabelaMotivos
{
public:
    void insere(const QString &codCaf, const Motivo &m);
    const Motivo *porCodigo(const QString &codCaf) const;
    // By its code, else the first motive with that FGTS code.
    const Motivo *doAfastamento(const QString &codigo) const;

private:
    QHash<QString, Motivo> m_porCodigo;
    QHash<QString, Motivo> m_porFgts;
};

struct SomasTrabalhador
{
    double baseInss = 0;
    double somaAcidente = 0;
    double somaFaltas = 0;
    double remSem13 = 0;
    double rem13 = 0;
    double baseInss13 = 0;
    double rem13Comp = 0;
    double desc13Adiant = 0;
};

// `comp13` only in a December run on "Comp 13 - Só 13° Salário (INSS)".
SomasTrabalhador somaTrabalhador(const QList<LinhaResultado> &linhas, const QHash<QString, ItemFolha> &itens,
                                 const Trabalhador &w, const Periodo &p, bool comp13);

bool afastadoNoMes(const QList<Afastamento> &afastamentos, const Trabalhador &w, const Periodo &p, bool comp13);

// `motivoUltimo` is the FGTS code of the latest leave's motive.
Valores30 valores30(const SomasTrabalhador &s, const Trabalhador &w, const Periodo &p, bool comp13,
                    bool temAfastamento, bool afastado, const QString &motivoUltimo);

// What the run knows when it writes a worker.
struct ContextoTrabalhador
{
    const Empresa *empresa = nullptr;
    const Tomador *tomador = nullptr; // null without a service taker
    Periodo periodo;
    bool comp13 = false;
    const QHash<QString, ItemFolha> *itens = nullptr;
    const TabelaMotivos *motivos = nullptr;
    const QHash<int, QVariant> *categorias = nullptr; // COD_CAT -> COD_CAT_ANT
};

struct DadosTrabalhador
{
    Trabalhador w;
    QList<LinhaResultado> linhas;     // the worker's result lines of the run
    QList<Afastamento> afastamentos;  // latest first
};

// The worker's records: "30", the dismissal, then the leaves. A worker
// whose records would not fit gets none and the reason instead.
struct BlocoTrabalhador
{
    QStringList registros;
    QString recusa;
};
BlocoTrabalhador blocoTrabalhador(const ContextoTrabalhador &c, const DadosTrabalhador &d);

} // namespace kx::taxes::sefip
