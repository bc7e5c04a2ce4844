#pragma once

#include <QDate>
#include <QString>

#include <array>
#include <vector>

// Every payroll result line of a year goes to the boxes of the yearly income
// statement and to the columns of the DIRF by its item's class: one
// classifier, driven by declared tables of rules.
namespace kx::taxes::dirf {

// A result line with its item's flags.
struct LinhaResultado
{
    QString codch;
    QString tipo;      // "D" 13th salary, "R" termination, ...
    QString gprov;     // the item's class
    QString ir;        // "S": subject to income tax
    QString rd;        // "R": an earning
    QString descricao; // the item's description
    QDate datap;
    double valor = 0;
};

// Where a line's value goes: a statement box or a DIRF accumulator.
enum class Alvo {
    Caixa03_01, Caixa03_02, Caixa03_03, Caixa03_04, Caixa03_05,
    Caixa04_01, Caixa04_02, Caixa04_03, Caixa04_04, Caixa04_05, Caixa04_06, Caixa04_07,
    Caixa05_01, Caixa05_02, Caixa05_03,
    Caixa06_01, Caixa06_02, Caixa06_03, Caixa06_04, Caixa06_05, Caixa06_06,
    RendTrib, Indeniz, PrevOficial, IrRetido, Pensao, OutrosIsentos, Lucros, PrevPrivada,
    Quantos
};
constexpr int NumCaixas = 21;
constexpr int NumAlvos = int(Alvo::Quantos);

// The month of the line's date, or the 13th-salary column.
enum class Coluna { Mes, Decimo };

// Which "other exempt income" text a rule adds the first time it takes a line.
enum class Descricao { Nenhuma, PlanoSaude, Lucros, AbonoPecuniario, SalarioFamilia, OutrosIsentos };

struct Regra
{
    const char *nome;
    bool (*condicao)(const LinhaResultado &);
    Alvo alvo;
    Coluna coluna = Coluna::Mes;
    Descricao descricao = Descricao::Nenhuma;
    // Of the exclusive rules only the first that takes a line applies.
    bool exclusiva = false;
};

using TabelaRegras = std::vector<Regra>;

// The yearly income statement's boxes.
const TabelaRegras &regrasComprovante();
// The DIRF's income of code 0561 (salaried).
const TabelaRegras &regrasDirf0561();
// The 0561 rules of an earlier layout: without the indemnities (rule b) or
// the other exempt income (rules c-g); alimony as now ('A'), every line to
// its month ('B') or none ('-'); plan lines as private pension.
struct Variante0561
{
    bool indenizacoes = true;
    bool outrosIsentos = true;
    char pensao = 'A';
    bool planoPrevidencia = false;
};
TabelaRegras regrasDirf0561(const Variante0561 &v);
// The DIRF's income of code 0588 (partners and self-employed).
const TabelaRegras &regrasDirf0588();
// The taxable-income and tax halves of the 0561 rules, which the health-plan
// holders and the payroll discounts are tested with.
const TabelaRegras &regrasDirfRendimento();

// Twelve months and the 13th salary, added as stored.
struct Acumulador
{
    std::array<double, 12> meses{};
    double decimo = 0;

    double somaMeses() const;
    double total() const { return somaMeses() + decimo; }
};

// The accumulators and the "other exempt income" text of one beneficiary.
struct Valores
{
    std::array<Acumulador, NumAlvos> acumuladores{};
    QString descOutros;

    const Acumulador &operator[](Alvo a) const { return acumuladores[size_t(a)]; }
};

class Classificador
{
public:
    explicit Classificador(const TabelaRegras &regras);

    // Every accumulator to zero, the description empty, its flags down.
    void zera();
    // Applies each rule of the table to the line.
    void soma(const LinhaResultado &linha);

    const Acumulador &operator[](Alvo alvo) const { return m_valores[alvo]; }
    double total(Alvo alvo) const { return (*this)[alvo].total(); }
    // The text of the other exempt income (box 04.07, the DIRF's RIO).
    const QString &descOutros() const { return m_valores.descOutros; }
    const Valores &valores() const { return m_valores; }

private:
    void descreve(Descricao d, const LinhaResultado &linha);

    const TabelaRegras *m_regras;
    Valores m_valores;
    std::array<bool, 6> m_descrito{};
};

// The description of box 04.07: none while the box is at zero.
QString textoOutros(const Valores &v);

// A box as the statement shows it: two decimals, decimal comma, thousands
// dots, right-aligned in 18 characters.
QString textoCaixa(double valor);

} // namespace kx::taxes::dirf
