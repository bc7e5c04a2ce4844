#include "cash/XU_Remessa.h"

#include "cash/CalculaBol.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using kx::cash::PagadorBoleto;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

QString textOf(Dataset *ds, const char *column)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(column))->asString() : QString();
}

double numberOf(Dataset *ds, const char *column)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(column))->asDouble() : 0;
}

bool hasRow(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

template <class W>
W *named(W *w, const char *name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

TXF_Remessa::TXF_Remessa(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("XU_Remessa"));
    setWindowTitle(QStringLiteral("Arquivo de Remessa para Bancos"));
    setFixedSize(900, 680);
    auto *grid = new QGridLayout(this);

    auto *bar = new QHBoxLayout;
    btnGerar = named(new QPushButton(QStringLiteral("&Gerar arquivo"), this), "btnGerar");
    btnFechar = named(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");
    bar->addWidget(btnGerar);
    bar->addWidget(btnFechar);
    bar->addStretch();
    grid->addLayout(bar, 0, 0, 1, 2);

    auto *top = new QHBoxLayout;
    auto *period = named(new QGroupBox(QStringLiteral(" Período "), this), "gbPeriodo");
    auto *pl = new QHBoxLayout(period);
    edtDatai = named(new kx::ui::MaskedEdit(period), "edtDatai");
    edtDataf = named(new kx::ui::MaskedEdit(period), "edtDataf");
    for (kx::ui::MaskedEdit *e : {edtDatai, edtDataf})
        e->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    pl->addWidget(edtDatai);
    pl->addWidget(new QLabel(QStringLiteral("a"), period));
    pl->addWidget(edtDataf);
    // The selection always goes by due date; the choice is only shown.
    rbVencimento = named(new QRadioButton(QStringLiteral("Vencimento"), period), "rbVencimento");
    rbEmissao = named(new QRadioButton(QStringLiteral("Emissão"), period), "rbEmissao");
    rbVencimento->setChecked(true);
    pl->addWidget(rbVencimento);
    pl->addWidget(rbEmissao);
    top->addWidget(period);

    auto *seq = new QVBoxLayout;
    seq->addWidget(new QLabel(QStringLiteral("Última sequência gerada:"), this));
    edtSeq = named(new QLineEdit(this), "edtSeq");
    edtSeq->setMaximumWidth(100);
    seq->addWidget(edtSeq);
    top->addLayout(seq);

    auto *checks = new QVBoxLayout;
    cbIndividual = named(new QCheckBox(QStringLiteral("Individual por Cliente"), this), "cbIndividual");
    cbTeste = named(new QCheckBox(QStringLiteral("Gerar em TESTE"), this), "cbTeste");
    checks->addWidget(cbIndividual);
    checks->addWidget(cbTeste);
    top->addLayout(checks);

    gbCliente = named(new QGroupBox(QStringLiteral(" Pesquisa por Cliente dentro do Período "), this), "gbCliente");
    auto *cl = new QHBoxLayout(gbCliente);
    btnPesquisar = named(new QPushButton(QStringLiteral("Pesquisar Cliente..."), gbCliente), "btnPesquisar");
    cl->addWidget(btnPesquisar);
    gbCliente->setVisible(false);
    top->addWidget(gbCliente);
    top->addStretch();
    grid->addLayout(top, 1, 0, 1, 2);

    DBGrid1 = named(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("NOSSO_NUM"), QStringLiteral("Nosso Número")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("  Cliente")}});
    DBGrid1->setDataset(DM->XS_CPR);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMultiSelect(true);
    grid->addWidget(DBGrid1, 2, 0, 2, 1);

    auto *bankBox = named(new QGroupBox(QStringLiteral("Escolha o Banco"), this), "gbBanco");
    auto *bl = new QVBoxLayout(bankBox);
    DBGrid2 = named(new kx::ui::DataGrid(bankBox), "DBGrid2");
    DBGrid2->setColumns({{QStringLiteral("NOMEBANCO"), QStringLiteral("Banco")}});
    DBGrid2->setDataset(DM->OS_Banco);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bl->addWidget(DBGrid2);
    grid->addWidget(bankBox, 2, 1);

    auto *accountBox = named(new QGroupBox(QStringLiteral("Escolha a Conta"), this), "gbConta");
    auto *al = new QVBoxLayout(accountBox);
    DBGrid3 = named(new kx::ui::DataGrid(accountBox), "DBGrid3");
    DBGrid3->setColumns({{QStringLiteral("NUM_AGENCIA"), QStringLiteral("Ag.")},
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("N° Conta")},
                         {QStringLiteral("DV_CONTA"), QStringLiteral("DV")}});
    DBGrid3->setDataset(DM->XS_CON);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    al->addWidget(DBGrid3);
    grid->addWidget(accountBox, 3, 1);

    Gauge1 = named(new QProgressBar(this), "Gauge1");
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    grid->addWidget(Gauge1, 4, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    // A file written with another bank's account would register the
    // receivables at the wrong place: the accounts follow the bank row.
    connect(DM->OS_Banco, &Dataset::currentChanged, this, [this](int) {
        if (m_shown)
            abreContas();
    });
    connect(btnGerar, &QPushButton::clicked, this, &TXF_Remessa::btnGerarClick);
    connect(btnFechar, &QPushButton::clicked, this, &QWidget::close);
    connect(cbIndividual, &QCheckBox::toggled, gbCliente, &QWidget::setVisible);
    connect(cbTeste, &QCheckBox::clicked, this, &TXF_Remessa::cbTesteClick);
    connect(btnPesquisar, &QPushButton::clicked, this, &TXF_Remessa::btnPesquisarClick);
    setCloseButton(btnFechar);
    for (QWidget *w : {static_cast<QWidget *>(edtDatai), static_cast<QWidget *>(edtDataf)})
        w->installEventFilter(this);
}

TXF_Remessa::~TXF_Remessa() = default;

void TXF_Remessa::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown)
        FormShow();
}

int TXF_Remessa::empresaDeTrabalho() const
{
    return kx::cash::CaixaAberto::empresaDeTrabalho();
}

PagadorBoleto TXF_Remessa::pagador() const
{
    return kx::cash::CaixaAberto::pagador();
}

void TXF_Remessa::FormShow()
{
    if (!DM->OS_Banco->isOpen()) {
        kx::data::reabre(DM->OS_Banco, {QStringLiteral("select * from O_BANCO\nORDER BY COD_BANCO"), {}});
        DM->OS_Banco->first();
    }
    m_shown = true;
    abreContas();
    const QDate today = kx::clock::today();
    edtDatai->setValue(QDate(today.year(), today.month(), 1).toString(DateFormat));
    edtDataf->setValue(kx::cash::ultimoDiaDoMes(today).toString(DateFormat));
    m_inicio = QDate(today.year(), today.month(), 1);
    m_fim = kx::cash::ultimoDiaDoMes(today);
    m_sequenciaLida = kx::cash::sequenciaAtual(DM->DB_Main, DM->Tran_Main);
    edtSeq->setText(m_sequenciaLida.isNull() ? QString() : QString::number(m_sequenciaLida.toInt()));
    AbreCpr();
    CalculaBol();
    AbreCpr();
    edtDatai->setFocus();
}

void TXF_Remessa::abreContas()
{
    kx::cash::CaixaAberto::abreContas(textOf(DM->OS_Banco, "COD_BANCO"));
}

void TXF_Remessa::AbreCpr()
{
    kx::data::reabre(DM->FS_Cliente, {QStringLiteral("Select * from F_Cliente\nwhere cod_emp = :emp"),
                                      {{QStringLiteral("emp"), empresaDeTrabalho()}}});
    kx::data::ConsultaSql q = kx::cash::selecaoBoletos(pagador(), empresaDeTrabalho(), m_inicio, m_fim);
    if (pagador() == PagadorBoleto::Cliente) {
        // Only customers of the monthly services A, B and C are sent to the bank.
        QStringList lines = q.sql.split(QLatin1Char('\n'));
        lines.insert(lines.size() - 1, QStringLiteral("AND F_cliente.cod_servico IN ('A', 'B', 'C')"));
        q.sql = lines.join(QLatin1Char('\n'));
    }
    kx::data::reabre(DM->XS_CPR, q);
    Field *valor = DM->XS_CPR->field(QStringLiteral("VALOR"));
    if (valor->displayFormat().isEmpty())
        valor->setDisplayFormat(QStringLiteral("###,###,###0.00"));
    DM->XS_CPR->first();
}

void TXF_Remessa::CalculaBol()
{
    if (!hasRow(DM->XS_CON) || !hasRow(DM->XS_CPR))
        return;
    const kx::cash::ContaBoleto conta = kx::cash::CaixaAberto::contaAtual();
    // A refused account is refused again: it is not tried once more on "Gerar arquivo".
    m_codigosDaConta = contaDaEscolha();
    try {
        const auto res = kx::cash::CalculaBol(*DM).executa(*DM->XS_CPR, textOf(DM->OS_Banco, "COD_BANCO"), conta,
                                                           empresaDeTrabalho());
        if (!res.semCodigo.isEmpty())
            dialogs().message(MessageKind::Warning, kx::cash::CalculaBol::mensagemSemCodigo(res.semCodigo));
    } catch (const kx::cash::BoletoRecusado &e) {
        dialogs().message(MessageKind::Warning, e.message());
    }
}

QString TXF_Remessa::contaDaEscolha() const
{
    const kx::cash::ContaBoleto c = kx::cash::CaixaAberto::contaAtual();
    return QStringList{textOf(DM->OS_Banco, "COD_BANCO"), c.agencia, c.conta, c.dvConta, c.carteira, c.cedente}.join(
        QLatin1Char('|'));
}

void TXF_Remessa::edtDataiEnter()
{
    const QDate start = QDate::fromString(edtDatai->value(), DateFormat);
    if (!start.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Data inicial do período inválida."));
        return;
    }
    edtDataf->setValue(kx::cash::ultimoDiaDoMes(start).toString(DateFormat));
}

void TXF_Remessa::edtDatafEnter()
{
    const QDate start = QDate::fromString(edtDatai->value(), DateFormat);
    const QDate end = QDate::fromString(edtDataf->value(), DateFormat);
    if (!start.isValid() || !end.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Período inválido."));
        return;
    }
    m_inicio = start;
    m_fim = end;
    AbreCpr();
    CalculaBol();
    AbreCpr();
}

void TXF_Remessa::cbTesteClick()
{
    if (textOf(DM->XS_CON, "COD_BANCO").trimmed() == QLatin1String("104"))
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Obs.: após a alteração da situação do Beneficiário de TESTE para PRODUÇÃO não "
                                         "haverá a possibilidade de retorno ao status de Testes/Simulado."));
}

void TXF_Remessa::btnPesquisarClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), this, 1);
    AbreCpr();
}

kx::cash::DadosRemessa TXF_Remessa::dados(int sequencia) const
{
    kx::cash::DadosRemessa d;
    const kx::cash::ContaBoleto c = kx::cash::CaixaAberto::contaAtual();
    d.conta = {c.agencia, c.conta, c.dvConta, c.carteira, c.cedente, textOf(DM->XS_CON, "COD_EMPRESA_BANCO")};
    Dataset *e = DM->OS_Empresas;
    d.empresa = {textOf(e, "RAZAO_SOCIAL"), textOf(e, "CPF_CNPJ"),  numberOf(e, "MULTA"),
                 numberOf(e, "MORA_DIARIA"), textOf(e, "COMENT1"), textOf(e, "COMENT2")};
    d.hoje = kx::clock::today();
    d.sequencia = sequencia;
    d.teste = cbTeste->isChecked();
    return d;
}

QList<kx::cash::TituloRemessa> TXF_Remessa::titulos() const
{
    QList<kx::cash::TituloRemessa> list;
    Dataset *c = DM->XS_CPR;
    if (!c->isOpen())
        return list;
    const QList<int> marked = DBGrid1->markedRows();
    auto at = [c](int row, const char *column) { return c->valueAt(row, c->field(QLatin1String(column))->index()); };
    for (int row = 0; row < c->recordCount(); ++row) {
        kx::cash::TituloRemessa t;
        t.marcado = marked.contains(row);
        t.nossoNum = at(row, "NOSSO_NUM").toString();
        t.numDocumento = at(row, "NUM_DOCUMENTO").toString();
        t.obsrec = at(row, "OBSREC").toString();
        t.vencimento = at(row, "VENCIMENTO").toDate();
        t.emissao = at(row, "EMISSAO").toDate();
        t.valor = at(row, "VALOR").toDouble();
        t.barras = at(row, "LINHA_DIG").toString();
        // Another desk may have paid, deleted or changed it since the list was read.
        if (t.marcado)
            t.emAberto = kx::cash::tituloEmAberto(DM->DB_Main, DM->Tran_Main, at(row, "ID_CPR").toLongLong(), t);
        // The payer the selection joined for the cash form's mode: the client
        // company, the unit or the customer of the receivable itself.
        t.pagador = {at(row, "CPF_CNPJ").toString(), at(row, "RAZAO_SOCIAL").toString(),
                     at(row, "ENDERECO").toString(), at(row, "NUMERO").toString(),
                     at(row, "BAIRRO").toString(),   at(row, "CIDADE").toString(),
                     at(row, "ESTADO").toString(),   at(row, "CEP").toString()};
        list << t;
    }
    return list;
}

void TXF_Remessa::btnGerarClick()
{
    const kx::cash::LayoutRemessa *layout = kx::cash::layoutRemessa(textOf(DM->OS_Banco, "COD_BANCO"));
    if (!layout)
        return;
    if (!hasRow(DM->XS_CON)) {
        dialogs().message(MessageKind::Warning, QStringLiteral("O banco escolhido não tem conta cadastrada; "
                                                               "escolha uma conta antes de gerar o arquivo."));
        return;
    }
    bool ok = false;
    const int ultima = edtSeq->text().trimmed().toInt(&ok);
    if (!ok || ultima < 0) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Última sequência gerada deve ser um número inteiro."));
        return;
    }
    // The codes shown were computed for the bank and account chosen when
    // the list was read; the file must carry those of the chosen ones.
    if (m_codigosDaConta != contaDaEscolha())
        CalculaBol();
    const kx::cash::DadosRemessa d = dados(ultima + 1);
    const kx::cash::ArquivoRemessa a =
        kx::cash::montaRemessa(*layout, d, titulos(), [this](int p) { Gauge1->setValue(p); });
    Gauge1->setValue(0);
    if (!a.recusaHeader.isEmpty()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("O arquivo não foi gerado; o cabeçalho ") + a.recusaHeader);
        return;
    }
    QVariant atual;
    if (!kx::cash::tomaSequencia(DM->DB_Main, DM->Tran_Main, m_sequenciaLida, d.sequencia, atual)) {
        m_sequenciaLida = atual;
        edtSeq->setText(atual.isNull() ? QString() : QString::number(atual.toInt()));
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Outra estação gerou uma remessa neste meio tempo; a última sequência gerada "
                                         "foi atualizada. Gere o arquivo novamente."));
        return;
    }
    m_sequenciaLida = d.sequencia;
    edtSeq->setText(QString::number(d.sequencia));
    try {
        kx::arquivo::gravaEditorTxt(a.registros);
    } catch (const EInOutError &e) {
        dialogs().message(MessageKind::Error, QString::fromStdString(e.what()));
        return;
    }
    dialogs().message(MessageKind::Information, kx::cash::mensagemConclusao(a));
    if (!a.recusados.isEmpty())
        dialogs().message(MessageKind::Warning, QStringLiteral("Títulos marcados que não foram gerados:\n")
                                                    + a.recusados.join(QLatin1Char('\n')));
    kx::arquivo::entregaEditorTxt(layout->nomeArquivo(d, kx::clock::now()), layout->pasta());
}

void TXF_Remessa::closeEvent(QCloseEvent *event)
{
    m_shown = false;
    DM->XS_CPR->close();
    kx::ui::Form::closeEvent(event);
}

bool TXF_Remessa::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == edtDatai || watched == edtDataf) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == edtDatai)
                edtDataiEnter();
            else
                edtDatafEnter();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

namespace kx::cash {

void registraRemessa()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXF_Remessa"), &kx::ui::abreFormulario<TXF_Remessa>);
}

} // namespace kx::cash
