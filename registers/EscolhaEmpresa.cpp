#include "registers/EscolhaEmpresa.h"

#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DialogService.h"
#include "registers/UEmpresas.h"

namespace kx::registers {

kx::data::ConsultaSql consultaPesquisaEmpresas(const QString &texto)
{
    const kx::data::SqlCondition condicao = kx::data::companyCodeOrName(texto);
    kx::data::ConsultaSql consulta{QStringLiteral("select * from O_Empresa"), condicao.params};
    if (!condicao.sql.isEmpty())
        consulta.sql += QStringLiteral("\nWhere ") + condicao.sql;
    consulta.sql += QStringLiteral("\nORDER BY cod_emp");
    return consulta;
}

QVariant escolheEmpresa(QWidget *parent, const QString &texto)
{
    Dataset *empresas = DM->OS_Empresas;
    kx::data::reabre(empresas, consultaPesquisaEmpresas(texto));
    const int encontradas = empresas->recordCount();
    if (encontradas == 0) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
        kx::data::reabre(empresas, consultaPesquisaEmpresas(QString()));
    }
    if (encontradas != 1) {
        TfrmEmpresas escolha(parent);
        escolha.setTag(1);
        escolha.showModal();
    }
    if (!empresas->isOpen() || !empresas->hasCurrentRow())
        return QVariant();
    return empresas->value(QStringLiteral("COD_EMP"));
}

} // namespace kx::registers
