#pragma once

#include "common/RegistroFixo.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class Database;
class Transaction;

namespace kx::cash {

// The bank account the file is for (X_CON).
struct ContaRemessa
{
    QString agencia;       // NUM_AGENCIA
    QString conta;         // NUM_CONTA
    QString dvConta;       // DV_CONTA
    QString carteira;      // CODIGOCARTEIRA
    QString cedente;       // COD_CEDENTE
    QString codigoEmpresa; // COD_EMPRESA_BANCO: the holder's code at the bank
};

// The company that sends the file (O_EMPRESA).
struct EmpresaRemessa
{
    QString razaoSocial;
    QString cpfCnpj;
    double multa = 0;
    double moraDiaria = 0;
    QString coment1;
    QString coment2;
};

// Who pays a receivable: the columns its selection joined.
struct PagadorRemessa
{
    QString cpfCnpj;
    QString razaoSocial;
    QString endereco;
    QString numero;
    QString bairro;
    QString cidade;
    QString estado;
    QString cep;
};

// One listed receivable (X_CPR) and whether it was ticked.
struct TituloRemessa
{
    bool marcado = false;
    QString nossoNum;
    QString numDocumento;
    QString obsrec;
    QDate vencimento;
    QDate emissao;
    double valor = 0;
    QString barras; // LINHA_DIG: the bar code stored with the our-number
    bool emAberto = true; // still stored and unpaid when the file is written
    PagadorRemessa pagador;
};

// What the header and every detail share.
struct DadosRemessa
{
    ContaRemessa conta;
    EmpresaRemessa empresa;
    QDate hoje;
    int sequencia = 0; // the number of this file
    bool teste = false;
};

// One bank's records and file name.
class LayoutRemessa
{
public:
    virtual ~LayoutRemessa() = default;
    virtual QString banco() const = 0;
    virtual const kx::arquivo::Layout &header() const = 0;
    virtual const kx::arquivo::Layout &detalhe() const = 0;
    // The header's values; the detail's values of a receivable, or why it
    // can't be written.
    virtual kx::arquivo::Valores valoresHeader(const DadosRemessa &d) const = 0;
    virtual kx::arquivo::Valores valoresDetalhe(const DadosRemessa &d, const TituloRemessa &t, QString &recusa) const = 0;
    virtual QString nomeArquivo(const DadosRemessa &d, const QDateTime &agora) const = 0;
    // The folder the save dialog starts in, when it exists.
    virtual QString pasta() const { return QString(); }
};

// The writer of bank "021", "237" or "104"; null for any other bank.
const LayoutRemessa *layoutRemessa(const QString &codBanco);

// The trailer every bank shares: "9", blanks, the record number.
const kx::arquivo::Layout &trailerRemessa();

inline constexpr int TamanhoRegistro = 400;

// The records of a file and what was left out.
struct ArquivoRemessa
{
    QStringList registros;
    int gerados = 0;
    int naoGerados = 0;
    double total = 0;
    QStringList recusados; // one line per ticked receivable not written, with why
    QString recusaHeader;  // not empty: the header doesn't fit and nothing is written
};

// Header, one detail per ticked receivable with an our-number whose fields
// fit and whose stored bar code, if any, is of the layout's bank, trailer;
// record numbers run from 000001 without gaps.
// `progresso` hears the percentage of receivables gone through.
ArquivoRemessa montaRemessa(const LayoutRemessa &layout, const DadosRemessa &d, const QList<TituloRemessa> &titulos,
                            const std::function<void(int)> &progresso = {});

// Takes `nova` as the number of the last remittance file started
// (O_VARIAVEL.DC1), provided DC1 still holds `lida`, what this desk last read
// of it, and commits. When another desk took a number meanwhile (or is taking
// one), nothing is changed, false is returned and `atual` holds DC1.
bool tomaSequencia(Database *db, Transaction *tr, const QVariant &lida, int nova, QVariant &atual);
// DC1 as the database holds it now (null when never set).
QVariant sequenciaAtual(Database *db, Transaction *tr);

// The receivable as stored now: its amount and due date, or false when
// another desk has paid or deleted it since the list was read.
bool tituloEmAberto(Database *db, Transaction *tr, qint64 idCpr, TituloRemessa &t);

// The message shown when the file is done.
QString mensagemConclusao(const ArquivoRemessa &a);

// Values the three banks read alike.
namespace remessa {
// The payer's document by its digits: 11 a CPF, 14 a CNPJ. False for any
// other count.
bool documentoPagador(const QString &cpfCnpj, bool &cpf, QString &digitos14);
// The address: street, then ", " and the number when there is one.
QString endereco(const PagadorRemessa &p);
// The sender's and the account's values (header and details).
kx::arquivo::Valores valoresEmpresa(const DadosRemessa &d);
// The sender's values plus the receivable's and its payer's; `recusa` says
// why the receivable can't be written.
kx::arquivo::Valores valoresTitulo(const DadosRemessa &d, const TituloRemessa &t, QString &recusa);
// The our-number before its "-", and the check digit(s) after it.
QString nossoNumeroSemDigito(const QString &nossoNum);
QString digitoNossoNumero(const QString &nossoNum);

// "CB" + ddMM of now + the file's number in 7 digits + ".REM" (".TST" in test mode).
QString nomeCB(const DadosRemessa &d, const QDateTime &agora);

// Positions 1-26 of every header: "01REMESSA01COBRANCA" and blanks; the
// literal "REMESSA" is the value `literalRemessa` where the bank lets it vary.
kx::arquivo::Layout inicioHeader(bool literalVaria = false);
// The fields given after the first ones.
kx::arquivo::Layout junta(kx::arquivo::Layout inicio, std::initializer_list<kx::arquivo::Campo> resto);
kx::arquivo::Layout junta(kx::arquivo::Layout inicio, const kx::arquivo::Layout &resto);
// Positions 219-314 of every detail: the payer's kind of document, document,
// name and address.
const kx::arquivo::Layout &pagadorDetalhe();
inline QString zeros(int n)
{
    return QString(n, QLatin1Char('0'));
}

const LayoutRemessa &banestes();
const LayoutRemessa &bradesco();
const LayoutRemessa &caixa();
} // namespace remessa

} // namespace kx::cash
