#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kx::bookkeeping {
struct Ledger;
}

namespace kx::ui {
class Form;
class MaskedEdit;
}

// What the statement forms of the year share: their date edits, the navy
// heading strip and the "&Gerar Relatório" / "&Fechar" pair.
namespace kx::bookkeeping {

kx::ui::MaskedEdit *statementDateEdit(QWidget *parent, const char *name);
QLabel *statementHeading(QWidget *parent, const QString &text);

struct StatementButtons
{
    QPushButton *run = nullptr;   // "&Gerar Relatório" (BitBtn3)
    QPushButton *close = nullptr; // "&Fechar" (btnFec), Esc too; closes the form
};
StatementButtons addStatementButtons(kx::ui::Form *form, QBoxLayout *layout);

// The company's RAZAO_SOCIAL and CPF_CNPJ, as the statements head their pages.
struct StatementHead
{
    QString name;
    QString cnpj;
};
StatementHead statementHead(const Ledger &ledger);

} // namespace kx::bookkeeping
