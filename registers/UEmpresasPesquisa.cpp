#include "registers/UEmpresasPesquisa.h"

#include "platform/db/Dataset.h"

#include <QStringList>

namespace kx::registers {

void reabre(Dataset *dataset, const ConsultaSql &consulta)
{
    dataset->close();
    dataset->setSelectSql(consulta.sql);
    dataset->setParams(consulta.params);
    dataset->open();
}

ConsultaSql consultaEmpresas(int atividade, int ordem, const QString &pesquisa, const QVariant &restrita)
{
    ConsultaSql c;
    QStringList condicoes;
    if (!restrita.toString().trimmed().isEmpty()) {
        condicoes << QStringLiteral("cod_emp = :restrita");
        c.params.insert(QStringLiteral("restrita"), restrita.toString().trimmed().toInt());
    }
    if (atividade == 0)
        condicoes << QStringLiteral("ativa = 'S'");
    else if (atividade == 1)
        condicoes << QStringLiteral("ativa = 'N'");
    const QString texto = pesquisa.trimmed();
    if (!texto.isEmpty()) {
        if (!texto.at(0).isDigit()) {
            condicoes << QStringLiteral("upper(razao_social) like :nome");
            c.params.insert(QStringLiteral("nome"), QLatin1Char('%') + texto.toUpper() + QLatin1Char('%'));
        } else {
            bool ok = false;
            const int codigo = texto.toInt(&ok);
            if (ok) {
                condicoes << QStringLiteral("cod_emp = :emp");
                c.params.insert(QStringLiteral("emp"), codigo);
            } else {
                condicoes << QStringLiteral("1 = 0");
            }
        }
    }
    c.sql = QStringLiteral("select * from O_empresa");
    if (!condicoes.isEmpty())
        c.sql += QStringLiteral("\nWHERE ") + condicoes.join(QStringLiteral("\nAND "));
    static const char *const ordens[] = {"ORDER BY cod_emp", "ORDER BY razao_social", "ORDER BY cpf_cnpj",
                                         "ORDER BY cidade,bairro"};
    c.sql += QLatin1Char('\n') + QLatin1String(ordens[ordem >= 0 && ordem < 4 ? ordem : 1]);
    return c;
}

ConsultaSql consultaSocios(const QVariant &codEmp)
{
    return {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"), {{QStringLiteral("emp"), codEmp}}};
}

ConsultaSql consultaCCusto(const QVariant &codEmp)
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
