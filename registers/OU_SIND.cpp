#include "registers/OU_SIND.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "registers/BarraRegistro.h"
#include "registers/OU_SINDRegras.h"
#include "registers/UEmpresasRegras.h"

#include <QApplication>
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

namespace {

// The floors of a union (none for an empty code), with their value format.
void reabrePisos(const QString &cdsind)
{
    kx::data::reabre(DM->OS_Piso, consultaPisos(cdsind));
    DM->OS_Piso->field(QStringLiteral("VALOR"))->setDisplayFormat(QStringLiteral("###,###,###0.00"));
}

} // namespace

TTF_Sindicato::TTF_Sindicato(QWidget *parent)
    : FormRegistro(QStringLiteral("TF_Sindicato"), {.titulo = QStringLiteral("SINDICATOS / PISOS")}, &TDM::OS_Sind,
                   parent)
{
    Dataset *sind = DM->OS_Sind;
    Dataset *piso = DM->OS_Piso;

    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(sind);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1,
                     {{"CDSIND", {}}, {"NOMESIND", {}}, {"CODENT", {}}, {"PEXP", {}}, {"MESD1", {}}, {"MESD2", {}}});

    auto *lc = new QHBoxLayout(TabCadastro);
    auto *esquerda = new QWidget(TabCadastro);
    auto *f = new QFormLayout(esquerda);
    auto add = [f, sind](const QString &rotulo, const QString &nome) { return campo(f, rotulo, sind, nome); };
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
    Navegador = navegadorRegistro(gbPisos, nav, [] { return DM->OS_Piso; });
    pl->addLayout(nav);
    DBGrid2 = new kx::ui::DataGrid(gbPisos);
    DBGrid2->setDataset(piso);
    DBGrid2->setEditable(true);
    colunasGrade(DBGrid2, {{"CDPISO", QStringLiteral("CD")},
                               {"DESCR", QStringLiteral("DESCRIÇÃO")},
                               {"VALOR", {}},
                               {"TIPOPG", QStringLiteral("Tipo")}});
    pl->addWidget(DBGrid2);
    connect(DBGrid2, &kx::ui::DataGrid::enterPressed, this, &TTF_Sindicato::DBGrid2KeyEnter);
    connect(piso, &Dataset::rowChanged, this, &TTF_Sindicato::pisoAlterado);
    connect(piso, &Dataset::currentChanged, this, &TTF_Sindicato::guardaValorPiso);
    connect(piso, &Dataset::stateChanged, this, &TTF_Sindicato::guardaValorPiso);
    connect(piso, &Dataset::opened, this, &TTF_Sindicato::guardaValorPiso);
    direita->addWidget(gbPisos, 1);
    lc->addLayout(direita);

    focoNovo = focoEdicao = edtCdSind;
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            TabCadastroShow();
    });
    connect(rgTipoAdic, &kx::ui::RadioGroup::itemClicked, this, [this] {
        rgTipoAdicExit();
        focusNextChild();
    });
    // The choice's items take the focus, not the group.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *antes, QWidget *depois) {
        if (antes && rgTipoAdic->isAncestorOf(antes) && !(depois && rgTipoAdic->isAncestorOf(depois)))
            rgTipoAdicExit();
    });
    for (DataEdit *e : {edtCdSind, edtNomeSind, edtCodEnt})
        connect(e, &QLineEdit::textChanged, this, &TTF_Sindicato::habilitaSalvar);

    // The floors written while a union is being entered are noted: they go
    // with that union, whatever code it ends up under.
    m_antesPiso = piso->beforePost;
    m_depoisPiso = piso->afterPost;
    piso->beforePost = [this](Dataset &d) {
        if (m_antesPiso)
            m_antesPiso(d);
        m_pisoInserido = d.state() == Dataset::State::Insert;
    };
    piso->afterPost = [this](Dataset &d) {
        if (m_depoisPiso)
            m_depoisPiso(d);
        if (m_pisoInserido && DM->OS_Sind->state() == Dataset::State::Insert)
            m_pisosDoNovo.append({d.field(QStringLiteral("CDSIND"))->asString(), d.field(QStringLiteral("CDPISO"))->asString()});
        m_pisoInserido = false;
    };
}

TTF_Sindicato::~TTF_Sindicato()
{
    DM->OS_Piso->beforePost = m_antesPiso;
    DM->OS_Piso->afterPost = m_depoisPiso;
}

void TTF_Sindicato::FormShow()
{
    BarraRegistro::executa([] {
        kx::data::reabre(DM->OS_Sind, consultaSindicatos());
        Dataset *sind = DM->OS_Sind;
        sind->field(QStringLiteral("CNPJENT"))->setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
        sind->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("99999-999;1;_"));
        sind->field(QStringLiteral("TELEFONES"))->setEditMask(QStringLiteral("(##)####-#### (##)####-####;1; "));
        sind->field(QStringLiteral("DATALIMITE"))->setEditMask(QStringLiteral("!99/99/0000;1;"));
        sind->field(QStringLiteral("PISO"))->setDisplayFormat(QStringLiteral("###,###,###0.00"));
        reabrePisos(QString());
    });
    listaEscolha(DBGrid2, QStringLiteral("TIPOPG"), {QStringLiteral("H"), QStringLiteral("M")});
    Barra->navegacao(false);
    btnExc->setEnabled(false);
    DBGrid1->setFocus();
}

void TTF_Sindicato::abrePisos()
{
    const QString codigo = DM->OS_Sind->isEmpty() ? QString()
                                                  : DM->OS_Sind->field(QStringLiteral("CDSIND"))->asString();
    // A union without a code keeps the floors on screen.
    if (codigo.isEmpty())
        return;
    BarraRegistro::executa([codigo] { reabrePisos(codigo); });
}

void TTF_Sindicato::habilitaSalvar()
{
    const Dataset::State s = DM->OS_Sind->state();
    if (s != Dataset::State::Insert && s != Dataset::State::Edit)
        return;
    btnSal->setEnabled(!edtCdSind->text().trimmed().isEmpty() && !btnNov->isEnabled());
}

void TTF_Sindicato::novoRegistro()
{
    m_pisosDoNovo.clear();
    reabrePisos(QString());
    DM->OS_Sind->append();
}

void TTF_Sindicato::iniciaEdicao(bool)
{
    habilitaSalvar();
}

void TTF_Sindicato::antesGravar()
{
    if (DM->OS_Piso->state() != Dataset::State::Browse)
        DM->OS_Piso->post();
}

void TTF_Sindicato::posta()
{
    const bool novo = DM->OS_Sind->state() == Dataset::State::Insert;
    FormRegistro::posta();
    if (!novo)
        return;
    // Floors written under a code typed before this one (perhaps another
    // union's) come to the code the union is saved under.
    const QString codigo = DM->OS_Sind->field(QStringLiteral("CDSIND"))->asString();
    for (const auto &[cdsind, cdpiso] : std::as_const(m_pisosDoNovo)) {
        if (cdsind == codigo)
            continue;
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("update O_PISO set CDSIND = :novo where CDSIND = :antigo and CDPISO = :piso"));
        q.setParam(QStringLiteral("novo"), codigo);
        q.setParam(QStringLiteral("antigo"), cdsind);
        q.setParam(QStringLiteral("piso"), cdpiso);
        q.exec();
    }
    m_pisosDoNovo.clear();
}

void TTF_Sindicato::aposCancelar()
{
    // A union not saved takes the floors written for it along.
    for (const auto &[cdsind, cdpiso] : std::as_const(m_pisosDoNovo)) {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("delete from O_PISO where CDSIND = :sind and CDPISO = :piso"));
        q.setParam(QStringLiteral("sind"), cdsind);
        q.setParam(QStringLiteral("piso"), cdpiso);
        q.exec();
    }
    if (!m_pisosDoNovo.isEmpty())
        DM->Tran_Main->commitRetaining();
    m_pisosDoNovo.clear();
    kx::data::reabre(DM->OS_Sind, consultaSindicatos());
}

void TTF_Sindicato::aposMovimento()
{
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
    DBGrid2->moveToNextColumn();
}

void TTF_Sindicato::guardaValorPiso()
{
    Dataset *piso = DM->OS_Piso;
    m_valorPiso = piso->isOpen() && (!piso->isEmpty() || piso->state() == Dataset::State::Insert)
                      ? piso->value(QStringLiteral("VALOR"))
                      : QVariant();
}

void TTF_Sindicato::pisoAlterado()
{
    Dataset *piso = DM->OS_Piso;
    if (!piso->isOpen() || piso->state() == Dataset::State::Browse) {
        guardaValorPiso();
        return;
    }
    const QVariant valor = piso->value(QStringLiteral("VALOR"));
    if (valor == m_valorPiso)
        return; // another column changed: a kind chosen by hand stays
    m_valorPiso = valor;
    if (valor.isNull())
        return;
    const QString tipo = tipoPiso(valor.toDouble());
    if (piso->field(QStringLiteral("TIPOPG"))->asString() != tipo)
        BarraRegistro::executa([piso, tipo] { piso->setValue(QStringLiteral("TIPOPG"), tipo); });
}
