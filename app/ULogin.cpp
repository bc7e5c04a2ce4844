#include "app/ULogin.h"

#include "common/PasswordHash.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QComboBox>
#include <QCompleter>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

int TFrmLogin::atrasoBaseMs = 1000;

TFrmLogin::TFrmLogin(QWidget *parent)
    : kx::ui::Form(parent)
{
    setObjectName(QStringLiteral("FrmLogin"));
    setWindowTitle(QStringLiteral("Login"));
    resize(313, 198);

    DBLookupComboBox1 = new QComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setEditable(true);
    DBLookupComboBox1->setInsertPolicy(QComboBox::NoInsert);
    DBLookupComboBox1->completer()->setCompletionMode(QCompleter::InlineCompletion);
    edtSenha = new QLineEdit(this);
    edtSenha->setObjectName(QStringLiteral("edtSenha"));
    edtSenha->setEchoMode(QLineEdit::Password);
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(QStringLiteral("Cancela"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setAutoDefault(false);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Logon :"), DBLookupComboBox1);
    form->addRow(QStringLiteral("Senha :"), edtSenha);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);

    connect(DBLookupComboBox1, &QComboBox::activated, this, &TFrmLogin::escolheLogon);
    connect(DBLookupComboBox1, &QComboBox::currentIndexChanged, this, &TFrmLogin::escolheLogon);
    connect(Button1, &QPushButton::clicked, this, &TFrmLogin::Button1Click);
    // Enter in the password signs in: moving on to OK would ask for a second Enter.
    edtSenha->installEventFilter(this);
    connect(Button2, &QPushButton::clicked, this, &TFrmLogin::Button2Click);
}

bool TFrmLogin::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == edtSenha && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Button1Click();
            return true;
        }
    }
    return kx::ui::Form::eventFilter(watched, event);
}

void TFrmLogin::showEvent(QShowEvent *event)
{
    kx::ui::Form::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmLogin::FormShow()
{
    loginAbortado = 0;
    m_decidido = false;
    Dataset *users = DM->OS_Usuario;
    users->close();
    users->open();
    users->first();
    users->last();
    const QSignalBlocker block(DBLookupComboBox1);
    DBLookupComboBox1->clear();
    const int n = users->recordCount();
    const int logon = users->field(QStringLiteral("LOGON"))->index();
    const int code = users->field(QStringLiteral("COD_USUARIO"))->index();
    for (int row = 0; row < n; ++row)
        DBLookupComboBox1->addItem(users->valueAt(row, logon).toString(), users->valueAt(row, code));
    DBLookupComboBox1->setCurrentIndex(-1);
    DBLookupComboBox1->setEditText(QString());
    DBLookupComboBox1->setFocus();
}

void TFrmLogin::escolheLogon(int index)
{
    if (index < 0)
        return;
    DM->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), DBLookupComboBox1->itemData(index));
}

int TFrmLogin::indiceDoLogon(const QString &logon) const
{
    // The entry picked from the list stands, also when another user has the same logon.
    const int atual = DBLookupComboBox1->currentIndex();
    if (atual >= 0 && DBLookupComboBox1->itemText(atual).trimmed().compare(logon, Qt::CaseInsensitive) == 0)
        return atual;
    int semCaixa = -1;
    for (int i = 0; i < DBLookupComboBox1->count(); ++i) {
        const QString item = DBLookupComboBox1->itemText(i).trimmed();
        if (item == logon)
            return i;
        if (semCaixa < 0 && item.compare(logon, Qt::CaseInsensitive) == 0)
            semCaixa = i;
    }
    return semCaixa;
}

void TFrmLogin::recusa()
{
    // One message whatever was wrong, and a growing pause before the next try.
    kx::ui::dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("Usuário ou senha incorretos"));
    ++m_falhas;
    const int delay = std::min(atrasoBaseMs << std::min(m_falhas - 1, 5), 16000);
    if (delay > 0) {
        Button1->setEnabled(false);
        QTimer::singleShot(delay, Button1, [this] { Button1->setEnabled(true); });
    }
    edtSenha->clear();
    edtSenha->setFocus();
}

void TFrmLogin::Button1Click()
{
    if (!Button1->isEnabled())
        return;
    // A logon typed rather than picked is the one checked; one that names no
    // user is refused, never checked against the row the list stands on.
    if (const QString typed = DBLookupComboBox1->currentText().trimmed(); !typed.isEmpty()) {
        const int index = indiceDoLogon(typed);
        if (index < 0) {
            recusa();
            return;
        }
        escolheLogon(index);
    }
    Dataset *users = DM->OS_Usuario;
    if (users->isEmpty() || users->value(QStringLiteral("COD_USUARIO")).toInt() <= 0) {
        recusa();
        return;
    }
    const QString stored = users->value(QStringLiteral("SENHA")).toString();
    if (!kx::confereSenha(edtSenha->text(), stored)) {
        recusa();
        return;
    }
    if (!kx::senhaEmHash(stored)) {
        // A password of an older database: replace it by its hash now.
        try {
            users->edit();
            users->setValue(QStringLiteral("SENHA"), kx::hashSenha(edtSenha->text()));
            users->post();
            DM->Tran_Main->commitRetaining();
        } catch (const DbError &) {
            if (users->state() != Dataset::State::Browse)
                users->cancel();
        }
    }
    m_decidido = true;
    accept();
}

void TFrmLogin::Button2Click()
{
    if (Tag() == 0)
        encerrarPrograma = true;
    m_decidido = true;
    QDialog::reject();
}

void TFrmLogin::reject()
{
    // Escape or Alt+F4: left without a decision.
    if (!m_decidido)
        loginAbortado = 1;
    QDialog::reject();
}
