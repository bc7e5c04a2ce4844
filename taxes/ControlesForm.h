#pragma once

#include "platform/ui/DataChoice.h"

#include <QPushButton>

// Controls the return forms build by name, as the handlers address them.
namespace kx::taxes::controles {

inline kx::ui::RadioGroup *grupo(QWidget *pai, const char *nome, const QString &titulo, const QStringList &itens,
                                 int marcado = 0, int colunas = 1)
{
    auto *g = new kx::ui::RadioGroup(titulo, itens, pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumns(colunas);
    g->setItemIndex(marcado);
    return g;
}

inline QPushButton *botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

} // namespace kx::taxes::controles
