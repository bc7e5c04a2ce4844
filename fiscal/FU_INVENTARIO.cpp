#include "fiscal/FU_INVENTARIO.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/InventarioRegras.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace {

Dataset *inventario()
{
    return DM->FS_Inventario;
}

QVariant empresa()
{
    return DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
}

const QString FormatoQtd = QStringLiteral("###,###,###0.0000");

// A database refusal is shown and the step stops.
bool executa(const std::function<void()> &acao)
{
    try {
        acao();
        return true;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message());
        return false;
    }
}

} // namespace

TFF_Inventario::TFF_Inventario(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FF_Inventario"));
    setWindowTitle(QStringLiteral("Inventário"));
    auto *l = new QVBoxLayout(this);
    auto *titulo = new QLabel(QStringLiteral("Livro Registro de Inventário"), this);
    l->addWidget(titulo);

    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Ano :"), this));
    edtAno = nomeado(new QLineEdit(this), "edtAno");
    edtAno->setMaxLength(4);
    edtAno->setText(QString::number(kx::clock::today().addDays(-150).year()));
    topo->addWidget(edtAno);
    topo->addWidget(new QLabel(QStringLiteral("Pressione ENTER para Iniciar"), this));
    btnImprimir = nomeado(new QPushButton(QStringLiteral("&Imprimir Livro"), this), "btnImprimir");
    btnEntradas = nomeado(new QPushButton(QStringLiteral("Extrair Produtos Entradas"), this), "btnEntradas");
    btnSaidas = nomeado(new QPushButton(QStringLiteral("Extrair Produtos Saidas"), this), "btnSaidas");
    btnJuntos = nomeado(new QPushButton(QStringLiteral("Extrair Produtos Entradas/Saídas (Juntos)"), this), "btnJuntos");
    btnRecupera = nomeado(new QPushButton(QStringLiteral("Recupera saldo do ano anterior"), this), "btnRecupera");
    btnFechar = nomeado(new QPushButton(QStringLiteral("&Fechar"), this), "btnFechar");
    topo->addStretch();
    l->addLayout(topo);
    // Two rows, so that the long captions fit a notebook's screen.
    auto *barra = new QGridLayout;
    int i = 0;
    for (QPushButton *b : {btnImprimir, btnEntradas, btnSaidas, btnFechar, btnRecupera, btnJuntos}) {
        b->setAutoDefault(false);
        barra->addWidget(b, i / 3, i % 3);
        ++i;
    }
    for (QPushButton *b : {btnImprimir, btnEntradas, btnSaidas, btnJuntos, btnRecupera})
        b->setEnabled(false);
    l->addLayout(barra);

    GroupItem = new QGroupBox(this);
    auto *gi = new QFormLayout(GroupItem);
    auto *linhaProduto = new QHBoxLayout;
    edtProduto = nomeado(new QLineEdit(GroupItem), "edtProduto");
    edtProduto->setToolTip(QStringLiteral("Digite o Código do Produto ou qualquer parte da descrição e tecle ENTER"));
    btnProduto = nomeado(new QPushButton(QStringLiteral("..."), GroupItem), "btnProduto");
    lblProduto = nomeado(new QLabel(GroupItem), "lblProduto");
    linhaProduto->addWidget(edtProduto);
    linhaProduto->addWidget(btnProduto);
    linhaProduto->addWidget(lblProduto, 1);
    gi->addRow(QStringLiteral("Produto :"), linhaProduto);
    auto numero = [this](const char *nome, int casas) {
        auto *e = nomeado(new kx::ui::CurrencyEdit(GroupItem), nome);
        e->setDecimals(casas);
        return e;
    };
    edtQtdEnt = numero("edtQtdEnt", 4);
    edtQtdSai = numero("edtQtdSai", 4);
    edtValor = numero("edtValor", 2);
    gi->addRow(QStringLiteral("Quantidade de Entrada:"), edtQtdEnt);
    gi->addRow(QStringLiteral("Quantidade de Saída:"), edtQtdSai);
    gi->addRow(QStringLiteral("Valor Unitário:"), edtValor);
    edtObs = nomeado(new QLineEdit(GroupItem), "edtObs");
    edtObs->setMaxLength(20);
    gi->addRow(QStringLiteral("Observação:"), edtObs);
    auto *botoesItem = new QHBoxLayout;
    btnIncluir = nomeado(new QPushButton(QStringLiteral("Incluir Item"), GroupItem), "btnIncluir");
    btnCancelar = nomeado(new QPushButton(QStringLiteral("Cancelar Inclusão"), GroupItem), "btnCancelar");
    lblSalvar = new QLabel(QStringLiteral("Pressione ENTER para Salvar"), GroupItem);
    lblSalvar->setVisible(false);
    botoesItem->addWidget(btnIncluir);
    botoesItem->addWidget(btnCancelar);
    botoesItem->addWidget(lblSalvar);
    gi->addRow(botoesItem);
    l->addWidget(GroupItem);

    DBGrid1 = nomeado(new kx::ui::DataGrid(this), "DBGrid1");
    DBGrid1->setDataset(inventario());
    DBGrid1->setEditable(true);
    DBGrid1->setMultiSelect(true);
    DBGrid1->setColumns({{QStringLiteral("COD_PROD"), QStringLiteral("CÓD PROD")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
                         {QStringLiteral("UNIDADE"), QStringLiteral("UN")},
                         {QStringLiteral("QTD_ANT"), QStringLiteral("QTD_ANT")},
                         {QStringLiteral("QTD_ENT"), QStringLiteral("QTD_ENT")},
                         {QStringLiteral("QTD_SAI"), QStringLiteral("QTD_SAI")},
                         {QStringLiteral("QTD_ATU"), QStringLiteral("QTD_ATU")},
                         {QStringLiteral("VALOR"), QStringLiteral("VALOR UNIT.")},
                         {QStringLiteral("OBS"), QStringLiteral("OBS")}});
    l->addWidget(DBGrid1, 1);
    auto *exclusoes = new QHBoxLayout;
    btnExcluirMarcados = nomeado(new QPushButton(QStringLiteral("Excluir Itens marcados"), this), "btnExcluirMarcados");
    btnExcluirTodos = nomeado(new QPushButton(QStringLiteral("Excluir Todos Itens"), this), "btnExcluirTodos");
    exclusoes->addWidget(btnExcluirMarcados);
    exclusoes->addWidget(btnExcluirTodos);
    exclusoes->addStretch();
    l->addLayout(exclusoes);

    auto *parametros = new QGroupBox(QStringLiteral(" Parâmetros "), this);
    auto *gp = new QHBoxLayout(parametros);
    gp->addWidget(new QLabel(QStringLiteral("Número da próxima página :"), parametros));
    edtPagina = nomeado(new QLineEdit(QStringLiteral("1"), parametros), "edtPagina");
    gp->addWidget(edtPagina);
    gp->addWidget(new QLabel(QStringLiteral("Qtd Vias:"), parametros));
    edtVias = nomeado(new QLineEdit(QStringLiteral("1"), parametros), "edtVias");
    gp->addWidget(edtVias);
    chkPdf = nomeado(new QCheckBox(QStringLiteral("GerarPDF Arquivo Digital (Não imprime numeração páginas)"), parametros),
                     "chkPdf");
    gp->addWidget(chkPdf);
    l->addWidget(parametros);
    Gauge = new QProgressBar(this);
    Gauge->setValue(0);
    l->addWidget(Gauge);

    liberaItem(false);
    btnIncluir->setEnabled(true);
    setCloseButton(btnFechar);

    for (QWidget *w : std::initializer_list<QWidget *>{edtAno, edtProduto, edtObs})
        w->installEventFilter(this);
    connect(edtObs, &QLineEdit::returnPressed, this, &TFF_Inventario::salvaItem);
    connect(btnIncluir, &QPushButton::clicked, this, &TFF_Inventario::btnIncluirClick);
    connect(btnCancelar, &QPushButton::clicked, this, &TFF_Inventario::btnCancelarClick);
    connect(btnProduto, &QPushButton::clicked, this, &TFF_Inventario::btnProdutoClick);
    connect(btnEntradas, &QPushButton::clicked, this, &TFF_Inventario::btnEntradasClick);
    connect(btnSaidas, &QPushButton::clicked, this, &TFF_Inventario::btnSaidasClick);
    connect(btnRecupera, &QPushButton::clicked, this, &TFF_Inventario::btnRecuperaClick);
    connect(btnExcluirMarcados, &QPushButton::clicked, this, &TFF_Inventario::btnExcluirMarcadosClick);
    connect(btnExcluirTodos, &QPushButton::clicked, this, &TFF_Inventario::btnExcluirTodosClick);
    connect(btnImprimir, &QPushButton::clicked, this, &TFF_Inventario::btnImprimirClick);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TFF_Inventario::~TFF_Inventario() = default;

int TFF_Inventario::ano()
{
    const std::optional<int> a = kx::ui::inteiroDigitado(edtAno->text());
    return a ? *a : 0;
}

void TFF_Inventario::reabreAno()
{
    executa([this] {
        kx::data::reabre(DM->FS_Produto, kx::fiscal::consultaProdutosEmpresa(empresa()));
        kx::data::reabre(inventario(), kx::fiscal::consultaInventario(empresa(), m_ano));
        for (const char *c : {"QTD_ANT", "QTD_ENT", "QTD_SAI", "QTD_ATU"})
            inventario()->field(QLatin1String(c))->setDisplayFormat(FormatoQtd);
        inventario()->field(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("###,###,###0.00"));
    });
}

void TFF_Inventario::abreAno()
{
    const int a = ano();
    if (a <= 0)
        return;
    m_ano = a;
    kx::fiscal::pastaLivroDigital(empresa(), m_ano);
    reabreAno();
    for (QPushButton *b : {btnImprimir, btnRecupera, btnEntradas, btnSaidas})
        b->setEnabled(true);
    btnIncluir->setFocus();
}

void TFF_Inventario::liberaItem(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{edtProduto, btnProduto, edtQtdEnt, edtQtdSai, edtValor, edtObs,
                                                       btnCancelar})
        w->setEnabled(on);
    btnIncluir->setEnabled(!on);
}

void TFF_Inventario::limpaItem()
{
    edtProduto->clear();
    lblProduto->clear();
    edtQtdEnt->setAmount(0);
    edtQtdSai->setAmount(0);
    edtValor->setAmount(0);
    edtObs->clear();
}

void TFF_Inventario::btnIncluirClick()
{
    if (m_ano <= 0 || !inventario()->isOpen())
        abreAno();
    if (m_ano <= 0 || !inventario()->isOpen())
        return;
    if (!executa([this] {
            inventario()->append();
            inventario()->setValue(QStringLiteral("ANO"), m_ano);
        }))
        return;
    liberaItem(true);
    edtProduto->setFocus();
}

void TFF_Inventario::edtProdutoExit()
{
    const QString texto = edtProduto->text().trimmed();
    if (texto.isEmpty())
        return;
    if (edtAno->text().size() != 4) {
        dialogs().message(MessageKind::Error, MsgAnoQuatro);
        return;
    }
    if (!executa([&] { kx::data::reabre(DM->FS_Produto, kx::fiscal::consultaProdutos(empresa(), texto)); }))
        return;
    Dataset *p = DM->FS_Produto;
    if (p->isEmpty())
        return;
    if (p->recordCount() > 1)
        kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), this, 3);
    escolheProduto();
}

void TFF_Inventario::btnProdutoClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), this, 1);
    escolheProduto();
}

void TFF_Inventario::escolheProduto()
{
    Dataset *p = DM->FS_Produto;
    if (!p->isOpen() || !p->hasCurrentRow())
        return;
    const QString codigo = p->field(QStringLiteral("COD_PRODUTO"))->asString().trimmed();
    const QString descricao = p->field(QStringLiteral("DESCRICAO"))->asString().trimmed();
    Dataset *inv = inventario();
    executa([&] {
        const Dataset::State s = inv->state();
        const bool outro = s != Dataset::State::Edit
                           || inv->field(QStringLiteral("COD_PROD"))->asString().trimmed() != codigo;
        if (outro && inv->lookup(QStringLiteral("COD_PROD"), {codigo}, QStringLiteral("COD_PROD")).isValid()) {
            dialogs().message(MessageKind::Warning, MsgProdutoNoPeriodo);
            inv->cancel();
            inv->locate(QStringLiteral("COD_PROD"), codigo);
            inv->edit();
            auto carrega = [inv](const char *c, kx::ui::CurrencyEdit *e) {
                const double v = inv->value(QLatin1String(c)).toDouble();
                if (v > 0)
                    e->setAmount(v);
            };
            carrega("QTD_ENT", edtQtdEnt);
            carrega("QTD_SAI", edtQtdSai);
            carrega("VALOR", edtValor);
            edtObs->setText(inv->field(QStringLiteral("OBS"))->asString());
        }
        inv->setValue(QStringLiteral("COD_PROD"), codigo);
    });
    lblProduto->setText(codigo + QStringLiteral(" / ") + descricao);
    edtQtdEnt->setFocus();
}

void TFF_Inventario::salvaItem()
{
    Dataset *inv = inventario();
    if (!inv->isOpen() || (inv->state() != Dataset::State::Insert && inv->state() != Dataset::State::Edit))
        return;
    if (!executa([&] {
            kx::fiscal::gravaItemInventario(*DM, inv, m_ano, inv->field(QStringLiteral("COD_PROD"))->asString(),
                                            edtQtdEnt->amount(), edtQtdSai->amount(), edtValor->amount(),
                                            edtObs->text());
        }))
        return;
    limpaItem();
    liberaItem(false);
    reabreAno();
    btnIncluir->setFocus();
}

void TFF_Inventario::btnCancelarClick()
{
    if (inventario()->isOpen())
        inventario()->cancel();
    limpaItem();
    liberaItem(false);
    btnIncluir->setFocus();
}

void TFF_Inventario::progresso(int feito, int total)
{
    Gauge->setMaximum(qMax(1, total));
    Gauge->setValue(feito);
}

void TFF_Inventario::btnEntradasClick()
{
    kx::fiscal::ResultadoExtracao r;
    if (!executa([&] {
            r = kx::fiscal::extraiEntradas(*DM, m_ano, [this](int f, int t) { progresso(f, t); });
        }))
        return;
    reabreAno();
    if (!r.semCadastro.isEmpty())
        dialogs().message(MessageKind::Warning, kx::fiscal::avisoSemCadastro(r.semCadastro));
}

void TFF_Inventario::btnSaidasClick()
{
    kx::fiscal::ResultadoExtracao r;
    if (!executa([&] { r = kx::fiscal::extraiSaidas(*DM, m_ano, [this](int f, int t) { progresso(f, t); }); }))
        return;
    reabreAno();
    if (!r.semCadastro.isEmpty())
        dialogs().message(MessageKind::Warning, kx::fiscal::avisoSemCadastro(r.semCadastro));
}

void TFF_Inventario::btnRecuperaClick()
{
    executa([this] { kx::fiscal::recuperaSaldoAnterior(*DM, m_ano, [this](int f, int t) { progresso(f, t); }); });
    reabreAno();
}

void TFF_Inventario::btnExcluirMarcadosClick()
{
    // All or nothing: a row another desk holds leaves none of the others
    // deleted for this desk's next commit.
    executa([this] {
        kx::data::inSavepoint(DM->DB_Main, DM->Tran_Main, QStringLiteral("EXCLUI_MARCADOS"),
                              [this] { DBGrid1->forEachMarked([](Dataset &ds) { ds.remove(); }); });
        DM->Tran_Main->commitRetaining();
    });
    DBGrid1->clearMarks();
    reabreAno();
}

void TFF_Inventario::btnExcluirTodosClick()
{
    if (!dialogs().confirm(QStringLiteral("Elimina todos registros lançados neste ano?   Ano:") + edtAno->text()))
        return;
    if (!dialogs().confirm(QStringLiteral("Deseja Realmente Eliminar ?")))
        return;
    if (executa([this] { kx::fiscal::excluiInventarioAno(*DM, m_ano); }))
        inventario()->close();
}

void TFF_Inventario::btnImprimirClick()
{
    abreAno();
    if (m_ano <= 0)
        return;
    if (dialogs().confirm(QStringLiteral("Quer atualizar a quantidade atual ?"))) {
        if (!executa([this] { kx::fiscal::atualizaQuantidadeAtual(*DM, m_ano); }))
            return;
        reabreAno();
    }
    const std::optional<int> vias = kx::ui::inteiroDigitado(edtVias->text());
    if (!vias)
        return;
    const std::optional<int> pagina = kx::ui::inteiroDigitado(edtPagina->text());
    if (!pagina)
        return;
    kx::fiscal::ParametrosLivroInventario p;
    Dataset *emp = DM->OS_Empresas;
    p.razaoSocial = emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString();
    p.inscricaoEstadual = emp->field(QStringLiteral("INSCRICAO_ESTADUAL"))->asString();
    p.cpfCnpj = emp->field(QStringLiteral("CPF_CNPJ"))->asString();
    p.ano = m_ano;
    p.primeiraPagina = *pagina;
    p.vias = *vias;
    p.semNumeroPagina = chkPdf->isChecked();
    QList<kx::fiscal::ItemInventario> itens;
    if (!executa([&] { itens = kx::fiscal::leInventario(DM->DB_Main, DM->Tran_Main, empresa(), m_ano); }))
        return;
    try {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        job.setTitle(QStringLiteral("Inventário"));
        job.setPreview(true);
        kx::fiscal::escreveLivroInventario(job, p, itens);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        if (p.semNumeroPagina)
            job.savePdf(kx::fiscal::pastaLivroDigital(empresa(), m_ano) + QStringLiteral("/IV.PDF"));
        job.close();
    } catch (const kx::print::PrintError &e) {
        dialogs().message(MessageKind::Error, e.message());
    }
}

bool TFF_Inventario::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        // Only a focus that stays in the form opens the year: not the closing.
        QWidget *foco = QApplication::focusWidget();
        if (watched == edtAno && foco && isAncestorOf(foco))
            abreAno();
        else if (watched == edtProduto && edtProduto->isEnabled())
            edtProdutoExit();
        else if (watched == edtObs) {
            lblSalvar->setVisible(false);
            // Leaving the box saves, unless it is left for the cancel.
            if (edtObs->isEnabled() && QApplication::focusWidget() != btnCancelar)
                salvaItem();
        }
    } else if (event->type() == QEvent::FocusIn && watched == edtObs) {
        lblSalvar->setVisible(true);
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TFF_Inventario::done(int result)
{
    if (inventario()->isOpen()) {
        const Dataset::State s = inventario()->state();
        if (s == Dataset::State::Insert || s == Dataset::State::Edit)
            inventario()->cancel();
    }
    kx::ui::Form::done(result);
}
