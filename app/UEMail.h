#pragma once

#include "common/KordexIni.h"
#include "platform/net/SmtpClient.h"
#include "platform/ui/Form.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace kx::cert {
class SecretStore;
}

namespace kx::app {

// The character sets the mail settings name by their position in this list
// (0 "ISO_8859_1", 15 "CP1252", 27 "UTF_8"). Messages always travel in UTF-8;
// the positions are kept so that the settings files stay readable.
const QStringList &mailCharsets();

using kx::EmailSettings;

// Subject counter: the number after the first " - " goes up by one on each
// send ("Folha - 3" -> "Folha - 4"); a subject without it is unchanged.
QString avancaAssunto(const QString &assunto);

// Log line of each stage of a send; empty for stages that log nothing.
QString linhaDoPasso(kx::net::MailStep step);

// The form every module uses to mail a file it produced.
class TFrmEmail : public kx::ui::Form
{
    Q_OBJECT
    // What a module opening the form through the registry fills in.
    Q_PROPERTY(QString para READ para WRITE setPara)
    Q_PROPERTY(QString nomeRemetente READ nomeRemetente WRITE setNomeRemetente)
    Q_PROPERTY(QStringList anexos READ anexos WRITE setAnexos)
public:
    explicit TFrmEmail(QWidget *parent = nullptr);
    ~TFrmEmail() override;

    // SMTP settings
    QLineEdit *edtFrom = nullptr;
    QLineEdit *edtFromName = nullptr;
    QLineEdit *edtHost = nullptr;
    QLineEdit *edtPorta = nullptr;
    QLineEdit *edtUsuario = nullptr;
    QLineEdit *edtSenha = nullptr;
    QCheckBox *chkMostraSenha = nullptr;
    QCheckBox *chkTLS = nullptr;
    QCheckBox *chkSSL = nullptr;
    QComboBox *cbbDefaultCharset = nullptr;
    QComboBox *cbbIdeCharSet = nullptr;
    // The message
    QLineEdit *edtPara = nullptr;
    QLineEdit *edtAssunto = nullptr;
    QListWidget *ListBoxAnexos = nullptr;
    QPlainTextEdit *TextodoEmail = nullptr;
    QCheckBox *cbUsarThread = nullptr;
    QPushButton *btAnexar = nullptr;
    QPushButton *btEnvia = nullptr;
    QPushButton *Button1 = nullptr;
    QListWidget *ListBox1 = nullptr; // status list under the buttons
    QPlainTextEdit *mLog = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    // Older fields some callers still fill; sending ignores them.
    QLineEdit *editdestino = nullptr;
    QLineEdit *editde = nullptr;

    // Where the settings and the password come from (tests point elsewhere).
    void setIniPath(const QString &path) { m_iniPath = path; }
    void setSecretStore(kx::cert::SecretStore *store) { m_secrets = store; }

    QString para() const;
    void setPara(const QString &para);
    QString nomeRemetente() const;
    void setNomeRemetente(const QString &nome);
    // The full paths of the files attached.
    QStringList anexos() const;
    void setAnexos(const QStringList &anexos);

    void btAnexarClick();
    void btEnviaClick();
    bool sending() const { return m_sending; }
    // Whether the last send was accepted by the server.
    bool lastSendOk() const { return m_lastOk; }

    static QString placeholder() { return QStringLiteral("Digite aqui a sua mensagem"); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void buildUi();
    void log(const QString &line);
    void onStep(kx::net::MailStep step, const QString &subject);
    void finishSend(const kx::net::NetResult &result, const QString &subject);
    void updatePasswordView();
    kx::cert::SecretStore &secrets();

    QString m_iniPath;
    kx::cert::SecretStore *m_secrets = nullptr;
    std::unique_ptr<kx::cert::SecretStore> m_ownSecrets;
    bool m_hasStoredPassword = false;
    bool m_sending = false;
    bool m_lastOk = false;
    bool m_shown = false;
    std::thread m_worker;
};

} // namespace kx::app
