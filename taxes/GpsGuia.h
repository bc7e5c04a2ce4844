#pragma once

#include "taxes/GpsCalculo.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kx::print {
class TextPrintJob;
}
namespace kx::report {
class ReportDocument;
}

// The GPS slip as it is printed, and the figures the form computes for it
// outside the company's month computation.
namespace kx::taxes {

// The service taker's line on the slip.
enum class TomadorGuia { Nenhum, Marcado, NaoMarcado };

struct GuiaGps
{
    QString codigo;      // field 3
    QString competencia; // field 4, as printed
    QString identificador, cpfCnpj, nome, endereco, bairro, cidade, estado, cep, fone;
    QString vencimento, observacao;
    QString descricao7, descricao8;
    double campo6 = 0;  // INSS after retention less the amount to compensate
    double valor7 = 0;
    double valor8 = 0;
    double valor9 = 0;  // other entities
    double campo10 = 0; // fine and interest
    double total = 0;   // field 11
    TomadorGuia tomador = TomadorGuia::Nenhum;
    QString codTomador, razaoTomador;
};

// "13/" and the year for the 13th-salary slip of December; the competence as
// typed otherwise.
QString competenciaImpressa(const QString &cp, int tipo);

// Field 6 and field 10 from the edits.
double campo6(const CamposGuia &c);
double campo10(const CamposGuia &c);

// A slip that pays only other entities takes the code of its document: a
// formatted CNPJ (18 characters) "2119", a CEI (16) "2216"; the code stays
// otherwise.
QString codigoOutrasEntidades(qint64 total, qint64 outrasEntidades, const QString &documento, const QString &codigo);

// The totals recomputed when a value edit is left (amounts x 10000).
// Fields 7 and 8, the INSS before and after retention (also the revenue and
// the exoneration value): what boxes 6 to 10 print, the INSS after retention
// less the amount to compensate plus the other values, fine and interest.
qint64 totalCampo7(const CamposGuia &c);
// Field 9: as field 7, then the company's code; a negative total with other
// entities pays those alone under "2119".
TotalCodigo totalCampo9(const CamposGuia &c, const EmpresaGps &empresa);

// One partner or self-employed worker of the employee register.
struct LinhaPessoa
{
    QString codch;
    double valor = 0;
    QString tipo;
};
struct CalculoPessoa
{
    bool temLinhas = false;
    double baseAutonomos = 0;
    double segurado = 0;
    double parteEmpresa = 0;
    double inss() const { return segurado + parteEmpresa; }
};
CalculoPessoa calculaPessoa(const QList<LinhaPessoa> &linhas, const QHash<QString, ItemGps> &itens, const QString &cat,
                            const EmpresaGps &empresa, const TaxasFpas &fpas, bool calculaEmpresa);

// The three forms of the slip. The text ones set the job's page and pitch
// and open it: the caller chooses the printer first.
// "Contínuo": into the boxes of the pre-printed continuous form, 24 x 96.
void escreveGpsContinuo(kx::print::TextPrintJob &job, const GuiaGps &g);
// "Avulso Editor": the whole slip drawn in characters, twice on a 66 x 160 page.
void escreveGpsAvulso(kx::print::TextPrintJob &job, const GuiaGps &g);
// "Avulso c/Logotipo": two copies on an A4 page; the logo is drawn when the
// program folder holds the picture.
void escreveGpsA4(kx::report::ReportDocument &doc, const GuiaGps &g);

// The logo of the A4 slip, looked for in the program folder.
QString arquivoLogoGps();

} // namespace kx::taxes
