#include "cash/XQ_Boleto.h"

#include "cash/CalculaBol.h"
#include "cash/ReciboAvulso.h"
#include "cash/XF_CAIXA.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Host.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <functional>

using kx::cash::PagadorBoleto;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString DateFormat = QStringLiteral("dd/MM/yyyy");

QPushButton *botaoBoleto(const char *name, const QString &caption, QWidget *parent)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

QGroupBox *namedBox(const char *name, const QString &caption, QWidget *parent)
{
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(QLatin1String(name));
    return g;
}

QString textOf(Dataset *ds, const char *column)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(column))->asString() : QString();
}

bool hasRow(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

// Visits every row (with its index from 0), then stands on the row it
// stood on, so that the grids keep their place.
void percorre(Dataset *ds, const std::function<void(int)> &visita)
{
    if (!ds->isOpen())
        return;
    const int atual = ds->recNo();
    int linha = 0;
    for (ds->first(); !ds->eof(); ds->next())
        visita(linha++);
    if (atual > 0)
        ds->setRecNo(atual);
}

} // namespace

TXF_Boleto::TXF_Boleto(QWidget *parent)
    : kx::ui::Form(parent)
    , estacao(kx::sys::hostName())
{
    setObjectName(QStringLiteral("XQ_Boleto"));
    setWindowTitle(QStringLiteral("Boletos "));
    setFixedSize(1020, 712);
    auto *grid = new QGridLayout(this);

    auto *left = new QVBoxLayout;
    auto *bankBox = namedBox("gbBanco", QStringLiteral("Escolha o Banco"), this);
    auto *bankLayout = new QVBoxLayout(bankBox);
    DBGrid2 = new kx::ui::DataGrid(bankBox);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setColumns({{QStringLiteral("NOMEBANCO"), QStringLiteral("Banco")}});
    DBGrid2->setDataset(DM->OS_Banco);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    bankLayout->addWidget(DBGrid2);
    left->addWidget(bankBox, 2);

    auto *accountBox = namedBox("gbConta", QStringLiteral("Escolha a Conta"), this);
    auto *accountLayout = new QVBoxLayout(accountBox);
    DBGrid3 = new kx::ui::DataGrid(accountBox);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setColumns({{QStringLiteral("NUM_AGENCIA"), QStringLiteral("Ag.")},
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("N° Conta")},
                         {QStringLiteral("DV_CONTA"), QStringLiteral("DV")}});
    DBGrid3->setDataset(DM->XS_CON);
    DBGrid3->setEditTriggers(QAbstractItemView::NoEditTriggers);
    accountLayout->addWidget(DBGrid3);
    left->addWidget(accountBox, 1);

    Button1 = botaoBoleto("Button1", QStringLiteral("...Bancos"), this);
    left->addWidget(Button1);

    auto *qty = new QHBoxLayout;
    qty->addWidget(new QLabel(QStringLiteral("Qtd Boletos p/vez:"), this));
    edtQpv = new QLineEdit(QStringLiteral("30"), this);
    edtQpv->setObjectName(QStringLiteral("edtQpv"));
    edtQpv->setMaximumWidth(60);
    qty->addWidget(edtQpv);
    qty->addStretch();
    left->addLayout(qty);

    auto *period = new QHBoxLayout;
    period->addWidget(new QLabel(QStringLiteral("Período :"), this));
    edtDatai = new kx::ui::MaskedEdit(this);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(QStringLiteral("!90/99/0000;1;_"));
    edtDataf = new kx::ui::MaskedEdit(this);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    period->addWidget(edtDatai);
    period->addWidget(new QLabel(QStringLiteral("a"), this));
    period->addWidget(edtDataf);
    left->addLayout(period);

    RadioGroup7 = namedBox("RadioGroup7", QStringLiteral("Qtd p/Tranf."), this);
    new QGridLayout(RadioGroup7);
    RadioGroup7Items = new QButtonGroup(RadioGroup7);
    RadioGroup7->setVisible(false);
    left->addWidget(RadioGroup7);
    left->addStretch();
    auto *leftPanel = new QWidget(this);
    leftPanel->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftPanel->setMaximumWidth(280);
    grid->addWidget(leftPanel, 0, 0, 2, 1);

    auto *cprBox = namedBox("gbReceber", QStringLiteral("Boletos a Receber no Período"), this);
    auto *cprLayout = new QVBoxLayout(cprBox);
    auto *hint =
        new QLabel(QStringLiteral("Click nos itens p/marcar os boletos p/impressão, se não marcar todos serão levados"), cprBox);
    hint->setWordWrap(true);
    cprLayout->addWidget(hint);
    DBGrid1 = new kx::ui::DataGrid(cprBox);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({{QStringLiteral("VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("NUM_DOCUMENTO"), QStringLiteral("Nº Doc.")},
                         {QStringLiteral("NOSSO_NUM"), QStringLiteral("Nosso Número")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("NUMAPT"), QStringLiteral("Apto")},
                         {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")},
                         {QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Pagamento")},
                         {QStringLiteral("LINHA_DIG"), QString()}});
    DBGrid1->setDataset(DM->XS_CPR);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMultiSelect(true);
    cprLayout->addWidget(DBGrid1);
    BitBtn6 = botaoBoleto("BitBtn6", QStringLiteral("Transfere"), cprBox);
    BitBtn6->setEnabled(false);
    cprLayout->addWidget(BitBtn6, 0, Qt::AlignRight);
    grid->addWidget(cprBox, 0, 1);

    IBQuery1 = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("IBQuery1"), this);
    IBQuery1->setTableName(QStringLiteral("X_BOL"));
    IBQuery1->afterOpen = [](Dataset &d) {
        for (const char *column : {"VALOR", "ACRESCIMOS"})
            if (Field *f = d.findField(QLatin1String(column)))
                f->setDisplayFormat(QStringLiteral("###,###,###0.00"));
    };
    auto *bolBox = namedBox("gbBoletos", QStringLiteral("Boletos Selecionados para impressão"), this);
    auto *bolLayout = new QVBoxLayout(bolBox);
    DBGrid4 = new kx::ui::DataGrid(bolBox);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setColumns({{QStringLiteral("VENCIMENTO"), QString()},
                         {QStringLiteral("NUM_DOCUMENTO"), QString()},
                         {QStringLiteral("NOSSO_NUM"), QString()},
                         {QStringLiteral("VALOR"), QString()},
                         {QStringLiteral("RAZAO_SOCIAL"), QString()},
                         {QStringLiteral("DATA_PAGAMENTO"), QStringLiteral("Pagamento")},
                         {QStringLiteral("LINHA_DIG"), QString()}});
    DBGrid4->setDataset(IBQuery1);
    DBGrid4->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid4->setMultiSelect(true);
    bolLayout->addWidget(DBGrid4);
    grid->addWidget(bolBox, 1, 1);

    auto *buttons = new QHBoxLayout;
    cbEnvia = new QCheckBox(QStringLiteral("Enviar p/ E-mail ?"), this);
    cbEnvia->setObjectName(QStringLiteral("cbEnvia"));
    buttons->addWidget(cbEnvia);
    buttons->addStretch();
    BitBtn4 = botaoBoleto("BitBtn4", QStringLiteral("Bol A4"), this);
    BitBtn3 = botaoBoleto("BitBtn3", QStringLiteral("Avulso"), this);
    BitBtn2 = botaoBoleto("BitBtn2", QStringLiteral("Fechar"), this);
    for (QPushButton *b : {BitBtn4, BitBtn3}) {
        b->setEnabled(false);
        buttons->addWidget(b);
    }
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    // The accounts follow the bank row, however it was reached: codes built
    // with another bank's account would be paid to the wrong place.
    connect(DM->OS_Banco, &Dataset::currentChanged, this, [this](int) {
        if (m_shown)
            Atualiza();
    });
    connect(Button1, &QPushButton::clicked, this,
            [this] {
                kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Banco"), QStringLiteral("Bancos"), this, 0,
                                             {{QStringLiteral("empresaContas"), kx::cash::CaixaAberto::empresaDoCaixa()}});
                // The register leaves every account of the company; this list is the bank's.
                Atualiza();
            });
    connect(BitBtn4, &QPushButton::clicked, this, &TXF_Boleto::BitBtn4Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TXF_Boleto::BitBtn3Click);
    connect(BitBtn6, &QPushButton::clicked, this, &TXF_Boleto::BitBtn6Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TXF_Boleto::BitBtn2Click);
    for (QWidget *w : {static_cast<QWidget *>(edtDatai), static_cast<QWidget *>(edtDataf)})
        w->installEventFilter(this);
}

TXF_Boleto::~TXF_Boleto() = default;

void TXF_Boleto::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown)
        FormShow();
}

int TXF_Boleto::empresaDeTrabalho() const
{
    return kx::cash::CaixaAberto::empresaDeTrabalho();
}

int TXF_Boleto::empresaDoCaixa() const
{
    return kx::cash::CaixaAberto::empresaDoCaixa();
}

PagadorBoleto TXF_Boleto::pagador() const
{
    return kx::cash::CaixaAberto::pagador();
}

void TXF_Boleto::FormShow()
{
    kx::data::reabre(DM->OS_Banco, {QStringLiteral("select * from O_BANCO\nORDER BY COD_BANCO"), {}});
    DM->OS_Banco->first();
    const QString last = textOf(DM->OS_Empresas, "COD_BANCO").trimmed();
    if (!last.isEmpty())
        DM->OS_Banco->locate(QStringLiteral("COD_BANCO"), last);
    m_shown = true;
    Atualiza();
    const QDate today = kx::clock::today();
    edtDatai->setValue(QDate(today.year(), today.month(), 1).toString(DateFormat));
    edtDataf->setValue(kx::cash::ultimoDiaDoMes(today).toString(DateFormat));
    periodoInicio = QDate(today.year(), today.month(), 1);
    periodoFim = kx::cash::ultimoDiaDoMes(today);
    edtDatai->setFocus();
}

void TXF_Boleto::Atualiza()
{
    kx::cash::CaixaAberto::abreContas(textOf(DM->OS_Banco, "COD_BANCO"));
}

void TXF_Boleto::edtDataiExit()
{
    const QDate start = QDate::fromString(edtDatai->value(), DateFormat);
    if (!start.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Data inicial do período inválida."));
        return;
    }
    edtDataf->setValue(kx::cash::ultimoDiaDoMes(start).toString(DateFormat));
}

void TXF_Boleto::AbreCpr()
{
    kx::data::reabre(DM->XS_CPR, kx::cash::selecaoBoletos(pagador(), empresaDeTrabalho(), periodoInicio, periodoFim));
    Field *valor = DM->XS_CPR->field(QStringLiteral("VALOR"));
    if (valor->displayFormat().isEmpty())
        valor->setDisplayFormat(QStringLiteral("###,###,###0.00"));
}

void TXF_Boleto::edtDatafExit()
{
    const QDate start = QDate::fromString(edtDatai->value(), DateFormat);
    const QDate end = QDate::fromString(edtDataf->value(), DateFormat);
    if (!start.isValid() || !end.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Período inválido."));
        return;
    }
    periodoInicio = start;
    periodoFim = end;
    AbreCpr();
    CalculaBol();
    AbreCpr();
    BitBtn6->setEnabled(true);
    RadioGroup7->setVisible(true);
    montaLotes();
}

void TXF_Boleto::CalculaBol()
{
    qtdBoletos = 0;
    Dataset *cpr = DM->XS_CPR;
    if (!hasRow(DM->XS_CON)) {
        qtdBoletos = cpr->recordCount();
        if (qtdBoletos > 0)
            dialogs().message(MessageKind::Warning, QStringLiteral("O banco escolhido não tem conta cadastrada; "
                                                                   "os códigos dos boletos não foram calculados."));
        return;
    }
    try {
        const auto res = kx::cash::CalculaBol(*DM).executa(*cpr, textOf(DM->OS_Banco, "COD_BANCO"), contaAtual(),
                                                           empresaDeTrabalho());
        qtdBoletos = res.processados;
        if (!res.semCodigo.isEmpty())
            dialogs().message(MessageKind::Warning, kx::cash::CalculaBol::mensagemSemCodigo(res.semCodigo));
    } catch (const kx::cash::BoletoRecusado &e) {
        qtdBoletos = cpr->recordCount();
        dialogs().message(MessageKind::Warning, e.message());
    }
}

void TXF_Boleto::montaLotes()
{
    for (QAbstractButton *b : RadioGroup7Items->buttons()) {
        RadioGroup7Items->removeButton(b);
        delete b;
    }
    bool ok = false;
    const int size = edtQpv->text().trimmed().toInt(&ok);
    if (!ok || size < 1) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Qtd Boletos p/vez deve ser um número inteiro maior que zero."));
        return;
    }
    auto *layout = static_cast<QGridLayout *>(RadioGroup7->layout());
    const QStringList lotes = kx::cash::lotesBoleto(size, qtdBoletos);
    for (int i = 0; i < lotes.size(); ++i) {
        auto *r = new QRadioButton(lotes.at(i), RadioGroup7);
        RadioGroup7Items->addButton(r, i);
        layout->addWidget(r, i / 3, i % 3);
    }
}

QString TXF_Boleto::loteEscolhido() const
{
    QAbstractButton *b = RadioGroup7Items->checkedButton();
    return b ? b->text() : QString();
}

kx::cash::ContaBoleto TXF_Boleto::contaAtual() const
{
    return kx::cash::CaixaAberto::contaAtual();
}

kx::cash::CabecalhoBoleto TXF_Boleto::cabecalho() const
{
    kx::cash::CabecalhoBoleto cab;
    cab.codBanco = textOf(DM->OS_Banco, "COD_BANCO");
    cab.dvBanco = textOf(DM->OS_Banco, "DV_BANCO");
    cab.localPag1 = textOf(DM->OS_Banco, "LOCAL_PAG1");
    cab.localPag2 = textOf(DM->OS_Banco, "LOCAL_PAG2");
    cab.conta = contaAtual();
    cab.codEmp = empresaDeTrabalho();
    cab.especieDocumento = textOf(DM->XS_CON, "ESPECIEDOCUMENTO");
    cab.aceite = textOf(DM->XS_CON, "ACEITE");
    cab.codigoCedente = textOf(DM->XS_CON, "CODIGOCEDENTE");
    cab.coment1 = textOf(DM->OS_Empresas, "COMENT1");
    cab.coment2 = textOf(DM->OS_Empresas, "COMENT2");
    Dataset *payee = DM->OS_Empresas;
    if (pagador() == PagadorBoleto::Escritorio) {
        payee = DM->OS_Variavel;
        if (!payee->isOpen())
            payee->open();
        payee->first();
    }
    cab.sacado = textOf(payee, "RAZAO_SOCIAL");
    cab.cpfCnpjSac = textOf(payee, "CPF_CNPJ");
    return cab;
}

void TXF_Boleto::BitBtn6Click()
{
    if (!hasRow(DM->OS_Banco) || !hasRow(DM->XS_CON)) {
        dialogs().message(MessageKind::Warning, QStringLiteral("O banco escolhido não tem conta cadastrada; "
                                                               "escolha uma conta antes de transferir os boletos."));
        return;
    }
    BitBtn3->setEnabled(true);
    BitBtn4->setEnabled(true);
    // Positions are read before the walk over the receivables moves the grid.
    QList<int> posicoes;
    for (int row : DBGrid1->markedRows())
        posicoes << row + 1;
    const kx::cash::Lote lote = kx::cash::loteDoTexto(loteEscolhido());
    for (int p = lote.primeiro; lote.primeiro > 0 && p <= lote.ultimo; ++p)
        if (!posicoes.contains(p))
            posicoes << p;
    IBQuery1->close();
    kx::cash::TransfereBoletos transfer(*DM, estacao);
    const QStringList deixados = transfer.executa(*DM->XS_CPR, posicoes, cabecalho());
    kx::data::reabre(IBQuery1, transfer.slipsDaEstacao());
    if (!deixados.isEmpty())
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Sem código de barras deste banco e conta (saia da data final do período para "
                                         "calculá-lo), não foram transferidos:\n")
                              + deixados.join(QLatin1Char('\n')));
}

void TXF_Boleto::BitBtn2Click()
{
    Dataset *company = DM->OS_Empresas;
    if (hasRow(company) && hasRow(DM->OS_Banco)) {
        company->edit();
        company->setValue(QStringLiteral("COD_BANCO"), textOf(DM->OS_Banco, "COD_BANCO"));
        company->post();
        DM->Tran_Main->commitRetaining();
    }
    close();
}

QList<kx::cash::DadosBoleto> TXF_Boleto::boletosTransferidos()
{
    QList<kx::cash::DadosBoleto> boletos;
    percorre(IBQuery1, [&](int) { boletos << kx::cash::DadosBoleto::daLinha(*IBQuery1); });
    return boletos;
}

kx::cash::CondominioBoleto TXF_Boleto::condominio() const
{
    kx::cash::CondominioBoleto c;
    c.ativo = kx::cash::CaixaAberto::modoCondominio();
    if (!c.ativo)
        return c;
    c.resumo = textOf(DM->OS_Empresas, "RESUMO").trimmed() == QLatin1String("S");
    c.inicioPeriodo = periodoInicio;
    Dataset *cpr = DM->XS_CPR;
    percorre(cpr, [&](int) {
        c.lista.append({cpr->field(QStringLiteral("NOSSO_NUM"))->asString(),
                        cpr->field(QStringLiteral("NUM_DOCUMENTO"))->asString(),
                        cpr->field(QStringLiteral("NUMAPT"))->asString()});
    });
    const int empresa = empresaDeTrabalho();
    c.orcamento = [empresa](const QString &numapt, const kx::cash::JanelaResumo &janela) {
        return kx::cash::orcamentoDoMes(*DM, empresa, numapt, janela);
    };
    return c;
}

void TXF_Boleto::BitBtn4Click()
{
    const QList<kx::cash::DadosBoleto> transferidos = boletosTransferidos();
    if (transferidos.isEmpty()) {
        dialogs().message(MessageKind::Information, QStringLiteral("Não há boletos transferidos para imprimir."));
        return;
    }
    const kx::cash::SeparacaoBoletos boletos = kx::cash::separaBoletos(transferidos);
    if (!boletos.ignorados.isEmpty())
        dialogs().message(MessageKind::Warning, kx::cash::mensagemIgnorados(boletos.ignorados));
    if (boletos.validos.isEmpty())
        return;
    const kx::cash::BoletosA4 a4(*DM, kx::cash::TextosDoBoleto(condominio()), kx::clock::today());
    kx::report::ReportDocument RLReport1;
    a4.monta(RLReport1, boletos.validos);
    RLReport1.preview(QStringLiteral("Boleto Bancário"));
    if (cbEnvia->isChecked() && enviaPorEmail(a4, boletos.validos))
        cbEnvia->setChecked(false);
}

bool TXF_Boleto::enviaPorEmail(const kx::cash::BoletosA4 &a4, const QList<kx::cash::DadosBoleto> &validos)
{
    // Each payer gets a file of his own slips only.
    const QList<kx::cash::GrupoPagador> grupos = kx::cash::agrupaPorPagador(validos);
    for (int i = 0; i < grupos.size(); ++i) {
        const kx::cash::GrupoPagador &grupo = grupos.at(i);
        const QString arquivo = kx::cash::arquivoPdfDoPagador(kx::sys::programFolder(), grupo, i + 1);
        kx::report::ReportDocument pdf;
        a4.monta(pdf, grupo.boletos);
        try {
            QFile::remove(arquivo);
            pdf.savePdf(arquivo, QStringLiteral("Boleto Bancário"));
        } catch (const kx::report::ReportError &e) {
            dialogs().message(MessageKind::Error, QStringLiteral("Não foi possível gravar %1: %2").arg(arquivo, e.message()));
            return false;
        }
        const QVariantMap valores{
            {QStringLiteral("para"), kx::cash::emailDoPagador(*DM, empresaDeTrabalho(), grupo.documento)},
            {QStringLiteral("anexos"), QStringList{arquivo}}};
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0, valores);
    }
    return true;
}

void TXF_Boleto::BitBtn3Click()
{
    const QString pasta = kx::sys::programFolder();
    if (!QFile::exists(QDir(pasta).filePath(QStringLiteral("impressora.txt")))) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Arquivo impressora.txt não encontrado na pasta do programa (%1).").arg(pasta));
        return;
    }
    QList<kx::cash::RecebivelRecibo> recibos;
    Dataset *cpr = DM->XS_CPR;
    const QList<int> marcados = DBGrid1->markedRows();
    percorre(cpr, [&](int linha) {
        if (marcados.contains(linha))
            recibos.append({cpr->field(QStringLiteral("NUM_DOCUMENTO"))->asString(),
                            cpr->field(QStringLiteral("VENCIMENTO"))->asDate(),
                            cpr->field(QStringLiteral("VALOR"))->asDouble()});
    });
    const kx::cash::EmitenteRecibo emitente{textOf(DM->OS_Empresas, "RAZAO_SOCIAL"), textOf(DM->OS_Empresas, "CPF_CNPJ"),
                                            textOf(DM->OS_Empresas, "ENDERECO"), textOf(DM->OS_Empresas, "BAIRRO"),
                                            textOf(DM->OS_Empresas, "ESTADO")};
    try {
        kx::print::sendRaw(kx::cash::portaDosRecibos(pasta), kx::cash::recibosAvulsos(emitente, recibos),
                           QStringLiteral("Recibo"));
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

void TXF_Boleto::closeEvent(QCloseEvent *event)
{
    FormClose();
    kx::ui::Form::closeEvent(event);
}

void TXF_Boleto::FormClose()
{
    m_shown = false;
    DM->XS_CPR->close();
    DM->OS_Banco->close();
}

bool TXF_Boleto::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == edtDatai || watched == edtDataf) && event->type() == QEvent::FocusOut && isVisible()) {
        // A message shown by the exit takes the focus too.
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == edtDatai)
                edtDataiExit();
            else
                edtDatafExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

namespace kx::cash {

void registraBoleto()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TXF_Boleto"), &kx::ui::abreFormulario<TXF_Boleto>);
}

} // namespace kx::cash
