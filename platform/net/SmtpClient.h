#pragma once

#include "platform/net/MailMessage.h"
#include "platform/net/NetResult.h"

#include <functional>

namespace kx::net {

struct SmtpSettings {
    QString host;
    int port = 587;
    QString user;
    QString password;
    bool tls = true;  // STARTTLS on the submission port
    bool ssl = false; // TLS from the first byte (smtps, port 465)
    bool allowPlainText = false; // no TLS at all: honoured only for a loopback host
    QString caFile;
    int connectTimeoutSecs = 30;
    int stallTimeoutSecs = 60;
};

// Stages of a send, in the order the mail form logs them.
enum class MailStep {
    Start = 0,
    Headers = 1,
    Parts = 2,
    Login = 3,
    Sending = 4,
    Recipients = 5,
    Cc = 6,
    Bcc = 7,
    ReplyTo = 8,
    Data = 9,
    Logout = 10,
    Done = 11,
    Error = 12
};

class SmtpClient
{
public:
    explicit SmtpClient(SmtpSettings settings);

    void setStepHandler(std::function<void(MailStep)> handler) { m_onStep = std::move(handler); }

    // Delivered only when the server accepted the whole message.
    NetResult send(const MailMessage &message);

private:
    void step(MailStep s);

    SmtpSettings m_settings;
    std::function<void(MailStep)> m_onStep;
    MailStep m_last = MailStep::Start;
};

} // namespace kx::net
