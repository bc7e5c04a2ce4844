#include "platform/ui/ModuleRegistry.h"

#include "platform/ui/DialogService.h"

#include <QHash>

namespace kx::ui {

namespace {

QHash<QString, ModuleRegistry::Opener> &openers()
{
    static QHash<QString, ModuleRegistry::Opener> map;
    return map;
}

} // namespace

void ModuleRegistry::registra(const QString &chave, Opener opener)
{
    openers().insert(chave, std::move(opener));
}

void ModuleRegistry::registra(const QString &chave, SimpleOpener opener)
{
    registra(chave, Opener([opener = std::move(opener)](QWidget *parent, int tag, const QVariantMap &) {
                 opener(parent, tag);
             }));
}

bool ModuleRegistry::registrado(const QString &chave)
{
    return openers().contains(chave);
}

bool ModuleRegistry::abre(const QString &chave, const QString &titulo, QWidget *parent, int tag,
                          const QVariantMap &valores)
{
    if (abreSeRegistrado(chave, parent, tag, valores))
        return true;
    dialogs().message(MessageKind::Information,
                      QStringLiteral("O módulo \"%1\" ainda não está disponível nesta versão.").arg(titulo));
    return false;
}

bool ModuleRegistry::abreSeRegistrado(const QString &chave, QWidget *parent, int tag, const QVariantMap &valores)
{
    const auto it = openers().constFind(chave);
    if (it == openers().cend())
        return false;
    const Opener opener = it.value();
    opener(parent, tag, valores);
    return true;
}

QStringList ModuleRegistry::chaves()
{
    QStringList keys = openers().keys();
    keys.sort();
    return keys;
}

void ModuleRegistry::limpa()
{
    openers().clear();
}

} // namespace kx::ui
