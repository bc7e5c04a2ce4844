// The card of TCF_Historico: one description added or edited, its accounts
// looked up in the chart.

#include "bookkeeping/CU_Historico.h"

#include "bookkeeping/CU_CONTABIL_Comum.h"
#include "bookkeeping/CU_PlanoConta.h"
#include "bookkeeping/PostingAids.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using kx::bookkeeping::contabil::NothingFound;
using kx::bookkeeping::contabil::SaveFailed;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QVariant company(const char *column)
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && !e->isEmpty() ? e->value(QString::fromLatin1(column)) : QVariant();
}

bool companySays(const char *column)
{
    return company(column).toString().trimmed() == QLatin1String("S");
}

void openWholeChart()
{
    Dataset *plano = DM->CS_Plano;
    plano->close();
    plano->setSelectSql(QStringLiteral("select * from C_PLANO where COD_EMP = :emp order by N_CONTA"));
    plano->setParam(QStringLiteral("emp"), company("COD_EMP"));
    plano->open();
}

QString titleOf(const QString &account)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select TITULO from C_PLANO where COD_EMP = :emp and N_CONTA = :conta"));
    q.setParam(QStringLiteral("emp"), company("COD_EMP"));
    q.setParam(QStringLiteral("conta"), account);
    q.open();
    return q.eof() ? QString() : q.value(0).toString().trimmed();
}

QString accountLabel(const QString &code, const QString &title)
{
    return code.isEmpty() ? QString() : code + QStringLiteral(" - ") + title;
}

// The chooser on the chart as it stands; its current account is the choice.
void runChooser(QWidget *parent)
{
    TCF_PlanoConta chooser(parent);
    chooser.setTag(1);
    chooser.showModal();
}

} // namespace

void TCF_Historico::buildCard()
{
    TabSheet1 = new QWidget;
    auto *g = new QGridLayout(TabSheet1);
    DBRadioGroup1 = new kx::ui::DataRadioGroup(TabSheet1);
    DBRadioGroup1->setObjectName(QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->setTitle(QStringLiteral("LOTE"));
    DBRadioGroup1->setItems(LoteTextos);
    DBRadioGroup1->setColumns(2);
    DBRadioGroup1->setValues(Lotes);
    DBRadioGroup1->bind(DM->CS_Historico, QStringLiteral("COD_LOTE"));
    g->addWidget(DBRadioGroup1, 0, 0, 1, 5);

    auto dataEdit = [this](const QString &field) {
        auto *e = new kx::ui::DataEdit(TabSheet1);
        e->setObjectName(QStringLiteral("edt") + field);
        e->bind(DM->CS_Historico, field);
        return e;
    };
    int row = 1;
    auto line = [&](QLabel *label, QWidget *editor) {
        g->addWidget(label, row, 0);
        g->addWidget(editor, row++, 1, 1, 4);
    };
    edtCod_Hist = dataEdit(QStringLiteral("COD_HIST"));
    edtCod_Hist->setObjectName(QStringLiteral("edtCod_Hist"));
    edtCod_Hist->setMaxLength(3);
    line(new QLabel(QStringLiteral("Código :"), TabSheet1), edtCod_Hist);
    const int ch = edtCod_Hist->fontMetrics().averageCharWidth();
    edtCod_Hist->setMaximumWidth(8 * ch + 16);
    g->setAlignment(edtCod_Hist, Qt::AlignLeft);
    edtHistorico = dataEdit(QStringLiteral("HISTORICO"));
    edtHistorico->setMaxLength(40);
    line(new QLabel(QStringLiteral("Histórico :"), TabSheet1), edtHistorico);
    edtDescricao = dataEdit(QStringLiteral("DESCRICAO"));
    edtDescricao->setMaxLength(100);
    lblDescricao = new QLabel(QStringLiteral("Tipo Histórico :"), TabSheet1);
    line(lblDescricao, edtDescricao);

    auto account = [&](const char *name, QLabel *caption, QPushButton *&chooser, const char *chooserName,
                       QLabel *&label) {
        auto *e = new kx::ui::MaskedEdit(TabSheet1);
        e->setObjectName(QString::fromLatin1(name));
        e->installEventFilter(this);
        chooser = kx::bookkeeping::contabil::button(QString::fromLatin1(chooserName), QStringLiteral("..."), TabSheet1);
        chooser->setAutoDefault(false);
        label = new QLabel(TabSheet1);
        g->addWidget(caption, row, 0);
        g->addWidget(e, row, 1);
        g->addWidget(chooser, row, 2);
        g->addWidget(label, row++, 3);
        return e;
    };
    edtConta_deb = account("edtConta_deb", new QLabel(QStringLiteral("Conta Débito :"), TabSheet1), Button1,
                           "Button1", lblConta_deb);
    edtConta_cre = account("edtConta_cre", new QLabel(QStringLiteral("Conta Crédito :"), TabSheet1),
                           btn_planocontas, "btn_planocontas", lblConta_cre);
    lblPrazo = new QLabel(QStringLiteral("Conta Crédito p/ Imp. a Prazo :"), TabSheet1);
    lblPenultimo = new QLabel(QStringLiteral("(Conta Penúltimo Grau)"), TabSheet1);
    g->addWidget(lblPenultimo, row, 4);
    edtConta_pen = account("edtConta_pen", lblPrazo, Button3, "Button3", lblConta_pen);
    lblNota = new QLabel(QStringLiteral("Deseja importar contas a prazo em uma conta só, preencha a conta à prazo com "
                                        "uma conta de último grau(5)"),
                         TabSheet1);
    lblNota->setWordWrap(true);
    g->addWidget(lblNota, row++, 0, 1, 5);
    edtMliqfol = dataEdit(QStringLiteral("MLIQFOL"));
    edtMliqfol->setMaxLength(1);
    lblMliqfol = new QLabel(QStringLiteral("Código Importação Liquido da Folha no Pessoal (A=Autonomo, P=Pro-Labore, "
                                           "'=Empregados)................:"),
                            TabSheet1);
    g->addWidget(lblMliqfol, row, 0, 1, 3);
    g->addWidget(edtMliqfol, row++, 3, Qt::AlignLeft);
    edtMliqfol->setMaximumWidth(4 * ch + 16);

    auto *buttons = new QHBoxLayout;
    auto button = [&](const char *name, const char *caption) { return addButton(TabSheet1, buttons, name, caption); };
    btnConfirma = button("btnConfirma", "&Salvar");
    btnDesiste = button("btnDesiste", "&Cancelar");
    btnFecha = button("btnFecha", "&Fechar");
    buttons->addStretch();
    g->addLayout(buttons, row++, 0, 1, 5);
    g->setRowStretch(row, 1);
    g->setColumnStretch(3, 1);
    PageControl1->addTab(TabSheet1, QStringLiteral("CADASTRO"));

    connect(DBRadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TCF_Historico::DBRadioGroup1Click);
    connect(Button1, &QPushButton::clicked, this, &TCF_Historico::Button1Click);
    connect(btn_planocontas, &QPushButton::clicked, this, &TCF_Historico::btn_planocontasClick);
    connect(Button3, &QPushButton::clicked, this, &TCF_Historico::Button3Click);
    connect(btnConfirma, &QPushButton::clicked, this, &TCF_Historico::btnConfirmaClick);
    connect(btnDesiste, &QPushButton::clicked, this, &TCF_Historico::btnDesisteClick);
    connect(btnFecha, &QPushButton::clicked, this, &TCF_Historico::btnFechaClick);
}

void TCF_Historico::showCard()
{
    toolbar(false);
    {
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentIndex(TabCadastro);
    }
    TabSheet1Show();
    for (kx::ui::MaskedEdit *e : {edtConta_deb, edtConta_cre, edtConta_pen}) {
        e->setEditMask(QString());
        e->clear();
    }
    showKeptAccounts();
    edtCod_Hist->setStyleSheet(QStringLiteral("background-color: lime;"));
    edtCod_Hist->setFocus();
}

void TCF_Historico::showKeptAccounts()
{
    lblConta_deb->setText(accountLabel(sContaD, titleOf(sContaD)));
    lblConta_cre->setText(accountLabel(sContaC, titleOf(sContaC)));
    lblConta_pen->setText(accountLabel(sContaR, titleOf(sContaR)));
}

void TCF_Historico::keepStoredAccounts()
{
    Dataset *hist = DM->CS_Historico;
    auto stored = [hist](const char *column) {
        return hist->hasCurrentRow() ? hist->field(QString::fromLatin1(column))->asString().trimmed() : QString();
    };
    sContaD = stored("CONTAD");
    sContaC = stored("CONTAC");
    sContaR = stored("CONTAR");
}

void TCF_Historico::cardLayout(const QString &kind)
{
    const bool payroll = kind == QLatin1String("PES") || kind == QLatin1String("PDT") || kind == QLatin1String("PCH");
    const bool term = kind == QLatin1String("ENT") || kind == QLatin1String("SAI") || kind == QLatin1String("SER");
    lblDescricao->setVisible(!payroll);
    edtDescricao->setVisible(!payroll);
    for (QWidget *w : std::initializer_list<QWidget *>{lblPrazo, lblPenultimo, edtConta_pen, Button3, lblConta_pen, lblNota})
        w->setVisible(term);
    lblMliqfol->setVisible(payroll);
    edtMliqfol->setVisible(payroll);
}

void TCF_Historico::TabSheet1Show()
{
    Dataset *hist = DM->CS_Historico;
    cardLayout(hist->isOpen() && !hist->isEmpty() ? hist->field(QStringLiteral("COD_LOTE"))->asString().trimmed()
                                                  : QString());
}

void TCF_Historico::DBRadioGroup1Click()
{
    const int index = DBRadioGroup1->itemIndex();
    cardLayout(index >= 0 && index < Lotes.size() ? Lotes[index] : QString());
}

// A digit starts an account code, any other key a title search.
void TCF_Historico::contaKeyPress(kx::ui::MaskedEdit *edit, const QString &typed)
{
    if (typed.isEmpty() || !typed.at(0).isPrint())
        return;
    const QString code = kx::bookkeeping::accountSearchMask(company("MASCARA").toString().trimmed(),
                                                           companySays("MDVCONTA"), companySays("MCRED"),
                                                           companySays("MDVREDUZ"));
    const QString mask = typed.at(0).isDigit() && !code.isEmpty() ? code + QStringLiteral(";1;_") : QString();
    if (mask == edit->editMask())
        return;
    const bool empty = edit->value().trimmed().isEmpty();
    edit->setEditMask(mask);
    if (empty)
        edit->setCursorPosition(0);
}

void TCF_Historico::keep(Conta conta, const QString &code, const QString &title)
{
    Dataset *hist = DM->CS_Historico;
    const char *column = conta == Conta::Debito ? "CONTAD" : conta == Conta::Credito ? "CONTAC" : "CONTAR";
    QString &kept = conta == Conta::Debito ? sContaD : conta == Conta::Credito ? sContaC : sContaR;
    QLabel *label = conta == Conta::Debito ? lblConta_deb : conta == Conta::Credito ? lblConta_cre : lblConta_pen;
    kept = code;
    label->setText(accountLabel(code, title));
    if (hist->isOpen() && hist->state() != Dataset::State::Browse)
        hist->setValue(QString::fromLatin1(column), code);
}

void TCF_Historico::contaExit(Conta conta)
{
    kx::ui::MaskedEdit *edit = conta == Conta::Debito ? edtConta_deb : conta == Conta::Credito ? edtConta_cre : edtConta_pen;
    const QString typed = edit->isBlank() ? QString() : edit->value().trimmed();
    if (typed.isEmpty() || m_inExit)
        return;
    m_inExit = true;
    Dataset *plano = DM->CS_Plano;
    try {
        kx::data::reabre(plano,
                              kx::bookkeeping::accountSearchQuery(company("COD_EMP").toInt(), typed, companySays("MCRED")));
        while (!plano->eof() && plano->field(QStringLiteral("GRAU"))->asInteger() < nGrauMax)
            plano->next();
        if (plano->eof()) {
            dialogs().message(MessageKind::Warning, NothingFound);
            openWholeChart();
        }
        runChooser(this);
        if (plano->hasCurrentRow()) {
            const QString code = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
            const QString title = plano->field(QStringLiteral("TITULO"))->asString().trimmed();
            if (conta != Conta::Prazo && plano->field(QStringLiteral("GRAU"))->asInteger() != nGrauMax) {
                dialogs().message(MessageKind::Warning, QStringLiteral("Só pode fazer escolher conta de maior grau, "
                                                                       "escolha outra conta e depois retorne."));
                edit->setFocus();
            } else {
                keep(conta, code, title);
                edit->setEditMask(QString());
                edit->clear();
            }
        }
        openWholeChart();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
    m_inExit = false;
}

void TCF_Historico::edtConta_debExit()
{
    contaExit(Conta::Debito);
}

void TCF_Historico::edtConta_creExit()
{
    contaExit(Conta::Credito);
}

void TCF_Historico::edtConta_penExit()
{
    contaExit(Conta::Prazo);
}

void TCF_Historico::chooseWithButton(Conta conta)
{
    Dataset *plano = DM->CS_Plano;
    try {
        if (!plano->isOpen())
            openWholeChart();
        runChooser(this);
        if (!plano->hasCurrentRow())
            return;
        const QString code = plano->field(QStringLiteral("N_CONTA"))->asString().trimmed();
        keep(conta, code, plano->field(QStringLiteral("TITULO"))->asString().trimmed());
        if (conta == Conta::Prazo) {
            edtConta_pen->setEditMask(QString());
            edtConta_pen->setText(code);
        }
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TCF_Historico::Button1Click()
{
    chooseWithButton(Conta::Debito);
}

void TCF_Historico::btn_planocontasClick()
{
    chooseWithButton(Conta::Credito);
}

void TCF_Historico::Button3Click()
{
    chooseWithButton(Conta::Prazo);
}

void TCF_Historico::btnConfirmaClick()
{
    Dataset *hist = DM->CS_Historico;
    if (!hist->isOpen() || hist->state() == Dataset::State::Browse)
        return;
    if (!Lotes.contains(hist->field(QStringLiteral("COD_LOTE"))->asString().trimmed())) {
        dialogs().message(MessageKind::Information, QStringLiteral("LOTE é obrigatório preencher"),
                          QStringLiteral("Informação"));
        DBRadioGroup1->setFocus();
        return;
    }
    if (!hist->updateRecord())
        return;
    auto orNull = [](const QString &code) { return code.isEmpty() ? QVariant() : QVariant(code); };
    try {
        hist->setValue(QStringLiteral("CONTAD"), orNull(sContaD));
        hist->setValue(QStringLiteral("CONTAC"), orNull(sContaC));
        hist->setValue(QStringLiteral("CONTAR"), orNull(sContaR));
        hist->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::showSaveError(e, SaveFailed);
        return;
    }
    leaveCard();
}

void TCF_Historico::btnDesisteClick()
{
    Dataset *hist = DM->CS_Historico;
    if (hist->isOpen() && hist->state() != Dataset::State::Browse)
        hist->cancel();
    leaveCard();
}

void TCF_Historico::btnFechaClick()
{
    leaveCard();
}

// Back to the list the card came from, which its show handler re-reads.
void TCF_Historico::leaveCard()
{
    Dataset *hist = DM->CS_Historico;
    if (hist->isOpen() && hist->state() != Dataset::State::Browse)
        hist->cancel();
    edtCod_Hist->setStyleSheet(QString());
    toolbar(true);
    PageControl1->setCurrentIndex(nTabAnterior == TabCadastro ? 0 : nTabAnterior);
    try {
        openWholeChart();
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}
