#pragma once

#include "fiscal/GruposCfop.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

namespace kx::print {
class TextPageLayout;
class TextPrintJob;
} // namespace kx::print

// The ICMS assessment register of a period as the company's book prints it:
// entries and exits by CFOP with subtotals by origin or destination, then
// the assessment summary (normal regime) or the estimate summary.
namespace kx::fiscal {

// The estimate fields and the month's expenses as the form shows them.
struct EstimativaRegistro
{
    // The eleven estimate values, as typed ("   0,00" and the like), in the
    // summary's order; the two free descriptions of OS1 and OE1.
    QString valores[10];
    QString os1, oe1;
    double aRecolher = 0; // the first slip's amount
    double despesas[9] = {}; // water .. gross payroll
    QString od1, od2;
    double vod1 = 0, vod2 = 0;
};

struct DadosRegistro
{
    int modo = 1; // 1 debit and credit (assessment summary), 2 estimate
    QString datai, dataf; // the period as typed
    QString razaoSocial, inscricaoEstadual, cnpj;
    int proximaPagina = 2;
    int vias = 1;
    bool mesmaPagina = false; // "Imprime Resumo DS na mesma página ?"
    QList<SomaCfop> entradas, saidas; // by CFOP, in CFOP order
    QHash<QString, QVariant> rap;     // the period's assessment record by column
    EstimativaRegistro estimativa;
};

// The job's page: 88 lines of 160 columns, 8 lines and 20 characters per
// inch, accents folded, preview.
void configuraRegistro(kx::print::TextPrintJob &job);

// Prints every copy into the job (opened here) and returns the page counter
// it leaves: the next free page of the book.
int imprimeRegistroApuracao(kx::print::TextPrintJob &job, const DadosRegistro &dados);

// The labels of the estimate's eleven values (46 characters, OS1 and OE1
// with their descriptions) and of the nine expenses (32), shared by the
// register and the declaration's summary.
QStringList rotulosEstimativa(const QString &os1, const QString &oe1);
const QStringList &rotulosDespesas();

// An amount of the register: thousands dot, decimal comma, right-aligned.
QString valorRegistro(double valor, int largura = 18);

} // namespace kx::fiscal
