#include "app/UEMail.h"

#include "data/UDados.h"
#include "platform/cert/SecretStore.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace kx::app {

const QStringList &mailCharsets()
{
    static const QStringList names = QStringLiteral(
        "ISO_8859_1 ISO_8859_2 ISO_8859_3 ISO_8859_4 ISO_8859_5 ISO_8859_6 ISO_8859_7 ISO_8859_8 "
        "ISO_8859_9 ISO_8859_10 ISO_8859_13 ISO_8859_14 ISO_8859_15 CP1250 CP1251 CP1252 CP1253 "
        "CP1254 CP1255 CP1256 CP1257 CP1258 KOI8_R CP895 CP852 UCS_2 UCS_4 UTF_8 UTF_7 UTF_7mod "
        "UCS_2LE UCS_4LE UTF_16 UTF_16LE UTF_32 UTF_32LE C99 JAVA ISO_8859_16 KOI8_U KOI8_RU CP437 "
        "CP737 CP775 CP850 CP853 CP855 CP857 CP858 CP860 CP861 CP862 CP863 CP864 CP865 CP866 CP869 "
        "CP874 CP1125 CP1133 MAC MACCE MACICELAND MACCROATIAN MACROMANIA MACCYRILLIC MACUKRAINE "
        "MACGREEK MACTURKISH MACHEBREW MACARABIC MACTHAI ROMAN8 NEXTSTEP ARMASCII GEORGIAN_AC "
        "GEORGIAN_PS KOI8_T MULELAO CP1133_LAO TCVN TIS620 ZH_CN GB2312 GBK GB18030 HZ ISO_2022_CN "
        "ISO_2022_CN_EXT BIG5 BIG5_HKSCS CP950 CP936 CP949 EUC_JP EUC_KR EUC_TW EUC_CN SHIFT_JIS "
        "CP932 ISO_2022_JP ISO_2022_JP1 ISO_2022_JP2 ISO_2022_KR JOHAB CP1361 US_ASCII CP20127")
        .split(QLatin1Char(' '));
    return names;
}

QString TFrmEmail::para() const
{
    return edtPara->text();
}

void TFrmEmail::setPara(const QString &para)
{
    edtPara->setText(para);
}

QString TFrmEmail::nomeRemetente() const
{
    return edtFromName->text();
}

void TFrmEmail::setNomeRemetente(const QString &nome)
{
    edtFromName->setText(nome);
}

QStringList TFrmEmail::anexos() const
{
    QStringList paths;
    for (int i = 0; i < ListBoxAnexos->count(); ++i)
        paths << ListBoxAnexos->item(i)->text();
    return paths;
}

void TFrmEmail::setAnexos(const QStringList &anexos)
{
    ListBoxAnexos->clear();
    ListBoxAnexos->addItems(anexos);
}

QString avancaAssunto(const QString &assunto)
{
    const QString sep = QStringLiteral(" - ");
    const int p = assunto.indexOf(sep);
    if (p < 0)
        return assunto;
    bool ok = false;
    int n = assunto.mid(p + sep.size(), 5).toInt(&ok);
    if (!ok)
        n = 0;
    return assunto.left(p + sep.size()) + QString::number(n + 1);
}

QString linhaDoPasso(kx::net::MailStep step)
{
    using kx::net::MailStep;
    switch (step) {
    case MailStep::Start: return QStringLiteral("Iniciando processo de envio.");
    case MailStep::Headers: return QStringLiteral("Configurando o cabeçalho do e-mail.");
    case MailStep::Login: return QStringLiteral("Logando no servidor de e-mail.");
    case MailStep::Sending: return QStringLiteral("Iniciando os envios.");
    case MailStep::Recipients: return QStringLiteral("Processando lista de destinatários.");
    case MailStep::Cc: return QStringLiteral("Processando lista CC.");
    case MailStep::Bcc: return QStringLiteral("Processando lista BCC.");
    case MailStep::ReplyTo: return QStringLiteral("Processando lista ReplyTo.");
    case MailStep::Data: return QStringLiteral("Enviando dados.");
    case MailStep::Logout: return QStringLiteral("Fazendo Logout no servidor de e-mail.");
    case MailStep::Done: return QStringLiteral("Terminando e limpando.");
    case MailStep::Parts:
    case MailStep::Error: break;
    }
    return QString();
}

// ---------------------------------------------------------------------------

TFrmEmail::TFrmEmail(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("FrmEmail"));
    setWindowTitle(QStringLiteral("Envio de E-mail"));
    m_iniPath = kx::KordexIni().path();
    buildUi();

    // FormCreate
    cbbDefaultCharset->addItems(mailCharsets());
    cbbIdeCharSet->addItems(mailCharsets());
    cbbDefaultCharset->setCurrentIndex(0);
    cbbIdeCharSet->setCurrentIndex(0);
}

TFrmEmail::~TFrmEmail()
{
    if (m_worker.joinable())
        m_worker.join();
}

kx::cert::SecretStore &TFrmEmail::secrets()
{
    if (!m_secrets) {
        m_ownSecrets = std::make_unique<kx::cert::SecretStore>();
        m_secrets = m_ownSecrets.get();
    }
    return *m_secrets;
}

void TFrmEmail::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *heading = new QLabel(QStringLiteral("Utilitário de envio de e-mail's"), this);
    QFont hf = heading->font();
    hf.setBold(true);
    hf.setPointSize(hf.pointSize() + 4);
    heading->setFont(hf);
    layout->addWidget(heading);

    auto edit = [this](const QString &name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(name);
        return e;
    };

    auto *smtp = new QGroupBox(QStringLiteral(" Configuração Servidor SMTP "), this);
    auto *grid = new QGridLayout(smtp);
    edtFrom = edit(QStringLiteral("edtFrom"));
    edtFromName = edit(QStringLiteral("edtFromName"));
    edtHost = edit(QStringLiteral("edtHost"));
    edtPorta = edit(QStringLiteral("edtPorta"));
    edtUsuario = edit(QStringLiteral("edtUsuario"));
    edtSenha = edit(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    edtSenha->setStyleSheet(QStringLiteral("lineedit-password-character: 64"));
    chkMostraSenha = new QCheckBox(QStringLiteral("Mostrar?"), smtp);
    chkMostraSenha->setObjectName(QStringLiteral("chkMostraSenha"));
    chkTLS = new QCheckBox(QStringLiteral("TLS"), smtp);
    chkTLS->setObjectName(QStringLiteral("chkTLS"));
    chkSSL = new QCheckBox(QStringLiteral("SSL"), smtp);
    chkSSL->setObjectName(QStringLiteral("chkSSL"));
    cbbDefaultCharset = new QComboBox(smtp);
    cbbDefaultCharset->setObjectName(QStringLiteral("cbbDefaultCharset"));
    cbbIdeCharSet = new QComboBox(smtp);
    cbbIdeCharSet->setObjectName(QStringLiteral("cbbIdeCharSet"));
    int row = 0;
    auto addRow = [&](const QString &caption, QWidget *w, QWidget *extra = nullptr) {
        grid->addWidget(new QLabel(caption, smtp), row, 0);
        grid->addWidget(w, row, 1);
        if (extra)
            grid->addWidget(extra, row, 2);
        ++row;
    };
    addRow(QStringLiteral("From:"), edtFrom);
    addRow(QStringLiteral("From Name:"), edtFromName);
    addRow(QStringLiteral("Host"), edtHost);
    addRow(QStringLiteral("Porta"), edtPorta);
    addRow(QStringLiteral("Usuário"), edtUsuario);
    addRow(QStringLiteral("Senha:"), edtSenha, chkMostraSenha);
    auto *switches = new QHBoxLayout;
    switches->addWidget(chkTLS);
    switches->addWidget(chkSSL);
    grid->addLayout(switches, row++, 1);
    addRow(QStringLiteral("Default Charset:"), cbbDefaultCharset);
    addRow(QStringLiteral("IDE Charset:"), cbbIdeCharSet);
    layout->addWidget(smtp);

    auto *msg = new QFormLayout;
    edtPara = edit(QStringLiteral("edtPara"));
    edtAssunto = edit(QStringLiteral("edtAssunto"));
    ListBoxAnexos = new QListWidget(this);
    ListBoxAnexos->setObjectName(QStringLiteral("ListBoxAnexos"));
    ListBoxAnexos->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListBoxAnexos->setMaximumHeight(70);
    ListBoxAnexos->installEventFilter(this);
    TextodoEmail = new QPlainTextEdit(this);
    TextodoEmail->setObjectName(QStringLiteral("TextodoEmail"));
    TextodoEmail->setPlainText(placeholder());
    TextodoEmail->installEventFilter(this);
    TextodoEmail->viewport()->installEventFilter(this);
    msg->addRow(QStringLiteral("Para"), edtPara);
    msg->addRow(QStringLiteral("Assunto"), edtAssunto);
    msg->addRow(QStringLiteral("Anexos"), ListBoxAnexos);
    msg->addRow(TextodoEmail);
    layout->addLayout(msg, 1);

    auto *buttons = new QHBoxLayout;
    cbUsarThread = new QCheckBox(QStringLiteral("Usar thread"), this);
    cbUsarThread->setObjectName(QStringLiteral("cbUsarThread"));
    btAnexar = new QPushButton(QStringLiteral("Anexar"), this);
    btAnexar->setObjectName(QStringLiteral("btAnexar"));
    btEnvia = new QPushButton(QStringLiteral("Enviar >>>"), this);
    btEnvia->setObjectName(QStringLiteral("btEnvia"));
    Button1 = new QPushButton(QStringLiteral("Fechar"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    buttons->addWidget(cbUsarThread);
    buttons->addStretch();
    buttons->addWidget(btAnexar);
    buttons->addWidget(btEnvia);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setMaximumHeight(40);
    layout->addWidget(ListBox1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, int(kx::net::MailStep::Done));
    ProgressBar1->setValue(0);
    layout->addWidget(ProgressBar1);
    mLog = new QPlainTextEdit(this);
    mLog->setObjectName(QStringLiteral("mLog"));
    mLog->setReadOnly(true);
    mLog->setMaximumHeight(110);
    layout->addWidget(mLog);

    // Kept out of sight for the callers that still fill them.
    editdestino = edit(QStringLiteral("editdestino"));
    editdestino->hide();
    editde = edit(QStringLiteral("editde"));
    editde->hide();

    connect(btAnexar, &QPushButton::clicked, this, &TFrmEmail::btAnexarClick);
    connect(btEnvia, &QPushButton::clicked, this, &TFrmEmail::btEnviaClick);
    connect(Button1, &QPushButton::clicked, this, &TFrmEmail::close);
    connect(chkMostraSenha, &QCheckBox::toggled, this, &TFrmEmail::updatePasswordView);
    resize(560, 680);
}

void TFrmEmail::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFrmEmail::FormShow()
{
    const EmailSettings s = kx::KordexIni(m_iniPath).email(&secrets());
    edtFrom->setText(s.from);
    edtFromName->setText(s.fromName);
    edtHost->setText(s.host);
    edtPorta->setText(s.port);
    edtUsuario->setText(s.user);
    edtSenha->clear();
    m_hasStoredPassword = s.hasPassword;
    chkTLS->setChecked(s.tls);
    chkSSL->setChecked(s.ssl);
    if (s.defaultCharset >= 0 && s.defaultCharset < cbbDefaultCharset->count())
        cbbDefaultCharset->setCurrentIndex(s.defaultCharset);
    if (s.ideCharset >= 0 && s.ideCharset < cbbIdeCharSet->count())
        cbbIdeCharSet->setCurrentIndex(s.ideCharset);
    updatePasswordView();

    if (edtPara->text().trimmed().isEmpty() && DM && DM->OS_Empresas && DM->OS_Empresas->isOpen()
        && !DM->OS_Empresas->isEmpty()) {
        if (Field *f = DM->OS_Empresas->findField(QStringLiteral("EMAIL"))) {
            const QString email = f->asString().trimmed();
            if (!email.isEmpty())
                edtPara->setText(email);
        }
    }
    if (!chkTLS->isChecked() && !chkSSL->isChecked())
        chkTLS->setChecked(true);
}

void TFrmEmail::updatePasswordView()
{
    // The stored password is never put in the edit: "Mostrar?" reveals only
    // what the user typed now, or whether a password is kept.
    edtSenha->setEchoMode(chkMostraSenha->isChecked() ? QLineEdit::Normal : QLineEdit::Password);
    edtSenha->setPlaceholderText(m_hasStoredPassword ? QStringLiteral("(senha gravada)")
                                                     : QStringLiteral("(nenhuma senha gravada)"));
}

bool TFrmEmail::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ListBoxAnexos && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Delete) {
            qDeleteAll(ListBoxAnexos->selectedItems());
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    if (watched == TextodoEmail || watched == TextodoEmail->viewport()) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) {
            if (TextodoEmail->toPlainText().trimmed() == placeholder())
                TextodoEmail->clear();
        } else if (event->type() == QEvent::FocusOut) {
            if (TextodoEmail->toPlainText().trimmed().isEmpty())
                TextodoEmail->setPlainText(placeholder());
        } else if (watched == TextodoEmail && event->type() == QEvent::KeyPress) {
            auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                btEnvia->setFocus();
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

void TFrmEmail::btAnexarClick()
{
    const QString path = kx::ui::dialogs().openFile(QStringLiteral("Open"), kx::sys::programFolder(), QString());
    if (!path.isEmpty())
        ListBoxAnexos->addItem(path);
    ListBox1->addItem(QStringLiteral("Arquivo anexado!!"));
}

void TFrmEmail::log(const QString &line)
{
    mLog->appendPlainText(line);
}

void TFrmEmail::onStep(kx::net::MailStep step, const QString &subject)
{
    ProgressBar1->setValue(int(step));
    const QString line = linhaDoPasso(step);
    if (!line.isEmpty())
        log(line);
    log(QStringLiteral("   ") + subject);
    if (step == kx::net::MailStep::Done)
        ProgressBar1->setValue(ProgressBar1->maximum());
}

void TFrmEmail::btEnviaClick()
{
    if (m_sending)
        return;
    mLog->clear();
    ProgressBar1->setValue(1);

    edtAssunto->setText(avancaAssunto(edtAssunto->text()));
    const QString subject = edtAssunto->text();

    kx::net::SmtpSettings smtp;
    smtp.host = edtHost->text().trimmed();
    smtp.port = edtPorta->text().trimmed().toInt();
    smtp.user = edtUsuario->text();
    smtp.password = edtSenha->text().isEmpty() ? secrets().value(EmailSettings::secretKey()) : edtSenha->text();
    smtp.tls = chkTLS->isChecked();
    smtp.ssl = chkSSL->isChecked();
    // The client allows an unencrypted session only with this machine.
    smtp.allowPlainText = true;

    kx::net::MailMessage message;
    message.fromAddress = edtFrom->text();
    message.fromName = edtFromName->text();
    message.to = edtPara->text();
    message.subject = subject;
    message.body = TextodoEmail->toPlainText();
    for (const QString &path : anexos())
        message.attachments.append({path, QStringLiteral("DANFE")});

    log(QStringLiteral("Antes de Enviar o email: ") + subject);
    m_sending = true;
    m_lastOk = false;

    if (cbUsarThread->isChecked()) {
        if (m_worker.joinable())
            m_worker.join();
        QPointer<TFrmEmail> self(this);
        m_worker = std::thread([self, smtp, message, subject] {
            kx::net::SmtpClient client(smtp);
            client.setStepHandler([self, subject](kx::net::MailStep step) {
                QMetaObject::invokeMethod(qApp, [self, step, subject] {
                    if (self)
                        self->onStep(step, subject);
                }, Qt::QueuedConnection);
            });
            const kx::net::NetResult result = client.send(message);
            QMetaObject::invokeMethod(qApp, [self, result, subject] {
                if (self)
                    self->finishSend(result, subject);
            }, Qt::QueuedConnection);
        });
        return;
    }

    kx::net::SmtpClient client(smtp);
    client.setStepHandler([this, subject](kx::net::MailStep step) {
        onStep(step, subject);
        QCoreApplication::processEvents();
    });
    finishSend(client.send(message), subject);
}

void TFrmEmail::finishSend(const kx::net::NetResult &result, const QString &subject)
{
    m_sending = false;
    m_lastOk = result.ok;
    if (result.ok) {
        log(QStringLiteral("Depois de Enviar o email: ") + subject);
    } else {
        kx::ui::dialogs().message(kx::ui::MessageKind::Plain, result.error);
        log(QStringLiteral("*** Erro ao Enviar o email: ") + subject);
    }
    ProgressBar1->setValue(0);
    log(btEnvia->text());
    // Success is announced only when the server took the message.
    log((result.ok ? QStringLiteral("E-mail enviado com sucesso !!!") : QStringLiteral("E-mail não foi enviado !!!"))
        + btEnvia->text());
}

void TFrmEmail::closeEvent(QCloseEvent *event)
{
    if (m_sending) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("Aguarde o término do envio do e-mail."));
        event->ignore();
        return;
    }
    Form::closeEvent(event);
}

void TFrmEmail::reject()
{
    if (m_sending) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Information,
                                  QStringLiteral("Aguarde o término do envio do e-mail."));
        return;
    }
    Form::reject();
}

} // namespace kx::app
