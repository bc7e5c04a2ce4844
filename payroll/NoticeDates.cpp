#include "payroll/NoticeDates.h"

#include "payroll/CalculationSelector.h"
#include "payroll/CalculationState.h"
#include "payroll/TerminationEntry.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <algorithm>

namespace kx::payroll {

ItemAviso itemDoAviso(const QString &aviso)
{
    if (aviso.trimmed().isEmpty())
        return ItemAviso::Nenhum;
    switch (tipoAvisoDe(aviso)) {
    case TipoAviso::Indenizado:
        return ItemAviso::Indenizado;
    case TipoAviso::Trabalhado:
        return ItemAviso::Trabalhado;
    case TipoAviso::Descontado:
        break;
    }
    return ItemAviso::Descontado;
}

QString letraDoItem(ItemAviso item)
{
    switch (item) {
    case ItemAviso::Indenizado:
        return letraAviso(TipoAviso::Indenizado);
    case ItemAviso::Trabalhado:
        return letraAviso(TipoAviso::Trabalhado);
    default:
        return letraAviso(TipoAviso::Descontado);
    }
}

int DatasAviso::diasAviso(const QDate &admissao, const QDate &referencia, const QString &causa)
{
    return diasDeAviso(letraAviso(TipoAviso::Indenizado), causa, admissao, referencia);
}

DatasAviso DatasAviso::geradata(const Entrada &e)
{
    DatasAviso d;
    d.inicio = e.aviso.addDays(1);
    d.dias = diasAviso(e.admissao, e.demissao.isValid() ? e.demissao : e.aviso, e.causa);
    switch (e.item) {
    case ItemAviso::Indenizado:
        d.fim = e.aviso.addDays(d.dias);
        break;
    case ItemAviso::Trabalhado:
        d.fim = e.aviso.addDays(e.anoAviso ? d.dias : 30);
        break;
    default:
        d.fim = e.aviso;
        break;
    }
    // item 0: the tenth day counting the notice date
    d.acerto = recuaFimDeSemana(e.item == ItemAviso::Indenizado ? e.aviso.addDays(9) : d.fim.addDays(1));
    return d;
}

LocalAcerto localAcerto(const QDate &admissao, const QDate &acerto, bool sindicalizado,
                        const std::optional<Sindicato> &sindicato, const QString &razaoSocial)
{
    if (!acerto.isValid() || !admissao.isValid() || admissao.daysTo(acerto) <= 365)
        return {};
    if (sindicalizado && sindicato) {
        const Sindicato &s = *sindicato;
        return {s.nome.trimmed(), s.rua.trimmed() + QStringLiteral(", ") + s.bairro.trimmed() + QStringLiteral(", ")
                                      + s.cidade.trimmed() + QLatin1Char('-') + s.estado.trimmed()};
    }
    return {razaoSocial.trimmed(), QStringLiteral("Em nosso Escritório")};
}

std::optional<Sindicato> buscaSindicato(Database *db, Transaction *tr, const QString &cdsind)
{
    if (cdsind.trimmed().isEmpty())
        return std::nullopt;
    Query q(db, tr);
    q.setSql(QStringLiteral("select NOMESIND, RUA, BAIRRO, CIDADE, ESTADO from O_SIND where CDSIND = :c"));
    q.setParam(QStringLiteral("c"), cdsind.trimmed());
    q.open();
    if (q.eof())
        return std::nullopt;
    return Sindicato{q.asString(QStringLiteral("NOMESIND")), q.asString(QStringLiteral("RUA")),
                     q.asString(QStringLiteral("BAIRRO")), q.asString(QStringLiteral("CIDADE")),
                     q.asString(QStringLiteral("ESTADO"))};
}

void gravaAvisoPrevio(Dataset *folha, Transaction *tr, ItemAviso item, const QDate &aviso)
{
    folha->edit();
    try {
        folha->setValue(QStringLiteral("DTAVISO"), aviso.isValid() ? QVariant(aviso) : QVariant(QMetaType(QMetaType::QDate)));
        folha->setValue(QStringLiteral("AVISO"), aviso.isValid() ? letraDoItem(item) : QStringLiteral(" "));
        folha->post();
    } catch (...) {
        folha->cancel();
        throw;
    }
    tr->commitRetaining();
}

} // namespace kx::payroll
