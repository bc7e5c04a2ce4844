#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// What the yearly declaration of bonds and remunerations (RAIS) adds up for
// one employee of the base year, from plain values the run has read.
namespace kx::taxes::rais {

// The stretch of the base year an employee's lines and inputs are read for:
// from the first day of the admission month (or 1 January) to the last day
// of the termination month (or 31 December). Whole months, because lines
// are dated on the 15th and inputs on the month's last day: the admission or
// termination day itself would leave the month's own figures out.
struct PeriodoEmpregado
{
    QDate inicio;
    QDate fim;

    static PeriodoEmpregado de(const QDate &admissao, const QDate &demissao, int ano);
    bool contem(const QDate &d) const { return d >= inicio && d <= fim; }
};

// A calculated payroll line with its item's flags.
struct LinhaRais
{
    QDate data;
    QString gprov;
    bool contaRais = false; // P_PTRD.RAIS "S"
    bool provento = false;  // P_PTRD.RD "R"
    QString tipo;
    double valor = 0;
};

// A salary floor of the employee's union.
struct Piso
{
    QString tipopg; // "H" hourly
    double valor = 0;
};

// A leave with the RAIS code of its cause (empty when the cause has none).
struct Afastamento
{
    QDate afi;
    QDate aff;
    QString codigoRais;
};

// The union columns of the employee record: the associative contribution
// (the union dues) and the union contribution of the year.
struct CamposSindicais
{
    QString cnpjAssociativa; // 14 zeros when none
    double mensalidades = 0;
    QString cnpjSindical;
    double contribuicao = 0;
};

// The cleaned CNPJ of a union found in the unions' register; nothing for one
// not found.
using CnpjSindicato = std::optional<QString>;

CamposSindicais camposSindicais(bool sindicalizado, const CnpjSindicato &sindicatoEmpregado,
                                const CnpjSindicato &sindicatoTrabalhadoresDaEmpresa, double mensalidades,
                                double contribuicaoAnual);

class SomasEmpregado
{
public:
    static constexpr int MaxHorasMes = 999;
    static constexpr int VagasAfastamento = 3;

    // The contract salary: the floor or the first salary input's value, the
    // base salary above zero in their place, never below the minimum wage
    // when there is one.
    static double salarioContratual(std::optional<double> primeiraEntrada, const QString &cdpiso,
                                    const std::optional<Piso> &piso, double qtdSal, double sb,
                                    std::optional<double> salarioMinimo);

    // One line, in date order, through every rule it matches.
    void somaLinha(const LinhaRais &l);
    // After the last line: the advance comes off the 13th salary; a month
    // whose absences passed its earnings is written as zero and its number
    // (1 to 12) returned, for the inconsistency list.
    QList<int> fecha();

    // An overtime input; false (nothing added) for a quantity of zero or less.
    bool somaHoraExtra(const QDate &datam, double qtd);

    // The first three leaves fill the slots; the others are left out.
    void afastamentos(const QList<Afastamento> &lista, int ano);

    std::array<double, 12> remuneracao{};
    double adiantamento13 = 0;
    int mesAdiantamento13 = 0; // 0 without an advance line
    double decimoTerceiro = 0;
    int mes13 = 0;             // 0 without a 13th-salary line
    double avisoIndenizado = 0;
    double feriasIndenizadas = 0;
    double multaFgts = 0;
    double contribuicaoAnual = 0;
    double mensalidades = 0;
    std::array<int, 12> horasExtras{};
    QStringList vagas;         // the leave slots written, 10 characters each
    int diasAfastamento = 0;

    // The month's overtime as written: none without remuneration in it.
    int horasDoMes(int mes) const;
    // The three slots, the free ones as zeros.
    QString textoAfastamentos() const;

private:
    static QString vaga(const Afastamento &a, int ano, int &dias);
};

} // namespace kx::taxes::rais
