// The recording pages of the fiscal form: an entry or exit document typed
// field by field, its lines, instalments and items written as the user goes,
// then saved or undone as one.
#include "fiscal/FU_FISCAL.h"

#include "common/DocumentValidation.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "fiscal/FU_Aidf.h"
#include "fiscal/FU_Cliente.h"
#include "fiscal/FU_FormaPag.h"
#include "fiscal/FU_Fornecedor.h"
#include "fiscal/FU_Produtos.h"
#include "fiscal/FU_Sitr.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/FiscalTabelas.h"
#include "fiscal/RegrasLancamento.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
namespace rl = kx::fiscal;

namespace {

const QStringList Estados = {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                             "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};

QString fmt(double v)
{
    return FormatFloat(QStringLiteral("0.00"), v);
}

// A number typed in a field; the conversion message when it is none.
bool numero(const QString &texto, double &valor)
{
    if (TryStrToFloat(texto, valor))
        return true;
    dialogs().message(MessageKind::Error, rl::MsgNumeroInvalido.arg(texto));
    return false;
}

// A blank field counts as nothing, where the steps allow it.
double numeroOuZero(const QString &texto)
{
    return StrToFloatDef(texto, 0);
}

QLineEdit *campo(QWidget *pai, QGridLayout *g, int linha, int coluna, const char *nome, const QString &rotulo,
                 int maximo = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (maximo > 0)
        e->setMaxLength(maximo);
    if (!rotulo.isEmpty())
        g->addWidget(new QLabel(rotulo, pai), linha, coluna);
    g->addWidget(e, linha, coluna + 1);
    return e;
}

// A list whose text may be typed: Enter moves on, nothing typed becomes an item.
QComboBox *caixaEditavel(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr);
    return c;
}

QPushButton *reticencias(QWidget *pai, const char *nome)
{
    auto *b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumWidth(30);
    return b;
}

kx::ui::DataGrid *gradeFilhos(QWidget *pai, const char *nome, Dataset *ds, const QList<QPair<QString, QString>> &cols)
{
    auto *g = new kx::ui::DataGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setDataset(ds);
    g->setColumns(cols);
    g->setFocusPolicy(Qt::ClickFocus);
    return g;
}

// The item edits of a products box, bound to the items dataset.
void camposItem(QWidget *pai, QGridLayout *g, Dataset *itens, const QList<kx::ui::DataEdit **> &membros,
                const QStringList &nomes)
{
    static const QList<QPair<QString, QString>> colunas = {
        {"COD_CFOP", "CFOP"},  {"QTD", "QTD"},         {"VALOR", "VR Unitário"}, {"DESCONTO", "Desconto"},
        {"BCICMS", "BC ICMS"}, {"AL_ICMS", "% ICMS"}, {"BCICMSR", "BC ST"},     {"VALORIPI", "VR IPI"}};
    for (int i = 0; i < colunas.size(); ++i) {
        auto *e = new kx::ui::DataEdit(pai);
        e->setObjectName(nomes[i]);
        e->bind(itens, colunas[i].first);
        *membros[i] = e;
        g->addWidget(new QLabel(colunas[i].second, pai), 1 + i / 4 * 2, i % 4);
        g->addWidget(e, 2 + i / 4 * 2, i % 4);
    }
}

Dataset *serieDs()
{
    return DM->FS_Aidf;
}

} // namespace

// --- building the pages -----------------------------------------------------------

void TFF_FISCAL::aoSair(QWidget *campo, void (TFF_FISCAL::*handler)())
{
    campo->installEventFilter(m_campos);
    m_saidas.insert(campo, handler);
}

void TFF_FISCAL::volta(QWidget *campo)
{
    // The focus comes back as if it had never left: the field it had
    // reached runs no exit step.
    QTimer::singleShot(0, campo, [this, campo] {
        const QScopedValueRollback guarda(m_semSaidas, true);
        campo->setFocus();
    });
}

void TFF_FISCAL::montaEntrada()
{
    auto *pagina = new QVBoxLayout(TabLan_Ent);
    auto *topo = new QWidget(TabLan_Ent);
    auto *g = new QGridLayout(topo);
    g->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(topo);

    g->addWidget(new QLabel(QStringLiteral("NF/série/sub-série:"), topo), 0, 0);
    cmbAidf = caixaEditavel(topo, "cmbAidf");
    g->addWidget(cmbAidf, 0, 1, 1, 3);
    btnAidfe = reticencias(topo, "btnAidfe");
    g->addWidget(btnAidfe, 0, 4);
    edtNNF = campo(topo, g, 0, 5, "edtNNF", QStringLiteral("Numero NF:"), 9);
    edtDiaEnt = campo(topo, g, 1, 0, "edtDiaEnt", QStringLiteral("Data Entrada"), 2);
    edtDatal = campo(topo, g, 1, 2, "edtDatal", QString());
    edtDatal->setInputMask(QStringLiteral("99/9999;_"));
    edtEmissao = campo(topo, g, 1, 5, "edtEmissao", QStringLiteral("Data Emissão:"));
    edtEmissao->setInputMask(QStringLiteral("99/99/9999;_"));
    edtFornecedor = campo(topo, g, 2, 0, "edtFornecedor", QStringLiteral("Fornecedor:"));
    edtFornecedor->setToolTip(QStringLiteral("Digite o Código do Fornecedor ou QQ parte do nome e tecle ENTER"));
    edtFornecedor->setPlaceholderText(edtFornecedor->toolTip());
    BitBtn3 = reticencias(topo, "BitBtn3");
    g->addWidget(BitBtn3, 2, 2);
    lblFornecedor = new QLabel(topo);
    lblFornecedor->setObjectName(QStringLiteral("lblFornecedor"));
    g->addWidget(lblFornecedor, 2, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("UF:"), topo), 2, 6);
    edtUF = caixaEditavel(topo, "edtUF");
    edtUF->addItems(Estados);
    edtUF->setCurrentIndex(-1);
    g->addWidget(edtUF, 2, 7);
    edtValorc = campo(topo, g, 3, 0, "edtValorc", QStringLiteral("Valor Contábil:"));
    g->addWidget(new QLabel(QStringLiteral("Situação Tributária:"), topo), 3, 2);
    cmbSitr = caixaEditavel(topo, "cmbSitr");
    g->addWidget(cmbSitr, 3, 3, 1, 2);
    btnSitre = reticencias(topo, "btnSitre");
    g->addWidget(btnSitre, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("CFOP:"), topo), 3, 6);
    cmbCfop = caixaEditavel(topo, "cmbCfop");
    g->addWidget(cmbCfop, 3, 7);
    edtValor = campo(topo, g, 4, 0, "edtValor", QStringLiteral("Valor:"));
    edtAl = campo(topo, g, 4, 2, "edtAl", QStringLiteral("Aliq."));
    edtICMS = campo(topo, g, 4, 4, "edtICMS", QStringLiteral("ICMS"));
    edtDif = campo(topo, g, 4, 6, "edtDif", QStringLiteral("DIF:"));
    edtDif->setReadOnly(true);
    edtDif->setFocusPolicy(Qt::NoFocus);

    GroupBox2 = new QGroupBox(QStringLiteral("IPI"), TabLan_Ent);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *gi = new QGridLayout(GroupBox2);
    edtBC_IPI = campo(GroupBox2, gi, 0, 0, "edtBC_IPI", QStringLiteral("Base"));
    edtIMP_IPI = campo(GroupBox2, gi, 0, 2, "edtIMP_IPI", QStringLiteral("Imposto"));
    edtIS_IPI = campo(GroupBox2, gi, 0, 4, "edtIS_IPI", QStringLiteral("Isentas"));
    edtOU_IPI = campo(GroupBox2, gi, 0, 6, "edtOU_IPI", QStringLiteral("Outras"));
    GroupBox2->setVisible(false);
    pagina->addWidget(GroupBox2);

    auto *pagto = new QWidget(TabLan_Ent);
    auto *gp = new QGridLayout(pagto);
    gp->setContentsMargins(0, 0, 0, 0);
    radForma_pg = new kx::ui::RadioGroup(QStringLiteral("Condição de Pagamento"),
                                         {QStringLiteral("Vista"), QStringLiteral("Prazo")}, pagto);
    radForma_pg->setObjectName(QStringLiteral("radForma_pg"));
    radForma_pg->setColumns(2);
    radForma_pg->setItemIndex(0);
    gp->addWidget(radForma_pg, 0, 0, 2, 1);
    lblFormaPage = new QLabel(QStringLiteral("Forma de Pagamento :"), pagto);
    gp->addWidget(lblFormaPage, 0, 1);
    cmbFormaPag = caixaEditavel(pagto, "cmbFormaPag");
    gp->addWidget(cmbFormaPag, 0, 2);
    btnFormaPage = reticencias(pagto, "btnFormaPage");
    gp->addWidget(btnFormaPage, 0, 3);
    DBGrid5 = gradeFilhos(pagto, "DBGrid5", DM->FS_Entrada_Dupl,
                          {{"DUP", "Duplicata"}, {"DATAV", "Vencimento"}, {"VALOR", "Valor"}});
    DBGrid5->setMaximumHeight(110);
    gp->addWidget(DBGrid5, 1, 1, 1, 3);
    auto *lo = new QGridLayout;
    edtObs = campo(pagto, lo, 0, 0, "edtObs", QStringLiteral("Obs:"), 13);
    lblCcustoe = new QLabel(QStringLiteral("Centro de Custo:"), pagto);
    lo->addWidget(lblCcustoe, 1, 0);
    cmbCcustoe = caixaEditavel(pagto, "cmbCcustoe");
    cmbCcustoe->setToolTip(QStringLiteral("Campo opcional, é necessário para emitir PPP"));
    lo->addWidget(cmbCcustoe, 1, 1);
    btnCcustoe = reticencias(pagto, "btnCcustoe");
    lo->addWidget(btnCcustoe, 1, 2);
    erdFrete = new kx::ui::RadioGroup(QStringLiteral("Mod.do Frete"),
                                      {QStringLiteral("CIF (Pago)"), QStringLiteral("FOB (A Pagar)"),
                                       QStringLiteral("OUTROS")},
                                      pagto);
    erdFrete->setObjectName(QStringLiteral("erdFrete"));
    erdFrete->setColumns(3);
    erdFrete->setItemIndex(0);
    erdFrete->setVisible(false);
    lo->addWidget(erdFrete, 2, 0, 1, 3);
    gp->addLayout(lo, 0, 4, 2, 1);
    pagina->addWidget(pagto);
    mostraPrazoEntrada(false);

    GroupBox17 = new QGroupBox(QStringLiteral(" Produtos "), TabLan_Ent);
    GroupBox17->setObjectName(QStringLiteral("GroupBox17"));
    auto *gprod = new QGridLayout(GroupBox17);
    edtProde = new QLineEdit(GroupBox17);
    edtProde->setObjectName(QStringLiteral("edtProde"));
    edtProde->setToolTip(QStringLiteral("Digite o Código do Produto ou qualquer parte da descrição e tecle ENTER"));
    gprod->addWidget(edtProde, 0, 0, 1, 3);
    btnProde = reticencias(GroupBox17, "btnProde");
    gprod->addWidget(btnProde, 0, 3);
    camposItem(GroupBox17, gprod, DM->FS_Entrada_Produtos,
               {&DBEdit9, &DBEdit2, &DBEdit3, &DBEdit4, &DBEdit10, &DBEdit11, &DBEdit13, &DBEdit12},
               {"DBEdit9", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit10", "DBEdit11", "DBEdit13", "DBEdit12"});
    gprod->addWidget(new QLabel(QStringLiteral("Natureza de Operação :"), GroupBox17), 5, 0);
    cmbNatue = new kx::ui::DataLookupCombo(GroupBox17);
    cmbNatue->setObjectName(QStringLiteral("cmbNatue"));
    cmbNatue->setListSource(DM->FS_Natu, QStringLiteral("COD_NATU"), QStringLiteral("DESCRICAO"));
    cmbNatue->bind(DM->FS_Entrada, QStringLiteral("COD_NATU"));
    gprod->addWidget(cmbNatue, 5, 1, 1, 3);
    DBGrid4 = gradeFilhos(GroupBox17, "DBGrid4", DM->FS_Entrada_Produtos,
                          {{"ITEM", "Item"}, {"COD_PRODUTO", "Produto"}, {"COD_CFOP", "CFOP"}, {"QTD", "QTD"},
                           {"VALOR", "VR Unitário"}, {"DESCONTO", "Desconto"}, {"BCICMS", "BC ICMS"},
                           {"AL_ICMS", "% ICMS"}, {"BCICMSR", "BC ST"}, {"VALORIPI", "VR IPI"}, {"FRETE", "Frete"},
                           {"OUTRAS", "Outras"}});
    DBGrid4->setMaximumHeight(110);
    gprod->addWidget(DBGrid4, 6, 0, 1, 4);
    GroupBox17->setVisible(false);
    pagina->addWidget(GroupBox17);

    GroupBox5 = new QGroupBox(QStringLiteral("Imobilizado / CIAP"), TabLan_Ent);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    montaBens(GroupBox5);
    GroupBox5->setVisible(false);
    pagina->addWidget(GroupBox5);

    DBGrid3 = gradeFilhos(TabLan_Ent, "DBGrid3", DM->FS_Entrada_Sitr,
                          {{"ST", "Sitr"}, {"CF", "CFOP"}, {"VAP", "Valor"}, {"AL", "%"}, {"ICM", "ICMS"}});
    DBGrid3->setMaximumHeight(110);
    pagina->addWidget(DBGrid3);

    // Where the focus waits once a breakdown is complete, on either page:
    // Enter saves.
    edtSalvar = new QLineEdit(this);
    edtSalvar->setObjectName(QStringLiteral("edtSalvar"));
    edtSalvar->setFixedSize(1, 1);
    edtSalvar->installEventFilter(m_campos);
    if (auto *principal = qobject_cast<QVBoxLayout *>(layout()))
        principal->addWidget(edtSalvar);

    aoSair(cmbAidf, &TFF_FISCAL::cmbAidfExit);
    aoSair(edtNNF, &TFF_FISCAL::edtNNFExit);
    aoSair(edtDiaEnt, &TFF_FISCAL::edtDiaEntExit);
    aoSair(edtFornecedor, &TFF_FISCAL::edtFornecedorExit);
    aoSair(edtUF, &TFF_FISCAL::edtUFExit);
    aoSair(edtValorc, &TFF_FISCAL::edtValorcExit);
    aoSair(cmbSitr, &TFF_FISCAL::cmbSitrExit);
    aoSair(cmbCfop, &TFF_FISCAL::cmbCfopExit);
    aoSair(edtValor, &TFF_FISCAL::edtValorExit);
    aoSair(edtAl, &TFF_FISCAL::edtAlExit);
    aoSair(edtICMS, &TFF_FISCAL::edtICMSExit);
    aoSair(cmbFormaPag, &TFF_FISCAL::cmbFormaPagExit);
    aoSair(edtProde, &TFF_FISCAL::edtProdeExit);
    DBEdit2->installEventFilter(m_campos);
    DBEdit12->installEventFilter(m_campos);
    DBEdit10->installEventFilter(m_campos);
    for (QWidget *w : radForma_pg->findChildren<QWidget *>())
        aoSair(w, &TFF_FISCAL::radForma_pgExit);
    connect(radForma_pg, &kx::ui::RadioGroup::itemClicked, this, &TFF_FISCAL::radForma_pgClick);
    connect(BitBtn3, &QPushButton::clicked, this, &TFF_FISCAL::BitBtn3Click);
    connect(btnCcustoe, &QPushButton::clicked, this, &TFF_FISCAL::btnCcustoeClick);
    connect(btnProde, &QPushButton::clicked, this, &TFF_FISCAL::btnProdeClick);
    connect(btnAidfe, &QPushButton::clicked, this, [this] {
        kx::ui::abreFormulario<TFF_Aidf>(this, 0, {});
        preencheSeries();
    });
    connect(btnSitre, &QPushButton::clicked, this, [this] { kx::ui::abreFormulario<TFF_Sitr>(this, 0, {}); });
    connect(btnFormaPage, &QPushButton::clicked, this, [this] {
        kx::ui::abreFormulario<TFF_FormaPag>(this, 0, {});
        preencheFormasPag();
    });
}

void TFF_FISCAL::montaSaida()
{
    auto *pagina = new QVBoxLayout(TabLan_Sai);
    auto *topo = new QWidget(TabLan_Sai);
    auto *g = new QGridLayout(topo);
    g->setContentsMargins(0, 0, 0, 0);
    pagina->addWidget(topo);

    g->addWidget(new QLabel(QStringLiteral("NF/série/sub-série:"), topo), 0, 0);
    smbAidf = caixaEditavel(topo, "smbAidf");
    g->addWidget(smbAidf, 0, 1, 1, 3);
    btnAidfs = reticencias(topo, "btnAidfs");
    g->addWidget(btnAidfs, 0, 4);
    lblNNF = new QLabel(QStringLiteral("NF Inicio:"), topo);
    g->addWidget(lblNNF, 0, 5);
    sdtNNF = campo(topo, g, 0, 5, "sdtNNF", QString(), 9);
    sdtNNF->setToolTip(QStringLiteral("Quando for ECF Lançar o Número do Contador de Redução Z (CRZ)"));
    lblNNFF = new QLabel(QStringLiteral("NF Fim:"), topo);
    g->addWidget(lblNNFF, 0, 7);
    sdtNNFF = campo(topo, g, 0, 7, "sdtNNFF", QString(), 9);
    sdtDiaEnt = campo(topo, g, 1, 0, "sdtDiaEnt", QStringLiteral("Data Saida:"), 2);
    sdtDatal = campo(topo, g, 1, 2, "sdtDatal", QString());
    sdtDatal->setInputMask(QStringLiteral("99/9999;_"));
    sdtDatal->setEnabled(false);
    sdtCliente = campo(topo, g, 2, 0, "sdtCliente", QStringLiteral("Cliente:"));
    sdtCliente->setToolTip(QStringLiteral("Digite o Código do Cliente ou QQ parte do nome e tecle ENTER"));
    sdtCliente->setPlaceholderText(sdtCliente->toolTip());
    BitBtn1 = reticencias(topo, "BitBtn1");
    g->addWidget(BitBtn1, 2, 2);
    lblCliente = new QLabel(topo);
    lblCliente->setObjectName(QStringLiteral("lblCliente"));
    g->addWidget(lblCliente, 2, 3, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("UF:"), topo), 2, 6);
    sdtUF = caixaEditavel(topo, "sdtUF");
    sdtUF->addItems(Estados);
    sdtUF->setCurrentIndex(-1);
    g->addWidget(sdtUF, 2, 7);
    sdtValorc = campo(topo, g, 3, 0, "sdtValorc", QStringLiteral("Valor Contábil :"));
    g->addWidget(new QLabel(QStringLiteral("Situação Tributária:"), topo), 3, 2);
    smbSitr = caixaEditavel(topo, "smbSitr");
    g->addWidget(smbSitr, 3, 3, 1, 2);
    btnSitrs = reticencias(topo, "btnSitrs");
    g->addWidget(btnSitrs, 3, 5);
    g->addWidget(new QLabel(QStringLiteral("CFOP:"), topo), 3, 6);
    smbCfop = caixaEditavel(topo, "smbCfop");
    g->addWidget(smbCfop, 3, 7);
    sdtValor = campo(topo, g, 4, 0, "sdtValor", QStringLiteral("Valor:"));
    sdtAl = campo(topo, g, 4, 2, "sdtAl", QStringLiteral("Aliq."));
    sdtICMS = campo(topo, g, 4, 4, "sdtICMS", QStringLiteral("ICMS"));
    sdtDif = campo(topo, g, 4, 6, "sdtDif", QStringLiteral("DIF:"));
    sdtDif->setReadOnly(true);
    sdtDif->setFocusPolicy(Qt::NoFocus);

    GroupBox8 = new QGroupBox(QStringLiteral("IPI"), TabLan_Sai);
    GroupBox8->setObjectName(QStringLiteral("GroupBox8"));
    auto *gi = new QGridLayout(GroupBox8);
    sdtBC_IPI = campo(GroupBox8, gi, 0, 0, "sdtBC_IPI", QStringLiteral("Base"));
    sdtIMP_IPI = campo(GroupBox8, gi, 0, 2, "sdtIMP_IPI", QStringLiteral("Imposto"));
    sdtIS_IPI = campo(GroupBox8, gi, 0, 4, "sdtIS_IPI", QStringLiteral("Isentas"));
    sdtOU_IPI = campo(GroupBox8, gi, 0, 6, "sdtOU_IPI", QStringLiteral("Outras"));
    GroupBox8->setVisible(false);
    pagina->addWidget(GroupBox8);

    auto *pagto = new QWidget(TabLan_Sai);
    auto *gp = new QGridLayout(pagto);
    gp->setContentsMargins(0, 0, 0, 0);
    srdForma_pg = new kx::ui::RadioGroup(
        QStringLiteral("Condição Pagamento"),
        {QStringLiteral("Vista"), QStringLiteral("Prazo"), QStringLiteral("Ambos")}, pagto);
    srdForma_pg->setObjectName(QStringLiteral("srdForma_pg"));
    srdForma_pg->setColumns(3);
    srdForma_pg->setItemIndex(0);
    gp->addWidget(srdForma_pg, 0, 0);
    auto *gv = new QHBoxLayout;
    lblValorPrazo = new QLabel(QStringLiteral("Vlr a prazo:"), pagto);
    gv->addWidget(lblValorPrazo);
    sdtValorPrazo = new QLineEdit(pagto);
    sdtValorPrazo->setObjectName(QStringLiteral("sdtValorPrazo"));
    gv->addWidget(sdtValorPrazo);
    lblFormaPags = new QLabel(QStringLiteral("Forma de Pagamento :"), pagto);
    gv->addWidget(lblFormaPags);
    smbFormaPag = caixaEditavel(pagto, "smbFormaPag");
    gv->addWidget(smbFormaPag);
    btnFormaPags = reticencias(pagto, "btnFormaPags");
    gv->addWidget(btnFormaPags);
    gp->addLayout(gv, 1, 0);
    DBGrid9 = gradeFilhos(pagto, "DBGrid9", DM->FS_Saida_Fatu,
                          {{"DUP", "Duplicata"}, {"DATAV", "Vencimento"}, {"VALOR", "Valor"}});
    DBGrid9->setMaximumHeight(110);
    gp->addWidget(DBGrid9, 2, 0);

    auto *imposto = new QGroupBox(QStringLiteral("Imposto Federal "), pagto);
    auto *gf = new QGridLayout(imposto);
    auto caixa = [imposto, gf](QCheckBox *&membro, const char *nome, const QString &texto, int coluna) {
        membro = new QCheckBox(texto, imposto);
        membro->setObjectName(QLatin1String(nome));
        gf->addWidget(membro, 0, coluna);
    };
    caixa(scbSimples, "scbSimples", QStringLiteral("SIMPLES"), 0);
    caixa(scbPis, "scbPis", QStringLiteral("Pis"), 1);
    caixa(scbCofins, "scbCofins", QStringLiteral("Cofins"), 2);
    caixa(scbCSLL, "scbCSLL", QStringLiteral("CSLL"), 3);
    caixa(scbIRPJ, "scbIRPJ", QStringLiteral("IRPJ"), 4);
    gf->addWidget(new QLabel(QStringLiteral("Base de Cálculo"), imposto), 1, 0);
    sdtBCImp = new QLineEdit(imposto);
    sdtBCImp->setObjectName(QStringLiteral("sdtBCImp"));
    gf->addWidget(sdtBCImp, 1, 1, 1, 2);
    gp->addWidget(imposto, 0, 1, 2, 1);

    GroupBox21 = new QGroupBox(QStringLiteral("ECF / PDV"), pagto);
    GroupBox21->setObjectName(QStringLiteral("GroupBox21"));
    auto *ge = new QGridLayout(GroupBox21);
    sdtOrdemi = campo(GroupBox21, ge, 0, 0, "sdtOrdemi", QStringLiteral("Ordem Dia(Inicio):"), 6);
    sdtOrdemf = campo(GroupBox21, ge, 0, 2, "sdtOrdemf", QStringLiteral("Ordem Dia(Fim):"), 6);
    sdtCRO = campo(GroupBox21, ge, 0, 4, "sdtCRO", QStringLiteral("CRO:"), 3);
    sdtCRO->setToolTip(QStringLiteral("Contador de Reinicio de Operacao(CRO):"));
    GroupBox21->setVisible(false);
    gp->addWidget(GroupBox21, 2, 1);

    auto *lo = new QGridLayout;
    sdtObs = campo(pagto, lo, 0, 0, "sdtObs", QStringLiteral("Observação :"), 18);
    lblCcustos = new QLabel(QStringLiteral("Centro de Custo:"), pagto);
    lo->addWidget(lblCcustos, 1, 0);
    cmbCcustos = caixaEditavel(pagto, "cmbCcustos");
    lo->addWidget(cmbCcustos, 1, 1);
    btnCcustos = reticencias(pagto, "btnCcustos");
    lo->addWidget(btnCcustos, 1, 2);
    srdFrete = new kx::ui::RadioGroup(QStringLiteral("Mod.do Frete"),
                                      {QStringLiteral("CIF (Pago)"), QStringLiteral("FOB (A Pagar)"),
                                       QStringLiteral("OUTROS")},
                                      pagto);
    srdFrete->setObjectName(QStringLiteral("srdFrete"));
    srdFrete->setColumns(3);
    srdFrete->setItemIndex(0);
    srdFrete->setVisible(false);
    lo->addWidget(srdFrete, 2, 0, 1, 3);
    gp->addLayout(lo, 0, 2, 3, 1);
    pagina->addWidget(pagto);
    mostraPrazoSaida(0);

    GroupBox14 = new QGroupBox(QStringLiteral(" Dados da NF que acoberta a carga transportada "), TabLan_Sai);
    GroupBox14->setObjectName(QStringLiteral("GroupBox14"));
    auto *gc = new QGridLayout(GroupBox14);
    RadioGroup5 = new kx::ui::RadioGroup(QStringLiteral("Tipo de Inscrição:"),
                                         {QStringLiteral("CNPJ"), QStringLiteral("CPF")}, GroupBox14);
    RadioGroup5->setObjectName(QStringLiteral("RadioGroup5"));
    RadioGroup5->setColumns(2);
    RadioGroup5->setItemIndex(0);
    gc->addWidget(RadioGroup5, 0, 0, 1, 2);
    edt_cnpj_ac = campo(GroupBox14, gc, 0, 2, "edt_cnpj_ac", QString());
    edt_cnpj_ac->setInputMask(QStringLiteral("00.000.000/0000-00;_"));
    edt_uf_ac = campo(GroupBox14, gc, 0, 4, "edt_uf_ac", QStringLiteral("UF:"), 2);
    edt_ie_ac = campo(GroupBox14, gc, 0, 6, "edt_ie_ac", QStringLiteral("IE:"));
    edt_especie_ac = campo(GroupBox14, gc, 1, 0, "edt_especie_ac", QStringLiteral("Espécie:"), 6);
    edt_serie_ac = campo(GroupBox14, gc, 1, 2, "edt_serie_ac", QStringLiteral("Série:"), 6);
    edt_emissao_ac = campo(GroupBox14, gc, 1, 4, "edt_emissao_ac", QStringLiteral("Emissão:"));
    edt_nf_ac = campo(GroupBox14, gc, 1, 6, "edt_nf_ac", QStringLiteral("Nº NF:"), 9);
    edt_emissao_ac->installEventFilter(m_campos);
    gc->addWidget(new QLabel(QStringLiteral("Valor da NF:"), GroupBox14), 2, 0);
    edt_valor_ac = new kx::ui::CurrencyEdit(GroupBox14);
    edt_valor_ac->setObjectName(QStringLiteral("edt_valor_ac"));
    gc->addWidget(edt_valor_ac, 2, 1);
    edt_especie_ac->setText(QStringLiteral("NF"));
    edt_serie_ac->setText(QStringLiteral("1"));
    GroupBox14->setVisible(false);
    pagina->addWidget(GroupBox14);

    GroupBox11 = new QGroupBox(QStringLiteral(" Produtos "), TabLan_Sai);
    GroupBox11->setObjectName(QStringLiteral("GroupBox11"));
    auto *gprod = new QGridLayout(GroupBox11);
    edtProds = new QLineEdit(GroupBox11);
    edtProds->setObjectName(QStringLiteral("edtProds"));
    edtProds->setToolTip(QStringLiteral("Digite o Código do Produto ou qualquer parte da descrição e tecle ENTER"));
    gprod->addWidget(edtProds, 0, 0, 1, 3);
    btnProds = reticencias(GroupBox11, "btnProds");
    gprod->addWidget(btnProds, 0, 3);
    camposItem(GroupBox11, gprod, DM->FS_Saida_Produtos,
               {&DBEdit1, &DBEdit5, &DBEdit7, &DBEdit14, &DBEdit6, &DBEdit15, &DBEdit16, &DBEdit8},
               {"DBEdit1", "DBEdit5", "DBEdit7", "DBEdit14", "DBEdit6", "DBEdit15", "DBEdit16", "DBEdit8"});
    gprod->addWidget(new QLabel(QStringLiteral("Natureza de Operação :"), GroupBox11), 5, 0);
    cmbNatus = new kx::ui::DataLookupCombo(GroupBox11);
    cmbNatus->setObjectName(QStringLiteral("cmbNatus"));
    cmbNatus->setListSource(DM->FS_Natu, QStringLiteral("COD_NATU"), QStringLiteral("DESCRICAO"));
    cmbNatus->bind(DM->FS_Saida, QStringLiteral("COD_NATU"));
    gprod->addWidget(cmbNatus, 5, 1, 1, 3);
    DBGrid6 = gradeFilhos(GroupBox11, "DBGrid6", DM->FS_Saida_Produtos,
                          {{"ITEM", "Item"}, {"COD_PRODUTO", "Produto"}, {"COD_CFOP", "CFOP"}, {"QTD", "QTD"},
                           {"VALOR", "VR Unitário"}, {"DESCONTO", "Desconto"}, {"BCICMS", "BC ICMS"},
                           {"AL_ICMS", "% ICMS"}, {"BCICMSR", "BC ST"}, {"VALORIPI", "VR IPI"}});
    DBGrid6->setMaximumHeight(110);
    gprod->addWidget(DBGrid6, 6, 0, 1, 4);
    GroupBox11->setVisible(false);
    pagina->addWidget(GroupBox11);

    DBGrid10 = gradeFilhos(TabLan_Sai, "DBGrid10", DM->FS_Saida_Sitr,
                           {{"ST", "Sitr"}, {"CF", "CFOP"}, {"VAP", "Valor"}, {"AL", "%"}, {"ICM", "ICMS"}});
    DBGrid10->setMaximumHeight(110);
    pagina->addWidget(DBGrid10);

    aoSair(smbAidf, &TFF_FISCAL::smbAidfExit);
    aoSair(sdtNNF, &TFF_FISCAL::sdtNNFExit);
    aoSair(sdtDiaEnt, &TFF_FISCAL::sdtDiaEntExit);
    aoSair(sdtCliente, &TFF_FISCAL::sdtClienteExit);
    aoSair(sdtUF, &TFF_FISCAL::sdtUFExit);
    aoSair(sdtValorc, &TFF_FISCAL::sdtValorcExit);
    aoSair(smbSitr, &TFF_FISCAL::smbSitrExit);
    aoSair(smbCfop, &TFF_FISCAL::smbCfopExit);
    aoSair(sdtValor, &TFF_FISCAL::sdtValorExit);
    aoSair(sdtAl, &TFF_FISCAL::sdtAlExit);
    aoSair(sdtICMS, &TFF_FISCAL::sdtICMSExit);
    aoSair(smbFormaPag, &TFF_FISCAL::smbFormaPagExit);
    aoSair(sdtValorPrazo, &TFF_FISCAL::sdtValorPrazoExit);
    aoSair(sdtOrdemf, &TFF_FISCAL::sdtOrdemfExit);
    aoSair(edt_uf_ac, &TFF_FISCAL::edt_uf_acExit);
    aoSair(edtProds, &TFF_FISCAL::edtProdsExit);
    for (QWidget *w : srdForma_pg->findChildren<QWidget *>())
        aoSair(w, &TFF_FISCAL::srdForma_pgExit);
    for (QWidget *w : {static_cast<QWidget *>(DBEdit1), static_cast<QWidget *>(DBEdit5),
                       static_cast<QWidget *>(DBEdit8), static_cast<QWidget *>(DBEdit6)})
        w->installEventFilter(m_campos);
    connect(srdForma_pg, &kx::ui::RadioGroup::itemClicked, this, &TFF_FISCAL::srdForma_pgClick);
    connect(RadioGroup5, &kx::ui::RadioGroup::itemClicked, this, &TFF_FISCAL::RadioGroup5Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFF_FISCAL::BitBtn1Click);
    connect(btnCcustos, &QPushButton::clicked, this, &TFF_FISCAL::btnCcustosClick);
    connect(btnProds, &QPushButton::clicked, this, &TFF_FISCAL::btnProdsClick);
    connect(btnAidfs, &QPushButton::clicked, this, [this] {
        kx::ui::abreFormulario<TFF_Aidf>(this, 0, {});
        preencheSeries();
    });
    connect(btnSitrs, &QPushButton::clicked, this, [this] { kx::ui::abreFormulario<TFF_Sitr>(this, 0, {}); });
    connect(btnFormaPags, &QPushButton::clicked, this, [this] {
        kx::ui::abreFormulario<TFF_FormaPag>(this, 0, {});
        preencheFormasPag();
    });
}

void TFF_FISCAL::montaBens(QWidget *pai)
{
    auto *v = new QVBoxLayout(pai);
    PageControlBem = new QTabWidget(pai);
    PageControlBem->setObjectName(QStringLiteral("PageControlBem"));
    TabBemLista = new QWidget(PageControlBem);
    TabBemEdicao = new QWidget(PageControlBem);
    PageControlBem->addTab(TabBemLista, QStringLiteral("Listagem"));
    PageControlBem->addTab(TabBemEdicao, QStringLiteral("Edição"));
    v->addWidget(PageControlBem);

    auto *lista = new QHBoxLayout(TabBemLista);
    DBGridBem = gradeFilhos(TabBemLista, "DBGridBem", DM->FS_Entrada_Bem,
                            {{"DATA_AQUISICAO", "DATA AQS."}, {"DESCRICAO", "DESCRIÇÃO"}, {"COD_BEM", "COD.BEM"},
                             {"VALOR_CREDITO", "VALOR CRED."}});
    DBGridBem->setMaximumHeight(100);
    lista->addWidget(DBGridBem, 1);
    auto *botoes = new QVBoxLayout;
    auto botao = [this](QPushButton *&membro, const char *nome, const QString &texto, QWidget *p) {
        membro = new QPushButton(texto, p);
        membro->setObjectName(QLatin1String(nome));
        membro->setAutoDefault(false);
    };
    botao(btnIncBem, "btnIncBem", QStringLiteral("Incluir"), TabBemLista);
    botao(btnAltBem, "btnAltBem", QStringLiteral("Alterar"), TabBemLista);
    botao(btnExcBem, "btnExcBem", QStringLiteral("Excluir"), TabBemLista);
    for (QPushButton *b : {btnIncBem, btnAltBem, btnExcBem})
        botoes->addWidget(b);
    lista->addLayout(botoes);

    auto *g = new QGridLayout(TabBemEdicao);
    auto dado = [this, g](kx::ui::DataEdit *&membro, const char *nome, const QString &rotulo, const QString &coluna,
                          int linha, int col) {
        membro = new kx::ui::DataEdit(TabBemEdicao);
        membro->setObjectName(QLatin1String(nome));
        membro->bind(DM->FS_Entrada_Bem, coluna);
        g->addWidget(new QLabel(rotulo, TabBemEdicao), linha, col);
        g->addWidget(membro, linha, col + 1);
    };
    dado(edtCodBem, "edtCodBem", QStringLiteral("Cód.Bem :"), QStringLiteral("COD_BEM"), 0, 0);
    dado(edtDataBem, "edtDataBem", QStringLiteral("Data Aqs.:"), QStringLiteral("DATA_AQUISICAO"), 0, 2);
    dado(edtValorAqBem, "edtValorAqBem", QStringLiteral("Valor Aquisição:"), QStringLiteral("VALOR_AQUISICAO"), 1, 0);
    dado(edtValorCredBem, "edtValorCredBem", QStringLiteral("Valor Crédito CIAP:"), QStringLiteral("VALOR_CREDITO"), 1,
         2);
    g->addWidget(new QLabel(QStringLiteral("Descrição:"), TabBemEdicao), 2, 0);
    memDescBem = new kx::ui::DataMemo(TabBemEdicao);
    memDescBem->setObjectName(QStringLiteral("memDescBem"));
    memDescBem->bind(DM->FS_Entrada_Bem, QStringLiteral("DESCRICAO"));
    memDescBem->setMaximumHeight(50);
    g->addWidget(memDescBem, 2, 1, 1, 3);
    botao(btnSalBem, "btnSalBem", QStringLiteral("Salvar"), TabBemEdicao);
    botao(btnCanBem, "btnCanBem", QStringLiteral("&Cancelar"), TabBemEdicao);
    g->addWidget(btnSalBem, 0, 4);
    g->addWidget(btnCanBem, 1, 4);
    TabBemEdicao->setEnabled(false);

    connect(btnIncBem, &QPushButton::clicked, this, &TFF_FISCAL::btnIncBemClick);
    connect(btnAltBem, &QPushButton::clicked, this, &TFF_FISCAL::btnAltBemClick);
    connect(btnExcBem, &QPushButton::clicked, this, &TFF_FISCAL::btnExcBemClick);
    connect(btnSalBem, &QPushButton::clicked, this, &TFF_FISCAL::btnSalBemClick);
    connect(btnCanBem, &QPushButton::clicked, this, &TFF_FISCAL::btnCanBemClick);
}

// --- shared steps -------------------------------------------------------------

bool TFF_FISCAL::mesmoEstado(const QString &uf) const
{
    return uf.trimmed().toUpper() == empresa(QStringLiteral("ESTADO")).toUpper();
}

QString TFF_FISCAL::tituloPagina(int pagina)
{
    return pagina == 1 ? QStringLiteral("Lançamento ENTRADAS") : QStringLiteral("Lançamento SAIDAS");
}

void TFF_FISCAL::iniciaPagina(int index)
{
    const bool recording = index > 0;
    if (gbPesquisa)
        gbPesquisa->setVisible(!recording);
    if (!recording) {
        PageControl1->setTabText(1, QString());
        PageControl1->setTabText(2, QString());
        return;
    }
    PageControl1->setTabText(index, tituloPagina(index));
    produtoEscolhido = QStringLiteral("N");
    const bool centros = DM->OS_Ccusto->isOpen() && !DM->OS_Ccusto->isEmpty();
    const bool produtos = empresa(QStringLiteral("MPROD")) == QLatin1String("S");
    if (index == 1) {
        radForma_pg->setVisible(true);
        GroupBox5->setVisible(empresa(QStringLiteral("MCIAP")) == QLatin1String("S"));
        erdFrete->setVisible(DM->FS_Entrada->isOpen() && DM->FS_Entrada->hasCurrentRow()
                             && rl::especieTransporte(DM->FS_Entrada->field(QStringLiteral("ENF"))->asString()));
        GroupBox17->setVisible(produtos);
        for (QWidget *w : {static_cast<QWidget *>(lblCcustoe), static_cast<QWidget *>(cmbCcustoe),
                           static_cast<QWidget *>(btnCcustoe)})
            w->setVisible(centros);
    } else {
        srdForma_pg->setVisible(true);
        sdtDatal->setText(edtDatai->text().mid(3, 7));
        const bool transporte = DM->FS_Saida->isOpen() && DM->FS_Saida->hasCurrentRow()
                                && rl::especieTransporte(DM->FS_Saida->field(QStringLiteral("ENF"))->asString());
        GroupBox14->setVisible(transporte);
        srdFrete->setVisible(transporte);
        GroupBox11->setVisible(produtos);
        for (QWidget *w : {static_cast<QWidget *>(lblCcustos), static_cast<QWidget *>(cmbCcustos),
                           static_cast<QWidget *>(btnCcustos)})
            w->setVisible(centros);
    }
}

void TFF_FISCAL::reabreNaturezas()
{
    Dataset *natu = DM->FS_Natu;
    natu->close();
    natu->setSelectSql(QStringLiteral("Select * from F_NATU\nwhere cod_emp = :emp\nORDER BY descricao"));
    natu->setParam(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    natu->open();
}

bool TFF_FISCAL::posicionaSerie(const QString &item)
{
    const int codigo = rl::codigoDoItemSerie(item.trimmed());
    return !item.trimmed().isEmpty() && codigo > 0 && serieDs()->isOpen()
           && serieDs()->locate(QStringLiteral("COD_AIDF"), codigo);
}

void TFF_FISCAL::mostraPrazoEntrada(bool prazo)
{
    for (QWidget *w : {static_cast<QWidget *>(DBGrid5), static_cast<QWidget *>(lblFormaPage),
                       static_cast<QWidget *>(cmbFormaPag), static_cast<QWidget *>(btnFormaPage)})
        w->setVisible(prazo);
}

void TFF_FISCAL::mostraPrazoSaida(int condicao)
{
    const bool prazo = condicao == 1 || condicao == 2;
    for (QWidget *w : {static_cast<QWidget *>(DBGrid9), static_cast<QWidget *>(lblFormaPags),
                       static_cast<QWidget *>(smbFormaPag), static_cast<QWidget *>(btnFormaPags)})
        w->setVisible(prazo);
    lblValorPrazo->setVisible(condicao == 2);
    sdtValorPrazo->setVisible(condicao == 2);
}

void TFF_FISCAL::proximaLinha(bool entrada)
{
    if (entrada) {
        edtValor->setText(fmt(difEntrada));
        cmbSitr->setFocus();
    } else {
        sdtValor->setText(fmt(difSaida));
        smbSitr->setFocus();
    }
}

void TFF_FISCAL::fimDasLinhas(bool entrada)
{
    const bool ipi = empresa(QStringLiteral("MIPI")) == QLatin1String("S");
    const bool itens = empresa(QStringLiteral("MPROD")) == QLatin1String("S");
    if (ipi) {
        QLineEdit *base = entrada ? edtBC_IPI : sdtBC_IPI;
        base->setText((entrada ? edtValorc : sdtValorc)->text());
        base->setFocus();
    } else if (itens) {
        (entrada ? edtProde : edtProds)->setFocus();
    } else {
        QFont f = btnSal->font();
        f.setBold(true);
        btnSal->setFont(f);
        edtSalvar->setFocus();
    }
}

void TFF_FISCAL::abreParceiro(bool fornecedor, const QVariant &codigo)
{
    Dataset *ds = fornecedor ? DM->FS_Fornecedor : DM->FS_Cliente;
    const QString coluna = fornecedor ? QStringLiteral("cod_fornecedor") : QStringLiteral("cod_cliente");
    ds->close();
    ds->setSelectSql(QStringLiteral("select * from %1\nwhere cod_emp = :emp\nand %2 = :cod")
                         .arg(fornecedor ? QStringLiteral("F_Fornecedor") : QStringLiteral("F_Cliente"), coluna));
    ds->setParam(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    ds->setParam(QStringLiteral("cod"), codigo);
    ds->open();
    QLabel *rotulo = fornecedor ? lblFornecedor : lblCliente;
    rotulo->setText(ds->hasCurrentRow() ? ds->field(coluna)->asString() + QStringLiteral(" - ")
                                              + ds->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed()
                                        : QString());
}

void TFF_FISCAL::escolheParceiro(bool fornecedor, const QString &texto)
{
    Dataset *ds = fornecedor ? DM->FS_Fornecedor : DM->FS_Cliente;
    const QString coluna = fornecedor ? QStringLiteral("cod_Fornecedor") : QStringLiteral("cod_Cliente");
    const kx::data::SqlCondition c = kx::data::codeOrName(coluna, QStringLiteral("Razao_social"), texto);
    kx::data::ConsultaSql consulta{
        QStringLiteral("select * from %1 where cod_emp = :emp and %2")
            .arg(fornecedor ? QStringLiteral("F_Fornecedor") : QStringLiteral("F_Cliente"), c.sql),
        c.params};
    consulta.params.insert(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    kx::data::reabre(ds, consulta);
    if (ds->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    if (fornecedor)
        kx::ui::abreFormulario<TFF_Fornecedor>(this, 1, {});
    else
        kx::ui::abreFormulario<TFF_Cliente>(this, 1, {});
    QLabel *rotulo = fornecedor ? lblFornecedor : lblCliente;
    const QString codigo = fornecedor ? QStringLiteral("COD_FORNECEDOR") : QStringLiteral("COD_CLIENTE");
    const bool escolhido = ds->isOpen() && ds->hasCurrentRow();
    rotulo->setText(escolhido ? ds->field(codigo)->asString() + QStringLiteral(" - ")
                                    + ds->field(QStringLiteral("RAZAO_SOCIAL"))->asString().trimmed()
                              : QString());
    const QString estado = escolhido ? ds->field(QStringLiteral("ESTADO"))->asString().trimmed() : QString();
    (fornecedor ? edtUF : sdtUF)->setEditText(estado.isEmpty() ? empresa(QStringLiteral("ESTADO")) : estado);
}

void TFF_FISCAL::escolheProduto(bool entrada)
{
    QLineEdit *pesquisa = entrada ? edtProde : edtProds;
    const QString texto = pesquisa->text().trimmed();
    if (texto.isEmpty()) {
        produtoEscolhido = QStringLiteral("N");
        return;
    }
    Dataset *cab = entrada ? DM->FS_Entrada : DM->FS_Saida;
    const QString chave = entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
    const kx::data::SqlCondition c = texto.at(0).isDigit()
                                         ? kx::data::containsText(QStringLiteral("cod_produto"), QStringLiteral("t"), texto)
                                         : kx::data::containsText(QStringLiteral("DESCRICAO"), QStringLiteral("t"), texto);
    kx::data::ConsultaSql consulta{QStringLiteral("SELECT * FROM F_Produto where cod_emp = :emp AND ") + c.sql,
                                   c.params};
    consulta.params.insert(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    kx::data::reabre(DM->FS_Produto, consulta);
    if (DM->FS_Produto->isEmpty())
        dialogs().message(MessageKind::Warning, kx::data::MsgNadaEncontrado);
    if (produtoEscolhido != QLatin1String("S"))
        kx::ui::abreFormulario<TFF_Produtos>(this, 1, {});
    if (!DM->FS_Produto->isOpen() || !DM->FS_Produto->hasCurrentRow() || !cab->hasCurrentRow())
        return;
    Dataset *itens = entrada ? DM->FS_Entrada_Produtos : DM->FS_Saida_Produtos;
    int &proximo = entrada ? proxItemEntrada : proxItemSaida;
    itens->append();
    itens->setValue(QStringLiteral("COD_PRODUTO"), DM->FS_Produto->value(QStringLiteral("COD_PRODUTO")));
    itens->setValue(chave, cab->value(chave));
    itens->setValue(QStringLiteral("ITEM"), proximo++);
    pesquisa->clear();
    (entrada ? DBEdit9 : DBEdit1)->setFocus();
}

void TFF_FISCAL::geraParcelas(bool entrada)
{
    Dataset *cab = entrada ? DM->FS_Entrada : DM->FS_Saida;
    Dataset *parcelas = entrada ? DM->FS_Entrada_Dupl : DM->FS_Saida_Fatu;
    const QString chave = entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
    if (!cab->hasCurrentRow() || cab->value(chave).isNull() || !parcelas->isOpen())
        return;
    // The due dates count from a date that exists: said at its field, before
    // the instalments already made are touched.
    double total = 0;
    QDate base;
    if (entrada) {
        if (!numero(edtValorc->text(), total))
            return;
        const QString emissao = edtEmissao->text().trimmed();
        if (QString(emissao).remove(QLatin1Char('/')).trimmed().isEmpty()) {
            dialogs().showMessage(rl::MsgEmissaoObrigatoria);
            edtEmissao->setFocus();
            return;
        }
        base = QDate::fromString(emissao, QStringLiteral("dd/MM/yyyy"));
        if (!base.isValid()) {
            dialogs().message(MessageKind::Error, rl::MsgDataInvalida.arg(emissao));
            edtEmissao->setFocus();
            return;
        }
    } else {
        const double prazo = numeroOuZero(sdtValorPrazo->text());
        if (!sdtValorPrazo->text().trimmed().isEmpty() && prazo > 0)
            total = prazo;
        else if (!numero(sdtValorc->text(), total))
            return;
        const QString erro = rl::erroDia(sdtDiaEnt->text(), sdtDatal->text());
        base = rl::dataDoDia(sdtDiaEnt->text(), sdtDatal->text());
        if (!erro.isEmpty() || !base.isValid()) {
            dialogs().showMessage(erro.isEmpty() ? rl::MsgDiaInvalido : erro);
            sdtDiaEnt->setFocus();
            return;
        }
    }
    parcelas->cancel();
    while (!parcelas->isEmpty()) {
        parcelas->first();
        parcelas->remove();
    }
    const QString descricao = (entrada ? cmbFormaPag : smbFormaPag)->currentText();
    Dataset *formas = DM->FS_FormaPag;
    if (!formas->isOpen() || !formas->locate(QStringLiteral("DESCRICAO"), descricao))
        return;
    const QList<rl::Parcela> lista =
        rl::parcelas((entrada ? edtNNF : sdtNNF)->text(), total, base,
                     formas->field(QStringLiteral("QTDPARCELAS"))->asInteger(),
                     formas->field(QStringLiteral("PRIMVENC"))->asInteger(),
                     formas->field(QStringLiteral("INTERVALODIAS"))->asInteger());
    for (const rl::Parcela &p : lista) {
        parcelas->append();
        parcelas->setValue(QStringLiteral("DUP"), p.dup);
        parcelas->setValue(QStringLiteral("DATAV"), rl::dataHora(p.vencimento));
        parcelas->setValue(QStringLiteral("VALOR"), p.valor);
        parcelas->setValue(chave, cab->value(chave));
    }
    if (!entrada) {
        lblValorPrazo->setVisible(false);
        sdtValorPrazo->setVisible(false);
    }
    (entrada ? DBGrid5 : DBGrid9)->setFocus();
}

// --- the steps both pages share ---------------------------------------------------

TFF_FISCAL::Pagina TFF_FISCAL::pagina(bool entrada)
{
    if (entrada)
        return {true, cmbSitr, cmbCfop, edtUF, edtValor, edtAl, edtICMS, edtDif, cmbCcustoe, edtProde,
                &difEntrada, &novaEntrada, m_registroEntrada.get(), DM->FS_Entrada, DM->FS_Entrada_Sitr,
                QStringLiteral("ID_ENTRADA")};
    return {false, smbSitr, smbCfop, sdtUF, sdtValor, sdtAl, sdtICMS, sdtDif, cmbCcustos, edtProds,
            &difSaida, &novaSaida, m_registroSaida.get(), DM->FS_Saida, DM->FS_Saida_Sitr,
            QStringLiteral("ID_SAIDA")};
}

void TFF_FISCAL::propoeSituacao(const Pagina &p)
{
    if (!p.sitr->currentText().trimmed().isEmpty())
        return;
    const QString codigo = rl::situacaoPadrao(p.entrada, mesmoEstado(p.uf->currentText()));
    const QVariant descricao =
        DM->TS_Sitr->isOpen() ? DM->TS_Sitr->lookup(QStringLiteral("COD_SITR"), {codigo}, QStringLiteral("DESCRICAO"))
                              : QVariant();
    if (!descricao.isNull())
        p.sitr->setEditText(rl::itemSituacao(codigo, descricao.toString()));
}

void TFF_FISCAL::propoeCfop(const Pagina &p)
{
    const QString codigo = p.sitr->currentText().left(4).toUpper().trimmed();
    Dataset *t = DM->TS_Sitr;
    if (!t->isOpen() || !t->locate(QStringLiteral("COD_SITR"), codigo))
        return;
    const bool ipi = empresa(QStringLiteral("MIPI")) == QLatin1String("S");
    const QString cfop =
        t->field(rl::colunaCfopPadrao(p.entrada, mesmoEstado(p.uf->currentText()), ipi))->asString().trimmed();
    if (!cfop.isEmpty() && DM->TS_Cfop->isOpen()
        && !DM->TS_Cfop->lookup(QStringLiteral("COD_CFOP"), {cfop}, QStringLiteral("COD_CFOP")).isNull())
        p.cfop->setEditText(cfop);
}

bool TFF_FISCAL::confereCfop(const Pagina &p)
{
    const QString cfop = p.cfop->currentText().trimmed();
    if (!rl::cfopValido(cfop, p.entrada)) {
        dialogs().showMessage(rl::MsgCfopInvalido);
        volta(p.cfop);
        return false;
    }
    if (!DM->TS_Cfop->isOpen() || DM->TS_Cfop->lookup(QStringLiteral("COD_CFOP"), {cfop}, QStringLiteral("COD_CFOP")).isNull()) {
        dialogs().showMessage(rl::MsgCfopInexistente.arg(cfop));
        volta(p.cfop);
        return false;
    }
    const QString uf = p.uf->currentText().trimmed().toUpper();
    QSet<QString> &confirmados = m_cfopConfirmado[p.entrada ? 0 : 1];
    const QString par = cfop + QLatin1Char('|') + uf;
    if (!uf.isEmpty() && rl::cfopForaDoEstado(cfop, mesmoEstado(uf)) && !confirmados.contains(par)) {
        const QString pergunta = mesmoEstado(uf) ? rl::MsgCfopEstadoExterno : rl::MsgCfopEstadoInterno;
        if (!dialogs().confirm(pergunta.arg(cfop, uf))) {
            volta(p.cfop);
            return false;
        }
        confirmados.insert(par);
    }
    return true;
}

void TFF_FISCAL::valorDaLinha(const Pagina &p)
{
    const QString st = rl::codigoDaSituacao(p.sitr->currentText());
    double valor = 0;
    if (!numero(p.valor->text(), valor))
        return;
    if (valor < 0) {
        dialogs().showMessage(rl::MsgValorNegativo);
        volta(p.valor);
        return;
    }
    // A line is written only whole: blank lists would make it one the save drops.
    if (st.trimmed().isEmpty()) {
        dialogs().showMessage(rl::MsgSituacaoObrigatoria);
        volta(p.sitr);
        return;
    }
    if (!rl::cfopValido(p.cfop->currentText(), p.entrada)) {
        dialogs().showMessage(rl::MsgCfopInvalido);
        volta(p.cfop);
        return;
    }
    *p.diferenca = rl::diferencaApos(*p.diferenca, valor);
    p.dif->setText(fmt(*p.diferenca));
    if (rl::codigoAliquota(st))
        p.icms->setText(fmt(rl::icmsProposto(st, valor)));
    if (!p.entrada) {
        const int reducoes =
            rl::reducoesBaseFederal(st, variavel(QStringLiteral("FISCAL_ST_IMP")) == QLatin1String("S"));
        if (reducoes > 0)
            sdtBCImp->setText(fmt(RoundHalfEven(numeroOuZero(sdtBCImp->text()) - reducoes * valor)));
    }
    // No line before the number started the document.
    if (!p.cabecalho->hasCurrentRow() || p.cabecalho->value(p.chave).isNull()
        || (*p.nova == QLatin1String("S") && !p.registro->cabecalhoCriado()))
        return;
    Dataset *linhas = p.linhas;
    if (*p.nova == QLatin1String("S") || !linhas->hasCurrentRow())
        linhas->append();
    else if (linhas->state() == Dataset::State::Browse)
        linhas->edit();
    linhas->setValue(QStringLiteral("CF"), p.cfop->currentText().left(5));
    linhas->setValue(QStringLiteral("VAP"), valor);
    linhas->setValue(p.chave, p.cabecalho->value(p.chave));
    // Freight on an entry carries a rate like a rate code.
    const bool palavra = !rl::codigoAliquota(st) && !(p.entrada && st.toUpper() == QLatin1String("FRET"));
    if (palavra) {
        linhas->setValue(QStringLiteral("ST"), st.toUpper());
        p.al->setVisible(false);
        p.icms->setVisible(false);
        if (*p.diferenca > 0)
            proximaLinha(p.entrada);
        else
            fimDasLinhas(p.entrada);
        return;
    }
    linhas->setValue(QStringLiteral("ST"), st);
    p.al->setVisible(true);
    p.icms->setVisible(true);
    p.al->setText(fmt(rl::aliquotaProposta(st, p.entrada)));
    p.al->setFocus();
}

void TFF_FISCAL::aliquotaDaLinha(const Pagina &p)
{
    double aliquota = 0, valor = 0;
    if (!numero(p.al->text(), aliquota) || !numero(p.valor->text(), valor))
        return;
    if (aliquota < 1) {
        dialogs().message(MessageKind::Error, rl::MsgAliquotaZero);
        p.al->setText(fmt(rl::aliquotaProposta(rl::codigoDaSituacao(p.sitr->currentText()), p.entrada)));
        volta(p.al);
        return;
    }
    p.icms->setText(fmt(rl::icmsDaAliquota(valor, aliquota)));
    if (!p.linhas->hasCurrentRow())
        return;
    if (p.linhas->state() == Dataset::State::Browse)
        p.linhas->edit();
    p.linhas->setValue(QStringLiteral("AL"), aliquota);
}

void TFF_FISCAL::icmsDaLinha(const Pagina &p)
{
    double icms = 0;
    if (!numero(p.icms->text(), icms))
        return;
    if (p.linhas->hasCurrentRow()) {
        if (p.linhas->state() == Dataset::State::Browse)
            p.linhas->edit();
        p.linhas->setValue(QStringLiteral("ICM"), icms);
    }
    kx::ui::RadioGroup *condicao = p.entrada ? radForma_pg : srdForma_pg;
    condicao->setVisible(true);
    condicao->setEnabled(true);
    if (*p.diferenca > 0)
        proximaLinha(p.entrada);
    else
        fimDasLinhas(p.entrada);
}

void TFF_FISCAL::escolheCentro(const Pagina &p)
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_CCusto"), QStringLiteral("Centro de Custo"), this, 1);
    p.centro->clear();
    p.centro->addItems(kx::fiscal::valores(DM->OS_Ccusto, QStringLiteral("COD_CCUSTO")));
    p.centro->setFocus();
}

void TFF_FISCAL::produtoDoBotao(const Pagina &p)
{
    kx::ui::abreFormulario<TFF_Produtos>(this, 1, {});
    if (DM->FS_Produto->isOpen() && DM->FS_Produto->hasCurrentRow())
        p.produto->setText(DM->FS_Produto->field(QStringLiteral("COD_PRODUTO"))->asString().trimmed());
    produtoEscolhido = QStringLiteral("S");
    p.produto->setFocus();
}

void TFF_FISCAL::edtUFExit() { propoeSituacao(pagina(true)); }
void TFF_FISCAL::sdtUFExit() { propoeSituacao(pagina(false)); }
void TFF_FISCAL::cmbSitrExit() { propoeCfop(pagina(true)); }
void TFF_FISCAL::smbSitrExit() { propoeCfop(pagina(false)); }
void TFF_FISCAL::cmbCfopExit() { confereCfop(pagina(true)); }
void TFF_FISCAL::smbCfopExit() { confereCfop(pagina(false)); }
void TFF_FISCAL::edtValorExit() { valorDaLinha(pagina(true)); }
void TFF_FISCAL::sdtValorExit() { valorDaLinha(pagina(false)); }
void TFF_FISCAL::edtAlExit() { aliquotaDaLinha(pagina(true)); }
void TFF_FISCAL::sdtAlExit() { aliquotaDaLinha(pagina(false)); }
void TFF_FISCAL::edtICMSExit() { icmsDaLinha(pagina(true)); }
void TFF_FISCAL::sdtICMSExit() { icmsDaLinha(pagina(false)); }
void TFF_FISCAL::btnCcustoeClick() { escolheCentro(pagina(true)); }
void TFF_FISCAL::btnCcustosClick() { escolheCentro(pagina(false)); }
void TFF_FISCAL::btnProdeClick() { produtoDoBotao(pagina(true)); }
void TFF_FISCAL::btnProdsClick() { produtoDoBotao(pagina(false)); }

void TFF_FISCAL::valorContabil(bool entrada)
{
    QLineEdit *campoValor = entrada ? edtValorc : sdtValorc;
    double valor = 0;
    if (!numero(campoValor->text(), valor))
        return;
    if (valor < 0) {
        dialogs().showMessage(rl::MsgValorNegativo);
        volta(campoValor);
        return;
    }
    (entrada ? difEntrada : difSaida) = valor;
    if (entrada) {
        for (QLineEdit *e : {edtDif, edtValorc, edtValor})
            e->setText(fmt(valor));
    } else {
        for (QLineEdit *e : {sdtDif, sdtValorc, sdtValor, sdtBCImp})
            e->setText(fmt(valor));
    }
    // A document under edit is written by Salvar alone, with only what this
    // desk changed; a new one is written now so that its lines have a header.
    if ((entrada ? novaEntrada : novaSaida) != QLatin1String("S")
        || !(entrada ? m_registroEntrada : m_registroSaida)->cabecalhoCriado())
        return;
    QLineEdit *dia = entrada ? edtDiaEnt : sdtDiaEnt;
    const QString erro = rl::erroDia(dia->text(), (entrada ? edtDatal : sdtDatal)->text());
    if (!erro.isEmpty()) {
        dialogs().showMessage(erro);
        dia->setFocus();
        return;
    }
    const QVariantMap cabecalho = cabecalhoDigitado(entrada);
    if (cabecalho.value(QStringLiteral("ENF")).toString().trimmed().isEmpty()) {
        dialogs().showMessage(rl::MsgSerieObrigatoria);
        (entrada ? cmbAidf : smbAidf)->setFocus();
        return;
    }
    (entrada ? m_servicoEntrada : m_servicoSaida)->gravaCabecalhoNovo(cabecalho);
    if (entrada)
        Atualiza_E();
    else
        Atualiza_S();
}

void TFF_FISCAL::mostraLinhaAtual(bool entrada)
{
    const Pagina p = pagina(entrada);
    Dataset *l = p.linhas;
    if (*p.nova == QLatin1String("S") || !l->isOpen() || !l->hasCurrentRow()
        || l->state() != Dataset::State::Browse)
        return;
    const QString st = l->field(QStringLiteral("ST"))->asString().trimmed();
    const QVariant descricao =
        DM->TS_Sitr->isOpen() ? DM->TS_Sitr->lookup(QStringLiteral("COD_SITR"), {st}, QStringLiteral("DESCRICAO"))
                              : QVariant();
    p.sitr->setEditText(descricao.isNull() ? st : rl::itemSituacao(st, descricao.toString()));
    p.cfop->setEditText(l->field(QStringLiteral("CF"))->asString().trimmed());
    p.valor->setText(fmt(l->field(QStringLiteral("VAP"))->asDouble()));
    const bool aliquota = rl::codigoAliquota(st) || (entrada && st.toUpper() == QLatin1String("FRET"));
    p.al->setVisible(aliquota);
    p.icms->setVisible(aliquota);
    p.al->setText(aliquota ? fmt(l->field(QStringLiteral("AL"))->asDouble()) : QString());
    p.icms->setText(aliquota ? fmt(l->field(QStringLiteral("ICM"))->asDouble()) : QString());
}

// --- entry page -----------------------------------------------------------------

void TFF_FISCAL::btnNov_EntClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    PageControl1->setTabEnabled(1, true);
    PageControl1->setCurrentIndex(1);
    Configura_BotoesClick();
    reabreNaturezas();
    PageControl1->setTabEnabled(0, false);
    edtDatal->setText(edtDatai->text().mid(3, 7));
    edtDatal->setEnabled(false);
    Atualiza_EV();
    novaEntrada = QStringLiteral("S");
    m_registroEntrada->inicia();
    m_servicoEntrada->inicia();
    m_cfopConfirmado[0].clear();
    cmbAidf->setFocus();
}

void TFF_FISCAL::btnEdi_EntClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    Dataset *e = DM->FS_Entrada;
    if (!e->isOpen() || !e->hasCurrentRow())
        return;
    PageControl1->setTabEnabled(1, true);
    PageControl1->setCurrentIndex(1);
    Configura_BotoesClick();
    PageControl1->setTabEnabled(0, false);
    edtDatal->setEnabled(true);
    const QString datae = e->value(QStringLiteral("DATAE")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    edtDiaEnt->setText(datae.left(2));
    edtDatal->setText(datae.mid(3, 7));
    edtNNF->setText(e->field(QStringLiteral("NNF"))->asString().trimmed());
    edtEmissao->setText(e->value(QStringLiteral("DATAD")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
    edtValorc->setText(fmt(e->field(QStringLiteral("VALORC"))->asDouble()));
    edtUF->setEditText(e->field(QStringLiteral("UF"))->asString().trimmed());
    edtObs->setText(e->field(QStringLiteral("OBS"))->asString().trimmed());
    erdFrete->setItemIndex(rl::indiceFrete(e->field(QStringLiteral("CIF_FOB"))->asString().trimmed()));
    const QString enf = e->field(QStringLiteral("ENF"))->asString().trimmed();
    const QString snf = e->field(QStringLiteral("SNF"))->asString().trimmed();
    for (serieDs()->first(); !serieDs()->eof(); serieDs()->next())
        if (serieDs()->field(QStringLiteral("ESPECIE"))->asString().trimmed() == enf
            && serieDs()->field(QStringLiteral("SERIE"))->asString().trimmed() == snf) {
            cmbAidf->setEditText(rl::itemSerie(serieDs()->field(QStringLiteral("ESPECIE"))->asString(),
                                               serieDs()->field(QStringLiteral("SERIE"))->asString(),
                                               serieDs()->field(QStringLiteral("SUB_SERIE"))->asString(),
                                               serieDs()->field(QStringLiteral("DESCRICAO"))->asString(),
                                               serieDs()->field(QStringLiteral("COD_AIDF"))->asInteger()));
            codAidfEntrada = serieDs()->field(QStringLiteral("COD_AIDF"))->asInteger();
            break;
        }
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S")) {
        const QList<QPair<const char *, QLineEdit *>> ipi = {
            {"BCIPI", edtBC_IPI}, {"ICIPI", edtIMP_IPI}, {"ISIPI", edtIS_IPI}, {"OUIPI", edtOU_IPI}};
        for (const auto &[coluna, edit] : ipi) {
            const double v = e->field(QLatin1String(coluna))->asDouble();
            edit->setText(v > 0 ? fmt(v) : QString());
        }
    }
    abreParceiro(true, e->value(QStringLiteral("COD_FOR")));
    m_registroEntrada->inicia(e->value(QStringLiteral("ID_ENTRADA")));
    m_servicoEntrada->inicia(rl::ServicoDocumento::linhaAtual(e));
    m_cfopConfirmado[0].clear();
    e->edit();
    Atualiza_E();
    const bool prazo = !DM->FS_Entrada_Dupl->isEmpty();
    radForma_pg->setVisible(true);
    radForma_pg->setItemIndex(prazo ? 1 : 0);
    mostraPrazoEntrada(prazo);
    novaEntrada = QStringLiteral("N");
    mostraLinhaAtual(true);
    cmbAidf->setFocus();
}

void TFF_FISCAL::excluiCorrente(bool entrada)
{
    Dataset *ds = entrada ? DM->FS_Entrada : DM->FS_Saida;
    if (ds->isOpen() && ds->hasCurrentRow() && dialogs().confirm(rl::MsgEliminaCorrente)) {
        try {
            rl::excluiDocumento(*DM, entrada ? rl::Lado::Entrada : rl::Lado::Saida, ds,
                                entrada ? DM->FS_Entrada_Sitr : DM->FS_Saida_Sitr);
            DM->Tran_Main->commitRetaining();
            ds->refresh();
        } catch (const RecordConflict &e) {
            // The list was read again: the user sees the document as it is now.
            dialogs().message(MessageKind::Error, e.message());
        }
    }
    if (entrada)
        Atualiza_EV();
    else
        Atualiza_SV();
}

void TFF_FISCAL::btnExc_EntClick()
{
    excluiCorrente(true);
}

void TFF_FISCAL::cmbAidfExit()
{
    codAidfEntrada = rl::codigoDoItemSerie(cmbAidf->currentText().trimmed());
    if (!posicionaSerie(cmbAidf->currentText())) {
        dialogs().showMessage(rl::MsgSerieObrigatoria);
        volta(cmbAidf);
    }
}

void TFF_FISCAL::edtNNFExit()
{
    erdFrete->setVisible(rl::especieTransporte(cmbAidf->currentText()));
    // A second pass through the number keeps the header already started.
    if (!edtNNF->text().trimmed().isEmpty() && novaEntrada == QLatin1String("S")
        && !m_registroEntrada->cabecalhoCriado()) {
        if (!posicionaSerie(cmbAidf->currentText())) {
            dialogs().showMessage(rl::MsgSerieObrigatoria);
            volta(cmbAidf);
            return;
        }
        DM->FS_Entrada->append();
        m_registroEntrada->novo(DM->FS_Entrada->value(QStringLiteral("ID_ENTRADA")));
    }
    Atualiza_E();
}

void TFF_FISCAL::edtDiaEntExit()
{
    const QString erro = rl::erroDia(edtDiaEnt->text(), edtDatal->text());
    if (!erro.isEmpty()) {
        dialogs().showMessage(erro);
        volta(edtDiaEnt);
        return;
    }
    edtEmissao->setText(edtDiaEnt->text().trimmed().rightJustified(2, QLatin1Char('0')) + QLatin1Char('/')
                        + edtDatal->text());
    edtEmissao->setFocus();
}

void TFF_FISCAL::edtFornecedorExit()
{
    if (edtFornecedor->text().trimmed().isEmpty()) {
        edtUF->setEditText(empresa(QStringLiteral("ESTADO")));
        return;
    }
    // The chooser opens once the focus has moved on, not inside its move.
    QTimer::singleShot(0, this, [this, texto = edtFornecedor->text()] { escolheParceiro(true, texto); });
}

void TFF_FISCAL::BitBtn3Click()
{
    kx::ui::abreFormulario<TFF_Fornecedor>(this, 1, {});
}


void TFF_FISCAL::edtValorcExit()
{
    valorContabil(true);
}

void TFF_FISCAL::radForma_pgClick()
{
    mostraPrazoEntrada(radForma_pg->itemIndex() == 1);
    focusNextChild();
}

void TFF_FISCAL::radForma_pgExit()
{
    const bool prazo = radForma_pg->itemIndex() == 1;
    for (QWidget *w : {static_cast<QWidget *>(lblFormaPage), static_cast<QWidget *>(cmbFormaPag),
                       static_cast<QWidget *>(btnFormaPage)})
        w->setVisible(prazo);
}

void TFF_FISCAL::cmbFormaPagExit()
{
    geraParcelas(true);
}


void TFF_FISCAL::edtProdeExit()
{
    QTimer::singleShot(0, this, [this] { escolheProduto(true); });
}


// --- exit page ------------------------------------------------------------------

void TFF_FISCAL::btnNov_SaiClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    PageControl1->setTabEnabled(2, true);
    PageControl1->setCurrentIndex(2);
    Configura_BotoesClick();
    reabreNaturezas();
    PageControl1->setTabEnabled(0, false);
    const bool simples = empresa(QStringLiteral("COD_TRIB")) == QLatin1String("Y");
    scbSimples->setVisible(simples);
    scbSimples->setChecked(simples);
    for (QCheckBox *c : {scbPis, scbCofins, scbCSLL, scbIRPJ}) {
        c->setVisible(!simples);
        c->setChecked(!simples);
    }
    const bool faixa = variavel(QStringLiteral("NFFINAL")) == QLatin1String("S");
    lblNNF->setText(faixa ? QStringLiteral("NF Inicio") : QStringLiteral("NF"));
    lblNNFF->setVisible(faixa);
    sdtNNFF->setVisible(faixa);
    Atualiza_SV();
    novaSaida = QStringLiteral("S");
    m_registroSaida->inicia();
    m_servicoSaida->inicia();
    m_cfopConfirmado[1].clear();
    smbAidf->setFocus();
}

void TFF_FISCAL::btnEdi_SaiClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    Dataset *s = DM->FS_Saida;
    if (!s->isOpen() || !s->hasCurrentRow())
        return;
    PageControl1->setTabEnabled(2, true);
    PageControl1->setCurrentIndex(2);
    Configura_BotoesClick();
    PageControl1->setTabEnabled(0, false);
    const bool faixa = variavel(QStringLiteral("NFFINAL")) == QLatin1String("S");
    lblNNF->setText(faixa ? QStringLiteral("NF Inicio") : QStringLiteral("NF"));
    lblNNFF->setVisible(faixa);
    sdtNNFF->setVisible(faixa);
    const QString datas = s->value(QStringLiteral("DATAS")).toDate().toString(QStringLiteral("dd/MM/yyyy"));
    sdtDiaEnt->setText(datas.left(2));
    sdtDatal->setText(datas.mid(3, 7));
    sdtNNF->setText(s->field(QStringLiteral("NNF"))->asString().trimmed());
    sdtNNFF->setText(s->field(QStringLiteral("NNFF"))->asString().trimmed());
    sdtValorc->setText(fmt(s->field(QStringLiteral("VALORC"))->asDouble()));
    const double bcimp = s->field(QStringLiteral("BCIMP"))->asDouble();
    sdtBCImp->setText(bcimp > 0 ? fmt(bcimp) : QString());
    sdtUF->setEditText(s->field(QStringLiteral("UF"))->asString().trimmed());
    sdtObs->setText(s->field(QStringLiteral("OBS"))->asString().trimmed());
    srdFrete->setItemIndex(rl::indiceFrete(s->field(QStringLiteral("CIF_FOB"))->asString().trimmed()));
    // The series by kind and series: NFE 1 is not NF 1.
    const QString enf = s->field(QStringLiteral("ENF"))->asString().trimmed();
    const QString snf = s->field(QStringLiteral("SNF"))->asString().trimmed();
    QString especieSerie;
    for (serieDs()->first(); !serieDs()->eof(); serieDs()->next())
        if (serieDs()->field(QStringLiteral("ESPECIE"))->asString().trimmed() == enf
            && serieDs()->field(QStringLiteral("SERIE"))->asString().trimmed() == snf) {
            especieSerie = enf;
            smbAidf->setEditText(rl::itemSerie(serieDs()->field(QStringLiteral("ESPECIE"))->asString(),
                                               serieDs()->field(QStringLiteral("SERIE"))->asString(),
                                               serieDs()->field(QStringLiteral("SUB_SERIE"))->asString(),
                                               serieDs()->field(QStringLiteral("DESCRICAO"))->asString(),
                                               serieDs()->field(QStringLiteral("COD_AIDF"))->asInteger()));
            break;
        }
    const bool ecf = especieSerie == QLatin1String("ECF") || especieSerie == QLatin1String("PDV");
    GroupBox21->setVisible(ecf);
    if (!s->field(QStringLiteral("ORDEMINI"))->asString().trimmed().isEmpty()) {
        sdtOrdemi->setText(s->field(QStringLiteral("ORDEMINI"))->asString().trimmed());
        sdtOrdemf->setText(s->field(QStringLiteral("ORDEMFIM"))->asString().trimmed());
        sdtCRO->setText(s->field(QStringLiteral("CRO"))->asString().trimmed());
    }
    if (rl::especieTransporte(enf)) {
        const QString cnpj = s->field(QStringLiteral("CNPJ_RD"))->asString().trimmed();
        RadioGroup5->setItemIndex(cnpj.size() == 14 ? 0 : 1);
        edt_cnpj_ac->setInputMask(cnpj.size() == 14 ? QStringLiteral("00.000.000/0000-00;_")
                                                    : QStringLiteral("000.000.000-00;_"));
        edt_cnpj_ac->setText(cnpj);
        edt_uf_ac->setText(s->field(QStringLiteral("UF_RD"))->asString().trimmed());
        edt_ie_ac->setText(s->field(QStringLiteral("IE_RD"))->asString().trimmed());
        edt_emissao_ac->setText(s->value(QStringLiteral("DATAE_AC")).toDate().toString(QStringLiteral("dd/MM/yyyy")));
        edt_especie_ac->setText(s->field(QStringLiteral("ENF_AC"))->asString().trimmed());
        edt_serie_ac->setText(s->field(QStringLiteral("SNF_AC"))->asString().trimmed());
        edt_nf_ac->setText(s->field(QStringLiteral("NNF_AC"))->asString().trimmed());
        const double v = s->field(QStringLiteral("VALORC_AC"))->asDouble();
        if (v > 0)
            edt_valor_ac->setAmount(v);
    }
    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S")) {
        const QList<QPair<const char *, QLineEdit *>> ipi = {
            {"BCIPI", sdtBC_IPI}, {"IDIPI", sdtIMP_IPI}, {"ISIPI", sdtIS_IPI}, {"OUIPI", sdtOU_IPI}};
        for (const auto &[coluna, edit] : ipi) {
            const double v = s->field(QLatin1String(coluna))->asDouble();
            edit->setText(v > 0 ? fmt(v) : QString());
        }
    }
    const bool simples = empresa(QStringLiteral("COD_TRIB")) == QLatin1String("Y");
    scbSimples->setVisible(simples);
    for (QCheckBox *c : {scbPis, scbCofins, scbCSLL, scbIRPJ})
        c->setVisible(!simples);
    const rl::ImpostosFederais imp = rl::impostosDoCodIr(s->field(QStringLiteral("COD_IR"))->asString());
    scbSimples->setChecked(imp.simples);
    scbPis->setChecked(imp.pis);
    scbCofins->setChecked(imp.cofins);
    scbCSLL->setChecked(imp.csll);
    scbIRPJ->setChecked(imp.irpj);
    const int cli = s->field(QStringLiteral("COD_CLI"))->asInteger();
    abreParceiro(false, cli < 1 ? 0 : cli);
    m_registroSaida->inicia(s->value(QStringLiteral("ID_SAIDA")));
    m_servicoSaida->inicia(rl::ServicoDocumento::linhaAtual(s));
    m_cfopConfirmado[1].clear();
    s->edit();
    Atualiza_S();
    const bool prazo = !DM->FS_Saida_Fatu->isEmpty();
    srdForma_pg->setVisible(true);
    srdForma_pg->setItemIndex(prazo ? 1 : 0);
    mostraPrazoSaida(prazo ? 1 : 0);
    novaSaida = QStringLiteral("N");
    mostraLinhaAtual(false);
    smbAidf->setFocus();
}

void TFF_FISCAL::btnExc_SaiClick()
{
    excluiCorrente(false);
}

void TFF_FISCAL::smbAidfExit()
{
    if (!posicionaSerie(smbAidf->currentText())) {
        dialogs().showMessage(rl::MsgSerieObrigatoria);
        volta(smbAidf);
        return;
    }
    const QString especie =
        serieDs()->hasCurrentRow() ? serieDs()->field(QStringLiteral("ESPECIE"))->asString().trimmed() : QString();
    GroupBox21->setVisible(especie == QLatin1String("ECF") || especie == QLatin1String("PDV"));
    GroupBox14->setVisible(especie == QLatin1String("CTRC") || especie == QLatin1String("DACT")
                           || especie == QLatin1String("CTE"));
}

void TFF_FISCAL::sdtNNFExit()
{
    srdFrete->setVisible(rl::especieTransporte(smbAidf->currentText()));
    GroupBox8->setVisible(empresa(QStringLiteral("MIPI")) == QLatin1String("S"));
    if (!sdtNNF->text().trimmed().isEmpty() && novaSaida == QLatin1String("S")
        && !m_registroSaida->cabecalhoCriado()) {
        if (!posicionaSerie(smbAidf->currentText())) {
            dialogs().showMessage(rl::MsgSerieObrigatoria);
            volta(smbAidf);
            return;
        }
        DM->FS_Saida->append();
        m_registroSaida->novo(DM->FS_Saida->value(QStringLiteral("ID_SAIDA")));
    }
    Atualiza_S();
}

void TFF_FISCAL::sdtDiaEntExit()
{
    const QString erro = rl::erroDia(sdtDiaEnt->text(), sdtDatal->text());
    if (!erro.isEmpty()) {
        dialogs().showMessage(erro);
        volta(sdtDiaEnt);
        return;
    }
    sdtCliente->setFocus();
}

void TFF_FISCAL::sdtClienteExit()
{
    if (sdtCliente->text().trimmed().isEmpty()) {
        sdtUF->setEditText(empresa(QStringLiteral("ESTADO")));
        return;
    }
    QTimer::singleShot(0, this, [this, texto = sdtCliente->text()] { escolheParceiro(false, texto); });
}

void TFF_FISCAL::BitBtn1Click()
{
    kx::ui::abreFormulario<TFF_Cliente>(this, 1, {});
}


void TFF_FISCAL::sdtValorcExit()
{
    valorContabil(false);
}

void TFF_FISCAL::srdForma_pgClick()
{
    const int c = srdForma_pg->itemIndex();
    for (QWidget *w : {static_cast<QWidget *>(DBGrid9), static_cast<QWidget *>(lblFormaPags),
                       static_cast<QWidget *>(smbFormaPag), static_cast<QWidget *>(btnFormaPags)})
        w->setVisible(c == 1 || c == 2);
    focusNextChild();
}

void TFF_FISCAL::srdForma_pgExit()
{
    const int c = srdForma_pg->itemIndex();
    mostraPrazoSaida(c);
    if (c == 2)
        sdtValorPrazo->setFocus();
}

void TFF_FISCAL::smbFormaPagExit()
{
    geraParcelas(false);
}

void TFF_FISCAL::sdtValorPrazoExit()
{
    smbFormaPag->setFocus();
}

void TFF_FISCAL::sdtOrdemfExit()
{
    const int inicio = sdtOrdemi->text().trimmed().toInt();
    const int fim = sdtOrdemf->text().trimmed().toInt();
    if (fim < inicio) {
        dialogs().message(MessageKind::Error, rl::MsgOrdemFinal);
        volta(sdtOrdemf);
    }
}

void TFF_FISCAL::RadioGroup5Click()
{
    edt_cnpj_ac->setInputMask(RadioGroup5->itemIndex() == 0 ? QStringLiteral("00.000.000/0000-00;_")
                                                            : QStringLiteral("000.000.000-00;_"));
    edt_cnpj_ac->setFocus();
}

void TFF_FISCAL::edt_uf_acExit()
{
    const QString mascara = MascaraIE(QStringLiteral("99999999999999999999"), edt_uf_ac->text().trimmed());
    if (!mascara.isEmpty())
        edt_ie_ac->setInputMask(mascara + QStringLiteral(";_"));
}


void TFF_FISCAL::edtProdsExit()
{
    QTimer::singleShot(0, this, [this] { escolheProduto(false); });
}

