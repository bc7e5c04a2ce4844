#pragma once

// What the service form's source files share: the working company, the
// period texts and the making of its controls.

#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QDate>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QVariant>

namespace kx::services::forma {

inline QVariant empresa()
{
    return DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
}

inline QString daEmpresa(const char *coluna)
{
    return DM->OS_Empresas->field(QLatin1String(coluna))->asString().trimmed();
}

inline double numeroDaEmpresa(const char *coluna)
{
    return DM->OS_Empresas->field(QLatin1String(coluna))->asDouble();
}

inline QDate dataDoTexto(const QString &t)
{
    return QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
}

inline QString textoData(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

inline QPushButton *botao(QWidget *pai, QLayout *layout, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    if (layout)
        layout->addWidget(b);
    return b;
}

inline QLineEdit *edit(QWidget *pai, const char *nome, int max = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (max > 0)
        e->setMaxLength(max);
    return e;
}

inline void reabre(Dataset *ds, const QString &sql, const QVariantMap &valores = {})
{
    kx::data::reabre(ds, {sql, valores});
}

} // namespace kx::services::forma
