#pragma once

#include "taxes/DarfBases.h"

#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The tax of one DARF code for one company and month, from the monthly bases
// the user sees in the DARF form's boxes. No widgets: the form and the
// service object hand the boxes' values in and show what comes back.
namespace kx::taxes {

// The company row as the calculation reads it.
struct EmpresaDarf
{
    int COD_EMP = 0;
    QString COD_TRIB;     // regime: "Y" Simples, "P" presumed, "R" real, "C" non-profit
    QString CODIRPJM;     // presumed-profit row of the commerce activity
    QString CODIRPJS;     // and of the service activity
    QString MICMS, MISS;  // "S": pays ICMS, ISS
    QString PMIC;         // "S" or "T": IRPJ and CSLL paid quarterly
    QString MAINV;        // "S": hospital services, presumption 8 % and 12 %
    double ALISS = 0;
    QString RAZAO_SOCIAL;
};

// The current row of T_CRDARF.
struct CodigoDarf
{
    QString COD_DARF;
    QString DESCRICAO;
    double AL_COM = 0; // rate on sales, percent
    double AL_SER = 0; // rate on services, percent
    int DVC = 0;
};

// A row of the presumed-profit table.
struct LinhaLp
{
    QString COD_LP;
    double ALBC = 0;      // IRPJ presumption, percent
    double ALBC_CSLL = 0; // CSLL presumption, percent
};

struct EntradaDarf
{
    int Tag = 0; // 1: a service caller, nothing is asked
    QString cp;  // "MM/YYYY"
    EmpresaDarf empresa;
    CodigoDarf codigo;
    QList<LinhaLp> lp; // the presumed-profit table as selected
    BaseMes caixas;    // the twelve months of every base box, as they show
    // Boxes read only where a tax uses them, as the user left them.
    QString edtPic, edtPis, edtCic, edtCis, edtAlc;
    double edtVira = 0; // the advance box before the call (kept by the payroll codes)
    // From the reading of the bases.
    QString MatrizFilial = QStringLiteral("N");
    QString TemServico = QStringLiteral("N");
    double VendasMes = 0;
    double ServicosMes = 0;
    bool faixasSimples = false; // the code's Simples bands are selected
};

struct ResultadoDarf
{
    // The text boxes this calculation wrote, by the form's names; a box not
    // here keeps what it showed.
    QHash<QString, QString> caixas;
    // The currency boxes written, as amounts (not times 10000).
    QHash<QString, double> moeda;
    bool Panel6 = false;        // the presumption and rate boxes are made visible
    std::optional<bool> Label6; // "Trimestral"; unset: left as it was
    bool Label36Visivel = false;
    QString Label36, Label37;   // the IRPJ additional's warning and arithmetic
    bool focoVenc = false;      // the focus goes to the due date
    VencimentoDarf vencimento;  // the due date written, kept for the user's correction
    double imposto = 0;         // the DARF amount (principal)
    double compras = 0;         // the purchases total the books gave (regime R)
    // A Simples company: "Faturamento Anual", "Portal DAS" and the DAS
    // working are shown, the working is the DAS form's.
    bool SimplesVisivel = false;
    std::optional<QString> Memo1;
};

// What the pending amounts of the accumulation record made of the month's tax.
struct Acumulacao
{
    double valor = 0;
    bool acimaDoMinimo = false; // the late-payment charges then apply
};
struct Encargos
{
    double multa = 0;
    double juros = 0;
};

// The tax blocks built elsewhere: the payroll codes (8301, 0561, 0588), the
// contribution on gross revenue, the Simples branch, the month's row of the
// accumulation record, the amounts below the minimum and the late-payment
// charges. Each may write result boxes.
class BlocosDarf
{
public:
    virtual ~BlocosDarf();
    virtual void preparaAcumulado(const EntradaDarf &e) = 0;
    virtual double folha(const EntradaDarf &e, ResultadoDarf &r) = 0;
    virtual double receitaBruta(const EntradaDarf &e, ResultadoDarf &r) = 0;
    virtual double simples(const EntradaDarf &e, ResultadoDarf &r) = 0;
    virtual Acumulacao acumula(const EntradaDarf &e, double imposto, ResultadoDarf &r) = 0;
    virtual Encargos atraso(const EntradaDarf &e, double principal, ResultadoDarf &r) = 0;
};

// Blocks that give no tax of their own and change nothing: the month's tax
// goes to the slip as it is, nothing kept, no late-payment charge.
class BlocosNaoConstruidos : public BlocosDarf
{
public:
    void preparaAcumulado(const EntradaDarf &) override {}
    double folha(const EntradaDarf &, ResultadoDarf &) override { return 0; }
    double receitaBruta(const EntradaDarf &, ResultadoDarf &) override { return 0; }
    double simples(const EntradaDarf &, ResultadoDarf &) override { return 0; }
    Acumulacao acumula(const EntradaDarf &, double imposto, ResultadoDarf &) override { return {imposto, false}; }
    Encargos atraso(const EntradaDarf &, double, ResultadoDarf &) override { return {}; }
};

// The monthly bases taken back to the books before the tax is computed; gives
// the purchases total of a real-profit company.
using GravaBases = std::function<double(const EntradaDarf &)>;

// The shares of PIS, COFINS and CSLL in the 4,65 % withheld on services
// (0,65, 3 and 1 of the 4,65), in cents, by the service module's one rule:
// COFINS takes what the rounding of the other two leaves, so that the three
// add up to what was withheld.
struct ParcelasRetidas
{
    double pis = 0;
    double cofins = 0;
    double csll = 0;
};
ParcelasRetidas parcelasRetidas(double retido);

// The message shown when a presumed-profit code is missing from the company.
QString mensagemSemLucroPresumido(const QString &razaoSocial);

// The amount with the thousands dot, two decimals, right-aligned in 18.
QString textoMes(double valor);

class CalculoDarf
{
public:
    CalculoDarf(BlocosDarf &blocos, GravaBases gravaBases);

    // Raises EConvertError when cp or a box the tax reads is no number.
    ResultadoDarf calcula(const EntradaDarf &e);

private:
    BlocosDarf &m_blocos;
    GravaBases m_gravaBases;
};

} // namespace kx::taxes
