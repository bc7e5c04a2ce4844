#include "fiscal/CadastroParceiroForm.h"

#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/CamposInscricao.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace kx::registers;
using kx::ui::DataEdit;

CadastroParceiroForm::CadastroParceiroForm(const Textos &textos, const kx::fiscal::TabelaParceiro &tabela,
                                           Dataset *TDM::*dataset, QWidget *parent)
    : FormRegistro(textos.objeto, {.titulo = textos.titulo}, dataset, parent)
    , m_tabela(tabela)
    , m_dataset(dataset)
{
    Dataset *ds = dados();
    // "&Relatório" before "&Fechar": the list and the labels.
    btnRel = new QPushButton(QStringLiteral("&Relatório"), Barra->PanelTopo);
    btnRel->setObjectName(QStringLiteral("btnRel"));
    btnRel->setAutoDefault(false);
    Barra->LayoutBotoes->insertWidget(Barra->LayoutBotoes->indexOf(btnFec), btnRel);
    const bool cliente = m_tabela.codigo == QLatin1String("COD_CLIENTE");
    connect(btnRel, &QPushButton::clicked, this, [this, cliente] {
        kx::ui::ModuleRegistry::abre(cliente ? QStringLiteral("TFR_Cliente") : QStringLiteral("TFR_Fornecedor"),
                                     cliente ? QStringLiteral("Relatório de Clientes")
                                             : QStringLiteral("Relatório de Fornecedores"),
                                     this, 0);
    });
    auto *lp = new QVBoxLayout(TabPesquisa);
    DBGrid1 = new kx::ui::DataGrid(TabPesquisa);
    DBGrid1->setDataset(ds);
    lp->addWidget(DBGrid1);
    colunasGrade(DBGrid1, textos.colunas);
    rgOrdem = new kx::ui::RadioGroup(textos.ordem,
                                     {m_tabela.codigo == QLatin1String("COD_CLIENTE") ? QStringLiteral("Cod.Cliente")
                                                                                      : QStringLiteral("Cod.Fornecedor"),
                                      QStringLiteral("Razão Social"), QStringLiteral("CPF_CNPJ"),
                                      QStringLiteral("Endereço (Cidade/Bairro)")},
                                     TabPesquisa);
    rgOrdem->setColumns(4);
    rgOrdem->setItemIndex(1);
    lp->addWidget(rgOrdem);
    rgAtivos = new kx::ui::RadioGroup(
        textos.situacao, {QStringLiteral("Ativos"), QStringLiteral("Inativos"), QStringLiteral("Ativos e Inativos")},
        TabPesquisa);
    rgAtivos->setColumns(3);
    rgAtivos->setItemIndex(0);
    lp->addWidget(rgAtivos);
    auto *gp = new QGroupBox(textos.pesquisa, TabPesquisa);
    auto *gpl = new QHBoxLayout(gp);
    edtPesquisa = new QLineEdit(gp);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    gpl->addWidget(edtPesquisa);
    btnDuplicidade = new QPushButton(QStringLiteral("Retirar Duplicidade"), gp);
    btnDuplicidade->setObjectName(QStringLiteral("btnDuplicidade"));
    gpl->addWidget(btnDuplicidade);
    lp->addWidget(gp);
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this, &CadastroParceiroForm::fechaEscolha);
    connect(rgOrdem, &kx::ui::RadioGroup::itemClicked, this, &CadastroParceiroForm::Abre);
    connect(rgAtivos, &kx::ui::RadioGroup::itemClicked, this, &CadastroParceiroForm::Abre);
    connect(btnDuplicidade, &QPushButton::clicked, this, &CadastroParceiroForm::btnDuplicidadeClick);
    connect(edtPesquisa, &QLineEdit::returnPressed, this, [this] {
        if (pesquisaAoSair())
            focusNextChild();
        else
            Abre();
    });
    edtPesquisa->installEventFilter(this);

    LayoutCadastro = new QFormLayout(TabCadastro);
    QFormLayout *f = LayoutCadastro;
    edtCodigo = adiciona(f, QStringLiteral("Código :"), m_tabela.codigo);
    edtRazao = adiciona(f, QStringLiteral("Razão Social / Nome :"), QStringLiteral("RAZAO_SOCIAL"));
    edtFantasia = adiciona(f, QStringLiteral("Nome Fantasia :"), QStringLiteral("NOME_FANTASIA"));
    edtFantasia->setMaxLength(35);
    rgTipoInscricao = new kx::ui::RadioGroup(QStringLiteral("Tipo de Inscrição:"),
                                             {QStringLiteral("CNPJ"), QStringLiteral("CPF")}, TabCadastro);
    rgTipoInscricao->setColumns(2);
    f->addRow(rgTipoInscricao);
    edtCpfCnpj = adiciona(f, QStringLiteral("CNPJ/CPF :"), QStringLiteral("CPF_CNPJ"));
    cmbEstado = new kx::ui::DataComboBox(TabCadastro);
    cmbEstado->addItems(siglasEstados());
    cmbEstado->bind(ds, QStringLiteral("ESTADO"));
    f->addRow(QStringLiteral("Estado :"), cmbEstado);
    edtInscEstadual = adiciona(f, QStringLiteral("Insc. Est. / RG :"), QStringLiteral("INSCRICAO_ESTADUAL"));
    adiciona(f, QStringLiteral("Inscrição Municipal :"), QStringLiteral("INSCRICAO_MUNICIPAL"));
    auto *ge = new QGroupBox(QStringLiteral("Endereçamento"), TabCadastro);
    auto *gef = new QFormLayout(ge);
    adiciona(gef, QStringLiteral("Endereço :"), QStringLiteral("ENDERECO"));
    adiciona(gef, QStringLiteral("Número :"), QStringLiteral("NUMERO"));
    adiciona(gef, QStringLiteral("Complemento :"), QStringLiteral("COMPLEMENTO"));
    adiciona(gef, QStringLiteral("Bairro :"), QStringLiteral("BAIRRO"));
    adiciona(gef, QStringLiteral("Cidade :"), QStringLiteral("CIDADE"));
    adiciona(gef, QStringLiteral("CEP :"), QStringLiteral("CEP"));
    f->addRow(ge);
    GroupContatos = new QGroupBox(QStringLiteral("Contatos da Empresa"), TabCadastro);
    LayoutContatos = new QFormLayout(GroupContatos);
    adiciona(LayoutContatos, QStringLiteral("Contato :"), QStringLiteral("CONTATO"));
    adiciona(LayoutContatos, QStringLiteral("Telefones :"), textos.telefone);
    adiciona(LayoutContatos, QStringLiteral("Fax :"), QStringLiteral("FAX"));
    adiciona(LayoutContatos, QStringLiteral("E-mail :"), QStringLiteral("EMAIL"));
    f->addRow(GroupContatos);
    for (QWidget *w : std::initializer_list<QWidget *>{edtCpfCnpj, edtInscEstadual, rgTipoInscricao, cmbEstado, edtRazao})
        w->installEventFilter(this);
    connect(rgTipoInscricao, &kx::ui::RadioGroup::itemClicked, this, &CadastroParceiroForm::rgTipoInscricaoClick);
    focoNovo = edtRazao;
    focoEdicao = edtCodigo;
}

CadastroParceiroForm::~CadastroParceiroForm() = default;

void CadastroParceiroForm::adicionaFimCadastro()
{
    memObservacoes = new kx::ui::DataMemo(TabCadastro);
    memObservacoes->bind(dados(), QStringLiteral("OBSERVACOES"));
    auto *go = new QGroupBox(QStringLiteral("Observações"), TabCadastro);
    (new QVBoxLayout(go))->addWidget(memObservacoes);
    LayoutCadastro->addRow(go);
    chkAtivo = new kx::ui::DataCheckBox(TabCadastro);
    chkAtivo->setText(QStringLiteral("ATIVO ?"));
    chkAtivo->bind(dados(), QStringLiteral("ATIVO"));
    LayoutCadastro->addRow(chkAtivo);
}

Dataset *CadastroParceiroForm::dados() const
{
    return DM->*m_dataset;
}

DataEdit *CadastroParceiroForm::adiciona(QFormLayout *layout, const QString &rotulo, const QString &nome)
{
    DataEdit *e = campo(layout, rotulo, dados(), nome);
    Campos.insert(nome, e);
    return e;
}

void CadastroParceiroForm::FormShow()
{
    if (Tag() == 0)
        Abre();
    BarraRegistro::executa([this] {
        if (!dados()->isOpen())
            dados()->open();
        dados()->field(QStringLiteral("CEP"))->setEditMask(QStringLiteral("#####-###;1;_"));
    });
    mostraPesquisa();
    if (Tag() == 1)
        DBGrid1->setFocus();
    else
        edtPesquisa->setFocus();
}

void CadastroParceiroForm::Abre()
{
    const kx::data::ConsultaSql c =
        kx::fiscal::consultaParceiros(m_tabela, DM->OS_Empresas->value(QStringLiteral("COD_EMP")), edtPesquisa->text(),
                                      kx::fiscal::Situacao(qMax(0, rgAtivos->itemIndex())), rgOrdem->itemIndex());
    Dataset *ds = dados();
    if (!BarraRegistro::executa([ds, c] { kx::data::reabre(ds, c); }))
        return;
    if (ds->isEmpty())
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, kx::data::MsgNadaEncontrado);
    aposLista();
    aposPesquisa();
}

void CadastroParceiroForm::aposLista()
{
    const bool vazio = !dados()->isOpen() || dados()->isEmpty();
    btnEdi->setEnabled(!vazio);
    btnExc->setEnabled(!vazio);
    Barra->ligaMovimentos(!vazio);
}

void CadastroParceiroForm::mostraPesquisa()
{
    FormRegistro::mostraPesquisa();
    aposLista();
}

void CadastroParceiroForm::aposCancelar()
{
    // The list is read again as it was asked for.
    BarraRegistro::executa([this] {
        dados()->close();
        dados()->open();
    });
}

void CadastroParceiroForm::iniciaEdicao(bool novo)
{
    Q_UNUSED(novo)
    rgTipoInscricao->setItemIndex(-1);
}

void CadastroParceiroForm::btnDuplicidadeClick()
{
    using kx::ui::Button;
    if (kx::ui::dialogs().ask(kx::ui::MessageKind::Confirmation, kx::fiscal::PerguntaDuplicidade,
                              Button::Yes | Button::No)
        != Button::Yes)
        return;
    BarraRegistro::executa([this] { kx::fiscal::retiraDuplicidade(*DM, dados(), m_tabela); });
    aposLista();
}

void CadastroParceiroForm::rgTipoInscricaoClick(int item)
{
    mascaraCampo(edtCpfCnpj, item == 0 ? MascaraCnpj : MascaraCpf);
    if (item == 0)
        edtCpfCnpj->setFocus();
}

void CadastroParceiroForm::edtCpfCnpjExit()
{
    saiCpfCnpj(edtCpfCnpj);
}

void CadastroParceiroForm::cmbEstadoExit()
{
    if (cmbEstado->currentText() != QLatin1String("PE"))
        mascaraInscricaoEstadual(edtInscEstadual, cmbEstado->currentText());
}

void CadastroParceiroForm::edtInscEstadualExit()
{
    // These four states' registrations are not checked.
    static const QStringList semChecagem{QStringLiteral("AM"), QStringLiteral("DF"), QStringLiteral("MT"),
                                         QStringLiteral("PE")};
    saiInscricaoEstadual(edtInscEstadual, cmbEstado->currentText(), !semChecagem.contains(cmbEstado->currentText()));
}

void CadastroParceiroForm::edtRazaoExit()
{
    const Dataset::State s = dados()->state();
    if (s != Dataset::State::Insert && s != Dataset::State::Edit)
        return;
    const QString nome = edtRazao->text();
    BarraRegistro::executa([this, nome] { dados()->setValue(QStringLiteral("NOME_FANTASIA"), nome); });
    edtFantasia->link().refresh();
}

bool CadastroParceiroForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edtPesquisa) {
            if (pesquisaAoSair() && PageControl1->currentIndex() == 0)
                Abre();
        } else if (PageControl1->currentIndex() == 1) {
            if (watched == edtCpfCnpj)
                edtCpfCnpjExit();
            else if (watched == rgTipoInscricao)
                mascaraCampo(edtCpfCnpj, rgTipoInscricao->itemIndex() == 0 ? MascaraCnpj : MascaraCpf);
            else if (watched == cmbEstado)
                cmbEstadoExit();
            else if (watched == edtInscEstadual)
                edtInscEstadualExit();
            else if (watched == edtRazao)
                edtRazaoExit();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void CadastroParceiroForm::done(int result)
{
    // The chooser leaves the shared dataset on the chosen row.
    if (Tag() == 0)
        dados()->close();
    kx::ui::Form::done(result);
}
