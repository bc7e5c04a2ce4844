#pragma once

#include "payroll/PayslipA4.h"
#include "payroll/TabelaFaltas.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class Database;
class Dataset;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The vacation receipt and notice of one vacation row: the result lines the
// payroll stored for it (type "F"), grouped by item, with the same figures
// as the pay slip (bases, FGTS deposit, salary base), on the dot-matrix
// printers or on an A4 page with the notice under the receipt.
namespace kx::payroll::ferias {

using recibo::EmpregadoContraCheque;
using recibo::EntradaMes;
using recibo::LinhaResultado;
using recibo::TabelaItens;
using recibo::TabelaPisos;

// A vacation row (P_FERIAS).
struct PeriodoFerias
{
    QDate dfi, dff; // enjoyment
    QDate pfi, pff; // acquisition period
    int faltas = 0; // unjustified absences in the period
};
PeriodoFerias periodoDoCadastro(const Dataset &ferias);

// The month of the vacation's first day: its first and last day.
struct JanelaFerias
{
    QDate inicio, fim;
};
JanelaFerias janelaFerias(const QDate &dfi);

// The notice proposed: 31 days before the vacation begins.
QDate dataAvisoSugerida(const QDate &dfi);
// A notice given less than 30 days before the vacation begins.
bool avisoTardio(const QDate &aviso, const QDate &dfi);

// " Impressão do dias vendidos ".
enum DiasVendidos { Todos = 0, SomenteNormais = 1, SomenteVendidos = 2 };

struct SelecaoFerias
{
    int empresa = 0;
    QString mat;
    PeriodoFerias periodo;
    bool porPagamento = false; // lines paid from 5 days before DFI up to DFI
    int vendidos = Todos;
};
// The employee's vacation result lines of the window, by item.
kx::data::ConsultaSql consultaLinhasFerias(const SelecaoFerias &s);

// The lines of one item, as both outputs print them.
struct CodigoFerias
{
    QString codch;
    QString descricao;  // trimmed, "(Informativo)" after an informative item
    QString referencia; // a deduction's differing references blank it
    QString gprov;
    int dias = 0;       // day count of an earning, from COMP
    double valor = 0;
    bool desconto = true; // a code without item too
    bool informativo = false;
    bool semItem = false;
};
// Consecutive lines of one code make one entry; lines without code are
// passed over.
QList<CodigoFerias> agrupaCodigos(const QList<LinhaResultado> &linhas, const TabelaItens &itens);
// The day count a COMP adds: the number in its first two characters when
// it starts with a digit ("15", "1x" gives 1), else 0.
int diasDoComp(const QString &comp);

// One employee's receipt: his codes and the pay slip's figures of them.
struct ReciboFerias
{
    EmpregadoContraCheque empregado;
    QList<CodigoFerias> codigos;
    recibo::FigurasA4 figuras;
    QString tomador, cnpjTomador; // the first input with a service taker
    QStringList itensAusentes;
};
ReciboFerias reciboFerias(const EmpregadoContraCheque &e, const QList<LinhaResultado> &linhas,
                          const QList<EntradaMes> &entradas, const TabelaItens &itens, const TabelaPisos &pisos,
                          double aliquotaFgtsMes, const QHash<QString, QString> &cnpjTomadores = {});


inline const QString NotaPadrao =
    QStringLiteral("NOTA: O pagamento das ferias será efetuado ate 2 dias antes de seu inicio.");
inline const QString Covid19Padrao = QStringLiteral(
    "As férias serão concedidas em razão da pandemia do Coronavirus(COVID-19)  MP. nº 927, de 22/03/2020.");

struct OpcoesReciboFerias
{
    QDate competencia; // first day of the personnel form's month
    PeriodoFerias periodo;
    QString aviso;     // the notice date as typed
    int vias = 2;
    bool juntos = true; // notice under the receipt, else on a page of its own
    bool nota = true;
    QString textoNota = NotaPadrao;
    bool covidRecibo = false, covidAviso = false;
    QString textoCovid = Covid19Padrao;
    QString maniv; // the birthday message of the parameters row
    QList<FaixaFaltas> faixasFaltas;
    // The A4 page's.
    bool comLogo = false;
    bool imprimeConta = false;
    QString assinante; // who signs for the company; the company's name when empty
};

// The company's columns both outputs print.

// The dot-matrix receipt and notice: 66 rows of 96 columns, each copy from
// the top of a page. Codes past the eleventh go on in the rows below, and a
// copy longer than the page goes on to the next.
class ReciboFeriasTexto
{
public:
    ReciboFeriasTexto(kx::print::TextPrintJob &job, const recibo::EmpresaContraCheque &empresa,
                      const OpcoesReciboFerias &opcoes);
    static void preparaJob(kx::print::TextPrintJob &job);
    // Every copy of the employee's receipt and notice.
    void escreve(const ReciboFerias &r);

private:
    void copia(const ReciboFerias &r);
    void linha(const QString &texto);
    void pagina();

    kx::print::TextPrintJob &m_job;
    recibo::EmpresaContraCheque m_empresa;
    OpcoesReciboFerias m_o;
    int m_linha = 1;
};

// The A4 page: up to 19 slots; a receipt that does not fit goes on to
// further pages ("Continua..." / "Continuação..."), figures on its last.
struct PaginaFerias
{
    QList<recibo::SlotA4> vagas = QList<recibo::SlotA4>(recibo::SlotsA4);
    bool comRodape = false;
};
QList<PaginaFerias> distribuiCodigos(const QList<CodigoFerias> &codigos);

// The observation memo: bank account, birthday, the one-time notes.
QStringList notasFerias(const EmpregadoContraCheque &e, const OpcoesReciboFerias &o);

// Who signs for the company: the last partner marked to sign, "NAME
// (POSITION)"; empty when none is.
QString socioAssinante(Database *db, Transaction *tr, int empresa);

// Lays out the employee's pages on the document.
void desenhaReciboFeriasA4(kx::report::ReportDocument &doc, const recibo::EmpresaA4 &empresa, const ReciboFerias &r,
                           const QList<EntradaMes> &entradas, const OpcoesReciboFerias &o);

} // namespace kx::payroll::ferias
