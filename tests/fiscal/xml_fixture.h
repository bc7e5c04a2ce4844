#pragma once

#include "fiscal/FU_XML.h"
#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <functional>

// The XML form of March 2024 shown modally, acao run in its event loop; the
// form is closed when acao left it open.
inline void mostraFormXml(kx::test::ScriptedDialogs &dialogos, const std::function<void(TFF_XML *)> &acao)
{
    dialogos.form(QStringLiteral("TFF_XML"), [&](QDialog *d) {
        auto *f = qobject_cast<TFF_XML *>(d);
        ASSERT_NE(f, nullptr);
        acao(f);
        if (f->isVisible())
            f->btnFec->click();
    });
    TFF_XML form;
    form.setProperty("edtDataf", QStringLiteral("31/03/2024"));
    form.showModal();
}
