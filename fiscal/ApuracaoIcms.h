#pragma once

#include "fiscal/RegistroApuracao.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class Database;
class Dataset;
class TDM;
class Transaction;

// The ICMS of a company for a period: the entry and exit books summed by tax
// class, the debit/credit assessment with the fixed-asset credit or the
// estimate of a state micro-enterprise, the payment slip and the totals of
// the assessment record.
namespace kx::fiscal {

// How the assessment is run: from the fiscal books' menu (1 normal,
// 2 estimate) or by the bookkeeping of taxes (11, 22), which only reads the
// tax to pay back.
enum ModoApuracao { ModoNormal = 1, ModoEstimativa = 2, ServicoNormal = 11, ServicoEstimativa = 22 };
bool modoEstimativa(int modo);

// One breakdown line of a document: tax situation, CFOP, amount and ICMS.
struct LinhaLivro
{
    QString st, cf;
    double vap = 0, icm = 0;
    double al = 0; // ICMS rate in per cent
};

struct DocumentoLivro
{
    QDate data;
    QString nnf;
    double valorc = 0;
    QList<LinhaLivro> linhas;
    QString enf, uf; // kind and the other party's state, trimmed
    double bcimp = 0; // exits: the base of the federal taxes, as stored (empty 0)
    // What the printed books show besides.
    QString snf, ssnf, nnff; // series, sub-series, last number of a range (exits)
    QDate emissao;           // entries: the document's issue date
    QString participante;    // the supplier's or customer's code
    QString obs;
    double bcipi = 0, ipi = 0, isipi = 0, ouipi = 0;
};

// What a book adds up to in the period, by the tax class of each line.
struct SomasLivro
{
    double valorContabil = 0;
    double base = 0;     // class TR
    double imposto = 0;  // ICMS of the TR lines: credit of the entries, debit of the exits
    double isentas = 0;  // class IS
    double outras = 0;   // class OU
    double substituicao = 0; // the OU lines of a tax-substitution CFOP
};

// Sums a book (entries or exits) and lists in memo the lines of a CFOP of the
// other direction and the documents whose breakdown differs from their
// accounting value. classes: the class (OP) of each tax situation.
SomasLivro somaLivro(bool entrada, const QList<DocumentoLivro> &documentos, const QHash<QString, QString> &classes,
                     QStringList &memo);

// The period's documents of a book in the fiscal books' order (date, kind,
// series, number), or by state first, each with its breakdown lines.
QList<DocumentoLivro> leLivro(Database *db, Transaction *tr, int codEmp, const QDate &inicio, const QDate &fim,
                              bool entrada, bool porEstado = false);
QHash<QString, QString> classesSitr(Database *db, Transaction *tr);

// A band of the estimate table, amounts in the state reference unit (VRTE).
struct FaixaIcms
{
    QDate periodoi;
    double ri = 0, rs = 0, al = 0, recm = 0;
};

struct Estimativa
{
    bool calculada = false;
    double vrte = 0;    // the month's revenue in VRTE
    double imposto = 0; // in reais, never below 0
};

// The estimate of the month's taxed exits: the first band holding the
// revenue in VRTE (limits included), else the last band; bands from before
// 2004 apply the plain rate, later ones the rate on what exceeds the lower
// limit plus the band's minimum. Nothing without a value of the VRTE or
// without a band.
Estimativa estimativa(double baseSaidas, const QVariant &ufirp, const QList<FaixaIcms> &faixas);
QList<FaixaIcms> faixasEmVigor(Database *db, Transaction *tr, const QDate &inicio, const QDate &fim);

// A fixed asset whose ICMS is credited by 48ths.
struct BemCiap
{
    QDate aquisicao, baixa;
    double credito = 0;
};

// The asset's credit window runs from the 15th of its acquisition month for
// mesesCiap months (48 when not positive), and ends at the 15th of its
// write-off month (Lei Complementar 87/1996, art. 20, par. 5): a period
// takes the assets whose window holds the 15th of its month.
bool bemNoPeriodo(const BemCiap &bem, const QDate &inicio, int mesesCiap);
double somaCreditosCiap(const QList<BemCiap> &bens, const QDate &inicio, int mesesCiap);
QList<BemCiap> bensCiap(Database *db, Transaction *tr, int codEmp);

struct CreditoCiap
{
    double fator = 0;   // per cent of a credit taken in the period
    double credito = 0; // the period's credit, in cents
};
// The share of taxed exits in all exits (0 without exits) over 48 months.
CreditoCiap creditoCiap(double somaCreditos, double baseSaidas, double valorContabilSaidas);

// The due date of the slip of a period starting on inicio: the second day of
// the next month (for a period from the 1st), a weekend moved to Monday.
QDate vencimentoIcms(const QDate &inicio);

// The company columns the assessment reads.
struct EmpresaIcms
{
    int codEmp = 0;
    QString MMEPES, MCIAP, MIPI;
    static EmpresaIcms de(Dataset *empresa);
};

// What a showing of the assessment computed, for the form.
struct ResultadoApuracao
{
    QString edtNPP = QStringLiteral("2");
    double transportado = 0;
    QStringList memo;
    SomasLivro entradas, saidas;
    Estimativa estimativa;
    double somaCiap = 0;
    CreditoCiap ciap;
    double aPagar = 0;
    QDate vencimento; // null when there is nothing to pay
    // The estimate fields by control name (texts right-aligned in 18).
    QMap<QString, QString> camposEstimativa;
};

// The estimate fields as the form shows them.
QMap<QString, QString> camposEstimativa(const ResultadoApuracao &r);

// The assessment of a period on the data module's record dataset, which it
// leaves on the period's row.
class ApuracaoPeriodo
{
public:
    ApuracaoPeriodo(TDM &dm, int modo);

    // Previous period, period row, the books and the assessment by mode,
    // the slip and, in modes 1 and 2, the totals step. ufirp: the month's
    // VRTE in reais (null when the month has no indices).
    ResultadoApuracao apura(const EmpresaIcms &empresa, const QDate &inicio, const QDate &fim,
                            const QVariant &ufirp, int mesesCiap);

    // The totals step on the period's row, as stored now.
    void Calcula();

    // The register's page counter when the form closes; a register not
    // printed while the form was open (counter 0) keeps the stored page.
    void fecha(int contadorPaginas);

    RegistroApuracao &registro() { return m_registro; }
    int modo() const { return m_modo; }

private:
    TDM &m_dm;
    int m_modo;
    RegistroApuracao m_registro;
};

// The ICMS a company pays for a period, for the bookkeeping of taxes: the
// estimate in mode 22, the row's tax to pay in mode 11; in cents, 0 when
// nothing is due.
double icmsAPagar(TDM &dm, int modo, const QDate &inicio, const QDate &fim);

// The month's VRTE in reais of O_IM (null when the month has no row).
QVariant vrteDoMes(Database *db, Transaction *tr, const QDate &inicio);

} // namespace kx::fiscal
