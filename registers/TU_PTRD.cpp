#include "registers/TU_PTRD.h"

#include "common/KordexIni.h"
#include "data/DeletionLog.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/TU_PtrdRegras.h"
#include "registers/TU_Rubrica.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::MessageKind;

namespace {
const QString Selecao = QStringLiteral("select * from P_PTRD");

QString texto(Dataset *ds, const char *campo)
{
    return ds->field(QString::fromLatin1(campo))->asString();
}

const QList<QPair<QString, QString>> ColunasLista = {
    {QStringLiteral("CODCH"), QStringLiteral("Código")},
    {QStringLiteral("DESCRICAO"), QStringLiteral("  Descrição")},
    {QStringLiteral("RUBRICA_ESOCIAL"), QStringLiteral("Rub.eSocial")},
    {QStringLiteral("GPROV"), QStringLiteral("Grupo")},
    {QStringLiteral("UN"), QString()},
    {QStringLiteral("DESCUN"), QStringLiteral("Unidade")},
    {QStringLiteral("INSS"), QString()},
    {QStringLiteral("FGTS"), QString()},
    {QStringLiteral("IR"), QString()},
    {QStringLiteral("VERBAS_INFO"), QStringLiteral("VI")},
    {QStringLiteral("ACMHE"), QString()},
    {QStringLiteral("PERALT"), QString()},
};

// The lists show the unit's description, looked up in P_UN as the data
// module does for PS_Ptrd; a dataset with a lookup holds declared fields only.
void declaraUnidade(Dataset *lista)
{
    if (!DM->PS_UN->isOpen())
        DM->PS_UN->open();
    if (lista->findField(QStringLiteral("DESCUN")))
        return;
    for (const QString &coluna : DM->DB_Main->tableColumns(QStringLiteral("P_PTRD")))
        lista->addField(coluna, FieldType::Unknown);
    lista->addLookupField(QStringLiteral("DESCUN"), DM->PS_UN, QStringLiteral("UN"), QStringLiteral("COD_UN"),
                          QStringLiteral("DESCRICAO"), FieldType::Unknown);
}

BarraRegistro::Opcoes opcoes()
{
    BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Tabela de Proventos");
    o.pesquisa = QStringLiteral("  LISTAGEM  ");
    o.cadastro = QStringLiteral("  CADASTRO  ");
    o.movimentos = false;
    o.mostraTitulo = false;
    return o;
}

QList<QPair<QString, QString>> pares(const QStringList &legendas, const QStringList &codigos)
{
    QList<QPair<QString, QString>> r;
    for (int i = 0; i < legendas.size(); ++i)
        r.append({legendas[i], codigos[i]});
    return r;
}
} // namespace

TTF_Ptrd::TTF_Ptrd(QWidget *parent)
    : FormRegistro(QStringLiteral("TF_Ptrd"), opcoes(), &TDM::PS_Ptrd, parent)
{
    Dataset *ptrd = DM->PS_Ptrd;
    Button1 = new QPushButton(QStringLiteral("Senha para Permitir Alterar"), Barra->PanelTopo);
    Button1->setAutoDefault(false);
    Barra->LayoutBotoes->insertWidget(Barra->LayoutBotoes->indexOf(btnFec) + 1, Button1);
    AbreTabelas = new QPushButton(QStringLiteral("AbreTabelas"), this);
    AbreTabelas->hide();
    connect(Button1, &QPushButton::clicked, this, &TTF_Ptrd::Button1Click);
    connect(AbreTabelas, &QPushButton::clicked, this, &TTF_Ptrd::AbreTabelasClick);

    auto *pes = new QGroupBox(QStringLiteral("  Pesquisar -  Código ou parte da Descrição  "), this);
    edtPes = new QLineEdit(pes);
    (new QHBoxLayout(pes))->addWidget(edtPes);
    auto *l = static_cast<QVBoxLayout *>(layout());
    l->insertWidget(l->indexOf(PageControl1), pes);
    connect(edtPes, &QLineEdit::textChanged, this, &TTF_Ptrd::edtPesChange);

    TabLis = TabPesquisa;
    TabCad = TabCadastro;
    auto *ll = new QHBoxLayout(TabLis);
    QRendimentos = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QRendimentos"), this);
    QDescontos = new Dataset(DM->DB_Main, DM->Tran_Main, QStringLiteral("QDescontos"), this);
    auto lista = [this, ll](const QString &titulo, Dataset *ds) {
        auto *g = new QGroupBox(titulo, TabLis);
        auto *grade = new kx::ui::DataGrid(g);
        grade->setDataset(ds);
        grade->installEventFilter(this);
        grade->viewport()->installEventFilter(this);
        (new QVBoxLayout(g))->addWidget(grade);
        ll->addWidget(g);
        return grade;
    };
    DBGrid1 = lista(QStringLiteral("  RENDIMENTOS -  100 à 499 - Clique com o botão direito para mais detalhes  "),
                    QRendimentos);
    DBGrid2 = lista(QStringLiteral("  DESCONTOS - 500 à 999 - Clique com o botão direito para mais detalhes  "),
                    QDescontos);

    auto *cad = new QGridLayout(TabCad);
    auto *dados = new QFormLayout;
    auto edit = [this, ptrd, dados](const QString &rotulo, const QString &campo) {
        auto *e = new kx::ui::DataEdit(TabCad);
        e->bind(ptrd, campo);
        dados->addRow(rotulo, e);
        return e;
    };
    DBEdit4 = edit(QStringLiteral("Código :"), QStringLiteral("CODCH"));
    btnCod = new QPushButton(QStringLiteral("Alterar Código"), TabCad);
    dados->addRow(QString(), btnCod);
    connect(btnCod, &QPushButton::clicked, this, &TTF_Ptrd::btnCodClick);
    edtDescricao = edit(QStringLiteral("Descrição :"), QStringLiteral("DESCRICAO"));
    edtDescr = edit(QStringLiteral("Descrição Resumida :"), QStringLiteral("DESCR"));
    edtPerc = edit(QStringLiteral("Percentual :"), QStringLiteral("PERC"));
    edtRubrica = edit(QStringLiteral("Rubrica Homolognet:"), QStringLiteral("RUBRICA"));
    DBLookupRubrica = new kx::ui::DataComboBox(TabCad);
    DBLookupRubrica->bind(ptrd, QStringLiteral("RUBRICA_ESOCIAL"));
    lblRubricaTitulo = new QLabel(TabCad);
    lblRubricaTitulo->setWordWrap(true);
    Button2 = new QPushButton(QStringLiteral("..."), TabCad);
    connect(Button2, &QPushButton::clicked, this, &TTF_Ptrd::Button2Click);
    connect(DBLookupRubrica, &QComboBox::currentIndexChanged, this, &TTF_Ptrd::mostraRubrica);
    auto *rub = new QHBoxLayout;
    rub->addWidget(DBLookupRubrica, 1);
    rub->addWidget(Button2);
    dados->addRow(QStringLiteral("Rubrica eSocial:"), rub);
    dados->addRow(QString(), lblRubricaTitulo);
    chkVerbasInfo = new QCheckBox(QStringLiteral("Verbas Informativas (Valores não pagos, apenas informativo)"), TabCad);
    dados->addRow(QString(), chkVerbasInfo);
    cad->addLayout(dados, 0, 0, 3, 1);

    auto grupo = [this](const QString &titulo) { return new QGroupBox(titulo, TabCad); };
    auto combo = [this, ptrd](QGroupBox *g, const QString &campo, const QList<QPair<QString, QString>> &itens) {
        auto *c = new kx::ui::DataComboBox(g);
        c->setItems(itens);
        c->bind(ptrd, campo);
        (new QVBoxLayout(g))->addWidget(c);
        return c;
    };
    auto marca = [this, ptrd](QGroupBox *g, const QString &rotulo, const QString &campo, const QString &desmarcado) {
        auto *c = new kx::ui::DataCheckBox(g);
        c->setText(rotulo);
        c->setValues(QStringLiteral("S"), desmarcado);
        c->bind(ptrd, campo);
        if (!g->layout())
            new QVBoxLayout(g);
        g->layout()->addWidget(c);
        return c;
    };
    GroupTipo = grupo(QStringLiteral(" Tipo Provento "));
    DBRadioGroup8 = combo(GroupTipo, QStringLiteral("RD"),
                          {{QStringLiteral("Rendimento"), QStringLiteral("R")}, {QStringLiteral("Desconto"), QStringLiteral("D")}});
    GroupUnidade = grupo(QStringLiteral(" Unidade "));
    DBRadioGroup10 = combo(GroupUnidade, QStringLiteral("UN"), pares(ptrd::legendasUnidades(), ptrd::unidades()));
    GroupGrupo = grupo(QStringLiteral(" Grupo do Provento "));
    DBRadioGroup6 = combo(GroupGrupo, QStringLiteral("GPROV"), pares(ptrd::legendasGrupos(), ptrd::grupos()));
    GroupMedia = grupo(QStringLiteral(" Cálculo de Média (13SL FE) "));
    DBRadioGroupMedia = combo(GroupMedia, QStringLiteral("FE13"),
                              {{QStringLiteral("&Fixa o valor             (V)"), QStringLiteral("V")},
                               {QStringLiteral("&Calcula média          (M)"), QStringLiteral("M")},
                               {QStringLiteral("&Não calcula média   (  )"), QStringLiteral(" ")}});
    GroupIncide = grupo(QStringLiteral(" INCIDE "));
    marca(GroupIncide, QStringLiteral("INSS"), QStringLiteral("INSS"), QStringLiteral("N"));
    marca(GroupIncide, QStringLiteral("FGTS"), QStringLiteral("FGTS"), QStringLiteral("N"));
    marca(GroupIncide, QStringLiteral("IR"), QStringLiteral("IR"), QStringLiteral("N"));
    GroupAcumula = grupo(QStringLiteral(" ACUMULA "));
    marca(GroupAcumula, QStringLiteral("RAIS"), QStringLiteral("RAIS"), QStringLiteral("N"));
    marca(GroupAcumula, QStringLiteral("Repouso Semanal Remunerado"), QStringLiteral("RSR"), QStringLiteral("N"));
    GroupCompoe = grupo(QStringLiteral(" Compõe Salário Base para CALCULAR "));
    marca(GroupCompoe, QStringLiteral("Hora Extra"), QStringLiteral("ACMHE"), QStringLiteral("N"));
    marca(GroupCompoe, QStringLiteral("Adicional Noturno"), QStringLiteral("SBAN"), QStringLiteral("N"));
    marca(GroupCompoe, QStringLiteral("Contribuição Sindical"), QStringLiteral("SBSI"), QStringLiteral("N"));
    marca(GroupCompoe, QStringLiteral("Adiantamento"), QStringLiteral("SAL"), QStringLiteral("N"));
    auto *fixa = new kx::ui::DataCheckBox(TabCad);
    fixa->setText(QStringLiteral("Fixa Valor p/o Mês seguinte"));
    fixa->setValues(QStringLiteral("S"), QStringLiteral(" "));
    fixa->bind(ptrd, QStringLiteral("FIXA"));
    GroupComposicao = grupo(QStringLiteral(" Códigos para composição "));
    edtCodchr = new kx::ui::DataEdit(GroupComposicao);
    edtCodchr->bind(ptrd, QStringLiteral("CODCHR"));
    (new QVBoxLayout(GroupComposicao))->addWidget(edtCodchr);
    GroupPlano = grupo(QStringLiteral("Plano de Saude, Grupo de Provento='PS' (Dados obrigatórios para gerar Dirf)"));
    auto *plano = new QFormLayout(GroupPlano);
    auto editPlano = [this, ptrd, plano](const QString &rotulo, const QString &campo) {
        auto *e = new kx::ui::DataEdit(GroupPlano);
        e->bind(ptrd, campo);
        plano->addRow(rotulo, e);
        return e;
    };
    edtCnpjPs = editPlano(QStringLiteral("CNPJ:"), QStringLiteral("CNPJ_PS"));
    edtRazaoPs = editPlano(QStringLiteral("Razão Social:"), QStringLiteral("RAZAO_SOCIAL_PS"));
    edtAnsPs = editPlano(QStringLiteral("ANS:"), QStringLiteral("ANS_PS"));
    cad->addWidget(GroupTipo, 0, 1);
    cad->addWidget(GroupUnidade, 1, 1);
    cad->addWidget(GroupGrupo, 2, 1);
    cad->addWidget(GroupMedia, 0, 2);
    cad->addWidget(GroupIncide, 1, 2);
    cad->addWidget(GroupAcumula, 2, 2);
    cad->addWidget(GroupCompoe, 3, 0);
    cad->addWidget(fixa, 3, 1);
    cad->addWidget(GroupComposicao, 3, 2);
    cad->addWidget(GroupPlano, 4, 0, 1, 3);
    focoNovo = focoEdicao = DBEdit4;
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabCad)
            TabCadShow();
    });

    connect(DBRadioGroup6, &QComboBox::activated, this, &TTF_Ptrd::DBRadioGroup6Click);
    connect(DBRadioGroup8, &QComboBox::activated, this, &TTF_Ptrd::DBRadioGroup8Click);
    connect(DBRadioGroup10, &QComboBox::activated, this, &TTF_Ptrd::DBRadioGroup10Click);

    PanelDetalhe = new QFrame(this, Qt::Popup);
    PanelDetalhe->setFrameShape(QFrame::Box);
    lblDetalhe = new QLabel(PanelDetalhe);
    (new QVBoxLayout(PanelDetalhe))->addWidget(lblDetalhe);
    PanelDetalhe->hide();
}

TTF_Ptrd::~TTF_Ptrd() = default;

void TTF_Ptrd::FormShow()
{
    try {
        carregaRubricas();
        // Only rows left without a kind are repaired; the office's settings of
        // the other items are not rewritten at every opening.
        if (!ptrd::reparaTiposVazios(DM->DB_Main, DM->Tran_Main).isEmpty())
            DM->Tran_Main->commitRetaining();
        Dataset *ptrdDs = DM->PS_Ptrd;
        ptrdDs->close();
        ptrdDs->setSelectSql(Selecao);
        ptrdDs->open();
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    AbreTabelasClick();
    PageControl1->setCurrentWidget(TabLis);
    btnCan->setEnabled(false);
    btnSal->setEnabled(false);
    btnCod->hide();
    habilitaCalculo(false);
}

void TTF_Ptrd::carregaRubricas()
{
    Dataset *rub = DM->TS_RUBRICA;
    if (!rub->isOpen()) {
        rub->setSelectSql(QStringLiteral("SELECT * FROM T_RUBRICA ORDER BY RUBRICA_ESOCIAL"));
        rub->open();
    }
    QList<QPair<QString, QString>> itens{{QString(), QString()}};
    m_rubricas.clear();
    for (rub->first(); !rub->eof(); rub->next()) {
        const QString cod = texto(rub, "RUBRICA_ESOCIAL").trimmed();
        // A row posted while the cursor was still reading comes back from it.
        if (m_rubricas.contains(cod))
            continue;
        const QString titulo = texto(rub, "TITULO").trimmed();
        const QString descricao = texto(rub, "DESCRICAO").trimmed();
        itens.append({cod + QStringLiteral(" - ") + titulo + QStringLiteral(" - ") + descricao, cod});
        m_rubricas.insert(cod, titulo + QLatin1Char('\n') + descricao);
    }
    rub->first();
    DBLookupRubrica->setItems(itens);
    DBLookupRubrica->setMaxVisibleItems(40);
    mostraRubrica();
}

void TTF_Ptrd::mostraRubrica()
{
    lblRubricaTitulo->setText(m_rubricas.value(DBLookupRubrica->currentData().toString().trimmed()));
}

void TTF_Ptrd::consultaListas(const QString &textoPesquisa)
{
    QString filtro;
    QVariantMap valores;
    if (!textoPesquisa.isEmpty()) {
        const kx::data::SqlCondition codigo = kx::data::containsText(QStringLiteral("codch"), QStringLiteral("t"), textoPesquisa);
        const kx::data::SqlCondition descricao = kx::data::containsText(QStringLiteral("descricao"), QStringLiteral("t"), textoPesquisa);
        filtro = QStringLiteral(" and (") + codigo.sql + QStringLiteral(" or ") + descricao.sql + QStringLiteral(")");
        valores = codigo.params;
    }
    auto abre = [&](Dataset *ds, const QString &tipo) {
        ds->close();
        declaraUnidade(ds);
        ds->setSelectSql(Selecao + QStringLiteral(" where ") + tipo + filtro + QStringLiteral(" ORDER BY codch"));
        ds->setParams(valores);
        ds->open();
    };
    try {
        abre(QRendimentos, QStringLiteral("rd = 'R'"));
        abre(QDescontos, QStringLiteral("(rd <> 'R' or rd is null)"));
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    DBGrid1->setDataset(QRendimentos);
    DBGrid2->setDataset(QDescontos);
    for (kx::ui::DataGrid *g : {DBGrid1, DBGrid2})
        colunasGrade(g, ColunasLista);
}

void TTF_Ptrd::AbreTabelasClick()
{
    consultaListas(QString());
    const bool vazio = QRendimentos->isEmpty() && QDescontos->isEmpty();
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
}

void TTF_Ptrd::edtPesChange()
{
    const QString t = edtPes->text().trimmed();
    if (t.isEmpty())
        AbreTabelas->click();
    else
        consultaListas(edtPes->text());
}

Dataset *TTF_Ptrd::listaComFoco() const
{
    if (m_ultimaLista == DBGrid1)
        return QRendimentos;
    if (m_ultimaLista == DBGrid2)
        return QDescontos;
    return nullptr;
}

void TTF_Ptrd::mostraPesquisa()
{
    Barra->navegacao(QRendimentos->isEmpty() && QDescontos->isEmpty());
    btnCod->hide();
}

void TTF_Ptrd::habilitaCalculo(bool on)
{
    for (QWidget *w : std::initializer_list<QWidget *>{GroupTipo, GroupMedia, GroupIncide, GroupAcumula, GroupCompoe,
                                                       GroupUnidade, GroupGrupo, edtPerc})
        w->setEnabled(on);
}

void TTF_Ptrd::btnEdiClick()
{
    Dataset *lista = listaComFoco();
    if (!lista || !lista->isOpen() || lista->isEmpty())
        return;
    if (!DM->PS_Ptrd->locate(QStringLiteral("CODCH"), texto(lista, "CODCH")))
        return;
    FormRegistro::btnEdiClick();
}

void TTF_Ptrd::iniciaEdicao(bool novo)
{
    Dataset *ds = DM->PS_Ptrd;
    GroupComposicao->setVisible(!novo && ptrd::mostraComposicao(texto(ds, "UN")));
    chkVerbasInfo->setChecked(!novo && texto(ds, "VERBAS_INFO") == QLatin1String("S"));
    habilitaCalculo(novo || m_desbloqueado || texto(ds, "PERALT") != QLatin1String("N"));
    btnCod->setVisible(!novo);
    DBEdit4->setReadOnly(!novo);
}

void TTF_Ptrd::antesGravar()
{
    Dataset *ds = DM->PS_Ptrd;
    const ptrd::Provento p{texto(ds, "CODCH"), texto(ds, "RD").trimmed(), texto(ds, "GPROV").trimmed(),
                           texto(ds, "UN").trimmed(), texto(ds, "CODCHR")};
    const ptrd::Recusa r = ptrd::validaGravacao(p);
    if (!r.ok()) {
        kx::ui::dialogs().message(MessageKind::Error, r.mensagem);
        if (r.focoComposicao)
            edtCodchr->setFocus();
        throw Abort();
    }
    ds->setValue(QStringLiteral("VERBAS_INFO"), chkVerbasInfo->isChecked() ? QStringLiteral("S") : QStringLiteral(" "));
    // A deduction carries no incidence (alimony excepted): kept at the save
    // instead of rewriting the whole table whenever the form opens.
    if (ptrd::limpaIncidencias(p.rd, texto(ds, "DESCRICAO")))
        for (const QString &c : ptrd::colunasIncidencia())
            ds->setValue(c, QStringLiteral(" "));
}

void TTF_Ptrd::posta()
{
    Dataset *ds = DM->PS_Ptrd;
    if (m_codigoAntigo.isEmpty())
        ds->post();
    else
        ptrd::alteraCodigoProvento(DM->DB_Main, DM->Tran_Main, m_codigoAntigo, texto(ds, "CODCH"), [ds] { ds->post(); });
}

void TTF_Ptrd::aposGravar()
{
    Dataset *ds = DM->PS_Ptrd;
    const ptrd::LinhaProvento linha{texto(ds, "CODCH"), texto(ds, "DESCRICAO"), texto(ds, "GPROV"),
                                    texto(ds, "UN"),    texto(ds, "INSS"),      texto(ds, "FGTS"),
                                    texto(ds, "IR"),    texto(ds, "RUBRICA_ESOCIAL")};
    kx::data::appendLogLine(DM->logFilePath(), ptrd::linhaAlteracao(linha, kx::clock::now()));
}

bool TTF_Ptrd::btnSalClick()
{
    if (!grava())
        return false;
    const QString codch = texto(DM->PS_Ptrd, "CODCH");
    AbreTabelas->click();
    mostraPesquisa();
    posicionaListas(codch);
    return true;
}

void TTF_Ptrd::posicionaListas(const QString &codch)
{
    QRendimentos->locate(QStringLiteral("CODCH"), codch);
    QDescontos->locate(QStringLiteral("CODCH"), codch);
}

void TTF_Ptrd::btnExcClick()
{
    Dataset *lista = listaComFoco();
    if (!lista || !lista->isOpen() || lista->isEmpty())
        return;
    const QString cod = texto(lista, "CODCH");
    const QString desc = texto(lista, "DESCRICAO");
    const QString detalhe = QStringLiteral("\r\n\r\nCódigo: ") + cod + QStringLiteral("\r\nDescrição: ") + desc;
    auto pergunta = [](const QString &t) {
        return kx::ui::dialogs().ask(MessageKind::Confirmation, t, kx::ui::Button::Yes | kx::ui::Button::No)
               == kx::ui::Button::Yes;
    };
    if (!pergunta(QStringLiteral("Elimina o registro corrente ?") + detalhe)
        || !pergunta(QStringLiteral("Confirma a exclusão do registro corrente ?") + detalhe))
        return;
    Dataset *ds = DM->PS_Ptrd;
    try {
        if (!ds->locate(QStringLiteral("CODCH"), cod))
            return;
        kx::data::appendLogLine(DM->logFilePath(), ptrd::linhaExclusao(cod, desc, kx::clock::now()));
        ds->remove();
        DM->Tran_Main->commitRetaining();
    } catch (const DbError &e) {
        kx::ui::dialogs().message(MessageKind::Error, e.message());
    }
    AbreTabelas->click();
}

void TTF_Ptrd::btnCodClick()
{
    Dataset *ds = DM->PS_Ptrd;
    if (!ds->isOpen() || ds->state() != Dataset::State::Edit)
        return;
    const QString antigo = texto(ds, "CODCH");
    QString novo;
    const QString prompt =
        QStringLiteral("Digite o novo código seguindo os parâmetros abaixo:\r\n\r\n - Maior do que 100\r\n\r\n - Conter "
                       "obrigatoriamente 3 dígitos(###)\r\n\r\n - Se for Rendimento OBRIGATORIAMENTE maior que 100 e "
                       "menor que 500\r\n\r\n - Se for Desconto OBRIGATORIAMENTE maior que 500 e menor que 999");
    if (!kx::ui::dialogs().inputQuery(QStringLiteral("ALTERAR CÓDIGO DO PROVENTO"), prompt, novo))
        return;
    novo = novo.trimmed();
    QString erro = ptrd::validaNovoCodigo(novo, texto(ds, "RD").trimmed());
    try {
        if (erro.isEmpty() && ptrd::codigoExiste(DM->DB_Main, DM->Tran_Main, novo))
            erro = ptrd::mensagemCodigoExiste(novo);
    } catch (const DbError &e) {
        erro = e.message();
    }
    if (!erro.isEmpty()) {
        kx::ui::dialogs().message(MessageKind::Error, erro);
        return;
    }
    ds->setValue(QStringLiteral("CODCH"), novo);
    DBEdit4->setReadOnly(false);
    // The referring rows move only together with a save that passes its rules.
    m_codigoAntigo = antigo;
    const bool gravou = btnSalClick();
    m_codigoAntigo.clear();
    if (!gravou)
        ds->setValue(QStringLiteral("CODCH"), antigo);
}

void TTF_Ptrd::Button1Click()
{
    const QString senha = kx::ui::dialogs().password(QStringLiteral("Senha"), QStringLiteral("digite a senha: "));
    const QString hash = kx::KordexIni().supportPasswordHash();
    if (!ptrd::confereSenhaSuporte(senha, hash, kx::clock::today())) {
        kx::ui::dialogs().message(MessageKind::Error, QStringLiteral("Senha não confere,\r\nDigite Novamente"));
        return;
    }
    m_desbloqueado = true;
    habilitaCalculo(true);
}

void TTF_Ptrd::Button2Click()
{
    TTF_RUBRICA form(this);
    form.setTag(1);
    form.showModal();
    // Rubrics added or corrected there are offered at once.
    carregaRubricas();
}

void TTF_Ptrd::DBRadioGroup6Click()
{
    GroupPlano->setVisible(texto(DM->PS_Ptrd, "GPROV").trimmed() == QLatin1String("PS"));
}

void TTF_Ptrd::DBRadioGroup8Click()
{
    Dataset *ds = DM->PS_Ptrd;
    if (ds->state() == Dataset::State::Browse)
        return;
    ds->setValue(QStringLiteral("GPROV"), ptrd::grupoPadrao(texto(ds, "RD").trimmed()));
}

void TTF_Ptrd::DBRadioGroup10Click()
{
    GroupComposicao->setVisible(ptrd::mostraComposicao(texto(DM->PS_Ptrd, "UN").trimmed()));
}

void TTF_Ptrd::TabCadShow()
{
    if (DM->PS_Ptrd->isOpen())
        DBRadioGroup6Click();
}

void TTF_Ptrd::mostraDetalhe(Dataset *lista, const QPoint &onde)
{
    if (!lista->isOpen() || lista->isEmpty())
        return;
    lblDetalhe->setText(QStringLiteral("%1 - %2\nPercentual: %3\nIncide: %4\nMédia: %5\nCompõe: %6")
                            .arg(texto(lista, "CODCH"), texto(lista, "DESCRICAO"), texto(lista, "PERC"),
                                 ptrd::textoIncide(texto(lista, "INSS"), texto(lista, "FGTS"), texto(lista, "IR")),
                                 ptrd::textoMedia(texto(lista, "FE13")),
                                 ptrd::textoCompoe(texto(lista, "ACMHE"), texto(lista, "SBAN"), texto(lista, "SBSI"),
                                                   texto(lista, "SAL"))));
    PanelDetalhe->adjustSize();
    PanelDetalhe->move(onde);
    PanelDetalhe->show();
}

bool TTF_Ptrd::eventFilter(QObject *watched, QEvent *event)
{
    for (kx::ui::DataGrid *g : {DBGrid1, DBGrid2}) {
        if (watched != g && watched != g->viewport())
            continue;
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress)
            m_ultimaLista = g;
        if (event->type() == QEvent::MouseButtonRelease) {
            auto *m = static_cast<QMouseEvent *>(event);
            if (m->button() == Qt::RightButton) {
                const int linha = g->rowAt(m->position().toPoint().y());
                if (linha >= 0)
                    g->dataset()->setRecNo(linha + 1);
                mostraDetalhe(g->dataset(), m->globalPosition().toPoint());
            }
        }
    }
    return FormRegistro::eventFilter(watched, event);
}
