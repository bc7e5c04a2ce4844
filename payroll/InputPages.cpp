#include "payroll/InputPages.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "payroll/EmployeeRegister.h"
#include "payroll/MonthInputs.h"
#include "payroll/RecordPages.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::ModuleRegistry;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

QString textoDeEntrada(Dataset *ds, const char *coluna)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(coluna))->asString().trimmed() : QString();
}

QPushButton *botao(QWidget *pai, QBoxLayout *l, const char *nome, const QString &legenda)
{
    auto *b = new QPushButton(legenda, pai);
    b->setObjectName(QLatin1String(nome));
    l->addWidget(b);
    return b;
}

void reabreItens(TDM &dm)
{
    pesquisaItens(dm, QString());
}

QString itemAtual(TDM &dm)
{
    Dataset *p = dm.PS_Ptrd;
    if (!p->isOpen() || !p->hasCurrentRow())
        return {};
    return textoDeEntrada(p, "CODCH") + QStringLiteral(" - ") + textoDeEntrada(p, "DESCRICAO") + QStringLiteral("   Un. : ") +
           textoDeEntrada(p, "UN");
}

} // namespace

void pesquisaItens(TDM &dm, const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) {
        kx::data::reabre(dm.PS_Ptrd, {QStringLiteral("select * from P_PTRD\nORDER BY codch"), {}});
        return;
    }
    const kx::data::SqlCondition codigo = kx::data::containsText(QStringLiteral("codch"), QStringLiteral("c"), t);
    const kx::data::SqlCondition descricao =
        kx::data::containsText(QStringLiteral("descricao"), QStringLiteral("d"), t);
    QVariantMap params = codigo.params;
    params.insert(descricao.params);
    kx::data::reabre(dm.PS_Ptrd, {QStringLiteral("select * from P_PTRD\nWhere %1\nOR %2\nORDER BY codch")
                                      .arg(codigo.sql, descricao.sql),
                                  params});
}

// --- item search --------------------------------------------------------------

PesquisaItem::PesquisaItem(TDM &dm, QLineEdit *edit, kx::ui::DataGrid *grade)
    : QObject(edit)
    , m_dm(dm)
    , m_edit(edit)
    , m_grade(grade)
{
    grade->setDataset(dm.PS_Ptrd);
    grade->setColumns({{QStringLiteral("CODCH"), QStringLiteral("Código")},
                       {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")}});
    grade->setFixedHeight(152);
    grade->hide();
    edit->installEventFilter(this);
    connect(edit, &QLineEdit::textEdited, this, [this] { pesquisa(); });
    connect(grade, &QAbstractItemView::clicked, this, [this] {
        m_grade->hide();
        if (aoEscolher)
            aoEscolher(true);
    });
}

void PesquisaItem::pesquisa()
{
    const bool vazio = m_edit->text().trimmed().isEmpty();
    pesquisaItens(m_dm, m_edit->text());
    m_grade->setVisible(!vazio);
}

bool PesquisaItem::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_edit)
        return false;
    if (event->type() == QEvent::FocusIn && !m_edit->text().trimmed().isEmpty()) {
        pesquisa();
    } else if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent *>(event)->key();
        Dataset *p = m_dm.PS_Ptrd;
        if (k == Qt::Key_Up || k == Qt::Key_Down) {
            if (p->isOpen())
                k == Qt::Key_Up ? p->prior() : p->next();
            return true;
        }
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            m_grade->hide();
            if (aoEscolher)
                aoEscolher(false);
            return true;
        }
    }
    return false;
}

// --- monthly inputs -------------------------------------------------------------

PaginasMovimento::PaginasMovimento(TDM &dm, ContextoPessoal contexto, kx::ui::DataGrid *lista, QWidget *parent)
    : QTabWidget(parent)
    , m_dm(dm)
    , m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("PageControl2"));
    TabLis_mov = nomeado(new QWidget(this), "TabLis_mov");
    TabEdi_mov = nomeado(new QWidget(this), "TabEdi_mov");
    TabSheet4 = nomeado(new QWidget(this), "TabSheet4");
    addTab(TabLis_mov, QStringLiteral("Listagem"));
    addTab(TabEdi_mov, QStringLiteral("Edição"));
    addTab(TabSheet4, QStringLiteral("Captura Movimentação Mês Anterior"));

    auto *ll = new QVBoxLayout(TabLis_mov);
    lista->setParent(TabLis_mov);
    lista->setColumns({{QStringLiteral("CODCH"), QStringLiteral("C CH")},
                       {QStringLiteral("descricao"), QStringLiteral("Descrição")},
                       {QStringLiteral("vi"), QStringLiteral("Vi")},
                       {QStringLiteral("un"), QStringLiteral("UN")},
                       {QStringLiteral("QTD"), QStringLiteral("QTD/VR")},
                       {QStringLiteral("FIXO"), QStringLiteral("Fixo")},
                       {QStringLiteral("COD_TOMADOR"), QStringLiteral("TOMADOR")}});
    // columns as wide as what they show, so that the amounts fit beside the employees' list
    lista->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ll->addWidget(lista);
    auto *lb = new QHBoxLayout;
    btnInc_mov = botao(TabLis_mov, lb, "btnInc_mov", QStringLiteral("Inc"));
    btnAlt_mov = botao(TabLis_mov, lb, "btnAlt_mov", QStringLiteral("Alt"));
    btnExc_mov = botao(TabLis_mov, lb, "btnExc_mov", QStringLiteral("Exc"));
    btnCaptura = botao(TabLis_mov, lb, "btnCaptura", QStringLiteral("Captura"));
    lb->addStretch();
    ll->addLayout(lb);

    auto *le = new QVBoxLayout(TabEdi_mov);
    auto *lc = new QHBoxLayout;
    edtCodch = nomeado(new QLineEdit(TabEdi_mov), "edtCodch");
    edtCodch->setToolTip(QStringLiteral("Digite o Código ou Descrição do Contra-Cheque e tecle Enter para pesquisar"));
    lc->addWidget(edtCodch);
    BitBtn5 = botao(TabEdi_mov, lc, "BitBtn5", QStringLiteral("..."));
    le->addLayout(lc);
    GridMov = nomeado(new kx::ui::DataGrid(TabEdi_mov), "GridMov");
    le->addWidget(GridMov);
    lblItem = nomeado(new QLabel(TabEdi_mov), "lblItem");
    le->addWidget(lblItem);
    auto *lq = new QHBoxLayout;
    edtMov = nomeado(new QLabel(QStringLiteral("Digite o Salário :"), TabEdi_mov), "edtMov");
    DBEdit14 = nomeado(new QLineEdit(TabEdi_mov), "DBEdit14");
    lq->addWidget(edtMov);
    lq->addWidget(DBEdit14);
    le->addLayout(lq);
    DBRadioGroup4 = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Fixa p/ o mês seguinte "),
                                                   {QStringLiteral("Sim"), QStringLiteral("Não")}, TabEdi_mov),
                            "DBRadioGroup4");
    DBRadioGroup4->setColumns(2);
    le->addWidget(DBRadioGroup4);
    DBLookupComboBox11 = nomeado(new QComboBox(TabEdi_mov), "DBLookupComboBox11");
    DBLookupComboBox11->setMaxVisibleItems(30);
    le->addWidget(DBLookupComboBox11);
    Memo4 = nomeado(new QLabel(QStringLiteral("Atenção: Ao escolher o Salário Horista p/ pagar o mês, é preciso:\n"
                                              "1) no cadastro do sindicato, um piso do tipo 'H' com o valor da hora;\n"
                                              "2) no cadastro do empregado, marcar que usa piso do sindicato\n"
                                              "   e escolher esse piso;\n"
                                              "3) digitar aqui a quantidade de horas trabalhadas."),
                               TabEdi_mov),
                    "Memo4");
    Memo4->hide();
    le->addWidget(Memo4);
    auto *lg = new QHBoxLayout;
    lg->addStretch();
    btnCon_mov = botao(TabEdi_mov, lg, "btnCon_mov", QStringLiteral("&Confirma"));
    btnDes_mov = botao(TabEdi_mov, lg, "btnDes_mov", QStringLiteral("&Desiste"));
    le->addLayout(lg);
    le->addStretch();

    auto *lcap = new QFormLayout(TabSheet4);
    cp_cap = nomeado(new kx::ui::MaskedEdit(TabSheet4), "cp_cap");
    cp_cap->setEditMask(QStringLiteral("99/9999;1;_"));
    lcap->addRow(QStringLiteral("Digite o mês/ano que você quer capturar (MM/AAAA):"), cp_cap);
    rd_cap = nomeado(new kx::ui::RadioGroup(QStringLiteral("Capturando Movimentação de outro mês"),
                                            {QStringLiteral("Todos"), QStringLiteral("Marcados")}, TabSheet4),
                     "rd_cap");
    rd_cap->setItemIndex(0);
    lcap->addRow(rd_cap);
    cb_cap_fixo = nomeado(new QCheckBox(QStringLiteral("Captura somente códigos fixos ?"), TabSheet4), "cb_cap_fixo");
    cb_cap_fixo->setChecked(true);
    lcap->addRow(cb_cap_fixo);
    auto *lbc = new QHBoxLayout;
    btnCon_cap = botao(TabSheet4, lbc, "btnCon_cap", QStringLiteral("Confirma"));
    btnDes_cap = botao(TabSheet4, lbc, "btnDes_cap", QStringLiteral("&Desiste"));
    lcap->addRow(lbc);

    m_busca = new PesquisaItem(dm, edtCodch, GridMov);
    m_busca->aoEscolher = [this](bool clique) { pegaItem(clique); };
    aoSair(edtCodch, [this] { Memo4->setVisible(edtCodch->text().trimmed() == QLatin1String("102")); });
    connect(DBEdit14, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString s = semPontos(t);
        if (s != t)
            DBEdit14->setText(s);
    });
    aoSair(DBEdit14, [this] { DBEdit14Exit(); });
    connect(BitBtn5, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TTF_Ptrd"), QStringLiteral("Códigos do Contra-Cheque"), this, 1);
        pegaItem(true);
    });
    connect(btnInc_mov, &QPushButton::clicked, this, &PaginasMovimento::btnInc_movClick);
    connect(btnAlt_mov, &QPushButton::clicked, this, &PaginasMovimento::btnAlt_movClick);
    connect(btnExc_mov, &QPushButton::clicked, this, &PaginasMovimento::btnExc_movClick);
    connect(btnCon_mov, &QPushButton::clicked, this, &PaginasMovimento::btnCon_movClick);
    connect(btnDes_mov, &QPushButton::clicked, this, &PaginasMovimento::btnDes_movClick);
    connect(btnCaptura, &QPushButton::clicked, this, [this] {
        TabSheet4->setEnabled(true);
        setCurrentWidget(TabSheet4);
        TabSheet4Show();
    });
    connect(btnCon_cap, &QPushButton::clicked, this, &PaginasMovimento::btnCon_capClick);
    connect(btnDes_cap, &QPushButton::clicked, this, &PaginasMovimento::listagem);
    listagem();
}

void PaginasMovimento::listagem()
{
    setCurrentWidget(TabLis_mov);
    TabLis_mov->setEnabled(true);
    TabEdi_mov->setEnabled(false);
    TabSheet4->setEnabled(false);
    for (QPushButton *b : {btnInc_mov, btnAlt_mov, btnExc_mov, btnCaptura})
        b->setEnabled(true);
    btnCon_mov->setEnabled(false);
    btnDes_mov->setEnabled(false);
    edtCodch->clear();
    if (Label78)
        Label78->setVisible(textoDeEntrada(m_dm.PS_Folha, "MSIND") == QLatin1String("S"));
}

void PaginasMovimento::edicao()
{
    setCurrentWidget(TabEdi_mov);
    TabEdi_mov->setEnabled(true);
    TabLis_mov->setEnabled(false);
    for (QPushButton *b : {btnInc_mov, btnAlt_mov, btnExc_mov, btnCaptura})
        b->setEnabled(false);
    btnCon_mov->setEnabled(true);
    btnDes_mov->setEnabled(true);
    // The service takers of the company, when it has any.
    const bool tomadores = m_ctx.temTomadores && m_ctx.temTomadores();
    DBLookupComboBox11->setVisible(tomadores);
    if (tomadores && DBLookupComboBox11->count() == 0) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select COD_TOMADOR from P_TOMADOR where COD_EMP = :emp order by COD_TOMADOR"));
        q.setParams({{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))}});
        DBLookupComboBox11->addItem(QString());
        for (q.open(); !q.eof(); q.next())
            DBLookupComboBox11->addItem(q.value(0).toString().trimmed());
    }
    Memo4->setVisible(textoDeEntrada(m_dm.PS_Mov, "CODCH") == QLatin1String("102"));
}

void PaginasMovimento::btnInc_movClick()
{
    Dataset *mov = m_dm.PS_Mov;
    if (!mov->isOpen() || !m_dm.PS_Folha->isOpen() || !m_dm.PS_Folha->hasCurrentRow())
        return;
    const QString tomador = textoDeEntrada(mov, "COD_TOMADOR");
    edicao();
    mov->append();
    DBLookupComboBox11->setCurrentText(DBLookupComboBox11->isVisible() ? tomador : QString());
    DBEdit14->clear();
    DBRadioGroup4->setItemIndex(-1);
    lblItem->clear();
    edtMov->setText(QStringLiteral("Digite o Salário :"));
    edtCodch->setFocus();
}

void PaginasMovimento::btnAlt_movClick()
{
    Dataset *mov = m_dm.PS_Mov;
    if (!mov->isOpen() || !mov->hasCurrentRow())
        return;
    edicao();
    mov->edit();
    DBLookupComboBox11->setCurrentText(textoDeEntrada(mov, "COD_TOMADOR"));
    DBRadioGroup4->setItemIndex(textoDeEntrada(mov, "FIXO") == QLatin1String("S") ? 0 : 1);
    const Field *qtd = mov->field(QStringLiteral("QTD"));
    DBEdit14->setText(qtd->isNull() ? QString() : FormatFloat(QStringLiteral("0.##"), qtd->asDouble()));
    reabreItens(m_dm);
    if (m_dm.PS_Ptrd->locate(QStringLiteral("CODCH"), mov->value(QStringLiteral("CODCH"))))
        mostraPrompt(true);
    lblItem->setText(itemAtual(m_dm));
    DBEdit14->setFocus();
}

void PaginasMovimento::btnExc_movClick()
{
    Dataset *mov = m_dm.PS_Mov;
    if (!mov->isOpen() || !mov->hasCurrentRow() || !dialogs().confirm(QStringLiteral("Elimina o registro corrente ?")))
        return;
    mov->remove();
    m_dm.Tran_Main->commitRetaining();
}

void PaginasMovimento::mostraPrompt(bool editando)
{
    Dataset *p = m_dm.PS_Ptrd;
    edtMov->setText(promptQuantidade(textoDeEntrada(p, "UN"), textoDeEntrada(p, "GPROV"), editando));
}

void PaginasMovimento::pegaItem(bool clique)
{
    Dataset *p = m_dm.PS_Ptrd;
    if (!p->isOpen() || !p->hasCurrentRow())
        return;
    const QString fixa = textoDeEntrada(p, "FIXA");
    DBRadioGroup4->setItemIndex(fixa == QLatin1String("S") ? 0 : (fixa == QLatin1String("N") ? 1 : -1));
    lblItem->setText(itemAtual(m_dm));
    edtCodch->setText(textoDeEntrada(p, "CODCH"));

    // The union floor fills the salary items of an employee paid by it.
    Dataset *f = m_dm.PS_Folha;
    std::optional<QuantidadePiso> piso;
    QString sindicato, descricao, tipo;
    double valor = 0;
    if (textoDeEntrada(f, "MSIND") == QLatin1String("S") && !textoDeEntrada(f, "CDPISO").isEmpty()) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select p.DESCR, p.VALOR, p.TIPOPG, s.NOMESIND from O_PISO p "
                                "left join O_SIND s on s.CDSIND = p.CDSIND where p.CDSIND = :s and p.CDPISO = :p"));
        q.setParams({{QStringLiteral("s"), textoDeEntrada(f, "CDSIND")}, {QStringLiteral("p"), textoDeEntrada(f, "CDPISO")}});
        q.open();
        if (!q.eof()) {
            descricao = q.value(0).toString().trimmed();
            valor = q.value(1).toDouble();
            tipo = q.value(2).toString().trimmed();
            sindicato = q.value(3).toString().trimmed();
            piso = quantidadePeloPiso(textoDeEntrada(p, "CODCH"), true, textoDeEntrada(f, "CDPISO"), tipo, valor);
        }
    }
    if (piso) {
        edtMov->setText(piso->prompt);
        DBEdit14->setText(FormatFloat(QStringLiteral("0.##"), piso->qtd));
        if (piso->mostraPiso && Label78)
            Label78->setText(sindicato + QStringLiteral(" => ") + textoDeEntrada(f, "CDPISO") + QStringLiteral(" - ") + descricao +
                             QStringLiteral(" - ") + FormatFloat(QStringLiteral("#,##0.00"), valor).rightJustified(12) +
                             QStringLiteral(" p/ ") + tipo);
    } else {
        if (unidadeComQuantidadePadrao(textoDeEntrada(p, "UN"))) {
            const Field *perc = p->field(QStringLiteral("PERC"));
            DBEdit14->setText(perc->isNull() ? QString() : FormatFloat(QStringLiteral("0.##"), perc->asDouble()));
        }
        mostraPrompt(false);
    }
    Memo4->setVisible(textoDeEntrada(p, "CODCH") == QLatin1String("102"));
    if (clique)
        DBEdit14->setFocus();
    else
        DBRadioGroup4->setFocus();
}

void PaginasMovimento::DBEdit14Exit()
{
    if (textoDeEntrada(m_dm.PS_Ptrd, "UN") != QLatin1String("D"))
        return;
    if (const auto q = quantidadeDigitada(DBEdit14->text(), QStringLiteral("D")))
        DBEdit14->setText(FormatFloat(QStringLiteral("0"), *q));
}

void PaginasMovimento::btnCon_movClick()
{
    Dataset *mov = m_dm.PS_Mov;
    const bool gravou = gravaComAviso([this, mov] {
        const QString texto = DBEdit14->text().trimmed();
        std::optional<double> qtd;
        if (!texto.isEmpty()) {
            qtd = quantidadeDigitada(texto, textoDeEntrada(m_dm.PS_Ptrd, "UN"));
            if (!qtd)
                throw EConvertError(QStringLiteral("'%1' não é um valor válido").arg(texto).toStdString());
        }
        if (mov->state() == Dataset::State::Browse)
            mov->edit();
        mov->setValue(QStringLiteral("CODCH"), m_dm.PS_Ptrd->value(QStringLiteral("CODCH")));
        mov->setValue(QStringLiteral("QTD"), qtd ? QVariant(*qtd) : QVariant(QMetaType(QMetaType::Double)));
        const int fixo = DBRadioGroup4->itemIndex();
        mov->setValue(QStringLiteral("FIXO"), fixo < 0 ? QVariant(QMetaType(QMetaType::QString))
                                                      : QVariant(fixo == 0 ? QStringLiteral("S") : QStringLiteral("N")));
        if (DBLookupComboBox11->isVisible()) {
            const QString t = DBLookupComboBox11->currentText().trimmed();
            mov->setValue(QStringLiteral("COD_TOMADOR"), t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t));
        }
        mov->setValue(QStringLiteral("DATAM"), QDateTime(m_ctx.fimMes(), QTime()));
        mov->setValue(QStringLiteral("MAT"), m_dm.PS_Folha->value(QStringLiteral("MAT")));
        mov->post();
        m_dm.Tran_Main->commitRetaining();
    });
    if (!gravou)
        return;
    reabreItens(m_dm);
    if (m_ctx.atualiza)
        m_ctx.atualiza();
    listagem();
}

void PaginasMovimento::btnDes_movClick()
{
    Dataset *mov = m_dm.PS_Mov;
    if (mov->state() != Dataset::State::Browse)
        mov->cancel();
    reabreItens(m_dm);
    if (m_ctx.atualiza)
        m_ctx.atualiza();
    listagem();
}

void PaginasMovimento::TabSheet4Show()
{
    const QDate anterior = m_ctx.fimMes().addMonths(-1);
    cp_cap->setValue(anterior.toString(QStringLiteral("MM/yyyy")));
}

void PaginasMovimento::btnCon_capClick()
{
    const QDate fonte = QDate::fromString(QStringLiteral("01/") + cp_cap->editText(), QStringLiteral("dd/MM/yyyy"));
    if (!fonte.isValid()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("Digite o mês/ano que você quer capturar (MM/AAAA)."));
        cp_cap->setFocus();
        return;
    }
    Captura c;
    c.mesFonte = fonte;
    c.fimMes = m_ctx.fimMes();
    c.soFixos = cb_cap_fixo->isChecked();
    if (rd_cap->itemIndex() == 1) {
        if (marcados)
            c.matriculas = marcados();
    } else if (todos) {
        c.matriculas = todos();
    }
    const ResultadoCaptura r = capturaMovimentacao(m_dm, c, [](const QStringList &mats) {
        return dialogs().confirm(PerguntaSubstituir.arg(mats.join(QStringLiteral(", "))));
    });
    if (!r.recusa.isEmpty())
        dialogs().message(MessageKind::Warning, r.recusa);
    listagem();
    if (m_ctx.atualiza)
        m_ctx.atualiza();
}

// --- result lines typed by hand -------------------------------------------------

PaginasProventos::PaginasProventos(TDM &dm, ContextoPessoal contexto, kx::ui::DataGrid *lista, QWidget *parent)
    : QTabWidget(parent)
    , m_dm(dm)
    , m_ctx(std::move(contexto))
{
    setObjectName(QStringLiteral("PageControl3"));
    TabLis_prov = nomeado(new QWidget(this), "TabLis_prov");
    TabEdi_prov = nomeado(new QWidget(this), "TabEdi_prov");
    addTab(TabLis_prov, QStringLiteral("Listagem"));
    addTab(TabEdi_prov, QStringLiteral("Edição"));
    auto *ll = new QVBoxLayout(TabLis_prov);
    lista->setParent(TabLis_prov);
    lista->setColumns({{QStringLiteral("TIPO"), QStringLiteral("Tp")},
                       {QStringLiteral("CODCH"), QStringLiteral("C.Ch")},
                       {QStringLiteral("COMP"), QStringLiteral("Comp")},
                       {QStringLiteral("REFERENCIA"), QStringLiteral("Ref.")},
                       {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                       {QStringLiteral("GPSP"), QStringLiteral("Data Pgto")},
                       {QStringLiteral("COD_TOMADOR"), QStringLiteral("Tomador")}});
    lista->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    ll->addWidget(lista);

    auto *le = new QVBoxLayout(TabEdi_prov);
    auto *lc = new QHBoxLayout;
    lc->addWidget(new QLabel(QStringLiteral("Cód CH :"), TabEdi_prov));
    edtCodchp = nomeado(new QLineEdit(TabEdi_prov), "edtCodchp");
    lc->addWidget(edtCodchp);
    BitBtn1 = botao(TabEdi_prov, lc, "BitBtn1", QStringLiteral("..."));
    le->addLayout(lc);
    GridProv = nomeado(new kx::ui::DataGrid(TabEdi_prov), "GridProv");
    le->addWidget(GridProv);
    lblItem = nomeado(new QLabel(TabEdi_prov), "lblItemProv");
    le->addWidget(lblItem);
    auto *form = new QFormLayout;
    DBEdit1 = nomeado(new QLineEdit(TabEdi_prov), "DBEdit1");
    DBEdit1->setMaxLength(6);
    DBEdit3 = nomeado(new QLineEdit(TabEdi_prov), "DBEdit3");
    DBEdit3->setMaxLength(5);
    DBEdit2 = nomeado(new QLineEdit(TabEdi_prov), "DBEdit2");
    DBEdit175 = nomeado(new kx::ui::MaskedEdit(TabEdi_prov), "DBEdit175");
    DBEdit175->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    form->addRow(QStringLiteral("Complemento :"), DBEdit1);
    form->addRow(QStringLiteral("Referência :"), DBEdit3);
    form->addRow(QStringLiteral("Valor :"), DBEdit2);
    form->addRow(QStringLiteral("Data Pgto :"), DBEdit175);
    le->addLayout(form);
    DBRadioGroup6 = nomeado(
        new kx::ui::RadioGroup(QStringLiteral(" Tipo de Provento "),
                               {QStringLiteral("Mensal (M)"), QStringLiteral("Rescisão (R)"), QStringLiteral("Férias (F)"),
                                QStringLiteral("Décimo Terceiro (D)"), QStringLiteral("Adiant. Salarial (A)"),
                                QStringLiteral("Quinzena (Q)"), QStringLiteral("Diferença Salarial (B)"),
                                QStringLiteral("Afastamento (S)"), QStringLiteral("Pro-Labore (P)"),
                                QStringLiteral("Branco( )"), QStringLiteral("Resc. Complem. (T)")},
                               TabEdi_prov),
        "DBRadioGroup6");
    DBRadioGroup6->setColumns(3);
    le->addWidget(DBRadioGroup6);
    auto *lg = new QHBoxLayout;
    lg->addStretch();
    btnCon_prov = botao(TabEdi_prov, lg, "btnCon_prov", QStringLiteral("&Confirma"));
    btnDes_prov = botao(TabEdi_prov, lg, "btnDes_prov", QStringLiteral("&Desiste"));
    le->addLayout(lg);
    le->addStretch();

    auto *busca = new PesquisaItem(dm, edtCodchp, GridProv);
    busca->aoEscolher = [this](bool) {
        mostraItem(true);
        DBEdit1->setFocus();
    };
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        ModuleRegistry::abre(QStringLiteral("TTF_Ptrd"), QStringLiteral("Códigos do Contra-Cheque"), this, 1);
        mostraItem(true);
    });
    connect(DBEdit2, &QLineEdit::textEdited, this, [this](const QString &t) {
        const QString s = semPontos(t);
        if (s != t)
            DBEdit2->setText(s);
    });
    connect(DBRadioGroup6, &kx::ui::RadioGroup::itemClicked, this, [this] { DBRadioGroup6Click(); });
    connect(btnCon_prov, &QPushButton::clicked, this, &PaginasProventos::btnCon_provClick);
    connect(btnDes_prov, &QPushButton::clicked, this, &PaginasProventos::btnDes_provClick);
    listagem();
}

namespace {
const char TiposProvento[] = {'M', 'R', 'F', 'D', 'A', 'Q', 'B', 'S', 'P', ' ', 'T'};
}

void PaginasProventos::listagem()
{
    setCurrentWidget(TabLis_prov);
    TabLis_prov->setEnabled(true);
    TabEdi_prov->setEnabled(false);
    const bool aberto = !m_ctx.mesAberto || m_ctx.mesAberto();
    for (QPushButton *b : std::as_const(botoes))
        b->setEnabled(aberto);
    edtCodchp->clear();
}

void PaginasProventos::edicao()
{
    setCurrentWidget(TabEdi_prov);
    TabEdi_prov->setEnabled(true);
    TabLis_prov->setEnabled(false);
    for (QPushButton *b : std::as_const(botoes))
        b->setEnabled(false);
    btnCon_prov->setEnabled(true);
    btnDes_prov->setEnabled(true);
}

void PaginasProventos::mostraItem(bool mostra)
{
    lblItem->setVisible(mostra);
    lblItem->setText(mostra ? itemAtual(m_dm) : QString());
}

void PaginasProventos::btnInc_provClick()
{
    Dataset *prov = m_dm.PS_Prov;
    if (!prov->isOpen() || !m_dm.PS_Folha->isOpen() || !m_dm.PS_Folha->hasCurrentRow())
        return;
    // The service taker of the employee's inputs: the last one given wins.
    QString tomador;
    Dataset *mov = m_dm.PS_Mov;
    if (m_ctx.temTomadores && m_ctx.temTomadores() && mov->isOpen()) {
        for (int r = 0; r < mov->recordCount(); ++r) {
            const QString t = mov->valueAt(r, mov->field(QStringLiteral("COD_TOMADOR"))->index()).toString().trimmed();
            if (!t.isEmpty())
                tomador = t;
        }
    }
    edicao();
    prov->append();
    if (!tomador.isEmpty())
        prov->setValue(QStringLiteral("COD_TOMADOR"), tomador);
    for (QLineEdit *e : {DBEdit1, DBEdit3, DBEdit2})
        e->clear();
    DBEdit175->setValue(QString());
    DBRadioGroup6->setItemIndex(-1);
    mostraItem(false);
    edtCodchp->setFocus();
}

void PaginasProventos::btnAlt_provClick()
{
    Dataset *prov = m_dm.PS_Prov;
    if (!prov->isOpen() || !prov->hasCurrentRow())
        return;
    edicao();
    prov->edit();
    DBEdit1->setText(textoDeEntrada(prov, "COMP"));
    DBEdit3->setText(textoDeEntrada(prov, "REFERENCIA"));
    const Field *valor = prov->field(QStringLiteral("VALOR"));
    DBEdit2->setText(valor->isNull() ? QString() : FormatFloat(QStringLiteral("0.00"), valor->asDouble()));
    const Field *gpsp = prov->field(QStringLiteral("GPSP"));
    DBEdit175->setValue(gpsp->isNull() ? QString() : gpsp->asDate().toString(QStringLiteral("dd/MM/yyyy")));
    const QString tipo = prov->field(QStringLiteral("TIPO"))->asString();
    int indice = -1;
    for (int i = 0; i < int(sizeof TiposProvento); ++i)
        if (!tipo.isEmpty() && tipo.at(0) == QLatin1Char(TiposProvento[i]))
            indice = i;
    DBRadioGroup6->setItemIndex(indice);
    reabreItens(m_dm);
    m_dm.PS_Ptrd->locate(QStringLiteral("CODCH"), prov->value(QStringLiteral("CODCH")));
    mostraItem(true);
    edtCodchp->setFocus();
}

void PaginasProventos::DBRadioGroup6Click()
{
    // The salary advance picks its item without a code typed.
    if (DBRadioGroup6->itemIndex() == 4) {
        reabreItens(m_dm);
        m_dm.PS_Ptrd->locate(QStringLiteral("GPROV"), QStringLiteral("AD"));
        mostraItem(true);
        DBEdit2->setFocus();
    } else {
        edtCodchp->setFocus();
    }
}

void PaginasProventos::btnCon_provClick()
{
    Dataset *prov = m_dm.PS_Prov;
    ValorLinha lido = ValorLinha::Ok;
    const bool gravou = gravaComAviso([this, prov, &lido] {
        if (prov->state() == Dataset::State::Browse)
            prov->edit();
        const int tipo = DBRadioGroup6->itemIndex();
        prov->setValue(QStringLiteral("TIPO"), tipo < 0 ? QVariant(QMetaType(QMetaType::QString))
                                                        : QVariant(QString(QLatin1Char(TiposProvento[tipo]))));
        const auto texto = [](QLineEdit *e) {
            const QString t = e->text().trimmed();
            return t.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(t);
        };
        prov->setValue(QStringLiteral("COMP"), texto(DBEdit1));
        prov->setValue(QStringLiteral("REFERENCIA"), texto(DBEdit3));
        if (DBEdit175->isBlank()) {
            prov->setValue(QStringLiteral("GPSP"), QVariant(QMetaType(QMetaType::QDate)));
        } else {
            const QDate d = QDate::fromString(DBEdit175->editText(), QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(DBEdit175->editText()).toStdString());
            prov->setValue(QStringLiteral("GPSP"), QDateTime(d, QTime()));
        }
        lido = confirmaLinha(m_dm, DBEdit2->text(), m_ctx.fimMes());
    });
    if (!gravou)
        return;
    if (lido == ValorLinha::Negativo) {
        dialogs().message(MessageKind::Warning, MsgValorNegativo);
        DBEdit2->setFocus();
        return;
    }
    if (lido == ValorLinha::Invalido) {
        dialogs().message(MessageKind::Error, MsgErroGravacao);
        DBEdit2->setFocus();
        return;
    }
    listagem();
    reabreItens(m_dm);
    if (m_ctx.atualiza)
        m_ctx.atualiza();
}

void PaginasProventos::btnDes_provClick()
{
    Dataset *prov = m_dm.PS_Prov;
    if (prov->state() != Dataset::State::Browse)
        prov->cancel();
    m_dm.Tran_Main->commitRetaining();
    listagem();
}

} // namespace kx::payroll
