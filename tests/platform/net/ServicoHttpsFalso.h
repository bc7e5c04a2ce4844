#pragma once

// A government web service played on 127.0.0.1 over TLS, for the eSocial
// and Reinf clients: it notes each request (method, path, headers, body,
// the client certificate's name) and answers what the test put in
// resposta.json (or, while it lasts, the next of the answers queued in
// fila.json), after the delay asked. The client certificate is checked
// against the one the test trusts.

#include "tests/platform/net/LocalServers.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

namespace kxtest {

inline const char *const kServicoHttpsFalso = R"(
import http.server, ssl, sys, json, time, os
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
        fila = d + '/fila.json'
        if os.path.exists(fila):
            todas = json.load(open(fila))
            r = todas.pop(0)
            if todas: json.dump(todas, open(fila, 'w'))
            else: os.remove(fila)
        else:
            r = json.load(open(d + '/resposta.json'))
        with open(d + '/pedidos.json', 'a') as f:
            f.write(json.dumps({'metodo': metodo, 'caminho': self.path, 'corpo': corpo.decode('utf-8')}) + '\n')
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
)";;

// The server's certificate, the trusted client certificate and the script
// in the folder, then the service started.
inline bool iniciaServicoFalso(PythonServer &servidor, const QString &pasta, const QByteArray &clientePem)
{
    return makeLoopbackServerCertificate(pasta) && writeFile(pasta + QStringLiteral("/cliente.pem"), clientePem)
           && writeFile(pasta + QStringLiteral("/servico.py"), kServicoHttpsFalso)
           && servidor.start({pasta + QStringLiteral("/servico.py"), QStringLiteral("{PORT}"), pasta}, pasta);
}

// What the service answers next; the last request is forgotten.
inline bool respostaDoServicoFalso(const QString &pasta, int status, const QString &corpo, double esperaSegundos,
                                   const char *tipo)
{
    const QJsonObject r{{QStringLiteral("status"), status}, {QStringLiteral("corpo"), corpo},
                        {QStringLiteral("espera"), esperaSegundos}, {QStringLiteral("tipo"), QLatin1String(tipo)}};
    QFile::remove(pasta + QStringLiteral("/pedido.json"));
    return writeFile(pasta + QStringLiteral("/resposta.json"), QJsonDocument(r).toJson());
}

// The answers of the next requests, in order; resposta.json answers the
// ones after them. Every request from now on is noted in pedidos.json.
inline bool filaDoServicoFalso(const QString &pasta, const QList<QJsonObject> &respostas)
{
    QJsonArray lista;
    for (const QJsonObject &r : respostas)
        lista.append(r);
    QFile::remove(pasta + QStringLiteral("/pedidos.json"));
    return writeFile(pasta + QStringLiteral("/fila.json"), QJsonDocument(lista).toJson());
}

// One queued answer: the status, the body and its type.
inline QJsonObject respostaNaFila(int status, const QString &corpo, const char *tipo = "application/xml")
{
    return {{QStringLiteral("status"), status}, {QStringLiteral("corpo"), corpo}, {QStringLiteral("espera"), 0},
            {QStringLiteral("tipo"), QLatin1String(tipo)}};
}

// Every request since the answers were queued: method, path and body.
inline QList<QJsonObject> pedidosAoServicoFalso(const QString &pasta)
{
    QList<QJsonObject> pedidos;
    for (const QByteArray &linha : readFile(pasta + QStringLiteral("/pedidos.json")).split('\n'))
        if (!linha.trimmed().isEmpty())
            pedidos << QJsonDocument::fromJson(linha).object();
    return pedidos;
}

// The last request the service saw; empty when none arrived.
inline QJsonObject pedidoAoServicoFalso(const QString &pasta)
{
    return QJsonDocument::fromJson(readFile(pasta + QStringLiteral("/pedido.json"))).object();
}

} // namespace kxtest
