#include "fiscal/FU_Cliente.h"

#include "data/Permissoes.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ModuleRegistry.h"
#include "registers/CamposInscricao.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>

using kx::registers::BarraRegistro;

namespace {

kx::ui::DataRadioGroup *simNao(QWidget *pai, QFormLayout *layout, const QString &titulo, Dataset *ds,
                               const QString &campo)
{
    auto *r = new kx::ui::DataRadioGroup(pai);
    r->setTitle(titulo);
    r->setItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    r->setValues({QStringLiteral("S"), QStringLiteral("N")});
    r->setColumns(2);
    r->bind(ds, campo);
    layout->addRow(r);
    return r;
}

} // namespace

TFF_Cliente::TFF_Cliente(QWidget *parent)
    : CadastroParceiroForm(
          {.objeto = QStringLiteral("FF_Cliente"),
           .titulo = QStringLiteral("Cadastro de Clientes"),
           .ordem = QStringLiteral(" ORDEM para Clientes (Clique na Opção) "),
           .situacao = QStringLiteral(" Ativos e Inativos na Consulta "),
           .pesquisa = QStringLiteral(" Digite o CÓDIGO do cliente ou qualquer parte da RAZÃO SOCIAL do cliente e tecle "
                                      "ENTER    ou    ENTER para todos "),
           .telefone = QStringLiteral("TELEFONE"),
           .colunas = {{"COD_CLIENTE", QStringLiteral("CÓD")},
                       {"RAZAO_SOCIAL", QStringLiteral("RAZÃO SOCIAL")},
                       {"TELEFONE", {}},
                       {"CPF_CNPJ", QStringLiteral("CNPJ/CPF")},
                       {"INSCRICAO_ESTADUAL", QStringLiteral("INSC. ESTADUAL")},
                       {"ATIVO", {}},
                       {"ESTADO", QStringLiteral("UF")},
                       {"CIDADE", {}},
                       {"BAIRRO", {}}}},
          kx::fiscal::tabelaCliente(), &TDM::FS_Cliente, parent)
{
    Dataset *ds = dados();
    Campos.value(QStringLiteral("FAX"))->setMaxLength(14);
    adiciona(LayoutContatos, QStringLiteral("Data de cadastro :"), QStringLiteral("DATA_CADASTRO"));

    auto *rpa = new QGroupBox(QStringLiteral(" Informações para Recibo de Pagamento a Autonomo - RPA "), TabCadastro);
    auto *rf = new QFormLayout(rpa);
    edtPisNit = adiciona(rf, QStringLiteral("PIS/NIT :"), QStringLiteral("PIS_NIT"));
    adiciona(rf, QStringLiteral("Quantidade de Dependentes :"), QStringLiteral("NUM_DEP"));
    adiciona(rf, QStringLiteral("Valor de Pensão p/ Ded.IR :"), QStringLiteral("PENSAO"));
    simNao(rpa, rf, QStringLiteral("Desconta INSS (11%) ?"), ds, QStringLiteral("DESC_INSS"));
    simNao(rpa, rf, QStringLiteral("Desconta Terceiros (2,5%) ?"), ds, QStringLiteral("DESC_TERC"));
    LayoutCadastro->addRow(rpa);

    auto *bol = new QGroupBox(QStringLiteral(" Boleto Mensal "), TabCadastro);
    auto *bf = new QFormLayout(bol);
    cmbDiaCobranca = new kx::ui::DataComboBox(bol);
    QList<QPair<QString, QString>> dias;
    for (int d = 7; d <= 31; ++d)
        dias.append({QString::number(d).rightJustified(2, QLatin1Char('0')), QString::number(d)});
    cmbDiaCobranca->setItems(dias);
    cmbDiaCobranca->bind(ds, QStringLiteral("DIA_COBRANCA"));
    bf->addRow(QStringLiteral("Dia Cobrança :"), cmbDiaCobranca);
    adiciona(bf, QStringLiteral("Primeira Cobrança :"), QStringLiteral("DATA_PRIM_COB"));
    adiciona(bf, QStringLiteral("Vendedor :"), QStringLiteral("VENDEDOR"));
    auto *linha = new QHBoxLayout;
    cmbCodServico = new kx::ui::DataComboBox(bol);
    cmbServico = new kx::ui::DataComboBox(bol);
    btnServico = new QPushButton(QStringLiteral("..."), bol);
    linha->addWidget(cmbCodServico);
    linha->addWidget(cmbServico, 1);
    linha->addWidget(btnServico);
    bf->addRow(QStringLiteral("Serviço :"), linha);
    simNao(bol, bf, QStringLiteral("Imprime NF?"), ds, QStringLiteral("IMP_NOTA"));
    LayoutCadastro->addRow(bol);
    adicionaFimCadastro();

    edtPisNit->installEventFilter(this);
    connect(btnServico, &QPushButton::clicked, this, &TFF_Cliente::btnServicoClick);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 1)
            carregaServicos();
    });
}

void TFF_Cliente::FormShow()
{
    CadastroParceiroForm::FormShow();
    if (dados()->isOpen())
        dados()->field(QStringLiteral("TELEFONE"))->setEditMask(QStringLiteral("(##)#####-#### (##)#####-####;1; "));
    for (const char *c : {"DATA_CADASTRO", "DATA_PRIM_COB"})
        if (dados()->isOpen())
            dados()->field(QLatin1String(c))->setEditMask(QStringLiteral("!99/99/0000;1;"));
    direitos();
}

void TFF_Cliente::direitos()
{
    // Routine "8" keeps gating the three buttons after every search, save and cancel.
    if (kx::data::possui(kx::data::rotinasDe(*DM), {QStringLiteral("8")}))
        return;
    for (QPushButton *b : {btnNov, btnEdi, btnExc})
        b->setEnabled(false);
}

void TFF_Cliente::mostraPesquisa()
{
    CadastroParceiroForm::mostraPesquisa();
    direitos();
}

void TFF_Cliente::aposPesquisa()
{
    direitos();
}

void TFF_Cliente::iniciaEdicao(bool novo)
{
    CadastroParceiroForm::iniciaEdicao(novo);
    edtPisNitEnter();
}

void TFF_Cliente::carregaServicos()
{
    // The company's products, code and description, for the two "Serviço :" boxes.
    QList<QPair<QString, QString>> codigos, descricoes;
    BarraRegistro::executa([&] {
        Query q(DM->DB_Main, DM->Tran_Main);
        q.setSql(QStringLiteral("select COD_PRODUTO, DESCRICAO from F_PRODUTO where cod_emp = :emp order by COD_PRODUTO"));
        q.setParam(QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP")));
        for (q.open(); !q.eof(); q.next()) {
            const QString codigo = q.value(0).toString();
            codigos.append({codigo.trimmed(), codigo});
            descricoes.append({q.value(1).toString(), codigo});
        }
    });
    cmbCodServico->setItems(codigos);
    cmbServico->setItems(descricoes);
    cmbCodServico->bind(dados(), QStringLiteral("COD_SERVICO"));
    cmbServico->bind(dados(), QStringLiteral("COD_SERVICO"));
}

void TFF_Cliente::btnServicoClick()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFF_Produtos"), QStringLiteral("Produtos"), this, 1);
    carregaServicos();
}

void TFF_Cliente::edtPisNitEnter()
{
    kx::registers::mascaraCampo(edtPisNit, kx::registers::MascaraPis);
}

void TFF_Cliente::edtPisNitExit()
{
    kx::registers::saiPisNit(edtPisNit);
}

bool TFF_Cliente::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtPisNit && PageControl1->currentIndex() == 1) {
        if (event->type() == QEvent::FocusIn)
            edtPisNitEnter();
        else if (event->type() == QEvent::FocusOut)
            edtPisNitExit();
    }
    return CadastroParceiroForm::eventFilter(watched, event);
}
