#include "payroll/PQ_ISEG.h"

#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/PersonnelWidgets.h"
#include "payroll/TerminationData.h"
#include "payroll/UnemploymentFiles.h"
#include "payroll/UnemploymentInsurance.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

using namespace kx::payroll::seguro;

namespace {

bool temLinhaSeguro(Dataset *ds)
{
    return ds->isOpen() && ds->hasCurrentRow();
}

QString textoSeguro(Dataset *ds, const char *coluna, bool apara = true)
{
    return textoDoCampo(ds, coluna, apara);
}

EmpresaSeguro empresaSeguro(Dataset *e)
{
    return {textoSeguro(e, "RAZAO_SOCIAL"), textoSeguro(e, "CPF_CNPJ"), textoSeguro(e, "CARTORIO")};
}

EmpregadoSeguro empregado(Dataset *f)
{
    EmpregadoSeguro s;
    s.nome = textoSeguro(f, "EMPREGADO");
    s.cpf = textoSeguro(f, "CPF");
    s.endereco = textoSeguro(f, "ENDERECO");
    s.complemento = textoSeguro(f, "COMPLEMENTO");
    s.cep = textoSeguro(f, "CEP");
    s.uf = textoSeguro(f, "UF");
    s.fone = textoSeguro(f, "FONE");
    s.mae = textoSeguro(f, "MAE");
    s.pis = textoSeguro(f, "PIS");
    s.nctps = textoSeguro(f, "NCTPS");
    s.sctps = textoSeguro(f, "SCTPS");
    s.ectps = textoSeguro(f, "ECTPS");
    s.cbo = textoSeguro(f, "CBO");
    s.sexo = textoSeguro(f, "SEXO", false);
    s.gi = textoSeguro(f, "GI");
    s.admissao = dataDoCampo(f, "ADMISSAO");
    s.demissao = dataDoCampo(f, "DEMISSAO");
    s.nascimento = dataDoCampo(f, "DAT_NAS");
    s.aviso = textoSeguro(f, "AVISO");
    s.banco = textoSeguro(f, "PIS_BANCO");
    s.agencia = textoSeguro(f, "PIS_AGENCIA");
    s.conta = textoSeguro(f, "KORDEX");
    s.tipoConta = textoSeguro(f, "TPCONTA");
    return s;
}

QLineEdit *somenteLeitura(QWidget *pai, const char *nome)
{
    auto *e = nomeado(new QLineEdit(pai), nome);
    e->setReadOnly(true);
    return e;
}

} // namespace

void registraSeguroDesemprego()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_ISEG"), &kx::ui::abreFormulario<TPR_ISEG>);
}

TPR_ISEG::TPR_ISEG(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_ISEG"));
    setWindowTitle(QStringLiteral("Impressão do SEGURO DESEMPREGO"));
    auto *layout = new QVBoxLayout(this);

    layout->addLayout(montaCabecalhoEmpregado(this, lblMat, lblCargo, lblEmpregado, lblAdmissao));

    auto *bem = new QGroupBox(QStringLiteral("Benefício Extraordinário Mensal B.E.M."), this);
    auto *lb = new QGridLayout(bem);
    const std::tuple<QLineEdit **, const char *, const char *> acordo[] = {
        {&edtTpAdesao, "edtTpAdesao", "Tipo de Adesão:"},
        {&edtDataAcordo, "edtDataAcordo", "Data Acordo:"},
        {&edtPercReducao, "edtPercReducao", "% Redução:"},
        {&edtMesesDuracao, "edtMesesDuracao", "Dias Duração:"}};
    int coluna = 0;
    for (const auto &[edit, nome, legenda] : acordo) {
        lb->addWidget(new QLabel(QString::fromUtf8(legenda), bem), 0, coluna++);
        *edit = somenteLeitura(bem, nome);
        lb->addWidget(*edit, 0, coluna++);
    }
    lb->addWidget(new QLabel(QStringLiteral("Conta Bancária :"), bem), 1, 0);
    const std::tuple<QLineEdit **, const char *, const char *> conta[] = {
        {&edtBanco, "edtBanco", "Banco(999 Descrição :"},
        {&edtagencia, "edtagencia", "Ag(9999)"},
        {&edtConta, "edtConta", "Nº Conta (9999...-9)"}};
    coluna = 0;
    for (const auto &[edit, nome, legenda] : conta) {
        lb->addWidget(new QLabel(QString::fromUtf8(legenda), bem), 2, coluna++);
        *edit = somenteLeitura(bem, nome);
        lb->addWidget(*edit, 2, coluna++);
    }
    rgTipoConta = nomeado(new kx::ui::RadioGroup(QStringLiteral("Tipo de Conta"),
                                                 {QStringLiteral("Conta Corrente"), QStringLiteral("Poupança")}, bem),
                          "rgTipoConta");
    rgTipoConta->setColumns(2);
    rgTipoConta->setEnabled(false);
    lb->addWidget(rgTipoConta, 2, coluna, 1, 2);
    lb->addWidget(new QLabel(QStringLiteral("Obs: Estes dados devem ser preenchidos no cadastro do empregado, com todos "
                                            "os dados da conta"),
                             bem),
                  3, 0, 1, 8);
    lb->addWidget(new QLabel(QStringLiteral("(Dados bancários:  Ex.  Banco:104-CEF  /  Ag: 2041  /  conta:12349-2 e o "
                                            "tipo de conta: Corrente)"),
                             bem),
                  4, 0, 1, 8);
    layout->addWidget(bem);

    auto *afast = new QGroupBox(
        QStringLiteral("Escolha o afastamento p/ Impressão do B.E.M. (Suspenção ou Redução)"), this);
    auto *la = new QVBoxLayout(afast);
    DBGrid11 = nomeado(new kx::ui::DataGrid(afast), "DBGrid11");
    DBGrid11->setColumns({{QStringLiteral("AFICA"), QStringLiteral("C.A.")},
                          {QStringLiteral("AFI"), QStringLiteral("Data Afast.")},
                          {QStringLiteral("afastamento"), QStringLiteral("Motivo Afastamento")},
                          {QStringLiteral("DIAS_DURACAO"), QStringLiteral("Dias")},
                          {QStringLiteral("PERC_REDUCAO"), QStringLiteral("%Red")},
                          {QStringLiteral("AFFCA"), QStringLiteral("C.R.")},
                          {QStringLiteral("AFF"), QStringLiteral("Data Retorno")},
                          {QStringLiteral("retorno"), QStringLiteral("Retorno Afastamento")}});
    DBGrid11->setMinimumHeight(110);
    la->addWidget(DBGrid11);
    la->addWidget(new QLabel(QStringLiteral("OBS: A impressão do Acordo Individual está na aba Afastamentos do Pessoal"),
                             afast));
    layout->addWidget(afast, 1);

    auto *salarios = new QGridLayout;
    layout->addLayout(salarios);
    const std::tuple<const char *, QLineEdit **, const char *, QLineEdit **, const char *> linhas[] = {
        {"ANTIPENÚLTIMO SALÁRIO ..:", &edtMes_Ant, "edtMes_Ant", &edtSal_Ant, "edtSal_Ant"},
        {"PENÚLTIMO SALÁRIO ...........:", &edtMes_Pen, "edtMes_Pen", &edtSal_Pen, "edtSal_Pen"},
        {"ÚLTIMO SALÁRIO ..................:", &edtMes_Ult, "edtMes_Ult", &edtSal_Ult, "edtSal_Ult"}};
    int linha = 0;
    for (const auto &[legenda, mes, nomeMes, sal, nomeSal] : linhas) {
        salarios->addWidget(new QLabel(QString::fromUtf8(legenda), this), linha, 0);
        *mes = nomeado(new QLineEdit(this), nomeMes);
        (*mes)->setMaxLength(2);
        (*mes)->setMaximumWidth(40);
        *sal = nomeado(new QLineEdit(textoSalario(0), this), nomeSal);
        (*sal)->setAlignment(Qt::AlignRight);
        salarios->addWidget(*mes, linha, 1);
        salarios->addWidget(*sal, linha++, 2);
    }
    salarios->addWidget(new QLabel(QStringLiteral("Qtd meses trabalhados ............:"), this), linha, 0);
    edtQmt = nomeado(new QLineEdit(this), "edtQmt");
    edtQmt->setMaxLength(2);
    edtQmt->setMaximumWidth(40);
    salarios->addWidget(edtQmt, linha, 1);
    salarios->setColumnStretch(3, 1);

    auto *botoes = new QHBoxLayout;
    layout->addLayout(botoes);
    BitBtn8 = nomeado(new QPushButton(QStringLiteral("Benefício Extraordinário Mensal B.E.M."), this), "BitBtn8");
    BitBtn6 = nomeado(new QPushButton(QStringLiteral("&Gerar SEGURO-DESEMPREGO"), this), "BitBtn6");
    BitBtn7 = nomeado(new QPushButton(QStringLiteral("Acessar Link validação (Empregador Web)"), this), "BitBtn7");
    BtSair = nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn8, BitBtn6, BitBtn7, BtSair})
        botoes->addWidget(b);
    Label18 = nomeado(new QLabel(QStringLiteral("Link orientação envio B.E.M."), this), "Label18");
    Label18->setCursor(Qt::PointingHandCursor);
    Label18->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    Label18->installEventFilter(this);
    layout->addWidget(Label18);
    setCloseButton(BtSair);

    connect(BitBtn6, &QPushButton::clicked, this, &TPR_ISEG::BitBtn6Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TPR_ISEG::BitBtn8Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TPR_ISEG::BitBtn7Click);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::accept);
}

TPR_ISEG::~TPR_ISEG() = default;

void TPR_ISEG::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_mostrado) {
        m_mostrado = true;
        FormShow();
    }
}

void TPR_ISEG::done(int result)
{
    FormClose();
    kx::ui::Form::done(result);
}

bool TPR_ISEG::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Label18 && event->type() == QEvent::MouseButtonRelease) {
        Label18Click();
        return true;
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_ISEG::reabreAfastamentos()
{
    if (!temLinhaSeguro(DM->PS_Folha) || !temLinhaSeguro(DM->OS_Empresas))
        return;
    kx::data::reabre(DM->PS_Afast,
                     {QStringLiteral("select * from P_AFASTAMENTO where cod_emp = :emp AND mat = :mat ORDER BY afi"),
                      {{QStringLiteral("emp"), DM->OS_Empresas->value(QStringLiteral("COD_EMP"))},
                       {QStringLiteral("mat"), DM->PS_Folha->value(QStringLiteral("MAT"))}}});
}

void TPR_ISEG::FormShow()
{
    Dataset *folha = DM->PS_Folha;
    mostraCabecalhoEmpregado(folha, lblMat, lblCargo, lblEmpregado, lblAdmissao);
    edtTpAdesao->setText(textoSeguro(folha, "TPADESAO"));
    edtDataAcordo->setText(textoDeData(dataDoCampo(folha, "DATA_ACORDO")));
    edtPercReducao->setText(textoSeguro(folha, "PERC_REDUCAO"));
    edtMesesDuracao->setText(textoSeguro(folha, "MESES_DURACAO"));
    edtBanco->setText(textoSeguro(folha, "PIS_BANCO"));
    edtagencia->setText(textoSeguro(folha, "PIS_AGENCIA"));
    edtConta->setText(textoSeguro(folha, "KORDEX"));
    const QString tipo = textoSeguro(folha, "TPCONTA");
    rgTipoConta->setItemIndex(tipo == QLatin1String("0") ? 0 : tipo == QLatin1String("1") ? 1 : -1);

    reabreAfastamentos();
    DBGrid11->setDataset(DM->PS_Afast);
    if (!temLinhaSeguro(folha))
        return;

    const int codEmp = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    const QString mat = textoSeguro(folha, "MAT");
    const QDate demissao = dataDoCampo(folha, "DEMISSAO");
    const JanelaSalarios janela = janelaSalarios(demissao, kx::clock::today());
    TresSalarios t = tresSalarios(linhasSalario(DM->DB_Main, DM->Tran_Main, codEmp, mat, janela), janela.m);

    recibo::SalarioEmpregado s;
    s.cdpiso = textoSeguro(folha, "CDPISO");
    s.msind = !s.cdpiso.isEmpty();
    s.cdsind = textoSeguro(folha, "CDSIND");
    s.qtdSal = folha->field(QStringLiteral("QTD_SAL"))->asDouble();
    const double cadastro = ultimoSalarioCadastro(
        s, folha->field(QStringLiteral("MEDIA"))->asDouble(),
        rescisao::entradasDoMes(DM->DB_Main, DM->Tran_Main, codEmp, mat, rescisao::mesDe(::competenciaPessoal())),
        recibo::TabelaItens::carrega(DM->DB_Main, DM->Tran_Main),
        recibo::TabelaPisos::carrega(DM->DB_Main, DM->Tran_Main));
    if (cadastro > 0)
        t.valor[0] = cadastro;

    edtMes_Ult->setText(t.mes[0]);
    edtSal_Ult->setText(textoSalario(t.valor[0]));
    edtMes_Pen->setText(t.mes[1]);
    edtSal_Pen->setText(textoSalario(t.valor[1]));
    edtMes_Ant->setText(t.mes[2]);
    edtSal_Ant->setText(textoSalario(t.valor[2]));
    edtQmt->setText(QString::number(
        mesesTrabalhados(dataDoCampo(folha, "ADMISSAO"), demissao.isValid() ? demissao : kx::clock::today())));
    BitBtn6->setFocus();
}

void TPR_ISEG::FormClose()
{
    reabreAfastamentos();
}

void TPR_ISEG::BitBtn6Click()
{
    const ArquivoSeguro a = requerimentoSD(empresaSeguro(DM->OS_Empresas), empregado(DM->PS_Folha),
                                           {edtQmt->text(), edtSal_Ant->text(), edtSal_Pen->text(), edtSal_Ult->text()});
    if (!a.ok()) {
        dialogs().message(a.erro == MsgInscricao ? MessageKind::Information : MessageKind::Error, a.erro);
        return;
    }
    kx::arquivo::gravaEditorTxt(a.linhas, false);
    kx::arquivo::entregaEditorTxt(nomeRequerimento(textoSeguro(DM->OS_Empresas, "RAZAO_SOCIAL"), textoSeguro(DM->PS_Folha, "EMPREGADO")),
                                  QStringLiteral("C:\\"), QStringLiteral("Text Files (SEG*.*)|SEG*.*"));
}

void TPR_ISEG::BitBtn8Click()
{
    Dataset *af = DM->PS_Afast;
    if (!temLinhaSeguro(af)) {
        dialogs().message(MessageKind::Information,
                          QStringLiteral("Escolha o afastamento p/ Impressão do B.E.M. (Suspenção ou Redução)"));
        return;
    }
    const AcordoBem acordo{textoSeguro(af, "AFICA"), textoSeguro(af, "AFFCA"), textoSeguro(af, "PERC_REDUCAO"),
                           textoSeguro(af, "DIAS_DURACAO"), dataDoCampo(af, "AFI"), dataDoCampo(af, "AFF")};
    const ArquivoSeguro a =
        beneficioBEM(empresaSeguro(DM->OS_Empresas), empregado(DM->PS_Folha),
                     {edtQmt->text(), edtSal_Ant->text(), edtSal_Pen->text(), edtSal_Ult->text()}, acordo);
    if (!a.ok()) {
        dialogs().message(MessageKind::Information, a.erro);
        return;
    }
    kx::arquivo::gravaEditorTxt(a.linhas, false);
    kx::arquivo::entregaEditorTxt(nomeBeneficio(acordo.afi, textoSeguro(DM->PS_Folha, "EMPREGADO")), QStringLiteral("C:\\"),
                                  QStringLiteral("Text Files (BEM*.CSV)|BEM*.CSV"));
}

void TPR_ISEG::abreEndereco(const QString &endereco, const QString &chave)
{
    if (endereco.isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Endereço não configurado no kordex.ini (seção [Enderecos], chave ") + chave
                              + QStringLiteral(")."));
        return;
    }
    kx::sys::openDocument(endereco);
}

void TPR_ISEG::BitBtn7Click()
{
    abreEndereco(kx::KordexIni().empregadorWebAddress(), QStringLiteral("EmpregadorWeb"));
}

void TPR_ISEG::Label18Click()
{
    abreEndereco(kx::KordexIni().orientacaoBemAddress(), QStringLiteral("OrientacaoBEM"));
}

} // namespace kx::payroll
