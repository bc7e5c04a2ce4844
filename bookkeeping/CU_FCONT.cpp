#include "bookkeeping/CU_FCONT.h"

#include "bookkeeping/CU_CONTABIL.h"
#include "common/KordexIni.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "platform/ui/Nomeado.h"

#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TCF_FCONT *CF_FCONT = nullptr;

using namespace kx::bookkeeping;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

const QString ProgramaFcont = QStringLiteral("spedfcont.exe");

} // namespace

TCF_FCONT::TCF_FCONT(QWidget *parent)
    : kx::ui::Form(parent)
{
    CF_FCONT = this;
    setObjectName(QStringLiteral("CF_FCONT"));
    setWindowTitle(QStringLiteral("FCONT - Controle Fiscal Contábil de Transição"));
    resize(640, 560);

    auto *root = new QVBoxLayout(this);
    auto *banner = new QLabel(QStringLiteral("FCONT - Controle Fiscal Contábil de Transição"), this);
    banner->setAlignment(Qt::AlignCenter);
    banner->setFrameShape(QFrame::Panel);
    QFont bold = banner->font();
    bold.setBold(true);
    banner->setFont(bold);
    root->addWidget(banner);
    DBText1 = new QLabel(this);
    DBText1->setObjectName(QStringLiteral("DBText1"));
    root->addWidget(DBText1);

    auto *periodo = new QGroupBox(QStringLiteral(" Período "), this);
    auto *periodoLayout = new QHBoxLayout(periodo);
    edtDatai = new kx::ui::MaskedEdit(periodo);
    edtDatai->setObjectName(QStringLiteral("edtDatai"));
    edtDatai->setEditMask(QStringLiteral("!90/99/0000;1;_"));
    edtDataf = new kx::ui::MaskedEdit(periodo);
    edtDataf->setObjectName(QStringLiteral("edtDataf"));
    edtDataf->setEditMask(QStringLiteral("!99/99/0000;1;_"));
    periodoLayout->addWidget(edtDatai);
    periodoLayout->addWidget(new QLabel(QStringLiteral("a"), periodo));
    periodoLayout->addWidget(edtDataf);
    periodoLayout->addStretch(1);
    root->addWidget(periodo);

    RadioGroup1 = new kx::ui::RadioGroup(QStringLiteral(" Indicador de Situação Especial "),
                                         {QStringLiteral("  0 - Abertura"), QStringLiteral("  1 - Cisão"),
                                          QStringLiteral("  2 - Fusão"), QStringLiteral("  3 - Incorporação"),
                                          QStringLiteral("  4 - Encerramento")},
                                         this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    RadioGroup1->setItemIndex(-1);
    root->addWidget(RadioGroup1);
    RadioGroup2 = new kx::ui::RadioGroup(
        QStringLiteral(" Indicador de Início de Período "),
        {QStringLiteral("  0 - Início no primeiro dia do ano"), QStringLiteral("  1 - Abertura"),
         QStringLiteral("  2 - Resultante de cisão/fusão ou remanescente de cisão ou realizou Incorporação"),
         QStringLiteral("  3 - Início da obrigatoriedade da entrega da FCONT no curso do ano-calendário")},
        this);
    RadioGroup2->setObjectName(QStringLiteral("RadioGroup2"));
    RadioGroup2->setItemIndex(0);
    root->addWidget(RadioGroup2);

    auto *erros = new QGroupBox(QStringLiteral("Erro(s) Encontrado(s)"), this);
    auto *errosLayout = new QVBoxLayout(erros);
    MemoErros = new QPlainTextEdit(erros);
    MemoErros->setObjectName(QStringLiteral("MemoErros"));
    MemoErros->setReadOnly(true);
    MemoErros->setPlainText(QStringLiteral("Erros..."));
    errosLayout->addWidget(MemoErros);
    root->addWidget(erros, 1);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setRange(0, 100);
    Gauge1->setValue(0);
    root->addWidget(Gauge1);

    auto *buttons = new QHBoxLayout;
    BitBtn1 = kx::ui::nomeado(new QPushButton(QStringLiteral("  &Gerar arquivo FCONT"), this), "BitBtn1");
    BitBtn2 = kx::ui::nomeado(new QPushButton(QStringLiteral("&Acessar FCONT"), this), "BitBtn2");
    BtSair = kx::ui::nomeado(new QPushButton(QStringLiteral("&Sair"), this), "BtSair");
    for (QPushButton *b : {BitBtn1, BitBtn2, BtSair}) {
        buttons->addWidget(b);
        b->installEventFilter(this);
    }
    root->addLayout(buttons);
    setCloseButton(BtSair);
    edtDatai->installEventFilter(this);

    connect(BitBtn1, &QPushButton::clicked, this, &TCF_FCONT::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TCF_FCONT::BitBtn2Click);
    connect(BtSair, &QPushButton::clicked, this, &TCF_FCONT::BtSairClick);
}

TCF_FCONT::~TCF_FCONT()
{
    if (CF_FCONT == this)
        CF_FCONT = nullptr;
}

void TCF_FCONT::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

bool TCF_FCONT::eventFilter(QObject *watched, QEvent *event)
{
    // The focus leaves the start date when the user moves on, not when the
    // window loses it (a message, the form closing).
    if (watched == edtDatai && event->type() == QEvent::FocusOut && isVisible()) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            edtDataiExit();
    }
    if (event->type() == QEvent::Enter)
        for (QPushButton *b : {BitBtn1, BitBtn2, BtSair})
            if (watched == b)
                b->setFocus(Qt::MouseFocusReason);
    return kx::ui::Form::eventFilter(watched, event);
}

void TCF_FCONT::FormShow()
{
    DBText1->setText(DM->OS_Empresas->field(QStringLiteral("RAZAO_SOCIAL"))->asString());
    const QString year = CF_CONTABIL ? CF_CONTABIL->cpa->text() : QString();
    edtDatai->setValue(QStringLiteral("01/01/") + year);
    edtDataf->setValue(QStringLiteral("31/12/") + year);
    edtDatai->setFocus();
}

void TCF_FCONT::edtDataiExit()
{
    edtDataf->setValue(QStringLiteral("31/12/") + edtDataf->text().mid(6, 4));
}

FcontInputs TCF_FCONT::fcontInputs() const
{
    FcontInputs in;
    in.company = DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger();
    in.periodStart = edtDatai->text();
    in.periodEnd = edtDataf->text();
    if (RadioGroup1->itemIndex() >= 0)
        in.specialSituation = RadioGroup1->items().at(RadioGroup1->itemIndex()).trimmed().left(1);
    in.startIndicator = std::max(0, RadioGroup2->itemIndex());
    return in;
}

void TCF_FCONT::BitBtn1Click()
{
    FcontRun run(DM, fcontInputs());
    if (!run.allocated()) {
        dialogs().message(MessageKind::Error, FcontRun::notAllocatedMessage());
        kx::ui::ModuleRegistry::abreSeRegistrado(QStringLiteral("TCF_Alocacao"), this, 0);
        return;
    }
    MemoErros->clear();
    run.onError = [this](const QString &line) { MemoErros->appendPlainText(line); };
    run.onProgress = [this](int percent) { Gauge1->setValue(percent); };
    run.write();
    kx::sped::Entrega::salva(run.defaultName());
    Gauge1->setValue(0);
}

void TCF_FCONT::BitBtn2Click()
{
    // Only from the folders the installation lists; nothing is said when
    // the program is not there.
    const QString found = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(ProgramaFcont);
    if (!found.isEmpty())
        kx::sys::startProgram(found);
}

void TCF_FCONT::BtSairClick()
{
    close();
}
