#include <gtest/gtest.h>

#include "LocalServers.h"

#include "platform/net/HttpClient.h"

#include <QProcess>
#include <QTemporaryDir>

using namespace kx::net;

namespace {

// The loopback server's certificates and a client PKCS#12 signed by the same CA.
bool makeCertificates(const QString &dir)
{
    // The client's name has blanks, so these arguments are not split on them.
    QProcess req;
    req.setWorkingDirectory(dir);
    req.start(QStringLiteral("openssl"), {QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("rsa:2048"), QStringLiteral("-nodes"),
                                          QStringLiteral("-keyout"), QStringLiteral("cli.key"), QStringLiteral("-out"), QStringLiteral("cli.csr"),
                                          QStringLiteral("-subj"), QStringLiteral("/CN=EMPRESA TESTE LTDA:12345678000195")});
    return kxtest::makeLoopbackServerCertificate(dir) && req.waitForFinished(30000) && req.exitCode() == 0
           && kxtest::openssl(QStringLiteral("x509 -req -in cli.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out cli.pem -days 2"), dir)
           && kxtest::openssl(QStringLiteral("pkcs12 -export -in cli.pem -inkey cli.key -out cli.p12 -passout pass:senha-cliente"), dir);
}

// Answers a POST with what it saw: the client's name, the content type, the body.
const char *const ServerScript = R"(
import http.server, ssl, sys
port, d = int(sys.argv[1]), sys.argv[2]
class H(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers.get('Content-Length', 0)))
        peer = self.connection.getpeercert()
        if not peer:
            self.send_response(403); self.send_header('Content-Length', '0'); self.end_headers(); return
        cn = [v for rdn in peer['subject'] for (k, v) in rdn if k == 'commonName'][0]
        out = ('%s|%s|%s|' % (cn, self.headers.get('Content-Type'), self.headers.get('SOAPAction'))).encode() + body
        self.send_response(500 if body == b'fault' else 200)
        self.send_header('Content-Length', str(len(out))); self.end_headers(); self.wfile.write(out)
    def do_GET(self):
        peer = self.connection.getpeercert()
        cn = [v for rdn in peer['subject'] for (k, v) in rdn if k == 'commonName'][0] if peer else '-'
        out = ('GET|%s|%s|%s' % (cn, self.headers.get('Content-Type'), self.path)).encode()
        self.send_response(404 if self.path.endswith('/falta') else 200)
        self.send_header('Content-Length', str(len(out))); self.end_headers(); self.wfile.write(out)
    def log_message(self, *a): pass
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(d + '/srv.pem', d + '/srv.key')
ctx.load_verify_locations(d + '/ca.pem')
ctx.verify_mode = ssl.CERT_OPTIONAL
srv = http.server.HTTPServer(('127.0.0.1', port), H)
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
srv.serve_forever()
)";

} // namespace

TEST(HttpsPost, ClientCertificateOverVerifiedTls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(makeCertificates(dir.path()));
    ASSERT_TRUE(kxtest::writeFile(dir.filePath(QStringLiteral("server.py")), ServerScript));
    kxtest::PythonServer server;
    ASSERT_TRUE(server.start({dir.filePath(QStringLiteral("server.py")), QStringLiteral("{PORT}"), dir.path()}, dir.path()))
        << server.log().toStdString();
    const QString url = QStringLiteral("https://127.0.0.1:%1/servicos/empregador").arg(server.port());
    const QByteArray envelope = "<soap:Envelope>lote</soap:Envelope>";

    ClientCertificate cert{kxtest::readFile(dir.filePath(QStringLiteral("cli.p12"))), QStringLiteral("senha-cliente")};
    HttpOptions trusting;
    trusting.caFile = dir.filePath(QStringLiteral("ca.pem"));
    trusting.connectTimeoutSecs = 5;

    HttpResponse r = HttpClient(trusting).post(url, envelope, "text/xml; charset=utf-8", {{"SOAPAction", "\"EnviarLote\""}}, &cert);
    ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
    EXPECT_EQ(r.result.responseCode, 200);
    EXPECT_EQ(r.body, "EMPRESA TESTE LTDA:12345678000195|text/xml; charset=utf-8|\"EnviarLote\"|" + envelope);

    // A fault keeps its body for the caller but is not a success.
    r = HttpClient(trusting).post(url, "fault", "text/xml", {}, &cert);
    EXPECT_FALSE(r.result.ok);
    EXPECT_EQ(r.result.responseCode, 500);
    EXPECT_TRUE(r.body.endsWith("|fault"));

    // No client certificate: the server refuses.
    r = HttpClient(trusting).post(url, envelope, "text/xml");
    EXPECT_FALSE(r.result.ok);
    EXPECT_EQ(r.result.responseCode, 403);

    // A wrong password for the bundle.
    ClientCertificate wrong{cert.pkcs12, QStringLiteral("errada")};
    EXPECT_FALSE(HttpClient(trusting).post(url, envelope, "text/xml", {}, &wrong).result.ok);

    // A server this machine does not trust: refused before anything is sent.
    HttpOptions strict;
    strict.connectTimeoutSecs = 5;
    r = HttpClient(strict).post(url, envelope, "text/xml", {}, &cert);
    EXPECT_FALSE(r.result.ok);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_TRUE(HttpClient(strict).download(url, dir.filePath(QStringLiteral("x"))).error.contains(QStringLiteral("certificado")));

    // A GET carries no body, keeps the certificate and reports an error status with its body.
    r = HttpClient(trusting).get(url + QStringLiteral("/lotes/1.2"), "application/xml", {}, &cert);
    ASSERT_TRUE(r.result.ok) << r.result.error.toStdString();
    EXPECT_EQ(r.body, "GET|EMPRESA TESTE LTDA:12345678000195|application/xml|/servicos/empregador/lotes/1.2");
    r = HttpClient(trusting).get(url + QStringLiteral("/falta"), "application/xml", {}, &cert);
    EXPECT_FALSE(r.result.ok);
    EXPECT_EQ(r.result.responseCode, 404);
    EXPECT_TRUE(r.body.startsWith("GET|"));

    // Header lines cannot be smuggled in.
    EXPECT_FALSE(HttpClient(trusting).post(url, envelope, "text/xml", {{"SOAPAction", "a\r\nX-Other: b"}}, &cert).result.ok);
}
