#pragma once

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>

class Dataset;
class TDM;
class Transaction;

// A fiscal document with its children as one unit in the database: deleted
// together, and a recording undone together.
namespace kx::fiscal {

enum class Lado { Entrada, Saida };

struct TabelasDocumento
{
    QString cabecalho; // F_ENTRADA
    QString chave;     // ID_ENTRADA
    QStringList filhos; // lines, instalments, items and (entries) assets
    QString data;       // DATAE
    QString participante; // COD_FOR
};
const TabelasDocumento &tabelasDocumento(Lado lado);

// The current document of the list with its lines, instalments, items and
// assets, in the open transaction (the caller commits), only while it is as
// this desk read it: its header as listed and, when `linhas` holds its lines,
// those lines as shown. A document another desk changed, cancelled or
// removed meanwhile raises RecordConflict; a row another desk holds, its
// lock conflict. All or nothing: a refusal leaves nothing of it pending, and
// the list (and the lines) are read again.
void excluiDocumento(TDM &dm, Lado lado, Dataset *documentos, Dataset *linhas = nullptr);

// Deletes every document the dataset lists, each with its children and each
// header only as listed, then commits; the dataset is opened again on the
// same select. Returns how many were deleted. A refusal deletes none of them.
// aoExcluir hears each deletion (how many so far).
int excluiDocumentosListados(TDM &dm, Lado lado, Dataset *documentos,
                             const std::function<void(int)> &aoExcluir = {});

// The current document of the dataset with its children, in the open
// transaction: the caller commits or undoes it with its own work.
void excluiComFilhos(TDM &dm, Lado lado, Dataset *documentos);

// Holds the working company's row until the next commit, so that desks
// numbering or checking the company's documents take turns; a desk finding
// it held gets the lock conflict at once.
void travaEmpresa(TDM &dm);

// A recording in progress on the entry or exit page. Undoing removes a new
// document with all it added; a document under edit is put back as the
// other desks see it: what this desk posted and did not commit is taken
// back, what any desk committed meanwhile stays.
class RegistroDocumento
{
public:
    RegistroDocumento(TDM &dm, Lado lado);

    // A new document (no id yet) or an existing one.
    void inicia(const QVariant &idExistente = QVariant());
    // The id drawn for the new document's header.
    void novo(const QVariant &id) { m_id = id; }
    QVariant id() const { return m_id; }
    bool existente() const { return m_existente; }
    bool cabecalhoCriado() const { return !m_id.isNull(); }

    // Drops what the document's datasets hold unposted, removes a new
    // document or takes back this desk's pending changes to an edited one,
    // and commits.
    void desfaz();
    // The recording was saved: nothing to undo any more.
    void conclui();

private:
    using Linhas = QMap<qint64, QVariantMap>; // by the row's key
    Linhas le(Transaction *transacao, const QString &tabela, const QString &chave) const;
    void insere(const QString &tabela, const QVariantMap &linha) const;
    void voltaAoConfirmado();
    QList<Dataset *> datasets() const;

    TDM &m_dm;
    Lado m_lado;
    QVariant m_id;
    bool m_existente = false;
};

// Posts a CIAP asset row and commits. A row still holding the number drawn
// when it was created is numbered again now, under a lock on the company,
// so that two desks never keep the same number; its code follows the number.
void salvaBem(TDM &dm, Dataset *bens);

// The consistency check of the documents listed: lines rounded to the cent,
// value and lines compared by whole units, the exits' federal base lowered
// by their excluded lines, a single-line entry corrected to its value and
// the IPI of a company that is not an IPI taxpayer cleared. Returns the
// report lines.
QStringList verificaDocumentos(TDM &dm, Dataset *entradas, Dataset *saidas, bool mipi, bool fiscalStImp);

// Every exit listed becomes a Simples exit (COD_IR "S"); one commit.
void marcaSimples(TDM &dm, Dataset *saidas);

} // namespace kx::fiscal
