#pragma once

#include "fiscal/ApuracaoIcms.h"
#include "fiscal/GruposCfop.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
} // namespace kx::print

// The registers of entries (models 1 and 1-A) and of exits (2 and 2-A) and
// the IPI assessment register (model 8) of the Convênio SINIEF s/nº of
// 15/12/1970, on the page of the ICMS assessment register.
namespace kx::fiscal {

// What every book page names: the company, the period and the first page.
struct CabecalhoLivro
{
    QString razaoSocial, inscricaoEstadual, cnpj;
    QDate inicio, fim;
    int primeiraPagina = 2;
    int vias = 1;
};

// The class of a tax situation as the books sum it: the register's class
// (OP) when it has one; else a rate code ("1700") is taxed, "IS" exempt and
// any other word "OU".
QString classeDaSituacao(const QString &st, const QHash<QString, QString> &classes);

// The columns of a book line or total, in cents.
struct ColunasLivro
{
    qint64 valor = 0, base = 0, imposto = 0, isentas = 0, outras = 0;
    void soma(const ColunasLivro &o);
    bool operator==(const ColunasLivro &o) const = default;
};

// What a breakdown line puts into the columns: a positive part to the base
// with its tax (taxed class), to the exempt or to the other column, as the
// CFOP grouping sums it; the accounting value is the document's, given apart.
ColunasLivro colunasDaLinha(const LinhaLivro &linha, const QHash<QString, QString> &classes);

struct DadosLivroRegistro
{
    CabecalhoLivro cabecalho;
    bool entrada = true;
    bool ipi = false; // models 1 and 2 (ICMS and IPI), else 1-A and 2-A
    QList<DocumentoLivro> documentos; // in the books' order
    QHash<QString, QString> classes;
};

// The ICMS totals of a month and its IPI (models 1 and 2), and what the
// period's CFOP summary adds up to: what the book printed.
struct TotaisMes
{
    QDate mes;
    ColunasLivro icms, ipi;
};
struct ResultadoLivro
{
    int proximaPagina = 0;
    QList<TotaisMes> meses;
    QList<SomaCfop> resumo;
};

// The book's page: the assessment register's geometry, 88 lines of 160
// columns at 8 lines and 20 characters per inch, accents folded.
void configuraLivro(kx::print::TextPrintJob &job);

// Prints every copy into the job (opened here), each numbered from the first
// page.
ResultadoLivro imprimeLivroRegistro(kx::print::TextPrintJob &job, const DadosLivroRegistro &dados);

// The IPI periods within a period: calendar months, or ten-day periods
// (1st-10th, 11th-20th, 21st-end) for the ten-day selector.
struct PeriodoIpi
{
    QDate inicio, fim;
};
QList<PeriodoIpi> periodosIpi(const QDate &inicio, const QDate &fim, bool decendial);

// The IPI of a document by CFOP: each document under the CFOP of its first
// breakdown line, with its accounting value and its four IPI amounts.
struct SomaIpi
{
    QString cfop;
    ColunasLivro colunas;
};
QList<SomaIpi> ipiPorCfop(const QList<DocumentoLivro> &documentos);

// The assessment of an IPI period, in cents.
struct ApuracaoIpi
{
    PeriodoIpi periodo;
    QList<SomaIpi> entradas, saidas;
    qint64 debitos = 0, creditos = 0, saldoAnterior = 0, aRecolher = 0, transportar = 0;
};

// Each period assessed in turn, the balance carried by one taken over by the
// next; the first starts from saldoAnterior.
QList<ApuracaoIpi> apuraIpi(const QList<PeriodoIpi> &periodos, const QList<DocumentoLivro> &entradas,
                            const QList<DocumentoLivro> &saidas, double saldoAnterior);

struct DadosLivroIpi
{
    CabecalhoLivro cabecalho;
    QList<ApuracaoIpi> apuracoes;
};

// The IPI register, every copy; returns the next free page.
int imprimeLivroIpi(kx::print::TextPrintJob &job, const DadosLivroIpi &dados);

// An amount in cents as the books print it, right-aligned.
QString valorCentavos(qint64 centavos, int largura = 14);
qint64 emCentavos(double valor);

// The book's heading on the current page, from the layout's top line.
void cabecalhoLivro(kx::print::TextPageLayout &layout, const CabecalhoLivro &c, const QString &titulo);

} // namespace kx::fiscal
