#pragma once

#include "services/ServicoRegras.h"

#include <QList>
#include <QString>
#include <QVariantMap>
#include <stdexcept>
#include <vector>

class TDM;

// An invoice as the entry holds it until it is saved, and the writes that
// turn it into rows: the invoice with its items and instalments and, for a
// company that keeps receivables, its receivables, all or nothing.
namespace kx::services {

// A refusal the user is told about as it is.
class RecusaServico : public std::runtime_error
{
public:
    explicit RecusaServico(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    QString mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

inline const QString MsgErroGravacao = QStringLiteral("Houve erro na gravação, favor verifique os dados\re tente novamente");
inline const QString MsgReceberBaixado =
    QStringLiteral("Esta nota tem conta a receber já baixada no caixa.\r\nA nota não foi excluída.");
// The invoice already saved: its number, date, customer and value.
inline const QString MsgNotaRepetida =
    QStringLiteral("A nota %1 de %2 já está lançada (%3, valor %4).\r\nA nota não foi gravada.");
inline const QString MsgNotaAlterada =
    QStringLiteral("Esta nota foi alterada ou excluída em outra estação.\r\nFeche o lançamento e abra a nota de novo.");

struct ItemServico
{
    int id = 0; // 0 until saved
    int item = 0;
    QString codProduto;
    QString unidade;
    double quantidade = 0;
    double valorUnitario = 0;
    double subTotal = 0;
};

struct NotaServico
{
    int idServico = 0; // 0 for a new invoice
    // Columns of O_SERVICO by name, as the entry fills them.
    QVariantMap campos;
    // The columns as they were read (an edited invoice): only what changed is
    // written, and only when no other desk changed it meanwhile.
    QVariantMap lidos;
    std::vector<ItemServico> itens;
    QList<int> itensExcluidos;
    bool aPrazo = false;
    std::vector<Parcela> parcelas;
    // The instalments as they were read: left as they were, they are not
    // written back over what another desk saved meanwhile.
    std::vector<Parcela> parcelasLidas;

    QVariant valor(const QString &coluna) const { return campos.value(coluna); }
    double numero(const QString &coluna) const { return campos.value(coluna).toDouble(); }
    // The next item number shown: the highest of the invoice plus one.
    int proximoItem() const;
    void adicionaItem(const QString &codProduto, const QString &unidade, double quantidade, double valorUnitario);
    void excluiItem(int indice);
};

// The working company's series of service invoices (NFS B1) opened in
// FS_Aidf, made and committed when missing. The company's row is held
// meanwhile: a second desk opening the same company at that moment waits,
// then finds the series instead of making another.
void garanteSerieServico(TDM &dm);

// The columns of O_SERVICO the entry writes.
const QStringList &colunasNota();

// Reads an invoice with its items and instalments.
NotaServico carregaNota(TDM &dm, int idServico);

// Writes the invoice, its items, its instalments and, when the company keeps
// receivables, its receivables; then the company's default rates left empty
// take the ones typed; then commits. Anything failing leaves none of it.
// Returns the invoice's key.
struct TaxasDigitadas
{
    double aliquotaIss = 0;
    double aliquotaIrrf = 0;
    double aliquotaLei10833 = 0;
};
int gravaNota(TDM &dm, NotaServico &nota, const TaxasDigitadas &taxas);

// Deletes the invoice with its items, instalments and open receivables;
// refuses (RecusaServico) when one of its receivables was settled.
void excluiNota(TDM &dm, int idServico);
// The invoice's items and instalments, in the open transaction.
void excluiItensEParcelas(TDM &dm, const QVariant &idServico);

// The open receivables of an invoice's customer, the documents of the
// invoice (its number and its instalments' labels) among them: the keys.
QList<int> receberDaNota(TDM &dm, int idServico);

// The revenue account of the receivables: the first account of the company's
// cash chart whose description holds "SERVICO", else its last account.
struct ContaReceita
{
    QString codConta;
    QVariant idCap;
};
ContaReceita contaReceita(TDM &dm, int codEmp);

} // namespace kx::services
