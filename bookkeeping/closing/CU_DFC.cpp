#include "bookkeeping/closing/CU_DFC.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/StatementSignature.h"
#include "bookkeeping/closing/CashFlowReport.h"
#include "bookkeeping/closing/CashFlowStatement.h"
#include "bookkeeping/closing/StatementForm.h"
#include "data/TabTxtI.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace kx::bookkeeping;
using kx::cashflow::DfcRow;
using kx::ui::Button;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

QTableWidget *tabela(QWidget *pai, const char *nome, const QStringList &titulos)
{
    auto *t = new QTableWidget(0, int(titulos.size()), pai);
    t->setObjectName(QLatin1String(nome));
    t->setHorizontalHeaderLabels(titulos);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QString guia()
{
    return QStringLiteral(
        "Ao imprimir se mostrar mensagem que tem diferença entre {Aumento Líquido de Caixa e Equivalente de Caixa <> "
        "(Contas de Caixa e Equivalentes de Caixa no Inicio do Período - Contas de Caixa e Equivalentes de\n"
        "Caixa no Fim do Período )}, seguir os passos:\n"
        "1-Imprimir a DFC mesmo com diferença e o Balanço Comparado (marcando c/ Variação no Balanço) no Fechamento\n"
        "2-Verificar se todas as contas de 4º grau com variação do ATIVO (Exceto DISPONIVEL) estão relacionadas nos "
        "Itens da DFC\n"
        "3-Verificar se todas as contas de 4º grau com variação do PASSIVO (exceto Patimônio Líquido) estão "
        "relacionadas nos Itens da DFC\n"
        "Obs:Os saldos do DISPONIVEL Contas de Caixa e Equivalentes de Caixa no Inicio do Período vem do ano anterior "
        "e Contas de Caixa e Equivalentes de Caixa no Fim do Período vem do ano em curso\n"
        "\n"
        "Regras Método Indireto: - Acrescenta os valores das atividades: (É necessario ter em mãos o DR e Balanço c/ "
        "Variação)\n"
        "- Pega o resultado da Demonstração de Resultados (Lucro ou Prejuízo) e despreza as contas do Ativo "
        "Disponível (só lançar o valor da variação)\n"
        "- ATIVO: pega todas as contas com saldos e compara 'saldo do ano anterior' com 'saldo do ano em curso',  se "
        "aumentou significa que desfavorece o DFC então fica negativa. \n"
        "- PASSIVO: pega todas as contas com saldos e compara 'saldo do ano anterior' com 'saldo do ano em curso',  "
        "se aumentou significa que favorece o DFC então fica positiva. \n"
        "Dicas: Aumento no Ativo  --> Ajuste Negativo,   Diminuição no Ativo --> Ajuste Positivo      /      Aumento "
        "no Passivo --> Ajuste Positivo,    Diminuição no Passivo --> Ajuste Negativo");
}

const QString Elimina = QStringLiteral("Elimina o registro corrente ?");

// A group's title longer than its column is refused before anything is
// written, instead of the database stopping the insert.
bool tituloCabe(const QString &titulo)
{
    constexpr int Maximo = 100;
    if (titulo.size() <= Maximo)
        return true;
    dialogs().message(MessageKind::Warning, QStringLiteral("O título do grupo tem %1 caracteres e o máximo é %2.")
                                                .arg(titulo.size())
                                                .arg(Maximo));
    return false;
}

} // namespace

TCF_DFC::TCF_DFC(const Ledger &ledger, int maxGrade, AccountChooser chooser, QWidget *parent)
    : kx::ui::Form(parent)
    , m_ledger(ledger)
    , m_maxGrade(maxGrade > 0 ? maxGrade : 5)
    , m_chooser(std::move(chooser))
    , m_layout(ledger.database, ledger.transaction, ledger.company)
{
    setObjectName(QStringLiteral("TCF_DFC"));
    setWindowTitle(QStringLiteral("DFC - Demonstração do Fluxo de Caixa (Método Indireto)"));
    auto *root = new QVBoxLayout(this);
    root->addWidget(statementHeading(this, QStringLiteral("DFC - Demonstração do Fluxo de Caixa (Método Indireto)")));

    auto *corpo = new QHBoxLayout;
    auto *caixaGrupos = new QGroupBox(QStringLiteral(" Grupos da DFC "), this);
    auto *lg = new QVBoxLayout(caixaGrupos);
    DBGrid3 = tabela(caixaGrupos, "DBGrid3", {QStringLiteral("  Título do Grupo")});
    lg->addWidget(DBGrid3);
    auto *botoesGrupo = new QHBoxLayout;
    btnIncG = kx::ui::nomeado(new QPushButton(QStringLiteral("Incluir"), caixaGrupos), "btnIncG");
    btnAltG = kx::ui::nomeado(new QPushButton(QStringLiteral("Alterar"), caixaGrupos), "btnAltG");
    btnExcG = kx::ui::nomeado(new QPushButton(QStringLiteral("Excluir"), caixaGrupos), "btnExcG");
    SpeedButton1 = kx::ui::nomeado(new QPushButton(QStringLiteral("▲"), caixaGrupos), "SpeedButton1");
    SpeedButton2 = kx::ui::nomeado(new QPushButton(QStringLiteral("▼"), caixaGrupos), "SpeedButton2");
    // Groups keep the numbers they were created or imported with.
    SpeedButton1->setEnabled(false);
    SpeedButton2->setEnabled(false);
    for (QPushButton *b : {btnIncG, btnAltG, btnExcG, SpeedButton1, SpeedButton2})
        botoesGrupo->addWidget(b);
    lg->addLayout(botoesGrupo);
    corpo->addWidget(caixaGrupos, 2);

    GroupBox2 = new QGroupBox(QStringLiteral("INDIRETO - Itens do grupo "), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *li = new QVBoxLayout(GroupBox2);
    paginas = new QTabWidget(GroupBox2);
    auto *listagem = new QWidget(paginas);
    auto *ll = new QVBoxLayout(listagem);
    DBGrid2 = tabela(listagem, "DBGrid2",
                     {QStringLiteral("ITEM"), QStringLiteral("TITULO"), QStringLiteral("N_CONTA"), QStringLiteral("TITULO_CONTA")});
    ll->addWidget(DBGrid2);
    auto *botoesItem = new QHBoxLayout;
    btnInc_dfc = kx::ui::nomeado(new QPushButton(QStringLiteral("I&ncluir"), listagem), "btnInc_dfc");
    btnAlt_dfc = kx::ui::nomeado(new QPushButton(QStringLiteral("A&lterar"), listagem), "btnAlt_dfc");
    btnExc_dfc = kx::ui::nomeado(new QPushButton(QStringLiteral("Excl&uir"), listagem), "btnExc_dfc");
    for (QPushButton *b : {btnInc_dfc, btnAlt_dfc, btnExc_dfc})
        botoesItem->addWidget(b);
    botoesItem->addStretch();
    ll->addLayout(botoesItem);
    paginas->addTab(listagem, QStringLiteral("Listagem"));
    auto *edicao = new QWidget(paginas);
    auto *fe = new QFormLayout(edicao);
    edtItem = new QLineEdit(edicao);
    edtItem->setObjectName(QStringLiteral("edtItem"));
    fe->addRow(QStringLiteral("Item :"), edtItem);
    edtTitulo_Item = new QLineEdit(edicao);
    edtTitulo_Item->setObjectName(QStringLiteral("edtTitulo_Item"));
    fe->addRow(QStringLiteral("Títilo do Item :"), edtTitulo_Item);
    auto *conta = new QHBoxLayout;
    edtConta_dfc = new kx::ui::MaskedEdit(edicao);
    edtConta_dfc->setObjectName(QStringLiteral("edtConta_dfc"));
    Button1 = kx::ui::nomeado(new QPushButton(QStringLiteral("..."), edicao), "Button1");
    conta->addWidget(edtConta_dfc, 1);
    conta->addWidget(Button1);
    fe->addRow(QStringLiteral("Conta :"), conta);
    auto *dica = new QLabel(QStringLiteral("Código Reduzido ou N° da Conta  ou qualquer parte da Descrição    "), edicao);
    dica->setStyleSheet(QStringLiteral("color: red"));
    fe->addRow(dica);
    LD = new QLabel(edicao);
    LD->setObjectName(QStringLiteral("LD"));
    fe->addRow(LD);
    auto *confirma = new QHBoxLayout;
    btnCon_dfc = kx::ui::nomeado(new QPushButton(QStringLiteral("&Confirma"), edicao), "btnCon_dfc");
    btnDes_dfc = kx::ui::nomeado(new QPushButton(QStringLiteral("&Desiste"), edicao), "btnDes_dfc");
    confirma->addWidget(btnCon_dfc);
    confirma->addWidget(btnDes_dfc);
    confirma->addStretch();
    fe->addRow(confirma);
    paginas->addTab(edicao, QStringLiteral("Edição"));
    li->addWidget(paginas);
    corpo->addWidget(GroupBox2, 3);
    root->addLayout(corpo, 1);

    auto *baixo = new QHBoxLayout;
    auto *campos = new QFormLayout;
    BitBtn1 = kx::ui::nomeado(new QPushButton(QStringLiteral("Importar Itens Padrão"), this), "BitBtn1");
    campos->addRow(BitBtn1);
    edtContaRes = new QComboBox(this);
    edtContaRes->setObjectName(QStringLiteral("edtContaRes"));
    edtContaRes->setMinimumContentsLength(40);
    campos->addRow(QStringLiteral("Conta de Resultado do Exercicio :"), edtContaRes);
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto *lp = new QHBoxLayout(periodo);
    edtDatai = statementDateEdit(periodo, "edtDatai");
    edtDataf = statementDateEdit(periodo, "edtDataf");
    lp->addWidget(edtDatai);
    lp->addWidget(edtDataf);
    periodo->setVisible(false);
    campos->addRow(periodo);
    edtDatae = statementDateEdit(this, "edtDatae");
    campos->addRow(QStringLiteral("Data de Emissão da EFC :"), edtDatae);
    edtPagina = new QLineEdit(QStringLiteral("1"), this);
    edtPagina->setObjectName(QStringLiteral("edtPagina"));
    campos->addRow(QStringLiteral("Página :"), edtPagina);
    CheckBox1 = new QCheckBox(QStringLiteral("Gera DFC Comparado (Indireto)"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    campos->addRow(CheckBox1);
    baixo->addLayout(campos);
    Memo2 = new QPlainTextEdit(guia(), this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    Memo2->setReadOnly(true);
    Memo2->setMaximumHeight(fontMetrics().lineSpacing() * 7);
    baixo->addWidget(Memo2, 1);
    root->addLayout(baixo);
    auto *acoes = new QHBoxLayout;
    const StatementButtons par = addStatementButtons(this, acoes);
    BitBtn3 = par.run;
    btnFec = par.close;
    acoes->addStretch();
    root->addLayout(acoes);

    edtConta_dfc->installEventFilter(this);
    edtContaRes->installEventFilter(this);
    connect(DBGrid3, &QTableWidget::cellClicked, this, [this] { AbreItem(); });
    connect(btnIncG, &QPushButton::clicked, this, &TCF_DFC::btnIncGClick);
    connect(btnAltG, &QPushButton::clicked, this, &TCF_DFC::btnAltGClick);
    connect(btnExcG, &QPushButton::clicked, this, &TCF_DFC::btnExcGClick);
    connect(btnInc_dfc, &QPushButton::clicked, this, &TCF_DFC::btnInc_dfcClick);
    connect(btnAlt_dfc, &QPushButton::clicked, this, &TCF_DFC::btnAlt_dfcClick);
    connect(btnExc_dfc, &QPushButton::clicked, this, &TCF_DFC::btnExc_dfcClick);
    connect(Button1, &QPushButton::clicked, this, &TCF_DFC::Button1Click);
    connect(btnCon_dfc, &QPushButton::clicked, this, &TCF_DFC::btnCon_dfcClick);
    connect(btnDes_dfc, &QPushButton::clicked, this, &TCF_DFC::btnDes_dfcClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TCF_DFC::BitBtn1Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TCF_DFC::BitBtn3Click);
}

void TCF_DFC::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TCF_DFC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtConta_dfc && event->type() == QEvent::KeyPress) {
        const QString t = static_cast<QKeyEvent *>(event)->text();
        // The mask follows the key about to be typed: a digit starts a code.
        if (!t.isEmpty() && t.at(0).isPrint() && edtConta_dfc->text().trimmed().isEmpty())
            edtConta_dfc->setEditMask(kx::cashflow::CashFlowLayout::accountMask(entradaConta(), t.at(0)));
    }
    if (event->type() == QEvent::FocusOut && isVisible()) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (watched == edtConta_dfc)
                edtConta_dfcExit();
            else if (watched == edtContaRes)
                edtContaResExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

kx::cashflow::AccountEntry TCF_DFC::entradaConta() const
{
    kx::cashflow::AccountEntry e;
    Query q(m_ledger.database, m_ledger.transaction);
    q.setSql(QStringLiteral("select MASCARA, MDVCONTA, MCRED, MDVREDUZ from O_EMPRESA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), m_ledger.company);
    q.open();
    if (q.eof())
        return e;
    e.mascara = q.asString(QStringLiteral("MASCARA"));
    e.checkDigit = q.asString(QStringLiteral("MDVCONTA")).trimmed() == QLatin1String("S");
    e.reducedCodes = q.asString(QStringLiteral("MCRED")).trimmed() == QLatin1String("S");
    e.reducedDigit = q.asString(QStringLiteral("MDVREDUZ")).trimmed() == QLatin1String("S");
    return e;
}

void TCF_DFC::FormShow()
{
    QString atual;
    const QStringList contas = m_layout.resultAccountList(&atual);
    edtContaRes->clear();
    edtContaRes->addItems(contas);
    if (!atual.isEmpty())
        edtContaRes->setCurrentText(atual);
    else if (!contas.isEmpty())
        edtContaRes->setCurrentIndex(int(contas.size()) - 1);
    try {
        m_layout.open(kx::sys::programFile(QStringLiteral("TABTXTI.TXT")), edtContaRes->currentText());
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Warning, QString::fromUtf8(e.what()));
    }
    const QString ano = QString::number(m_ledger.year);
    edtDatai->setValue(QStringLiteral("01/01/") + ano);
    edtDataf->setValue(QStringLiteral("31/12/") + ano);
    edtDatae->setValue(edtDataf->value());
    AbreGrupo();
    AbreItem();
    modoEdicao(false);
}

int TCF_DFC::grupoAtual() const
{
    const int linha = DBGrid3->currentRow();
    return linha >= 0 && linha < int(m_grupos.size()) ? m_grupos[size_t(linha)].group : 0;
}

void TCF_DFC::AbreGrupo()
{
    const int antes = DBGrid3->currentRow();
    m_grupos = m_layout.groups();
    DBGrid3->setRowCount(int(m_grupos.size()));
    for (int i = 0; i < int(m_grupos.size()); ++i) {
        auto *c = new QTableWidgetItem(m_grupos[size_t(i)].title);
        QFont f = c->font();
        f.setBold(m_grupos[size_t(i)].sub <= 0);
        c->setFont(f);
        DBGrid3->setItem(i, 0, c);
    }
    if (!m_grupos.empty())
        DBGrid3->setCurrentCell(std::clamp(antes, 0, int(m_grupos.size()) - 1), 0);
    btnAltG->setEnabled(!m_grupos.empty());
    btnExcG->setEnabled(!m_grupos.empty());
}

void TCF_DFC::AbreItem()
{
    m_itens = m_grupos.empty() ? std::vector<DfcRow>{} : m_layout.items(grupoAtual());
    DBGrid2->setRowCount(int(m_itens.size()));
    for (int i = 0; i < int(m_itens.size()); ++i) {
        const DfcRow &r = m_itens[size_t(i)];
        const QStringList valores{r.item.toString(), r.title, r.account, r.accountTitle};
        for (int c = 0; c < valores.size(); ++c)
            DBGrid2->setItem(i, c, new QTableWidgetItem(valores[c]));
    }
    if (!m_itens.empty())
        DBGrid2->setCurrentCell(0, 0);
}

void TCF_DFC::btnIncGClick()
{
    QString titulo;
    if (!dialogs().inputQuery(QStringLiteral("Inclusão de Grupo da DFC"), QStringLiteral("Digite o título do grupo abaixo "),
                              titulo)
        || !tituloCabe(titulo))
        return;
    m_layout.addGroup(titulo);
    AbreGrupo();
    DBGrid3->setCurrentCell(int(m_grupos.size()) - 1, 0);
    AbreItem();
}

void TCF_DFC::btnAltGClick()
{
    const int linha = DBGrid3->currentRow();
    if (linha < 0 || linha >= int(m_grupos.size()))
        return;
    QString titulo = m_grupos[size_t(linha)].title;
    if (!dialogs().inputQuery(QStringLiteral("Alteração de Grupo da DFC"), QStringLiteral("Digite o título do grupo abaixo "),
                              titulo)
        || !tituloCabe(titulo))
        return;
    m_layout.renameGroup(m_grupos[size_t(linha)].id, titulo);
    AbreGrupo();
}

void TCF_DFC::btnExcGClick()
{
    const int linha = DBGrid3->currentRow();
    if (linha < 0 || linha >= int(m_grupos.size()))
        return;
    if (dialogs().ask(MessageKind::Confirmation, Elimina, Button::Yes | Button::No) != Button::Yes)
        return;
    m_layout.deleteGroup(m_grupos[size_t(linha)].id);
    AbreGrupo();
    AbreItem();
}

void TCF_DFC::modoEdicao(bool editando)
{
    paginas->setCurrentIndex(editando ? 1 : 0);
    for (QPushButton *b : {btnInc_dfc, btnAlt_dfc, btnExc_dfc})
        b->setEnabled(!editando);
    edtItem->setStyleSheet(editando ? QStringLiteral("background: lime") : QString());
    if (!editando) {
        m_editando = -1;
        m_lido.reset();
    }
}

void TCF_DFC::btnInc_dfcClick()
{
    if (m_grupos.empty())
        return;
    m_editando = 0;
    m_lido.reset();
    m_conta.clear();
    edtItem->clear();
    edtTitulo_Item->clear();
    edtConta_dfc->setEditMask(QString());
    edtConta_dfc->clear();
    LD->clear();
    modoEdicao(true);
    edtItem->setFocus();
}

void TCF_DFC::btnAlt_dfcClick()
{
    const int linha = DBGrid2->currentRow();
    if (linha < 0 || linha >= int(m_itens.size()))
        return;
    const DfcRow &r = m_itens[size_t(linha)];
    m_editando = r.id;
    m_lido = r;
    edtItem->setText(r.item.toString());
    m_conta = r.account;
    edtTitulo_Item->setText(r.title);
    edtConta_dfc->setEditMask(QString());
    edtConta_dfc->clear();
    LD->setText(r.accountTitle);
    modoEdicao(true);
    edtItem->setFocus();
}

void TCF_DFC::btnExc_dfcClick()
{
    const int linha = DBGrid2->currentRow();
    if (linha >= 0 && linha < int(m_itens.size()) &&
        dialogs().ask(MessageKind::Confirmation, Elimina, Button::Yes | Button::No) == Button::Yes) {
        m_layout.deleteItem(m_itens[size_t(linha)].id);
        AbreItem();
    }
    modoEdicao(false);
}

void TCF_DFC::toma(const std::optional<QPair<QString, QString>> &conta)
{
    if (!conta)
        return;
    m_conta = conta->first;
    LD->setText(conta->second);
    if (edtTitulo_Item->text().trimmed().isEmpty())
        edtTitulo_Item->setText(conta->second);
}

void TCF_DFC::edtConta_dfcExit()
{
    const QString texto = edtConta_dfc->value().trimmed();
    if (texto.isEmpty() || !m_chooser)
        return;
    toma(m_chooser(texto));
}

void TCF_DFC::Button1Click()
{
    if (m_chooser)
        toma(m_chooser(QString()));
}

void TCF_DFC::btnCon_dfcClick()
{
    if (m_editando < 0)
        return;
    try {
        m_layout.saveItem(m_editando, grupoAtual(), edtItem->text(), edtTitulo_Item->text(), m_conta, LD->text(),
                          m_lido ? &*m_lido : nullptr);
    } catch (const RecordConflict &conflict) {
        // Shown again as the other desk left it.
        dialogs().message(MessageKind::Error, conflict.message());
        AbreItem();
        modoEdicao(false);
        return;
    } catch (const std::exception &) {
        dialogs().message(MessageKind::Error, kx::cashflow::saveError());
        return; // the item stays in edit
    }
    AbreItem();
    modoEdicao(false);
}

void TCF_DFC::btnDes_dfcClick()
{
    AbreItem();
    modoEdicao(false);
}

void TCF_DFC::BitBtn1Click()
{
    try {
        m_layout.importStandard(kx::sys::programFile(QStringLiteral("TABTXTI.TXT")), !m_itens.empty(),
                                [](const QString &pergunta) {
                                    return dialogs().ask(MessageKind::Confirmation, pergunta, Button::Yes | Button::No) ==
                                           Button::Yes;
                                });
    } catch (const kx::tabtxt::TabTxtError &e) {
        dialogs().message(MessageKind::Warning, QString::fromUtf8(e.what()));
    }
    AbreGrupo();
    AbreItem();
}

void TCF_DFC::edtContaResExit()
{
    m_layout.setResultAccount(edtContaRes->currentText(), grupoAtual());
    AbreItem();
}

void TCF_DFC::BitBtn3Click()
{
    kx::cashflow::CashFlowPage page;
    page.issued = QDate::fromString(edtDatae->value(), QStringLiteral("dd/MM/yyyy"));
    if (!page.issued.isValid()) {
        dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(edtDatae->value()));
        return;
    }
    const kx::cashflow::CashFlowStatement statement(m_ledger.database, m_ledger.transaction, m_ledger.company,
                                                    m_ledger.year, m_maxGrade, CheckBox1->isChecked());
    const kx::cashflow::CashFlowFigures figures = statement.compute();
    const StatementHead head = statementHead(m_ledger);
    page.company = head.name;
    page.cnpj = head.cnpj;
    page.periodFrom = edtDatai->value();
    page.periodTo = edtDataf->value();
    page.page = edtPagina->text();
    const SignatureInput signers = statementSigners(m_ledger);
    page.city = signers.city;
    page.state = signers.state;
    page.partners = signers.partners;
    page.accountant = signers.accountant;
    kx::report::ReportDocument document;
    kx::cashflow::printCashFlow(document, figures, page);
    document.preview(QStringLiteral("DFC - Demonstração do Fluxo de Caixa"));
    for (const QString &m : kx::cashflow::CashFlowStatement::differenceMessages(figures))
        dialogs().message(MessageKind::Information, m);
    AbreGrupo();
    AbreItem();
}

namespace kx::bookkeeping {

void registraFluxoCaixa()
{
    // Over the bookkeeping form: its year, company, chart grades and account search.
    kx::ui::ModuleRegistry::registra(QStringLiteral("TCF_DFC"), [](QWidget *parent, int) {
        auto *contabil = qobject_cast<TCF_CONTABIL *>(parent);
        if (!contabil)
            return;
        TCF_DFC form(contabil->ledger(), contabil->edtGraumx->text().trimmed().toInt(),
                     [contabil](const QString &texto) -> std::optional<QPair<QString, QString>> {
                         const QString codigo = contabil->chooseAccount(texto, false);
                         if (codigo.isEmpty())
                             return std::nullopt;
                         return QPair<QString, QString>{
                             contabil->chartSearch()->field(QStringLiteral("N_CONTA"))->asString(),
                             contabil->chartSearch()->field(QStringLiteral("TITULO"))->asString().trimmed()};
                     },
                     parent);
        form.showModal();
    });
}

} // namespace kx::bookkeeping
