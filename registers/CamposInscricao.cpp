#include "registers/CamposInscricao.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DialogService.h"
#include "registers/UEmpresasRegras.h"

namespace kx::registers {

namespace {

void informa(const QString &texto, kx::ui::DataEdit *edit)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Information, texto, QStringLiteral("Informação"));
    edit->setFocus();
}

} // namespace

void mascaraCampo(kx::ui::DataEdit *edit, const QString &mascara)
{
    if (Field *f = edit->link().field())
        f->setEditMask(mascara);
    edit->link().refresh();
}

void saiCpfCnpj(kx::ui::DataEdit *edit)
{
    const QString valor = edit->value();
    if (valor.isEmpty()) {
        if (!edit->editMask().isEmpty())
            mascaraCampo(edit, QString());
        return;
    }
    const ChecagemInscricao c = checaInscricao(valor);
    if (!c.valido)
        informa(c.mensagem, edit);
}

void mascaraInscricaoEstadual(kx::ui::DataEdit *edit, const QString &uf)
{
    mascaraCampo(edit, MascaraIE(QStringLiteral("99999999999999999999"), uf));
}

void saiInscricaoEstadual(kx::ui::DataEdit *edit, const QString &uf, bool checa)
{
    const QString digitos = PreparaSefip(edit->value()).trimmed();
    if (digitos.isEmpty()) {
        mascaraCampo(edit, QString());
        return;
    }
    if (checa && !ValidaIE(digitos, uf))
        informa(QStringLiteral("Inscrição Estadual Inválida."), edit);
}

void saiPisNit(kx::ui::DataEdit *edit)
{
    if (edit->value().isEmpty()) {
        mascaraCampo(edit, QString());
        return;
    }
    if (!ValidaPIS(PreparaSefip(edit->value()).trimmed()))
        edit->setFocus();
}

} // namespace kx::registers
