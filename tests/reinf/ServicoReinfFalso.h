#pragma once

#include "tests/platform/net/LocalServers.h"
#include "tests/reinf/ReinfTeste.h"

#include "platform/cert/CertificateStore.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

namespace kx::reinf::teste {

// The authority's Reinf service played on 127.0.0.1 over TLS: it notes each
// request (method, path, headers, body, the client certificate's name) and
// answers what the test put in resposta.json, after the delay asked.
inline const char *const kServicoReinfFalso = R"(
import http.server, ssl, sys, json, time
port, d = int(sys.argv[1]), sys.argv[2]
class H(http.server.BaseHTTPRequestHandler):
    protocol_version = 'HTTP/1.1'
    def responde(self, metodo):
        n = int(self.headers.get('Content-Length', 0) or 0)
        corpo = self.rfile.read(n) if n else b''
        peer = self.connection.getpeercert()
        cn = [v for rdn in peer['subject'] for (k, v) in rdn if k == 'commonName'][0] if peer else ''
        with open(d + '/pedido.json', 'w') as f:
            json.dump({'metodo': metodo, 'caminho': self.path, 'tipo': self.headers.get('Content-Type') or '',
                       'acao': self.headers.get('SOAPAction') or '', 'titular': cn,
                       'corpo': corpo.decode('utf-8')}, f)
        r = json.load(open(d + '/resposta.json'))
        time.sleep(r.get('espera', 0))
        saida = r['corpo'].encode('utf-8')
        self.send_response(r['status'])
        self.send_header('Content-Type', r.get('tipo', 'application/xml'))
        self.send_header('Content-Length', str(len(saida)))
        self.end_headers()
        self.wfile.write(saida)
    def do_POST(self): self.responde('POST')
    def do_GET(self): self.responde('GET')
    def log_message(self, *a): pass
ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
ctx.load_cert_chain(d + '/srv.pem', d + '/srv.key')
ctx.load_verify_locations(d + '/cliente.pem')
ctx.verify_mode = ssl.CERT_OPTIONAL
srv = http.server.ThreadingHTTPServer(('127.0.0.1', port), H)
srv.socket = ctx.wrap_socket(srv.socket, server_side=True)
srv.serve_forever()
)";

class ServicoReinfTeste : public EventoReinfTeste
{
protected:
    void SetUp() override
    {
        EventoReinfTeste::SetUp();
        ASSERT_TRUE(kxtest::makeLoopbackServerCertificate(pasta.path()));
        ASSERT_TRUE(kxtest::writeFile(pasta.filePath(QStringLiteral("cliente.pem")), cert.certificadoPem()));
        ASSERT_TRUE(kxtest::writeFile(pasta.filePath(QStringLiteral("servico.py")), kServicoReinfFalso));
        ASSERT_TRUE(servidor.start({pasta.filePath(QStringLiteral("servico.py")), QStringLiteral("{PORT}"), pasta.path()},
                                   pasta.path()))
            << servidor.log().toStdString();
        const QString host = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
        reinf.Enderecos.producao1 = reinf.Enderecos.homologacao1 = host + QStringLiteral("/v1");
        reinf.Enderecos.producao2 = reinf.Enderecos.homologacao2 = host;
        reinf.Enderecos.namespaceServico = QStringLiteral("http://sped.teste/wsreinf/");
        reinf.CaFile = pasta.filePath(QStringLiteral("ca.pem"));
        reinf.Configuracoes.Geral.IdContribuinte = QStringLiteral("12345678000190");
        reinf.Configuracoes.Arquivos.setPathSalvar(saida());

        // The certificate as the store hands it: the bundle and its password.
        kx::cert::LoadedCertificate carregado;
        QString erro;
        ASSERT_TRUE(kx::cert::openPkcs12(cert.pkcs12("senha-teste"), QStringLiteral("senha-teste"), &carregado, &erro))
            << erro.toStdString();
        reinf.SSL.setCertificado(carregado);
    }

    QString saida() const { return pasta.filePath(QStringLiteral("saida")); }
    QStringList arquivosSalvos() const
    {
        QStringList nomes = QDir(saida()).entryList(QDir::Files, QDir::Name);
        return nomes;
    }

    void responde(int status, const QString &corpo, double esperaSegundos = 0, const char *tipo = "application/xml")
    {
        QJsonObject r{{QStringLiteral("status"), status}, {QStringLiteral("corpo"), corpo},
                      {QStringLiteral("espera"), esperaSegundos}, {QStringLiteral("tipo"), QLatin1String(tipo)}};
        ASSERT_TRUE(kxtest::writeFile(pasta.filePath(QStringLiteral("resposta.json")), QJsonDocument(r).toJson()));
        QFile::remove(pasta.filePath(QStringLiteral("pedido.json")));
    }

    // The last request the service saw; empty when none arrived.
    QJsonObject pedido() const
    {
        return QJsonDocument::fromJson(kxtest::readFile(pasta.filePath(QStringLiteral("pedido.json")))).object();
    }

    QTemporaryDir pasta;
    kxtest::PythonServer servidor;
};

} // namespace kx::reinf::teste
