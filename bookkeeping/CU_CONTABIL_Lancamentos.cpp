#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_CONTABIL_Comum.h"

#include "app/ModuleRegistry.h"
#include "bookkeeping/ClosingStatus.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/EntryMaintenance.h"
#include "bookkeeping/LotPosting.h"
#include "bookkeeping/MonthlyBalances.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>


using namespace kx::bookkeeping;
using namespace kx::bookkeeping::contabil;
using kx::ui::dialogs;
using kx::ui::MessageKind;

void TCF_CONTABIL::buildLotTab()
{
    TabLan = new QWidget;
    PageControl1->addTab(TabLan, QStringLiteral("LANÇAMENTOS"));
    auto *grid = new QGridLayout(TabLan);
    int row = 0;
    edtDatal = new kx::ui::MaskedEdit(TabLan);
    edtDatal->setObjectName(QStringLiteral("edtDatal"));
    edtDatal->setEditMask(QStringLiteral("99/99;1;_"));
    grid->addWidget(new QLabel(QStringLiteral("Data :"), TabLan), row, 0);
    grid->addWidget(edtDatal, row++, 1);
    onExit(edtDatal, &TCF_CONTABIL::edtDatalExit);

    gbLanc = new QGroupBox(QStringLiteral("Lancamento Padrão :"), TabLan);
    edtLancPad = edit(QStringLiteral("edtLancPad"), gbLanc);
    (new QHBoxLayout(gbLanc))->addWidget(edtLancPad);
    gbLote = new QGroupBox(QStringLiteral("Lote"), TabLan);
    edtLote = edit(QStringLiteral("edtLote"), gbLote);
    edtLote->setMaxLength(3);
    (new QHBoxLayout(gbLote))->addWidget(edtLote);
    grid->addWidget(gbLanc, row, 0);
    grid->addWidget(gbLote, row++, 1);

    edtConta_deb = edit(QStringLiteral("edtConta_deb"), TabLan);
    Button1 = button(QStringLiteral("Button1"), QStringLiteral("..."), TabLan);
    lblTitulod = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Débito :"), TabLan), row, 0);
    grid->addWidget(edtConta_deb, row, 1);
    grid->addWidget(Button1, row, 2);
    grid->addWidget(lblTitulod, row++, 3);
    onExit(edtConta_deb, &TCF_CONTABIL::edtConta_debExit);
    connect(Button1, &QPushButton::clicked, this, &TCF_CONTABIL::Button1Click);

    edtConta_cre = edit(QStringLiteral("edtConta_cre"), TabLan);
    lblTituloc = new QLabel(QStringLiteral("..."), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Conta Crédito :"), TabLan), row, 0);
    grid->addWidget(edtConta_cre, row, 1);
    grid->addWidget(lblTituloc, row++, 3);
    onExit(edtConta_cre, &TCF_CONTABIL::edtConta_creExit);

    edtHisto = edit(QStringLiteral("edtHisto"), TabLan);
    grid->addWidget(new QLabel(QStringLiteral("Histórico :"), TabLan), row, 0);
    grid->addWidget(edtHisto, row++, 1);
    Memo1 = new QPlainTextEdit(TabLan);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setMaximumHeight(60);
    grid->addWidget(Memo1, row++, 0, 1, 4);
    edtDOC = edit(QStringLiteral("edtDOC"), TabLan);
    edtDOC->setMaxLength(10);
    grid->addWidget(new QLabel(QStringLiteral("Nº DOC :"), TabLan), row, 0);
    grid->addWidget(edtDOC, row++, 1);
    edtValor = new kx::ui::CurrencyEdit(TabLan);
    edtValor->setObjectName(QStringLiteral("edtValor"));
    edtValor->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    grid->addWidget(new QLabel(QStringLiteral("Valor :"), TabLan), row, 0);
    grid->addWidget(edtValor, row++, 1);
    onExit(edtValor, &TCF_CONTABIL::edtValorExit);

    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("DATA LANC."), QStringLiteral("Nº LAN"),
                                 QStringLiteral(" CONTA"), QStringLiteral("TITULO"), QStringLiteral("HISTÓRICO"),
                                 QStringLiteral("DÉBITO"), QStringLiteral("CRÉDITO"), QStringLiteral("LOTED")};
    for (QTableWidget **t : {&DBGrid5, &DBGrid15}) {
        *t = new QTableWidget(0, int(columns.size()), TabLan);
        (*t)->setHorizontalHeaderLabels(columns);
        (*t)->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->addWidget(*t, row++, 0, 1, 4);
    }
    DBGrid5->setObjectName(QStringLiteral("DBGrid5"));
    DBGrid15->setObjectName(QStringLiteral("DBGrid15"));
    btnConfirma = button(QStringLiteral("btnConfirma"), QStringLiteral("&Salvar"), TabLan);
    btnDesiste = button(QStringLiteral("btnDesiste"), QStringLiteral("&Cancelar"), TabLan);
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    grid->addWidget(btnConfirma, row, 0);
    grid->addWidget(btnDesiste, row, 1);
    connect(btnConfirma, &QPushButton::clicked, this, &TCF_CONTABIL::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TCF_CONTABIL::btnDesisteClick);
}

// --- lots -------------------------------------------------------------------

void TCF_CONTABIL::btnLanClick()
{
    if (yearClosed()) {
        dialogs().message(MessageKind::Warning, closedYearWarning(QStringLiteral("fazer lançamento(s)")));
        return;
    }
    setModuleButtons(false);
    sAbreVazio = QStringLiteral("S");
    if (PageControl1->currentWidget() == TabLan)
        TabLanShow();
    else
        PageControl1->setCurrentWidget(TabLan);
    DBGrid15->setRowCount(0);
    edtDatal->setFocus();
}

void TCF_CONTABIL::TabLanShow()
{
    if (sAbreVazio == QLatin1String("S")) {
        lancavazio();
        sAbreVazio = QStringLiteral("N");
    }
    sAbaAtual = QStringLiteral("L");
    if (sLote.isEmpty()) {
        edtDatal->setValue(kx::clock::today().toString(QStringLiteral("dd/MM")));
        gbLanc->setVisible(company(QStringLiteral("MLPAD")).toString() == QLatin1String("S"));
        gbLote->setVisible(company(QStringLiteral("MLOTE")).toString() == QLatin1String("S"));
    }
    // An account created with F8 comes back into the side last left.
    Dataset *plano = DM->CS_Plano;
    const bool current = plano->isOpen() && !plano->isEmpty() && !plano->eof();
    if (sLado == QLatin1String("D") && current) {
        m_debit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("D");
        lblTitulod->setText(m_debit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_deb->setFocus();
    } else if (sLado == QLatin1String("C") && current) {
        m_credit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        sOperacao = QStringLiteral("C");
        lblTituloc->setText(m_credit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        edtConta_cre->setFocus();
    } else {
        edtDatal->setFocus();
    }
}

QDate TCF_CONTABIL::lotDate(bool *ok) const
{
    const QDate d = QDate::fromString(edtDatal->text() + QLatin1Char('/') + QString::number(nAno),
                                      QStringLiteral("dd/MM/yyyy"));
    *ok = d.isValid();
    return d;
}

void TCF_CONTABIL::edtDatalExit()
{
    bool ok = false;
    lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    if (sOperacao != QLatin1String("D") && sOperacao != QLatin1String("C")) {
        m_debit.clear();
        m_credit.clear();
        lblTitulod->setText(QStringLiteral("..."));
        lblTituloc->setText(QStringLiteral("..."));
        if (!m_lot || m_lot->rows().isEmpty()) {
            m_lot = std::make_unique<LotPosting>(
                ledger(), DM->OS_Usuario->isOpen() && !DM->OS_Usuario->isEmpty()
                              ? DM->OS_Usuario->field(QStringLiteral("COD_USUARIO"))->asInteger()
                              : 0);
            m_lot->start();
        }
    }
    sLote = QStringLiteral("I");
}

bool TCF_CONTABIL::accountExit(QLineEdit *field, bool debitSide)
{
    sLado = debitSide ? QStringLiteral("D") : QStringLiteral("C");
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return false;
    sOperacao = sLado;
    QLabel *label = debitSide ? lblTitulod : lblTituloc;
    QString &chosen = debitSide ? m_debit : m_credit;
    Dataset *plano = DM->CS_Plano;
    plano->close();
    const bool digit = text.at(0).isDigit();
    const bool byReduced = company(QStringLiteral("MCRED")).toString() == QLatin1String("S");
    QString sql = QStringLiteral("select * from C_PLANO where COD_EMP = :emp and ");
    QVariant value;
    if (!digit) {
        sql += QStringLiteral("upper(TITULO) like :t");
        value = QLatin1Char('%') + text.toUpper() + QLatin1Char('%');
    } else if (!byReduced) {
        sql += QStringLiteral("N_CONTA = :t");
        value = text;
    } else {
        sql += QStringLiteral("REDUZ = :t");
        value = text.leftJustified(6, QLatin1Char(' '));
    }
    plano->setSelectSql(sql + QStringLiteral(" order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), ledger().company);
    plano->setParam(QStringLiteral("t"), value);
    plano->open();
    auto take = [&] {
        chosen = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        label->setText(chosen + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    };
    if (digit && !plano->isEmpty()) {
        take();
        return true;
    }
    while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
        plano->next();
    if (plano->eof()) {
        dialogs().message(MessageKind::Warning, NothingFound);
        AbrePlano();
        plano->locate(QStringLiteral("N_CONTA"), text);
    }
    {
        TCF_PlanoConta chooser(this);
        chooser.setTag(3);
        chooser.showModal();
    }
    if (!plano->eof() && !plano->isEmpty() && plano->field(QStringLiteral("GRAU"))->asInteger() == nGrauMax) {
        take();
        return true;
    }
    dialogs().message(MessageKind::Warning, EntryMaintenance::notAnalyticMessage());
    field->setFocus();
    return false;
}

void TCF_CONTABIL::edtConta_debExit()
{
    if (accountExit(edtConta_deb, true))
        edtConta_cre->setFocus();
}

void TCF_CONTABIL::edtConta_creExit()
{
    if (accountExit(edtConta_cre, false))
        edtHisto->setFocus();
}

void TCF_CONTABIL::Button1Click()
{
    sOperacao = QStringLiteral("D");
    {
        TCF_PlanoConta chooser(this);
        chooser.setTag(1);
        chooser.showModal();
    }
    Dataset *plano = DM->CS_Plano;
    if (plano->isOpen() && !plano->isEmpty() && !plano->eof()) {
        m_debit = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        lblTitulod->setText(m_debit + QStringLiteral(" - ") + plano->field(QStringLiteral("TITULO"))->asString().trimmed());
    }
    edtConta_cre->setFocus();
}

void TCF_CONTABIL::edtValorExit()
{
    if (!m_lot || !m_lot->started())
        return;
    bool ok = false;
    LotEntry e;
    e.date = lotDate(&ok);
    if (!ok) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("'%1/%2' não é uma data válida").arg(edtDatal->text()).arg(nAno));
        return;
    }
    e.debit = m_debit;
    e.credit = m_credit;
    e.value = edtValor->amount();
    e.historico = Memo1->toPlainText();
    e.lote = gbLote->isVisible() ? edtLote->text() : QString();
    e.nDoc = edtDOC->text();
    LotPosting::Outcome outcome;
    try {
        outcome = m_lot->post(e);
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    if (outcome == LotPosting::Outcome::InvalidDebit || outcome == LotPosting::Outcome::InvalidCredit) {
        dialogs().message(MessageKind::Plain, outcome == LotPosting::Outcome::InvalidDebit
                                                  ? LotPosting::invalidDebitMessage()
                                                  : LotPosting::invalidCreditMessage());
        return;
    }
    btnConfirma->setEnabled(outcome == LotPosting::Outcome::Posted);
    btnDesiste->setEnabled(true);
    if (outcome == LotPosting::Outcome::Posted) {
        if (!m_debit.isEmpty()) {
            edtConta_deb->clear();
            m_debit.clear();
        }
        if (!m_credit.isEmpty()) {
            edtConta_cre->clear();
            m_credit.clear();
        }
        showLotRows();
    }
    Memo1->clear();
    edtValor->setAmount(m_lot->difference());
    if (!m_lot->balanced())
        (m_lot->creditTotal() >= m_lot->debitTotal() ? edtConta_deb : edtConta_cre)->setFocus();
    else
        (btnConfirma->isEnabled() ? btnConfirma : btnDesiste)->setFocus();
}

void TCF_CONTABIL::showLotRows()
{
    const QList<LotRow> &rows = m_lot->rows();
    DBGrid5->setRowCount(int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const LotRow &r = rows[i];
        const QStringList cells = {QString(), r.date.toString(QStringLiteral("dd/MM/yyyy")), QString::number(r.nLance),
                                   r.account, r.title, r.historico,
                                   r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                   r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                   QString::number(r.loted)};
        for (int c = 0; c < cells.size(); ++c)
            DBGrid5->setItem(i, c, new QTableWidgetItem(cells[c]));
    }
}

void TCF_CONTABIL::clearEntry()
{
    sOperacao.clear();
    sLote.clear();
    Memo1->clear();
    edtDOC->clear();
    edtValor->setAmount(0);
    edtConta_deb->clear();
    edtConta_cre->clear();
    m_debit.clear();
    m_credit.clear();
    lblTitulod->setText(QStringLiteral("..."));
    lblTituloc->setText(QStringLiteral("..."));
    DBGrid5->setRowCount(0);
    lancavazio();
    btnConfirma->setEnabled(false);
    btnDesiste->setEnabled(false);
    edtDatal->setFocus();
}

void TCF_CONTABIL::btnConfirmaClick()
{
    if (!m_lot)
        return;
    if (!m_lot->balanced()
        && dialogs().ask(MessageKind::Confirmation,
                         QStringLiteral("Existe uma diferença entre o total de débito e o total de crédito.\r"
                                        "Deseja salvar o lançamento assim mesmo ?"),
                         kx::ui::Button::Yes | kx::ui::Button::No)
               != kx::ui::Button::Yes)
        return;
    QList<LotRow> saved;
    try {
        saved = m_lot->save();
        const bool update = company(QStringLiteral("ATU_LAN")).toString() == QLatin1String("S");
        QSet<QString> done;
        for (const LotRow &r : std::as_const(saved)) {
            const int row = DBGrid15->rowCount();
            DBGrid15->insertRow(row);
            const QStringList cells = {QString::number(r.id), r.date.toString(QStringLiteral("dd/MM/yyyy")),
                                       QString::number(r.nLance), r.account, r.title, r.historico,
                                       r.debit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.debit) : QString(),
                                       r.credit > 0 ? FormatFloat(QStringLiteral("###,###,##0.00"), r.credit) : QString(),
                                       QString::number(r.loted)};
            for (int c = 0; c < cells.size(); ++c)
                DBGrid15->setItem(row, c, new QTableWidgetItem(cells[c]));
            const QString key = r.account + QLatin1Char('|') + QString::number(r.date.month());
            if (update && !done.contains(key)) {
                done.insert(key);
                sContaSaldo = r.account;
                dDataSaldo = r.date;
                atuaSaldo();
            }
        }
        if (!update)
            setCompany(QStringLiteral("CONF_ATU"), QStringLiteral("N"));
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, SaveFailed);
        return;
    }
    AbrePlano();
    m_lot.reset();
    clearEntry();
}

void TCF_CONTABIL::btnDesisteClick()
{
    try {
        if (m_lot)
            m_lot->cancel(DM->logFilePath());
    } catch (const DbError &err) {
        dialogs().message(MessageKind::Error, err.message());
        return;
    }
    m_lot.reset();
    clearEntry();
}
