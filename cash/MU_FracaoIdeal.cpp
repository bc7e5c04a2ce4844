#include "cash/MU_FracaoIdeal.h"

#include "cash/CondominioRegras.h"
#include "cash/XU_PlanoConta.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Nomeado.h"

#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::registers::BarraRegistro;
using kx::ui::nomeado;

namespace {

BarraRegistro::Opcoes opcoesFracao()
{
    BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Fração Ideal e Despesas");
    o.movimentos = false;
    o.gravaNaBarra = false;
    o.abasEmBaixo = true;
    return o;
}

QFrame *divisor(QWidget *pai)
{
    auto *linha = new QFrame(pai);
    linha->setFrameShape(QFrame::VLine);
    return linha;
}

// The CADASTRO page: the fields in tab order over Salvar and Cancelar.
QFormLayout *paginaCadastro(QWidget *pagina, QPushButton *salvar, QPushButton *cancelar)
{
    auto *coluna = new QVBoxLayout(pagina);
    auto *campos = new QFormLayout;
    coluna->addLayout(campos);
    coluna->addStretch();
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(salvar);
    botoes->addWidget(cancelar);
    coluna->addLayout(botoes);
    return campos;
}

} // namespace

TMF_FracaoIdeal::TMF_FracaoIdeal(QWidget *parent)
    : FormRegistro(QStringLiteral("MF_FracaoIdeal"), opcoesFracao(), &TDM::MS_FracaoIdeal, parent)
{
    nomeado(btnNov, "btnNovFracao")->setText(QStringLiteral("&Nova Fração Ideal"));
    nomeado(btnEdi, "btnEdiFracao")->setText(QStringLiteral("E&ditar Fração Ideal"));
    nomeado(btnExc, "btnExcFracao")->setText(QStringLiteral("&Excluir Fração Ideal"));
    nomeado(btnSal, "btnSalFracao");
    nomeado(btnCan, "btnCanFracao");
    nomeado(btnFec, "btnFec");
    int at = Barra->LayoutBotoes->indexOf(btnFec);
    Barra->LayoutBotoes->insertWidget(at++, divisor(Barra->PanelTopo));
    const struct
    {
        QPushButton **botao;
        const char *nome;
        const char *legenda;
    } despesas[] = {{&btnNovDespesa, "btnNovDespesa", "Nov&a Despesa"},
                    {&btnEdiDespesa, "btnEdiDespesa", "Ed&itar Despesa"},
                    {&btnExcDespesa, "btnExcDespesa", "E&xcluir Despesa"}};
    for (const auto &d : despesas) {
        *d.botao = nomeado(new QPushButton(QString::fromUtf8(d.legenda), Barra->PanelTopo), d.nome);
        (*d.botao)->setAutoDefault(false);
        Barra->LayoutBotoes->insertWidget(at++, *d.botao);
    }
    Barra->LayoutBotoes->insertWidget(at, divisor(Barra->PanelTopo));
    connect(btnNovDespesa, &QPushButton::clicked, this, &TMF_FracaoIdeal::btnNovDespesaClick);
    connect(btnEdiDespesa, &QPushButton::clicked, this, &TMF_FracaoIdeal::btnEdiDespesaClick);
    connect(btnExcDespesa, &QPushButton::clicked, this, &TMF_FracaoIdeal::btnExcDespesaClick);

    // The register's page control goes into the left half.
    auto *principal = static_cast<QVBoxLayout *>(layout());
    principal->removeWidget(PageControl1);
    auto *metades = new QHBoxLayout;
    principal->addLayout(metades, 1);
    buildFractionHalf(metades);
    buildExpenseHalf(metades);
    focoNovo = edtCOD_FRACAO;
    focoEdicao = edtCOD_FRACAO;
    fechaComEnter(true);
    resize(1000, 560);
}

TMF_FracaoIdeal::~TMF_FracaoIdeal() = default;

void TMF_FracaoIdeal::buildFractionHalf(QHBoxLayout *metades)
{
    GroupBoxFracao = nomeado(new QGroupBox(QStringLiteral("FRAÇÃO IDEAL"), this), "GroupBoxFracao");
    auto *esquerda = new QVBoxLayout(GroupBoxFracao);
    PageControl1->setParent(GroupBoxFracao);
    esquerda->addWidget(PageControl1);
    metades->addWidget(GroupBoxFracao, 1);

    Dataset *fracao = DM->MS_FracaoIdeal;
    auto *lista = new QVBoxLayout(TabPesquisa);
    DBGrid1 = nomeado(new kx::ui::DataGrid(TabPesquisa), "DBGrid1");
    DBGrid1->setDataset(fracao);
    DBGrid1->setColumns({{QStringLiteral("COD_FRACAO"), QStringLiteral("Código")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Abrangência")},
                         {QStringLiteral("PERC"), QStringLiteral("% Percentual")},
                         {QStringLiteral("QTD"), QStringLiteral("Quantidade")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kx::registers::segueGrade(DBGrid1, [this] { Atualiza(); });
    lista->addWidget(DBGrid1);

    QFormLayout *campos = paginaCadastro(TabCadastro, btnSal, btnCan);
    edtCOD_FRACAO = kx::registers::campo(campos, QStringLiteral("Código da Fração :"), fracao, QStringLiteral("COD_FRACAO"));
    edtCOD_FRACAO->setMaxLength(1);
    kx::registers::campo(campos, QStringLiteral("Abrangência :"), fracao, QStringLiteral("DESCRICAO"));
    kx::registers::campo(campos, QStringLiteral("Percentual :"), fracao, QStringLiteral("PERC"));
    kx::registers::campo(campos, QStringLiteral("Quantidade :"), fracao, QStringLiteral("QTD"));
    kx::registers::campo(campos, QStringLiteral("Valor :"), fracao, QStringLiteral("VALOR"));
}

void TMF_FracaoIdeal::buildExpenseHalf(QHBoxLayout *metades)
{
    GroupBoxDespesa = nomeado(new QGroupBox(QStringLiteral("Despesas da FRAÇÃO IDEAL"), this), "GroupBoxDespesa");
    auto *direita = new QVBoxLayout(GroupBoxDespesa);
    PageControl2 = nomeado(new QTabWidget(GroupBoxDespesa), "PageControl2");
    PageControl2->setTabPosition(QTabWidget::South);
    TabPesquisa2 = nomeado(new QWidget(PageControl2), "TabPesquisa2");
    TabCadastro2 = nomeado(new QWidget(PageControl2), "TabCadastro2");
    PageControl2->addTab(TabPesquisa2, QStringLiteral("PESQUISA"));
    PageControl2->addTab(TabCadastro2, QStringLiteral("CADASTRO"));
    direita->addWidget(PageControl2);
    metades->addWidget(GroupBoxDespesa, 1);

    Dataset *rateio = DM->MS_Rateio;
    auto *lista = new QVBoxLayout(TabPesquisa2);
    DBGrid2 = nomeado(new kx::ui::DataGrid(TabPesquisa2), "DBGrid2");
    DBGrid2->setDataset(rateio);
    DBGrid2->setColumns({{QStringLiteral("COD_FRACAO"), QStringLiteral("Fração")},
                         {QStringLiteral("COD_RATEIO"), QStringLiteral("Rateio")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")}});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->addWidget(DBGrid2);

    btnSalDespesa = nomeado(new QPushButton(QStringLiteral("&Salvar"), TabCadastro2), "btnSalDespesa");
    btnCanDespesa = nomeado(new QPushButton(QStringLiteral("&Cancelar"), TabCadastro2), "btnCanDespesa");
    for (QPushButton *b : {btnSalDespesa, btnCanDespesa})
        b->setAutoDefault(false);
    connect(btnSalDespesa, &QPushButton::clicked, this, [this] { btnSalDespesaClick(); });
    connect(btnCanDespesa, &QPushButton::clicked, this, &TMF_FracaoIdeal::btnCanDespesaClick);
    QFormLayout *campos = paginaCadastro(TabCadastro2, btnSalDespesa, btnCanDespesa);
    edtFracaoDespesa = new kx::ui::DataEdit(TabCadastro2);
    edtFracaoDespesa->setObjectName(QStringLiteral("edtFracaoDespesa"));
    edtFracaoDespesa->bind(rateio, QStringLiteral("COD_FRACAO"));
    edtFracaoDespesa->setEnabled(false);
    campos->addRow(QStringLiteral("Código da Fração :"), edtFracaoDespesa);
    edtCOD_RATEIO = kx::registers::campo(campos, QStringLiteral("Código da Despesa :"), rateio, QStringLiteral("COD_RATEIO"));
    edtCOD_RATEIO->setMaxLength(1);
    kx::registers::campo(campos, QStringLiteral("Descrição :"), rateio, QStringLiteral("DESCRICAO"));
    kx::registers::campo(campos, QStringLiteral("Valor :"), rateio, QStringLiteral("VALOR"));
}

// --- fractions ------------------------------------------------------------------

void TMF_FracaoIdeal::abreFracoes()
{
    BarraRegistro::executa([] {
        kx::data::reabre(DM->MS_FracaoIdeal, kx::cash::fracoes(kx::cash::empresaDeTrabalho()));
        kx::cash::formataCondominio(DM->MS_FracaoIdeal);
    });
}

void TMF_FracaoIdeal::FormShow()
{
    // Only the fractions are read; the expense list waits for the first
    // action in the fraction grid. Every button and tab starts enabled.
    abreFracoes();
    DBGrid1->setFocus();
}

void TMF_FracaoIdeal::aposCancelar()
{
    // Rows others changed meanwhile show after a cancel.
    abreFracoes();
}

bool TMF_FracaoIdeal::podeExcluir()
{
    const QString recusa = kx::cash::recusaExclusaoFracao(
        DM->DB_Main, DM->Tran_Main, kx::cash::empresaDeTrabalho(),
        DM->MS_FracaoIdeal->value(QStringLiteral("COD_FRACAO")).toString());
    if (recusa.isEmpty())
        return true;
    kx::ui::dialogs().message(kx::ui::MessageKind::Warning, recusa);
    return false;
}

// --- expense lines -----------------------------------------------------------------

void TMF_FracaoIdeal::Atualiza()
{
    Dataset *rateio = DM->MS_Rateio;
    // A line being typed is not thrown away by a move in the fraction list.
    if (rateio->isOpen() && rateio->state() != Dataset::State::Browse)
        return;
    Dataset *fracao = DM->MS_FracaoIdeal;
    const QString codigo = fracao->isOpen() && fracao->hasCurrentRow()
                               ? fracao->value(QStringLiteral("COD_FRACAO")).toString()
                               : QString();
    BarraRegistro::executa([&] {
        kx::data::reabre(rateio, kx::cash::rateios(kx::cash::empresaDeTrabalho(), codigo));
        kx::cash::formataCondominio(rateio);
    });
}

void TMF_FracaoIdeal::editandoDespesa()
{
    PageControl2->setTabEnabled(1, true);
    PageControl2->setCurrentIndex(1);
    PageControl2->setTabEnabled(0, false);
    for (QPushButton *b : {btnNovDespesa, btnEdiDespesa, btnExcDespesa})
        b->setEnabled(false);
}

void TMF_FracaoIdeal::navegandoDespesas()
{
    const bool vazio = !DM->MS_Rateio->isOpen() || DM->MS_Rateio->isEmpty();
    btnNovDespesa->setEnabled(true);
    btnEdiDespesa->setEnabled(!vazio);
    btnExcDespesa->setEnabled(!vazio);
    PageControl2->setTabEnabled(0, true);
    PageControl2->setCurrentIndex(0);
    PageControl2->setTabEnabled(1, false);
}

void TMF_FracaoIdeal::btnNovDespesaClick()
{
    Atualiza();
    Dataset *fracao = DM->MS_FracaoIdeal;
    const QVariant codigo = fracao->isOpen() && fracao->hasCurrentRow() ? fracao->value(QStringLiteral("COD_FRACAO"))
                                                                        : QVariant();
    if (!BarraRegistro::executa([codigo] {
            DM->MS_Rateio->append();
            DM->MS_Rateio->setValue(QStringLiteral("COD_FRACAO"), codigo);
        }))
        return;
    editandoDespesa();
    edtCOD_RATEIO->setFocus();
}

void TMF_FracaoIdeal::btnEdiDespesaClick()
{
    Dataset *rateio = DM->MS_Rateio;
    if (!rateio->isOpen() || rateio->isEmpty() || !BarraRegistro::executa([rateio] { rateio->edit(); }))
        return;
    editandoDespesa();
    edtCOD_RATEIO->setFocus();
}

bool TMF_FracaoIdeal::btnSalDespesaClick()
{
    if (!kx::registers::gravaRegistro(DM->MS_Rateio))
        return false;
    navegandoDespesas();
    return true;
}

void TMF_FracaoIdeal::btnCanDespesaClick()
{
    BarraRegistro::executa([] { DM->MS_Rateio->cancel(); });
    navegandoDespesas();
}

void TMF_FracaoIdeal::btnExcDespesaClick()
{
    if (!kx::registers::confirmaExclusao(DM->MS_Rateio))
        return;
    kx::registers::removeRegistro(DM->MS_Rateio);
    navegandoDespesas();
}
