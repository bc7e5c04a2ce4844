#include "updater/UMaina.h"

#include "data/ScriptInstaller.h"
#include "platform/db/DbError.h"
#include "platform/sys/Clock.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "updater/Location.h"
#include "updater/lookup/LookupFiles.h"
#include "updater/ProgramFolder.h"
#include "updater/UpdaterError.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using kx::ui::dialogs;
using kx::ui::MessageKind;
using kx::updater::Updater;

namespace {

QString errorText(const std::exception &e)
{
    if (const auto *db = dynamic_cast<const DbError *>(&e))
        return db->message();
    if (const auto *script = dynamic_cast<const ScriptError *>(&e))
        return script->message();
    if (const auto *own = dynamic_cast<const kx::updater::UpdaterError *>(&e))
        return own->message();
    if (const auto *lookup = dynamic_cast<const kx::lookup::LookupError *>(&e))
        return lookup->message();
    return QString::fromLocal8Bit(e.what());
}

void setCaptionStyle(QPushButton *button, bool underline)
{
    QFont f = button->font();
    f.setBold(true);
    f.setItalic(true);
    f.setUnderline(underline);
    button->setFont(f);
}

} // namespace

TfrmUkordex::TfrmUkordex(const QString &programFolder, QWidget *parent)
    : QDialog(parent)
    , m_core(programFolder.isEmpty() ? kx::sys::programFolder() : programFolder)
{
    FormCreate();
}

TfrmUkordex::~TfrmUkordex() = default;

void TfrmUkordex::FormCreate()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(710, 540);
    setStyleSheet(QStringLiteral("TfrmUkordex { border: 3px solid #202020; }"));

    Image1 = new QLabel(this);
    Image1->setGeometry(0, 0, 710, 490);
    Image1->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #0b3d91, stop:1 #5b8bd9);"));
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    lblTitulo = new QLabel(QStringLiteral("Atualização do Sistema de Contabilidade"), this);
    lblTitulo->setGeometry(20, 20, 670, 40);
    lblTitulo->setStyleSheet(QStringLiteral("color: white; font: bold 18pt;"));

    memAviso = new QPlainTextEdit(this);
    memAviso->setReadOnly(true);
    memAviso->setGeometry(60, 120, 590, 200);
    memAviso->setStyleSheet(QStringLiteral("color: white; background: blue; font: bold italic 11pt;"));

    btnAva = new QPushButton(QStringLiteral("Avançar"), this);
    btnAva->setGeometry(400, 400, 140, 40);
    btnAva->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnAva->setLayoutDirection(Qt::RightToLeft); // the arrow right of the caption
    setCaptionStyle(btnAva, false);
    btnAva->installEventFilter(this);
    connect(btnAva, &QPushButton::clicked, this, &TfrmUkordex::btnAvaClick);

    btnCan = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCan->setGeometry(550, 400, 140, 40);
    btnCan->setStyleSheet(QStringLiteral("color: red;"));
    setCaptionStyle(btnCan, false);
    btnCan->installEventFilter(this);
    connect(btnCan, &QPushButton::clicked, this, &TfrmUkordex::btnCanClick);

    Label31 = new QLabel(QStringLiteral("<a href=\"#\">Copiar novo Script</a>"), this);
    Label31->setGeometry(20, 410, 200, 24);
    Label31->setStyleSheet(QStringLiteral("font: bold; color: blue;"));
    Label31->setCursor(Qt::PointingHandCursor);
    connect(Label31, &QLabel::linkActivated, this, &TfrmUkordex::Label31Click);

    Gauge2 = new QProgressBar(this);
    Gauge2->setGeometry(0, 500, 710, 40);
    Gauge2->setTextVisible(false);
    Gauge2->setStyleSheet(QStringLiteral("QProgressBar { background: black; } QProgressBar::chunk { background: blue; }"));

    edtArq = new QLabel(QStringLiteral("..."), this);
    edtArq->setGeometry(0, 500, 710, 40);
    edtArq->setAlignment(Qt::AlignCenter);
    edtArq->setStyleSheet(QStringLiteral("color: white; background: transparent;"));

    Timer3 = new QTimer(this);
    Timer3->setInterval(30);
    connect(Timer3, &QTimer::timeout, this, &TfrmUkordex::Timer3Timer);
    applyArrowGap();

    m_core.setProgress([this](int position, int maximum) {
        Gauge2->setMaximum(maximum);
        Gauge2->setValue(qMin(position, maximum));
    });
    m_core.setStatus([this](const QString &text) { edtArq->setText(text); });
    m_core.setPump([] { QCoreApplication::processEvents(); });
}

void TfrmUkordex::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TfrmUkordex::FormShow()
{
    memAviso->setPlainText(kx::updater::noticeText(kx::clock::today()));
    try {
        m_core.start();
    } catch (const std::exception &e) {
        dialogs().message(MessageKind::Error, errorText(e));
        // closed once the dialog's own event loop runs, which it does not yet while it is being shown
        QMetaObject::invokeMethod(this, [this] { finish(QDialog::Rejected); }, Qt::QueuedConnection);
        return;
    }
    const bool install = m_core.mode() == Updater::Mode::Install;
    lblTitulo->setVisible(!install);
    setWindowTitle(install ? QStringLiteral("Instalação do Sistema de Contabilidade")
                           : QStringLiteral("Atualização do Sistema de Contabilidade"));
    QApplication::setApplicationDisplayName(install ? QStringLiteral("Instalação - KORDEX")
                                                    : QStringLiteral("Atualização - KORDEX"));
}

void TfrmUkordex::btnAvaClick()
{
    abertura();
}

void TfrmUkordex::abertura()
{
    if (m_running || m_finished)
        return;
    m_running = true;
    btnAva->setEnabled(false);
    try {
        m_core.run();
    } catch (const std::exception &e) {
        m_running = false;
        btnAva->setEnabled(true);
        dialogs().message(MessageKind::Error, errorText(e));
        return;
    }
    m_running = false;
    if (!m_core.warnings().isEmpty())
        dialogs().message(MessageKind::Warning, m_core.warnings().join(QStringLiteral("\r\n\r\n")));
    finish(QDialog::Accepted);
}

void TfrmUkordex::ImportaTXT()
{
    try {
        m_core.importLookupTables();
    } catch (const std::exception &e) {
        dialogs().message(MessageKind::Error, errorText(e));
    }
}

void TfrmUkordex::btnCanClick()
{
    if (m_running || m_finished)
        return; // a run goes on to its own end
    if (m_core.mode() == Updater::Mode::Install) {
        if (!dialogs().confirm(QStringLiteral("Deseja realmente sair da instalação do sistema ?")))
            return;
        m_core.cancel();
    } else if (!dialogs().confirm(QStringLiteral("Deseja realmente sair da atualização do sistema ?"))) {
        return;
    }
    finish(QDialog::Rejected);
}

void TfrmUkordex::reject()
{
    // Esc and the system's close key leave like "Cancelar": they never start a run.
    btnCanClick();
}

void TfrmUkordex::closeEvent(QCloseEvent *event)
{
    if (m_finished) {
        event->accept();
        return;
    }
    event->ignore();
    btnCanClick();
}

void TfrmUkordex::Label31Click()
{
    if (m_running || m_finished)
        return;
    if (!dialogs().confirm(QStringLiteral("Deseja realmente copiar o arquivo KORDEXV.SQL p/ kordexc.sql ?\r\n\r\n"
                                          "(procedimento é quando houver erro na atualização [unsuccessful metadata "
                                          "update STORE...])"))) {
        dialogs().showMessage(QStringLiteral("Não foi copiado"));
        return;
    }
    try {
        if (!m_core.recordShippedScript())
            return;
    } catch (const std::exception &e) {
        dialogs().message(MessageKind::Error, errorText(e));
        return;
    }
    const QString phone = kx::updater::kordexIni(m_core.folder()).supportPhone();
    dialogs().showMessage(QStringLiteral("Foi copiado o arquivo KORDEXV.SQL p/ kordexc.sql com sucesso\r\n\r\n"
                                         "Execute a atualização novamente\r\n\r\n"
                                         "DUVIDAS: FAVOR ENTRAR EM CONTATO CONOSCO PELO\r\n TEL... ")
                          + phone);
    finish(QDialog::Rejected);
}

void TfrmUkordex::finish(int result)
{
    m_finished = true;
    Timer3->stop();
    done(result);
}

bool TfrmUkordex::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        if (watched == btnCan) {
            setCaptionStyle(btnCan, true);
        } else if (watched == btnAva) {
            setCaptionStyle(btnAva, true);
            if (!Timer3->isActive())
                Timer3->start();
        } else if (watched == Image1) {
            setCaptionStyle(btnAva, false);
            setCaptionStyle(btnCan, false);
            Timer3->stop();
            m_gap = 10;
            applyArrowGap();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmUkordex::Timer3Timer()
{
    if (m_gap == 10)
        m_gap = 0;
    if (m_gap != 10)
        ++m_gap;
    applyArrowGap();
}

void TfrmUkordex::applyArrowGap()
{
    btnAva->setStyleSheet(QStringLiteral("color: blue; padding-right: %1px;").arg(m_gap));
}

QString TfrmUkordex::RetiraEnter(const QString &text)
{
    QString out = text;
    out.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return out;
}

void TfrmUkordex::RetiraEnter4(QString &text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
}
