#pragma once

#include <QLatin1String>
#include <QObject>

namespace kx::ui {

// Forms find their controls by the names the rest of the system uses.
template <class W>
W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

} // namespace kx::ui
