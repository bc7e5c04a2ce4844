#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

// The municipal and federal files built from the service invoices: the
// fixed-width RPS file, the pipe-delimited RPS file, the DSP declaration and
// the DMED. The writers take what was read from the database and return the
// lines; the form writes them to Editor.txt and offers the copy.
namespace kx::services {

struct EmpresaArquivo
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, inscricaoMunicipal, inscMunicipalVitoria, ativi, codServ, estado, cidade, codTrib;
    double aliss = 0;
    QString codMunip; // the city hall's code of the company's municipality
    QString codMunir; // the federal code of the same municipality
};

struct ClienteArquivo
{
    bool existe = false;
    QString cpfCnpj, razaoSocial, cep, endereco, numero, complemento, bairro, cidade, estado, email,
        inscricaoEstadual, inscricaoMunicipal;
    QString codMunir; // the federal code of the customer's municipality, when found
};

struct ItemArquivo
{
    int item = 0;
    QString codProduto, unidade, descricao;
    bool produtoExiste = false;
    double quantidade = 0, valorUnitario = 0, subTotal = 0;
};

struct ParcelaArquivo
{
    QDate vencimento;
    double valor = 0;
};

struct NotaArquivo
{
    int id = 0;
    QString nota; // trimmed
    QDate data;
    int codCliente = 0;
    bool tomada = false; // TOM_PRE "T": a service the company took
    double valor = 0, vmater = 0, iss = 0, issRetido = 0, valord = 0, valorRti = 0, valorbc = 0, bcimp = 0;
    double valorIra = 0; // PIS, COFINS and CSLL withheld (Lei 10.833)
    QString codIr, obs;
    std::vector<ItemArquivo> itens;
    std::vector<ParcelaArquivo> parcelas;
    ClienteArquivo cliente;
};

// What a writer gives back: the lines, or the message that stops it (with
// the lines written before it, which are never offered as the file), and the
// invoices left out for want of a customer.
struct Arquivo
{
    QStringList linhas;
    QString erro;
    QStringList semCliente;
    bool semItem = false; // stopped at an invoice without items; Editor.txt keeps what came before
    bool ok() const { return erro.isEmpty(); }
};

// The message that lists the invoices left out for want of a customer; empty
// when none.
QString avisoSemCliente(const QStringList &notas);

// The fixed-width RPS file of the month's provided invoices.
Arquivo rpsPms(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas);

// The pipe-delimited RPS file: `mes` 1..12, `ano` as typed.
Arquivo rpsPipe(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas, int mes, const QString &ano);

struct Aidf
{
    QString numero;
    QDate emissao;
};

// The DSP declaration of the month.
Arquivo dsp(const EmpresaArquivo &empresa, const std::vector<NotaArquivo> &notas, int mes, const QString &ano,
            const Aidf &aidf);

struct Responsavel
{
    QString cpf, nome, telefones, email;
};

// One customer's invoice of the calendar year: its document, name and value.
struct NotaDmed
{
    QString cpfCnpj, razaoSocial;
    double valor = 0;
};

struct DeclaracaoDmed
{
    QString anoReferencia, anoCalendario;
    Responsavel responsavel;
    QString cpfCnpjEmpresa, razaoSocialEmpresa, cpfSocio;
};

// The DMED: invoices in order of the customer's document, one record per
// document. An accountant's CPF of other than 11 digits is the error.
Arquivo dmed(const DeclaracaoDmed &d, const std::vector<NotaDmed> &notas);

// The name the DMED is offered under.
QString nomeArquivoDmed(int anoFimPeriodo, const QString &razaoSocial);

// Amounts as the pipe files write them: decimal comma, no thousands dot.
QString valorVirgula(double v);

// Whether a city, as stored, is Vitória (accents and case aside).
bool cidadeVitoria(const QString &cidade);

// "Jurídica" for a document that cleans to 14 characters, else "Física".
bool documentoCnpj(const QString &cpfCnpj);

} // namespace kx::services
