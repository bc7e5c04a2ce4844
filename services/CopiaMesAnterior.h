#pragma once

#include <QDate>
#include <QString>
#include <functional>

class TDM;

// The current period's invoices made from the previous month's: one per
// invoice whose customer is still active, numbered on from the previous
// month's highest number, priced from the customer's monthly service.
namespace kx::services {

inline const QString MsgExisteNota =
    QStringLiteral("Existe nota lançada. Favor excluir para capturar notas no mês anterior!");
inline const QString MsgSemProduto =
    QStringLiteral("Não existe produto cadastrado no mês anterior, permite capturar mesmo assim ?");
inline const QString MsgCapturaEmUso =
    QStringLiteral("Outra estação está capturando as notas desta empresa.\r\nAguarde e tente novamente.");

struct ResultadoCopia
{
    // Empty when the copy ran; otherwise why it did not (nothing written).
    QString recusa;
    int criadas = 0;
    int falhas = 0; // invoices whose writing failed (each one left nothing)
};

// `pergunta` answers the missing-product question (true for Yes).
ResultadoCopia copiaMesAnterior(TDM &dm, const QDate &inicio, const QDate &fim,
                                const std::function<bool(const QString &)> &pergunta);

} // namespace kx::services
