#include "bookkeeping/CU_Historico.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;

const QStringList TCF_Historico::Lotes = {QStringLiteral("NNN"), QStringLiteral("PES"), QStringLiteral("PDT"),
                                          QStringLiteral("PCH"), QStringLiteral("ENT"), QStringLiteral("SAI"),
                                          QStringLiteral("SER"), QStringLiteral("IMP")};

namespace {

const char *const TabCaptions[] = {"HISTÓRICO PADRÃO ", "IMP PESSOAL-PES ", "IMP PESSOAL-PDT ", " IMP PESSOAL-PCH ",
                                   "IMP ENTRADAS-ENT ", "IMP SAIDAS-SAI ", "IMP SERVIÇOS-SER ", "IMP IMPOSTOS-IMP "};
const char *const LoteChoices[] = {"Normal     (NNN)",
                                   "Pessoal    (PES - Varios Déd p/ Vários Cred)",
                                   "Pessoal    (PDT - Detalhado 1 Deb p/1 Cred)",
                                   "Pessoal    (PCH - Puxa os cód. do CH)",
                                   "Entradas   (ENT)",
                                   "Saidas      (SAI)",
                                   "Serviços   (SER)",
                                   "Impostos   (IMP)",
                                   "Todos"};

int workingCompany()
{
    return DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty()
               ? DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger()
               : 0;
}

} // namespace

TCF_Historico::TCF_Historico(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("TCF_Historico"));
    setWindowTitle(QStringLiteral("Históricos Padrão"));
    auto *layout = new QVBoxLayout(this);
    SpeedButton1 = new QPushButton(QStringLiteral("Importar Histórico Padrão ou de outra empresa"), this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    layout->addWidget(SpeedButton1);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);
    for (int i = 0; i < Lotes.size(); ++i) {
        auto *list = new QTableWidget(0, 5);
        list->setObjectName(QStringLiteral("Lista") + Lotes[i]);
        list->setHorizontalHeaderLabels({QStringLiteral("Cód."), QStringLiteral("Histórico"), QStringLiteral("Débito"),
                                         QStringLiteral("Crédito"), QStringLiteral("Tipo Histórico")});
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->horizontalHeader()->setStretchLastSection(true);
        PageControl1->addTab(list, QString::fromUtf8(TabCaptions[i]));
        Listas << list;
    }
    TabImporta = new QWidget;
    PageControl1->addTab(TabImporta, QStringLiteral("IMPORTA"));
    auto *g = new QGridLayout(TabImporta);
    RadioGroup1 = new QButtonGroup(TabImporta);
    int row = 0;
    g->addWidget(new QLabel(QStringLiteral("Escolha a Opção"), TabImporta), row++, 0);
    for (int i = 0; i < 9; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(LoteChoices[i]), TabImporta);
        RadioGroup1->addButton(b, i);
        g->addWidget(b, row++, 0);
    }
    RadioGroup1->button(8)->setChecked(true);
    RadioGroup2 = new QButtonGroup(TabImporta);
    g->addWidget(new QLabel(QStringLiteral("Importar histórico"), TabImporta), 0, 1);
    const char *sources[] = {"De outra empresa", "Padrão"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(sources[i]), TabImporta);
        RadioGroup2->addButton(b, i);
        g->addWidget(b, 1 + i, 1);
    }
    RadioGroup2->button(1)->setChecked(true);
    edtPesEmp = new QLineEdit(TabImporta);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    lblEmpresa = new QLabel(TabImporta);
    g->addWidget(edtPesEmp, 3, 1);
    g->addWidget(lblEmpresa, 4, 1);
    BitBtn2 = new QPushButton(QStringLiteral("Confirme a Importação"), TabImporta);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    g->addWidget(BitBtn2, 5, 1);
    Gauge1 = new QProgressBar(this);
    layout->addWidget(Gauge1);
    RadioGroup2Click();

    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(edtPesEmp, &QLineEdit::editingFinished, this, &TCF_Historico::edtPesEmpExit);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_Historico::BitBtn2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(TabImporta); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0 && index < Lotes.size())
            TabShow(index);
    });
}

void TCF_Historico::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (nAno == 0 && CF_CONTABIL)
        nAno = CF_CONTABIL->nAno;
    FormShow();
}

void TCF_Historico::FormShow()
{
    const int start = Tag() >= 1 && Tag() <= 7 ? Tag() : 0;
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentIndex(start);
    TabShow(start);
}

kx::historico::HistoricoImport TCF_Historico::importer() const
{
    const int user = DM->OS_Usuario->isOpen() && !DM->OS_Usuario->isEmpty()
                         ? DM->OS_Usuario->field(QStringLiteral("COD_USUARIO"))->asInteger()
                         : 0;
    return kx::historico::HistoricoImport(DM->DB_Main, DM->Tran_Main, workingCompany(), user);
}

kx::chart::CopyDialogs TCF_Historico::importDialogs()
{
    kx::chart::CopyDialogs d;
    d.confirm = [](const QString &q) { return dialogs().confirm(q); };
    d.error = [](const QString &m) { dialogs().message(MessageKind::Error, m); };
    d.progress = [this](int p) { Gauge1->setValue(p); };
    return d;
}

// The file is read before anything is emptied: a missing file changes nothing.
QStringList TCF_Historico::standardTables() const
{
    return kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")));
}

int TCF_Historico::countOf(const QString &table, const QString &kind) const
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select count(*) from %1 where COD_EMP = :emp and COD_LOTE = :kind").arg(table));
    q.setParam(QStringLiteral("emp"), workingCompany());
    q.setParam(QStringLiteral("kind"), kind);
    q.open();
    return q.value(0).toInt();
}

namespace {

// A failed import (file missing, row refused) is shown and changes nothing more.
bool reported(const std::function<bool()> &import)
{
    try {
        return import();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    } catch (const std::exception &e) {
        dialogs().message(MessageKind::Error, QString::fromLocal8Bit(e.what()));
    }
    return false;
}

} // namespace

bool TCF_Historico::Importa()
{
    const bool done = reported([this] { return importer().importDescriptions(sLote, standardTables(), importDialogs()); });
    Gauge1->setValue(0);
    return done;
}

bool TCF_Historico::Importa_codch()
{
    return reported([this] { return importer().importPayrollLinks(sLote, standardTables(), importDialogs()); });
}

bool TCF_Historico::Importa_cfop()
{
    return reported([this] { return importer().importCfopLinks(sLote, standardTables(), importDialogs()); });
}

void TCF_Historico::TabShow(int index)
{
    sLote = Lotes.at(index);
    const bool empty = countOf(QStringLiteral("C_HISTORICO"), sLote) == 0;
    if (empty && !(sLote == QLatin1String("NNN") && Tag() == 8))
        Importa();
    if (sLote == QLatin1String("PES") || sLote == QLatin1String("PDT")) {
        if (countOf(QStringLiteral("C_HISTORICO_CODCH"), sLote) == 0)
            Importa_codch();
    } else if (sLote == QLatin1String("ENT") || sLote == QLatin1String("SAI")) {
        if (countOf(QStringLiteral("C_HISTORICO_CFOP"), sLote) == 0)
            Importa_cfop();
    } else if (sLote == QLatin1String("SER")) {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'SER' "
                                "and upper(DESCRICAO) starting with 'INS'"));
        q.setParam(QStringLiteral("emp"), workingCompany());
        q.open();
        if (q.value(0).toInt() == 0)
            Importa();
    } else if (sLote == QLatin1String("PCH")) {
        reported([this] {
            importer().rebuildPch(nAno);
            return true;
        });
    }
    fillList(index);
}

void TCF_Historico::fillList(int index)
{
    QTableWidget *list = Listas.at(index);
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_HIST, HISTORICO, CONTAD, CONTAC, DESCRICAO from C_HISTORICO "
                            "where COD_EMP = :emp and COD_LOTE = :kind order by COD_HIST"));
    q.setParam(QStringLiteral("emp"), workingCompany());
    q.setParam(QStringLiteral("kind"), Lotes.at(index));
    list->setRowCount(0);
    for (q.open(); !q.eof(); q.next()) {
        const int row = list->rowCount();
        list->insertRow(row);
        for (int c = 0; c < 5; ++c)
            list->setItem(row, c, new QTableWidgetItem(q.value(c).toString().trimmed()));
    }
}

void TCF_Historico::RadioGroup2Click()
{
    const bool other = RadioGroup2->checkedId() == 0;
    edtPesEmp->setVisible(other);
    lblEmpresa->setVisible(other);
}

void TCF_Historico::edtPesEmpExit()
{
    const QString text = edtPesEmp->text().trimmed();
    if (text.isEmpty())
        return;
    Query q(DM->DB_Main, DM->Tran_Main);
    if (text.front().isDigit()) {
        q.setSql(QStringLiteral("select COD_EMP, RAZAO_SOCIAL from O_EMPRESA where COD_EMP = :cod"));
        q.setParam(QStringLiteral("cod"), text.toInt());
    } else {
        q.setSql(QStringLiteral("select COD_EMP, RAZAO_SOCIAL from O_EMPRESA where upper(RAZAO_SOCIAL) like :nome "
                                "order by COD_EMP"));
        q.setParam(QStringLiteral("nome"), QLatin1Char('%') + text.toUpper() + QLatin1Char('%'));
    }
    q.open();
    if (q.eof()) {
        nEmpresaOrigem = 0;
        lblEmpresa->clear();
        dialogs().message(MessageKind::Warning, QStringLiteral("Nada foi encontrado para esta condição de pesquisa."));
    } else {
        nEmpresaOrigem = q.asInteger(QStringLiteral("COD_EMP"));
        lblEmpresa->setText(QString::number(nEmpresaOrigem) + QStringLiteral(" - ")
                            + q.asString(QStringLiteral("RAZAO_SOCIAL")).trimmed());
    }
    edtPesEmp->clear();
}

void TCF_Historico::BitBtn2Click()
{
    const int choice = RadioGroup1->checkedId();
    const bool todos = choice == 8 || choice < 0;
    if (!todos)
        sLote = Lotes.at(choice);
    if (RadioGroup2->checkedId() == 1) {
        Importa();
        if (sLote == QLatin1String("PES") || sLote == QLatin1String("PDT") || sLote == QLatin1String("PCH"))
            Importa_codch();
        else if (sLote == QLatin1String("ENT") || sLote == QLatin1String("SAI"))
            Importa_cfop();
    } else if (nEmpresaOrigem > 0) {
        reported([&] { return importer().copyFromCompany(nEmpresaOrigem, sLote, todos, importDialogs()); });
    }
    Gauge1->setValue(0);
}
