#pragma once

#include "fiscal/LeituraXml.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>

class QEventLoop;
class TDM;

// What the entry and exit imports share in writing a document: the outcome
// of a file, the amounts and dates as bound values, and the recording of one
// document whole, one desk at a time.
namespace kx::fiscal {

struct ResultadoXml
{
    enum class Situacao { Lancado, JaLancado, OutroDestinatario, OutroEmitente, NaoFiscal, Vazio, Recusado, Erro };
    Situacao situacao = Situacao::Erro;
    QString mensagem; // the line for the form's list; empty when recorded
    QStringList avisos; // what was recorded otherwise than the file says
    QVariant id;      // the document recorded
};

ResultadoXml resultadoXml(ResultadoXml::Situacao s, const QString &mensagem);

qint64 centavos(double valor);
qint64 centavos(const std::optional<double> &valor);
QVariant reais(qint64 centavos);
QVariant opcional(const std::optional<double> &valor);
QVariant diaXml(const QDate &data);
// The date of the first of the tags that has a value.
QDate primeiraData(const DocumentoEletronico &doc, std::initializer_list<const char *> tags);
QString nomeArquivo(const DocumentoEletronico &doc);
// Why a file read can't be imported: a file past the size the parser
// holds, the parser's reason (with line and column), or a file that is no
// NF-e or CT-e of their namespaces; empty when it can.
QString motivoNaoImportavel(const DocumentoEletronico &doc);

// A breakdown line in the table (F_ENTRADA_SITR with ID_ENTRADA,
// F_SAIDA_SITR with ID_SAIDA); vap in cents.
void gravaLinhaXml(TDM &dm, const QVariant &empresa, const char *tabela, const char *colunaId, const QVariant &id,
                   const QString &st, const QString &cf, qint64 vap, const std::optional<double> &al,
                   const std::optional<double> &icm);
template <class Linha>
void gravaLinhaXml(TDM &dm, const QVariant &empresa, const char *tabela, const char *colunaId, const QVariant &id,
                   const Linha &l)
{
    gravaLinhaXml(dm, empresa, tabela, colunaId, id, l.st, l.cf, l.vap, l.al, l.icm);
}

// The instalments of the document in the table (F_ENTRADA_DUPL with
// ID_ENTRADA, F_SAIDA_FATU with ID_SAIDA).
void gravaParcelasXml(TDM &dm, const QVariant &empresa, const char *tabela, const char *colunaId, const QVariant &id,
                      const QList<ParcelaXml> &parcelas);

// Reads documents on a worker thread while the caller's event loop keeps
// the window alive; the worker never touches the database. One reading at a
// time.
class LeituraAParte
{
public:
    // The document read; none when cancela() came first (the worker then
    // ends on its own and its result is dropped).
    std::optional<DocumentoEletronico> le(const QByteArray &conteudo, const QString &arquivo);
    void cancela();
    bool lendo() const { return m_lendo; }
    bool cancelada() const { return m_cancelada; }

private:
    QEventLoop *m_laco = nullptr;
    bool m_lendo = false;
    bool m_cancelada = false;
};

// What an import of the company's documents shares: one document recorded
// at a time over the office's desks.
class ImportaXml
{
public:
    virtual ~ImportaXml() = default;

    // How long a document waits for another desk recording the company's.
    void tentativas(int vezes, int esperaMs)
    {
        m_tentativas = vezes;
        m_esperaMs = esperaMs;
    }

protected:
    // Runs grava in a savepoint holding the company's row, so that a second
    // desk's duplicate check sees what the first committed. The document is
    // committed whole, or nothing of it stays.
    void gravaDocumento(TDM &dm, const QVariant &empresa, const QString &savepoint, const std::function<void()> &grava);

private:
    int m_tentativas = 40;
    int m_esperaMs = 250;
};

} // namespace kx::fiscal
