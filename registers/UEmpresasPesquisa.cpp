#include "registers/UEmpresasPesquisa.h"

#include "data/LiteralSearch.h"

#include <QStringList>

namespace kx::registers {

kx::data::ConsultaSql consultaEmpresas(int atividade, int ordem, const QString &pesquisa, const QVariant &restrita)
{
    return consultaEmpresas(FiltroEmpresas{atividade, ordem >= 0 && ordem < 4 ? ordem : 1, pesquisa, restrita, {}});
}

kx::data::ConsultaSql consultaEmpresas(const FiltroEmpresas &filtro)
{
    kx::data::ConsultaSql c;
    QStringList condicoes;
    if (!filtro.restrita.toString().trimmed().isEmpty()) {
        condicoes << QStringLiteral("cod_emp = :restrita");
        c.params.insert(QStringLiteral("restrita"), filtro.restrita.toString().trimmed().toInt());
    }
    if (filtro.atividade == 0)
        condicoes << QStringLiteral("ativa = 'S'");
    else if (filtro.atividade == 1)
        condicoes << QStringLiteral("ativa = 'N'");
    const kx::data::SqlCondition busca = kx::data::companyCodeOrName(filtro.pesquisa);
    const kx::data::SqlCondition &extra = busca.sql.isEmpty() ? filtro.semPesquisa : busca;
    if (!extra.sql.isEmpty()) {
        condicoes << extra.sql;
        c.params.insert(extra.params);
    }
    c.sql = QStringLiteral("select * from O_empresa");
    if (!condicoes.isEmpty())
        c.sql += QStringLiteral("\nWHERE ") + condicoes.join(QStringLiteral("\nAND "));
    static const char *const ordens[] = {"ORDER BY cod_emp", "ORDER BY razao_social", "ORDER BY cpf_cnpj",
                                         "ORDER BY cidade,bairro"};
    if (filtro.ordem >= 0 && filtro.ordem < 4)
        c.sql += QLatin1Char('\n') + QLatin1String(ordens[filtro.ordem]);
    return c;
}

kx::data::ConsultaSql consultaSocios(const QVariant &codEmp)
{
    return {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"), {{QStringLiteral("emp"), codEmp}}};
}

kx::data::ConsultaSql consultaCCusto(const QVariant &codEmp)
{
    return {QStringLiteral("SELECT * FROM O_Ccusto\nwhere cod_emp = :emp\nORDER BY cod_ccusto"),
            {{QStringLiteral("emp"), codEmp}}};
}

} // namespace kx::registers

#include "platform/db/DatasetModel.h"

#include <QPalette>

namespace kx::registers {

QColor CorEmpresaDelegate::corDoTexto(const QModelIndex &index) const
{
    const auto *modelo = qobject_cast<const DatasetModel *>(index.model());
    const int ativa = modelo ? modelo->columnOfField(QStringLiteral("ATIVA")) : -1;
    const bool inativa = ativa >= 0 && index.sibling(index.row(), ativa).data().toString().trimmed() != QLatin1String("S");
    return inativa ? QColor(Qt::red) : QColor(Qt::black);
}

void CorEmpresaDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    const QColor cor = corDoTexto(index);
    option->palette.setColor(QPalette::Text, cor);
    option->palette.setColor(QPalette::HighlightedText, cor);
}

} // namespace kx::registers
