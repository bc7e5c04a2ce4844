#include "bookkeeping/LalurBookForm.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/LalurEntries.h"
#include "platform/db/DbError.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/print/TextPrintJob.h"
#include "platform/print/TextReportOutput.h"
#include "platform/ui/DialogService.h"

#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace kx::bookkeeping::lalur;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

// Moving the mouse over a button gives it the focus.
class FocusOnHover : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            static_cast<QWidget *>(watched)->setFocus();
        return false;
    }
};

QLineEdit *field(QFormLayout *layout, QWidget *parent, const char *name, const QString &label, const QString &value)
{
    auto *edit = new QLineEdit(value, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    layout->addRow(label, edit);
    return edit;
}

} // namespace

TCR_Lalur::TCR_Lalur(int year, QWidget *parent)
    : kx::ui::Form(parent), m_year(year)
{
    setObjectName(QStringLiteral("CR_Lalur"));
    setWindowTitle(QStringLiteral("Relatório Lalur"));
    auto *root = new QVBoxLayout(this);
    auto *group = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *form = new QFormLayout(group);
    edtPagina = field(form, group, "edtPagina", QStringLiteral("Número da Próxima Página :"), QStringLiteral("2"));
    edtOrdem = field(form, group, "edtOrdem", QStringLiteral("Número de Ordem :"), QStringLiteral("1"));
    edtMesi = field(form, group, "edtMesi", QStringLiteral("Mês Inicial :"), QStringLiteral("01"));
    edtMesf = field(form, group, "edtMesf", QStringLiteral("Mês Final :"), QStringLiteral("12"));
    chkAssina = new QCheckBox(QStringLiteral("Imprime Assinatura nos relatórios ?"), group);
    chkAssina->setObjectName(QStringLiteral("chkAssina"));
    chkAssina->setChecked(true);
    form->addRow(chkAssina);
    root->addWidget(group);

    auto *hover = new FocusOnHover(this);
    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        b->installEventFilter(hover);
        root->addWidget(b);
        return b;
    };
    btnParteB = button("btnParteB", QStringLiteral("&Controle de valores (Parte B)"));
    btnParteA = button("btnParteA", QStringLiteral("&Apuração do lucro real (Parte A)"));
    btnLancamentos = button("btnLancamentos", QStringLiteral("&Lançamentos do registro de apuração do lucro"));
    btnFechar = button("btnFechar", QStringLiteral("Fechar"));
    connect(btnParteB, &QPushButton::clicked, this, [this] { imprime(Printout::PartB); });
    connect(btnParteA, &QPushButton::clicked, this, [this] { imprime(Printout::PartASummary); });
    connect(btnLancamentos, &QPushButton::clicked, this, [this] { imprime(Printout::PartAFull); });
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);
    setCloseButton(btnFechar);
}

TCR_Lalur::~TCR_Lalur() = default;

LalurBookFields TCR_Lalur::fields() const
{
    LalurBookFields f;
    f.firstPage = edtPagina->text();
    f.firstMonth = edtMesi->text();
    f.finalMonth = edtMesf->text();
    f.signature = chkAssina->isChecked();
    return f;
}

bool TCR_Lalur::imprime(Printout which)
{
    const kx::bookkeeping::Ledger ledger{DM->DB_Main, DM->Tran_Main, kx::bookkeeping::workingCompanyValue("COD_EMP").toInt(), m_year};
    std::unique_ptr<LalurBook> book;
    try {
        book = std::make_unique<LalurBook>(ledger, fields());
    } catch (const kx::bookkeeping::BookFieldError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return false;
    }
    return kx::print::previewTextReport(QStringLiteral("Relatório - Lalur - Parte B"),
                                        [&](kx::print::TextPrintJob &job) {
                                            switch (which) {
                                            case Printout::PartB: book->writePartB(job); break;
                                            case Printout::PartASummary: book->writePartASummary(job); break;
                                            case Printout::PartAFull: book->writePartA(job); break;
                                            }
                                        });
}

void TCR_Lalur::done(int result)
{
    // The LALUR tab goes on showing the company's chart and the whole year.
    const int emp = kx::bookkeeping::workingCompanyValue("COD_EMP").toInt();
    try {
        kx::data::reabre(DM->CS_Planol, chartQuery(emp));
        kx::data::reabre(DM->CS_Lancal, entriesQuery(emp, m_year));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    kx::ui::Form::done(result);
}
