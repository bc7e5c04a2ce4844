#pragma once

#include "fiscal/DocumentoFiscal.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

class Dataset;
class TDM;

// Saving an entry or exit document, without widgets: the recording pages
// read their fields into the header's columns and hand them over; the checks,
// the writes and the answer come from here, for both sides alike.
namespace kx::fiscal {

// Where a refused save sends the focus.
enum class CampoDocumento { Nenhum, Serie, Numero, Data, Participante, Valor, Linhas, Itens };

struct ResultadoGravacao
{
    enum class Situacao {
        Salvo,
        Recusado, // a check failed: nothing was written
        Conflito, // another desk changed or removed the document: nothing was written, the typing stays
        Falha     // the database refused a write: nothing of the save is left
    };
    Situacao situacao = Situacao::Salvo;
    QString mensagem;
    CampoDocumento campo = CampoDocumento::Nenhum;
    bool erro = false; // shown as an error box rather than a plain message
    bool salvo() const { return situacao == Situacao::Salvo; }
};

class ServicoDocumento
{
public:
    ServicoDocumento(TDM &dm, Lado lado);

    // The header as the page showed it when the recording began: the row of
    // a document under edit, nothing for a new one. What differs from it is
    // what this desk changed.
    void inicia(const QVariantMap &original = {});
    const QVariantMap &original() const { return m_original; }

    // The header of a new document as typed so far, written (not committed)
    // so that its lines can be recorded against it.
    void gravaCabecalhoNovo(const QVariantMap &digitado);

    struct Opcoes
    {
        bool itens = false;    // the company records items
        bool parcelas = false; // paid in term: a pending instalment is kept
        bool bens = false;     // the company records CIAP assets
    };
    // Checks the document and writes it: the header columns this desk changed,
    // the lines without CFOP dropped, everything pending committed. A refusal
    // or a failure leaves the database as before the call.
    ResultadoGravacao salva(const QVariantMap &digitado, const Opcoes &opcoes);
    // The first checks of salva, which the page runs before reading its
    // amounts and dates: a number, a series and (entries) a supplier.
    ResultadoGravacao confereIdentificacao(const QVariantMap &digitado) const;

    // The columns of the header whose typed value differs from the original.
    QStringList alterados(const QVariantMap &digitado) const;

    // Two values of a column alike as the page shows them: text trimmed,
    // amounts to the cent, dates by day, blank and zero the same.
    static bool mesmoValor(const QVariant &a, const QVariant &b);
    // The current row of a dataset, column by column.
    static QVariantMap linhaAtual(Dataset *ds);
    // A header column as the user knows it.
    static QString nomeDoCampo(const QString &coluna);

private:
    Dataset *cabecalho() const;
    Dataset *linhas() const;
    // The stored date of another document with the same invoice key, or null.
    QVariant repetido(const QVariantMap &digitado, const QVariant &id) const;
    QString conferelinhas(double valorc, const QVariant &id) const;
    QString confereItens(const QVariant &id) const;
    QStringList alteradosPorOutro(const QVariantMap &digitado, const QVariant &id) const;

    TDM &m_dm;
    Lado m_lado;
    QVariantMap m_original;
};

} // namespace kx::fiscal
