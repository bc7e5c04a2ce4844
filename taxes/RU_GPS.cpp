#include "taxes/RU_GPS.h"

#include "common/DateRoutines.h"
#include "common/KordexIni.h"
#include "common/RegistroFixo.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/CurrencyEdit.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

TRF_GPS *RF_GPS = nullptr;

namespace {

using kx::taxes::ProtocoloGps;

const QString FiltroEmail = QStringLiteral("Arquivo Texto(PDF)|*.PDF|Arquivo Texto(TXT)|*.TXT");

// Whether the box holds what the calculation converts as a date (with the
// day put in front for a month); a box left empty holds nothing to convert.
// Anything else is told in the user's words and keeps the focus, instead of
// stopping the routine with the conversion's error.
bool dataDigitada(kx::ui::MaskedEdit *caixa, const QString &diaNaFrente, const QString &erro)
{
    if (caixa->isBlank())
        return false;
    try {
        StrToDate(diaNaFrente + caixa->text().trimmed());
        return true;
    } catch (const EConvertError &) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error, erro.arg(caixa->text().trimmed()));
        caixa->setFocus();
        return false;
    }
}

QPushButton *botaoGps(QWidget *pai, const QString &texto, const char *nome)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit *caixa(QWidget *pai, const char *nome, bool soLeitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(soLeitura);
    return e;
}

kx::ui::DataGrid *grade(QWidget *pai, const char *nome, Dataset *ds, const QList<QPair<QString, QString>> &colunas)
{
    auto *g = new kx::ui::DataGrid(pai);
    g->setObjectName(QLatin1String(nome));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setDataset(ds);
    g->setColumns(colunas);
    return g;
}

kx::ui::RadioGroup *opcoes(QWidget *pai, const char *nome, const QString &titulo, const QStringList &itens, int colunas = 1)
{
    auto *r = new kx::ui::RadioGroup(titulo, itens, pai);
    r->setObjectName(QLatin1String(nome));
    r->setColumns(colunas);
    return r;
}

QLabel *rotuloLigacaoGps(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(QStringLiteral("<a href=\"#\">") + texto + QStringLiteral("</a>"), pai);
    l->setObjectName(QLatin1String(nome));
    l->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    return l;
}

// The text edits the calculation reads and writes, by name.
const QStringList &nomesTexto()
{
    static const QStringList nomes{QStringLiteral("edtCodRec"),   QStringLiteral("edtObs"),
                                   QStringLiteral("edtOutDesc1"), QStringLiteral("edtOutDesc2"),
                                   QStringLiteral("edtVenc"),     QStringLiteral("edtPmulta"),
                                   QStringLiteral("edtPjuros"),   QStringLiteral("edtFgts"),
                                   QStringLiteral("edtQtdEmp"),   QStringLiteral("Edit1")};
    return nomes;
}

} // namespace

TRF_GPS::TRF_GPS(QWidget *parent)
    : kx::ui::Form(parent), protocolo(*DM, this)
{
    setObjectName(QStringLiteral("RF_GPS"));
    setWindowTitle(QStringLiteral("GPS - Guia de Recolhimento da Previdência Social"));
    montaTela();
    RF_GPS = this;
    // A form key makes the form see every event of its controls first
    // (eventFilter): leaving a box is caught there, once.
    onKey(Qt::Key_F10, [this] {
        kx::ui::ModuleRegistry::abre(QStringLiteral("TCalculatorForm"), QStringLiteral("Calculadora"), this);
    });
}

TRF_GPS::~TRF_GPS()
{
    if (RF_GPS == this)
        RF_GPS = nullptr;
}

void TRF_GPS::montaTela()
{
    auto *layout = new QHBoxLayout(this);

    // Codes and companies.
    auto *esquerda = new QVBoxLayout;
    RadioGroup1 = opcoes(this, "RadioGroup1", QStringLiteral("Pesquisa"),
                         {QStringLiteral("Códigos GPS exitentes nas Empresas    (Click no Cód.GPS, aparece empresas)"),
                          QStringLiteral("Todos Codigos GPS                               (Click no Cód.GPS, aparece empresas)"),
                          QStringLiteral("Todas Empresas c/Cód. GPS exitentes (Click na empresa, aparece Cód.GPS)")});
    RadioGroup1->setItemIndex(0);
    esquerda->addWidget(RadioGroup1);
    DBGrid1 = grade(this, "DBGrid1", DM->TS_CRInss,
                    {{QStringLiteral("COD_RINSS"), QStringLiteral("C.GPS")}, {QStringLiteral("DESCRICAO"), QStringLiteral("Descrição")}});
    esquerda->addWidget(DBGrid1, 1);
    auto *pesquisa = new QHBoxLayout;
    pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisa Empresa :"), this));
    edtPesEmp = caixa(this, "edtPesEmp");
    pesquisa->addWidget(edtPesEmp, 1);
    esquerda->addLayout(pesquisa);
    DBGrid2 = grade(this, "DBGrid2", protocolo.QEmp,
                    {{QStringLiteral("COD_EMP"), QStringLiteral("Cod_Emp")},
                     {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razao Social")},
                     {QStringLiteral("COD_TRIB"), QStringLiteral("Tr")}});
    esquerda->addWidget(DBGrid2, 2);
    GroupBox5 = new QGroupBox(QStringLiteral("Compensação Salário Maternidade/Salário Famila (Últimos 12 meses)"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    auto *l5 = new QVBoxLayout(GroupBox5);
    DBGrid3 = grade(GroupBox5, "DBGrid3", DM->OS_Acm,
                    {{QStringLiteral("DATAA"), QStringLiteral("Mês/Ano")},
                     {QStringLiteral("GRPS"), QStringLiteral("SEG+EMP")},
                     {QStringLiteral("SALMAT"), QStringLiteral("DED(sm+sf)")},
                     {QStringLiteral("GPSA"), QStringLiteral("INSS Rec.")},
                     {QStringLiteral("GPS_COMP"), QStringLiteral("Saldo Comp.")}});
    l5->addWidget(DBGrid3);
    esquerda->addWidget(GroupBox5, 1);
    layout->addLayout(esquerda, 3);

    // Kind of GPS and the people of each kind.
    auto *meio = new QVBoxLayout;
    auto *linhaCp = new QHBoxLayout;
    linhaCp->addWidget(new QLabel(QStringLiteral("Mês / Ano :"), this));
    cp = new kx::ui::MaskedEdit(this);
    cp->setObjectName(QStringLiteral("cp"));
    cp->setEditMask(QStringLiteral("99/9999;1;_"));
    cp->setMaxLength(7);
    cp->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00000")) + 12);
    linhaCp->addWidget(cp);
    btnCalcular = botaoGps(this, QStringLiteral("Calcular"), "btnCalcular");
    linhaCp->addWidget(btnCalcular);
    linhaCp->addStretch();
    meio->addLayout(linhaCp);
    RadioGroup2 = opcoes(this, "RadioGroup2", QStringLiteral("Tipo de GPS"),
                         {QStringLiteral("&Normal"), QStringLiteral("&13° Salário"),
                          QStringLiteral("Socios &Cadastrados na Empresa"), QStringLiteral("Socios/Autonomos cad.folha "),
                          QStringLiteral("S&omente Empregados"), QStringLiteral("&Avulso")},
                         2);
    RadioGroup2->setItemIndex(0);
    meio->addWidget(RadioGroup2);
    Rd_calemp = opcoes(this, "Rd_calemp", QStringLiteral("Calc. Empresa ?"), {QStringLiteral("Sim"), QStringLiteral("Não")}, 2);
    Rd_calemp->setItemIndex(1);
    meio->addWidget(Rd_calemp);

    GroupBox2 = new QGroupBox(QStringLiteral("Sócios"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    auto *l2 = new QVBoxLayout(GroupBox2);
    DBGrid4 = grade(GroupBox2, "DBGrid4", DM->OS_Socios,
                    {{QStringLiteral("COD_SOCIO"), QStringLiteral("Seq.")},
                     {QStringLiteral("NOME_SOCIO"), QStringLiteral("Nome Sócio")},
                     {QStringLiteral("CARGO"), QStringLiteral("Cargo")},
                     {QStringLiteral("CPF"), QStringLiteral("CPF")},
                     {QStringLiteral("PERC_CAPITAL"), QStringLiteral("Perc. Capital")},
                     {QStringLiteral("ASSINA"), QStringLiteral("ASSINA")}});
    l2->addWidget(DBGrid4);
    meio->addWidget(GroupBox2, 1);

    GroupBox3 = new QGroupBox(QStringLiteral("Sócios/Autonomos cadastrados junto com os Funcionários"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    auto *l3 = new QVBoxLayout(GroupBox3);
    DBGrid5 = grade(GroupBox3, "DBGrid5", protocolo.IBQuery2,
                    {{QStringLiteral("MAT"), QStringLiteral("MAT")},
                     {QStringLiteral("EMPREGADO"), QStringLiteral("EMPREGADO")},
                     {QStringLiteral("ADMISSAO"), QStringLiteral("ADMISSAO")},
                     {QStringLiteral("CARGO"), QStringLiteral("CARGO")},
                     {QStringLiteral("COD_TOMADOR"), QStringLiteral("TOMADOR")}});
    l3->addWidget(DBGrid5);
    meio->addWidget(GroupBox3, 1);

    GroupBox4 = new QGroupBox(QStringLiteral("Emitente Avulso"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    auto *l4 = new QVBoxLayout(GroupBox4);
    l4->addWidget(new QLabel(QStringLiteral("Digite Qualquer Parte do Nome do Emitente:"), GroupBox4));
    auto *linhaAvulso = new QHBoxLayout;
    edtAvulsoE = caixa(GroupBox4, "edtAvulsoE");
    BitBtn4 = botaoGps(GroupBox4, QStringLiteral("..."), "BitBtn4");
    linhaAvulso->addWidget(edtAvulsoE, 1);
    linhaAvulso->addWidget(BitBtn4);
    l4->addLayout(linhaAvulso);
    meio->addWidget(GroupBox4);

    RadioGroup5 = opcoes(this, "RadioGroup5", QStringLiteral("TOMADORES"), {QStringLiteral("&Todos"), QStringLiteral("&Individual")}, 2);
    RadioGroup5->setItemIndex(0);
    meio->addWidget(RadioGroup5);
    GroupBox1 = new QGroupBox(QStringLiteral("Tomadores (Clique p/ Calcular Individual ou Ctrl p/ marcar)"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *l1 = new QVBoxLayout(GroupBox1);
    SMDBGrid1 = grade(GroupBox1, "SMDBGrid1", protocolo.QTomProv,
                      {{QStringLiteral("COD_TOMADOR"), QStringLiteral("Cd.Tomador")},
                       {QStringLiteral("TOT_EMP"), QStringLiteral("Tot.Func")},
                       {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL")},
                       {QStringLiteral("CEI_CNPJ"), QStringLiteral("CEI_CNPJ")}});
    SMDBGrid1->setMultiSelect(true);
    l1->addWidget(SMDBGrid1);
    meio->addWidget(GroupBox1, 1);
    GroupBox7 = new QGroupBox(QStringLiteral("Acumulado p/ Tomador"), this);
    GroupBox7->setObjectName(QStringLiteral("GroupBox7"));
    auto *l7 = new QVBoxLayout(GroupBox7);
    DBGrid7 = grade(GroupBox7, "DBGrid7", DM->PS_Tomador_Ret,
                    {{QStringLiteral("COD_TOMADOR"), QStringLiteral("COD_TOMADOR")},
                     {QStringLiteral("DATAT"), QStringLiteral("Mês/Ano")},
                     {QStringLiteral("GPS"), QStringLiteral("Acm.GPS")},
                     {QStringLiteral("GPS1"), QStringLiteral("Acm.S.Mat.")},
                     {QStringLiteral("BINSS"), QStringLiteral("BINSS")}});
    DBGrid7->setEditable(true);
    l7->addWidget(DBGrid7);
    btnExcluiTomador = botaoGps(GroupBox7, QStringLiteral("Excluir"), "btnExcluiTomador");
    l7->addWidget(btnExcluiTomador, 0, Qt::AlignLeft);
    meio->addWidget(GroupBox7, 1);
    meio->addStretch();
    layout->addLayout(meio, 3);

    // The values of the slip.
    auto *direita = new QVBoxLayout;
    auto *valores = new QFormLayout;
    valores->setVerticalSpacing(2);
    auto addMoeda = [&](const char *nome, const QString &rotulo, bool soLeitura = false) {
        auto *e = new kx::ui::CurrencyEdit(this);
        e->setObjectName(QLatin1String(nome));
        e->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
        e->setReadOnly(soLeitura);
        moeda.insert(QLatin1String(nome), e);
        if (!rotulo.isNull())
            valores->addRow(rotulo, e);
        return e;
    };
    edtCodRec = caixa(this, "edtCodRec");
    edtCodRec->setMaxLength(4);
    valores->addRow(QStringLiteral("Cod.Recolh.:"), edtCodRec);
    auto *venc = new QHBoxLayout;
    edtVenc = new kx::ui::MaskedEdit(this);
    edtVenc->setObjectName(QStringLiteral("edtVenc"));
    edtVenc->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    lblVenc = new QLabel(this);
    lblVenc->setObjectName(QStringLiteral("lblVenc"));
    venc->addWidget(edtVenc);
    venc->addWidget(lblVenc);
    valores->addRow(QStringLiteral("Vencimento:"), venc);
    addMoeda("edtVrInss", QStringLiteral("06 - Valor do INSS :"));
    auto *retencao = new QLabel(QStringLiteral("Valor Retenção INSS(Valores retidos lançados nas Notas Fiscais de SERVIÇOS) :"), this);
    retencao->setWordWrap(true);
    valores->addRow(retencao, addMoeda("edtVrRetInss", QString()));
    auto *compensacao = new QLabel(QStringLiteral("Compensação (Valor corrigido de competências anteriores p/ tomador no prazo) :"), this);
    compensacao->setWordWrap(true);
    valores->addRow(compensacao, addMoeda("edtComp", QString()));
    addMoeda("edtVrInssRet", QStringLiteral("06-Vr INSS-(Ret/Comp) :"));
    addMoeda("edtVrCompRest", QStringLiteral("Valor a Compensar/Restituir :"));
    edtOutDesc1 = caixa(this, "edtOutDesc1");
    valores->addRow(edtOutDesc1, addMoeda("edtOutVr1", QString()));
    edtOutDesc2 = caixa(this, "edtOutDesc2");
    valores->addRow(edtOutDesc2, addMoeda("edtOutVr2", QString()));
    addMoeda("edtOutEnt", QStringLiteral("09 - Outras Entidades :"));
    edtPmulta = caixa(this, "edtPmulta");
    edtPjuros = caixa(this, "edtPjuros");
    for (QLineEdit *p : {edtPmulta, edtPjuros})
        p->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("000,0000")) + 12);
    auto *caixaMulta = new QWidget(this);
    auto *multa = new QHBoxLayout(caixaMulta);
    multa->setContentsMargins(0, 0, 0, 0);
    multa->addWidget(new QLabel(QStringLiteral("MULTA -> ("), this));
    multa->addWidget(edtPmulta);
    multa->addWidget(new QLabel(QStringLiteral("%)"), this));
    valores->addRow(caixaMulta, addMoeda("edtMulta", QString()));
    auto *caixaJuros = new QWidget(this);
    auto *juros = new QHBoxLayout(caixaJuros);
    juros->setContentsMargins(0, 0, 0, 0);
    juros->addWidget(new QLabel(QStringLiteral("JUROS -> ("), this));
    juros->addWidget(edtPjuros);
    juros->addWidget(new QLabel(QStringLiteral("%)"), this));
    valores->addRow(caixaJuros, addMoeda("edtJuros", QString()));
    addMoeda("edtTotal", QStringLiteral("11 - Total :"));
    edtFgts = caixa(this, "edtFgts", true);
    valores->addRow(QStringLiteral("FGTS :"), edtFgts);
    edtObs = caixa(this, "edtObs");
    valores->addRow(QStringLiteral("Observação :"), edtObs);
    direita->addLayout(valores);

    auto *detalhes = new QGridLayout;
    edtQtdEmp = caixa(this, "edtQtdEmp");
    detalhes->addWidget(new QLabel(QStringLiteral("QTD Empregados :"), this), 0, 0);
    detalhes->addWidget(edtQtdEmp, 0, 1);
    const QList<QPair<const char *, QString>> itens{{"edtSalEmp", QStringLiteral("Base Empregados :")},
                                                    {"edtSalAut", QStringLiteral("Base Autonomos :")},
                                                    {"edtSeg", QStringLiteral("Segurado :")},
                                                    {"edtEmp", QStringLiteral("Empresa :")},
                                                    {"edtDed", QStringLiteral("Deduções :")}};
    for (int i = 0; i < itens.size(); ++i) {
        const int linha = (i + 1) / 2, coluna = ((i + 1) % 2) * 2;
        detalhes->addWidget(new QLabel(itens[i].second, this), linha, coluna);
        detalhes->addWidget(addMoeda(itens[i].first, QString()), linha, coluna + 1);
    }
    direita->addLayout(detalhes);

    GroupBox6 = new QGroupBox(QStringLiteral("Desoneração da Folha"), this);
    GroupBox6->setObjectName(QStringLiteral("GroupBox6"));
    auto *l6 = new QFormLayout(GroupBox6);
    l6->setVerticalSpacing(2);
    auto *fatu = new kx::ui::CurrencyEdit(GroupBox6);
    fatu->setObjectName(QStringLiteral("fatu"));
    fatu->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    fatu->setReadOnly(true);
    moeda.insert(QStringLiteral("fatu"), fatu);
    l6->addRow(QStringLiteral("Faturamento do mês:"), fatu);
    Edit1 = caixa(GroupBox6, "Edit1", true);
    l6->addRow(QStringLiteral("% :"), Edit1);
    auto *valorFd = new kx::ui::CurrencyEdit(GroupBox6);
    valorFd->setObjectName(QStringLiteral("valor_fd"));
    valorFd->setDisplayFormat(QStringLiteral(",0.00;(,0.00)"));
    valorFd->setReadOnly(true);
    moeda.insert(QStringLiteral("valor_fd"), valorFd);
    l6->addRow(QStringLiteral("Valor (Fat x %Des):"), valorFd);
    direita->addWidget(GroupBox6);

    auto *impressao = new QHBoxLayout;
    rdTipoi = opcoes(this, "rdTipoi", QStringLiteral("Tipo Formulário"),
                     {QStringLiteral("Contínuo"), QStringLiteral("Avulso Editor"), QStringLiteral("Avulso c/Logotipo")});
    rdTipoi->setItemIndex(2);
    impressao->addWidget(rdTipoi);
    auto *acoes = new QVBoxLayout;
    cbEnvia = new QCheckBox(QStringLiteral("Enviar por E-mail ?"), this);
    cbEnvia->setObjectName(QStringLiteral("cbEnvia"));
    acoes->addWidget(cbEnvia);
    BitBtn1 = botaoGps(this, QStringLiteral("&Imprimir"), "BitBtn1");
    acoes->addWidget(BitBtn1);
    BtSair = botaoGps(this, QStringLiteral("&Fechar"), "BtSair");
    acoes->addWidget(BtSair);
    impressao->addLayout(acoes);
    direita->addLayout(impressao);
    auto *atraso = new QHBoxLayout;
    atraso->addWidget(new QLabel(QStringLiteral("GPS Atraso -> "), this));
    Label20 = rotuloLigacaoGps(this, "Label20", QStringLiteral("C.Individual"));
    Label31 = rotuloLigacaoGps(this, "Label31", QStringLiteral("Empresa"));
    atraso->addWidget(Label20);
    atraso->addWidget(Label31);
    atraso->addStretch();
    direita->addLayout(atraso);
    direita->addStretch();
    layout->addLayout(direita, 3);

    for (QGroupBox *g : {GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox6, GroupBox7})
        g->setVisible(false);
    RadioGroup5->setVisible(false);
    edtFgts->setVisible(false);
    setCloseButton(BtSair);

    // Leaving these runs their routine.
    m_saidas.insert(cp, [this] { cpExit(); });
    m_saidas.insert(edtVenc, [this] { edtVencExit(); });
    m_saidas.insert(moeda.value(QStringLiteral("edtMulta")), [this] { edtMultaExit(); });
    m_saidas.insert(moeda.value(QStringLiteral("edtJuros")), [this] { edtJurosExit(); });
    m_saidas.insert(moeda.value(QStringLiteral("edtVrInss")), [this] { edtVrInssExit(); });
    for (const char *nome : {"edtOutVr1", "fatu", "valor_fd"})
        m_saidas.insert(moeda.value(QLatin1String(nome)), [this] { edtOutVr1Exit(); });
    m_saidas.insert(moeda.value(QStringLiteral("edtOutEnt")), [this] { edtOutEntExit(); });
    for (const char *nome : {"edtOutVr2", "edtVrInssRet"})
        m_saidas.insert(moeda.value(QLatin1String(nome)), [this] { edtOutVr2Exit(); });
    m_saidas.insert(edtAvulsoE, [this] { edtAvulsoEExit(); });
    m_saidas.insert(RadioGroup5, [this] { RadioGroup5Click(); });

    connect(btnCalcular, &QPushButton::clicked, this, [this] { btnCalcularClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(DBGrid2, &QAbstractItemView::clicked, this, [this] { DBGrid2CellClick(); });
    connect(DBGrid5, &QAbstractItemView::clicked, this, [this] { DBGrid5CellClick(); });
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Atualiza_cr(); });
    connect(DBGrid1, &QAbstractItemView::clicked, this, [this] { Atualiza_cr(); });
    connect(DBGrid1, &kx::ui::DataGrid::enterPressed, this,
            [this] { executa([this] { protocolo.DBGrid1KeyPress(); }); });
    connect(SMDBGrid1, &QAbstractItemView::clicked, this, [this] { SMDBGrid1ChangeSelection(); });
    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup1Click(); });
    connect(RadioGroup2, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup2Click(); });
    connect(RadioGroup5, &kx::ui::RadioGroup::itemClicked, this, [this] { RadioGroup5Click(); });
    connect(edtPesEmp, &QLineEdit::returnPressed, this, [this] { Pesquisa(); });
    connect(Label20, &QLabel::linkActivated, this, [this] { Label20Click(); });
    connect(Label31, &QLabel::linkActivated, this, [this] { Label31Click(); });
    connect(btnExcluiTomador, &QPushButton::clicked, this, [] {
        Dataset *ds = DM->PS_Tomador_Ret;
        if (ds->isOpen() && ds->hasCurrentRow()
            && kx::ui::dialogs().ask(kx::ui::MessageKind::Confirmation, QStringLiteral("Excluir o registro ?"),
                                     kx::ui::Button::Yes | kx::ui::Button::No) == kx::ui::Button::Yes) {
            ds->remove();
            DM->Tran_Main->commitRetaining();
        }
    });
    connect(&protocolo, &ProtocoloGps::progresso, this, [] {});
}

void TRF_GPS::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    FormShow();
}

bool TRF_GPS::eventFilter(QObject *watched, QEvent *event)
{
    // Leaving a control for another control of the form, not for a dialog.
    if (event->type() == QEvent::FocusOut && isVisible() && !m_mostrando) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            const auto it = m_saidas.constFind(watched);
            if (it != m_saidas.cend())
                (*it)();
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------

void TRF_GPS::leTela()
{
    protocolo.Tag = Tag();
    // A service caller sets the calculation's inputs itself.
    if (Tag() != 0)
        return;
    protocolo.cp = cp->text();
    protocolo.RadioGroup1 = RadioGroup1->itemIndex();
    protocolo.RadioGroup2 = RadioGroup2->itemIndex();
    protocolo.RadioGroup5 = RadioGroup5->itemIndex();
    protocolo.Rd_calemp = Rd_calemp->itemIndex();
    protocolo.edtPesEmp = edtPesEmp->text();
    protocolo.edtAvulsoE = edtAvulsoE->text();
    for (const QString &nome : nomesTexto())
        if (auto *e = findChild<QLineEdit *>(nome))
            protocolo.setTexto(nome, e->text());
    for (auto it = moeda.cbegin(); it != moeda.cend(); ++it)
        protocolo.setValor(it.key(), it.value()->value());
    const int linha = protocolo.QTomProv->isOpen() && protocolo.QTomProv->hasCurrentRow()
                          ? SMDBGrid1->currentIndex().row()
                          : -1;
    protocolo.tomadorMarcado = linha >= 0 && SMDBGrid1->isMarked(linha);
}

void TRF_GPS::mostraTela()
{
    m_mostrando = true;
    cp->setText(protocolo.cp);
    RadioGroup1->setItemIndex(protocolo.RadioGroup1);
    RadioGroup2->setItemIndex(protocolo.RadioGroup2);
    RadioGroup5->setItemIndex(protocolo.RadioGroup5);
    Rd_calemp->setItemIndex(protocolo.Rd_calemp);
    edtPesEmp->setText(protocolo.edtPesEmp);
    for (const QString &nome : nomesTexto())
        if (auto *e = findChild<QLineEdit *>(nome))
            e->setText(protocolo.texto(nome));
    lblVenc->setText(protocolo.texto(QStringLiteral("lblVenc")));
    for (auto it = moeda.cbegin(); it != moeda.cend(); ++it)
        it.value()->setValue(protocolo.valor(it.key()));
    BitBtn1->setEnabled(protocolo.BitBtn1);
    edtFgts->setVisible(protocolo.edtFgtsVisivel);
    RadioGroup5->setVisible(protocolo.RadioGroup5Visivel);
    GroupBox1->setVisible(protocolo.GroupBox1Visivel);
    GroupBox2->setVisible(protocolo.GroupBox2Visivel);
    GroupBox3->setVisible(protocolo.GroupBox3Visivel);
    GroupBox4->setVisible(protocolo.GroupBox4Visivel);
    GroupBox6->setVisible(protocolo.GroupBox6Visivel);
    GroupBox7->setVisible(protocolo.GroupBox7Visivel);
    if (!protocolo.foco.isEmpty()) {
        if (auto *w = findChild<QWidget *>(protocolo.foco); w && w->isVisible())
            w->setFocus();
        protocolo.foco.clear();
    }
    m_mostrando = false;
}

void TRF_GPS::executa(const std::function<void()> &rotina)
{
    leTela();
    try {
        rotina();
    } catch (...) {
        mostraTela();
        throw;
    }
    mostraTela();
}

#define KORDEX_GPS_ROTINA(nome)                           \
    void TRF_GPS::nome()                                  \
    {                                                     \
        executa([this] { protocolo.nome(); });            \
    }
KORDEX_GPS_ROTINA(FormShow)
KORDEX_GPS_ROTINA(Atualiza_cr)
KORDEX_GPS_ROTINA(Pesquisa)
KORDEX_GPS_ROTINA(btnCalcularClick)
KORDEX_GPS_ROTINA(Calcula)
KORDEX_GPS_ROTINA(Calculad)
KORDEX_GPS_ROTINA(edtMultaExit)
KORDEX_GPS_ROTINA(edtJurosExit)
KORDEX_GPS_ROTINA(edtVrInssExit)
KORDEX_GPS_ROTINA(DBGrid2CellClick)
KORDEX_GPS_ROTINA(RadioGroup1Click)
KORDEX_GPS_ROTINA(RadioGroup2Click)
KORDEX_GPS_ROTINA(RadioGroup5Click)
KORDEX_GPS_ROTINA(SMDBGrid1ChangeSelection)
KORDEX_GPS_ROTINA(DBGrid5CellClick)
KORDEX_GPS_ROTINA(edtOutVr1Exit)
KORDEX_GPS_ROTINA(edtOutEntExit)
KORDEX_GPS_ROTINA(edtOutVr2Exit)
#undef KORDEX_GPS_ROTINA

void TRF_GPS::cpExit()
{
    if (dataDigitada(cp, QStringLiteral("01/"), QStringLiteral("'%1' não é um mês válido")))
        executa([this] { protocolo.cpExit(); });
}

void TRF_GPS::edtVencExit()
{
    if (dataDigitada(edtVenc, QString(), QStringLiteral("'%1' não é uma data válida")))
        executa([this] { protocolo.edtVencExit(); });
}

void TRF_GPS::edtAvulsoEExit()
{
    executa([this] { protocolo.edtAvulsoEExit(this); });
}

void TRF_GPS::BitBtn4Click()
{
    kx::ui::ModuleRegistry::abre(QStringLiteral("TOF_Avulso"), QStringLiteral("Cadastro de Autônomos/Avulsos"), this, 1);
}

kx::taxes::TomadorGuia TRF_GPS::tomadorDaGuia() const
{
    Dataset *ds = protocolo.QTomProv;
    if (!ds->isOpen() || !ds->hasCurrentRow() || ds->eof())
        return kx::taxes::TomadorGuia::Nenhum;
    const int linha = SMDBGrid1->currentIndex().row();
    return linha >= 0 && SMDBGrid1->isMarked(linha) ? kx::taxes::TomadorGuia::Marcado
                                                     : kx::taxes::TomadorGuia::NaoMarcado;
}

void TRF_GPS::enviaPorEmail(const QString &arquivo)
{
    if (arquivo.isEmpty())
        return;
    kx::ui::ModuleRegistry::abre(QStringLiteral("TFrmEmail"), QStringLiteral("E-mail"), this, 0,
                                 {{QStringLiteral("anexos"), QStringList{arquivo}}});
    cbEnvia->setChecked(false);
}

void TRF_GPS::BitBtn1Click()
{
    leTela();
    const kx::taxes::GuiaGps guia = protocolo.guia(tomadorDaGuia());
    mostraTela();
    // The save dialog starts in the program folder.
    const QString pasta = kx::sys::programFolder();
    switch (rdTipoi->itemIndex()) {
    case 0:
    case 1: {
        kx::print::TextPrintJob job;
        kx::print::useDefaultPrinter(job);
        if (rdTipoi->itemIndex() == 0)
            kx::taxes::escreveGpsContinuo(job, guia);
        else
            kx::taxes::escreveGpsAvulso(job, guia);
        job.saveText(kx::sys::programFile(QStringLiteral("Editor.txt")));
        job.close();
        if (rdTipoi->itemIndex() == 1 && cbEnvia->isChecked())
            enviaPorEmail(kx::arquivo::entregaEditorTxt(QStringLiteral("GPS.TXT"), pasta, FiltroEmail));
        break;
    }
    default: {
        kx::report::ReportDocument doc;
        kx::taxes::escreveGpsA4(doc, guia);
        doc.preview(QStringLiteral("Impressão da GPS"));
        if (cbEnvia->isChecked())
            enviaPorEmail(kx::report::saveAsPdf(doc, QDir(pasta).filePath(QStringLiteral("GPS.PDF")), FiltroEmail));
        break;
    }
    }
    protocolo.impresso();
    mostraTela();
}

void TRF_GPS::Label20Click()
{
    kx::sys::openDocument(kx::KordexIni().gpsLateIndividualAddress());
}

void TRF_GPS::Label31Click()
{
    kx::sys::openDocument(kx::KordexIni().gpsLateCompanyAddress());
}

namespace kx::taxes {

void registraGps()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TRF_GPS"), &kx::ui::abreFormulario<TRF_GPS>);
}

} // namespace kx::taxes
