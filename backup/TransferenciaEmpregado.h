#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

class TDM;

namespace kx::backup {

// One employee carried from one client company to another: the move
// re-keys his personnel rows, the copy writes them again under the new
// registration and leaves the origin as it was. Each is one transaction:
// every table or none.
class TransferenciaEmpregado
{
public:
    struct Pedido
    {
        QString origem;          // company codes as typed
        QString destino;
        QString matriculaOrigem; // the employee chosen in the origin's list
        QString matriculaNova;   // the registration he gets in the destination
    };

    explicit TransferenciaEmpregado(TDM &dm) : m_dm(dm) {}

    // The origin's employees, registration and name, by registration.
    QList<std::pair<QString, QString>> empregados(const QString &origem);

    // Both show their outcome through the dialog service; false when nothing changed.
    bool move(const Pedido &p);
    bool copia(const Pedido &p);

    static QString concluida() { return QStringLiteral("Operação Concluída !"); }

private:
    // The refusal of a request that can't be carried out; empty when it can.
    static QString recusa(const Pedido &p);
    // trabalho returns why it turned the request down, empty when done.
    bool executa(const Pedido &p, const char *savepoint, const std::function<QString(const QVariantMap &)> &trabalho);

    TDM &m_dm;
};

} // namespace kx::backup
