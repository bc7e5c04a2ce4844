#pragma once

#include <QString>

class Dataset;

// The social-security slip (GPS) of one company: the sums of a month's
// payroll lines and the figures of the slip computed from them. Money is
// double, rounded to cents where the slip rounds.
namespace kx::taxes {

// The company columns the calculation reads.
struct EmpresaGps
{
    int codEmp = 0;
    QString codTrib;   // "Y" Simples Nacional, "M" individual micro-entrepreneur, "C" non-profit...
    QString cnf1;      // tax classification
    QString fpas;
    QString codGps;    // the company's payment code
    QString mcondo;
    double fap = 0;    // accident prevention factor
    double pat = 0;    // accident-risk rate, per cent
    double perDesfol = 0; // payroll exoneration rate, per cent

    static EmpresaGps de(Dataset *empresa);
    // The employer's part is computed for this company unless the user says
    // otherwise.
    bool calculaParteEmpresa() const;
    // Simples Nacional of a classification that pays no other entities.
    bool simplesSemTerceiros() const;
};

// Kinds of GPS (the "Tipo de GPS" items).
enum TipoGps { Normal = 0, DecimoTerceiro = 1, SociosEmpresa = 2, SociosFolha = 3, SomenteEmpregados = 4, Avulso = 5 };

// A payroll item as the slip sees it.
struct ItemGps
{
    QString inss;  // "S": subject to INSS
    QString fgts;  // "S": subject to FGTS
    QString gprov; // group: "IN"/"IA" INSS, "SF" family allowance, "AM" maternity, "FA" absences, "3D" 13th advance
};

// Categories are compared by their digits as text: 101 is an employee,
// 701 to 779 self-employed, 700, 780 or "901" neither.
bool categoriaEmpregado(int cat);
bool categoriaAutonomo(int cat);

// The running sums of a slip: each month computed adds its lines.
struct BasesGps
{
    double BaseBrutaEmpregados = 0; // before absences
    double AdicionalEspecial = 0;
    double BaseFgts = 0;
    double ValorFaltas = 0;
    double Desconto13 = 0;
    double ValorSalFamilia = 0;
    double ValorSalMaternidade = 0;
    double BaseAutonomos = 0;
    double ValorSegurado = 0;
    double RetencaoServicos = 0;

    // The employees' base: the gross base less the absences of every month summed.
    double baseEmpregados() const { return BaseBrutaEmpregados - ValorFaltas; }
};

// Adds one payroll line. percOcorrencia is the additional rate of the
// worker's exposure code (0 when none).
void acumulaLinha(BasesGps &bases, const ItemGps &item, int cat, const QString &tipo, double valor,
                  double percOcorrencia);

// The company's FPAS row.
struct TaxasFpas
{
    bool encontrado = false;
    double percEmp = 0;
    double percTerc = 0;
};

// The figures recomputed from the running sums by every month.
struct FigurasGps
{
    double FatorFap = 1;
    double ParteEmpresa = 0;
    double OutrasEntidades = 0;
    double TotalDeducoes = 0;
    double InssMes = 0;
    double InssLiquido = 0;
    double SaldoCompensar = 0;
    double TotalGuia = 0;
};

// Employer's part, other entities, the zeroing rules and the month's INSS
// (before retention). The employer's part and other entities keep their
// previous values when they are not computed.
void calculaPartes(BasesGps &bases, const EmpresaGps &empresa, const TaxasFpas &fpas, bool calculaEmpresa,
                   int tipo, FigurasGps &f);

// The balance to carry to the next month: what the older balance leaves
// after this month's INSS.
double novoSaldoCompensacao(double saldoAnterior, double inssMes);

// Net INSS after the retention on service invoices and the compensation
// brought from the month before, then the first total.
void compensa(const BasesGps &bases, const EmpresaGps &empresa, double saldoMesAnterior, double valorDesoneracao,
              FigurasGps &f);

// The value edits of the slip as the totals read them (amount x 10000).
struct CamposGuia
{
    qint64 vrInss = 0;
    qint64 vrInssRet = 0;
    qint64 outVr1 = 0;
    qint64 outVr2 = 0;
    qint64 outEnt = 0;
    qint64 multa = 0;
    qint64 juros = 0;
    qint64 compRest = 0;
};

// A currency edit's value and back.
qint64 paraMoeda(double valor);
double deMoeda(qint64 valor);

// The company's payment code when no other applies.
QString codigoEmpresa(const EmpresaGps &empresa, int tipo);

struct TotalCodigo
{
    qint64 total = 0;
    QString codigo;
};
// Total rule A, after a month computation: the net INSS when positive, else
// the INSS before retention; a negative total with other entities pays
// those under "2119".
TotalCodigo totalRegraA(const CamposGuia &c, bool inssLiquidoPositivo, const EmpresaGps &empresa, int tipo);
// Total rule B, when the user leaves the fine or the interest.
TotalCodigo totalRegraB(const CamposGuia &c, const EmpresaGps &empresa, int tipo);

// The FGTS of the slip's bases at the month's rates.
double valorFgts(const BasesGps &bases, const EmpresaGps &empresa, double alFgts, double adFgts);

} // namespace kx::taxes
