#include "tests/reinf/generation/reinf_fixture.h"

#include "esocial/generation/ArquivosGerados.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "reinf/generation/ExecucaoReinf.h"
#include "reinf/generation/RU_Reinf.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

using namespace kx::reinf;
using Kind = kx::ui::ScriptedDialogService::Kind;

namespace {

const QString kProtocolo = QStringLiteral("2.202403.1234567");

QString loteAssincrono(int cdResposta, const QString &descricao, const QString &eventos = QString())
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Reinf xmlns=\"http://www.reinf.esocial.gov.br/"
                          "schemas/retornoLoteEventosAssincrono/v1_00_00\"><retornoLoteEventosAssincrono>"
                          "<ideContribuinte><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideContribuinte>"
                          "<status><cdResposta>%1</cdResposta><descResposta>%2</descResposta></status>")
               .arg(cdResposta)
               .arg(descricao)
           + (cdResposta == 1 ? QStringLiteral("<dadosRecepcaoLote><dhRecepcao>2024-03-05T14:07:10</dhRecepcao>"
                                               "<versaoAplicativoRecepcao>2.1.2</versaoAplicativoRecepcao>"
                                               "<protocoloEnvio>%1</protocoloEnvio></dadosRecepcaoLote>")
                                    .arg(kProtocolo)
                              : QString())
           + (eventos.isEmpty() ? QString() : QStringLiteral("<retornoEventos>") + eventos + QStringLiteral("</retornoEventos>"))
           + QStringLiteral("</retornoLoteEventosAssincrono></Reinf>");
}

// The R-9001 of an event: its status and, when accepted, its receipt.
QString totalDoEvento(const QString &id, const QString &tipo, const QString &recibo, const QString &ocorrencia = QString())
{
    const bool aceito = !recibo.isEmpty();
    return QStringLiteral("<evento Id=\"%1\"><retornoEvento><Reinf xmlns=\"http://www.reinf.esocial.gov.br/schemas/"
                          "evtTotal/v2_01_02\"><evtTotal id=\"IDR%2\"><ideEvento><perApur>2024-02</perApur></ideEvento>"
                          "<ideContri><tpInsc>1</tpInsc><nrInsc>11222333</nrInsc></ideContri><ideRecRetorno><ideStatus>"
                          "<cdRetorno>%3</cdRetorno><descRetorno>%4</descRetorno>%5</ideStatus></ideRecRetorno>"
                          "<infoRecEv>%6<dhRecepcao>2024-03-05T14:07:10</dhRecepcao><dhProcess>2024-03-05T14:08:00"
                          "</dhProcess><tpEv>%7</tpEv><idEv>%1</idEv><hash>abc=</hash></infoRecEv></evtTotal></Reinf>"
                          "</retornoEvento></evento>")
        .arg(id, tipo, aceito ? QStringLiteral("0") : QStringLiteral("1"),
             aceito ? QStringLiteral("SUCESSO") : QStringLiteral("ERRO"),
             ocorrencia.isEmpty() ? QString()
                                  : QStringLiteral("<regOcorrs><tpOcorr>1</tpOcorr><localErroAviso>/Reinf</localErroAviso>"
                                                   "<codResp>MS0001</codResp><dscResp>%1</dscResp></regOcorrs>")
                                        .arg(ocorrencia),
             aceito ? QStringLiteral("<nrRecArqBase>%1</nrRecArqBase>").arg(recibo) : QString(), tipo);
}

class ExecucaoReinf : public ReinfTest
{
public:
    void SetUp() override
    {
        ReinfTest::SetUp();
        ASSERT_TRUE(kxtest::iniciaServicoFalso(servidor, pasta.path(), cert.certificadoPem()))
            << servidor.log().toStdString();
        const QString host = QStringLiteral("https://127.0.0.1:%1").arg(servidor.port());
        reinf.Enderecos.producao2 = reinf.Enderecos.homologacao2 = host;
        reinf.Enderecos.namespaceServico = QStringLiteral("http://sped.teste/wsreinf/");
        reinf.Enderecos.tentativasConsulta = 3;
        reinf.CaFile = pasta.filePath(QStringLiteral("ca.pem"));
        kx::cert::LoadedCertificate carregado;
        QString erro;
        ASSERT_TRUE(kx::cert::openPkcs12(cert.pkcs12("senha-teste"), QStringLiteral("senha-teste"), &carregado, &erro))
            << erro.toStdString();
        reinf.SSL.setCertificado(carregado);
        // The batch's events are known once it is built: the answers are
        // queued as it goes out.
        reinf.OnTransmissaoEventos = [this](const QString &texto, TEventosReinf passo) {
            if (passo != erEnvioLote)
                return;
            static const QRegularExpression id(QStringLiteral("<evt\\w+ id=\"(ID\\d{34})\""));
            ids.clear();
            for (const QRegularExpressionMatch &m : id.globalMatch(texto))
                ids << m.captured(1);
            ASSERT_TRUE(kxtest::filaDoServicoFalso(pasta.path(), respostas(ids)));
        };
    }

    ResultadoReinf executa(const QStringList &eventos)
    {
        TConstrutoresReinf c = construtores();
        TExecucaoReinf execucao(*dm, reinf, Company);
        execucao.espera = [this](int ms) { esperas << ms; };
        return execucao.executa(c, eventos, {QStringLiteral("2024-02"), QStringLiteral("11222333000181"),
                                             QStringLiteral("PADARIA LTDA")});
    }

    struct Recibo
    {
        QString tipo, recibo, protocolo, arquivo, identificador, hora;
        QDate data;
    };
    QList<Recibo> recibos()
    {
        QList<Recibo> r;
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select TIPO_EVENTO, NUM_RECIBO, PROTOCOLO, NOME_ARQUIVO, IDENTIFICADOR, HORA_EVENTO, "
                                "DATA_EVENTO, COD_USUARIO from P_ENVIO_ESOCIAL where COD_EMP = :emp order by ID"));
        q.setParam(QStringLiteral("emp"), Company);
        for (q.open(); !q.eof(); q.next()) {
            EXPECT_EQ(q.value(7).toInt(), User);
            r << Recibo{q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString(), q.value(3).toString(),
                        q.value(4).toString(), q.value(5).toString(), q.value(6).toDate()};
        }
        return r;
    }

    static QString arquivo(const QString &id, const char *evento) { return id.mid(2) + QLatin1Char('-') + QLatin1String(evento) + QStringLiteral("-0.xml"); }

    std::function<QList<QJsonObject>(const QStringList &ids)> respostas;
    QStringList ids;
    QList<int> esperas;
    QTemporaryDir pasta;
    kxtest::PythonServer servidor;
};

} // namespace

TEST_F(ExecucaoReinf, RecibosPeloIdMesmoEmOrdemInversa)
{
    respostas = [](const QStringList &ids) {
        return QList<QJsonObject>{
            kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido com sucesso."))),
            kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                       totalDoEvento(ids[1], QStringLiteral("2099"), QStringLiteral("2.2.2"))
                                                           + totalDoEvento(ids[0], QStringLiteral("2098"), QStringLiteral("1.1.1")))),
        };
    };
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    const ResultadoReinf r = executa({QStringLiteral("R-2098"), QStringLiteral("R-2099")});
    ASSERT_TRUE(r.enviado);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(r.gravados, 2);
    EXPECT_EQ(r.protocolo, kProtocolo);
    EXPECT_FALSE(r.emProcessamento);

    const QList<Recibo> rows = recibos();
    ASSERT_EQ(rows.size(), 2);
    // Each row is its own event's, whatever the order of the answer.
    QMap<QString, Recibo> porTipo;
    for (const Recibo &row : rows)
        porTipo.insert(row.tipo, row);
    EXPECT_EQ(porTipo[QStringLiteral("R-2098")].recibo, QStringLiteral("1.1.1"));
    EXPECT_EQ(porTipo[QStringLiteral("R-2098")].arquivo, arquivo(ids[0], "R-2098"));
    EXPECT_EQ(porTipo[QStringLiteral("R-2099")].recibo, QStringLiteral("2.2.2"));
    EXPECT_EQ(porTipo[QStringLiteral("R-2099")].arquivo, arquivo(ids[1], "R-2099"));
    for (const Recibo &row : rows) {
        EXPECT_EQ(row.protocolo, kProtocolo);
        EXPECT_EQ(row.identificador, QStringLiteral("2024-022024-02"));
        EXPECT_EQ(row.data, QDate(2024, 3, 5));
        EXPECT_EQ(row.hora, QStringLiteral("14:07"));
    }
    EXPECT_EQ(mensagens(Kind::Message),
              (QStringList{TExecucaoReinf::mensagemConcluido(), TExecucaoReinf::mensagemConcluido()}));

    // The batch posted, then its protocol consulted once after a pause.
    const QList<QJsonObject> pedidos = kxtest::pedidosAoServicoFalso(pasta.path());
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0][QStringLiteral("metodo")].toString(), QStringLiteral("POST"));
    EXPECT_EQ(pedidos[1][QStringLiteral("caminho")].toString(), QStringLiteral("/consulta/lotes/") + kProtocolo);
    EXPECT_EQ(esperas, QList<int>{5000});

    EXPECT_TRUE(r.dados.contains(QStringLiteral("cdStatus      : 2")));
    EXPECT_TRUE(r.dados.contains(QStringLiteral("Evento Id: ") + ids[1]));
    EXPECT_TRUE(r.dados.contains(QStringLiteral("   Nro Recibo...: 2.2.2")));
    EXPECT_TRUE(r.dados.contains(QStringLiteral("   Tipo do Evento......................: 2098")));
    // Every list is empty once the batch is out.
    EXPECT_EQ(reinf.Events.EventLists.Count(), 0);
}

TEST_F(ExecucaoReinf, EventoRecusadoListadoENaoGuardado)
{
    respostas = [](const QStringList &ids) {
        return QList<QJsonObject>{
            kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido com sucesso."))),
            kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                       totalDoEvento(ids[0], QStringLiteral("2098"), QStringLiteral("1.1.1"))
                                                           + totalDoEvento(ids[1], QStringLiteral("2099"), QString(),
                                                                           QStringLiteral("Periodo nao aberto")))),
        };
    };
    dialogos.answer(kx::ui::Button::Ok);
    const ResultadoReinf r = executa({QStringLiteral("R-2098"), QStringLiteral("R-2099")});
    const QList<Recibo> rows = recibos();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].tipo, QStringLiteral("R-2098"));
    EXPECT_EQ(r.gravados, 1);
    EXPECT_EQ(mensagens(Kind::Message), QStringList{TExecucaoReinf::mensagemConcluido()});
    const int i = int(r.dados.indexOf(QStringLiteral("   Descrição....: ERRO")));
    ASSERT_GE(i, 0);
    EXPECT_EQ(r.dados.mid(i, 7), (QStringList{QStringLiteral("   Descrição....: ERRO"), QStringLiteral("   Nro Recibo...: "),
                                             QStringLiteral(" **Ocorrencias"), QStringLiteral("   Tipo............: 1"),
                                             QStringLiteral("   Local Erro Aviso: /Reinf"),
                                             QStringLiteral("   Código Resp.... : MS0001"),
                                             QStringLiteral("   Descricao Resp..: Periodo nao aberto")}));
}

TEST_F(ExecucaoReinf, LoteEmProcessamentoConsultadoDeNovo)
{
    const QString processando = loteAssincrono(1, QStringLiteral("Lote em processamento."));
    respostas = [&](const QStringList &ids) {
        return QList<QJsonObject>{
            kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido com sucesso."))),
            kxtest::respostaNaFila(200, processando),
            kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                       totalDoEvento(ids[0], QStringLiteral("2099"), QStringLiteral("3.3.3")))),
        };
    };
    dialogos.answer(kx::ui::Button::Ok);
    ResultadoReinf r = executa({QStringLiteral("R-2099")});
    EXPECT_FALSE(r.emProcessamento);
    EXPECT_EQ(esperas.size(), 2);
    ASSERT_EQ(recibos().size(), 1);
    EXPECT_EQ(recibos()[0].recibo, QStringLiteral("3.3.3"));

    // Still in processing after every try: kept with its protocol and no
    // receipt, and "Consultar Protocolo" completes that same row later.
    exec(QStringLiteral("delete from P_ENVIO_ESOCIAL"));
    dm->PS_ENVIO_ESOCIAL->close();
    respostas = [&](const QStringList &) {
        return QList<QJsonObject>{kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido."))),
                                  kxtest::respostaNaFila(200, processando), kxtest::respostaNaFila(200, processando),
                                  kxtest::respostaNaFila(200, processando)};
    };
    r = executa({QStringLiteral("R-2099")});
    EXPECT_TRUE(r.emProcessamento);
    EXPECT_EQ(r.gravados, 0);
    QList<Recibo> rows = recibos();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].protocolo, kProtocolo);
    EXPECT_EQ(rows[0].recibo, QString());
    EXPECT_EQ(rows[0].arquivo, arquivo(ids[0], "R-2099"));

    ASSERT_TRUE(kxtest::filaDoServicoFalso(
        pasta.path(), {kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                                  totalDoEvento(ids[0], QStringLiteral("2099"),
                                                                                QStringLiteral("4.4.4"))))}));
    dialogos.answer(kx::ui::Button::Ok);
    TExecucaoReinf consulta(*dm, reinf, Company);
    const ResultadoReinf c = consulta.consultaProtocolo(kProtocolo);
    EXPECT_EQ(c.gravados, 1);
    rows = recibos();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].recibo, QStringLiteral("4.4.4"));
    EXPECT_EQ(rows[0].tipo, QStringLiteral("R-2099"));

    // Consulted again, a complete batch adds nothing.
    ASSERT_TRUE(kxtest::filaDoServicoFalso(
        pasta.path(), {kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                                  totalDoEvento(ids[0], QStringLiteral("2099"),
                                                                                QStringLiteral("4.4.4"))))}));
    EXPECT_EQ(consulta.consultaProtocolo(kProtocolo).gravados, 0);
    EXPECT_EQ(recibos().size(), 1);
}

TEST_F(ExecucaoReinf, ConstrutorQueParaNaoDeixaEventosParaOProximo)
{
    // R-1000 is built, then the provider without document stops R-2010.
    tomador("C", "");
    nota(1, QDate(2024, 2, 5), 7, "C", 100.0, 11.0, QStringLiteral("T"));
    dialogos.input(QStringLiteral("0")).answer(kx::ui::Button::Ok);
    respostas = [](const QStringList &) { return QList<QJsonObject>{}; };
    ResultadoReinf r = executa({QStringLiteral("R-1000"), QStringLiteral("R-2010")});
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(reinf.Events.EventLists.R1000.Count(), 1);
    EXPECT_TRUE(kxtest::pedidosAoServicoFalso(pasta.path()).isEmpty());

    respostas = [](const QStringList &ids) {
        return QList<QJsonObject>{
            kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido com sucesso."))),
            kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                       totalDoEvento(ids[0], QStringLiteral("2099"), QStringLiteral("5.5.5")))),
        };
    };
    dialogos.answer(kx::ui::Button::Ok);
    r = executa({QStringLiteral("R-2099")});
    ASSERT_TRUE(r.enviado);
    const QString lote = kxtest::pedidosAoServicoFalso(pasta.path()).value(0)[QStringLiteral("corpo")].toString();
    EXPECT_TRUE(lote.contains(QStringLiteral("evtFechaEvPer")));
    EXPECT_FALSE(lote.contains(QStringLiteral("evtInfoContri")));
    EXPECT_EQ(ids.size(), 1);

    // Nothing to build: nothing goes out, and the office is told.
    dialogos.answer(kx::ui::Button::Ok);
    r = executa({QStringLiteral("R-9000")});
    EXPECT_FALSE(r.enviado);
    EXPECT_EQ(mensagens(Kind::Message).last(), TExecucaoReinf::mensagemNadaAEnviar());
}

TEST_F(ExecucaoReinf, FormularioEnviaMostraEGuardaORecibo)
{
    // The program folder as installed: the schemas, the hosts and no pause
    // between consultations.
    QDir().mkpath(program.filePath(QStringLiteral("Reinf/Schemas")));
    for (const QString &xsd : QDir(kx::test::fixturesDir() + QStringLiteral("/reinf/schemas")).entryList({QStringLiteral("*.xsd")}))
        QFile::copy(kx::test::fixturesDir() + QStringLiteral("/reinf/schemas/") + xsd,
                    program.filePath(QStringLiteral("Reinf/Schemas/") + xsd));
    {
        QSettings ini(program.filePath(QStringLiteral("kordex.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("Reinf/HostProducao2"), reinf.Enderecos.producao2);
        ini.setValue(QStringLiteral("Reinf/NamespaceServico"), reinf.Enderecos.namespaceServico);
        ini.setValue(QStringLiteral("Reinf/IntervaloConsultaSegundos"), 0);
    }
    respostas = [](const QStringList &ids) {
        return QList<QJsonObject>{
            kxtest::respostaNaFila(200, loteAssincrono(1, QStringLiteral("Lote recebido com sucesso."))),
            kxtest::respostaNaFila(200, loteAssincrono(2, QStringLiteral("Lote processado."),
                                                       totalDoEvento(ids[0], QStringLiteral("2098"), QStringLiteral("9.9.9")))),
        };
    };
    dialogos.mostra<TRF_Reinf>(0, [&](TRF_Reinf *f) {
        f->KdxReinf1.SSL.setCertificado(reinf.SSL.Certificado());
        f->KdxReinf1.CaFile = reinf.CaFile;
        f->KdxReinf1.Configuracoes.Geral.IdContribuinte = QStringLiteral("11222333000181");
        // The button stays off while the batch goes out.
        bool habilitadoNoEnvio = true;
        f->KdxReinf1.OnTransmissaoEventos = [&, f](const QString &texto, TEventosReinf passo) {
            habilitadoNoEnvio = f->btnGerar->isEnabled();
            reinf.OnTransmissaoEventos(texto, passo);
        };
        f->cp->setValue(QStringLiteral("02/2024"));
        f->cpExit();
        QTest::mouseClick(f->cbR2098, Qt::LeftButton, {}, QPoint(6, f->cbR2098->height() / 2));
        f->rdgOperacao->setItemIndex(0);
        f->rdgOperacaoClick();
        dialogos.answer(kx::ui::Button::Ok);
        QTest::mouseClick(f->btnGerar, Qt::LeftButton);

        EXPECT_EQ(f->MemoProcessamento->toPlainText().split(QLatin1Char('\n')),
                  (QStringList{QStringLiteral(" - Selecionando eventos marcados"), QStringLiteral(" - Gerando XML dos eventos"),
                               QStringLiteral(" - Salvando os arquivos gerados"),
                               QStringLiteral(" - XML de Eventos Gerados com Sucesso!")}));
        ASSERT_EQ(ids.size(), 1);
        EXPECT_EQ(kx::esocial::leLinhaArquivo(f->MemoArquivo->toPlainText()).nomeArquivo, arquivo(ids[0], "R-2098"));
        const QStringList dados = f->MemoDados->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(dados.value(0), QStringLiteral("ideTransmissor: "));
        EXPECT_TRUE(dados.contains(QStringLiteral("Evento Id: ") + ids[0]));
        EXPECT_TRUE(dados.contains(QStringLiteral("   Nro Recibo...: 9.9.9")));
        EXPECT_EQ(f->pgWebservice->currentWidget(), f->MemoDados);
        EXPECT_TRUE(f->MemoXmlRetorno->toPlainText().contains(QStringLiteral("retornoLoteEventosAssincrono")));
        // The grid shows the receipt kept, and the button is back for the next run.
        Dataset *envios = dm->PS_ENVIO_ESOCIAL;
        EXPECT_EQ(envios->recordCount(), 1);
        EXPECT_EQ(envios->value(QStringLiteral("NUM_RECIBO")).toString().trimmed(), QStringLiteral("9.9.9"));
        EXPECT_FALSE(habilitadoNoEnvio);
        EXPECT_TRUE(f->btnGerar->isEnabled());
    });
    EXPECT_EQ(mensagens(Kind::Message), QStringList{TExecucaoReinf::mensagemConcluido()});
}
