#include "bookkeeping/CU_ECF.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_SPED.h"
#include "bookkeeping/EcdFile.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TCF_ECF *CF_ECF = nullptr;

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString ValidadorEcf = QStringLiteral("SpedEcf.exe");
const QString SemValidador = QStringLiteral(
    "Não Existe o Programa Validador ECF(Escrituração Contabil Fiscal) instalado neste Computador,\r\nInstale e Retorne");

kx::ui::RadioGroup *radio(QWidget *parent, const char *name, const QString &title, const QStringList &items, int chosen,
                          int columns = 1)
{
    auto *g = new kx::ui::RadioGroup(title, items, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setItemIndex(chosen);
    g->setColumns(columns);
    return g;
}

QString code(const kx::ui::RadioGroup *g)
{
    return g->itemIndex() < 0 ? QString() : ecdItemCode(g->items().at(g->itemIndex()));
}

} // namespace

TCF_ECF::TCF_ECF(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_ECF = this;
    setObjectName(QStringLiteral("CF_ECF"));
    setWindowTitle(QStringLiteral("ESCRITURAÇÃO CONTÁBIL FISCAL (ECF)"));
    resize(1180, 700);

    auto *root = new QVBoxLayout(this);
    auto *title = new QLabel(QStringLiteral("ESCRITURAÇÃO CONTÁBIL FISCAL (ECF)"), this);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameShape(QFrame::Panel);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    root->addWidget(title);
    lblEmpresa = new QLabel(this);
    lblEmpresa->setObjectName(QStringLiteral("lblEmpresa"));
    root->addWidget(lblEmpresa);

    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    scroll->setWidget(content);
    root->addWidget(scroll, 1);
    auto *grid = new QGridLayout(content);

    auto *col1 = new QVBoxLayout;
    RadioGroup1 = radio(content, "RadioGroup1", QStringLiteral(" Tabela de Indicador de Situação Especial "),
                        {QStringLiteral("0 - Normal (Sem ocorrência sit. especial)"), QStringLiteral("1 - Extinção"),
                         QStringLiteral("2 - Fusão"), QStringLiteral("3 - Incorporação \\ Incorporada"),
                         QStringLiteral("4 - Incorporação \\ Incorporadora"), QStringLiteral("5 - Cisão Total"),
                         QStringLiteral("6 - Cisão Parcial"), QStringLiteral("7 - Transformação"),
                         QStringLiteral("8 - Desenquadramento de Imune/Isenta;"),
                         QStringLiteral("9 - Inclusão no Simples Nacional")},
                        0, 2);
    col1->addWidget(RadioGroup1);
    RadioGroup2 = radio(content, "RadioGroup2", QStringLiteral("Indicador do início do período"),
                        {QStringLiteral("0 - Regular (início no primeiro dia do ano)"),
                         QStringLiteral("1 - Abertura (início de atividades no ano calendário)"),
                         QStringLiteral("2 - Resultante de cisão/fusão ou remanescente de cisão, ou realizou incorporação"),
                         QStringLiteral("3 - Resultante de Transformação"),
                         QStringLiteral("4 - Início de obrigatoriedade da entrega no curso do ano calendário.(Ex. Exclusão "
                                        "Simples Nac. ou desenq. imune ou isenta do IRPJ)")},
                        0);
    col1->addWidget(RadioGroup2);
    RadioGroup4 = radio(content, "RadioGroup4", QStringLiteral("Indicador de Tipo de Demonstrativo "),
                        {QStringLiteral("  0 - original"), QStringLiteral("  1 - retificador")}, 0, 2);
    col1->addWidget(RadioGroup4);
    auto *receipt = new QHBoxLayout;
    Label17 = new QLabel(QStringLiteral("Número do Recibo Anterior:"), content);
    edtNRec = new QLineEdit(content);
    edtNRec->setObjectName(QStringLiteral("edtNRec"));
    receipt->addWidget(Label17);
    receipt->addWidget(edtNRec, 1);
    Label17->hide();
    edtNRec->hide();
    col1->addLayout(receipt);
    auto *refisPaes = new QHBoxLayout;
    RadioGroup3 = radio(content, "RadioGroup3", QStringLiteral("Indicador de Optante pelo Refis"),
                        {QStringLiteral("N - Não"), QStringLiteral("S - Sim")}, 0, 2);
    RadioGroup5 = radio(content, "RadioGroup5", QStringLiteral("Indicador de Optante pelo Paes"),
                        {QStringLiteral("N - Não"), QStringLiteral("S - Sim")}, 0, 2);
    refisPaes->addWidget(RadioGroup3);
    refisPaes->addWidget(RadioGroup5);
    col1->addLayout(refisPaes);
    auto *abroadRural = new QHBoxLayout;
    RadioGroup12 = radio(content, "RadioGroup12", QStringLiteral("Participações no Exterior"),
                         {QStringLiteral("N - Não"), QStringLiteral("S - Sim")}, 0, 2);
    RadioGroup13 = radio(content, "RadioGroup13", QStringLiteral("Atividade Rural"),
                         {QStringLiteral("N - Não"), QStringLiteral("S - Sim")}, 0, 2);
    abroadRural->addWidget(RadioGroup12);
    abroadRural->addWidget(RadioGroup13);
    col1->addLayout(abroadRural);
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), content);
    auto *periodoLayout = new QHBoxLayout(periodo);
    edtDatai = new kx::ui::MaskedEdit(periodo);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(QStringLiteral("!90/99;1;_"));
    edtDataf = new kx::ui::MaskedEdit(periodo);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(QStringLiteral("!99/99;1;_"));
    Label2 = new QLabel(periodo);
    Label2->setObjectName(QStringLiteral("Label2"));
    periodoLayout->addWidget(edtDatai);
    periodoLayout->addWidget(new QLabel(QStringLiteral("a"), periodo));
    periodoLayout->addWidget(edtDataf);
    periodoLayout->addWidget(Label2);
    periodoLayout->addStretch(1);
    col1->addWidget(periodo);
    auto *assinatura = new QGroupBox(QStringLiteral("Assinatura do livro digital:"), content);
    auto *assinaturaLayout = new QHBoxLayout(assinatura);
    edt_eCNPJ = new kx::ui::MaskedEdit(assinatura);
    edt_eCNPJ->setObjectName(QStringLiteral("edt_eCNPJ"));
    edt_eCNPJ->setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
    assinaturaLayout->addWidget(new QLabel(QStringLiteral("e-CNPJ:"), assinatura));
    assinaturaLayout->addWidget(edt_eCNPJ, 1);
    col1->addWidget(assinatura);
    col1->addStretch(1);
    grid->addLayout(col1, 0, 0);

    auto *col2 = new QVBoxLayout;
    RadioGroup6 = radio(content, "RadioGroup6", QStringLiteral("Forma de Tributação do Lucro"),
                        {QStringLiteral("1 - Lucro Real"), QStringLiteral("2 - Lucro Real/Arbitrado"),
                         QStringLiteral("3 - Lucro Presumido/Real"), QStringLiteral("4 - Lucro Presumido/Real/Arbit"),
                         QStringLiteral("5 - Lucro Presumido"), QStringLiteral("6 - Lucro Arbitrado"),
                         QStringLiteral("7 - Lucro Presumido/Arbitrado"), QStringLiteral("8 - Imune de IRPJ"),
                         QStringLiteral("9 - Isento do IRPJ")},
                        4, 2);
    col2->addWidget(RadioGroup6);
    RadioGroup8 = radio(content, "RadioGroup8",
                        QStringLiteral("Tipo de Escrituração (pessoas jurídicas tributadas pelo lucro presumido e as imunes "
                                       "ou isentas)"),
                        {QStringLiteral("C - Obrigada a entregar a ECD ou entrega facultativa (haverá recuperação dos "
                                        "dados)."),
                         QStringLiteral("L - Não obrigada a entregar a ECD/Livro Caixa (Opção do Lucro Presumido - $ único "
                                        "do art. 45 Lei nº 8.981, 1995).")},
                        0);
    col2->addWidget(RadioGroup8);
    RadioGroup7 = radio(content, "RadioGroup7",
                        QStringLiteral("Critério de reconhecimento de receitas para empresas tributadas pelo Lucro "
                                       "Presumido"),
                        {QStringLiteral("1 - Regime de caixa"), QStringLiteral("2 - Regime de competência")}, 1, 2);
    col2->addWidget(RadioGroup7);
    RadioGroup15 = radio(content, "RadioGroup15",
                         QStringLiteral("Local de origem do Livro Caixa (Obrigatório a partir de 2016)"),
                         {QStringLiteral("Contábil"), QStringLiteral("Financeiro")}, 0, 2);
    col2->addWidget(RadioGroup15);
    GroupBox2 = new QGroupBox(QStringLiteral("Imune ou Isentas"), content);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *exemptLayout = new QGridLayout(GroupBox2);
    RadioGroup9 = radio(GroupBox2, "RadioGroup9", QStringLiteral("Tipo de Pessoa Jurídica Imune ou Isenta"),
                        {QStringLiteral("01 - Assistência Social"), QStringLiteral("02 - Educacional"),
                         QStringLiteral("03 - Sindicato de Trabalhadores"), QStringLiteral("04 - Associação Civil"),
                         QStringLiteral("05 - Cultural"),
                         QStringLiteral("06 - Entidade Fechada de Previdência Complementar"),
                         QStringLiteral("07 - Filantrópica"), QStringLiteral("08 - Sindicato"),
                         QStringLiteral("09 - Recreativa"), QStringLiteral("10 - Científica"),
                         QStringLiteral("11 - Associação de Poupança e Empréstimo"),
                         QStringLiteral("12 - Entidade Aberta de Previdência Complementar (Sem Fins Lucrativos)"),
                         QStringLiteral("13 - Fifa e Entidades Relacionadas"),
                         QStringLiteral("14 - CIO e Entidades Relacionadas"), QStringLiteral("15 - Partidos Políticos"),
                         QStringLiteral("99 - Outras")},
                        15, 2);
    exemptLayout->addWidget(RadioGroup9, 0, 0, 1, 2);
    const QStringList periods{QStringLiteral("A - Anual"), QStringLiteral("T - Trimestral"),
                              QStringLiteral("D - Desobrigada")};
    RadioGroup10 = radio(GroupBox2, "RadioGroup10",
                         QStringLiteral("Existência de Atividade   Tributada pelo IRPJ para Imunes ou Isentas"), periods, 2, 3);
    RadioGroup11 = radio(GroupBox2, "RadioGroup11", QStringLiteral("Apuração da CSLL para Imunes ou Isentas"), periods,
                         2, 3);
    exemptLayout->addWidget(RadioGroup10, 1, 0);
    exemptLayout->addWidget(RadioGroup11, 1, 1);
    GroupBox2->hide();
    col2->addWidget(GroupBox2);
    MemoErros = new QPlainTextEdit(content);
    MemoErros->setObjectName(QStringLiteral("MemoErros"));
    MemoErros->setReadOnly(true);
    MemoErros->setMinimumHeight(80);
    col2->addWidget(MemoErros, 1);
    grid->addLayout(col2, 0, 1);

    auto *buttons = new QHBoxLayout;
    BitBtn1 = new QPushButton(QStringLiteral("  &Gerar arquivo ECF"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Acessar programa ECF"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BtSair = new QPushButton(QStringLiteral("&Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch(1);
    buttons->addWidget(BtSair);
    root->addLayout(buttons);
    setCloseButton(BtSair);

    connect(BitBtn1, &QPushButton::clicked, this, &TCF_ECF::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_ECF::BitBtn2Click);
    connect(BtSair, &QPushButton::clicked, this, &TCF_ECF::BtSairClick);
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, &TCF_ECF::RadioGroup4Click);
    connect(RadioGroup6, &kx::ui::RadioGroup::itemClicked, this, &TCF_ECF::RadioGroup6Click);
    connect(RadioGroup8, &kx::ui::RadioGroup::itemClicked, this, &TCF_ECF::RadioGroup8Click);
}

TCF_ECF::~TCF_ECF()
{
    if (CF_ECF == this)
        CF_ECF = nullptr;
}

void TCF_ECF::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TCF_ECF::FormShow()
{
    Dataset *emp = DM->OS_Empresas;
    const QString regime = emp->field(QStringLiteral("COD_TRIB"))->asString().trimmed();
    RadioGroup6->setItemIndex(regime == QLatin1String("R") ? 0 : regime == QLatin1String("C") ? 8 : 4);
    RadioGroup6Click();
    lblEmpresa->setText(emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString());
    if (CF_CONTABIL)
        Label2->setText(CF_CONTABIL->cpa->text());
    const QString cnpj = PreparaSefip(emp->field(QStringLiteral("CPF_CNPJ"))->asString().trimmed());
    if (cnpj.size() == 14) {
        edt_eCNPJ->setEditMask(QString());
        edt_eCNPJ->setText(cnpj);
        edt_eCNPJ->setEditMask(QStringLiteral("00.000.000/0000-00;1;_"));
    }
    edtDatai->setValue(QStringLiteral("01/01"));
    edtDataf->setValue(QStringLiteral("31/12"));
    BitBtn1->setEnabled(true);
    edtDatai->setFocus();
}

EcfInputs TCF_ECF::ecfInputs() const
{
    EcfInputs in;
    in.company = DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger();
    in.year = Label2->text();
    if (CF_CONTABIL)
        in.highestGrade = CF_CONTABIL->edtGraumx->text();
    in.periodStart = edtDatai->text();
    in.periodEnd = edtDataf->text();
    in.specialSituation = code(RadioGroup1);
    in.startIndicator = code(RadioGroup2);
    in.rectifying = RadioGroup4->itemIndex() == 1;
    in.previousReceipt = edtNRec->text();
    in.refis = code(RadioGroup3);
    in.paes = code(RadioGroup5);
    in.regime = RadioGroup6->itemIndex() + 1;
    in.bookkeepingType = code(RadioGroup8);
    in.revenueCriterion = code(RadioGroup7);
    in.cashBookFromBooks = RadioGroup15->itemIndex() == 0;
    in.exemptType = code(RadioGroup9);
    in.exemptIrpj = code(RadioGroup10);
    in.exemptCsll = code(RadioGroup11);
    in.abroad = code(RadioGroup12);
    in.rural = code(RadioGroup13);
    in.eCnpj = edt_eCNPJ->text();
    return in;
}

void TCF_ECF::BitBtn1Click()
{
    EcfRun run(DM, ecfInputs(), quarters);
    run.onError = [this](const QString &line) { MemoErros->appendPlainText(line); };
    if (!run.checks())
        return;
    MemoErros->clear();
    run.write();
    kx::sped::Entrega::salva(run.defaultName());
}

void TCF_ECF::BitBtn2Click()
{
    runSpedValidator(ValidadorEcf, SemValidador);
}

void TCF_ECF::BtSairClick()
{
    close();
}

void TCF_ECF::RadioGroup4Click()
{
    const bool rectifying = RadioGroup4->itemIndex() == 1;
    Label17->setVisible(rectifying);
    edtNRec->setVisible(rectifying);
    if (rectifying)
        edtNRec->setFocus();
}

void TCF_ECF::RadioGroup6Click()
{
    GroupBox2->setVisible(RadioGroup6->itemIndex() == 7 || RadioGroup6->itemIndex() == 8);
}

void TCF_ECF::RadioGroup8Click()
{
    if (RadioGroup8->itemIndex() == 1)
        RadioGroup7->setItemIndex(0);
}
