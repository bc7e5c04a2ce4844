#include "bookkeeping/RR_Termo.h"

#include "bookkeeping/BookForm.h"
#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/RepresentationLetter.h"
#include "platform/print/TextReportOutput.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx::bookkeeping {

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString DateMask = QStringLiteral("!99/99/9999;1;_");

// The year a term starts on: that of the day 200 days ago, so that early in
// a year the terms are of the year just ended.
QString defaultTermYear()
{
    return QString::number(kx::clock::today().addDays(-200).year());
}

Dataset *companies()
{
    Dataset *emp = DM ? DM->OS_Empresas : nullptr;
    return emp && emp->isOpen() && !emp->isEmpty() ? emp : nullptr;
}

QString dateText(const QVariant &v)
{
    return v.isNull() ? QString() : v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

TRF_Termo::TRF_Termo(std::optional<int> bookkeepingYear, QWidget *parent)
    : kx::ui::Form(parent)
    , m_bookkeepingYear(bookkeepingYear)
{
    setObjectName(QStringLiteral("TRF_Termo"));
    setWindowTitle(QStringLiteral("Termo de Abertura / Encerramento"));
    auto *root = new QVBoxLayout(this);

    QStringList books;
    for (const TermBook &b : termBooks())
        books << b.item;
    auto group = [this](const char *name, const QString &title, const QStringList &items) {
        auto *g = new kx::ui::RadioGroup(title, items, this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    RadioGroup2 = group("RadioGroup2", QStringLiteral(" Livro "), books);
    RadioGroup2->setColumns(2);
    RadioGroup1 = group("RadioGroup1", QStringLiteral(" Tipo de Termo "),
                        {QStringLiteral("Abertura"), QStringLiteral("Encerramento")});
    RadioGroup1->setColumns(2);
    RadioGroup3 = group("RadioGroup3", QStringLiteral(" Forma do Termo "),
                        {QStringLiteral(" mecanicamente de"), QStringLiteral(" eletronicamente de"),
                         QStringLiteral(" de")});
    RadioGroup3->setColumns(3);
    RadioGroup4 = group("RadioGroup4", QStringLiteral(" Inicio do Termo"),
                        {QStringLiteral(" Contem este conjunto de formularios com"),
                         QStringLiteral(" Contem o presente livro")});
    RadioGroup1->setItemIndex(0);
    RadioGroup3->setItemIndex(0);
    RadioGroup4->setItemIndex(0);
    root->addWidget(RadioGroup2);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(RadioGroup1);
    kinds->addWidget(RadioGroup3);
    root->addLayout(kinds);
    root->addWidget(RadioGroup4);

    auto edit = [this](const char *name, const QString &text = {}) {
        auto *e = new QLineEdit(text, this);
        e->setObjectName(QString::fromLatin1(name));
        return e;
    };
    auto dateEdit = [this](const char *name) {
        auto *e = new kx::ui::MaskedEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setEditMask(DateMask);
        return e;
    };
    cpat = edit("cpat");
    cpat->setMaxLength(4);
    edtLivro = edit("edtLivro");
    edtDataa = dateEdit("edtDataa");
    edtDatae = dateEdit("edtDatae");
    MaskEdit1 = dateEdit("MaskEdit1");
    Label7 = new QLabel(QStringLiteral("Último lancamento efetuado em :"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    edtNumOrdem = edit("edtNumOrdem", QStringLiteral("1"));
    Edit2 = edit("Edit2", QStringLiteral("1"));
    Edit3 = edit("Edit3");
    edtExtenso = edit("edtExtenso");
    DBEdit23 = new kx::ui::DataEdit(this);
    DBEdit23->setObjectName(QStringLiteral("DBEdit23"));
    if (DM && DM->OS_Empresas)
        DBEdit23->bind(DM->OS_Empresas, QStringLiteral("RJUNTA"));
    Edit4 = edit("Edit4");
    Edit4->setMaxLength(30); // LOCALREG
    Edit5 = edit("Edit5", TermDateWording);
    Edit5->setMaxLength(50);

    auto *left = new QFormLayout;
    left->addRow(QStringLiteral("Ano :"), cpat);
    left->addRow(QStringLiteral("Nome do Livro :"), edtLivro);
    left->addRow(QStringLiteral("Data de Abertura :"), edtDataa);
    left->addRow(QStringLiteral("Data de Enceramento :"), edtDatae);
    left->addRow(Label7, MaskEdit1);
    auto *right = new QFormLayout;
    right->addRow(QStringLiteral("Número de Ordem :"), edtNumOrdem);
    right->addRow(QStringLiteral("Página Inicial :"), Edit2);
    right->addRow(QStringLiteral("Página Final :"), Edit3);
    right->addRow(QStringLiteral("Extenso da Página Final :"), edtExtenso);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    root->addLayout(columns);

    auto *registry = new QGridLayout;
    registry->addWidget(new QLabel(QStringLiteral("Número de Registro na JUCEES:"), this), 0, 0);
    registry->addWidget(DBEdit23, 0, 1);
    registry->addWidget(Edit4, 1, 0);
    registry->addWidget(Edit5, 1, 1);
    root->addLayout(registry);

    auto check = [this](const char *name, const QString &caption) {
        auto *c = new QCheckBox(caption, this);
        c->setObjectName(QString::fromLatin1(name));
        return c;
    };
    cb_arqdig = check("cb_arqdig", QStringLiteral("Não imprimir a numeração de páginas (Arquivo Digital)"));
    root->addWidget(cb_arqdig);
    StaticText1 = new QLabel(QStringLiteral("OUTRA INFORMAÇOES A ACRESCENTAR"), this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    edtOutra = new QPlainTextEdit(this);
    edtOutra->setObjectName(QStringLiteral("edtOutra"));
    edtOutra->setFixedHeight(64);
    CheckBox1 = check("CheckBox1", QStringLiteral("Imprime declaração de Autorização de Impressão Eletrônica"));
    CheckBox1->hide();
    CheckBox2 = check("CheckBox2", QStringLiteral("Imprime Informações a acrescentar ?"));
    auto *other = new QHBoxLayout;
    auto *memo = new QVBoxLayout;
    memo->addWidget(StaticText1);
    memo->addWidget(edtOutra);
    other->addLayout(memo, 1);
    other->addWidget(CheckBox2);
    root->addLayout(other);

    dir_pdf = new QLabel(QStringLiteral("dir_pdf"), this);
    dir_pdf->setObjectName(QStringLiteral("dir_pdf"));
    dir_pdf->hide();

    auto *buttons = new QHBoxLayout;
    btnImp = new QPushButton(QStringLiteral("Imprimir / Visualizar"), this);
    btnImp->setObjectName(QStringLiteral("btnImp"));
    btnImp->setEnabled(false);
    btnFec = new QPushButton(QStringLiteral("&Fechar"), this);
    btnFec->setObjectName(QStringLiteral("btnFec"));
    for (QPushButton *b : {btnImp, btnFec}) {
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->insertStretch(0);
    root->addLayout(buttons);

    Label7->hide();
    MaskEdit1->hide();

    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, &TRF_Termo::RadioGroup2Click);
    for (kx::ui::RadioGroup *g : {RadioGroup1, RadioGroup3, RadioGroup4})
        connect(g, &kx::ui::RadioGroup::itemClicked, this, &TRF_Termo::RadioGroup1Click);
    connect(cpat, &QLineEdit::textChanged, this, &TRF_Termo::cpatChange);
    new contabil::EventHook(cpat, QEvent::FocusOut, [this] { cpatExit(); });
    new contabil::EventHook(Edit3, QEvent::FocusOut, [this] { Edit3Exit(); });
    new contabil::EventHook(edtDataa, QEvent::FocusOut, [this] { edtDataaExit(); });
    connect(btnImp, &QPushButton::clicked, this, &TRF_Termo::btnImpClick);
    connect(btnFec, &QPushButton::clicked, this, &TRF_Termo::btnFecClick);
    onKey(Qt::Key_F9, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1,
                                     {{QStringLiteral("FontSize"), QStringLiteral("10")}});
    });
}

void TRF_Termo::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

int TRF_Termo::company() const
{
    return workingCompanyValue("COD_EMP").toInt();
}

int TRF_Termo::bookYear() const
{
    // Away from the bookkeeping form its year is not at hand: the term's own.
    if (m_bookkeepingYear)
        return *m_bookkeepingYear;
    return cpat->text().trimmed().toInt();
}

void TRF_Termo::choose(kx::ui::RadioGroup *group, int index, void (TRF_Termo::*handler)())
{
    if (group->itemIndex() == index)
        return;
    group->setItemIndex(index);
    (this->*handler)();
}

void TRF_Termo::FormShow()
{
    if (Tag() == 1 && m_bookkeepingYear)
        dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), company(), *m_bookkeepingYear));
    if (Dataset *emp = companies()) {
        m_editingBefore = emp->state() != Dataset::State::Browse;
        kx::data::reabre(DM->OS_Socios, {QStringLiteral("SELECT * from O_Socios where cod_emp = :emp"),
                                         {{QStringLiteral("emp"), emp->value(QStringLiteral("COD_EMP"))}}});
    }
    const RegistryWording wording = registryWording(workingCompanyText("RJUNTA"));
    Edit4->setText(wording.wording);
    choose(RadioGroup4, wording.start, &TRF_Termo::RadioGroup1Click);
    choose(RadioGroup3, wording.form, &TRF_Termo::RadioGroup1Click);
    Edit5->setText(TermDateWording);
    cpat->setText(m_termYear ? QString::number(*m_termYear) : defaultTermYear());
    edtDataa->setValue(QStringLiteral("01/01/") + cpat->text());
    edtDatae->setValue(QStringLiteral("31/12/") + cpat->text());
    edtOutra->setPlainText(termExtraLines(cpat->text()).join(QLatin1Char('\n')));
    if (Tag() == 2)
        choose(RadioGroup2, TermEmployees, &TRF_Termo::RadioGroup2Click);
    unsetCursor();
    edtNumOrdem->setFocus();
}

void TRF_Termo::showLastEntry()
{
    Label7->show();
    MaskEdit1->show();
}

void TRF_Termo::RadioGroup2Click()
{
    const int book = RadioGroup2->itemIndex();
    Label7->hide();
    MaskEdit1->hide();
    if (cpat->text().trimmed().isEmpty())
        cpat->setText(defaultTermYear());
    if (book == TermJournal || book == TermLedger)
        cpat->setText(workingCompanyText("MACON"));
    if (isFiscalTermBook(book) && RadioGroup1->itemIndex() == 1)
        showLastEntry();
    if (isFiscalTermBook(book)) {
        Edit3->setText(QStringLiteral("50"));
        edtExtenso->setText(QStringLiteral("Cinquenta"));
    }
    edtDataa->setValue(QStringLiteral("01/01/") + cpat->text());
    edtDatae->setValue(QStringLiteral("31/12/") + cpat->text());
    if (book == TermJournal) {
        const int pages = closingTermPage(journalLastPage(
            workingCompanyValue("DIARIO_PF"), workingCompanyValue("DR_PF"), workingCompanyValue("BALANCO_PF")));
        Edit3->setText(QString::number(pages));
        edtExtenso->setText(lastPageWords(pages));
        const OrderNumber order = bookOrderNumber(workingCompanyValue("DATAF").toDateTime().date(), bookYear());
        if (order.foundationMissing)
            dialogs().message(MessageKind::Warning, MsgOrdemSemFundacao);
        edtNumOrdem->setText(QString::number(order.number));
    }
    if (book >= 0 && book < termBooks().size())
        edtLivro->setText(termBooks().at(book).name);
    RadioGroup1->setFocus();
}

void TRF_Termo::RadioGroup1Click()
{
    if (isFiscalTermBook(RadioGroup2->itemIndex()) && RadioGroup1->itemIndex() == 1)
        showLastEntry();
    if (Edit3->text().isEmpty())
        Edit3->setText(QStringLiteral("0"));
    cpat->setFocus();
}

void TRF_Termo::Edit3Exit()
{
    bool ok = false;
    const double page = QString(Edit3->text().trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    // A box that does not hold a number is named when the term is printed.
    edtExtenso->setText(ok ? lastPageWords(page) : QString());
}

void TRF_Termo::cpatChange()
{
    btnImp->setEnabled(!cpat->text().isEmpty());
}

void TRF_Termo::cpatExit()
{
    edtOutra->setPlainText(termExtraLines(cpat->text()).join(QLatin1Char('\n')));
}

void TRF_Termo::edtDataaExit()
{
    edtDatae->setValue(QStringLiteral("31/12/") + cpat->text());
}

TermInput TRF_Termo::termInput() const
{
    TermInput in;
    in.book = RadioGroup2->itemIndex();
    in.closing = RadioGroup1->itemIndex() == 1;
    in.startText = RadioGroup4->items().value(RadioGroup4->itemIndex());
    in.formText = RadioGroup3->items().value(RadioGroup3->itemIndex());
    in.year = cpat->text().trimmed();
    in.bookYear = m_bookkeepingYear ? QString::number(*m_bookkeepingYear) : in.year;
    in.bookName = edtLivro->text();
    in.openingDate = edtDataa->text();
    in.closingDate = edtDatae->text();
    in.lastEntry = MaskEdit1->text();
    in.order = edtNumOrdem->text();
    in.first = Edit2->text();
    in.last = Edit3->text();
    in.registryWording = Edit4->text();
    in.dateWording = Edit5->text();
    in.digitalFile = cb_arqdig->isChecked();
    in.extraLines = CheckBox2->isChecked();
    in.extra = edtOutra->toPlainText().split(QLatin1Char('\n'));

    auto text = workingCompanyText;
    in.company.party = {text("RAZAO_SOCIAL"), text("CPF_CNPJ"), text("INSCRICAO_ESTADUAL"), text("ENDERECO"),
                        text("NUMERO"),       text("COMPLEMENTO"), text("BAIRRO"),           text("CIDADE"),
                        text("ESTADO"),       text("CEP")};
    in.company.municipalRegistration = text("INSCRICAO_MUNICIPAL");
    in.company.registration = text("RJUNTA");
    in.company.registrationDate = dateText(workingCompanyValue("DTJUNTA"));

    if (Dataset *socios = DM ? DM->OS_Socios : nullptr; socios && socios->isOpen()) {
        auto s = [socios](const char *column) { return socios->field(QString::fromLatin1(column))->asString(); };
        for (socios->first(); !socios->eof(); socios->next())
            in.partners << Signer{s("NOME_SOCIO"), s("CARGO"), s("CPF"), s("CI"), s("ASSINA") == QLatin1String("S")};
    }
    if (Dataset *var = DM ? DM->OS_Variavel : nullptr; var && var->isOpen() && !var->isEmpty()) {
        auto v = [var](const char *column) { return var->field(QString::fromLatin1(column))->asString(); };
        in.accountant = {v("CONTADOR"), v("QUALIFICACAO"), v("NUM_CRC"), v("ESTADO_CRC"), v("CPF_CNPJ_CONTADOR")};
    }
    return in;
}

void TRF_Termo::btnImpClick()
{
    const TermInput in = termInput();
    try {
        checkTermInput(in);
    } catch (const BookFieldError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return;
    }
    if (!(Tag() == 1 && m_bookkeepingYear))
        dir_pdf->setText(digitalBookFolder(kx::sys::programFolder(), company(), in.year.toInt()));
    const QString folder = dir_pdf->text();
    kx::print::previewTextReport(
        QStringLiteral("Termo"), [&](kx::print::TextPrintJob &job) { writeTerm(job, in); },
        [&](kx::print::TextPrintJob &job) {
            if (in.digitalFile)
                saveBookPdf(job, folder, termPdfName(in.closing));
        });
}

void TRF_Termo::btnFecClick()
{
    if (Dataset *emp = companies()) {
        if (emp->state() == Dataset::State::Browse)
            emp->edit();
        emp->setValue(QStringLiteral("LOCALREG"), Edit4->text());
        emp->post();
        DM->Tran_Main->commitRetaining();
    }
    accept();
}

void TRF_Termo::reject()
{
    // Closed without "&Fechar": a registration number typed stays unsaved.
    if (Dataset *emp = companies(); emp && !m_editingBefore && emp->state() != Dataset::State::Browse)
        emp->cancel();
    kx::ui::Form::reject();
}

void registraTermo()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_Termo"), [](QWidget *parent, int tag, const QVariantMap &values) {
        std::optional<int> year;
        if (auto *contabil = qobject_cast<TCF_CONTABIL *>(parent); contabil && contabil->ledger().year > 0)
            year = contabil->ledger().year;
        TRF_Termo form(year, parent);
        form.setTag(tag);
        if (values.contains(QStringLiteral("ano")))
            form.setTermYear(values.value(QStringLiteral("ano")).toInt());
        form.showModal();
    });
}

} // namespace kx::bookkeeping
