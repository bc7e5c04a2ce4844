#include "app/ModuleRegistry.h"

#include "platform/ui/DialogService.h"

#include <QHash>

namespace kx::app {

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

bool ModuleRegistry::registrado(const QString &chave)
{
    return openers().contains(chave);
}

bool ModuleRegistry::abre(const QString &chave, const QString &titulo, QWidget *parent, int tag)
{
    if (abreSeRegistrado(chave, parent, tag))
        return true;
    kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                              QStringLiteral("O módulo \"%1\" ainda não está disponível nesta versão.").arg(titulo));
    return false;
}

bool ModuleRegistry::abreSeRegistrado(const QString &chave, QWidget *parent, int tag)
{
    const auto it = openers().constFind(chave);
    if (it == openers().cend())
        return false;
    const Opener opener = it.value();
    opener(parent, tag);
    return true;
}

void ModuleRegistry::limpa()
{
    openers().clear();
}

} // namespace kx::app
