#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

// Reading of the municipal NFS-e files a client company issued: each note of
// a file as the values the import records. No database here, so that any
// file, however crafted, can be read in isolation.
namespace kx::services {

enum class LayoutNfse { Pmv, Pmc, Aracruz, Abrasf204 };

struct PessoaNfse
{
    QString documento; // formatted as CPF or CNPJ
    QString nome;      // cleaned; empty when the file has none
    QString endereco;
    QString numero;
    QString bairro;
    QString codMunicipio; // to be looked up in the municipalities
    QString cidade;       // the file's own city name, when the code is missing
    QString uf;
};

struct NotaNfse
{
    QString numero;
    QString data; // the file's text, year first
    bool cancelada = false;
    double valor = 0;
    double valorBc = 0;
    double bcImp = 0;
    QVariant vmater; // only the layouts that have it
    double iss = 0;
    QVariant issRetido; // only the layouts that have it
    double valord = 0;
    double valorIra = 0;
    double valorRti = 0;
    PessoaNfse tomador;
    PessoaNfse cliente;
    QString documentoPrestador; // digits; the issuer, where the layout names it
    QString descricao;
    QString codServico;
    double valorItem = 0;
    QVariant valorProduto; // null: the new service code gets no value
    QString erro;          // a value that can't be read: the note is refused with it
    QString texto;         // the note as it stands in the file
};

struct LeituraNfse
{
    QList<NotaNfse> notas;
    QString erro; // the file itself can't be read: nothing of it counts
    QString texto; // the file's text, one element per line
};

LeituraNfse leNfse(const QByteArray &conteudo, LayoutNfse layout);

// A file's amount: the point is the decimal separator ("1500.5" is 1500,50,
// "1500" is 1500,00); empty is zero. ok is false for anything else.
double valorDecimal(const QString &texto, bool *ok);

} // namespace kx::services
