#include <gtest/gtest.h>

#include "LocalServers.h"

#include "platform/net/SmtpClient.h"

#include <QTemporaryDir>

using namespace kx::net;

namespace {

// One SMTP session, TLS from the first byte ("implicit") or after STARTTLS;
// the message received is written to received.eml.
const char *const SmtpServerScript = R"(
import socket, ssl, sys
port, d, mode = int(sys.argv[1]), sys.argv[2], sys.argv[3]
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(d + '/srv.pem', d + '/srv.key')
ls = socket.socket(); ls.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
ls.bind(('127.0.0.1', port)); ls.listen(1)
while True:
    c, _ = ls.accept()
    try:
        if mode == 'implicit':
            c = ctx.wrap_socket(c, server_side=True)
        f = c.makefile('rb')
        def say(s): c.sendall(s.encode())
        say('220 teste ESMTP\r\n')
        tls = mode == 'implicit'; data = None
        while True:
            line = f.readline()
            if not line: break
            cmd = line.strip().decode(errors='replace')
            up = cmd.upper()
            if data is not None:
                if cmd == '.':
                    open(d + '/received.eml', 'wb').write(data); data = None; say('250 ok\r\n')
                else:
                    data += line
                continue
            if up.startswith('EHLO'):
                say('250-teste\r\n' + ('' if tls else '250-STARTTLS\r\n') + '250 AUTH PLAIN\r\n')
            elif up == 'STARTTLS':
                say('220 go\r\n'); c = ctx.wrap_socket(c, server_side=True); f = c.makefile('rb'); tls = True
            elif up.startswith('AUTH'):
                if not tls:
                    say('538 tls first\r\n'); continue
                if len(cmd.split()) < 3:
                    say('334 \r\n'); f.readline()
                say('235 ok\r\n')
            elif up.startswith('MAIL') or up.startswith('RCPT'):
                say('250 ok\r\n')
            elif up == 'DATA':
                data = b''; say('354 go\r\n')
            elif up == 'QUIT':
                say('221 bye\r\n'); break
            else:
                say('500 ?\r\n')
    except Exception:
        pass
    finally:
        c.close()
)";

} // namespace

TEST(SmtpTls, StartTlsAndImplicitTlsWithVerifiedServer)
{
    QTemporaryDir dir;
    ASSERT_TRUE(kxtest::makeLoopbackServerCertificate(dir.path()));
    ASSERT_TRUE(kxtest::writeFile(dir.filePath(QStringLiteral("server.py")), SmtpServerScript));

    MailMessage m;
    m.fromAddress = QStringLiteral("contato@escritorio.com.br");
    m.to = QStringLiteral("cliente@empresa.com.br");
    m.subject = QStringLiteral("Guia DARF - 1");
    m.body = QStringLiteral("segue");

    struct Case {
        const char *mode;
        bool ssl;
        bool tls;
    };
    const Case cases[] = {{"starttls", false, true}, {"implicit", true, false}};
    for (const Case &c : cases) {
        QFile::remove(dir.filePath(QStringLiteral("received.eml")));
        kxtest::PythonServer server;
        ASSERT_TRUE(server.start({dir.filePath(QStringLiteral("server.py")), QStringLiteral("{PORT}"), dir.path(), QString::fromLatin1(c.mode)},
                                 dir.path()))
            << c.mode;
        SmtpSettings s;
        s.host = QStringLiteral("127.0.0.1");
        s.port = server.port();
        s.ssl = c.ssl;
        s.tls = c.tls;
        s.user = QStringLiteral("escritorio");
        s.password = QStringLiteral("senha");
        s.connectTimeoutSecs = 5;
        s.stallTimeoutSecs = 10;

        // Not trusted: nothing is sent, the password never leaves.
        const NetResult untrusted = SmtpClient(s).send(m);
        EXPECT_FALSE(untrusted.ok) << c.mode;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("received.eml")))) << c.mode;

        s.caFile = dir.filePath(QStringLiteral("ca.pem"));
        const NetResult r = SmtpClient(s).send(m);
        ASSERT_TRUE(r.ok) << c.mode << " " << r.error.toStdString();
        EXPECT_TRUE(kxtest::readFile(dir.filePath(QStringLiteral("received.eml"))).contains("Subject: Guia DARF - 1\r\n")) << c.mode;
    }
}
