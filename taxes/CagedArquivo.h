#pragma once

#include "common/RegistroFixo.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class Database;
class Transaction;

namespace kx::print {
class TextPrintJob;
}

// The monthly register of admissions and dismissals (CAGED), layout
// "L2009": records A (declarant), B (establishment), C (movement) and Z
// (contact), 240 characters each.
namespace kx::taxes::caged {

inline constexpr int Tamanho = 240;

const kx::arquivo::Layout &layoutA();
const kx::arquivo::Layout &layoutB();
const kx::arquivo::Layout &layoutC();
const kx::arquivo::Layout &layoutZ();

// The office, from the parameters row.
struct Declarante
{
    QString inscricao; // CEI_CNPJ_VAL
    QString razaoSocial, endereco, numero, complemento, bairro, cidade, cep, estado, telefones;
    QString contador, email, cpfCnpjContador;
};

struct Estabelecimento
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, cep, endereco, numero, complemento, bairro, estado, codTrib, porte, ativi,
        telefones, email;
};

struct Exame
{
    QString codigo, cnpjLab, ufCrm, registro;
    QDate data;
};

struct Trabalhador
{
    QString mat, empregado, pis, sexo, gi, coda, causa, nctps, sctps, raca, dfisico, cbo, vinculo, ectps, cpf, cep,
        cat, cdsind, cdpiso;
    QDate datNas, admissao, demissao;
    double sb = 0;
    double qtdSal = 0;
    double salario = 0;              // the CAGED salary worked out for the month
    QString tipoDesligamento;        // T_CAF.CD_CAGED of the dismissal cause; null without a row
    bool causaEncontrada = false;
    std::optional<Exame> exame;      // occupations that need the toxicology exam
};

// Movement type of an admission by its admission code.
QString tipoAdmissao(const QString &coda);
// Drivers of heavy vehicles take the toxicology exam.
bool exigeExame(const QString &cbo);
// The month's salary when the base salary is not filled: the union floor
// (monthly, or hourly times the contract's hours or 220) or the first
// input's quantity.
struct EntradaSalario
{
    bool temEntrada = false; // the month's first input row
    double qtdEntrada = 0;
    QString cdpiso;
    std::optional<double> valorPiso; // the employee's floor, when the union has it
    QString tipoPiso;
    bool itemSalario = false; // a payroll item of group "SM" or "SH"
    double qtdSal = 0;
};
double salarioCaged(const EntradaSalario &e);

// Records built from the values; the sequence number is given.
kx::arquivo::Registro registroA(const Declarante &d, const QDate &inicio, int estabelecimentos, int movimentos);
kx::arquivo::Registro registroB(const Estabelecimento &e, int sequencia, int primeiroDia);
kx::arquivo::Registro registroC(const Estabelecimento &e, const Trabalhador &t, bool admissao, const QDate &inicio,
                                int sequencia);
kx::arquivo::Registro registroZ(const Declarante &d, const QString &autorizacao);

// The name proposed for a period: "CGED2024.M03".
QString nomeArquivo(const QDate &inicio);

// The office's inscription type must be a CEI or a CNPJ: the message that
// stops the run, or empty.
QString problemaDeclarante(const Declarante &d);

struct Opcoes
{
    QDate inicio;             // first day of the month
    QList<int> empresas;      // in the list's order
    std::optional<QStringList> matriculas; // the service taker's employees (one company)
    QString autorizacao;
};

struct Resultado
{
    QStringList registros; // A, B, C..., Z; empty when the run stopped
    int estabelecimentos = 0;
    int movimentos = 0;
    QStringList recusados; // records not written and why
    QString parada;        // the message that stopped the run
    bool semMovimento() const { return parada.isEmpty() && movimentos == 0; }
};

// Reads the month's movements and builds the file.
class GeracaoCaged
{
public:
    GeracaoCaged(Database *db, Transaction *tr);
    // progresso(done, total) after each company; aviso shows a message that
    // does not stop the run.
    Resultado gera(const Opcoes &o, const std::function<void(int, int)> &progresso = {},
                   const std::function<void(const QString &)> &aviso = {});

private:
    Declarante leDeclarante();
    std::optional<Estabelecimento> leEstabelecimento(int codEmp);
    QList<Trabalhador> leTrabalhadores(int codEmp, const QString &condicao, const QVariantMap &params);
    void completa(int codEmp, Trabalhador &t, const QDate &inicio);
    Database *m_db;
    Transaction *m_tr;
};

// The conference print of a file's lines: 88 lines of 100 columns.
void listaCaged(kx::print::TextPrintJob &job, const QStringList &linhas);

} // namespace kx::taxes::caged
