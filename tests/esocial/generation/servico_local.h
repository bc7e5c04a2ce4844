#pragma once

// The government's eSocial service played on 127.0.0.1 for the runs of the
// form: the component set up to reach it in restricted production, sign with
// the test certificate (holder 12.345.678/0001-90) and check against the
// official schemas, and the answers the service gives, written as the
// layout of the answers has them.

#include "esocial/component/KdxeSocial.h"
#include "platform/cert/CertificateStore.h"

#include "tests/platform/net/ServicoHttpsFalso.h"
#include "tests/support/CertificadoTeste.h"
#include "tests/support/TestPaths.h"

#include <QTemporaryDir>

#include <utility>

class ServicoeSocialLocal
{
public:
    // Started, its services file written; why not when it could not be.
    QString inicia()
    {
        if (!kxtest::iniciaServicoFalso(servidor, pasta.path(), cert.certificadoPem()))
            return QStringLiteral("serviço local: ") + servidor.log();
        const QString host = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
        if (!kxtest::writeFile(servicos(), QStringLiteral("[eSocial_H]\nEnviarLoteEventos=%1/envio\n"
                                                          "ConsultarLoteEventos=%1/consulta\n")
                                               .arg(host)
                                               .toUtf8()))
            return QStringLiteral("arquivo de serviços");
        return {};
    }

    // The component on this service, the test certificate loaded.
    QString configura(kx::esocial::TKdxeSocial &comp)
    {
        kx::esocial::TConfiguracoeseSocial &c = comp.Configuracoes;
        c.WebServices.Ambiente = kx::esocial::taHomologacao;
        c.Geral.VersaoDF = kx::esocial::veS01_02_00;
        c.Arquivos.setPathSchemas(kx::test::fixturesDir() + QStringLiteral("/esocial/schemas"));
        c.Arquivos.setPathSalvar(pasta.filePath(QStringLiteral("Logs")));
        c.Arquivos.setIniServicos(servicos());
        c.Arquivos.PatheSocial = pasta.filePath(QStringLiteral("eventos"));
        comp.CaFile = pasta.filePath(QStringLiteral("ca.pem"));
        kx::cert::LoadedCertificate carregado;
        QString erro;
        if (!kx::cert::openPkcs12(cert.pkcs12("senha-teste"), QStringLiteral("senha-teste"), &carregado, &erro))
            return erro;
        comp.SSL.setCertificado(carregado);
        return {};
    }

    // The answers to the next requests, in order.
    bool responde(const QList<QJsonObject> &respostas) { return kxtest::filaDoServicoFalso(pasta.path(), respostas); }
    QList<QJsonObject> pedidos() const { return kxtest::pedidosAoServicoFalso(pasta.path()); }

    static QJsonObject envioAceito(const QString &protocolo)
    {
        return kxtest::respostaNaFila(200, envelope(QStringLiteral("EnviarLoteEventos"),
                                                   QStringLiteral(
                                                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/"
                                                       "envio/retornoEnvio/v1_1_0\"><retornoEnvioLoteEventos>"
                                                       "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc>"
                                                       "</ideEmpregador><ideTransmissor><tpInsc>1</tpInsc><nrInsc>"
                                                       "12345678000190</nrInsc></ideTransmissor><status><cdResposta>201"
                                                       "</cdResposta><descResposta>Lote Recebido com Sucesso."
                                                       "</descResposta></status><dadosRecepcaoLote><dhRecepcao>"
                                                       "2024-03-15T14:30:07</dhRecepcao><versaoAplicativoRecepcao>1.1.0"
                                                       "</versaoAplicativoRecepcao><protocoloEnvio>%1</protocoloEnvio>"
                                                       "</dadosRecepcaoLote></retornoEnvioLoteEventos></eSocial>")
                                                       .arg(protocolo)),
                                      "text/xml");
    }

    // The processing answer: 101 still queued, or 201 with each event's
    // receipt (empty: refused with an occurrence).
    static QJsonObject consulta(int codigo, const QList<std::pair<QString, QString>> &eventos = {})
    {
        QString retornos;
        for (const auto &[id, recibo] : eventos) {
            const QString processamento =
                recibo.isEmpty()
                    ? QStringLiteral("<processamento><cdResposta>401</cdResposta><descResposta>Recusado."
                                     "</descResposta><versaoAppProcessamento>20.1.0</versaoAppProcessamento>"
                                     "<dhProcessamento>2024-03-15T14:31:10</dhProcessamento><ocorrencias><ocorrencia>"
                                     "<tipo>1</tipo><codigo>1001</codigo><descricao>Erro</descricao></ocorrencia>"
                                     "</ocorrencias></processamento>")
                    : QStringLiteral("<processamento><cdResposta>201</cdResposta><descResposta>Sucesso."
                                     "</descResposta><versaoAppProcessamento>20.1.0</versaoAppProcessamento>"
                                     "<dhProcessamento>2024-03-15T14:31:10</dhProcessamento></processamento>"
                                     "<recibo><nrRecibo>%1</nrRecibo><hash>q83vEjRWeJq83vEjRWeJq83vEjQ=</hash></recibo>")
                          .arg(recibo);
            retornos += QStringLiteral("<evento Id=\"%1\"><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/"
                                       "schema/evt/retornoEvento/v1_2_1\"><retornoEvento Id=\"%1\"><ideEmpregador>"
                                       "<tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador><recepcao><tpAmb>2"
                                       "</tpAmb><dhRecepcao>2024-03-15T14:30:07</dhRecepcao><versaoAppRecepcao>1.5.0"
                                       "</versaoAppRecepcao><protocoloEnvioLote>P</protocoloEnvioLote></recepcao>")
                            .arg(id)
                        + processamento + QStringLiteral("</retornoEvento></eSocial></retornoEvento></evento>");
        }
        const QString retorno =
            QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/"
                           "v1_3_0\"><retornoProcessamentoLoteEventos><status><cdResposta>%1</cdResposta>"
                           "<descResposta>%2</descResposta></status>")
                .arg(codigo)
                .arg(codigo == 101 ? QStringLiteral("Lote aguardando processamento.")
                                   : QStringLiteral("Lote processado com sucesso."))
            + (retornos.isEmpty() ? QString() : QStringLiteral("<retornoEventos>") + retornos + QStringLiteral("</retornoEventos>"))
            + QStringLiteral("</retornoProcessamentoLoteEventos></eSocial>");
        return kxtest::respostaNaFila(200, envelope(QStringLiteral("ConsultarLoteEventos"), retorno), "text/xml");
    }

    static QJsonObject falha() { return kxtest::respostaNaFila(500, QStringLiteral("<html>Erro interno</html>"), "text/html"); }

    QTemporaryDir pasta;
    kx::test::CertificadoTeste cert;
    kxtest::PythonServer servidor;

private:
    QString servicos() const { return pasta.filePath(QStringLiteral("servicos.ini")); }

    static QString envelope(const QString &operacao, const QString &retorno)
    {
        return QStringLiteral("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body><%1Response "
                              "xmlns=\"http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0\"><%1Result>")
                   .arg(operacao)
               + retorno.toHtmlEscaped()
               + QStringLiteral("</%1Result></%1Response></s:Body></s:Envelope>").arg(operacao);
    }
};
