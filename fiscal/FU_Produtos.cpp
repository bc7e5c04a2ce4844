#include "fiscal/FU_Produtos.h"

#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "fiscal/InventarioRegras.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::DataEdit;

namespace {

Dataset *produtos()
{
    return DM->FS_Produto;
}

const QString FormatoValor = QStringLiteral("###,###,###0.00");

} // namespace

TFF_Produtos::TFF_Produtos(QWidget *parent)
    : FormRegistro(QStringLiteral("FF_Produtos"), {.titulo = QStringLiteral("Cadastro de Produtos / Serviços")},
                   &TDM::FS_Produto, parent)
{
    Dataset *ds = produtos();
    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(ds);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, {{"COD_PRODUTO", QStringLiteral("Código")},
                           {"DESCRICAO", QStringLiteral("DESCRIÇÃO")},
                           {"UNIDADE", QStringLiteral("Unidade")},
                           {"VALOR", QStringLiteral("Valor Unitário")},
                           {"AL_ICMS", QStringLiteral("%ICMS")},
                           {"AL_IPI", QStringLiteral("%IPI")},
                           {"COD_SITU", {}}});
    auto *gp = new QGroupBox(QStringLiteral(" Digite o Código do Produto ou qualquer parte da Descriçao no campo abaixo "
                                            "e tecle ENTER ou ENTER para todos "),
                             TabPesquisa);
    auto *gpl = new QHBoxLayout(gp);
    edtPesquisa = new QLineEdit(gp);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    gpl->addWidget(edtPesquisa);
    btnOrdem = new QPushButton(QStringLiteral("Click aqui p/ visualizar em ordem de Descrição e valor"), gp);
    gpl->addWidget(btnOrdem);
    lp->addWidget(gp);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &TFF_Produtos::fechaEscolha);
    connect(btnOrdem, &QPushButton::clicked, this, &TFF_Produtos::btnOrdemClick);
    // Enter moves on, and leaving the box searches.
    connect(edtPesquisa, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    edtPesquisa->installEventFilter(this);
    // "&Fechar" shows the whole list again first, so the caller finds the first product.
    disconnect(btnFec, nullptr, this, nullptr);
    connect(btnFec, &QPushButton::clicked, this, &TFF_Produtos::btnFechar);

    auto *f = new QFormLayout(TabCadastro);
    edtCodigo = campo(f, QStringLiteral("Código:"), ds, QStringLiteral("COD_PRODUTO"));
    edtCodigo->setMaxLength(14);
    memDescricao = new kx::ui::DataMemo(TabCadastro);
    memDescricao->bind(ds, QStringLiteral("DESCRICAO"));
    f->addRow(QStringLiteral("Descrição:"), memDescricao);
    edtValor = campo(f, QStringLiteral("Valor Unitário :"), ds, QStringLiteral("VALOR"));
    campo(f, QStringLiteral("Classificação Fiscal :"), ds, QStringLiteral("CL_FISC"))->setMaxLength(10);
    edtUnidade = campo(f, QStringLiteral("Unidade :"), ds, QStringLiteral("UNIDADE"));
    edtUnidade->setMaxLength(6);
    campo(f, QStringLiteral("Nome Mercosul :"), ds, QStringLiteral("COD_NCM"))->setMaxLength(8);
    cmbSitu = new kx::ui::DataComboBox(TabCadastro);
    f->addRow(QStringLiteral("Situação Tributária :"), cmbSitu);
    edtAlIcms = campo(f, QStringLiteral("Aliquota ICMS :"), ds, QStringLiteral("AL_ICMS"));
    campo(f, QStringLiteral("Aliquota IPI :"), ds, QStringLiteral("AL_IPI"));
    campo(f, QStringLiteral("Al. Red. Base ICMS :"), ds, QStringLiteral("AL_RED_BC"));
    campo(f, QStringLiteral("BC ICMS Subst.Trib. :"), ds, QStringLiteral("BCICMS_ST"));
    focoNovo = focoEdicao = edtCodigo;
}

TFF_Produtos::~TFF_Produtos() = default;

void TFF_Produtos::abreTodos(const QString &ordem)
{
    BarraRegistro::executa([ordem] {
        kx::data::reabre(produtos(), {QStringLiteral("Select * from F_Produto\nWhere cod_emp = :emp\n") + ordem,
                                      {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))}}});
    });
}

void TFF_Produtos::FormShow()
{
    if (Tag() != 3 || !produtos()->isOpen())
        abreTodos(QStringLiteral("ORDER BY cod_produto"));
    if (produtos()->isOpen())
        for (const char *c : {"VALOR", "AL_ICMS", "AL_IPI", "AL_RED_BC", "BCICMS_ST"})
            produtos()->field(QLatin1String(c))->setDisplayFormat(FormatoValor);
    // The product tax situations, code and description.
    QList<QPair<QString, QString>> situacoes;
    BarraRegistro::executa([&situacoes] {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select COD_SITU, DESCRICAO from T_SITU order by COD_SITU"));
        for (q.open(); !q.eof(); q.next())
            situacoes.append({q.value(0).toString().trimmed() + QStringLiteral(" - ") + q.value(1).toString().trimmed(),
                              q.value(0).toString().trimmed()});
    });
    cmbSitu->setItems(situacoes);
    cmbSitu->bind(produtos(), QStringLiteral("COD_SITU"));
    mostraPesquisa();
    DBGrid1->setFocus();
}

void TFF_Produtos::ligaLista()
{
    const bool vazio = !produtos()->isOpen() || produtos()->isEmpty();
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
    Barra->ligaMovimentos(!vazio);
}

void TFF_Produtos::edtPesquisaExit()
{
    const kx::data::SearchKey chave = kx::data::searchKey(edtPesquisa->text());
    if (chave.kind == kx::data::SearchKey::Kind::Empty) {
        abreTodos(QStringLiteral("ORDER BY cod_produto"));
    } else {
        const kx::data::ConsultaSql q = kx::fiscal::consultaProdutos(DM->OS_Empresas->value(QStringLiteral("COD_EMP")),
                                                                     edtPesquisa->text());
        BarraRegistro::executa([q] { kx::data::reabre(produtos(), q); });
        if (produtos()->isOpen() && produtos()->isEmpty())
            kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
        ligaLista();
    }
    edtPesquisa->clear();
}

void TFF_Produtos::btnOrdemClick()
{
    abreTodos(QStringLiteral("ORDER BY descricao,valor"));
}

void TFF_Produtos::btnNovClick()
{
    // A row still being entered is saved, with its checks, before the next one.
    const Dataset::State s = produtos()->state();
    if ((s == Dataset::State::Insert || s == Dataset::State::Edit) && !grava())
        return;
    FormRegistro::btnNovClick();
}

void TFF_Produtos::novoRegistro()
{
    produtos()->append();
    produtos()->setValue(QStringLiteral("UNIDADE"), QStringLiteral("UN"));
    produtos()->setValue(QStringLiteral("AL_ICMS"), 0);
}

void TFF_Produtos::iniciaEdicao(bool novo)
{
    Q_UNUSED(novo)
    btnNov->setEnabled(true);
    btnSal->setEnabled(true);
}

void TFF_Produtos::antesGravar()
{
    auto recusa = [](const QString &texto, QWidget *foco) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, texto);
        foco->setFocus();
        throw Abort();
    };
    if (produtos()->field(QStringLiteral("UNIDADE"))->asString().trimmed().isEmpty())
        recusa(MsgUnidadeObrigatoria, edtUnidade);
    if (produtos()->field(QStringLiteral("AL_ICMS"))->isNull())
        recusa(MsgIcmsObrigatorio, edtAlIcms);
}

void TFF_Produtos::btnFechar()
{
    abreTodos(QStringLiteral("ORDER BY cod_produto"));
    btnFecClick();
}

bool TFF_Produtos::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtPesquisa && event->type() == QEvent::FocusOut && PageControl1->currentIndex() == 0)
        edtPesquisaExit();
    return kx::ui::Form::eventFilter(watched, event);
}
