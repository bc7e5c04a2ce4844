#pragma once

#include "taxes/DirfBeneficiarios.h"
#include "taxes/DirfClassificador.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class Database;
class Transaction;

// What the DIRF declares of each beneficiary: the year's result lines of
// his registrations sorted into the months and the 13th salary, the months
// he worked, his dependants, and whether he enters the return.
namespace kx::taxes::dirf {

// A row of the beneficiary list.
struct Registro
{
    int codEmp = 0;
    QString mat;
    QString cpf;
    QString empregado;
    QString pis;
    int cat = 0;
    QDate admissao;
    QDate demissao;

    bool semCpf() const;
};

// The rows of the beneficiary list, in its order.
QList<Registro> leRegistros(Database *db, Transaction *tr, const FiltroBeneficiarios &f);

// Items 0 to 4 of "Beneficiário".
enum class Inclusao { Individual = 0, ComIrrf = 1, Todos = 2, Limite = 3, IrrfOuLimite = 4 };

struct OpcoesValores
{
    AnoBase ano;
    Inclusao inclusao = Inclusao::IrrfOuLimite;
    double limite = 0; // the yearly income limit of items 3 and 4
    // What an earlier layout changes: its 0561 rules, the months of a 0561
    // beneficiary counted as a partner's, a registration's lines only with
    // its PIS, option 5 taking everyone.
    const TabelaRegras *regras0561 = nullptr;
    bool mesesPelaDemissao = false;
    bool exigePis = false;
    bool opcao5Filtra = true;
};

// The months of the base year an employee worked, by admission and dismissal.
int mesesTrabalhados0561(const QDate &admissao, const QDate &demissao, int ano);
// The months of a partner or self-employed: up to the month of the
// dismissal, whatever its year.
int mesesTrabalhados0588(const QDate &demissao);

// Whether a beneficiary with these yearly sums enters the return: the limit
// is prorated by the months worked; nothing is rounded.
bool inclui(Inclusao opcao, double limite, int mesesTrab, double rendimentos, double irrf);

struct Beneficiario
{
    QString cpf;
    QString nome;
    bool semCpf = false;  // no CPF: alone, and never written
    int codCat = 0;       // the category of the first registration
    int mesesTrab = 0;
    int numDep = 0;       // the dependants of the last registration
    Registro primeiro;
    Registro ultimo;
    Valores valores;
    QList<Registro> semPis; // registrations whose lines the PIS kept out
    bool decisao = false; // the inclusion test, before the category's
    bool escrito = false; // the category and the decision

    double irrf() const { return valores[Alvo::IrRetido].somaMeses(); }
    double pensao() const { return valores[Alvo::Pensao].somaMeses(); }
    double rendimentos() const { return valores[Alvo::RendTrib].somaMeses(); }
    double lucros() const { return valores[Alvo::Lucros].total(); }
};

// A holder of a health plan of the company: one operator and one person.
struct TitularPlano
{
    QString cpf;
    QString nome;
    QString cnpjPs;
    QString ansPs;
    QString razaoSocialPs;
    QString codch; // the plan item of the holder's last plan line
    double totPlano = 0;
    bool decisao = false;
};

// A registration's payroll discounts for the complementary information.
struct Descontos
{
    Registro registro;
    double totDescontos = 0;
    QString descDescontos;
    bool decisao = false;
};

struct Dependente
{
    QString cpf;
    QString nome;
};

class ValoresDirf
{
public:
    ValoresDirf(Database *db, Transaction *tr, const OpcoesValores &opcoes);

    // The result lines of a registration in the base year, with their
    // items' flags. The lines of a company read whole once asked for with
    // preCarrega, until esquece.
    QList<LinhaResultado> linhas(int codEmp, const QString &mat);
    void preCarrega(int codEmp);
    void esquece();

    // The statement's boxes of a registration (Caixa03_01 to Caixa06_06)
    // and the description of box 04.07.
    Valores comprovante(int codEmp, const QString &mat);

    // The beneficiaries of code 0561 (salaried) or 0588 (partners and
    // self-employed): one per run of rows with the same CPF; each row
    // without a CPF is one of its own.
    QList<Beneficiario> beneficiarios0561(const QList<Registro> &lista);
    QList<Beneficiario> beneficiarios0588(const QList<Registro> &lista);

    // The company's health-plan holders, by operator CNPJ and CPF.
    QList<TitularPlano> titularesPlano(int codEmp);
    // Whether a registration of the list has a plan line in the year.
    bool temPlano(const QList<Registro> &lista);
    // Whether any line of the company in the year is a plan line.
    bool empresaTemPlano(int codEmp);
    // The company's plan lines by operator CNPJ and registration: one sum
    // per operator and registration, with the CPF and name of the
    // registration (no inclusion test).
    QList<TitularPlano> planosPorRegistro(int codEmp);

    QList<Descontos> descontos(const QList<Registro> &lista);
    // The lines of class "ME" of each registration, without inclusion test
    // (decisao always set).
    QList<Descontos> descontosMe(const QList<Registro> &lista);
    // The same for every registration of the company with such lines, by CPF.
    QList<Descontos> descontosMeEmpresa(int codEmp);

    // The monthly deduction per dependant: VDIR of December of the base
    // year when above zero.
    double deducaoDep();
    // The first dependant of a registration, by name.
    std::optional<Dependente> primeiroDependente(int codEmp, const QString &mat);

private:
    QList<Beneficiario> beneficiarios(const QList<Registro> &lista, bool socios);
    int numDep(int codEmp, const QString &mat);
    bool decide(const Valores &v, int mesesTrab) const;
    void leItens();
    void marcaItem(LinhaResultado &l) const;

    struct Item
    {
        QString gprov, ir, rd, descricao, cnpjPs, ansPs, razaoSocialPs;
    };

    Database *m_db;
    Transaction *m_tr;
    OpcoesValores m_opcoes;
    QHash<QString, Item> m_itens;
    bool m_itensLidos = false;
    QHash<int, QHash<QString, QList<LinhaResultado>>> m_carregadas;
    QHash<int, QHash<QString, int>> m_dependentes; // of the companies read whole
};

} // namespace kx::taxes::dirf
