#include "bookkeeping/CU_SPED.h"

#include "bookkeeping/EcdBlocoJ.h"
#include "bookkeeping/EcdResultBalances.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "bookkeeping/CU_Alocacao.h"
#include "bookkeeping/CU_ECF.h"
#include "bookkeeping/CU_FCONT.h"
#include "bookkeeping/FcontFile.h"
#include "common/KordexIni.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/BoxCheck.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DataGrid.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"
#include "common/RtfWriter.h"

#include <QScopedValueRollback>
#include <QCheckBox>
#include <QFileInfo>
#include <QFocusEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <optional>

TCF_SPED *CF_SPED = nullptr;

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString MascaraData = QStringLiteral("!90/99/0000;1;_");
const QString MascaraDataFinal = QStringLiteral("!99/99/0000;1;_");
const QString MascaraCnpj = QStringLiteral("00.000.000/0000-00;1;_");
const QString ValidadorEcd = QStringLiteral("Sped Contabil.exe");
const QString SemValidadorSped = QStringLiteral(
    "Não Existe o Programa Validador ECD - Escrituração Contabil Digital (SPED CONTÁBIL),\r\nInstale e Retorne");

const QStringList PlanosReferenciais = {
    QStringLiteral(" 1 - PJ em Geral Lucro Real   (L100A + L300A da ECF)"),
    QStringLiteral(" 2 - PJ em Geral Lucro Presumido   (P100 + P150 da ECF)"),
    QStringLiteral(" 3 - Financeiras Lucro Real   (L100B + L300B da ECF)"),
    QStringLiteral(" 4 - Seguradoras Lucro Real   (L100C + L300C da ECF)"),
    QStringLiteral(" 5 - Imunes e Isentas em Geral   (U100A + U150A da ECF) "),
    QStringLiteral(" 6 - Imunes e Isentas Financeiras   (U100B + U150B da ECF)"),
    QStringLiteral(" 7 - Imunes e Isentas Seguradoras   (U100C + U150C da ECF)"),
    QStringLiteral(" 8 - Entidades Fechadas de Previdência Complementar (U100D+U150D)"),
    QStringLiteral(" 9 - Partidos Políticos   (U100E + U150E da ECF) "),
    QStringLiteral("10- Financeiras Lucro Presumido "),
};

kx::ui::RadioGroup *radioSped(QWidget *parent, const char *name, const QString &title, const QStringList &items,
                          int chosen)
{
    auto *g = new kx::ui::RadioGroup(title, items, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setItemIndex(chosen);
    return g;
}

// The guidance tab's memos take typing, which is never saved.
QPlainTextEdit *memo(QWidget *parent, const char *name, const QStringList &lines, bool readOnly = true)
{
    auto *m = new QPlainTextEdit(lines.join(QLatin1Char('\n')), parent);
    m->setObjectName(QString::fromLatin1(name));
    m->setReadOnly(readOnly);
    return m;
}

// The focus leaves a box when the user moves on, not when the window loses
// it (a message, another window, the form closing).
class ExitHook : public QObject
{
public:
    ExitHook(QWidget *edit, std::function<void()> fn)
        : QObject(edit)
        , m_fn(std::move(fn))
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_fn();
        }
        return false;
    }

private:
    std::function<void()> m_fn;
};

} // namespace

TCF_SPED::TCF_SPED(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_SPED = this;
    setObjectName(QStringLiteral("CF_SPED"));
    ecdSections.blockI = kx::bookkeeping::writeEcdBlockI;
    ecdSections.blockJ = kx::bookkeeping::writeEcdBlockJ;
    setWindowTitle(QStringLiteral("ECD - Escrituração Contabil Digital (SPED CONTÁBIL)"));
    setWindowFlag(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("TCF_SPED { border: 2px solid black; }"));
    resize(1024, 685);

    m_allocation = new ReferentialAllocation(AllocationScreen::Sped, DM, this);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(2, 2, 2, 2);
    auto *panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    auto *panelLayout = new QVBoxLayout(panel);
    PageControl1 = new QTabWidget(panel);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    panelLayout->addWidget(PageControl1);
    root->addWidget(panel);

    buildEcdTab();
    buildAllocationTab();
    buildGuidanceTab();
    PageControl1->setCurrentWidget(TabSheet1);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == TabSheet2)
            TabSheet2Show();
    });
}

TCF_SPED::~TCF_SPED()
{
    m_dying = true;
    if (CF_SPED == this)
        CF_SPED = nullptr;
}

void TCF_SPED::buildEcdTab()
{
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
    PageControl1->addTab(TabSheet1, QStringLiteral("Gerar ECD (Sped Contabil)"));
    auto *tabLayout = new QVBoxLayout(TabSheet1);
    auto *scroll = new QScrollArea(TabSheet1);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    scroll->setWidget(content);
    tabLayout->addWidget(scroll, 1);
    auto *grid = new QGridLayout(content);

    // First column: the period, the book and its signature, the situation.
    auto *col1 = new QVBoxLayout;
    auto *periodo = new QGroupBox(QStringLiteral(" Período "), content);
    auto *periodoLayout = new QHBoxLayout(periodo);
    edtDatai = new kx::ui::MaskedEdit(periodo);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(MascaraData);
    edtDatai->setStyleSheet(QStringLiteral("background-color: yellow;"));
    edtDataf = new kx::ui::MaskedEdit(periodo);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(MascaraDataFinal);
    periodoLayout->addWidget(edtDatai);
    periodoLayout->addWidget(new QLabel(QStringLiteral("a"), periodo));
    periodoLayout->addWidget(edtDataf);
    col1->addWidget(periodo);
    auto *ordem = new QFormLayout;
    edtNumOrdem = new QLineEdit(content);
    edtNumOrdem->setObjectName(QStringLiteral("edtNumOrdem"));
    ordem->addRow(QStringLiteral("Número de ordem do Livro Diario: "), edtNumOrdem);
    col1->addLayout(ordem);
    auto *assinatura = new QGroupBox(QStringLiteral("Assinatura do livro digital:"), content);
    assinatura->setStyleSheet(QStringLiteral("QGroupBox { color: red; }"));
    auto *assinaturaLayout = new QFormLayout(assinatura);
    edt_eCNPJ = new kx::ui::MaskedEdit(assinatura);
    edt_eCNPJ->setObjectName(QStringLiteral("edt_eCNPJ"));
    edt_eCNPJ->setEditMask(MascaraCnpj);
    assinaturaLayout->addRow(QStringLiteral("e-CNPJ:"), edt_eCNPJ);
    col1->addWidget(assinatura);
    RadioGroup1 = radioSped(content, "RadioGroup1", QStringLiteral(" Ind. Situação Especial "),
                        {QStringLiteral(" 1 - Cisão"), QStringLiteral(" 2 - Fusão"), QStringLiteral(" 3 - Incorporação"),
                         QStringLiteral(" 4 - Extinção"), QStringLiteral(" 5 - Transformação"),
                         QStringLiteral(" 6 - Transferência de Sede")},
                        -1);
    RadioGroup1->setColumns(2);
    col1->addWidget(RadioGroup1);
    RadioGroup2 = radioSped(content, "RadioGroup2", QStringLiteral("Situação no Início do Período"),
                        {QStringLiteral(" 0 - Normal (Início no primeiro dia do ano)"), QStringLiteral(" 1 - Abertura"),
                         QStringLiteral(" 2 - Resultante cisão/fusão ou reman. cisão, ou realizou incorporação"),
                         QStringLiteral(" 3 - Início obrigatoriedade entrega ECD no curso do ano calendário")},
                        3);
    col1->addWidget(RadioGroup2);
    col1->addStretch(1);
    grid->addLayout(col1, 0, 0);

    // Second column: the referential chart, the purpose and kind of the book.
    auto *col2 = new QVBoxLayout;
    RadioGroup6 = radioSped(content, "RadioGroup6",
                        QStringLiteral("Cód Plano Contas Referencial p/mapeamento todas contas analíticas"),
                        PlanosReferenciais, RefImunesIsentas);
    col2->addWidget(RadioGroup6);
    RadioGroup4 = radioSped(content, "RadioGroup4", QStringLiteral("Indicador de finalidade da escrituração"),
                        {QStringLiteral(" 0 - Original"), QStringLiteral(" 1 - Substituta")}, 0);
    RadioGroup4->setColumns(2);
    col2->addWidget(RadioGroup4);
    auto *hashes = new QFormLayout;
    edtHash = new QLineEdit(content);
    edtHash->setObjectName(QStringLiteral("edtHash"));
    lblHash = new QLabel(QStringLiteral("Hash da escrituração substituída (40 dígitos):"), content);
    hashes->addRow(lblHash, edtHash);
    col2->addLayout(hashes);
    RadioGroup3 = radioSped(content, "RadioGroup3", QStringLiteral("Indicador do tipo de ECD"),
                        {QStringLiteral(" 0 - ECD de empresa não participante de SCP como sócio ostensivo"),
                         QStringLiteral(" 1 - ECD de empresa participante de SCP como sócio ostensivo"),
                         QStringLiteral(" 2 - ECD da SCP")},
                        0);
    col2->addWidget(RadioGroup3);
    auto *scp = new QFormLayout;
    Edit1 = new QLineEdit(content);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    lblEdit1 = new QLabel(QStringLiteral("Identif.SCP(CNPJ-art.52 IN RFB 1470,30/05/2014):"), content);
    scp->addRow(lblEdit1, Edit1);
    lblScpNota = new QLabel(QStringLiteral("Obs: Só deve ser preenchido pela própria SCP com o CNPJ/Código da SCP "), content);
    scp->addRow(lblScpNota);
    Edit3 = new QLineEdit(content);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    lblEdit3 = new QLabel(QStringLiteral("Nome da SCP:"), content);
    scp->addRow(lblEdit3, Edit3);
    col2->addLayout(scp);
    col2->addStretch(1);
    grid->addLayout(col2, 0, 1);

    // Third column: the form of the book, the notes' kind, the buttons.
    auto *col3 = new QVBoxLayout;
    RadioGroup8 = radioSped(content, "RadioGroup8", QStringLiteral(" FORMAS DE ESCRITURAÇÃO"),
                        {QStringLiteral(" G - Livro Diário (Completo, sem escrituração auxiliar)"),
                         QStringLiteral(" R - Livro Diário c/ Escrituração Resumida (c/ escrituração auxiliar)"),
                         QStringLiteral(" A - Livro Diário Auxiliar ao Diário com Escrituração Resumida"),
                         QStringLiteral(" B - Livro Balancetes Diários e Balanços"), QStringLiteral(" Z - Razão Auxiliar")},
                        0);
    RadioGroup8->setStyleSheet(QStringLiteral("QGroupBox { color: green; }"));
    col3->addWidget(RadioGroup8);
    auto *hashP = new QFormLayout;
    edtHashP = new QLineEdit(content);
    edtHashP->setObjectName(QStringLiteral("edtHashP"));
    lblHashP = new QLabel(QStringLiteral("Hash da escrituração Auxiliar (A ou Z) (40 dígitos):"), content);
    hashP->addRow(lblHashP, edtHashP);
    col3->addLayout(hashP);
    CheckBox1 = new QCheckBox(QStringLiteral("Gera ECD com DMPL(Reg. J210)"), content);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    col3->addWidget(CheckBox1);
    RadioGroup5 = radioSped(content, "RadioGroup5", QStringLiteral("Tipo de documento: (p/ Notas Explicativas)"),
                        {QStringLiteral(" 001 : Demonst.Resultado Abrang.Período"),
                         QStringLiteral(" 002 : Demonstração dos Fluxos de Caixa"),
                         QStringLiteral(" 003 : Demonstração do Valor Adicionado"),
                         QStringLiteral(" 010 : Notas Explicativas"), QStringLiteral(" 011 : Relatório da Administração"),
                         QStringLiteral(" 012 : Parecer dos Auditores"), QStringLiteral(" 099 : Outros")},
                        0);
    RadioGroup5->setColumns(2);
    col3->addWidget(RadioGroup5);
    col3->addStretch(1);
    grid->addLayout(col3, 0, 2);

    // Fourth column: the runs, the validator and the reminders.
    auto *col4 = new QVBoxLayout;
    BitBtn8 = kx::ui::nomeado(new QPushButton(QStringLiteral("  &Gerar ECD A PARTIR 2018"), content), "BitBtn8");
    BitBtn7 = kx::ui::nomeado(new QPushButton(QStringLiteral("  &Gerar ECD 2015 A 2017"), content), "BitBtn7");
    BitBtn1 = kx::ui::nomeado(new QPushButton(QStringLiteral("  &Gerar arquivo ECD 2014 "), content), "BitBtn1");
    BitBtn2 = kx::ui::nomeado(new QPushButton(QStringLiteral("&Acessar validador ECD"), content), "BitBtn2");
    for (QPushButton *b : {BitBtn8, BitBtn7, BitBtn1})
        col4->addWidget(b);
    col4->addWidget(BitBtn2);
    Memo5 = memo(content, "Memo5",
                 {QStringLiteral("Atenção"), QStringLiteral("É necessário atualizar saldo e renumerar "),
                  QStringLiteral("lançamentos antes de gerar o ECD")});
    Memo5->setMaximumHeight(70);
    col4->addWidget(Memo5);
    Memo3 = memo(content, "Memo3",
                 {QStringLiteral("Importante"),
                  QStringLiteral("Os livros principais G, R e B não podem coexistir no mesmo período."),
                  QStringLiteral("Os livros auxiliares A e Z são enviados primeiro; o livro principal R ou B por "
                                 "último, com os hashes dos livros auxiliares.")});
    Memo3->setMaximumHeight(110);
    col4->addWidget(Memo3);
    col4->addStretch(1);
    grid->addLayout(col4, 0, 3);

    // Below: the errors of the last run and the notes texts.
    auto *erros = new QVBoxLayout;
    auto *errosTitulo = new QLabel(QStringLiteral("Erro(s) Encontrado(s)"), content);
    errosTitulo->setFrameShape(QFrame::Panel);
    erros->addWidget(errosTitulo);
    MemoErros = new QPlainTextEdit(content);
    MemoErros->setObjectName(QStringLiteral("MemoErros"));
    MemoErros->setFont(QFont(QStringLiteral("Courier New")));
    MemoErros->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoErros->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoErros->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    erros->addWidget(MemoErros);
    Memo6 = memo(content, "Memo6",
                 {QStringLiteral("Para visualizar o rtf arquivo no ECD (Notas Explicativas)"),
                  QStringLiteral("Vá em Visualizações/Demonstrações Contabeis/Outras Informações")});
    Memo6->setMaximumHeight(55);
    erros->addWidget(Memo6);
    grid->addLayout(erros, 1, 0);

    auto *notas1 = new QVBoxLayout;
    auto *rich1Caption = new QLabel(
        QStringLiteral("Cole no espaço abaixo notas explicativas, pareceres, relatórios, etc (J800)"), content);
    rich1Caption->setWordWrap(true);
    notas1->addWidget(rich1Caption);
    RichEdit1 = new QTextEdit(content);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    notas1->addWidget(RichEdit1);
    grid->addLayout(notas1, 1, 1);

    auto *notas2 = new QVBoxLayout;
    auto *rich2Caption = new QLabel(
        QStringLiteral("Cole no espaço abaixo detalhando os erros que deram motivo à substituição da ECD(J801)"), content);
    rich2Caption->setWordWrap(true);
    notas2->addWidget(rich2Caption);
    RichEdit2 = new QTextEdit(content);
    RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
    notas2->addWidget(RichEdit2);
    grid->addLayout(notas2, 1, 2);

    RadioGroup9 = radioSped(content, "RadioGroup9", QStringLiteral(" Código do motivo da substituição"),
                        {QStringLiteral(" 001 Mudanças de saldos das contas que não podem ser realizadas por meio de "
                                        "lançamentos extemporâneos"),
                         QStringLiteral(" 002 Alteração de assinatura"),
                         QStringLiteral(" 003 Alteração de demonstrações contábeis"),
                         QStringLiteral(" 004 Alteração da forma de escrituração contábil"),
                         QStringLiteral(" 005 Alteração do número do livro"), QStringLiteral(" 099 Outros")},
                        -1);
    for (QAbstractButton *b : RadioGroup9->findChildren<QAbstractButton *>())
        b->setToolTip(b->text());
    RadioGroup9->setMaximumWidth(240);
    grid->addWidget(RadioGroup9, 1, 3);

    Gauge1 = new QProgressBar(TabSheet1);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setValue(0);
    BtSair = kx::ui::nomeado(new QPushButton(QStringLiteral("&Sair"), TabSheet1), "BtSair");
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Gauge1, 1);
    bottom->addWidget(BtSair);
    tabLayout->addLayout(bottom);

    for (QWidget *w : std::initializer_list<QWidget *>{edtHash, lblHash, Edit1, Edit3, lblEdit1, lblEdit3, lblScpNota,
                                                       edtHashP, lblHashP})
        w->setVisible(false);

    const auto hiddenEdit = [content](const char *name, const QString &text) {
        auto *e = new QLineEdit(text, content);
        e->setObjectName(QString::fromLatin1(name));
        e->setVisible(false);
        return e;
    };
    const QString folder = kx::sys::programFolder();
    EdTitulo = hiddenEdit("EdTitulo", QString());
    EdUsuario = hiddenEdit("EdUsuario", QString());
    EdEMail = hiddenEdit("EdEMail", QString());
    EdDataContato = hiddenEdit("EdDataContato", kx::clock::now().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    EdArquivoBase = hiddenEdit("EdArquivoBase", folder + QStringLiteral("base/teste.rtf"));
    EdPastaSaida = hiddenEdit("EdPastaSaida", folder + QStringLiteral("saida/"));
    BtnProcurarArquivoBase =
        kx::ui::nomeado(new QPushButton(QStringLiteral("BtnProcurarArquivoBase"), content), "BtnProcurarArquivoBase");
    BtnProcurarPastaSaida =
        kx::ui::nomeado(new QPushButton(QStringLiteral("BtnProcurarPastaSaida"), content), "BtnProcurarPastaSaida");
    BtnGerar = kx::ui::nomeado(new QPushButton(QStringLiteral("BtnGerar"), content), "BtnGerar");
    for (QPushButton *b : {BtnProcurarArquivoBase, BtnProcurarPastaSaida, BtnGerar})
        b->setVisible(false);
    connect(BtnProcurarArquivoBase, &QPushButton::clicked, this, &TCF_SPED::BtnProcurarArquivoBaseClick);
    connect(BtnProcurarPastaSaida, &QPushButton::clicked, this, &TCF_SPED::BtnProcurarPastaSaidaClick);
    connect(BtnGerar, &QPushButton::clicked, this, &TCF_SPED::BtnGerarClick);

    onExit(edtDatai, &TCF_SPED::edtDataiExit);
    onExit(edtDataf, &TCF_SPED::edtDatafExit);
    connect(RadioGroup4, &kx::ui::RadioGroup::itemClicked, this, &TCF_SPED::RadioGroup4Click);
    connect(RadioGroup3, &kx::ui::RadioGroup::itemClicked, this, &TCF_SPED::RadioGroup3Click);
    connect(RadioGroup8, &kx::ui::RadioGroup::itemClicked, this, &TCF_SPED::RadioGroup8Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_SPED::BitBtn2Click);
    connect(BitBtn8, &QPushButton::clicked, this, &TCF_SPED::BitBtn8Click);
    connect(BitBtn7, &QPushButton::clicked, this, &TCF_SPED::BitBtn7Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TCF_SPED::BitBtn1Click);
    connect(BtSair, &QPushButton::clicked, this, &TCF_SPED::BtSairClick);
    setCloseButton(BtSair);
}

void TCF_SPED::onExit(QWidget *edit, void (TCF_SPED::*handler)())
{
    new ExitHook(edit, [this, handler] {
        if (!m_dying && !m_refocusing && isVisible())
            (this->*handler)();
    });
}

void TCF_SPED::buildAllocationTab()
{
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(QStringLiteral("TabSheet2"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Alocação do Plano de Contas - Receita Federal"));
    RadioGroup7 = radioSped(TabSheet2, "RadioGroup7", QStringLiteral("Forma de Alocar"),
                        {QStringLiteral("Contas c/ Mov. no ano"), QStringLiteral("Todo Plano")},
                        ReferentialAllocation::TodoPlano);
    RadioGroup7->setColumns(2);
    const AllocationWidgets w = buildAllocationScreen(TabSheet2, m_allocation, RadioGroup7);
    std::tie(DBGrid4, DBGrid1, BitBtn4, Button3, Button4, Button5, BitBtn5, Edit2) = w.controls();
    connect(RadioGroup7, &kx::ui::RadioGroup::itemClicked, this, &TCF_SPED::RadioGroup7Click);
    connect(BitBtn5, &QPushButton::clicked, this, [this] { PageControl1->setCurrentWidget(TabSheet1); });
}

void TCF_SPED::buildGuidanceTab()
{
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Observações"));
    auto *layout = new QGridLayout(TabSheet3);
    layout->addWidget(new QLabel(QStringLiteral("Novas regras para assinatura digital"), TabSheet3), 0, 0);
    Memo1 = memo(TabSheet3, "Memo1",
                 {QStringLiteral("O livro digital é assinado com certificado digital ICP-Brasil."),
                  QStringLiteral("A pessoa jurídica assina com o e-CNPJ ou com o e-CPF do seu representante legal "
                                 "(ou procurador cadastrado)."),
                  QStringLiteral("O contabilista assina com o seu e-CPF, informando a sua inscrição no CRC."),
                  QStringLiteral("São obrigatórias a assinatura de ao menos um representante da empresa e a do "
                                 "contabilista responsável.")}, false);
    layout->addWidget(Memo1, 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Atenção,  passos para gerar ECD"), TabSheet3), 0, 1);
    Memo2 = memo(TabSheet3, "Memo2",
                 {QStringLiteral("1 - Atualize o programa para a última versão."),
                  QStringLiteral("2 - No módulo contábil, atualize os saldos e renumere os lançamentos."),
                  QStringLiteral("3 - Na aba de alocação, aloque as contas ao Plano Referencial da Receita Federal; "
                                 "quando faltarem contas referenciais, importe antes o padrão."),
                  QStringLiteral("4 - Gere o ECD, salve o arquivo e transmita-o."),
                  QStringLiteral("Sem a alocação o ECD recebe apenas um aviso, mas a recuperação posterior dos seus "
                                 "dados (ECF) não será possível.")}, false);
    layout->addWidget(Memo2, 1, 1);
    Memo4 = memo(TabSheet3, "Memo4",
                 {QStringLiteral("Registro I015 - Identificação das escriturações auxiliares:"),
                  QStringLiteral("informado somente nos livros R e B, com as contas cujos lançamentos estão "
                                 "detalhados nos livros auxiliares.")}, false);
    layout->addWidget(Memo4, 2, 0);
    RadioGroup10 = radioSped(TabSheet3, "RadioGroup10", QStringLiteral("Códigos do Plano Referencial"), PlanosReferenciais, -1);
    layout->addWidget(RadioGroup10, 2, 1);
}

void TCF_SPED::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

EcdCompany TCF_SPED::company() const
{
    Dataset *emp = DM->OS_Empresas;
    return {emp->value(QStringLiteral("DATAF")), emp->value(QStringLiteral("DEATI")),
            emp->field(QStringLiteral("COD_TRIB"))->asString(), emp->field(QStringLiteral("CPF_CNPJ"))->asString()};
}

void TCF_SPED::FormShow()
{
    reloadReferentialChartOnOpening();
    m_allocation->setRememberedAccount(QStringLiteral("1"));

    const std::optional<AllocationContext> context = bookkeepingContext();
    if (!context)
        return;
    const EcdCompany emp = company();
    const EcdOpeningValues v = ecdOpening(emp, context->year);
    RadioGroup6->setItemIndex(v.referentialItem);
    edt_eCNPJ->setEditMask(QString());
    edt_eCNPJ->setText(v.eCnpj);
    edt_eCNPJ->setEditMask(MascaraCnpj);
    if (v.foundationMissing)
        dialogs().message(MessageKind::Warning, EcdFoundationMissing);

    m_allocation->setContext(*context);
    m_notes = std::make_unique<EcdNotes>(DM->OS_Acm, context->company);
    m_notes->openYear(context->year);

    edtDatai->setValue(v.periodStart);
    edtDataf->setValue(v.periodEnd);
    edtNumOrdem->setText(QString::number(v.orderNumber));
    edtDatai->setFocus();
}

bool TCF_SPED::confereData(kx::ui::MaskedEdit *edit)
{
    const QString problema = kx::ui::dateProblem(edit->value());
    if (problema.isEmpty())
        return true;
    dialogs().message(MessageKind::Error, problema);
    // Taking the focus back makes the box it was going to leave too: that is
    // no exit of the user's.
    const QScopedValueRollback<bool> voltando(m_refocusing, true);
    edit->setFocus();
    return false;
}

void TCF_SPED::edtDataiExit()
{
    if (!confereData(edtDatai))
        return;
    edtDataf->setValue(ecdProposedEnd(company(), edtDatai->value()));
    edtDataf->setFocus();
}

void TCF_SPED::edtDatafExit()
{
    // The notes row is looked for, and made, in the year before the end's.
    if (!m_notes || !confereData(edtDataf))
        return;
    const QString notes = m_notes->load(kx::ui::typedDate(edtDataf->value()).year());
    // Leaving the end date again shows the same row's notes once; another
    // row's notes take the place of those shown before.
    if (m_notesRow != m_notes->rowDate()) {
        QString text = RichEdit1->toPlainText();
        if (!m_loadedNotes.isEmpty() && text.endsWith(m_loadedNotes))
            text.chop(m_loadedNotes.size());
        if (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
        m_loadedNotes = text.isEmpty() || notes.isEmpty() ? notes : QLatin1Char('\n') + notes;
        RichEdit1->setPlainText(text + m_loadedNotes);
        m_notesRow = m_notes->rowDate();
    }
    AbrePlano();
    BitBtn8->setFocus();
}

void TCF_SPED::RadioGroup4Click()
{
    const bool substituta = RadioGroup4->itemIndex() == 1;
    edtHash->setVisible(substituta);
    lblHash->setVisible(substituta);
}

void TCF_SPED::RadioGroup3Click()
{
    const bool scp = RadioGroup3->itemIndex() == 1 || RadioGroup3->itemIndex() == 2;
    for (QWidget *w : std::initializer_list<QWidget *>{Edit1, Edit3, lblEdit1, lblEdit3, lblScpNota})
        w->setVisible(scp);
}

void TCF_SPED::RadioGroup8Click()
{
    const bool auxiliares = RadioGroup8->itemIndex() == 1 || RadioGroup8->itemIndex() == 3;
    edtHashP->setVisible(auxiliares);
    lblHashP->setVisible(auxiliares);
}

void TCF_SPED::RadioGroup7Click()
{
    AbrePlano();
}

void TCF_SPED::TabSheet2Show()
{
    if (RadioGroup7->itemIndex() != ReferentialAllocation::TodoPlano) {
        RadioGroup7->setItemIndex(ReferentialAllocation::TodoPlano);
        RadioGroup7Click();
    }
}

void TCF_SPED::AbrePlano()
{
    QLabel aguarde(QStringLiteral("Aguarde ..."), this,
                   Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    // The form keeps the focus: its date edits act when they lose it.
    aguarde.setAttribute(Qt::WA_ShowWithoutActivating);
    QFont font = aguarde.font();
    font.setPointSize(20);
    aguarde.setFont(font);
    aguarde.setAlignment(Qt::AlignCenter);
    aguarde.setFixedSize(200, 37);
    aguarde.move(screen()->availableGeometry().center() - QPoint(100, 18));
    aguarde.show();
    aguarde.repaint();
    m_allocation->setMode(RadioGroup7->itemIndex() == ReferentialAllocation::ContasComMovimento
                              ? ReferentialAllocation::ContasComMovimento
                              : ReferentialAllocation::TodoPlano);
    DBGrid4->viewport()->update();
    m_allocation->open();
}

void TCF_SPED::BitBtn2Click()
{
    runSpedValidator(ValidadorEcd, SemValidadorSped);
}

void TCF_SPED::BtSairClick()
{
    if (m_notes && m_notes->save(RichEdit1->toPlainText()) == EcdNotes::SaveResult::TooLong) {
        dialogs().message(MessageKind::Error, EcdNotes::tooLongMessage());
        return;
    }
    close();
}

EcdInputs TCF_SPED::ecdInputs() const
{
    const auto code = [](const kx::ui::RadioGroup *g) {
        return g->itemIndex() < 0 ? QString() : ecdItemCode(g->items().at(g->itemIndex()));
    };
    EcdInputs in;
    in.periodStart = edtDatai->value();
    in.periodEnd = edtDataf->value();
    in.orderNumber = edtNumOrdem->text();
    in.eCnpj = edt_eCNPJ->text();
    in.specialSituation = code(RadioGroup1);
    in.startSituation = code(RadioGroup2);
    in.purpose = code(RadioGroup4);
    in.hash = edtHash->text();
    in.ecdType = code(RadioGroup3);
    in.scpId = Edit1->text();
    in.scpName = Edit3->text();
    in.bookForm = code(RadioGroup8);
    in.auxHash = edtHashP->text();
    in.referentialChart = code(RadioGroup6);
    in.substitutionReason = code(RadioGroup9);
    in.substitutionText = RichEdit2->toPlainText();
    in.dmpl = CheckBox1->isChecked();
    in.notesKind = code(RadioGroup5);
    in.notesText = RichEdit1->toPlainText();
    in.notesRtf = rtfFromDocument(*RichEdit1->document());
    in.substitutionRtf = rtfFromDocument(*RichEdit2->document());
    in.documentValues = documentValues();
    return in;
}

EcdDocumentValues TCF_SPED::documentValues() const
{
    return {EdTitulo->text(), EdUsuario->text(), EdEMail->text(), EdDataContato->text()};
}

void TCF_SPED::BtnProcurarArquivoBaseClick()
{
    const QString chosen = dialogs().openFile(QStringLiteral("Escolha arquivo RTF"),
                                              kx::sys::programFolder() + QStringLiteral("base/"),
                                              QStringLiteral("Arquivos RTF (*.rtf)"));
    if (!chosen.isEmpty() && QFileInfo::exists(chosen))
        EdArquivoBase->setText(chosen);
}

void TCF_SPED::BtnProcurarPastaSaidaClick()
{
    const QString chosen = dialogs().chooseFolder(QString(), EdPastaSaida->text());
    if (!chosen.isEmpty())
        EdPastaSaida->setText(chosen);
}

void TCF_SPED::BtnGerarClick()
{
    ecdGenerateDocument(EdArquivoBase->text(), EdPastaSaida->text(), documentValues(), kx::clock::now());
}

void TCF_SPED::BitBtn8Click()
{
    generate(EcdGeneration::Ecd2018);
}

void TCF_SPED::BitBtn7Click()
{
    generate(EcdGeneration::Ecd2015);
}

void TCF_SPED::BitBtn1Click()
{
    generate(EcdGeneration::Ecd2014);
}

void TCF_SPED::generate(EcdGeneration generation)
{
    if (!CF_CONTABIL)
        return;
    // The newer generations check the accounts with a balance or movement.
    if (generation != EcdGeneration::Ecd2014
        && (RadioGroup7->itemIndex() != ReferentialAllocation::ContasComMovimento || !m_allocation->accounts()->isOpen())) {
        RadioGroup7->setItemIndex(ReferentialAllocation::ContasComMovimento);
        AbrePlano();
    }
    // Checked before the run: its records and selections take the period as typed.
    const EcdInputs inputs = ecdInputs();
    for (const QString &typed : {inputs.periodStart, inputs.periodEnd})
        if (const QString problem = kx::ui::dateProblem(typed); !problem.isEmpty()) {
            dialogs().message(MessageKind::Error, problem);
            return;
        }
    if (const QString problem =
            backwardsPeriodMessage(ecd::periodDate(inputs.periodStart), ecd::periodDate(inputs.periodEnd));
        !problem.isEmpty()) {
        dialogs().message(MessageKind::Error, problem);
        return;
    }
    EcdBookkeeping book;
    book.company = DM->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    book.year = CF_CONTABIL->cpa->text();
    book.highestGrade = CF_CONTABIL->edtGraumx->text();
    book.highestGradeHeld = CF_CONTABIL->nGrauMax;
    book.yearOpen = CF_CONTABIL->lblEnc->text() == QLatin1String("Em Aberto");
    EcdRun run(DM, generation, inputs, book, m_allocation->accounts());
    run.onError = [this](const QString &line) { MemoErros->appendPlainText(line); };
    run.onProgress = [this](int percent) {
        Gauge1->setValue(percent);
        Gauge1->repaint();
    };
    if (!run.checks())
        return;
    MemoErros->clear();
    try {
        run.write(ecdSections);
    } catch (const EcdRunStopped &) {
        Gauge1->setValue(0);
        return;
    }
    kx::sped::Entrega::salva(run.defaultName());
    Gauge1->setValue(0);
}

namespace kx::bookkeeping {

namespace {

// The forms over the bookkeeping form read its year and chart.
template <class F>
void registerOverBookkeeping(const QString &key)
{
    kx::ui::ModuleRegistry::registra(key, [](QWidget *parent, int tag) {
        if (CF_CONTABIL)
            kx::ui::abreFormulario<F>(parent, tag, {});
    });
}

} // namespace

void runSpedValidator(const QString &program, const QString &missing)
{
    // Only where the installation lists its programs: a search of a whole
    // disk could start whatever copy it met first.
    const QString found = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(program);
    if (found.isEmpty()) {
        dialogs().message(MessageKind::Error, missing);
        return;
    }
    kx::sys::runAndWait(found);
}

void registraSped()
{
    registerOverBookkeeping<TCF_SPED>(QStringLiteral("TCF_SPED"));
    registerOverBookkeeping<TCF_Alocacao>(QStringLiteral("TCF_Alocacao"));
    registerOverBookkeeping<TCF_ECF>(QStringLiteral("TCF_ECF"));
    registerOverBookkeeping<TCF_FCONT>(QStringLiteral("TCF_FCONT"));
}

} // namespace kx::bookkeeping
