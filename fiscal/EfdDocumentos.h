#pragma once

#include "fiscal/EfdArquivo.h"
#include "fiscal/FiscalTabelas.h"
#include "platform/db/Query.h"

#include <QString>
#include <QVariant>

// The value rules of the document blocks of the EFD ICMS/IPI file (goods and
// transport documents): amounts, CFOPs, the series of an access key, the
// participant code and the series lookup that a document cannot go without.
namespace kx::fiscal::efd {

// "0.00" with a decimal comma; zero, a negative value or an empty column
// give "0,00".
QString valorPositivo(const QVariant &valor);
QString valorPositivo(double valor);
// The amount as it is, sign and all.
QString valor(double valor);
// The amount when above zero, else an empty field.
QString valorOuVazio(double valor);
// A quantity in its shortest decimal form ("2", "1,5"); empty when null.
QString quantidade(const QVariant &valor);

// The digits of a stored CFOP ("5.102" gives 5102).
QString digitosCfop(const QString &cfop);
// Whether a CFOP stored as d.ddd ends in the three digits given.
bool cfopTermina(const QString &cfop, const char *final);

// The series digits of a 44-digit access key (characters 23 to 25).
QString serieDaChave(const QString &chave);
// The code of a customer or supplier in the file: its CPF/CNPJ's digits, as
// record 0150 lists it.
QString codigoParticipante(const QString &cpfCnpj);
// The situation the form's option gives the fiscal-printer and transport
// documents (00 to 08); empty when none is chosen.
QString situacaoDocumento(const Execucao &e);
// The freight indicator: CIF_FOB's number when above zero, else "0".
QString indicadorFrete(const QString &cifFob);
// A document date as ddmmyyyy.
QString dataDocumento(const QVariant &data);

// What every list of documents reads of a document: the select names the
// columns ID, ENF, SNF, NNF, DATA, VALORC, CIF_FOB, CHAVE, PARTICIPANTE (the
// participant's code, null when it is not registered) and CPF_CNPJ.
struct DocumentoEfd
{
    qint64 id = 0;
    QString enf, snf, nnf, chave, cifFob, cpfCnpj;
    QVariant data;
    double valorc = 0;
    bool participante = false;
};
// The document of the current row; NNF trimmed.
DocumentoEfd leDocumento(const Query &q);

// The series row of a document's kind and series; when there is none the user
// is told that the series must be registered before the record named, and
// the run stops (Interrompido). Sets the run's document model.
SerieAidf aidfObrigatoria(Execucao &e, const QString &enf, const QString &snf, const QString &registro);

// A document of the period whose lines or items come from one select read
// once for the whole run, in the documents' own order: the rows of each
// document in turn.
class LinhasPorDocumento
{
public:
    // `sql` orders its rows as the documents are ordered and names the
    // document's id in the column `chave`; :emp, :datai and :dataf are set.
    LinhasPorDocumento(const Execucao &e, const QString &sql, const QString &chave);
    // Stands on the first row of document `id`; false when it has none.
    bool de(qint64 id);
    // Whether the current row still belongs to the document of de().
    bool temLinha() const;
    void proxima() { m_q->next(); }
    Query &q() { return *m_q; }

private:
    std::unique_ptr<Query> m_q;
    int m_coluna = -1;
    qint64 m_id = -1;
};

} // namespace kx::fiscal::efd
