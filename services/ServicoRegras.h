#pragma once

#include <QDate>
#include <QString>
#include <vector>

// The arithmetic and the texts of a service invoice, without widgets or
// database: what the entry works out when a field is left, the instalments of
// a credit sale, the period and the codes stored with the invoice.
namespace kx::services {

// Amounts typed in the entry carry four decimals.
double quatroCasas(double valor);
double centavos(double valor); // to the cent, ties to the even cent

// ISS base when the total is left: total less the company's reduction
// (total x DEDBC / 100, to the cent); with no reduction the base is untouched
// and this returns the base given.
double baseComReducao(double total, double dedbc, double baseAtual);
// ISS base when the non-taxed part or the material is left.
double baseSemMaterial(double total, double material, double naoTributado);
// ISS = base x rate / 100, four decimals.
double valorIss(double base, double aliquota);
// IRRF at its rate of the total, four decimals.
double valorIrrf(double total, double aliquota);

// What the taker keeps: each retained amount counted when above zero.
double totalRetido(double issRetido, double inssRetido, double irrf, double lei10833);
// Total less what was retained, to the cent: the receivable of a cash sale
// and the whole the instalments add up to.
double valorLiquido(double total, double retido);

struct Parcela
{
    QString dup;
    QDate vencimento;
    double valor = 0;
};

// The instalments of the net value: labels 0..q-1 when the first is due on
// the issue date (primVenc 0), 1..q otherwise; equal shares to the cent, the
// last taking what the rounding left, so they add up to the net.
std::vector<Parcela> parcelas(const QString &nota, double liquido, int quantidade, int primVenc, int intervalo,
                              const QDate &emissao);

// The federal taxes that fall on the revenue, one letter each: "S" only for
// a company in Simples Nacional (regime "Y").
QString codigoIr(bool simples, bool pis, bool cofins, bool csll, bool irpj, const QString &codTrib);
// The Simples annex: index 0..4 gives "Ax I".."Ax V"; no choice gives "Ax V".
QString codigoAnexo(int indice);
// Back from the stored text: 0..4, or -1 for anything else.
int indiceAnexo(const QString &codIra);
// Whether a letter is among the first five characters of COD_IR.
bool temLetra(const QString &codIr, QChar letra);

// The period proposed when the form opens: the first day of the month of the
// date 22 days back (so until the 22nd the previous month).
QDate inicioProposto(const QDate &hoje);
// The last day of the start's month, as the form works it out.
QDate fimDoPeriodo(const QDate &inicio);
// The month before the period: its first and last day.
QDate inicioMesAnterior(const QDate &inicioPeriodo);
QDate fimMesAnterior(const QDate &inicioPeriodo);

// NFS_XML/<company, 5 digits>/<yyyy>_<mm> under the program folder, made
// when missing; returns its path.
QString criaPastaXml(const QString &pastaPrograma, int codEmp, const QDate &fimPeriodo);

// The Reinf service types: the nine-digit code and its description.
struct TipoServico
{
    const char *codigo;
    const char *descricao;
};
const std::vector<TipoServico> &tiposServico();

// Whether the company keeps receivables in the cash module (MJM_CONV_VAL).
bool mantemContasReceber(const QString &mjmConvVal);

} // namespace kx::services
