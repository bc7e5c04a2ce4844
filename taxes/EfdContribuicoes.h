#pragma once

#include "common/Money.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <stdexcept>

class Database;
class Transaction;
class QIODevice;

namespace kx::sped {
class Escritor;
}

// The monthly PIS/COFINS digital bookkeeping of one company, without
// widgets: block 0 (the company, its customers, units, items, natures of
// operation, chart and revenue by block), the document blocks A, C, D, F, M
// and 1 opened and closed without documents, and block 9 from the lines the
// shared record writer counted. Lines begin and end with "|", CR LF,
// Windows-1252.
namespace kx::taxes::efdcontrib {

struct Opcoes
{
    QVariant codEmp;     // the working company
    QString dataInicial; // dd/mm/yyyy, as the form's edits hold them
    QString dataFinal;
    bool descricao20 = false;   // item descriptions cut to 20 characters
    bool gera0900 = true;       // revenue composition by block
    bool gera0120 = false;      // 0120, the month without movement; the whole run sets it itself
    bool retificadora = false;  // replaces a bookkeeping already delivered
    QString reciboAnterior;     // the receipt of the one replaced
};

// The layout version for a period starting on `inicio`; empty before the
// first version the table knows.
QString versaoLeiaute(const QDate &inicio);

// Proposed name of the saved file: the company's code and the period's
// month and year.
QString nomeArquivo(const QVariant &codEmp, const QString &dataFinal);

QString msgInscricaoNaoCnpj();
QString msgVersaoDesconhecida(const QDate &inicio);
QString msgBlocosSemDocumentos();
QString msgDocumentoInvalido(const QString &razaoSocial);

// A file the run must not write: the message says why.
class Recusa : public std::runtime_error
{
public:
    explicit Recusa(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString())
        , m_mensagem(mensagem)
    {
    }
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The period's exits and the services provided (not marked as taken).
struct Movimento
{
    int saidas = 0;
    int servicos = 0;
    bool vazio() const { return saidas == 0 && servicos == 0; }
};
Movimento movimentoDoPeriodo(Database *db, Transaction *tr, const QVariant &codEmp, const QDate &inicio,
                             const QDate &fim);

// The period's revenue by the block its documents belong to: transport
// documents (series of model 57) in D, other exits in C, rentals among the
// services in F, other services in A.
struct Receitas
{
    kx::Money a, c, d, f;
};
Receitas receitasDoPeriodo(Database *db, Transaction *tr, const QVariant &codEmp, const QDate &inicio,
                           const QDate &fim);

// Lines of each block-0 register written by Bloco0.
struct Contadores
{
    int r0120 = 0, r0150 = 0, r0190 = 0, r0200 = 0, r0400 = 0, r0500 = 0, r0900 = 0;
};

// Block 0 after register 0110: 0120, 0140, 0150, 0190, 0200, 0400, 0500,
// 0900 and 0990, onto a writer that holds 0000 to 0110 already.
class Bloco0
{
public:
    Bloco0(Database *db, Transaction *tr, const Opcoes &opcoes, const Receitas &receitas,
           kx::sped::Escritor &escritor);

    void escreve();

    Contadores contadores() const { return m_contadores; }
    // Inconsistencies of the registers, for the form's memo.
    QStringList avisos() const { return m_avisos; }
    std::function<void(int)> progresso;

private:
    void r0120();
    void r0140();
    void r0150();
    // 0190 and 0200: the units must cover the items' units.
    void unidadesEItens();
    void r0400();
    void r0500();
    void r0900();

    Database *m_db;
    Transaction *m_tr;
    Opcoes m_o;
    Receitas m_receitas;
    kx::sped::Escritor &m_e;
    QDate m_inicio, m_fim;
    QVariantMap m_empresa;
    Contadores m_contadores;
    QStringList m_avisos;
};

class GeracaoEfdContribuicoes
{
public:
    GeracaoEfdContribuicoes(Database *db, Transaction *tr, const Opcoes &opcoes);

    // Writes the whole file onto the device. Throws Recusa, EConvertError
    // for a period that is no pair of dates, EInOutError.
    void escreve(QIODevice &saida);

    // Writes Editor.txt in the program folder, replacing it only once the
    // whole file is written. A refusal is shown and gives false, with
    // Editor.txt as it was.
    bool geraEditorTxt();

    // The lines for the form's memo: inconsistencies, and the warning that
    // the document blocks are still to be completed.
    QStringList avisos() const { return m_avisos; }
    Contadores contadores() const { return m_contadores; }
    std::function<void(int)> progresso;

private:
    Database *m_db;
    Transaction *m_tr;
    Opcoes m_o;
    QStringList m_avisos;
    Contadores m_contadores;
};

} // namespace kx::taxes::efdcontrib
