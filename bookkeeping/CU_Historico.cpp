#include "bookkeeping/CU_Historico.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/CU_HistoricoCodes.h"
#include "bookkeeping/ChartCopy.h"
#include "bookkeeping/Savepoint.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "registers/EscolhaEmpresa.h"
#include "registers/OU_SINDRegras.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using kx::bookkeeping::contabil::NothingFound;
using kx::registers::colunasGrade;
using kx::registers::navegadorRegistro;
using kx::registers::NavegadorRegistro;
using kx::ui::dialogs;
using kx::ui::MessageKind;

const QStringList TCF_Historico::Lotes = {QStringLiteral("NNN"), QStringLiteral("PES"), QStringLiteral("PDT"),
                                          QStringLiteral("PCH"), QStringLiteral("ENT"), QStringLiteral("SAI"),
                                          QStringLiteral("SER"), QStringLiteral("IMP")};
const QStringList TCF_Historico::LoteTextos = {QStringLiteral("Normal     (NNN)"),
                                               QStringLiteral("Pessoal    (PES - Varios Déd p/ Vários Cred)"),
                                               QStringLiteral("Pessoal    (PDT - Detalhado 1 Deb p/1 Cred)"),
                                               QStringLiteral("Pessoal    (PCH - Puxa os cód. do CH)"),
                                               QStringLiteral("Entradas   (ENT)"),
                                               QStringLiteral("Saidas      (SAI)"),
                                               QStringLiteral("Serviços   (SER)"),
                                               QStringLiteral("Impostos   (IMP)")};

namespace {

const char *const TabCaptions[] = {"HISTÓRICO PADRÃO ", "IMP PESSOAL-PES ", "IMP PESSOAL-PDT ", " IMP PESSOAL-PCH ",
                                   "IMP ENTRADAS-ENT ", "IMP SAIDAS-SAI ", "IMP SERVIÇOS-SER ", "IMP IMPOSTOS-IMP "};

const QStringList ExtratoPalavras = {QString(),
                                     QStringLiteral("DP DIN LOT"),
                                     QStringLiteral("AGUA"),
                                     QStringLiteral("LUZ"),
                                     QStringLiteral("CRED JUROS"),
                                     QStringLiteral("REM BASICA"),
                                     QStringLiteral("TRANSF.RECURSO"),
                                     QStringLiteral("CRED TED"),
                                     QStringLiteral("CRED TEV"),
                                     QStringLiteral("PAG BOLETO"),
                                     QStringLiteral("ENVIO TEV"),
                                     QStringLiteral("CRED PIX")};

bool isPayroll(const QString &kind)
{
    return kind == QLatin1String("PES") || kind == QLatin1String("PDT") || kind == QLatin1String("PCH");
}

bool hasCfop(const QString &kind)
{
    return kind == QLatin1String("ENT") || kind == QLatin1String("SAI");
}

int workingCompany()
{
    return DM->OS_Empresas->isOpen() && !DM->OS_Empresas->isEmpty()
               ? DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger()
               : 0;
}

// The grids hide their first column, and a view then never asks for rows
// past those already read: the lists are short, so they are read whole.
void showAllRows(Dataset *ds)
{
    if (ds->isOpen() && !ds->allFetched())
        ds->fetchMore(DatasetModel::FetchChunk);
}

QString text(Dataset *ds, const char *field)
{
    return ds->hasCurrentRow() ? ds->field(QString::fromLatin1(field))->asString().trimmed() : QString();
}

// A database refusal is shown; false when the action failed.
bool attempt(const std::function<void()> &action)
{
    try {
        action();
        return true;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    return false;
}

QString totalizingNote()
{
    return QStringLiteral("Todos que tem \"mliqfol\" preenchido serve apenas para totalização");
}

// Column widths in characters, so that a description's text is read whole.
void columnWidths(kx::ui::DataGrid *grid, const QList<QPair<QString, int>> &widths)
{
    auto apply = [grid, widths] {
        const int ch = grid->fontMetrics().averageCharWidth();
        for (const auto &[field, chars] : widths) {
            const int column = grid->datasetModel()->columnOfField(field);
            if (column >= 0)
                grid->setColumnWidth(column, chars * ch + 12);
        }
    };
    QObject::connect(grid->dataset(), &Dataset::opened, grid, apply);
    if (grid->dataset()->isOpen())
        apply();
}

// The fields shown by a list, with the bank-statement keywords of the
// normal kind picked from their list.
void listColumns(kx::ui::DataGrid *grid, const QString &kind)
{
    QList<QPair<QString, QString>> columns = {{QStringLiteral("COD_HIST"), QStringLiteral("Código")},
                                              {QStringLiteral("HISTORICO"), QStringLiteral("Histórico")},
                                              {QStringLiteral("CONTAD"), QStringLiteral("Conta Débito")},
                                              {QStringLiteral("titulod"), QStringLiteral("Título Débito")},
                                              {QStringLiteral("CONTAC"), QStringLiteral("Conta Crédito")},
                                              {QStringLiteral("tituloc"), QStringLiteral("Título Crédito")}};
    if (isPayroll(kind))
        columns << qMakePair(QStringLiteral("MLIQFOL"), QStringLiteral("Líq. Folha"));
    if (hasCfop(kind) || kind == QLatin1String("SER"))
        columns << qMakePair(QStringLiteral("CONTAR"), QStringLiteral("Conta a Prazo"))
                << qMakePair(QStringLiteral("titulor"), QStringLiteral("Título a Prazo"));
    columns << qMakePair(QStringLiteral("DESCRICAO"), QStringLiteral("Tipo Histórico"));
    const bool normal = kind == QLatin1String("NNN");
    if (normal)
        for (int i = 1; i <= 4; ++i)
            columns << qMakePair(QStringLiteral("EXTRATO%1").arg(i), QStringLiteral("Extrato %1").arg(i));
    colunasGrade(grid, columns);
    columnWidths(grid, {{QStringLiteral("COD_HIST"), 7}, {QStringLiteral("HISTORICO"), 40},
                        {QStringLiteral("CONTAD"), 16}, {QStringLiteral("CONTAC"), 16}, {QStringLiteral("CONTAR"), 16},
                        {QStringLiteral("titulod"), 24}, {QStringLiteral("tituloc"), 24}, {QStringLiteral("titulor"), 24},
                        {QStringLiteral("MLIQFOL"), 10}, {QStringLiteral("DESCRICAO"), 22}});
    if (normal) {
        // Once: each re-read of the list would otherwise add delegates.
        auto pickLists = [grid] {
            for (int i = 1; i <= 4; ++i) {
                const QString field = QStringLiteral("EXTRATO%1").arg(i);
                const int column = grid->datasetModel()->columnOfField(field);
                if (column >= 0 && !grid->itemDelegateForColumn(column))
                    kx::registers::listaEscolha(grid, field, ExtratoPalavras);
            }
        };
        QObject::connect(grid->dataset(), &Dataset::opened, grid, pickLists);
        if (grid->dataset()->isOpen())
            pickLists();
    }
}

} // namespace

TCF_Historico::TCF_Historico(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("TCF_Historico"));
    setWindowTitle(QStringLiteral("Históricos Padrão"));
    auto *layout = new QVBoxLayout(this);

    auto *bar = new QHBoxLayout;
    auto button = [this, bar](const char *name, const char *caption) { return addButton(this, bar, name, caption); };
    btnNov = button("btnNov", "&Novo");
    btnEdi = button("btnEdi", "E&ditar");
    btnExc = button("btnExc", "&Excluir");
    btnPri = button("btnPri", "Pri&meiro");
    btnAnt = button("btnAnt", "&Anterior");
    btnPro = button("btnPro", "Pró&ximo");
    btnUlt = button("btnUlt", "&Ultimo");
    btnFec = button("btnFec", "&Fechar");
    bar->addStretch();
    SpeedButton1 = button("SpeedButton1", "Importar Histórico Padrão ou de outra empresa");
    layout->addLayout(bar);

    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1, 1);
    for (int i = 0; i < Lotes.size(); ++i) {
        const QString &kind = Lotes[i];
        auto *page = new QWidget;
        auto *v = new QVBoxLayout(page);
        if (i == 0) {
            auto *search = new QHBoxLayout;
            search->addWidget(new QLabel(QStringLiteral("Pesquisa:"), page));
            edtPes = kx::bookkeeping::contabil::edit(QStringLiteral("edtPes"), page);
            edtPes->setMaxLength(100); // as wide as the search's parameter
            edtPes->installEventFilter(this);
            search->addWidget(edtPes, 1);
            v->addLayout(search);
        }
        auto *list = new kx::ui::DataGrid(page);
        list->setObjectName(QStringLiteral("Lista") + kind);
        list->setDataset(DM->CS_Historico);
        list->setEditable(true);
        listColumns(list, kind);
        v->addWidget(list, 2);
        Listas << list;

        Dataset *links = isPayroll(kind) ? DM->CS_Historico_Codch : hasCfop(kind) ? DM->CS_Historico_Cfop : nullptr;
        if (links) {
            auto *grid = new kx::ui::DataGrid(page);
            grid->setObjectName(QStringLiteral("Vinculos") + kind);
            grid->setDataset(links);
            grid->setEditable(true);
            auto *nav = new QHBoxLayout;
            NavegadorRegistro n = navegadorRegistro(page, nav, [links] { return links; });
            nav->addStretch();
            for (QToolButton *b : {n.nbFirst, n.nbPrior, n.nbNext, n.nbLast, n.nbRefresh})
                b->hide();
            if (isPayroll(kind)) {
                colunasGrade(grid, {{QStringLiteral("CODCH"), QStringLiteral("Cód. CH")},
                                        {QStringLiteral("descricao"), QStringLiteral("Descrição")}});
                columnWidths(grid, {{QStringLiteral("CODCH"), 9}, {QStringLiteral("descricao"), 40}});
                QObject::disconnect(n.nbInsert, &QToolButton::clicked, nullptr, nullptr);
                connect(n.nbInsert, &QToolButton::clicked, this, &TCF_Historico::DBNavigator4Click);
                if (kind == QLatin1String("PCH"))
                    n.nbInsert->hide();
                GradesCodch << grid;
                DBNavigator4 << n;
            } else {
                colunasGrade(grid, {{QStringLiteral("CFOP"), QStringLiteral("CFOP")},
                                        {QStringLiteral("COD_CFOP"), QStringLiteral("Cód. CFOP")},
                                        {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
                columnWidths(grid, {{QStringLiteral("CFOP"), 8}, {QStringLiteral("COD_CFOP"), 10},
                                    {QStringLiteral("DESCRICAO"), 50}});
                GradesCfop << grid;
                NavegadoresCfop << n;
            }
            v->addWidget(grid, 1);
            v->addLayout(nav);
        }
        PageControl1->addTab(page, QString::fromUtf8(TabCaptions[i]));
    }
    DBGrid1 = Listas.first();
    buildCard();
    buildImportPage();
    Gauge1 = new QProgressBar(this);
    layout->addWidget(Gauge1);

    connect(btnNov, &QPushButton::clicked, this, &TCF_Historico::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TCF_Historico::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TCF_Historico::btnExcClick);
    connect(btnPri, &QPushButton::clicked, this, &TCF_Historico::btnPriClick);
    connect(btnAnt, &QPushButton::clicked, this, &TCF_Historico::btnAntClick);
    connect(btnPro, &QPushButton::clicked, this, &TCF_Historico::btnProClick);
    connect(btnUlt, &QPushButton::clicked, this, &TCF_Historico::btnUltClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::close);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, &TCF_Historico::FormClose);
    connect(SpeedButton1, &QPushButton::clicked, this, [this] {
        nTabAnterior = PageControl1->currentIndex();
        PageControl1->setCurrentWidget(TabImporta);
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        // Another tab chosen while the card is open leaves the card.
        if (index != TabCadastro && !btnNov->isEnabled()) {
            if (DM->CS_Historico->isOpen() && DM->CS_Historico->state() != Dataset::State::Browse)
                DM->CS_Historico->cancel();
            edtCod_Hist->setStyleSheet(QString());
            toolbar(true);
        } else {
            keepGridEdit();
        }
        if (index >= 0 && index < Lotes.size())
            TabShow(index);
        else if (index == TabCadastro) {
            // Chosen by its tab, the card holds the current description as
            // stored, not the accounts kept for the last one edited.
            if (btnNov->isEnabled()) {
                nTabAnterior = Lotes.indexOf(sLote);
                keepStoredAccounts();
                showKeptAccounts();
            }
            TabSheet1Show();
        }
    });
    linksFollowList();
    for (Dataset *ds : {DM->CS_Historico, DM->CS_Historico_Codch, DM->CS_Historico_Cfop})
        connect(ds, &Dataset::opened, this, [ds] { showAllRows(ds); });
    resize(900, 560);
}

QPushButton *TCF_Historico::addButton(QWidget *parent, QBoxLayout *layout, const char *name, const char *caption)
{
    auto *b = kx::bookkeeping::contabil::button(QString::fromLatin1(name), QString::fromUtf8(caption), parent);
    b->setAutoDefault(false);
    layout->addWidget(b);
    return b;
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
    nGrauMax = CF_CONTABIL ? CF_CONTABIL->edtGraumx->text().trimmed().toInt() : 0;
    if (nGrauMax <= 0)
        nGrauMax = 5;
    attempt([] {
        DM->TS_Cfop->close();
        DM->TS_Cfop->setSelectSql(QStringLiteral("select * from T_CFOP order by COD_CFOP"));
        DM->TS_Cfop->open();
        DM->PS_Ptrd->close();
        DM->PS_Ptrd->setSelectSql(QStringLiteral("select * from P_PTRD order by CODCH"));
        DM->PS_Ptrd->open();
        // The lists show the accounts' titles from the chart.
        if (!DM->CS_Plano->isOpen()) {
            DM->CS_Plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"));
            DM->CS_Plano->setParam(QStringLiteral("emp"), workingCompany());
            DM->CS_Plano->open();
        }
    });
    const int start = Tag() >= 1 && Tag() <= 7 ? Tag() : 0;
    {
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentIndex(start);
    }
    TabShow(start);
    if (Tag() == 0)
        edtPes->setFocus();
    else if (start != 0 || Tag() == 8)
        Listas[start]->setFocus();
}

void TCF_Historico::FormClose()
{
    // A description left open on the card is not the caller's choice.
    Dataset *hist = DM->CS_Historico;
    if (hist->isOpen() && hist->state() != Dataset::State::Browse) {
        if (PageControl1->currentIndex() == TabCadastro || !attempt([hist] { hist->post(); }))
            hist->cancel();
    }
    DM->TS_Cfop->close();
    DM->PS_Ptrd->close();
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

void TCF_Historico::reread(const QString &kind)
{
    m_callerSelection = false;
    keepGridEdit();
    attempt([kind] {
        Dataset *hist = DM->CS_Historico;
        hist->close();
        hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = :lote "
                                          "order by COD_HIST"));
        hist->setParam(QStringLiteral("emp"), workingCompany());
        hist->setParam(QStringLiteral("lote"), kind);
        hist->open();
    });
}

// A change typed in a list is the grid's to post: re-reading the list
// would otherwise drop it.
void TCF_Historico::keepGridEdit()
{
    try {
        DM->CS_Historico->checkBrowseMode();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, kx::bookkeeping::contabil::SaveFailed);
    }
}

void TCF_Historico::TabShow(int index)
{
    sLote = Lotes.at(index);
    Dataset *hist = DM->CS_Historico;
    // A list shown anew undoes what a fruitless search disabled.
    moveButtons(true, true);
    btnEdi->setEnabled(true);
    btnExc->setEnabled(true);
    if (index == 0 && Tag() == 8 && m_callerSelection) {
        // The caller's selection stays as it is, while no other list or
        // search has taken its place.
        if (!hist->isOpen())
            reread(sLote);
        showAllRows(hist);
        return;
    }
    if (sLote == QLatin1String("PCH")) {
        reread(sLote);
        if (hist->isEmpty())
            Importa();
        reported([this] {
            importer().rebuildPch(nAno);
            return true;
        });
        reread(sLote);
        Atualiza_codch();
        return;
    }
    reread(sLote);
    if (hist->isEmpty()) {
        Importa();
        reread(sLote);
    }
    if (sLote == QLatin1String("SER")) {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select count(*) from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'SER' "
                                "and upper(DESCRICAO) starting with 'INS'"));
        q.setParam(QStringLiteral("emp"), workingCompany());
        q.open();
        if (q.value(0).toInt() == 0) {
            Importa();
            reread(sLote);
        }
    } else if (isPayroll(sLote)) {
        Atualiza_codch();
        if (DM->CS_Historico_Codch->isEmpty()) {
            Importa_codch();
            Atualiza_codch();
        }
    } else if (hasCfop(sLote)) {
        Atualiza_cfop();
        if (DM->CS_Historico_Cfop->isEmpty()) {
            Importa_cfop();
            Atualiza_cfop();
        }
    }
    if (hist->isOpen())
        hist->first();
}

namespace {

// The links of one description of a lot kind, in the order given.
void openLinks(Dataset *links, const QString &table, const QString &order, const QString &hist, const QString &lote)
{
    attempt([&] {
        links->close();
        links->setSelectSql(QStringLiteral("select * from %1 where COD_EMP = :emp and COD_HIST = :hist and "
                                           "COD_LOTE = :lote order by %2").arg(table, order));
        links->setParam(QStringLiteral("emp"), workingCompany());
        links->setParam(QStringLiteral("hist"), hist);
        links->setParam(QStringLiteral("lote"), lote);
        links->open();
    });
}

} // namespace

void TCF_Historico::Atualiza_codch()
{
    openLinks(DM->CS_Historico_Codch, QStringLiteral("C_HISTORICO_CODCH"), QStringLiteral("CODCH"),
              text(DM->CS_Historico, "COD_HIST"), sLote);
}

void TCF_Historico::Atualiza_cfop()
{
    const QString lote = DM->CS_Historico->hasCurrentRow() ? text(DM->CS_Historico, "COD_LOTE") : sLote;
    openLinks(DM->CS_Historico_Cfop, QStringLiteral("C_HISTORICO_CFOP"), QStringLiteral("CFOP"),
              text(DM->CS_Historico, "COD_HIST"), lote);
}

// Moving in a payroll, entry or exit list shows the links of the row reached.
void TCF_Historico::linksFollowList()
{
    connect(DM->CS_Historico, &Dataset::currentChanged, this, [this] {
        const int tab = PageControl1->currentIndex();
        if (tab < 0 || tab >= Lotes.size() || DM->CS_Historico->state() != Dataset::State::Browse)
            return;
        if (isPayroll(Lotes[tab]))
            Atualiza_codch();
        else if (hasCfop(Lotes[tab]))
            Atualiza_cfop();
    });
}

void TCF_Historico::DBNavigator4Click()
{
    Dataset *hist = DM->CS_Historico;
    if (!hist->hasCurrentRow())
        return;
    if (!text(hist, "MLIQFOL").isEmpty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não é permitido colocar CODCH para o CodHist: ")
                                                        + text(hist, "COD_HIST") + QLatin1Char('\n')
                                                        + totalizingNote());
        return;
    }
    // The data module gives the new link the description's code and kind.
    attempt([] { DM->CS_Historico_Codch->insert(); });
}

// --- toolbar ------------------------------------------------------------------

void TCF_Historico::toolbar(bool on)
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt, btnFec})
        b->setEnabled(on);
}

void TCF_Historico::moveButtons(bool towardsStart, bool towardsEnd)
{
    btnPri->setEnabled(towardsStart);
    btnAnt->setEnabled(towardsStart);
    btnPro->setEnabled(towardsEnd);
    btnUlt->setEnabled(towardsEnd);
}

void TCF_Historico::btnNovClick()
{
    Dataset *hist = DM->CS_Historico;
    if (!hist->isOpen())
        return;
    const int tab = PageControl1->currentIndex();
    QString last;
    const bool empty = hist->isEmpty();
    if (!empty)
        last = hist->valueAt(hist->recordCount() - 1, hist->field(QStringLiteral("COD_HIST"))->index()).toString();
    const QString code = kx::historico::proposeCode(last, empty);
    // A description still open on the card is saved first; without its lot
    // the database would refuse it, so it is asked for as Confirmar does.
    if (hist->state() != Dataset::State::Browse
        && !Lotes.contains(hist->field(QStringLiteral("COD_LOTE"))->asString().trimmed())) {
        dialogs().message(MessageKind::Information, QStringLiteral("LOTE é obrigatório preencher"),
                          QStringLiteral("Informação"));
        DBRadioGroup1->setFocus();
        return;
    }
    if (!attempt([&] {
            hist->checkBrowseMode();
            hist->append();
            if (tab >= 0 && tab < Lotes.size())
                hist->setValue(QStringLiteral("COD_LOTE"), Lotes[tab]);
            hist->setValue(QStringLiteral("COD_HIST"), code);
        }))
        return;
    nTabAnterior = tab;
    sContaD.clear();
    sContaC.clear();
    sContaR.clear();
    showCard();
    // Unlike editing, a new NNN description's card leaves the type out.
    const QString kind = tab >= 0 && tab < Lotes.size() ? Lotes[tab] : QString();
    const bool typed = kind == QLatin1String("ENT") || kind == QLatin1String("SAI") || kind == QLatin1String("SER")
                       || kind == QLatin1String("IMP");
    lblDescricao->setVisible(typed);
    edtDescricao->setVisible(typed);
}

void TCF_Historico::btnEdiClick()
{
    Dataset *hist = DM->CS_Historico;
    if (!hist->hasCurrentRow())
        return;
    const int tab = PageControl1->currentIndex();
    if (!attempt([hist] { hist->edit(); }))
        return;
    nTabAnterior = tab;
    keepStoredAccounts();
    showCard();
}

void TCF_Historico::btnExcClick()
{
    Dataset *hist = DM->CS_Historico;
    if (!hist->hasCurrentRow())
        return;
    const QString code = text(hist, "COD_HIST");
    if (!text(hist, "MLIQFOL").isEmpty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não é permitido excluir o CodHist: ") + code
                                                        + QLatin1Char(' ') + text(hist, "HISTORICO") + QLatin1Char('\n')
                                                        + totalizingNote());
        return;
    }
    if (!dialogs().confirm(kx::registers::MsgEliminaRegistro))
        return;
    const QString kind = text(hist, "COD_LOTE");
    Dataset *links = isPayroll(kind) ? DM->CS_Historico_Codch : hasCfop(kind) ? DM->CS_Historico_Cfop : nullptr;
    if (isPayroll(kind))
        Atualiza_codch();
    else if (hasCfop(kind))
        Atualiza_cfop();
    // The links go only with their description: a refused deletion must not
    // leave them deleted in the transaction for the next commit to keep.
    try {
        kx::bookkeeping::inSavepoint(DM->DB_Main, DM->Tran_Main, QStringLiteral("KX_HISTORICO"), [&] {
            if (links)
                for (links->first(); !links->isEmpty();) {
                    if (links->field(QStringLiteral("COD_HIST"))->asString().trimmed() != code)
                        break;
                    links->remove();
                }
            hist->remove();
        });
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, kx::bookkeeping::contabil::SaveFailed);
    }
    toolbar(true);
    if (isPayroll(kind))
        Atualiza_codch();
    else if (hasCfop(kind))
        Atualiza_cfop();
}

void TCF_Historico::btnPriClick()
{
    attempt([] { DM->CS_Historico->first(); });
    moveButtons(false, true);
}

void TCF_Historico::btnUltClick()
{
    attempt([] { DM->CS_Historico->last(); });
    moveButtons(true, false);
}

void TCF_Historico::btnAntClick()
{
    attempt([] { DM->CS_Historico->prior(); });
    moveButtons(!DM->CS_Historico->bof(), true);
}

void TCF_Historico::btnProClick()
{
    attempt([] { DM->CS_Historico->next(); });
    moveButtons(true, !DM->CS_Historico->eof());
}

// The search always looks in the normal descriptions.
void TCF_Historico::edtPesKeyPress()
{
    sLote = Lotes[0];
    m_callerSelection = false;
    keepGridEdit();
    const QString typed = edtPes->text().trimmed().toUpper();
    Dataset *hist = DM->CS_Historico;
    attempt([&] {
        hist->close();
        if (typed.isEmpty()) {
            hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' "
                                              "order by COD_LOTE, COD_HIST"));
        } else {
            const kx::data::SqlCondition code = kx::data::containsText(QStringLiteral("COD_HIST"), QStringLiteral("texto"), typed);
            const kx::data::SqlCondition text = kx::data::containsText(QStringLiteral("HISTORICO"), QStringLiteral("texto"), typed);
            hist->setSelectSql(QStringLiteral("select * from C_HISTORICO where COD_EMP = :emp and COD_LOTE = 'NNN' and (")
                               + code.sql + QStringLiteral(" or ") + text.sql + QStringLiteral(") order by COD_HIST"));
            hist->setParams(code.params);
        }
        hist->setParam(QStringLiteral("emp"), workingCompany());
        hist->open();
    });
    const bool found = hist->hasCurrentRow();
    // Clearing the search only lists everything again: nothing was searched for.
    if (!found && !typed.isEmpty())
        dialogs().message(MessageKind::Warning, NothingFound);
    for (QPushButton *b : {btnEdi, btnExc, btnPri, btnAnt, btnPro, btnUlt})
        b->setEnabled(found);
}

bool TCF_Historico::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (watched == edtPes && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            edtPesKeyPress();
            return true;
        }
        for (kx::ui::MaskedEdit *e : {edtConta_deb, edtConta_cre, edtConta_pen})
            if (watched == e)
                contaKeyPress(e, key->text());
    } else if (event->type() == QEvent::FocusOut
               && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
               && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason) {
        // A chooser or message coming up is no leaving of the field.
        if (watched == edtConta_deb)
            edtConta_debExit();
        else if (watched == edtConta_cre)
            edtConta_creExit();
        else if (watched == edtConta_pen)
            edtConta_penExit();
    }
    return kx::ui::Form::eventFilter(watched, event);
}

// --- import page --------------------------------------------------------------

void TCF_Historico::buildImportPage()
{
    TabImporta = new QWidget;
    PageControl1->addTab(TabImporta, QStringLiteral("IMPORTA"));
    auto *page = new QHBoxLayout(TabImporta);

    auto *lotes = new QGroupBox(QStringLiteral("Escolha a Opção"), TabImporta);
    auto *lotesLayout = new QVBoxLayout(lotes);
    RadioGroup1 = new QButtonGroup(TabImporta);
    const QStringList choices = LoteTextos + QStringList{QStringLiteral("Todos")};
    for (int i = 0; i < choices.size(); ++i) {
        auto *b = new QRadioButton(choices[i], lotes);
        RadioGroup1->addButton(b, i);
        lotesLayout->addWidget(b);
    }
    lotesLayout->addStretch();
    RadioGroup1->button(8)->setChecked(true);
    page->addWidget(lotes);

    auto *right = new QVBoxLayout;
    auto *origem = new QGroupBox(QStringLiteral("Importar histórico"), TabImporta);
    auto *origemLayout = new QVBoxLayout(origem);
    RadioGroup2 = new QButtonGroup(TabImporta);
    const char *sources[] = {"De outra empresa", "Padrão"};
    for (int i = 0; i < 2; ++i) {
        auto *b = new QRadioButton(QString::fromUtf8(sources[i]), origem);
        RadioGroup2->addButton(b, i);
        origemLayout->addWidget(b);
    }
    RadioGroup2->button(1)->setChecked(true);
    right->addWidget(origem);
    auto *search = new QHBoxLayout;
    lblPesEmp = new QLabel(QStringLiteral("Empresa:"), TabImporta);
    search->addWidget(lblPesEmp);
    edtPesEmp = new QLineEdit(TabImporta);
    edtPesEmp->setObjectName(QStringLiteral("edtPesEmp"));
    edtPesEmp->setMaxLength(100);
    lblPesEmp->setBuddy(edtPesEmp);
    search->addWidget(edtPesEmp, 1);
    right->addLayout(search);
    lblEmpresa = new QLabel(TabImporta);
    right->addWidget(lblEmpresa);
    BitBtn2 = new QPushButton(QStringLiteral("Confirme a Importação"), TabImporta);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setAutoDefault(false);
    right->addWidget(BitBtn2, 0, Qt::AlignLeft);
    right->addStretch();
    page->addLayout(right, 1);
    RadioGroup2Click();

    connect(RadioGroup2, &QButtonGroup::idClicked, this, [this] { RadioGroup2Click(); });
    connect(edtPesEmp, &QLineEdit::editingFinished, this, &TCF_Historico::edtPesEmpExit);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_Historico::BitBtn2Click);
}

void TCF_Historico::RadioGroup2Click()
{
    const bool other = RadioGroup2->checkedId() == 0;
    edtPesEmp->setVisible(other);
    lblPesEmp->setVisible(other);
    lblEmpresa->setVisible(other);
}

void TCF_Historico::edtPesEmpExit()
{
    const QString text = edtPesEmp->text().trimmed();
    if (text.isEmpty())
        return;
    const kx::data::ConsultaSql search = kx::registers::consultaPesquisaEmpresas(text);
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(search.sql);
    q.setParams(search.params);
    if (!attempt([&q] { q.open(); }))
        return;
    if (q.eof()) {
        nEmpresaOrigem = 0;
        lblEmpresa->clear();
        dialogs().message(MessageKind::Warning, NothingFound);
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
        if (isPayroll(sLote))
            Importa_codch();
        else if (hasCfop(sLote))
            Importa_cfop();
    } else if (nEmpresaOrigem > 0) {
        reported([&] { return importer().copyFromCompany(nEmpresaOrigem, sLote, todos, importDialogs()); });
    }
    Gauge1->setValue(0);
    edtPes->setFocus();
}
