#pragma once

#include "cash/CalculaBol.h"
#include "data/ConsultaSql.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class Dataset;
class TDM;

namespace kx::cash {

// Who pays the slips of the bank-slip form.
enum class PagadorBoleto {
    Escritorio, // the office's own receivables (company 99999): client companies pay
    Condominio, // a condominium's receivables: the units pay
    Cliente     // any other company: its customers pay
};

// The open receivables of the company falling due in the period, with the
// payer's columns (CPF_CNPJ, RAZAO_SOCIAL ... CEP).
kx::data::ConsultaSql selecaoBoletos(PagadorBoleto pagador, int company, const QDate &inicio, const QDate &fim);

// What the bank-slip and remittance forms read of the open cash form and the
// working company (OS_Empresas).
struct CaixaAberto
{
    // Who pays: the office mode, then the condominium mode or a condominium
    // company, else the customers.
    static PagadorBoleto pagador();
    // The cash form was opened from the condominium register (a company
    // flagged as a condominium whose cash form was opened normally is not).
    static bool modoCondominio();
    static int empresaDeTrabalho();
    // The company whose accounts and receivables are listed.
    static int empresaDoCaixa();
    // The company's accounts at the bank, re-opened into XS_CON.
    static void abreContas(const QString &codBanco);
    // The account of the current row of XS_CON.
    static ContaBoleto contaAtual();
};

// The last day of the date's month.
QDate ultimoDiaDoMes(const QDate &date);

// The batches of `total` slips taken `tamanho` at a time: "001 a 030",
// "031 a 060"... Bounds have three digits, more when the list needs them.
QStringList lotesBoleto(int tamanho, int total);

// The first and last position of a batch label; {0, 0} for anything else.
struct Lote
{
    int primeiro = 0;
    int ultimo = 0;
    bool contem(int posicao) const { return primeiro > 0 && posicao >= primeiro && posicao <= ultimo; }
};
Lote loteDoTexto(const QString &texto);

// What every slip of a transfer takes from the bank, the account and the payee.
struct CabecalhoBoleto
{
    QString codBanco;
    QString dvBanco;
    QString localPag1;
    QString localPag2;
    ContaBoleto conta; // the account the codes were computed for
    int codEmp = 0;    // the working company, which enters some our-numbers
    QString especieDocumento;
    QString aceite;
    QString codigoCedente;
    QString coment1;
    QString coment2;
    QString sacado;     // the payee's name
    QString cpfCnpjSac; // the payee's CPF or CNPJ
};

// The print buffer X_BOL is shared by the office; each workstation keeps
// its own slips in it, marked with its name.
class TransfereBoletos
{
public:
    TransfereBoletos(TDM &dm, QString estacao);

    // This workstation's slips, in the order they were transferred.
    kx::data::ConsultaSql slipsDaEstacao() const;

    // Replaces this workstation's slips by the receivables of `cpr` at the
    // 1-based positions given. Receivables whose stored bar code is not the
    // one of the chosen bank and account for their due date and amount are
    // left out and returned, one description each. Texts are cut to their
    // columns. Does not commit.
    QStringList executa(Dataset &cpr, const QList<int> &posicoes, const CabecalhoBoleto &cab);

private:
    TDM &m_dm;
    QString m_estacao;
};

} // namespace kx::cash
