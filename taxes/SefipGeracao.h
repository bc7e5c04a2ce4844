#pragma once

#include "taxes/SefipTrabalhador.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class Database;
class Transaction;

// The run of "&Gerar Sefip": for every marked company, one file per pass
// written to Editor.txt on the recording drive and copied to the modality's
// SEFIP.RE. The form drives it with the values of its controls and gets the
// files back through `jogaMemos` after each pass and `geraRE` at the end.
namespace kx::taxes::sefip {

// The form's choices.
struct OpcoesGeracao
{
    QString cp;                     // "MM/YYYY"
    int modalidade = 0;             // " Modalidade FGTS ": 0 blank, 1, 2 ("9")
    bool responsavel = true;        // " Indicador de Envio "
    bool fgtsNoPrazo = true;
    QDate dataFgts;
    bool inssNoPrazo = true;
    QDate dataInss;
    Mes12 mes12 = Mes12::ComTreze;  // " SEFIP - MÊS 12 "; counts in December only
    bool tomadorIndividual = false; // "Tomador" on "Indiv."
    int cnpjCei = 0;                // "CNPJ/CEI ? ": 0 both, 1 "150", 2 "155"
    bool cbEmpregado = false;       // only the employees marked in the list
    QSet<QString> empregadosMarcados;
    QString empregadoCorrente;      // the employee under the list's cursor
    QSet<QString> tomadoresMarcados;
    QString tomadorCorrente;        // the service taker under the list's cursor
    QString codRecolhimento;        // the FGTS code current in the list
    QList<int> empresasMarcadas;    // in list order
    bool empresaCorrenteMarcada = true;
    QString unidade;                // the recording drive's root folder

    // " SEFIP - MÊS 12 " as it counts: its choice in a December period only.
    Mes12 mes12Efetivo() const;
};

// A refused company or worker and why.
struct Recusa
{
    int codEmp = 0;
    QString mat; // empty for the company
    QString nome;
    QString motivo;
    QString texto() const;
};

class GeracaoSefip
{
public:
    GeracaoSefip(Database *db, Transaction *tr);

    // After each copied pass, with the modality of the file ("B" or "1").
    std::function<void(const QString &marcaModalidade)> jogaMemos;
    // Once after the last company, with its code.
    std::function<void(int ultimaEmpresa)> geraRE;
    // "Empresa", "Tomador" or "Empregado" and its position (0 to 100).
    std::function<void(const QString &barra, int posicao)> progresso;

    // The whole run. False when a check of the start stopped it.
    bool executa(const OpcoesGeracao &o);
    const QList<Recusa> &recusas() const { return m_recusas; }
    // The companies of the last run, in the order written.
    const QList<Empresa> &empresas() const { return m_empresas; }

    // The service takers of the company with payroll lines in the period.
    QList<Tomador> abreTomador(int codEmp, const OpcoesGeracao &o);
    // The workers of a pass (1, 2 or 3) of the company, of one service
    // taker when `codTomador` is given; ordered by PIS.
    QList<Trabalhador> abreFolha(int codEmp, int passada, const QString &codTomador, const OpcoesGeracao &o);

    // The folders and files on the recording drive.
    static QString editorTxt(const QString &unidade);
    static QString sefipRe(const QString &unidade);
    static QString sefipReModalidade1(const QString &unidade);

private:
    struct Execucao;
    QList<Tomador> leTomadores(int codEmp, const OpcoesGeracao &o, const QString &doTomador, const QString &dasLinhas,
                               QVariantMap params);
    QList<Trabalhador> leFolha(int codEmp, const QString &codTomador, const Periodo &p, const QList<QStringList> &grupos);
    Database *m_db;
    Transaction *m_tr;
    QList<Recusa> m_recusas;
    QList<Empresa> m_empresas;
};

} // namespace kx::taxes::sefip
