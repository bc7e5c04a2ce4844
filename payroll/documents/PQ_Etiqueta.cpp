#include "payroll/documents/PQ_Etiqueta.h"

#include "data/UDados.h"
#include "payroll/PU_PESSOAL.h"
#include "payroll/documents/DocumentForm.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::ui::nomeado;

namespace kx::payroll {

namespace {

const QString TituloEtiquetaCtps = QStringLiteral("Impressão da Etiqueta de CTPS");

kx::ui::RadioGroup *modoImpressao(QWidget *pai, const char *nome)
{
    auto *g = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Modo de Impressão "),
                                             {QStringLiteral("&Todos Empregados"), QStringLiteral("&Empregado Marcado")}, pai),
                      nome);
    g->setItemIndex(0);
    return g;
}

QPushButton *botaoImprimir(QWidget *pai, const char *nome)
{
    auto *b = nomeado(new QPushButton(QStringLiteral("Imprimir Etiqueta"), pai), nome);
    b->setMinimumHeight(42);
    b->setStyleSheet(QStringLiteral("color: blue; font-weight: bold;"));
    return b;
}

// Typing stops at the limit; a longer text the program put there stays.
void limitaDigitacao(QPlainTextEdit *edit, int limite)
{
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit, limite] {
        const QString t = edit->toPlainText();
        const QString anterior = edit->property("textoAnterior").toString();
        if (t.size() > limite && t.size() > anterior.size()) {
            const QSignalBlocker b(edit);
            edit->setPlainText(anterior);
            edit->moveCursor(QTextCursor::End);
            return;
        }
        edit->setProperty("textoAnterior", t);
    });
}

void textoDoPrograma(QPlainTextEdit *edit, const QString &texto)
{
    edit->setProperty("textoAnterior", texto);
    edit->setPlainText(texto);
}

std::optional<documentos::HorarioEtiqueta> horarioEtiqueta(const QString &letra)
{
    const std::optional<documentos::Horario> h = horarioDoCodigo(letra);
    if (!h)
        return std::nullopt;
    return documentos::HorarioEtiqueta{h->entrada, h->saida, h->intervalo};
}

QSet<QString> letrasDeEscala()
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select distinct LETRA from P_ESCALA"));
    QSet<QString> s;
    for (q.open(); !q.eof(); q.next())
        s.insert(q.value(0).toString().trimmed());
    return s;
}

} // namespace

QString descricaoCnae(const QString &codigo)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select DESCRICAO from T_CNAE where COD_CNAE = :cnae"));
    q.setParam(QStringLiteral("cnae"), codigo.trimmed());
    q.open();
    return q.eof() ? QString() : q.value(0).toString();
}

void registraEtiquetas()
{
    kx::ui::ModuleRegistry::registra(QStringLiteral("TPR_Etiqueta"), &kx::ui::abreFormulario<TPR_Etiqueta>);
}

TPR_Etiqueta::TPR_Etiqueta(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("PR_Etiqueta"));
    setWindowTitle(QStringLiteral("Impressão de Etiquetas"));
    setWindowFlag(Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("#PR_Etiqueta { border: 3px solid black; }"));
    auto *layout = new QVBoxLayout(this);
    auto *titulo = nomeado(new QLabel(windowTitle(), this), "Panel1");
    titulo->setAlignment(Qt::AlignCenter);
    titulo->setFixedHeight(36);
    titulo->setStyleSheet(
        QStringLiteral("background: navy; color: aqua; font-family: Arial; font-weight: bold; font-size: 12pt;"));
    layout->addWidget(titulo);

    auto *paineis = new QHBoxLayout;
    layout->addLayout(paineis);
    auto *matriz = new QGroupBox(QStringLiteral("Etiqueta avulsa com dados do empregado"), this);
    auto *lm = new QVBoxLayout(matriz);
    MODELO = nomeado(new kx::ui::RadioGroup(QStringLiteral(" Modelo de Etiqueta (Matricial) "),
                                            {QStringLiteral("1 Coluna"), QStringLiteral("2 Colunas"), QStringLiteral("3 Colunas")},
                                            matriz),
                     "MODELO");
    MODELO->setItemIndex(0);
    RadioGroup7 = modoImpressao(matriz, "RadioGroup7");
    Button6 = botaoImprimir(matriz, "Button6");
    lm->addWidget(MODELO);
    lm->addWidget(RadioGroup7);
    lm->addStretch();
    lm->addWidget(Button6);
    paineis->addWidget(matriz);

    auto *ctps = new QGroupBox(QStringLiteral("Etiqueta para colocar na carteira de trabalho (Admissão)"), this);
    auto *lc = new QVBoxLayout(ctps);
    lc->addWidget(new QLabel(QStringLiteral("Tipo do Estabelecimento"), ctps));
    edtEsta = nomeado(new QPlainTextEdit(ctps), "edtEsta");
    edtEsta->setMaximumHeight(60);
    limitaDigitacao(edtEsta, 105);
    lc->addWidget(edtEsta);
    lc->addWidget(new QLabel(QStringLiteral("Descrição Remuneração"), ctps));
    Memo1 = nomeado(new QPlainTextEdit(ctps), "Memo1");
    Memo1->setMaximumHeight(60);
    limitaDigitacao(Memo1, 120);
    lc->addWidget(Memo1);
    RadioGroup1 = modoImpressao(ctps, "RadioGroup1");
    BitBtn1 = botaoImprimir(ctps, "BitBtn1");
    lc->addWidget(RadioGroup1);
    lc->addWidget(BitBtn1);
    paineis->addWidget(ctps);

    auto *contrato = new QGroupBox(QStringLiteral("Etiqueta para Contrato de Trabalho"), this);
    auto *lt = new QVBoxLayout(contrato);
    RadioGroup2 = modoImpressao(contrato, "RadioGroup2");
    BitBtn2 = botaoImprimir(contrato, "BitBtn2");
    lt->addWidget(RadioGroup2);
    lt->addStretch();
    lt->addWidget(BitBtn2);
    paineis->addWidget(contrato);

    BtSair1 = botaoImprimir(this, "BtSair1");
    BtSair1->setText(QStringLiteral("&Sair"));
    layout->addWidget(BtSair1);
    setCloseButton(BtSair1);
    for (QPushButton *b : {Button6, BitBtn1, BtSair1})
        b->installEventFilter(this);

    connect(RadioGroup1, &kx::ui::RadioGroup::itemClicked, this, &TPR_Etiqueta::RadioGroup1Click);
    connect(Button6, &QPushButton::clicked, this, &TPR_Etiqueta::Button6Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TPR_Etiqueta::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TPR_Etiqueta::BitBtn2Click);
    connect(BtSair1, &QPushButton::clicked, this, &QDialog::accept);
}

TPR_Etiqueta::~TPR_Etiqueta() = default;

void TPR_Etiqueta::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

bool TPR_Etiqueta::eventFilter(QObject *watched, QEvent *event)
{
    // The button under the mouse takes the focus.
    if (event->type() == QEvent::Enter && qobject_cast<QPushButton *>(watched))
        static_cast<QWidget *>(watched)->setFocus();
    return kx::ui::Form::eventFilter(watched, event);
}

void TPR_Etiqueta::FormShow()
{
    const QString ativi = DM->OS_Empresas->isOpen() ? DM->OS_Empresas->value(QStringLiteral("ATIVI")).toString() : QString();
    textoDoPrograma(edtEsta, documentos::estabelecimentoEtiqueta(descricaoCnae(ativi)));
}

void TPR_Etiqueta::RadioGroup1Click()
{
    if (RadioGroup1->itemIndex() != 1) {
        Memo1->hide();
        return;
    }
    Memo1->show();
    Memo1->clear();
    documentos::ExtensoDaRodada extenso;
    if (const std::optional<QString> r = documentos::remuneracaoEtiqueta(documentos::Ficha::daLinha(DM->PS_Folha), extenso))
        textoDoPrograma(Memo1, *r);
}

QList<documentos::Ficha> TPR_Etiqueta::empregadosDoModo(const kx::ui::RadioGroup *modo)
{
    // Only the rows the user marked: the current one is not added.
    return modo->itemIndex() == 0 ? DocumentForm::todosDaLista() : DocumentForm::marcadosDaLista();
}

void TPR_Etiqueta::Button6Click()
{
    documentos::EtiquetasMatriciais e;
    e.colunas = MODELO->itemIndex() + 1;
    e.competencia = PESSOAL ? PESSOAL->cp->text().trimmed() : QString();
    e.horario = &horarioEtiqueta;
    e.letrasEscala = letrasDeEscala();
    m_job = std::make_unique<kx::print::TextPrintJob>();
    e.preparaPagina(*m_job);
    m_job->setFillLastPage(false);
    try {
        m_job->open();
        e.escreve(*m_job, empregadosDoModo(RadioGroup7), documentos::Ficha::daLinha(DM->OS_Empresas));
        m_job->close();
    } catch (const kx::print::PrintError &erro) {
        dialogs().message(MessageKind::Error, erro.message());
    }
}

void TPR_Etiqueta::mostraA4(kx::report::ReportDocument doc)
{
    m_a4 = std::make_unique<kx::report::ReportDocument>(std::move(doc));
    m_a4->preview(TituloEtiquetaCtps);
}

void TPR_Etiqueta::BitBtn1Click()
{
    documentos::ExtensoDaRodada extenso;
    kx::report::ReportDocument doc;
    documentos::etiquetasCtps(doc, empregadosDoModo(RadioGroup1), documentos::Ficha::daLinha(DM->OS_Empresas),
                              {edtEsta->toPlainText(), Memo1->toPlainText()}, extenso);
    mostraA4(std::move(doc));
}

void TPR_Etiqueta::BitBtn2Click()
{
    const QList<documentos::Ficha> empregados = empregadosDoModo(RadioGroup2);
    for (const documentos::Ficha &e : empregados)
        if (!documentos::textoEtiquetaContrato(e))
            dialogs().message(MessageKind::Warning, documentos::mensagemProrrogacaoSemPrazo(e));
    kx::report::ReportDocument doc;
    documentos::etiquetasContrato(doc, empregados, documentos::Ficha::daLinha(DM->OS_Empresas));
    mostraA4(std::move(doc));
}

} // namespace kx::payroll
