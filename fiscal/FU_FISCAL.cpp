#include "fiscal/FU_FISCAL.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "fiscal/FU_Aidf.h"
#include "fiscal/FU_Cliente.h"
#include "fiscal/FU_FormaPag.h"
#include "fiscal/FQ_ModelosLivros.h"
#include "fiscal/FQ_Parceiros.h"
#include "fiscal/FU_INVENTARIO.h"
#include "fiscal/FU_Fornecedor.h"
#include "fiscal/FU_Natu.h"
#include "fiscal/FU_Produtos.h"
#include "fiscal/FU_SPED.h"
#include "fiscal/FU_Sintegra.h"
#include "fiscal/FU_XML.h"
#include "fiscal/FQ_DIEF.h"
#include "fiscal/FR_Ciap.h"
#include "fiscal/FR_LivrosFiscais.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/FiscalTabelas.h"
#include "fiscal/RegrasLancamento.h"
#include "fiscal/TU_Aidf.h"
#include "fiscal/TU_Cfop.h"
#include "fiscal/FU_Sitr.h"
#include "fiscal/FU_Situ.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"

#include <QAction>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

TFF_FISCAL *FF_FISCAL = nullptr;

using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString Emp = QStringLiteral("emp");

kx::ui::DataGrid *grade(QWidget *pai, const char *nome, Dataset *ds, const QList<QPair<QString, QString>> &colunas)
{
    auto *g = new kx::ui::DataGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setDataset(ds);
    g->setColumns(colunas);
    return g;
}

QComboBox *lista(QWidget *pai, const char *nome)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setEditable(true);
    return c;
}

class FiltroCampos : public QObject
{
public:
    explicit FiltroCampos(TFF_FISCAL *form)
        : QObject(form)
        , m_form(form)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override { return m_form->filtraCampo(watched, event); }

private:
    TFF_FISCAL *m_form;
};

void enche(QComboBox *combo, const QStringList &itens)
{
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(itens.isEmpty() ? -1 : 0);
}

// The period's date in its box. A date that does not exist is told in the
// user's words (when it is the box being left) and the box keeps the focus;
// an empty box is no period yet. Either way the period stays as it was.
bool dataDoPeriodo(QLineEdit *caixa, QDate &data, bool deixada = true)
{
    const QString texto = caixa->text();
    if (QString(texto).remove(QLatin1Char('/')).trimmed().isEmpty())
        return false;
    try {
        data = kx::fiscal::dataDoTexto(texto);
        return true;
    } catch (const EConvertError &) {
        if (deixada) {
            dialogs().message(MessageKind::Error, QStringLiteral("'%1' não é uma data válida").arg(texto));
            caixa->setFocus();
        }
        return false;
    }
}

} // namespace

TFF_FISCAL::TFF_FISCAL(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FF_FISCAL"));
    setWindowTitle(QStringLiteral("Fiscal"));
    m_campos = new FiltroCampos(this);
    if (!FF_FISCAL)
        FF_FISCAL = this;
    montaTela();
}

TFF_FISCAL::~TFF_FISCAL()
{
    if (FF_FISCAL == this)
        FF_FISCAL = nullptr;
}

void TFF_FISCAL::montaTela()
{
    auto *layout = new QVBoxLayout(this);

    auto *barra = new QHBoxLayout;
    auto botao = [this, barra](QPushButton *&membro, const char *nome, const QString &texto) {
        membro = new QPushButton(texto, this);
        membro->setObjectName(QLatin1String(nome));
        membro->setAutoDefault(false);
        // Tool-bar buttons take no focus: pressing one does not leave the
        // field being typed, whose exit step would run first.
        membro->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(membro);
    };
    botao(btnSal, "btnSal", QStringLiteral("Salvar"));
    botao(btnCan, "btnCan", QStringLiteral("Cancelar"));
    botao(btnNov_Ent, "btnNov_Ent", QStringLiteral("Nova Entrada"));
    botao(btnEdi_Ent, "btnEdi_Ent", QStringLiteral("Edita Entrada"));
    botao(btnExc_Ent, "btnExc_Ent", QStringLiteral("Exclui Entrada"));
    botao(btnNov_Sai, "btnNov_Sai", QStringLiteral("Nova Saída"));
    botao(btnEdi_Sai, "btnEdi_Sai", QStringLiteral("Edita Saída"));
    botao(btnExc_Sai, "btnExc_Sai", QStringLiteral("Exclui Saída"));
    botao(btnInv, "btnInv", QStringLiteral("Inventário"));
    botao(btnSPED, "btnSPED", QStringLiteral("SPED"));
    botao(btnSin, "btnSin", QStringLiteral("SINTEGRA"));
    botao(btnTab, "btnTab", QStringLiteral("Tabelas"));
    botao(btnRel, "btnRel", QStringLiteral("Relatórios"));
    botao(btnXML, "btnXML", QStringLiteral("Importa XML"));
    barra->addStretch();
    botao(btnFec, "btnFec", QStringLiteral("Fechar"));
    layout->addLayout(barra);
    btnNov_Sai->setEnabled(false);
    connect(btnFec, &QPushButton::clicked, this, &TFF_FISCAL::btnFecClick);
    montaTabelas();
    montaRelatorios();

    auto *periodo = new QHBoxLayout;
    periodo->addWidget(new QLabel(QStringLiteral("Período:"), this));
    edtDatai = new QLineEdit(this);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDataf = new QLineEdit(this);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    for (QLineEdit *e : {edtDatai, edtDataf}) {
        e->setInputMask(QStringLiteral("99/99/9999"));
        e->installEventFilter(m_campos);
        periodo->addWidget(e);
    }
    RadioGroup8 = new kx::ui::RadioGroup(QString(), {QStringLiteral("Todos"), QStringLiteral("1° "),
                                                     QStringLiteral("2°"), QStringLiteral("3°")}, this);
    RadioGroup8->setObjectName(QStringLiteral("RadioGroup8"));
    RadioGroup8->setColumns(4);
    RadioGroup8->setVisible(false);
    periodo->addWidget(RadioGroup8);
    periodo->addStretch();
    layout->addLayout(periodo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabPes = new QWidget(PageControl1);
    TabLan_Ent = new QWidget(PageControl1);
    TabLan_Sai = new QWidget(PageControl1);
    PageControl1->addTab(TabPes, QStringLiteral("Listagem"));
    PageControl1->addTab(TabLan_Ent, tituloPagina(1));
    PageControl1->addTab(TabLan_Sai, tituloPagina(2));
    PageControl1->setTabEnabled(1, false);
    PageControl1->setTabEnabled(2, false);
    layout->addWidget(PageControl1, 1);

    // Listing: entries above, exits below, each with its lines and instalments.
    const QList<QPair<QString, QString>> linhas = {{"ST", "Sitr"}, {"CF", "CFOP"}, {"VAP", "Valor"},
                                                   {"AL", "%"},    {"ICM", "ICMS"}};
    const QList<QPair<QString, QString>> parcelas = {{"DUP", "Duplicata"}, {"DATAV", "Vencimento"},
                                                     {"VALOR", "Valor"}};
    auto *lp = new QVBoxLayout(TabPes);
    auto bloco = [this, lp](QGroupBox *&caixa, const char *nome, kx::ui::DataGrid *principal,
                            kx::ui::DataGrid *detalhe, kx::ui::DataGrid *prestacoes) {
        caixa = new QGroupBox(TabPes);
        caixa->setObjectName(QLatin1String(nome));
        auto *h = new QHBoxLayout(caixa);
        h->addWidget(principal, 3);
        auto *v = new QVBoxLayout;
        v->addWidget(detalhe);
        v->addWidget(prestacoes);
        h->addLayout(v, 1);
        lp->addWidget(caixa, 1);
    };
    DBGrid1 = grade(TabPes, "DBGrid1", DM->FS_Entrada,
                    {{"DATAE", "Data Entrada"}, {"ENF", "Espécie"}, {"SNF", "Série"}, {"SSNF", "Sub"},
                     {"NNF", "Nº NF"}, {"VALORC", "Valor Contábil"}, {"UF", ""}, {"COD_FOR", "FORN"},
                     {"CHAVE", ""}, {"COD_NATU", ""}});
    DBGrid7 = grade(TabPes, "DBGrid7", DM->FS_Entrada_Sitr, linhas);
    DBGrid8 = grade(TabPes, "DBGrid8", DM->FS_Entrada_Dupl, parcelas);
    bloco(GroupBox6, "GroupBox6", DBGrid1, DBGrid7, DBGrid8);
    DBGrid2 = grade(TabPes, "DBGrid2", DM->FS_Saida,
                    {{"DATAS", "Data Saída"}, {"ENF", "Espécie"}, {"SNF", "Série"}, {"SSNF", "Sub"},
                     {"NNF", "Nº NF"}, {"VALORC", "Valor Contábil"}, {"COD_IR", "IMP"}, {"BCIMP", "Base Imposto"},
                     {"UF", ""}, {"COD_CLI", "CLIE"}, {"ORDEMINI", "Ord.I"}, {"ORDEMFIM", "Ord.F"}, {"CRO", ""},
                     {"CHAVE", ""}, {"COD_NATU", ""}});
    DBGrid11 = grade(TabPes, "DBGrid11", DM->FS_Saida_Sitr, linhas);
    DBGrid12 = grade(TabPes, "DBGrid12", DM->FS_Saida_Fatu, parcelas);
    bloco(GroupBox1, "GroupBox1", DBGrid2, DBGrid11, DBGrid12);
    // Moving in a list always shows the current document's breakdown.
    for (QWidget *w : {static_cast<QWidget *>(DBGrid1), DBGrid1->viewport(), static_cast<QWidget *>(DBGrid2),
                       DBGrid2->viewport()})
        w->installEventFilter(m_campos);

    montaPesquisa(TabPes);
    montaMenusListas();
    montaEntrada();
    montaSaida();
    connect(btnSal, &QPushButton::clicked, this, &TFF_FISCAL::btnSalClick);
    connect(btnCan, &QPushButton::clicked, this, &TFF_FISCAL::btnCanClick);
    connect(btnNov_Ent, &QPushButton::clicked, this, &TFF_FISCAL::btnNov_EntClick);
    connect(btnEdi_Ent, &QPushButton::clicked, this, &TFF_FISCAL::btnEdi_EntClick);
    connect(btnExc_Ent, &QPushButton::clicked, this, &TFF_FISCAL::btnExc_EntClick);
    connect(btnNov_Sai, &QPushButton::clicked, this, &TFF_FISCAL::btnNov_SaiClick);
    connect(btnEdi_Sai, &QPushButton::clicked, this, &TFF_FISCAL::btnEdi_SaiClick);
    connect(btnExc_Sai, &QPushButton::clicked, this, &TFF_FISCAL::btnExc_SaiClick);
    connect(RadioGroup8, &kx::ui::RadioGroup::itemClicked, this, &TFF_FISCAL::RadioGroup8Click);
    m_registroEntrada = std::make_unique<kx::fiscal::RegistroDocumento>(*DM, kx::fiscal::Lado::Entrada);
    m_registroSaida = std::make_unique<kx::fiscal::RegistroDocumento>(*DM, kx::fiscal::Lado::Saida);
    m_servicoEntrada = std::make_unique<kx::fiscal::ServicoDocumento>(*DM, kx::fiscal::Lado::Entrada);
    m_servicoSaida = std::make_unique<kx::fiscal::ServicoDocumento>(*DM, kx::fiscal::Lado::Saida);
    // In an edit, a line picked in the grid shows in the line's fields.
    for (QWidget *w : {static_cast<QWidget *>(DBGrid3), DBGrid3->viewport(), static_cast<QWidget *>(DBGrid10),
                       DBGrid10->viewport()})
        w->installEventFilter(m_campos);
    DBGrid6->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DBGrid6, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { menuItensSaida->popup(DBGrid6->viewport()->mapToGlobal(p)); });

    connect(PageControl1, &QTabWidget::currentChanged, this, &TFF_FISCAL::iniciaPagina);
    Configura_BotoesClick();
}

void TFF_FISCAL::montaTabelas()
{
    menuTabelas = new QMenu(btnTab);
    menuTabelas->setObjectName(QStringLiteral("menuTabelas"));
    auto item = [this](const QString &texto, std::function<void()> acao) {
        QAction *a = menuTabelas->addAction(texto);
        connect(a, &QAction::triggered, this, std::move(acao));
    };
    auto registro = [this](const QString &chave, const QString &texto, int tag) {
        kx::ui::ModuleRegistry::abre(chave, texto, this, tag);
    };
    item(QStringLiteral("AIDF"), [this] {
        kx::ui::abreFormulario<TFF_Aidf>(this, 0, {});
        preencheSeries();
    });
    item(QStringLiteral("CFOP"), [this] { kx::ui::abreFormulario<TTF_Cfop>(this, 0, {}); });
    item(QStringLiteral("Situação Triburária (Alíquotas)"), [this] { kx::ui::abreFormulario<TFF_Sitr>(this, 0, {}); });
    item(QStringLiteral("Código de Situação Tributária do Produto"),
         [this] { kx::ui::abreFormulario<TFF_Situ>(this, 0, {}); });
    item(QStringLiteral("Fornecedores"),
         [registro] { registro(QStringLiteral("TFF_Fornecedor"), QStringLiteral("Fornecedores"), 0); });
    item(QStringLiteral("Clientes"), [registro] { registro(QStringLiteral("TFF_Cliente"), QStringLiteral("Clientes"), 0); });
    item(QStringLiteral("Formas de Pagamento"), [this] {
        kx::ui::abreFormulario<TFF_FormaPag>(this, 0, {});
        preencheFormasPag();
    });
    item(QStringLiteral("Produtos"), [registro] { registro(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), 1); });
    item(QStringLiteral("Natureza de Operação"), [this] { kx::ui::abreFormulario<TFF_Natu>(this, 0, {}); });
    btnTab->setMenu(menuTabelas);
}

QString TFF_FISCAL::empresa(const QString &coluna) const
{
    return DM->OS_Empresas->field(coluna)->asString().trimmed();
}

void TFF_FISCAL::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TFF_FISCAL::done(int result)
{
    // The title bar's close and Esc end here as well as Fechar: a document
    // typed and not saved is not left for the next commit.
    if (!deixaDocumento())
        return;
    FormClose();
    kx::ui::Form::done(result);
}

bool TFF_FISCAL::filtraCampo(QObject *watched, QEvent *event)
{
    if (teclaItem(watched, event))
        return true;
    const QEvent::Type tipo = event->type();
    // Leaving a field for another of the form; not the window losing focus
    // to a message box or another window.
    const bool sai = tipo == QEvent::FocusOut
                     && static_cast<QFocusEvent *>(event)->reason() != Qt::ActiveWindowFocusReason
                     && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && isVisible();
    if (sai && watched == edtDatai)
        edtDataiExit();
    else if (sai && watched == edtDataf)
        edtDatafExit();
    else if (sai && !m_semSaidas && m_saidas.contains(watched)) {
        // The step runs before the focus is anywhere else: where it sends the
        // focus, the field the focus had reached on its way is not left.
        const QScopedValueRollback guarda(m_semSaidas, true);
        (this->*m_saidas.value(watched))();
    }
    else if (tipo == QEvent::KeyRelease || tipo == QEvent::MouseButtonRelease) {
        if (watched == DBGrid1 || watched == DBGrid1->viewport())
            Atualiza_E();
        else if (watched == DBGrid2 || watched == DBGrid2->viewport())
            Atualiza_S();
        else if (watched == DBGrid3 || watched == DBGrid3->viewport())
            mostraLinhaAtual(true);
        else if (watched == DBGrid10 || watched == DBGrid10->viewport())
            mostraLinhaAtual(false);
    }
    return false;
}

// --- published routines ---------------------------------------------------

void TFF_FISCAL::abreEntSai()
{
    // Always the period the edits hold now: a module that drives an open
    // form after the user confirmed another period gets the one it wrote.
    const QDate inicio = kx::fiscal::dataDoTexto(edtDatai->text());
    const QDate fim = kx::fiscal::dataDoTexto(edtDataf->text());
    dataIniSQL = kx::fiscal::textoSql(edtDatai->text());
    dataFimSQL = kx::fiscal::textoSql(edtDataf->text());
    const QVariant emp = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    auto abre = [&](Dataset *ds, const QString &tabela, const QString &data, QGroupBox *caixa, const QString &nome) {
        ds->close();
        ds->setSelectSql(QStringLiteral("SELECT * FROM %1\nwhere cod_emp = :emp\nAND %2 >= :datai\nAND %2 <= :dataf\n"
                                        "ORDER BY %2,enf,snf,nnf")
                             .arg(tabela, data));
        ds->setParam(Emp, emp);
        ds->setParam(QStringLiteral("datai"), QDateTime(inicio, QTime(0, 0)));
        ds->setParam(QStringLiteral("dataf"), QDateTime(fim, QTime(0, 0)));
        ds->open();
        ds->last();
        caixa->setTitle(QStringLiteral(" %1 - %2 Notas ").arg(nome).arg(ds->recNo()));
        ds->first();
    };
    abre(DM->FS_Entrada, QStringLiteral("F_Entrada"), QStringLiteral("datae"), GroupBox6, QStringLiteral("Entradas"));
    abre(DM->FS_Saida, QStringLiteral("F_Saida"), QStringLiteral("datas"), GroupBox1, QStringLiteral("Saídas"));
}

void TFF_FISCAL::abreFilhos(const QString &tabela, const QString &chave, const QVariant &id, const QString &ordem,
                            Dataset *ds)
{
    ds->close();
    QString sql = QStringLiteral("SELECT * FROM %1\nwhere cod_emp = :emp\nAND %2 = :id").arg(tabela, chave);
    if (!ordem.isEmpty())
        sql += QLatin1Char('\n') + ordem;
    ds->setSelectSql(sql);
    ds->setParam(Emp, DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    ds->setParam(QStringLiteral("id"), id);
    ds->open();
}

static int proximoItem(Dataset *itens)
{
    if (itens->isEmpty())
        return 1;
    itens->last();
    const int proximo = int(itens->field(QStringLiteral("ITEM"))->asDouble()) + 1;
    itens->first();
    return proximo;
}

void TFF_FISCAL::carregaEntrada(const QVariant &id)
{
    const QString chave = QStringLiteral("ID_Entrada");
    abreFilhos(QStringLiteral("F_Entrada_Sitr"), chave, id, QStringLiteral("Order By st"), DM->FS_Entrada_Sitr);
    abreFilhos(QStringLiteral("F_Entrada_Dupl"), chave, id, QString(), DM->FS_Entrada_Dupl);
    if (empresa(QStringLiteral("MCIAP")) == QLatin1String("S"))
        abreFilhos(QStringLiteral("F_Entrada_Bem"), chave, id, QStringLiteral("ORDER BY cod_bem"), DM->FS_Entrada_Bem);
    if (empresa(QStringLiteral("MPROD")) == QLatin1String("S")) {
        abreFilhos(QStringLiteral("F_Entrada_Produtos"), chave, id, QStringLiteral("ORDER BY item"),
                   DM->FS_Entrada_Produtos);
        proxItemEntrada = proximoItem(DM->FS_Entrada_Produtos);
    }
}

void TFF_FISCAL::carregaSaida(const QVariant &id)
{
    const QString chave = QStringLiteral("ID_Saida");
    abreFilhos(QStringLiteral("F_Saida_Sitr"), chave, id, QStringLiteral("Order By st"), DM->FS_Saida_Sitr);
    abreFilhos(QStringLiteral("F_Saida_Fatu"), chave, id, QString(), DM->FS_Saida_Fatu);
    if (empresa(QStringLiteral("MPROD")) == QLatin1String("S")) {
        abreFilhos(QStringLiteral("F_Saida_Produtos"), chave, id, QStringLiteral("ORDER BY item"),
                   DM->FS_Saida_Produtos);
        proxItemSaida = proximoItem(DM->FS_Saida_Produtos);
    }
}

void TFF_FISCAL::atualiza(Dataset *documentos, const QString &chave, void (TFF_FISCAL::*carrega)(const QVariant &))
{
    if (!documentos->isOpen())
        return;
    // An empty list shows no lines rather than those of a document no longer listed.
    if (!documentos->hasCurrentRow()) {
        (this->*carrega)(0);
        return;
    }
    const QVariant id = documentos->value(chave);
    if (!id.isNull() && id.toLongLong() > 0)
        (this->*carrega)(id);
}

void TFF_FISCAL::Atualiza_E()
{
    atualiza(DM->FS_Entrada, QStringLiteral("ID_ENTRADA"), &TFF_FISCAL::carregaEntrada);
}

void TFF_FISCAL::Atualiza_S()
{
    atualiza(DM->FS_Saida, QStringLiteral("ID_SAIDA"), &TFF_FISCAL::carregaSaida);
}

void TFF_FISCAL::Atualiza_EV()
{
    carregaEntrada(0);
}

void TFF_FISCAL::Atualiza_SV()
{
    carregaSaida(0);
}

bool TFF_FISCAL::VerificaBase(const QString &tipo)
{
    if (tipo != QLatin1String("S"))
        return true;
    double base = 0;
    if (!TryStrToFloat(sdtBCImp->text(), base))
        return false;
    return RoundHalfEven(base) == kx::fiscal::somaTributadaSaida();
}

// --- events ---------------------------------------------------------------

void TFF_FISCAL::FormShow()
{
    m_brancos = QString(165, QLatin1Char(' '));
    habilitaRelatorios();

    Dataset *centros = DM->OS_Ccusto;
    if (!centros->isOpen()) {
        centros->setSelectSql(QStringLiteral("SELECT * FROM O_Ccusto\nwhere cod_emp = :emp\nORDER BY cod_ccusto"));
        centros->setParam(Emp, DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
        centros->open();
    }
    const QStringList codigosCentro = kx::fiscal::valores(centros, QStringLiteral("COD_CCUSTO"));
    for (QComboBox *c : {cmbCcustoe, cmbCcustos}) {
        c->clear();
        c->addItems(codigosCentro);
    }

    kx::fiscal::garanteEspeciesCatalogo();
    kx::fiscal::garanteSeriesEmpresa();
    preencheSeries();

    Dataset *cfop = DM->TS_Cfop;
    cfop->close();
    cfop->setSelectSql(QStringLiteral("SELECT * FROM T_Cfop\nORDER BY cod_Cfop"));
    cfop->open();
    const QStringList cfops = kx::fiscal::valores(cfop, QStringLiteral("COD_CFOP"));
    enche(cmbCfop, cfops);
    enche(smbCfop, cfops);

    Dataset *natu = DM->FS_Natu;
    natu->close();
    natu->setSelectSql(QStringLiteral("Select * from F_NATU\nwhere cod_emp = :emp\nORDER BY descricao"));
    natu->setParam(Emp, DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
    natu->open();
    Dataset *situ = DM->TS_Situ;
    situ->close();
    situ->setSelectSql(QStringLiteral("SELECT * FROM T_Situ\nORDER BY cod_situ"));
    situ->open();

    const QStringList situacoes = kx::fiscal::ajustaSituacoes();
    // The situation starts blank: leaving the UF proposes one.
    for (QComboBox *c : {cmbSitr, smbSitr}) {
        c->clear();
        c->addItems(situacoes);
        c->setCurrentIndex(-1);
        c->clearEditText();
    }

    Dataset *formas = DM->FS_FormaPag;
    formas->close();
    formas->setSelectSql(QStringLiteral("SELECT * FROM F_FormaPag\nORDER BY cod_ForPag"));
    formas->open();
    preencheFormasPag();

    const QVariant emp = DM->OS_Empresas->value(QStringLiteral("COD_EMP"));
    for (auto [ds, sql] : {std::pair{DM->FS_Fornecedor, QStringLiteral("select * from F_Fornecedor\nwhere cod_emp = "
                                                                         ":emp\nAND cod_fornecedor = 0")},
                           std::pair{DM->FS_Cliente, QStringLiteral("select * from F_Cliente\nwhere cod_emp = :emp\n"
                                                                    "AND cod_cliente = 0")}}) {
        ds->close();
        ds->setSelectSql(sql);
        ds->setParam(Emp, emp);
        ds->open();
    }

    Dataset *variavel = DM->OS_Variavel;
    const bool temVariavel = variavel->isOpen() && variavel->hasCurrentRow();
    const QDate ultimo = temVariavel ? variavel->value(QStringLiteral("FISCAL_INI")).toDate() : QDate();
    dataIni = ultimo.isValid() ? ultimo : kx::fiscal::inicioPadrao(kx::clock::today());

    if (empresa(QStringLiteral("MIPI")) == QLatin1String("S")) {
        const QString decendio = temVariavel ? variavel->field(QStringLiteral("FISCAL_IPI"))->asString().trimmed()
                                             : QString();
        RadioGroup8->setItemIndex(decendio.isEmpty() ? 0 : decendio.toInt());
        RadioGroup8->setVisible(true);
    } else {
        RadioGroup8->setVisible(false);
    }

    edtDatai->setText(dataIni.toString(QStringLiteral("dd/MM/yyyy")));
    edtDatai->setFocus();
}

void TFF_FISCAL::preencheSeries()
{
    const QStringList itens = kx::fiscal::itensSeries();
    enche(cmbAidf, itens);
    enche(smbAidf, itens);
}

void TFF_FISCAL::preencheFormasPag()
{
    const QStringList formas = kx::fiscal::valores(DM->FS_FormaPag, QStringLiteral("DESCRICAO"));
    enche(cmbFormaPag, formas);
    enche(smbFormaPag, formas);
}

void TFF_FISCAL::edtDataiExit()
{
    if (empresa(QStringLiteral("MICMS")) != QLatin1String("S")) {
        dialogs().message(MessageKind::Error,
                          QStringLiteral("Não está marcado no cadastro de empresas no quadro FISCAL a opção ICMS\n"
                                         "Vá no cadastro de empresas edite, marque e depois retorne"));
        close();
    }
    QDate inicio;
    if (!dataDoPeriodo(edtDatai, inicio))
        return;
    dataIni = inicio;
    dataFim = kx::fiscal::fimDoPeriodo(inicio, empresa(QStringLiteral("MIPI")) == QLatin1String("S"),
                                       RadioGroup8->itemIndex());
    edtDataf->setText(dataFim.toString(QStringLiteral("dd/MM/yyyy")));
}

void TFF_FISCAL::edtDatafExit()
{
    // Both dates first: a text that is not a date changes nothing.
    QDate inicio, fim;
    if (!dataDoPeriodo(edtDataf, fim) || !dataDoPeriodo(edtDatai, inicio, false))
        return;
    const bool ipi = empresa(QStringLiteral("MIPI")) == QLatin1String("S");

    pastaSistema = kx::sys::programFolder();
    kx::fiscal::criaPastasPeriodo(pastaSistema, DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger(), fim);

    Configura_BotoesClick();
    btnNov_Sai->setEnabled(true);
    dataIniSQL = kx::fiscal::textoSql(edtDatai->text());
    dataFimSQL = kx::fiscal::textoSql(edtDataf->text());

    Dataset *indices = DM->OS_Im;
    auto consultaIndices = [indices, inicio] {
        indices->close();
        indices->setSelectSql(QStringLiteral("select * from O_IM\nWHERE mes = :mes\nAND ano = :ano"));
        indices->setParam(QStringLiteral("mes"), inicio.month());
        indices->setParam(QStringLiteral("ano"), inicio.year());
        indices->open();
    };
    consultaIndices();
    if (indices->isEmpty()) {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TTF_im"), QStringLiteral("Índices Mensais"), this);
        consultaIndices();
    }

    GroupBox5->setVisible(empresa(QStringLiteral("MCIAP")) == QLatin1String("S"));
    const bool produtos = empresa(QStringLiteral("MPROD")) == QLatin1String("S");
    GroupBox17->setVisible(produtos);
    GroupBox11->setVisible(produtos);

    Dataset *variavel = DM->OS_Variavel;
    try {
        // The row is shared by the desks: read again, a period another desk
        // confirmed meanwhile gives way to this one instead of refusing it.
        variavel->refresh();
        variavel->edit();
        variavel->setValue(QStringLiteral("FISCAL_INI"), QDateTime(inicio, QTime(0, 0)));
        variavel->setValue(QStringLiteral("FISCAL_FIM"), QDateTime(fim, QTime(0, 0)));
        if (ipi)
            variavel->setValue(QStringLiteral("FISCAL_IPI"), QString::number(RadioGroup8->itemIndex()));
        variavel->post();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &) {
        if (variavel->isOpen() && variavel->state() != Dataset::State::Browse)
            variavel->cancel();
        dialogs().message(MessageKind::Error, QStringLiteral("Erro na edição \"Variável\"!"));
    }

    GroupBox2->setVisible(ipi);

    abreEntSai();
    try {
        Atualiza_E();
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, QStringLiteral("Erro em \"Atualiza_E\"!"));
    }
    try {
        Atualiza_S();
    } catch (const DbError &) {
        dialogs().message(MessageKind::Error, QStringLiteral("Erro em \"Atualiza_S\"!"));
    }
    DBGrid1->setFocus();
}

void TFF_FISCAL::Configura_BotoesClick()
{
    const bool listagem = PageControl1->currentIndex() == 0;
    for (QPushButton *b : {btnNov_Ent, btnEdi_Ent, btnExc_Ent, btnNov_Sai, btnEdi_Sai, btnExc_Sai, btnInv, btnSPED,
                           btnSin, btnTab, btnRel, btnXML})
        b->setVisible(listagem);
    btnSal->setVisible(!listagem);
    btnCan->setVisible(!listagem);
}

void TFF_FISCAL::btnFecClick()
{
    const QScopedValueRollback guarda(m_semSaidas, true);
    const int pagina = PageControl1->currentIndex();
    if (pagina == 0) {
        close();
        return;
    }
    if (!deixaDocumento())
        return;
    if (pagina == 1)
        limpaEntrada(true);
    else
        limpaSaida(true);
    PageControl1->setTabEnabled(0, true);
    PageControl1->setCurrentIndex(0);
    Configura_BotoesClick();
    PageControl1->setTabEnabled(pagina, false);
    abreEntSai();
    if (pagina == 1)
        Atualiza_E();
    else
        Atualiza_S();
}

bool TFF_FISCAL::deixaDocumento()
{
    const int pagina = PageControl1->currentIndex();
    if (pagina != 1 && pagina != 2)
        return true;
    const bool entrada = pagina == 1;
    if (!(entrada ? m_registroEntrada : m_registroSaida)->cabecalhoCriado())
        return true;
    const QScopedValueRollback guarda(m_semSaidas, true);
    if (!dialogs().confirm(kx::fiscal::MsgDescartaDocumento))
        return false;
    // What was typed and not saved does not stay behind for the next commit.
    desfazDocumento(entrada);
    if (entrada)
        limpaEntrada(true);
    else
        limpaSaida(true);
    return true;
}

void TFF_FISCAL::FormClose()
{
    for (Dataset *ds : {DM->FS_Aidf, DM->TS_Cfop, DM->TS_Sitr, DM->CS_Plano, DM->FS_Entrada, DM->FS_Entrada_Sitr,
                        DM->FS_Entrada_Dupl, DM->FS_Saida, DM->FS_Saida_Fatu})
        ds->close();
}

namespace kx::fiscal {

void registraFiscal()
{
    using kx::ui::ModuleRegistry;
    ModuleRegistry::registra(QStringLiteral("TFF_FISCAL"), &kx::ui::abreFormulario<TFF_FISCAL>);
    ModuleRegistry::registra(QStringLiteral("TTF_Aidf"), &kx::ui::abreFormulario<TTF_Aidf>);
    ModuleRegistry::registra(QStringLiteral("TFF_Aidf"), &kx::ui::abreFormulario<TFF_Aidf>);
    ModuleRegistry::registra(QStringLiteral("TTF_Cfop"), &kx::ui::abreFormulario<TTF_Cfop>);
    ModuleRegistry::registra(QStringLiteral("TFF_Sitr"), &kx::ui::abreFormulario<TFF_Sitr>);
    ModuleRegistry::registra(QStringLiteral("TFF_Situ"), &kx::ui::abreFormulario<TFF_Situ>);
    ModuleRegistry::registra(QStringLiteral("TFF_Natu"), &kx::ui::abreFormulario<TFF_Natu>);
    ModuleRegistry::registra(QStringLiteral("TFF_FormaPag"), &kx::ui::abreFormulario<TFF_FormaPag>);
    ModuleRegistry::registra(QStringLiteral("TFF_Fornecedor"), &kx::ui::abreFormulario<TFF_Fornecedor>);
    ModuleRegistry::registra(QStringLiteral("TFF_Cliente"), &kx::ui::abreFormulario<TFF_Cliente>);
    ModuleRegistry::registra(QStringLiteral("TFF_Produtos"), &kx::ui::abreFormulario<TFF_Produtos>);
    ModuleRegistry::registra(QStringLiteral("TFF_Sintegra"), &kx::ui::abreFormulario<TFF_Sintegra>);
    ModuleRegistry::registra(QStringLiteral("TFF_XML"), &kx::ui::abreFormulario<TFF_XML>);
    ModuleRegistry::registra(QStringLiteral("TFF_SPED"), &kx::ui::abreFormulario<TFF_SPED>);
    ModuleRegistry::registra(QStringLiteral("TFF_Inventario"), &kx::ui::abreFormulario<TFF_Inventario>);
    ModuleRegistry::registra(QStringLiteral("TFR_Fornecedor"), &kx::ui::abreFormulario<TFR_Fornecedor>);
    ModuleRegistry::registra(QStringLiteral("TFR_Cliente"), &kx::ui::abreFormulario<TFR_Cliente>);
    ModuleRegistry::registra(QStringLiteral("TFR_ModeloLivros"), &kx::ui::abreFormulario<TFR_ModeloLivros>);
    registraDief();
    registraLivrosFiscais();
    registraLivrosCiap();
}

} // namespace kx::fiscal
