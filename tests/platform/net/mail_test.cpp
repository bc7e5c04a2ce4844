#include <gtest/gtest.h>

#include "LocalServers.h"

#include "platform/net/MailMessage.h"
#include "platform/net/SmtpClient.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace kx::net;

namespace {

// Undoes RFC 2047 B-words and header folding, as a mail reader would.
QString decodeHeader(QByteArray value)
{
    value.replace("\r\n ", " ");
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=( (?==\\?))?"));
    QString text = QString::fromLatin1(value);
    QString out;
    qsizetype last = 0;
    auto it = word.globalMatch(text);
    QByteArray pendingBytes;
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > last) {
            out += QString::fromUtf8(pendingBytes);
            pendingBytes.clear();
            out += text.mid(last, m.capturedStart() - last);
        }
        pendingBytes += QByteArray::fromBase64(m.captured(1).toLatin1());
        last = m.capturedEnd();
    }
    out += QString::fromUtf8(pendingBytes) + text.mid(last);
    return out;
}

struct Part {
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

QByteArray headerOf(const QByteArray &block, const QByteArray &name)
{
    const QList<QByteArray> lines = block.split('\n');
    QByteArray value;
    bool in = false;
    for (QByteArray l : lines) {
        l.chop(l.endsWith('\r') ? 1 : 0);
        if (in && (l.startsWith(' ') || l.startsWith('\t'))) {
            value += "\r\n" + l;
            continue;
        }
        in = false;
        if (l.toLower().startsWith(name.toLower() + ':')) {
            value = l.mid(name.size() + 1).trimmed();
            in = true;
        }
    }
    return value;
}

QList<Part> partsOf(const QByteArray &message)
{
    const qsizetype headEnd = message.indexOf("\r\n\r\n");
    const QByteArray head = message.left(headEnd);
    const QByteArray type = headerOf(head, "Content-Type");
    const QByteArray boundary = type.mid(type.indexOf("boundary=\"") + 10).split('"').first();
    QList<Part> parts;
    const QList<QByteArray> pieces = message.split('\n');
    QByteArray current;
    bool inPart = false;
    auto close = [&] {
        if (!inPart)
            return;
        const qsizetype sep = current.indexOf("\r\n\r\n");
        Part p;
        const QByteArray h = current.left(sep);
        for (const char *name : {"Content-Type", "Content-Disposition", "Content-Description", "Content-Transfer-Encoding"})
            p.headers[name] = headerOf(h, name);
        p.body = QByteArray::fromBase64(current.mid(sep + 4));
        parts.append(p);
    };
    for (QByteArray line : pieces) {
        const QByteArray bare = line.endsWith('\r') ? line.chopped(1) : line;
        if (bare == "--" + boundary || bare == "--" + boundary + "--") {
            close();
            current.clear();
            inPart = bare == "--" + boundary;
            continue;
        }
        if (inPart)
            current += line + '\n';
    }
    return parts;
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &data)
{
    kxtest::writeFile(dir.filePath(name), data);
    return dir.filePath(name);
}

SmtpSettings loopbackSettings(quint16 port)
{
    SmtpSettings s;
    s.host = QStringLiteral("127.0.0.1");
    s.port = port;
    s.tls = false;
    s.ssl = false;
    s.allowPlainText = true;
    s.connectTimeoutSecs = 5;
    s.stallTimeoutSecs = 10;
    return s;
}

} // namespace

TEST(MailMessage, HeaderTextsAreEncodedOnlyWhenNotAscii)
{
    const QString cases[] = {
        QStringLiteral("Folha de pagamento - 3"),
        QStringLiteral("Relatório de férias - Março"),
        QStringLiteral("Ação ") + QString(60, QChar(0x00e7)) + QStringLiteral(" fim"),
        QStringLiteral("Emoji \U0001F600 e acentuação"),
    };
    for (const QString &text : cases) {
        const QByteArray encoded = encodeHeaderText(text);
        for (const QByteArray &line : encoded.split('\n'))
            EXPECT_LE(line.size(), 77) << text.toStdString();
        for (char c : encoded)
            EXPECT_TRUE(uchar(c) < 0x80) << text.toStdString();
        EXPECT_EQ(decodeHeader(encoded), text);
        const bool ascii = text.toLatin1() == text.toUtf8();
        EXPECT_EQ(encoded.startsWith("=?UTF-8?B?"), !ascii) << text.toStdString();
    }
    // A line break typed into a subject must not open a new header.
    EXPECT_FALSE(encodeHeaderText(QStringLiteral("a\r\nBcc: x@y.com")).contains('\n'));
}

TEST(MailMessage, RecipientsAreParsedAndChecked)
{
    struct Case {
        QString text;
        QStringList expected;
    };
    const QList<Case> cases = {
        {QStringLiteral("fiscal@escritorio.com.br"), {QStringLiteral("fiscal@escritorio.com.br")}},
        {QStringLiteral(" Maria Souza <maria@x.com> "), {QStringLiteral("maria@x.com")}},
        {QStringLiteral("a@x.com; b@y.com,c@z.com"), {QStringLiteral("a@x.com"), QStringLiteral("b@y.com"), QStringLiteral("c@z.com")}},
        {QStringLiteral("sem arroba"), {}},
        {QStringLiteral("a@x.com\r\nRCPT TO:<b@y.com>"), {}},
        {QStringLiteral("   "), {}},
    };
    for (const Case &c : cases) {
        QString error;
        EXPECT_EQ(parseRecipients(c.text, &error), c.expected) << c.text.toStdString();
        EXPECT_EQ(error.isEmpty(), !c.expected.isEmpty()) << c.text.toStdString();
    }
}

TEST(MailMessage, MissingAttachmentIsAnError)
{
    MailMessage m;
    m.fromAddress = QStringLiteral("a@x.com");
    m.to = QStringLiteral("b@y.com");
    m.attachments.append({QStringLiteral("/nao/existe/relatorio.pdf"), QString()});
    QString error;
    EXPECT_TRUE(buildMimeMessage(m, QDateTime::currentDateTime(), "b", &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("relatorio.pdf")));
}

TEST(SmtpClient, ServerReceivesSubjectBodyAndAttachments)
{
    QTemporaryDir dir;
    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char((i * 131 + i / 7) & 0xff));
    const QString pdf = writeFile(dir, QStringLiteral("Relatório março.pdf"), "%PDF-1.4\n" + binary);
    const QString txt = writeFile(dir, QStringLiteral("SEFIP.RE"), QByteArray("linha 1\r\n.linha com ponto\r\n"));

    kxtest::FakeSmtpServer server({});
    SmtpSettings settings = loopbackSettings(server.port());
    settings.user = QStringLiteral("escritorio");
    settings.password = QStringLiteral("s3cr3t");
    SmtpClient client(settings);
    QList<MailStep> steps;
    client.setStepHandler([&](MailStep s) { steps.append(s); });

    MailMessage m;
    m.fromAddress = QStringLiteral("contato@escritorio.com.br");
    m.fromName = QStringLiteral("Escritório Contábil");
    m.to = QStringLiteral("cliente@empresa.com.br");
    m.subject = QStringLiteral("Guias de março - 4");
    m.body = QStringLiteral("Segue em anexo.\nAtenciosamente.");
    m.attachments = {{pdf, QStringLiteral("DANFE")}, {txt, QStringLiteral("DANFE")}};

    const NetResult r = client.send(m);
    server.finish();
    ASSERT_TRUE(r.ok) << r.error.toStdString();

    EXPECT_EQ(server.mailFrom, "<contato@escritorio.com.br>");
    EXPECT_EQ(server.recipients, QList<QByteArray>{"<cliente@empresa.com.br>"});
    EXPECT_EQ(server.authPlain, QByteArray("\0escritorio\0s3cr3t", 18));

    const qsizetype headEnd = server.data.indexOf("\r\n\r\n");
    const QByteArray head = server.data.left(headEnd);
    EXPECT_EQ(decodeHeader(headerOf(head, "Subject")), m.subject);
    EXPECT_EQ(decodeHeader(headerOf(head, "From")), QStringLiteral("Escritório Contábil <contato@escritorio.com.br>"));

    const QList<Part> parts = partsOf(server.data);
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[0].headers["Content-Type"].startsWith("text/plain; charset=UTF-8"));
    EXPECT_EQ(QString::fromUtf8(parts[0].body), QStringLiteral("Segue em anexo.\r\nAtenciosamente."));
    EXPECT_EQ(parts[1].body, "%PDF-1.4\n" + binary);
    EXPECT_TRUE(decodeHeader(parts[1].headers["Content-Disposition"]).contains(QStringLiteral("Relatório março.pdf")));
    EXPECT_EQ(parts[1].headers["Content-Description"], "DANFE");
    EXPECT_EQ(parts[2].body, QByteArray("linha 1\r\n.linha com ponto\r\n"));
    EXPECT_TRUE(parts[2].headers["Content-Disposition"].contains("\"SEFIP.RE\""));

    const QList<MailStep> expectedOrder = {MailStep::Start, MailStep::Headers, MailStep::Parts, MailStep::Login,
                                           MailStep::Sending, MailStep::Recipients, MailStep::Data, MailStep::Done};
    QList<MailStep> seen;
    for (MailStep s : steps)
        if (expectedOrder.contains(s) && (seen.isEmpty() || seen.last() != s))
            seen.append(s);
    EXPECT_EQ(seen, expectedOrder);
}

TEST(SmtpClient, RefusalsAndMissingServersAreFailures)
{
    MailMessage m;
    m.fromAddress = QStringLiteral("contato@escritorio.com.br");
    m.to = QStringLiteral("cliente@empresa.com.br");
    m.subject = QStringLiteral("teste");

    struct Case {
        const char *name;
        kxtest::FakeSmtpServer::Options options;
        bool withUser;
    };
    const Case cases[] = {
        {"recipient refused", {true, true, false}, false},
        {"login refused", {true, false, true}, true},
    };
    for (const Case &c : cases) {
        kxtest::FakeSmtpServer server(c.options);
        SmtpSettings s = loopbackSettings(server.port());
        if (c.withUser) {
            s.user = QStringLiteral("u");
            s.password = QStringLiteral("errada");
        }
        SmtpClient client(s);
        MailStep last = MailStep::Start;
        client.setStepHandler([&](MailStep st) { last = st; });
        const NetResult r = client.send(m);
        server.finish();
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.error.isEmpty()) << c.name;
        EXPECT_EQ(last, MailStep::Error) << c.name;
        EXPECT_TRUE(server.data.isEmpty()) << c.name;
    }

    // Nothing listening on the port.
    SmtpClient nobody(loopbackSettings(kxtest::freeLoopbackPort()));
    EXPECT_FALSE(nobody.send(m).ok);
}

TEST(SmtpClient, RefusesUnsafeOrMissingSettingsWithoutConnecting)
{
    MailMessage m;
    m.fromAddress = QStringLiteral("a@x.com");
    m.to = QStringLiteral("b@y.com");

    SmtpSettings noHost;
    const NetResult r1 = SmtpClient(noHost).send(m);
    EXPECT_FALSE(r1.ok);
    EXPECT_TRUE(r1.error.contains(QStringLiteral("não configurado")));

    // Without TLS only a loopback server may be reached, and only when asked for.
    kxtest::FakeSmtpServer server({});
    SmtpSettings plain = loopbackSettings(server.port());
    plain.allowPlainText = false;
    EXPECT_FALSE(SmtpClient(plain).send(m).ok);
    SmtpSettings remote = loopbackSettings(server.port());
    remote.host = QStringLiteral("smtp.example.com");
    EXPECT_FALSE(SmtpClient(remote).send(m).ok);
    // Release the waiting server with a send it accepts.
    EXPECT_TRUE(SmtpClient(loopbackSettings(server.port())).send(m).ok);
    server.finish();
    EXPECT_EQ(server.recipients.size(), 1);

    // TLS asked for and the server offers none: nothing is sent.
    kxtest::FakeSmtpServer noTls({});
    SmtpSettings tls = loopbackSettings(noTls.port());
    tls.tls = true;
    const NetResult r2 = SmtpClient(tls).send(m);
    noTls.finish();
    EXPECT_FALSE(r2.ok);
    EXPECT_TRUE(r2.error.contains(QStringLiteral("TLS"))) << r2.error.toStdString();
    EXPECT_TRUE(noTls.data.isEmpty());

    MailMessage badTo = m;
    badTo.to = QStringLiteral("ninguem");
    EXPECT_FALSE(SmtpClient(loopbackSettings(kxtest::freeLoopbackPort())).send(badTo).ok);
}
