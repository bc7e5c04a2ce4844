#include "platform/net/SmtpClient.h"

#include "platform/net/CurlHandle.h"

#include <QUuid>

namespace kx::net {

namespace {

struct Upload {
    QByteArray data;
    qsizetype pos = 0;
};

size_t readUpload(char *buffer, size_t size, size_t count, void *self)
{
    auto *u = static_cast<Upload *>(self);
    const qsizetype n = qMin<qsizetype>(qsizetype(size * count), u->data.size() - u->pos);
    memcpy(buffer, u->data.constData() + u->pos, size_t(n));
    u->pos += n;
    return size_t(n);
}

size_t discardSmtp(char *, size_t size, size_t count, void *)
{
    return size * count;
}

// Only the command verbs are looked at: the stage they start is reported.
int watchCommands(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    if (type != CURLINFO_HEADER_OUT)
        return 0;
    auto *report = static_cast<std::function<void(MailStep)> *>(self);
    const QByteArray verb = QByteArray(data, qsizetype(qMin<size_t>(size, 9))).toUpper();
    if (verb.startsWith("AUTH"))
        (*report)(MailStep::Login);
    else if (verb.startsWith("MAIL FROM"))
        (*report)(MailStep::Sending);
    else if (verb.startsWith("RCPT"))
        (*report)(MailStep::Recipients);
    else if (verb.startsWith("DATA"))
        (*report)(MailStep::Data);
    else if (verb.startsWith("QUIT"))
        (*report)(MailStep::Logout);
    return 0;
}

} // namespace

SmtpClient::SmtpClient(SmtpSettings settings)
    : m_settings(std::move(settings))
{
}

void SmtpClient::step(MailStep s)
{
    m_last = s;
    if (m_onStep)
        m_onStep(s);
}

NetResult SmtpClient::send(const MailMessage &message)
{
    step(MailStep::Start);
    auto fail = [this](const NetResult &r) {
        step(MailStep::Error);
        return r;
    };
    const QString host = m_settings.host.trimmed();
    if (host.isEmpty())
        return fail(NetResult::failure(QStringLiteral("Servidor de e-mail (SMTP) não configurado.")));
    const bool plain = !m_settings.tls && !m_settings.ssl;
    if (plain && !(m_settings.allowPlainText && isLoopbackHost(host)))
        return fail(NetResult::failure(QStringLiteral("Marque TLS ou SSL: o envio sem conexão segura não é permitido.")));

    step(MailStep::Headers);
    QString error;
    const QStringList recipients = parseRecipients(message.to, &error);
    if (recipients.isEmpty())
        return fail(NetResult::failure(error));
    if (!message.attachments.isEmpty())
        step(MailStep::Parts);
    Upload upload;
    upload.data = buildMimeMessage(message, QDateTime::currentDateTime(),
                                   "=_kordex_" + QUuid::createUuid().toString(QUuid::Id128).toLatin1(), &error);
    if (upload.data.isEmpty())
        return fail(NetResult::failure(error));

    CurlHandle::Common common;
    common.caFile = m_settings.caFile;
    common.connectTimeoutSecs = m_settings.connectTimeoutSecs;
    common.stallTimeoutSecs = m_settings.stallTimeoutSecs;
    common.protocols = "smtp,smtps";
    CurlHandle h(common);
    const QByteArray scheme = m_settings.ssl ? "smtps://" : "smtp://";
    const QByteArray hostPart = host.contains(QLatin1Char(':')) ? '[' + host.toUtf8() + ']' : host.toUtf8();
    h.setUrl(scheme + hostPart + ':' + QByteArray::number(m_settings.port));
    if (!m_settings.ssl && m_settings.tls)
        curl_easy_setopt(h.get(), CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    h.setCredentials(m_settings.user, m_settings.password);
    curl_easy_setopt(h.get(), CURLOPT_MAIL_FROM, h.keep('<' + message.fromAddress.trimmed().toUtf8() + '>'));
    QList<QByteArray> rcpt;
    for (const QString &r : recipients)
        rcpt.append('<' + r.toUtf8() + '>');
    curl_easy_setopt(h.get(), CURLOPT_MAIL_RCPT, h.list(rcpt));
    curl_easy_setopt(h.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(h.get(), CURLOPT_READFUNCTION, &readUpload);
    curl_easy_setopt(h.get(), CURLOPT_READDATA, &upload);
    curl_easy_setopt(h.get(), CURLOPT_INFILESIZE_LARGE, curl_off_t(upload.data.size()));
    curl_easy_setopt(h.get(), CURLOPT_WRITEFUNCTION, &discard);

    std::function<void(MailStep)> report = [this](MailStep s) { step(s); };
    curl_easy_setopt(h.get(), CURLOPT_DEBUGFUNCTION, &watchCommands);
    curl_easy_setopt(h.get(), CURLOPT_DEBUGDATA, &report);
    curl_easy_setopt(h.get(), CURLOPT_VERBOSE, 1L);

    NetResult r = h.perform(host);
    if (!r) {
        r.error = QStringLiteral("O e-mail não foi enviado. ") + r.error;
        return fail(r);
    }
    step(MailStep::Done);
    return r;
}

} // namespace kx::net
