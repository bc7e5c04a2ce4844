#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "bookkeeping/ClosingSheet.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/RepresentationLetter.h"
#include "bookkeeping/StatementSignature.h"
#include "platform/print/TextReportOutput.h"
#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/RowColourDelegate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QCheckBox *checkBox(const QString &name, const QString &caption, bool checked, QWidget *parent)
{
    auto *c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setChecked(checked);
    return c;
}

// Buttons of the closing and the statements, which come with their own
// module: until it is there, they say so.
QPushButton *laterButton(TCF_CONTABIL *form, const char *key, const char *caption, QWidget *parent)
{
    const QString handler = QString::fromLatin1(key), text = QString::fromUtf8(caption);
    auto *b = button(handler.chopped(5), text, parent);
    QObject::connect(b, &QPushButton::clicked, form,
                     [form, handler, text] { kx::ui::ModuleRegistry::abre(handler, text, form); });
    return b;
}

QVariant loggedUser()
{
    Dataset *u = DM->OS_Usuario;
    return u->isOpen() && !u->isEmpty() ? u->value(QStringLiteral("COD_USUARIO")) : QVariant();
}

int counter(const QVariant &v)
{
    return v.isNull() ? 0 : v.toInt();
}

} // namespace

void TCF_CONTABIL::buildClosingTab()
{
    TabFec = new QWidget;
    TabFec->setObjectName(QStringLiteral("TabFecha"));
    PageControl1->addTab(TabFec, QStringLiteral("FECHAMENTO"));
    auto *outer = new QVBoxLayout(TabFec);
    PageControl4 = new QTabWidget(TabFec);
    PageControl4->setObjectName(QStringLiteral("PageControl4"));
    outer->addWidget(PageControl4);

    // --- "Fechamento" ---
    TabSheet3 = new QWidget;
    PageControl4->addTab(TabSheet3, QStringLiteral("Fechamento"));
    auto *grid = new QGridLayout(TabSheet3);

    RadioGroup9 = new kx::ui::RadioGroup(QStringLiteral("Período"),
                                         {QStringLiteral("Anual"), QStringLiteral("1º Trimestre"),
                                          QStringLiteral("2º Trimestre"), QStringLiteral("3º Trimestre"),
                                          QStringLiteral("4º Trimestre"), QStringLiteral("Mensal")},
                                         TabSheet3);
    RadioGroup9->setObjectName(QStringLiteral("RadioGroup9"));
    RadioGroup9->setItemIndex(0);
    grid->addWidget(RadioGroup9, 0, 0, 3, 1);
    connect(RadioGroup9, &kx::ui::RadioGroup::itemClicked, this, &TCF_CONTABIL::RadioGroup9Click);
    // The group itself never holds the focus: leaving it is leaving its items.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        if (old && RadioGroup9->isAncestorOf(old) && !(now && RadioGroup9->isAncestorOf(now)))
            RadioGroup9Exit();
    });

    auto *months = new QHBoxLayout;
    months->addWidget(new QLabel(QStringLiteral("Mês Inicial :"), TabSheet3));
    edtMesi = edit(QStringLiteral("edtMesi"), TabSheet3);
    edtMesi->setMaxLength(2);
    edtMesi->setText(QStringLiteral("01"));
    months->addWidget(edtMesi);
    months->addWidget(new QLabel(QStringLiteral("Mês Final :"), TabSheet3));
    edtmesf = edit(QStringLiteral("edtmesf"), TabSheet3);
    edtmesf->setMaxLength(2);
    edtmesf->setText(QStringLiteral("12"));
    months->addWidget(edtmesf);
    months->addWidget(new QLabel(QStringLiteral("Data Encerramento das Atividades:"), TabSheet3));
    DBEdit49 = edit(QStringLiteral("DBEdit49"), TabSheet3);
    DBEdit49->setReadOnly(true);
    months->addWidget(DBEdit49);
    grid->addLayout(months, 0, 1);

    auto *lots = new QVBoxLayout;
    lots->addWidget(new QLabel(QStringLiteral("Mostra Fechamento:"), TabSheet3));
    DBGrid16 = new kx::ui::DataGrid(TabSheet3);
    DBGrid16->setObjectName(QStringLiteral("DBGrid16"));
    DBGrid16->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lots->addWidget(DBGrid16);
    grid->addLayout(lots, 1, 1);
    connect(DBGrid16, &QAbstractItemView::clicked, this, &TCF_CONTABIL::DBGrid16CellClick);

    auto *result = new QHBoxLayout;
    result->addWidget(new QLabel(QStringLiteral("Conta de Resultado:"), TabSheet3));
    edtContaRes = new QComboBox(TabSheet3);
    edtContaRes->setObjectName(QStringLiteral("edtContaRes"));
    edtContaRes->setEditable(true);
    edtContaRes->setMinimumContentsLength(40);
    result->addWidget(edtContaRes);
    btnFechaDR = button(QStringLiteral("btnFechaDR"), QStringLiteral("Fecha"), TabSheet3);
    connect(btnFechaDR, &QPushButton::clicked, this, &TCF_CONTABIL::btnFechaDRClick);
    result->addWidget(btnFechaDR);
    grid->addLayout(result, 2, 1);

    auto *closing = new QHBoxLayout;
    closing->addWidget(buildYearEndClosing(TabSheet3));
    auto *cancel = new QVBoxLayout;
    BitBtn10 = button(QStringLiteral("BitBtn10"), QStringLiteral("Cancela Encerramento"), TabSheet3);
    cancel->addWidget(BitBtn10);
    auto *cancelHelp = new QLabel(QStringLiteral("Para Cancelar Encerramento, click no botão acima ou vá em Consulta e "
                                                 "Posicione o Cursor no Lote \"F\"+Mês Final e tecle ENTER "),
                                  TabSheet3);
    cancelHelp->setWordWrap(true);
    cancel->addWidget(cancelHelp);
    Gauge6 = new QProgressBar(TabSheet3);
    Gauge6->setObjectName(QStringLiteral("Gauge6"));
    cancel->addWidget(Gauge6);
    closing->addLayout(cancel);
    grid->addLayout(closing, 3, 0, 1, 2);
    connect(BitBtn10, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn10Click);

    auto *dr = new QGroupBox(QStringLiteral("Cálculo e Impressão da Demonstração Resultados"), TabSheet3);
    auto *drl = new QGridLayout(dr);
    drl->addWidget(new QLabel(QStringLiteral("Número Próxima Página :"), dr), 0, 0);
    edtNPP = edit(QStringLiteral("edtNPP"), dr);
    edtNPP->setText(QStringLiteral("2"));
    drl->addWidget(edtNPP, 0, 1);
    drl->addWidget(new QLabel(QStringLiteral("QTD de Vias :"), dr), 0, 2);
    edtQvias = edit(QStringLiteral("edtQvias"), dr);
    edtQvias->setText(QStringLiteral("1"));
    drl->addWidget(edtQvias, 0, 3);
    edtImprCParti = checkBox(QStringLiteral("edtImprCParti"), QStringLiteral("Salta Pagina após total de Receita/Despesa ?"), true, dr);
    drl->addWidget(edtImprCParti, 1, 0, 1, 4);
    CheckBox1 = checkBox(QStringLiteral("CheckBox1"), QStringLiteral("Caso IGREJA, impr RESULTADO EXERCÍCIO?"), false, dr);
    CheckBox1->setVisible(false);
    drl->addWidget(CheckBox1, 2, 0, 1, 4);
    btnConfDR = button(QStringLiteral("btnConfDR"), QStringLiteral("Calcula e Imprime a Dem.Resultados"), dr);
    connect(btnConfDR, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfDRClick);
    drl->addWidget(btnConfDR, 3, 0, 1, 2);
    btnComp = button(QStringLiteral("btnComp"), QStringLiteral("Calcula e Imprime a DRE Comparado"), dr);
    connect(btnComp, &QPushButton::clicked, this, &TCF_CONTABIL::btnCompClick);
    drl->addWidget(btnComp, 3, 2, 1, 2);
    Label_dem = new QLabel(QStringLiteral("<a href=\"#\">Visualizar a Demonstração no Editor</a>"), dr);
    Label_dem->setObjectName(QStringLiteral("Label_dem"));
    Label_dem->setEnabled(false);
    connect(Label_dem, &QLabel::linkActivated, this, &TCF_CONTABIL::Label_demClick);
    drl->addWidget(Label_dem, 4, 0, 1, 4);
    grid->addWidget(dr, 4, 0);

    auto *bp = new QGroupBox(QStringLiteral("Impressão do Balanço"), TabSheet3);
    auto *bpl = new QGridLayout(bp);
    bpl->addWidget(new QLabel(QStringLiteral("Nº da Próxima Página :"), bp), 0, 0);
    edtNPPB = edit(QStringLiteral("edtNPPB"), bp);
    edtNPPB->setText(QStringLiteral("2"));
    bpl->addWidget(edtNPPB, 0, 1);
    bpl->addWidget(new QLabel(QStringLiteral("QTD de Vias :"), bp), 0, 2);
    edtQviasB = edit(QStringLiteral("edtQviasB"), bp);
    edtQviasB->setText(QStringLiteral("1"));
    bpl->addWidget(edtQviasB, 0, 3);
    btnConfirmaEnci = button(QStringLiteral("btnConfirmaEnci"), QStringLiteral("Imprimir Balanço"), bp);
    connect(btnConfirmaEnci, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfirmaEnciClick);
    bpl->addWidget(btnConfirmaEnci, 1, 0, 1, 2);
    btnCompB = button(QStringLiteral("btnCompB"), QStringLiteral("Imprimir Balanço Comparado"), bp);
    connect(btnCompB, &QPushButton::clicked, this, &TCF_CONTABIL::btnCompBClick);
    bpl->addWidget(btnCompB, 1, 2, 1, 2);
    CheckBox8 = checkBox(QStringLiteral("CheckBox8"), QStringLiteral("Imprime Variação no Balanço Comparado ?"), false, bp);
    bpl->addWidget(CheckBox8, 2, 0, 1, 4);
    Label_bal = new QLabel(QStringLiteral("<a href=\"#\">Visualizar o Balanço no Editor</a>"), bp);
    Label_bal->setObjectName(QStringLiteral("Label_bal"));
    Label_bal->setEnabled(false);
    connect(Label_bal, &QLabel::linkActivated, this, &TCF_CONTABIL::Label_demClick);
    bpl->addWidget(Label_bal, 3, 0, 1, 4);
    grid->addWidget(bp, 4, 1);

    auto *options = new QVBoxLayout;
    CheckBox2 = checkBox(QStringLiteral("CheckBox2"), QStringLiteral("Imprime Endereço da Demonstração e do Balanço ?"), true, TabSheet3);
    CheckBox3 = checkBox(QStringLiteral("CheckBox3"), QStringLiteral("Imprime Assinatura na Demonstração e no Balanço ?"), true, TabSheet3);
    CheckBox7 = checkBox(QStringLiteral("CheckBox7"), QStringLiteral("Imprime Informações junto com assinatura ?"), false, TabSheet3);
    CheckBox6 = checkBox(QStringLiteral("CheckBox6"), QStringLiteral("Imprime Assinatura em todas as páginas na Demonstração e no Balanço?"), false, TabSheet3);
    cb_arqdig = checkBox(QStringLiteral("cb_arqdig"), QStringLiteral("GerarPDF Arquivo Digital (Não imprime numeração páginas)"), false, TabSheet3);
    for (QCheckBox *c : {CheckBox2, CheckBox3, CheckBox7, CheckBox6, cb_arqdig})
        options->addWidget(c);
    grid->addLayout(options, 5, 0);

    auto *info = new QGroupBox(QStringLiteral(" Informações para o Balanço "), TabSheet3);
    auto *il = new QVBoxLayout(info);
    MemoINF = new QPlainTextEdit(info);
    MemoINF->setObjectName(QStringLiteral("MemoINF"));
    il->addWidget(MemoINF);
    grid->addWidget(info, 5, 1);

    auto *letter = new QGridLayout;
    letter->addWidget(new QLabel(QStringLiteral("Nome do auditor :"), TabSheet3), 0, 0);
    Edit4 = edit(QStringLiteral("Edit4"), TabSheet3);
    letter->addWidget(Edit4, 0, 1);
    letter->addWidget(new QLabel(QStringLiteral("Endereço do escritório que vai emitir o parecer :"), TabSheet3), 1, 0);
    Edit5 = edit(QStringLiteral("Edit5"), TabSheet3);
    Edit5->setMaxLength(50);
    letter->addWidget(Edit5, 1, 1);
    letter->addWidget(new QLabel(QStringLiteral("Página :"), TabSheet3), 2, 0);
    Edit2 = edit(QStringLiteral("Edit2"), TabSheet3);
    Edit2->setText(QStringLiteral("1"));
    letter->addWidget(Edit2, 2, 1);
    BitBtn8 = button(QStringLiteral("BitBtn8"), QStringLiteral("Imprimir Carta Resp. Adm."), TabSheet3);
    letter->addWidget(BitBtn8, 3, 0, 1, 2);
    connect(BitBtn8, &QPushButton::clicked, this, &TCF_CONTABIL::BitBtn8Click);
    dir_pdf = new QLabel(TabSheet3);
    dir_pdf->setObjectName(QStringLiteral("dir_pdf"));
    dir_pdf->setVisible(false);
    letter->addWidget(dir_pdf, 4, 0);
    grid->addLayout(letter, 6, 0);
    Memo6 = new QPlainTextEdit(TabSheet3);
    Memo6->setObjectName(QStringLiteral("Memo6"));
    Memo6->setFont(QFont(QStringLiteral("Monospace")));
    grid->addWidget(Memo6, 6, 1);
    Memo5 = new QPlainTextEdit(TabSheet3);
    Memo5->setObjectName(QStringLiteral("Memo5"));
    Memo5->setReadOnly(true);
    Memo5->setPlainText(QStringLiteral("Liquidez Geral = (AC + RLP) / (PC + ELP): ideal acima de 1,50\n"
                                       "Liquidez Corrente = AC / PC: ideal acima de 1,50\n"
                                       "Endividamento = (PC + ELP) / (PC + ELP + PL): ideal abaixo de 0,50"));
    grid->addWidget(Memo5, 0, 2, 7, 1);

    // --- "Alocação das contas de resultado" ---
    TabSheet4 = new QWidget;
    PageControl4->addTab(TabSheet4, QStringLiteral("Alocação das contas de resultado"));
    auto *al = new QGridLayout(TabSheet4);
    auto *items = new QGroupBox(QStringLiteral("Itens da Demonstração de Resultados"), TabSheet4);
    auto *itl = new QVBoxLayout(items);
    auto *nav = new QHBoxLayout;
    const struct { const char *name; const char *caption; const char *hint; } navButtons[] = {
        {"Insert", "+", "Novo Registro"}, {"Delete", "-", "Exclui o registro atual"},
        {"Edit", "^", "Edita o Registro atual"}, {"Post", "\u2713", "Salva o Registro"},
        {"Cancel", "x", "Cacela Todas as Alterações do registro"}};
    for (const auto &b : navButtons) {
        auto *pb = button(QStringLiteral("DBNavigator1") + QString::fromLatin1(b.name), QString::fromUtf8(b.caption), items);
        pb->setToolTip(QString::fromUtf8(b.hint));
        nav->addWidget(pb);
        const QString name = QString::fromLatin1(b.name);
        connect(pb, &QPushButton::clicked, this, [this, name] {
            Dataset *itens = DM->CS_DR_Itens;
            if (!itens->isOpen())
                return;
            try {
                if (name == QLatin1String("Insert"))
                    itens->append();
                else if (name == QLatin1String("Edit"))
                    itens->edit();
                else if (name == QLatin1String("Cancel"))
                    itens->cancel();
                else if (name == QLatin1String("Post")) {
                    itens->post();
                    DM->Tran_Main->commitRetaining();
                } else
                    DBNavigator1Delete();
            } catch (const DbError &e) {
                kx::ui::showSaveError(e, SaveFailed);
            }
        });
    }
    itl->addLayout(nav);
    DBGrid7 = new kx::ui::DataGrid(items);
    DBGrid7->setObjectName(QStringLiteral("DBGrid7"));
    itl->addWidget(DBGrid7);
    al->addWidget(items, 0, 0, 2, 1);
    connect(DBGrid7, &QAbstractItemView::clicked, this, &TCF_CONTABIL::DBGrid7CellClick);

    auto *allocated = new QGroupBox(QStringLiteral("Contas Alocadas ao Item"), TabSheet4);
    auto *all = new QVBoxLayout(allocated);
    DBGrid8 = new kx::ui::DataGrid(allocated);
    DBGrid8->setObjectName(QStringLiteral("DBGrid8"));
    DBGrid8->setEditTriggers(QAbstractItemView::NoEditTriggers);
    all->addWidget(DBGrid8);
    auto *rules = new QGroupBox(QStringLiteral("Regras"), allocated);
    auto *rl = new QVBoxLayout(rules);
    auto *rulesText = new QLabel(QStringLiteral(
        "Todas as contas em azul com o penúltimo grau, listadas à direita, devem ser alocadas a um título em azul "
        "à esquerda.\nO cálculo só é permitido depois que todas as contas de resultado do penúltimo grau estiverem "
        "alocadas.\nUm click num título em azul mostra as contas alocadas a ele."), rules);
    rulesText->setWordWrap(true);
    rl->addWidget(rulesText);
    all->addWidget(rules);
    al->addWidget(allocated, 0, 1, 2, 1);

    al->addWidget(buildAllocationButtons(TabSheet4), 0, 2);

    auto *results = new QGroupBox(QStringLiteral("Contas Resultado Plano (Exceto Analíticas)"), TabSheet4);
    auto *rsl = new QVBoxLayout(results);
    DBGrid6 = new kx::ui::DataGrid(results);
    DBGrid6->setObjectName(QStringLiteral("DBGrid6"));
    DBGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rsl->addWidget(DBGrid6);
    al->addWidget(results, 0, 3, 2, 1);

    lbl_naoc1 = new QLabel(QStringLiteral("Plano de Contas não está Conforme a Lei 11638-2007 e Mp 449 2008"), TabSheet4);
    lbl_naoc2 = new QLabel(QStringLiteral("Click no botão abaixo (Contas começando com 13,22,23, e 5)"), TabSheet4);
    btn_naoc = laterButton(this, "btn_naocClick", "Atualizar Plano Contas c/Lei 11638 e Mp449", TabSheet4);
    lbl_naoc1->setObjectName(QStringLiteral("lbl_naoc1"));
    lbl_naoc2->setObjectName(QStringLiteral("lbl_naoc2"));
    al->addWidget(lbl_naoc1, 2, 0, 1, 4);
    al->addWidget(lbl_naoc2, 3, 0, 1, 4);
    al->addWidget(btn_naoc, 4, 0, 1, 2);

    if (DM) {
        QFF = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QFF"), this);
        QFF->setSelectSql(QStringLiteral(
            "select distinct LOTE from C_LANCAMENTOS where COD_EMP = :emp and DATAL between :ini and :fim "
            "and LOTE between 'F01' and 'F12' order by LOTE"));
        DBGrid16->setDataset(QFF);
        IBQuery2 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery2"), this);
        IBQuery2->setSelectSql(QStringLiteral(
            "select n_conta, titulo, grau from C_PLANO where cod_emp = :emp and n_conta >= '3' and n_conta < '5' "
            "and grau < :grau order by n_conta"));
        DBGrid6->setDataset(IBQuery2);
        DBGrid6->setColumns({{QStringLiteral("N_CONTA"), QStringLiteral("Conta")},
                             {QStringLiteral("TITULO"), QStringLiteral("Título")}});
        QAntP = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QAntP"), this);
        QAntP->setSelectSql(QStringLiteral("select * from C_PLANOAUX where cod_emp = :emp and ano = :ano order by n_conta"));
        DBGrid7->setDataset(DM->CS_DR_Itens);
        DBGrid7->setColumns({{QStringLiteral("CODEM"), QStringLiteral("C.Dem.")},
                             {QStringLiteral("TITULO"), QStringLiteral("Título")}});
        DBGrid7->setEditable(true);
        DBGrid8->setDataset(DM->CS_DR_Contas);
        DBGrid8->setColumns({{QStringLiteral("R_CONTA"), QStringLiteral("Conta")},
                             {QStringLiteral("TITULO"), QStringLiteral("Título")}});
        // Totals red, items blue.
        DBGrid7->setItemDelegate(new kx::ui::RowColourDelegate(
            [this](int row) {
                const QString codem = DM->CS_DR_Itens->valueAt(row, DM->CS_DR_Itens->field(QStringLiteral("CODEM"))->index()).toString();
                return codem.mid(1, 2).contains(QLatin1Char('T')) ? QColor(Qt::red) : QColor(Qt::blue);
            },
            DBGrid7));
        // Accounts to allocate blue, the others red.
        DBGrid6->setItemDelegate(new kx::ui::RowColourDelegate(
            [this](int row) {
                return IBQuery2->valueAt(row, IBQuery2->field(QStringLiteral("GRAU"))->index()).toInt() == nGrauPenultimo
                           ? QColor(Qt::blue)
                           : QColor(Qt::red);
            },
            DBGrid6));
    }

    connect(SpeedButton2, &QPushButton::clicked, this, &TCF_CONTABIL::SpeedButton2Click);
    connect(PageControl4, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() != TabFec)
            return;
        if (PageControl4->currentWidget() == TabSheet3)
            TabSheet3Show();
        else
            TabSheet4Show();
    });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, shown = false](int) mutable {
        if (PageControl1->currentWidget() == TabFec) {
            shown = true;
            if (PageControl4->currentWidget() == TabSheet3)
                TabSheet3Show();
            else
                TabSheet4Show();
        } else if (shown) {
            shown = false;
            TabFechaHide();
        }
    });
}

void TCF_CONTABIL::SpeedButton2Click()
{
    PageControl1->setCurrentWidget(TabFec);
    // Through the second page, so that the first page's show handler runs even when it was already current.
    PageControl4->setCurrentIndex(1);
    PageControl4->setCurrentIndex(0);
}

void TCF_CONTABIL::btnFechaDRClick()
{
    try {
        setCompany(QStringLiteral("NATIVI"), edtContaRes->currentText().left(20));
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
        return;
    }
    Verifica_Enc();
    PageControl1->setCurrentWidget(TabPla);
}

void TCF_CONTABIL::atualiza_DR()
{
    Dataset *contas = DM->CS_DR_Contas;
    contas->close();
    QString sql = QStringLiteral("select D.COD_EMP, D.CODEM, D.R_CONTA, D.COD_USUARIO, P.TITULO from C_DR_CONTAS D "
                                 "left outer join C_PLANO P on P.COD_EMP = D.COD_EMP and P.N_CONTA = D.R_CONTA "
                                 "where D.COD_EMP = :emp ");
    const bool oneItem = sFiltraItem == QLatin1String("S") && DM->CS_DR_Itens->isOpen() && !DM->CS_DR_Itens->isEmpty();
    if (oneItem)
        sql += QStringLiteral("and D.CODEM = :codem ");
    contas->setSelectSql(sql + QStringLiteral("order by D.CODEM, D.R_CONTA"));
    contas->setParam(QStringLiteral("emp"), ledger().company);
    if (oneItem)
        contas->setParam(QStringLiteral("codem"), DM->CS_DR_Itens->field(QStringLiteral("CODEM"))->asString());
    contas->open();
}

void TCF_CONTABIL::TabSheet3Show()
{
    try {
        const Ledger books = ledger();
        cb_arqdig->setChecked(false);

        const std::vector<ChartLine> chart = readChart(books);
        const ResultAccounts candidates = resultAccountCandidates(chart, company(QStringLiteral("NATIVI")).toString());
        edtContaRes->clear();
        edtContaRes->addItems(candidates.items);
        edtContaRes->setEditText(candidates.current);

        QFF->close();
        QFF->setParam(QStringLiteral("emp"), books.company);
        QFF->setParam(QStringLiteral("ini"), QDateTime(books.yearStart(), QTime(0, 0)));
        QFF->setParam(QStringLiteral("fim"), QDateTime(books.yearEnd(), QTime(23, 59, 59)));
        QFF->open();

        const PageCounters counters{counter(company(QStringLiteral("DIARIO_PF"))),
                                    counter(company(QStringLiteral("DR_PF"))),
                                    counter(company(QStringLiteral("BALANCO_PF")))};
        const ProposedPages pages = proposePages(counters);
        Edit2->setText(QString::number(pages.letter));

        sAbaAtual = QStringLiteral("F");
        PageControl1->setTabText(PageControl1->indexOf(TabFec), QStringLiteral("FECHAMENTO"));
        PageControl1->setTabVisible(PageControl1->indexOf(TabFec), true);
        nGrauMax = edtGraumx->text().trimmed().toInt();
        nGrauPenultimo = nGrauMax - 1;

        Dataset *itens = DM->CS_DR_Itens;
        auto openItems = [&] {
            itens->close();
            itens->setSelectSql(QStringLiteral("select * from C_DR_ITENS where cod_emp = :emp order by codem"));
            itens->setParam(QStringLiteral("emp"), books.company);
            itens->open();
        };
        openItems();
        sFiltraItem = QStringLiteral("N");
        atualiza_DR();
        if (itens->isEmpty()) {
            const QStringList tables = kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")));
            if (seedIncomeStatement(books, tables, loggedUser()) > 0) {
                openItems();
                atualiza_DR();
            }
        }
        books.transaction->commitRetaining();

        IBQuery2->close();
        IBQuery2->setParam(QStringLiteral("emp"), books.company);
        IBQuery2->setParam(QStringLiteral("grau"), nGrauMax);
        IBQuery2->open();

        const ResultGroups groups = resultGroups(chart, company(QStringLiteral("MASCARA")).toString());
        sGrupoReceita = groups.revenue;
        sGrupoDespesa = groups.expense;

        dtIniAnoAnt = QDate(books.year - 1, 2, 1);
        dtFimAnoAnt = QDate(books.year - 1, 12, 31);
        sIniAnoAnt = dtIniAnoAnt.toString(QStringLiteral("MM/dd/yyyy"));
        sFimAnoAnt = dtFimAnoAnt.toString(QStringLiteral("MM/dd/yyyy"));
        nLivroDiario = journalBookNumber(books, loggedUser());

        const bool follows = chartFollowsLaw11638(chart);
        lbl_naoc1->setVisible(!follows);
        lbl_naoc2->setVisible(!follows);
        btn_naoc->setVisible(!follows);

        Query socios(books.database, books.transaction);
        socios.setSql(QStringLiteral("select count(*) from O_SOCIOS where COD_EMP = :emp and ASSINA = 'S'"));
        socios.setParam(QStringLiteral("emp"), books.company);
        socios.open();
        sSocioAssina = socios.value(0).toInt() > 0 ? QStringLiteral("S") : QStringLiteral("N");

        CheckBox1->setVisible(company(QStringLiteral("ATIVI")).toString() == QLatin1String("9191-0/00"));

        const QDate deati = company(QStringLiteral("DEATI")).toDate();
        DBEdit49->setText(deati.isValid() ? deati.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        edtMesi->setText(QStringLiteral("01"));
        edtmesf->setText(monthText(defaultFinalMonth(deati, books.year)));

        if (pages.statementProposed)
            edtNPP->setText(QString::number(pages.statement));
        edtNPPB->setText(QString::number(pages.balanceSheet));

        if (MemoINF->toPlainText().trimmed().isEmpty())
            MemoINF->setPlainText(
                QStringLiteral("Sob as penas da lei, declaramos que as informações aqui contidas são verdadeiras e nos "
                               "responsabilizamos por todas elas;\n"
                               "As informações foram extraidas das folhas nº 02 a %1 do Livro Diário nº %2.\n"
                               "A sociedade não possui Conselho Fiscal instalado;\n"
                               "A sociedade não possui Auditoria Independente.")
                    .arg(StrZero(QString::number(counters.journal - 1), 2))
                    .arg(nLivroDiario));

        sFiltraItem = QStringLiteral("N");
        atualiza_DR();

        const QString missing = missingAllocations(resultAccounts(books, nGrauMax), nGrauPenultimo, allocatedAccounts(books));
        if (!missing.isEmpty())
            dialogs().message(MessageKind::Warning, missingAllocationWarning(missing));

        QAntP->close();
        QAntP->setParam(QStringLiteral("emp"), books.company);
        QAntP->setParam(QStringLiteral("ano"), books.year - 1);
        QAntP->open();
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Error, QString::fromUtf8(e.what()));
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TCF_CONTABIL::TabSheet4Show()
{
    sFiltraItem = QStringLiteral("S");
    atualiza_DR();
}

void TCF_CONTABIL::TabFechaHide()
{
    if (QFF)
        QFF->close();
}

void TCF_CONTABIL::RadioGroup9Click()
{
    const int item = RadioGroup9->itemIndex();
    if (item < 0)
        return;
    const PeriodMonths p = periodMonths(ClosingPeriod(item), kx::clock::today(), company(QStringLiteral("DEATI")).toDate(),
                                        cpa->text().toInt(), false);
    edtMesi->setText(monthText(p.first));
    edtmesf->setText(monthText(p.last));
    if (!QFF || !QFF->isOpen() || QFF->isEmpty())
        return;
    if (p.lotRow > 0) {
        if (p.lotRow <= QFF->recordCount())
            QFF->setRecNo(p.lotRow);
    } else {
        QFF->locate(QStringLiteral("LOTE"), p.lot);
    }
}

void TCF_CONTABIL::RadioGroup9Exit()
{
    RadioGroup9Click();
    if (RadioGroup9->itemIndex() == int(ClosingPeriod::Annual)) {
        edtMesi->setText(QStringLiteral("01"));
        edtmesf->setText(QStringLiteral("12"));
    }
}

void TCF_CONTABIL::DBGrid16CellClick()
{
    if (RadioGroup9->itemIndex() != int(ClosingPeriod::Monthly) || !QFF->isOpen() || QFF->isEmpty())
        return;
    const QString month = QFF->field(QStringLiteral("LOTE"))->asString().mid(1, 2);
    edtMesi->setText(month);
    edtmesf->setText(month);
}

void TCF_CONTABIL::BitBtn10Click()
{
    // The closing lot of the final month goes as the consultation deletes a
    // lot, over the whole year since the sheet is in closing mode.
    const QString lote = QStringLiteral("F") + edtmesf->text().trimmed();
    sLoteCon = lote;
    atualiza();
    if (!dialogs().confirm(QStringLiteral("Elimina todos registros lançados neste dia/lote ?"))
        || !dialogs().confirm(QStringLiteral("Deseja Realmente Eliminar ?")))
        return;
    deleteLotDay(loadLot(ledger(), dAnoi, dAnof, lote), lote);
    if (QFF && QFF->isOpen())
        QFF->refresh();
}

void TCF_CONTABIL::Label_demClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFEditor"), QStringLiteral("Editor"), this, 1);
}

void TCF_CONTABIL::DBGrid7CellClick()
{
    sFiltraItem = QStringLiteral("S");
    atualiza_DR();
}

void TCF_CONTABIL::DBNavigator1Delete()
{
    Dataset *itens = DM->CS_DR_Itens;
    if (!itens->isOpen() || itens->isEmpty() || !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    const QString item = itens->field(QStringLiteral("CODEM"))->asString();
    itens->remove();
    deleteItemAccounts(ledger(), item);
    DM->Tran_Main->commitRetaining();
    atualiza_DR();
}

void TCF_CONTABIL::BitBtn8Click()
{
    bool ok = false;
    const int page = Edit2->text().trimmed().toInt(&ok);
    const int first = edtMesi->text().trimmed().toInt();
    const int last = edtmesf->text().trimmed().toInt();
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          notAnInteger(Edit2->text()));
        return;
    }
    if (first < 1 || first > 12 || last < 1 || last > 12) {
        dialogs().message(MessageKind::Error, QStringLiteral("Informe o mês inicial e o mês final (01 a 12)."));
        return;
    }
    const Ledger books = ledger();
    dir_pdf->setText(digitalBookFolder(sPastaPrograma, books.company, books.year));
    sMesInicial = MostraMes(QDate(books.year, first, 15));
    sMesFinal = MostraMes(QDate(books.year, last, 15));
    dtFimPeriodo = periodEnd(books.year, last);
    sBrancos = QString(136, QLatin1Char(' '));
    sMargem = QString(4, QLatin1Char(' '));
    nPagina = page;
    nLinha = 2;

    try {
        Dataset *var = DM->OS_Variavel;
        if (!var->isOpen())
            var->open();
        LetterInput in;
        in.auditor = Edit4->text();
        in.auditorAddress = Edit5->text();
        in.page = nPagina;
        in.digitalFile = cb_arqdig->isChecked();
        in.officeName = var->isEmpty() ? QString() : var->field(QStringLiteral("RAZAO_SOCIAL"))->asString();
        in.signature = signatureInput();
        in.signature.periodEnd = dtFimPeriodo;
        in.signature.finalMonthName = sMesFinal;

        int lastPage = nPagina;
        const bool printed = kx::print::previewTextReport(
            QStringLiteral("Carta de Responsabilidade da Administração"),
            [&](kx::print::TextPrintJob &job) {
                setUpLetterJob(job);
                job.setFoldAccents(printerFoldsAccents());
                lastPage = writeRepresentationLetter(job, in);
            },
            digitalBookCopy(QStringLiteral("CR.PDF")));
        if (!printed)
            return;
        const PageCounters counters{counter(company(QStringLiteral("DIARIO_PF"))),
                                    counter(company(QStringLiteral("DR_PF"))), 0};
        // Every page of the letter counts, a page of signatures too.
        setCompany(QStringLiteral("BALANCO_PF"), letterPageCount(lastPage, counters));
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
    }
}
