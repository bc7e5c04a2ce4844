#include "cash/OU_Banco.h"

#include "cash/CashRegisters.h"
#include "cash/CashYearOpening.h"
#include "cash/LigacaoContabil.h"
#include "cash/XU_PlanoConta.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/Nomeado.h"
#include "registers/OU_SINDRegras.h"

#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using kx::data::reabre;
using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::registers::edicao;
using kx::registers::textoAtual;
using kx::ui::nomeado;

const QString TOF_Banco::MsgBancoComContas =
    QStringLiteral("Este banco tem contas cadastradas e não pode ser eliminado.");
const QString TOF_Banco::MsgSemBanco =
    QStringLiteral("Antes de incluir nova conta, selecione o banco clicando no grid à esquerda.");

namespace {

const int PaginaContas = 2;

kx::registers::BarraRegistro::Opcoes opcoesBanco()
{
    kx::registers::BarraRegistro::Opcoes o;
    o.titulo = QStringLiteral("Cadastro de Banco e Contas");
    o.cadastro = QStringLiteral("CADASTRO DE BANCOS");
    o.movimentos = false;
    o.gravaNaBarra = false;
    return o;
}

// The slip positions: group, caption (usual value in parentheses), column.
struct Posicao
{
    char grupo;
    const char *legenda;
    const char *coluna;
};
const Posicao Posicoes[] = {
    {'A', "Linha...............(4):", "BA"},         {'A', "Col_LocalPg1...(5):", "BA01_LOCALPG1"},
    {'A', "Col_Vencimento(78):", "BA02_VENCIMENTO"}, {'B', "Linha...............(5):", "BB"},
    {'B', "Col_LocalPg2...(5):", "BB01_LOCALPAG2"},  {'C', "Linha...............(9):", "BC"},
    {'C', "Col_Data_Emi...(3):", "BC01_DATA_EMI"},   {'C', "Col_Num_Doc.(17):", "BC02_NUM_DOC"},
    {'C', "Col_Espécie(32):", "BC04_ESPECIE"},       {'C', "Col_Aceite(43):", "BC05_ACEITE"},
    {'C', "Col_Data_Proc.(54):", "BC03_DATA_PROC"},  {'D', "Linha.............(10):", "BD"},
    {'D', "Coluna_valor...(71):", "BD01_VALOR"},     {'E', "Linha.............(12):", "BE"},
    {'E', "Qtd Linhas......(5):", "BE00_QTDL"},      {'E', "Col_Descrição..(5):", "BE01_DESCRICAO"},
    {'E', "Col_Valor_Des(35):", "BE02_VALORD"},      {'F', "Linha..............(17):", "BF"},
    {'F', "Coluna_Obs......(5):", "BF01_OBS"},       {'G', "Linha.............(22):", "BG"},
    {'G', "Col_Razão_Soc(8):", "BG01_RAZAO_SOCIAL"}, {'H', "Linha.............(23):", "BH"},
    {'H', "Col_Endereço...(8):", "BH01_ENDERECO"},   {'I', "Linha.............(24):", "BI"},
    {'I', "Col_Cep_Cid_UF(8)", "BI01_CEP_CID_UF"},
};

} // namespace

TOF_Banco::TOF_Banco(QWidget *parent)
    : FormRegistro(QStringLiteral("OF_Banco"), opcoesBanco(), &TDM::OS_Banco, parent)
{
    btnNov_banco = nomeado(btnNov, "btnNov_banco");
    btnEdi_banco = nomeado(btnEdi, "btnEdi_banco");
    btnExc_banco = nomeado(btnExc, "btnExc_banco");
    btnSal_banco = nomeado(btnSal, "btnSal_banco");
    btnCan_banco = nomeado(btnCan, "btnCan_banco");
    btnNov->setText(QStringLiteral("&Novo Banco"));
    btnEdi->setText(QStringLiteral("E&ditar Banco"));
    btnExc->setText(QStringLiteral("&Excluir Banco"));
    btnFec->setObjectName(QStringLiteral("btnFec"));
    int at = Barra->LayoutBotoes->indexOf(btnFec);
    const struct
    {
        QPushButton **botao;
        const char *nome;
        const char *legenda;
    } contas[] = {{&btnNov_conta, "btnNov_conta", "Nov&a Conta"},
                  {&btnEdi_conta, "btnEdi_conta", "Ed&itar Conta"},
                  {&btnExc_conta, "btnExc_conta", "E&xcluir Conta"}};
    for (const auto &c : contas) {
        *c.botao = nomeado(new QPushButton(QString::fromUtf8(c.legenda), Barra->PanelTopo), c.nome);
        (*c.botao)->setAutoDefault(false);
        Barra->LayoutBotoes->insertWidget(at++, *c.botao);
    }
    connect(btnNov_conta, &QPushButton::clicked, this, &TOF_Banco::btnNov_contaClick);
    connect(btnEdi_conta, &QPushButton::clicked, this, &TOF_Banco::btnEdi_contaClick);
    connect(btnExc_conta, &QPushButton::clicked, this, &TOF_Banco::btnExc_contaClick);

    buildSearchPage();
    buildBankPage();
    buildAccountPage();
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == PaginaContas)
            TabCad_contaShow();
    });
    // The accounts follow the bank row however it was reached (click, key).
    connect(DM->OS_Banco, &Dataset::currentChanged, this, [this](int) {
        if (!isVisible())
            return;
        showLogo();
        if (DM->OS_Banco->state() == Dataset::State::Browse)
            Atualiza();
    });
    focoNovo = edtCOD_BANCO;
    focoEdicao = edtCOD_BANCO;
    fechaComEnter(true);
    resize(1000, 640);
}

TOF_Banco::~TOF_Banco() = default;

int TOF_Banco::empresaContas() const
{
    if (Tag() == 2 || m_empresaContas < 0)
        return kx::cash::empresaDeTrabalho();
    return m_empresaContas;
}

void TOF_Banco::buildSearchPage()
{
    auto *linha = new QHBoxLayout(TabPesquisa);
    DBGrid1 = nomeado(new kx::ui::DataGrid(TabPesquisa), "DBGrid1");
    DBGrid1->setDataset(DM->OS_Banco);
    DBGrid1->setColumns({{QStringLiteral("COD_BANCO"), QStringLiteral("COD.")},
                         {QStringLiteral("DV_BANCO"), QStringLiteral("DV")},
                         {QStringLiteral("NOMEBANCO"), QString()}});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setMaximumWidth(300);
    linha->addWidget(DBGrid1);
    auto *direita = new QVBoxLayout;
    DBGrid2 = nomeado(new kx::ui::DataGrid(TabPesquisa), "DBGrid2");
    DBGrid2->setDataset(DM->XS_CON);
    DBGrid2->setColumns({{QStringLiteral("NUM_AGENCIA"), QStringLiteral("Agência")},
                         {QStringLiteral("NOMEAGENCIA"), QStringLiteral("Nome Agência")},
                         {QStringLiteral("NUM_CONTA"), QStringLiteral("Conta")},
                         {QStringLiteral("DV_CONTA"), QStringLiteral("DV")},
                         {QStringLiteral("CONTAV_IMP"), QStringLiteral("Conta Contábil a Vista")},
                         {QStringLiteral("TITULOV_IMP"), QStringLiteral("Título a Vista")},
                         {QStringLiteral("CONTAP_IMP"), QStringLiteral("Conta Contábil a Prazo")},
                         {QStringLiteral("TITULOP_IMP"), QStringLiteral("Título a Prazo")}});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    direita->addWidget(DBGrid2, 1);
    auto *nota = new QLabel(QStringLiteral("Atenção:\n\n Antes de incluir nova conta, \nselecione o banco clicando no "
                                           "grid  à esquerda"),
                            TabPesquisa);
    nota->setStyleSheet(QStringLiteral("color: red;"));
    direita->addWidget(nota);
    linha->addLayout(direita, 1);
}

void TOF_Banco::buildBankPage()
{
    Dataset *banco = DM->OS_Banco;
    auto *pagina = new QGridLayout(TabCadastro);
    auto *dados = new QFormLayout;
    auto *codigo = new QHBoxLayout;
    edtCOD_BANCO = edicao(TabCadastro, banco, "COD_BANCO", 60);
    codigo->addWidget(edtCOD_BANCO);
    codigo->addWidget(new QLabel(QStringLiteral("-"), TabCadastro));
    codigo->addWidget(edicao(TabCadastro, banco, "DV_BANCO", 30));
    codigo->addStretch();
    dados->addRow(QStringLiteral("Código do Banco:"), codigo);
    dados->addRow(QStringLiteral("Nome do Banco:"), edicao(TabCadastro, banco, "NOMEBANCO"));
    dados->addRow(QStringLiteral("Local de Pagamento :"), new QWidget(TabCadastro));
    dados->addRow(QStringLiteral("1 :"), edicao(TabCadastro, banco, "LOCAL_PAG1"));
    dados->addRow(QStringLiteral("2 :"), edicao(TabCadastro, banco, "LOCAL_PAG2"));
    pagina->addLayout(dados, 0, 0);

    auto *logo = nomeado(new QGroupBox(QStringLiteral("Logotipo"), TabCadastro), "GroupBoxLogo");
    auto *logoLayout = new QVBoxLayout(logo);
    DBImage1 = nomeado(new QLabel(logo), "DBImage1");
    DBImage1->setFixedSize(160, 40);
    DBImage1->setScaledContents(true);
    DBImage1->setFrameShape(QFrame::Box);
    DBImage1->installEventFilter(this);
    logoLayout->addWidget(DBImage1);
    logoLayout->addWidget(new QLabel(QStringLiteral("Click no quadro acima\np/ capturar a imagem "), logo));
    pagina->addWidget(logo, 0, 1);

    auto *ajuste = new QGroupBox(QStringLiteral("Ajuste de Linha p/ Impressão do Boleto"), TabCadastro);
    auto *grupos = new QGridLayout(ajuste);
    QFormLayout *atual = nullptr;
    char grupoAtual = 0;
    int n = 0;
    for (const Posicao &p : Posicoes) {
        if (p.grupo != grupoAtual) {
            grupoAtual = p.grupo;
            auto *caixa = new QGroupBox(QString(QLatin1Char(p.grupo)), ajuste);
            atual = new QFormLayout(caixa);
            atual->setContentsMargins(4, 2, 4, 2);
            atual->setVerticalSpacing(1);
            grupos->addWidget(caixa, n / 5, n % 5);
            ++n;
        }
        atual->addRow(QString::fromUtf8(p.legenda), edicao(ajuste, banco, p.coluna, 50));
    }
    pagina->addWidget(ajuste, 1, 0, 1, 2);
    auto *aviso = new QLabel(QStringLiteral("Os campos com o valor 0(zero)\nnão serão impressos no boleto !!"), TabCadastro);
    aviso->setStyleSheet(QStringLiteral("color: red;"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(aviso);
    botoes->addStretch();
    botoes->addWidget(btnSal);
    botoes->addWidget(btnCan);
    pagina->addLayout(botoes, 2, 0, 1, 2);
}

void TOF_Banco::buildAccountPage()
{
    Dataset *conta = DM->XS_CON;
    TabCad_conta = nomeado(new QWidget(PageControl1), "TabCad_conta");
    PageControl1->addTab(TabCad_conta, QStringLiteral("CADASTRO DE CONTAS"));
    auto *pagina = new QVBoxLayout(TabCad_conta);
    auto *campos = new QFormLayout;
    pagina->addLayout(campos);
    lblCodBancoConta = nomeado(new QLabel(TabCad_conta), "lblCodBancoConta");
    lblNomeBancoConta = nomeado(new QLabel(TabCad_conta), "lblNomeBancoConta");
    auto *banco = new QHBoxLayout;
    banco->addWidget(lblCodBancoConta);
    banco->addSpacing(20);
    banco->addWidget(new QLabel(QStringLiteral("Nome do Banco:"), TabCad_conta));
    banco->addWidget(lblNomeBancoConta, 1);
    campos->addRow(QStringLiteral("Código do Banco:"), banco);
    auto *agencia = new QHBoxLayout;
    edtNUM_AGENCIA = edicao(TabCad_conta, conta, "NUM_AGENCIA", 60);
    agencia->addWidget(edtNUM_AGENCIA);
    agencia->addWidget(new QLabel(QStringLiteral("Operação:"), TabCad_conta));
    agencia->addWidget(edicao(TabCad_conta, conta, "OPERACAO", 50));
    agencia->addWidget(new QLabel(QStringLiteral("Nome da Agência:"), TabCad_conta));
    agencia->addWidget(edicao(TabCad_conta, conta, "NOMEAGENCIA"), 1);
    campos->addRow(QStringLiteral("Número da Agência:"), agencia);
    auto *numero = new QHBoxLayout;
    numero->addWidget(edicao(TabCad_conta, conta, "NUM_CONTA", 120));
    lblTracoDv = nomeado(new QLabel(QStringLiteral("-"), TabCad_conta), "lblTracoDv");
    numero->addWidget(lblTracoDv);
    edtDV_CONTA = edicao(TabCad_conta, conta, "DV_CONTA", 30);
    numero->addWidget(edtDV_CONTA);
    numero->addStretch();
    campos->addRow(QStringLiteral("Número da Conta:"), numero);
    auto comDica = [&](const QString &rotulo, const char *coluna, const QString &dica) {
        auto *linha = new QHBoxLayout;
        linha->addWidget(edicao(TabCad_conta, conta, coluna, 90));
        linha->addWidget(new QLabel(dica, TabCad_conta), 1);
        campos->addRow(rotulo, linha);
    };
    comDica(QStringLiteral("Espécie de Documento:"), "ESPECIEDOCUMENTO",
            QStringLiteral("Itau         --> DS\nBanestes --> 01/21-Duplicata, 11/31-Duplicata de Serviços"));
    comDica(QStringLiteral("Código Carteira:"), "CODIGOCARTEIRA", QStringLiteral("Itau         --> 109"));
    comDica(QStringLiteral("Aceite:"), "ACEITE", QStringLiteral("A = Aceito    N = Não Aceito"));
    campos->addRow(QStringLiteral("Código do Cedente no SINCO: :"), edicao(TabCad_conta, conta, "COD_CEDENTE", 90));
    campos->addRow(QStringLiteral("Código da Empresa no Banco:"), edicao(TabCad_conta, conta, "COD_EMPRESA_BANCO", 180));
    campos->addRow(QStringLiteral("Saldo Anterior:"), edicao(TabCad_conta, conta, "S_ANT_01", 120));
    const auto grau = [this] { return GrauMaximo; };
    contaVista = new kx::cash::LigacaoContabil(this, campos, QStringLiteral("Conta Contábil a Vista:"), "edtContaVista",
                                               "Button1", "LV", grau);
    contaPrazo = new kx::cash::LigacaoContabil(this, campos, QStringLiteral("Conta Contábil a Prazo:"), "edtContaPrazo",
                                               "Button2", "LP", grau);
    contaVista->proximo = contaPrazo->edit;
    btnSal_conta = nomeado(new QPushButton(QStringLiteral("&Salvar"), TabCad_conta), "btnSal_conta");
    btnCan_conta = nomeado(new QPushButton(QStringLiteral("&Cancelar"), TabCad_conta), "btnCan_conta");
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    for (QPushButton *b : {btnSal_conta, btnCan_conta}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    pagina->addStretch();
    pagina->addLayout(botoes);
    connect(btnSal_conta, &QPushButton::clicked, this, [this] { btnSal_contaClick(); });
    connect(btnCan_conta, &QPushButton::clicked, this, &TOF_Banco::btnCan_contaClick);
}

// --- opening and the lists ---------------------------------------------------

void TOF_Banco::FormShow()
{
    // The payroll sheet may open the register before the cash form ever
    // seeded the banks.
    if (Tag() == 2) {
        kx::cash::CashYearOpening opening(*DM);
        opening.seedBanks();
        if (const QStringList problemas = opening.takeProblems(); !problemas.isEmpty())
            dialogs().message(MessageKind::Warning, problemas.join(QLatin1Char('\n')));
    }
    kx::registers::BarraRegistro::executa([this] {
        GrauMaximo = kx::cash::grauMaximo(DM->DB_Main, DM->Tran_Main, kx::cash::empresaDeTrabalho());
        reabre(DM->OS_Banco, {QStringLiteral("select * from O_BANCO\nORDER BY NUM_BANCO"), {}});
        DM->OS_Banco->first();
    });
    Atualiza();
    showLogo();
    mostraPesquisa();
    DBGrid1->setFocus();
}

QString TOF_Banco::currentBank() const
{
    return textoAtual(DM->OS_Banco, "COD_BANCO");
}

void TOF_Banco::Atualiza()
{
    kx::registers::BarraRegistro::executa([this] {
        reabre(DM->XS_CON, {QStringLiteral("select * from X_CON\nwhere cod_emp = :emp\nAND cod_banco = :banco\n"
                                           "ORDER BY NUM_AGENCIA,NUM_CONTA"),
                            {{QStringLiteral("emp"), empresaContas()}, {QStringLiteral("banco"), currentBank()}}});
    });
    if (DM->XS_CON->state() == Dataset::State::Browse && DM->OS_Banco->state() == Dataset::State::Browse)
        mostraPesquisa();
}

void TOF_Banco::showLogo()
{
    QPixmap imagem;
    Dataset *banco = DM->OS_Banco;
    if (banco->isOpen() && banco->hasCurrentRow())
        imagem.loadFromData(banco->value(QStringLiteral("LOGOTIPO")).toByteArray());
    DBImage1->setPixmap(imagem);
}

void TOF_Banco::mostraPesquisa()
{
    FormRegistro::mostraPesquisa();
    const bool semContas = !DM->XS_CON->isOpen() || DM->XS_CON->isEmpty();
    btnNov_conta->setEnabled(true);
    btnEdi_conta->setEnabled(!semContas);
    btnExc_conta->setEnabled(!semContas);
    btnSal_conta->setEnabled(false);
    btnCan_conta->setEnabled(false);
    PageControl1->setTabEnabled(PaginaContas, false);
}

// --- banks -------------------------------------------------------------------

void TOF_Banco::iniciaEdicao(bool)
{
    // One record at a time: an account can't be opened under a bank being typed.
    for (QPushButton *b : {btnNov_conta, btnEdi_conta, btnExc_conta})
        b->setEnabled(false);
}

void TOF_Banco::aposCancelar()
{
    reabre(DM->OS_Banco, {QStringLiteral("select * from O_BANCO\nORDER BY NUM_BANCO"), {}});
    showLogo();
    Atualiza();
}

bool TOF_Banco::podeExcluir()
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select count(*) from X_CON where COD_BANCO = :banco"));
    q.setParam(QStringLiteral("banco"), DM->OS_Banco->value(QStringLiteral("COD_BANCO")));
    q.open();
    if (q.value(0).toInt() > 0) {
        dialogs().message(MessageKind::Warning, MsgBancoComContas);
        return false;
    }
    return true;
}

void TOF_Banco::DBImage1Click()
{
    Dataset *banco = DM->OS_Banco;
    if (!PageControl1->isTabEnabled(1) || !banco->isOpen() || !banco->hasCurrentRow())
        return;
    if (!kx::registers::BarraRegistro::executa([banco] {
            if (banco->state() == Dataset::State::Browse)
                banco->edit();
        }))
        return;
    const QString arquivo = dialogs().openFile(QStringLiteral("Logotipo"), QString(),
                                               QStringLiteral("Imagens (*.bmp *.jpg *.jpeg *.png)"));
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    if (QImage::fromData(bytes).isNull()) {
        dialogs().message(MessageKind::Warning, QStringLiteral("O arquivo %1 não é uma imagem.").arg(arquivo));
        return;
    }
    banco->setValue(QStringLiteral("LOGOTIPO"), bytes);
    showLogo();
}

// --- accounts ----------------------------------------------------------------

void TOF_Banco::editingAccount(bool on)
{
    for (QPushButton *b : {btnNov, btnEdi, btnExc, btnNov_conta, btnEdi_conta, btnExc_conta})
        b->setEnabled(!on);
    btnSal_conta->setEnabled(on);
    btnCan_conta->setEnabled(on);
    PageControl1->setTabEnabled(PaginaContas, true);
    PageControl1->setCurrentIndex(PaginaContas);
    PageControl1->setTabEnabled(0, false);
    PageControl1->setTabEnabled(1, false);
}

void TOF_Banco::btnNov_contaClick()
{
    if (currentBank().isEmpty()) {
        dialogs().message(MessageKind::Warning, MsgSemBanco);
        return;
    }
    Dataset *conta = DM->XS_CON;
    if (!kx::registers::BarraRegistro::executa([conta] {
            conta->append();
            conta->setValue(QStringLiteral("ACEITE"), QStringLiteral("N"));
        }))
        return;
    contaVista->mostra({}, {});
    contaPrazo->mostra({}, {});
    editingAccount(true);
    edtNUM_AGENCIA->setFocus();
}

void TOF_Banco::btnEdi_contaClick()
{
    Dataset *conta = DM->XS_CON;
    if (!conta->isOpen() || conta->isEmpty() || !kx::registers::BarraRegistro::executa([conta] { conta->edit(); }))
        return;
    // The stored links stay unless another account is chosen.
    contaVista->mostra(textoAtual(conta, "CONTAV_IMP"), textoAtual(conta, "TITULOV_IMP"));
    contaPrazo->mostra(textoAtual(conta, "CONTAP_IMP"), textoAtual(conta, "TITULOP_IMP"));
    editingAccount(true);
    edtNUM_AGENCIA->setFocus();
}

void TOF_Banco::TabCad_contaShow()
{
    const QString banco = currentBank();
    lblCodBancoConta->setText(banco);
    lblNomeBancoConta->setText(textoAtual(DM->OS_Banco, "NOMEBANCO"));
    const bool semDigito = banco == QLatin1String("021");
    edtDV_CONTA->setVisible(!semDigito);
    lblTracoDv->setVisible(!semDigito);
    // The search boxes start from the whole chart ("..." shows what CS_Plano holds).
    kx::registers::BarraRegistro::executa(
        [] { reabre(DM->CS_Plano, kx::cash::planoContabil(kx::cash::empresaDeTrabalho())); });
    contaVista->edit->clear();
    contaPrazo->edit->clear();
}

bool TOF_Banco::btnSal_contaClick()
{
    Dataset *conta = DM->XS_CON;
    try {
        if (!conta->updateRecord())
            return false;
        if (conta->state() == Dataset::State::Browse)
            conta->edit();
        const QString agencia = conta->value(QStringLiteral("NUM_AGENCIA")).toString().trimmed();
        if (agencia.isEmpty()) {
            dialogs().message(MessageKind::Error, kx::ui::saveFailedText());
            return false;
        }
        conta->setValue(QStringLiteral("COD_EMP"), empresaContas());
        // The cash module's own "CAIXA" (branch "CAIX") keeps its code "CAI".
        if (agencia.at(0).isDigit())
            conta->setValue(QStringLiteral("COD_BANCO"), currentBank());
        conta->setValue(QStringLiteral("CODIGOCEDENTE"), conta->value(QStringLiteral("COD_CEDENTE")));
        conta->setValue(QStringLiteral("CONTAV_IMP"), contaVista->conta());
        conta->setValue(QStringLiteral("TITULOV_IMP"), contaVista->tituloConta());
        conta->setValue(QStringLiteral("CONTAP_IMP"), contaPrazo->conta());
        conta->setValue(QStringLiteral("TITULOP_IMP"), contaPrazo->tituloConta());
        conta->post();
        DM->Tran_Main->commitRetaining();
    } catch (const Abort &) {
        return false;
    } catch (const DbError &e) {
        kx::ui::showSaveError(e);
        return false;
    }
    mostraPesquisa();
    return true;
}

void TOF_Banco::btnCan_contaClick()
{
    kx::registers::BarraRegistro::executa([] { DM->XS_CON->cancel(); });
    mostraPesquisa();
}

void TOF_Banco::btnExc_contaClick()
{
    Dataset *conta = DM->XS_CON;
    if (!conta->isOpen() || conta->isEmpty() || !dialogs().confirm(kx::registers::MsgEliminaRegistro))
        return;
    kx::registers::BarraRegistro::executa([conta] {
        // Movements name their bank account by number within the company.
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select count(*) from X_CPR where COD_EMP = :emp and NUM_CONTA = :conta"));
        q.setParams({{QStringLiteral("emp"), conta->value(QStringLiteral("COD_EMP"))},
                     {QStringLiteral("conta"), conta->value(QStringLiteral("NUM_CONTA"))}});
        q.open();
        if (q.value(0).toInt() > 0) {
            dialogs().message(MessageKind::Warning, kx::cash::MsgContaComMovimento);
            return;
        }
        q.close();
        conta->remove();
        DM->Tran_Main->commitRetaining();
    });
    mostraPesquisa();
}

// --- closing -----------------------------------------------------------------

void TOF_Banco::FormClose()
{
    kx::registers::BarraRegistro::executa([this] {
        Dataset *conta = DM->XS_CON;
        if (conta->isOpen() && conta->state() != Dataset::State::Browse)
            conta->cancel();
        reabre(conta, {QStringLiteral("SELECT * FROM X_CON\nwhere cod_emp = :emp\nORDER BY NUM_CONTA"),
                       {{QStringLiteral("emp"), empresaContas()}}});
    });
}

void TOF_Banco::done(int result)
{
    FormClose();
    FormRegistro::done(result);
}

bool TOF_Banco::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DBImage1 && event->type() == QEvent::MouseButtonRelease)
        DBImage1Click();
    return FormRegistro::eventFilter(watched, event);
}
