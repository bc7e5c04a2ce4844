#include "bookkeeping/closing/StatementForm.h"

#include "bookkeeping/Ledger.h"
#include "platform/db/Query.h"
#include "platform/ui/Form.h"
#include "platform/ui/MaskedEdit.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace kx::bookkeeping {

kx::ui::MaskedEdit *statementDateEdit(QWidget *parent, const char *name)
{
    auto *e = new kx::ui::MaskedEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setEditMask(QStringLiteral("99/99/9999;1;_"));
    e->setMaximumWidth(110);
    return e;
}

QLabel *statementHeading(QWidget *parent, const QString &text)
{
    auto *heading = new QLabel(text, parent);
    heading->setStyleSheet(QStringLiteral("background: navy; color: white; font-weight: bold; padding: 4px"));
    heading->setWordWrap(true);
    return heading;
}

StatementButtons addStatementButtons(kx::ui::Form *form, QBoxLayout *layout)
{
    StatementButtons b;
    b.run = new QPushButton(QStringLiteral("&Gerar Relatório"), form);
    b.run->setObjectName(QStringLiteral("BitBtn3"));
    b.close = new QPushButton(QStringLiteral("&Fechar"), form);
    b.close->setObjectName(QStringLiteral("btnFec"));
    for (QPushButton *button : {b.run, b.close}) {
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    form->setCloseButton(b.close);
    QObject::connect(b.close, &QPushButton::clicked, form, &QDialog::reject);
    return b;
}

StatementHead statementHead(const Ledger &ledger)
{
    auto emp = openQuery(ledger, QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ from O_EMPRESA where COD_EMP = :emp"),
                         {{QStringLiteral("emp"), ledger.company}});
    if (emp->eof())
        return {};
    return {emp->asString(QStringLiteral("RAZAO_SOCIAL")), emp->asString(QStringLiteral("CPF_CNPJ"))};
}

} // namespace kx::bookkeeping
