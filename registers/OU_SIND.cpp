#include "registers/OU_SIND.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::DataEdit;

TTF_Sindicato::TTF_Sindicato(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("TF_Sindicato"));
    setWindowTitle(QStringLiteral("SINDICATOS / PISOS"));
    Dataset *sind = DM->OS_Sind;
    Dataset *piso = DM->OS_Piso;

    auto *l = new QVBoxLayout(this);
    BarraRegistro::Opcoes op;
    op.titulo = QStringLiteral("SINDICATOS / PISOS");
    Barra = new BarraRegistro(this, l, op);
    btnNov = Barra->btnNov, btnEdi = Barra->btnEdi, btnExc = Barra->btnExc, btnCan = Barra->btnCan;
    btnSal = Barra->btnSal, btnPri = Barra->btnPri, btnAnt = Barra->btnAnt, btnPro = Barra->btnPro;
    btnUlt = Barra->btnUlt, btnFec = Barra->btnFec;
    PageControl1 = Barra->PageControl1, TabPesquisa = Barra->TabPesquisa, TabCadastro = Barra->TabCadastro;

    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(sind);
    lp->addWidget(DBGrid1);

    auto *lc = new QHBoxLayout(TabCadastro);
    auto *esquerda = new QWidget(TabCadastro);
    auto *f = new QFormLayout(esquerda);
    auto add = [this, f, sind](const QString &rotulo, const QString &nome) {
        DataEdit *e = campo(f, rotulo, sind, nome);
        Campos.insert(nome, e);
        return e;
    };
    edtCdSind = add(QStringLiteral("Cod.Sind :"), QStringLiteral("CDSIND"));
    edtNomeSind = add(QStringLiteral("Nome Sind.:"), QStringLiteral("NOMESIND"));
    add(QStringLiteral("Mês do 1º Dissidio(Data Base) :"), QStringLiteral("MESD1"));
    add(QStringLiteral("Mês do 2º Dissidio :"), QStringLiteral("MESD2"));
    add(QStringLiteral("Prazo Máximo de Experiência :"), QStringLiteral("PEXP"));
    add(QStringLiteral("Nome :"), QStringLiteral("NOMENT"));
    edtCodEnt = add(QStringLiteral("Cod.Entidade :"), QStringLiteral("CODENT"));
    add(QStringLiteral("CNPJ :"), QStringLiteral("CNPJENT"));
    add(QStringLiteral("Endereço:"), QStringLiteral("RUA"));
    add(QStringLiteral("Número:"), QStringLiteral("NUMERO"));
    add(QStringLiteral("Complemento:"), QStringLiteral("COMPLEMENTO"));
    add(QStringLiteral("Bairro :"), QStringLiteral("BAIRRO"));
    add(QStringLiteral("Cidade:"), QStringLiteral("CIDADE"));
    cmbEstado = new kx::ui::DataComboBox(esquerda);
    cmbEstado->addItems(siglasEstados());
    cmbEstado->bind(sind, QStringLiteral("ESTADO"));
    f->addRow(QStringLiteral("Estado :"), cmbEstado);
    add(QStringLiteral("Cep :"), QStringLiteral("CEP"));
    add(QStringLiteral("Telefones :"), QStringLiteral("TELEFONES"));
    add(QStringLiteral("Constante para Calculo de Repouso\nSemanal Remunerado do Magistério :"),
        QStringLiteral("CRSR"));
    add(QStringLiteral("Percentual <=1º Hora......... :"), QStringLiteral("PERHE1"));
    add(QStringLiteral("Percentual >1º e <=2º Hora :"), QStringLiteral("PERHE2"));
    add(QStringLiteral("Percentual >2º Hora........... :"), QStringLiteral("PERHE3"));
    add(QStringLiteral("Piso da Categoria :"), QStringLiteral("PISO"));
    lc->addWidget(esquerda);

    auto *direita = new QVBoxLayout;
    rgTipoAdic = new kx::ui::DataRadioGroup(TabCadastro);
    rgTipoAdic->setTitle(QStringLiteral("Tipo de ATS"));
    rgTipoAdic->setItems({QStringLiteral("Faixa"), QStringLiteral("% Acm p/ ano")});
    rgTipoAdic->setValues({QStringLiteral("F"), QStringLiteral("P")});
    rgTipoAdic->bind(sind, QStringLiteral("TIPOADIC"));
    direita->addWidget(rgTipoAdic);
    auto *fd = new QFormLayout;
    direita->addLayout(fd);
    auto *datal = new DataEdit(TabCadastro);
    datal->bind(sind, QStringLiteral("DATALIMITE"));
    Campos.insert(QStringLiteral("DATALIMITE"), datal);
    fd->addRow(QStringLiteral("Data Limite:"), datal);

    auto grupo = [this, sind, direita](const QString &titulo, const QString &rotulo, const QStringList &faixas) {
        auto *g = new QGroupBox(titulo, TabCadastro);
        auto *gl = new QFormLayout(g);
        gl->addRow(new QLabel(rotulo, g));
        for (const QString &n : faixas) {
            auto *linha = new QHBoxLayout;
            for (const QString &c : {QStringLiteral("ATSFI"), QStringLiteral("ATSFS"), QStringLiteral("ATSP")}) {
                if (c == QLatin1String("ATSFS") && (n == QLatin1String("3") || n == QLatin1String("6")))
                    continue;
                auto *e = new DataEdit(g);
                e->bind(sind, c + n);
                Campos.insert(c + n, e);
                linha->addWidget(e);
            }
            gl->addRow(linha);
        }
        direita->addWidget(g);
        return g;
    };
    const QString faixa = QStringLiteral("Anos Inf   Sup     % ");
    const QString sequencia = QStringLiteral("Sequência Anos / % ");
    gbFaixas1 = grupo(faixa, QStringLiteral("<= Data Limite:"), {"1", "2", "3"});
    gbFaixas2 = grupo(faixa, QStringLiteral("> Data Limite:"), {"4", "5", "6"});
    gbSequencia1 = new QGroupBox(sequencia, TabCadastro);
    gbSequencia2 = new QGroupBox(sequencia, TabCadastro);
    for (auto [g, n] : {std::pair{gbSequencia1, QStringLiteral("3")}, std::pair{gbSequencia2, QStringLiteral("6")}}) {
        auto *gl = new QFormLayout(g);
        for (auto [c, rotulo] : {std::pair{QStringLiteral("ATSFI"), QStringLiteral("A partir do Ano :")},
                                 std::pair{QStringLiteral("ATSP"), QStringLiteral("Percentual (%) :")}}) {
            auto *e = new DataEdit(g);
            e->bind(sind, c + n);
            gl->addRow(rotulo, e);
        }
        g->setVisible(false);
        direita->addWidget(g);
    }

    gbPisos = new QGroupBox(QStringLiteral("Pisos"), TabCadastro);
    auto *pl = new QVBoxLayout(gbPisos);
    auto *nav = new QHBoxLayout;
    auto botao = [this, nav](const QString &texto, const QString &dica, std::function<void(Dataset &)> acao) {
        auto *b = new QToolButton(gbPisos);
        b->setText(texto);
        b->setToolTip(dica);
        connect(b, &QToolButton::clicked, this, [acao] { BarraRegistro::executa([acao] { acao(*DM->OS_Piso); }); });
        nav->addWidget(b);
        return b;
    };
    nbFirst = botao(QStringLiteral("|<"), QStringLiteral("Primeiro"), [](Dataset &d) { d.first(); });
    nbPrior = botao(QStringLiteral("<"), QStringLiteral("Anterior"), [](Dataset &d) { d.prior(); });
    nbNext = botao(QStringLiteral(">"), QStringLiteral("Próximo"), [](Dataset &d) { d.next(); });
    nbLast = botao(QStringLiteral(">|"), QStringLiteral("Último"), [](Dataset &d) { d.last(); });
    nbInsert = botao(QStringLiteral("+"), QStringLiteral("Incluir"), [](Dataset &d) { d.insert(); });
    nbDelete = botao(QStringLiteral("-"), QStringLiteral("Excluir"), [](Dataset &d) {
        if (!d.isEmpty() && kx::ui::dialogs().confirm(MsgEliminaRegistro))
            d.remove();
    });
    nbEdit = botao(QStringLiteral("^"), QStringLiteral("Editar"), [](Dataset &d) { d.edit(); });
    nbPost = botao(QStringLiteral("\u2713"), QStringLiteral("Gravar"), [](Dataset &d) { d.post(); });
    nbCancel = botao(QStringLiteral("x"), QStringLiteral("Cancelar"), [](Dataset &d) { d.cancel(); });
    nbRefresh = botao(QStringLiteral("\u21bb"), QStringLiteral("Atualizar"), [](Dataset &d) { d.refresh(); });
    pl->addLayout(nav);
    DBGrid2 = new kx::ui::DataGrid(gbPisos);
    DBGrid2->setDataset(piso);
    pl->addWidget(DBGrid2);
    connect(DBGrid2, &kx::ui::DataGrid::enterPressed, this, &TTF_Sindicato::DBGrid2KeyEnter);
    connect(DBGrid2->datasetModel(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &de, const QModelIndex &ate) {
                const int coluna = DBGrid2->datasetModel()->columnOfField(QStringLiteral("VALOR"));
                if (coluna >= de.column() && coluna <= ate.column())
                    ValorPisoAlterado();
            });
    direita->addWidget(gbPisos, 1);
    lc->addLayout(direita);

    connect(btnNov, &QPushButton::clicked, this, &TTF_Sindicato::btnNovClick);
    connect(btnEdi, &QPushButton::clicked, this, &TTF_Sindicato::btnEdiClick);
    connect(btnExc, &QPushButton::clicked, this, &TTF_Sindicato::btnExcClick);
    connect(btnCan, &QPushButton::clicked, this, &TTF_Sindicato::btnCanClick);
    connect(btnSal, &QPushButton::clicked, this, &TTF_Sindicato::btnSalClick);
    connect(btnPri, &QPushButton::clicked, this, &TTF_Sindicato::btnPriClick);
    connect(btnAnt, &QPushButton::clicked, this, &TTF_Sindicato::btnAntClick);
    connect(btnPro, &QPushButton::clicked, this, &TTF_Sindicato::btnProClick);
    connect(btnUlt, &QPushButton::clicked, this, &TTF_Sindicato::btnUltClick);
    connect(btnFec, &QPushButton::clicked, this, &QDialog::accept);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            TabCadastroShow();
    });
    connect(rgTipoAdic, &kx::ui::RadioGroup::itemClicked, this, [this] {
        rgTipoAdicExit();
        focusNextChild();
    });
    for (DataEdit *e : {edtCdSind, edtNomeSind, edtCodEnt})
        connect(e, &QLineEdit::textChanged, this, &TTF_Sindicato::habilitaSalvar);
}

TTF_Sindicato::~TTF_Sindicato() = default;

void TTF_Sindicato::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TTF_Sindicato::FormShow()
{
    BarraRegistro::executa([this] {
        reabre(DM->OS_Sind, consultaSindicatos());
        Dataset *sind = DM->OS_Sind;
        sind->field(QStringLiteral("CNPJENT"))->setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
        sind->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("99999-999;1;_"));
        sind->field(QStringLiteral("TELEFONES"))->setEditMask(QStringLiteral("(##)####-#### (##)####-####;1; "));
        sind->field(QStringLiteral("DATALIMITE"))->setEditMask(QStringLiteral("!99/99/0000;1;"));
        sind->field(QStringLiteral("PISO"))->setDisplayFormat(QStringLiteral("###,###,###0.00"));
        colunasGrade(DBGrid1, {{"CDSIND", {}}, {"NOMESIND", {}}, {"CODENT", {}}, {"PEXP", {}}, {"MESD1", {}},
                               {"MESD2", {}}});
        reabre(DM->OS_Piso, consultaPisos(QString()));
        colunasPisos();
    });
    Barra->navegacao(false);
    btnExc->setEnabled(false);
    DBGrid1->setFocus();
}

void TTF_Sindicato::colunasPisos()
{
    DM->OS_Piso->field(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("###,###,###0.00"));
    colunasGrade(DBGrid2, {{"CDPISO", QStringLiteral("CD")},
                           {"DESCR", QStringLiteral("DESCRIÇÃO")},
                           {"VALOR", {}},
                           {"TIPOPG", QStringLiteral("Tipo")}});
}

void TTF_Sindicato::abrePisos()
{
    const QString codigo = DM->OS_Sind->isEmpty() ? QString()
                                                  : DM->OS_Sind->field(QStringLiteral("CDSIND"))->asString();
    // A union without a code keeps the floors on screen.
    if (codigo.isEmpty())
        return;
    BarraRegistro::executa([this, codigo] {
        reabre(DM->OS_Piso, consultaPisos(codigo));
        colunasPisos();
    });
}

void TTF_Sindicato::habilitaSalvar()
{
    const Dataset::State s = DM->OS_Sind->state();
    if (s != Dataset::State::Insert && s != Dataset::State::Edit)
        return;
    btnSal->setEnabled(!edtCdSind->text().trimmed().isEmpty() && !btnNov->isEnabled());
}

void TTF_Sindicato::btnNovClick()
{
    if (!BarraRegistro::executa([this] {
            reabre(DM->OS_Piso, consultaPisos(QString()));
            colunasPisos();
            DM->OS_Sind->append();
        }))
        return;
    Barra->edicao(false);
    habilitaSalvar();
    edtCdSind->setFocus();
}

void TTF_Sindicato::btnEdiClick()
{
    if (DM->OS_Sind->isEmpty() || !BarraRegistro::executa([] { DM->OS_Sind->edit(); }))
        return;
    Barra->edicao(true);
    habilitaSalvar();
    edtCdSind->setFocus();
}

void TTF_Sindicato::btnSalClick()
{
    try {
        for (DataEdit *e : std::as_const(Campos))
            e->updateField();
        if (DM->OS_Piso->state() != Dataset::State::Browse)
            DM->OS_Piso->post();
        DM->OS_Sind->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return;
    } catch (const DbError &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, MsgErroGravacao);
        return;
    }
    Barra->navegacao(false);
}

void TTF_Sindicato::btnCanClick()
{
    BarraRegistro::executa([] {
        DM->OS_Sind->cancel();
        reabre(DM->OS_Sind, consultaSindicatos());
    });
    colunasGrade(DBGrid1,
                 {{"CDSIND", {}}, {"NOMESIND", {}}, {"CODENT", {}}, {"PEXP", {}}, {"MESD1", {}}, {"MESD2", {}}});
    Barra->navegacao(DM->OS_Sind->isEmpty());
}

void TTF_Sindicato::btnExcClick()
{
    if (DM->OS_Sind->isEmpty() || !kx::ui::dialogs().confirm(MsgEliminaRegistro))
        return;
    BarraRegistro::executa([] {
        DM->OS_Sind->remove();
        DM->Tran_Main->commitRetaining();
    });
    Barra->navegacao(DM->OS_Sind->isEmpty());
}

void TTF_Sindicato::btnPriClick()
{
    DM->OS_Sind->first();
    btnPri->setEnabled(false);
    btnAnt->setEnabled(false);
    btnPro->setEnabled(true);
    btnUlt->setEnabled(true);
    abrePisos();
}

void TTF_Sindicato::btnAntClick()
{
    DM->OS_Sind->prior();
    Barra->movimento(DM->OS_Sind);
    abrePisos();
}

void TTF_Sindicato::btnProClick()
{
    DM->OS_Sind->next();
    Barra->movimento(DM->OS_Sind);
    abrePisos();
}

void TTF_Sindicato::btnUltClick()
{
    DM->OS_Sind->last();
    btnPri->setEnabled(true);
    btnAnt->setEnabled(true);
    btnPro->setEnabled(false);
    btnUlt->setEnabled(false);
    abrePisos();
}

void TTF_Sindicato::TabCadastroShow()
{
    abrePisos();
    mostraGruposAts();
}

void TTF_Sindicato::rgTipoAdicExit()
{
    mostraGruposAts();
}

void TTF_Sindicato::mostraGruposAts()
{
    const QString tipo =
        DM->OS_Sind->isEmpty() && DM->OS_Sind->state() == Dataset::State::Browse
            ? QString()
            : DM->OS_Sind->field(QStringLiteral("TIPOADIC"))->asString();
    const GruposAts g = gruposAts(tipo);
    if (g == GruposAts::Inalterado)
        return;
    const bool faixas = g == GruposAts::Faixas;
    gbFaixas1->setVisible(faixas);
    gbFaixas2->setVisible(faixas);
    gbSequencia1->setVisible(!faixas);
    gbSequencia2->setVisible(!faixas);
}

void TTF_Sindicato::DBGrid2KeyEnter()
{
    const QModelIndex i = DBGrid2->currentIndex();
    if (i.isValid() && i.column() + 1 < DBGrid2->datasetModel()->columnCount())
        DBGrid2->setCurrentIndex(i.sibling(i.row(), i.column() + 1));
}

void TTF_Sindicato::ValorPisoAlterado()
{
    Dataset *piso = DM->OS_Piso;
    if (!piso->isOpen() || piso->state() == Dataset::State::Browse)
        return;
    const QVariant valor = piso->value(QStringLiteral("VALOR"));
    const qint64 linha = piso->bookmark();
    const bool outraLinha = linha != m_linhaPiso;
    if (!outraLinha && valor == m_valorPiso)
        return; // another column changed: a kind chosen by hand stays
    m_linhaPiso = linha;
    m_valorPiso = valor;
    if (outraLinha && piso->state() != Dataset::State::Insert)
        return;
    if (valor.isNull())
        return;
    const QString tipo = tipoPiso(valor.toDouble());
    if (piso->field(QStringLiteral("TIPOPG"))->asString() != tipo)
        BarraRegistro::executa([piso, tipo] { piso->setValue(QStringLiteral("TIPOPG"), tipo); });
}
