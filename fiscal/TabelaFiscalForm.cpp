#include "fiscal/TabelaFiscalForm.h"

#include "platform/db/Dataset.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

TabelaFiscalForm::TabelaFiscalForm(const QString &objeto, const QString &titulo, std::function<Dataset *()> dataset,
                                   const QString &selecao, QWidget *parent, bool gravaNaBarra)
    : kx::registers::RegistroEditorForm(objeto, titulo, std::move(dataset), parent, gravaNaBarra)
{
    defineSelecao(selecao);
    // As designed: Novo, Editar and Fechar; the moves wait for a first move.
    Barra->ligaMovimentos(false);
    fechaComEnter(true);
}

void TabelaFiscalForm::FormShow()
{
    if (tabela()->isOpen())
        mostraGrade();
    else
        reabre();
    PageControl1->setCurrentWidget(TabPes);
}

void TabelaFiscalForm::FormClose()
{
}

void TabelaFiscalForm::salvarSegue(QLineEdit *edit)
{
    connect(edit, &QLineEdit::textChanged, this, [this] { edtCodChange(); });
}
