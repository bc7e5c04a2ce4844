#include "esocial/returns/RetornoLote.h"
#include "esocial/returns/S5002.h"
#include "esocial/returns/S5011.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString envio(const QString &corpo)
{
    return QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoEnvio/v1_1_0\">"
                          "<retornoEnvioLoteEventos>%1</retornoEnvioLoteEventos></eSocial>")
        .arg(corpo);
}

QString ocorrencia(int codigo, int tipo, const QString &descricao)
{
    return QStringLiteral("<ocorrencia><codigo>%1</codigo><descricao>%2</descricao><tipo>%3</tipo>"
                          "<localizacao>/eSocial/envioLoteEventos/eventos/evento[%4]</localizacao></ocorrencia>")
        .arg(codigo)
        .arg(descricao)
        .arg(tipo)
        .arg(codigo % 10);
}

QString processamento()
{
    return retornoDeTeste(QStringLiteral("RetornoProcessamentoLote.xml"));
}

// The lot's answer with the events given, each an evento element.
QString loteComEventos(const QString &eventos)
{
    return QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\">"
                          "<retornoProcessamentoLoteEventos><status><cdResposta>201</cdResposta><descResposta>ok</descResposta></status>"
                          "<retornoEventos>%1</retornoEventos></retornoProcessamentoLoteEventos></eSocial>")
        .arg(eventos);
}

QString eventoAceito(const QString &id, const QString &recibo, const QString &atributos = QString())
{
    return QStringLiteral("<evento Id=\"%1\"%3><retornoEvento><eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/retornoEvento/v1_2_1\">"
                          "<retornoEvento Id=\"R%1\"><processamento><cdResposta>201</cdResposta><descResposta>Sucesso.</descResposta>"
                          "</processamento><recibo><nrRecibo>%2</nrRecibo><hash>h</hash></recibo></retornoEvento></eSocial>"
                          "</retornoEvento></evento>")
        .arg(id, recibo, atributos);
}

} // namespace

TEST(RetornoEnvioLote, RespostasDoServicoDeLotes)
{
    const QString tres = ocorrencia(141, 1, QStringLiteral("Primeiro")) + ocorrencia(142, 2, QStringLiteral("Segundo &amp; último"))
                         + ocorrencia(143, 1, QStringLiteral("Terceiro"));
    const QString aceito = envio(QStringLiteral(
        "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
        "<ideTransmissor><tpInsc>1</tpInsc><nrInsc>99888777000166</nrInsc></ideTransmissor>"
        "<status><cdResposta>201</cdResposta><descResposta>Lote recebido com sucesso.</descResposta></status>"
        "<dadosRecepcaoLote><dhRecepcao>2024-03-15T12:00:05.123-03:00</dhRecepcao><versaoAplicativoRecepcao>1.5.0</versaoAplicativoRecepcao>"
        "<protocoloEnvio>1.2.202403.0000000000000012345</protocoloEnvio></dadosRecepcaoLote>"));
    ASSERT_EQ(errosNoSchema(aceito, QStringLiteral("RetornoEnvioLoteEventos-v1_1_0.xsd")), QStringList());

    {   // Refused: three occurrences in order, no reception.
        TRetEnvioLote r;
        r.Leitor.Arquivo = envio(QStringLiteral("<status><cdResposta>401</cdResposta><descResposta>Lote incorreto.</descResposta>"
                                                "<ocorrencias>%1</ocorrencias></status>")
                                     .arg(tres));
        ASSERT_EQ(errosNoSchema(r.Leitor.Arquivo, QStringLiteral("RetornoEnvioLoteEventos-v1_1_0.xsd")), QStringList());
        EXPECT_TRUE(r.ReadXml());
        EXPECT_TRUE(r.ErroLeitura.isEmpty());
        EXPECT_EQ(r.status.cdResposta, 401);
        ASSERT_EQ(r.status.ocorrencias.Count(), 3);
        const int tipos[] = {1, 2, 1};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(r.status.ocorrencias.Items(i).codigo, 141 + i);
            EXPECT_EQ(r.status.ocorrencias.Items(i).tipo, tipos[i]);
        }
        EXPECT_EQ(r.status.ocorrencias.Items(1).descricao, QStringLiteral("Segundo & último"));
        EXPECT_EQ(r.status.ocorrencias.Items(2).localizacao, QStringLiteral("/eSocial/envioLoteEventos/eventos/evento[3]"));
        EXPECT_TRUE(r.dadosRecepcaoLote.protocoloEnvio.isEmpty());
        EXPECT_FALSE(r.dadosRecepcaoLote.dhRecepcao.isValid());
    }
    {   // Accepted: the protocol the office keeps.
        TRetEnvioLote r;
        r.Leitor.Arquivo = aceito;
        EXPECT_TRUE(r.ReadXml());
        EXPECT_EQ(r.status.cdResposta, 201);
        EXPECT_EQ(r.status.ocorrencias.Count(), 0);
        EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, QStringLiteral("1.2.202403.0000000000000012345"));
        EXPECT_EQ(r.dadosRecepcaoLote.dhRecepcao, QDateTime(QDate(2024, 3, 15), QTime(12, 0, 5)));
        EXPECT_EQ(r.dadosRecepcaoLote.versaoAplicativoRecepcao, QStringLiteral("1.5.0"));
        EXPECT_EQ(r.ideTransmissor.nrInsc, QStringLiteral("99888777000166"));
    }
    {   // A type beyond a byte keeps its remainder; an unknown inscription type is the first.
        TRetEnvioLote r;
        r.Leitor.Arquivo = envio(QStringLiteral("<ideEmpregador><tpInsc>7</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                                                "<status><cdResposta>402</cdResposta><descResposta>x</descResposta>"
                                                "<ocorrencias>%1</ocorrencias></status>")
                                     .arg(ocorrencia(1, 300, QStringLiteral("x"))));
        EXPECT_TRUE(r.ReadXml());
        EXPECT_EQ(r.status.ocorrencias.Items(0).tipo, 44);
        EXPECT_EQ(int(r.ideEmpregador.tpInsc), 0);
    }
    {   // A SOAP fault is no answer: nothing is read and the reason stays.
        TRetEnvioLote r;
        r.Leitor.Arquivo = QStringLiteral("<s:Fault><faultcode>s:Client</faultcode><faultstring>Certificado inválido</faultstring></s:Fault>");
        EXPECT_FALSE(r.ReadXml());
        EXPECT_EQ(r.ErroLeitura, QStringLiteral("Elemento raiz retornoEnvioLoteEventos não encontrado."));
        EXPECT_EQ(r.status.cdResposta, 0);
        EXPECT_TRUE(r.status.descResposta.isEmpty());
    }
    {   // A reception moment that is none stops the reading with its reason.
        TRetEnvioLote r;
        r.Leitor.Arquivo = QString(aceito).replace(QStringLiteral("2024-03-15T12"), QStringLiteral("2024-15-15T12"));
        EXPECT_FALSE(r.ReadXml());
        EXPECT_TRUE(r.ErroLeitura.contains(QStringLiteral("DHRECEPCAO"))) << r.ErroLeitura.toStdString();
        EXPECT_EQ(r.status.cdResposta, 201);
    }
}

TEST(RetornoProcessamentoLote, LoteAindaEmProcessamento)
{
    TRetConsultaLote r;
    r.Leitor.Arquivo = QStringLiteral(
        "<eSocial xmlns=\"http://www.esocial.gov.br/schema/lote/eventos/envio/retornoProcessamento/v1_3_0\"><retornoProcessamentoLoteEventos>"
        "<status><cdResposta>101</cdResposta><descResposta>Lote em processamento.</descResposta>"
        "<tempoEstimadoConclusao>30</tempoEstimadoConclusao></status></retornoProcessamentoLoteEventos></eSocial>");
    ASSERT_EQ(errosNoSchema(r.Leitor.Arquivo, QStringLiteral("RetornoProcessamentoLote-v1_3_0.xsd")), QStringList());
    EXPECT_TRUE(r.ReadXml());
    EXPECT_EQ(r.status.cdResposta, 101);
    EXPECT_EQ(r.status.tempoEstimadoConclusao, 30);
    EXPECT_EQ(r.retornoEventos.Count(), 0);
}

TEST(RetornoProcessamentoLote, ReciboDeCadaEventoESeusTotalizadores)
{
    const QString xml = processamento();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("RetornoProcessamentoLote-v1_3_0.xsd")), QStringList());
    // The lot's schema skips each event's result; the results have their own.
    for (qsizetype ini = 0; (ini = xml.indexOf(QStringLiteral("<retornoEvento><eSocial"), ini)) >= 0; ++ini) {
        const qsizetype inicio = ini + 15;
        const QString resultado = xml.mid(inicio, xml.indexOf(QStringLiteral("</eSocial></retornoEvento>"), inicio) + 10 - inicio);
        EXPECT_EQ(errosNoSchema(resultado, QStringLiteral("RetornoEvento-v1_2_1.xsd")), QStringList()) << resultado.left(200).toStdString();
    }
    TRetConsultaLote r;
    r.Leitor.Arquivo = xml;
    EXPECT_TRUE(r.ReadXml());
    EXPECT_TRUE(r.ErroLeitura.isEmpty());
    EXPECT_EQ(r.status.cdResposta, 201);
    EXPECT_EQ(r.ideTransmissor.nrInsc, QStringLiteral("99888777000166"));
    EXPECT_EQ(r.dadosRecepcaoLote.protocoloEnvio, QStringLiteral("1.2.202403.0000000000000012345"));
    EXPECT_EQ(r.dadosProcLote.versaoAplicativoProcessamentoLote, QStringLiteral("20.1.0"));
    EXPECT_EQ(r.TotalizadoresNaoLidos.Count(), 0);

    ASSERT_EQ(r.retornoEventos.Count(), 2);
    const TRetEventosCollectionItem &aceito = r.retornoEventos.Items(0);
    EXPECT_EQ(aceito.Id, QStringLiteral("ID1123456780000002024031512000000001"));
    EXPECT_FALSE(aceito.evtDupl);
    EXPECT_EQ(aceito.recepcao.tpAmb, taHomologacao);
    EXPECT_EQ(aceito.recepcao.protocoloEnvioLote, QStringLiteral("1.2.202403.0000000000000012345"));
    EXPECT_EQ(aceito.processamento.cdResposta, 201);
    EXPECT_EQ(aceito.processamento.dhProcessamento, QDateTime(QDate(2024, 3, 15), QTime(12, 1, 10)));
    EXPECT_EQ(aceito.processamento.ocorrencias.Count(), 0);
    EXPECT_EQ(aceito.recibo.nrRecibo, QStringLiteral("1.2.0000000000123456789"));
    EXPECT_EQ(aceito.recibo.hash, QStringLiteral("q83vEjRWeJq83vEjRWeJq83vEjQ="));

    const TContrato &c = aceito.recibo.contrato;
    EXPECT_EQ(c.ideEmpregador.nrInsc, QStringLiteral("12345678000195"));
    EXPECT_EQ(c.trabalhador.nmTrab, QStringLiteral("Maria da Silva"));
    EXPECT_EQ(c.vinculo.matricula, QStringLiteral("MAT-1"));
    EXPECT_EQ(c.infoCeletista.dtAdm, QDate(2024, 3, 1));
    EXPECT_EQ(c.infoCeletista.dtBase, 5);
    EXPECT_EQ(TpRegJorParaTexto(c.infoCeletista.tpRegJor), QStringLiteral("1"));
    EXPECT_EQ(c.infoContrato.cargo.codCBO, QStringLiteral("411005"));
    EXPECT_EQ(c.infoContrato.codCateg, QStringLiteral("101"));
    EXPECT_DOUBLE_EQ(c.remuneracao.vrSalFx, 2500.00);
    EXPECT_EQ(UndSalFixoParaTexto(c.remuneracao.undSalFixo), QStringLiteral("5"));
    EXPECT_EQ(c.localTrabGeral.cnae, QStringLiteral("4120400"));
    // The receipt's own tags: dscFuncao, clauAsseg, hours as a decimal.
    EXPECT_EQ(c.infoContrato.funcao.codFuncao, QStringLiteral("F1"));
    EXPECT_EQ(c.infoContrato.funcao.nmFuncao, QStringLiteral("Encarregada"));
    EXPECT_EQ(c.infoContrato.funcao.codCBO, QStringLiteral("410105"));
    EXPECT_EQ(TpContrParaTexto(c.duracao.tpContr), QStringLiteral("2"));
    EXPECT_EQ(c.duracao.dtTerm, QDate(2024, 5, 30));
    EXPECT_EQ(SimNaoParaTexto(c.duracao.clauAssec), QStringLiteral("S"));
    EXPECT_DOUBLE_EQ(c.horContratual.qtdHrsSem, 44);
    EXPECT_EQ(TpJornadaParaTexto(c.horContratual.tpJornada), QStringLiteral("2"));
    ASSERT_EQ(c.horContratual.horario.Count(), 2);
    EXPECT_EQ(c.horContratual.horario.Items(0).horarioIntervalo.Count(), 0);
    const THorarioConsultaCollectionItem &h = c.horContratual.horario.Items(1);
    EXPECT_EQ(h.codHorContrat, QStringLiteral("H2"));
    EXPECT_EQ(h.durJornada, 480);
    ASSERT_EQ(h.horarioIntervalo.Count(), 2);
    EXPECT_EQ(h.horarioIntervalo.Items(0).durInterv, 60);
    EXPECT_EQ(h.horarioIntervalo.Items(1).iniInterv, QStringLiteral("1500"));

    // Each totaliser with its reader, already read.
    ASSERT_EQ(aceito.tot.Count(), 2);
    EXPECT_EQ(aceito.tot.Items(0).tipo, QStringLiteral("S5011"));
    ASSERT_TRUE(aceito.tot.Items(0).Evento);
    EXPECT_EQ(aceito.tot.Items(0).Evento->GetEventType(), teS5011);
    EXPECT_TRUE(aceito.tot.Items(0).XML.startsWith(QStringLiteral("<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtCS/")));
    EXPECT_TRUE(aceito.tot.Items(0).XML.endsWith(QStringLiteral("</eSocial>")));
    const auto *cs = dynamic_cast<TS5011 *>(aceito.tot.Items(0).Evento->GetEventObject());
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->evtCS.infoCS.ideEstab.Items(0).ideLotacao.Count(), 2);
    const auto *irrf = dynamic_cast<TS5002 *>(aceito.tot.Items(1).Evento->GetEventObject());
    ASSERT_NE(irrf, nullptr);
    EXPECT_EQ(irrf->evtIrrfBenef.ideTrabalhador.dmDev.get().Count(), 2);

    const TRetEventosCollectionItem &recusado = r.retornoEventos.Items(1);
    EXPECT_TRUE(recusado.recibo.nrRecibo.isEmpty());
    EXPECT_EQ(recusado.processamento.cdResposta, 401);
    ASSERT_EQ(recusado.processamento.ocorrencias.Count(), 2);
    EXPECT_EQ(recusado.processamento.ocorrencias.Items(0).codigo, 1234);
    EXPECT_EQ(recusado.processamento.ocorrencias.Items(1).tipo, 2);
    EXPECT_TRUE(recusado.processamento.ocorrencias.Items(1).localizacao.isEmpty());
    EXPECT_EQ(recusado.tot.Count(), 0);
}

TEST(RetornoProcessamentoLote, ValoresDoRecibo)
{
    TRetConsultaLote r;
    r.Leitor.Arquivo = processamento().replace(QStringLiteral("<vrSalFx>2500.00</vrSalFx>"), QStringLiteral("<vrSalFx>1.234,56</vrSalFx>"));
    EXPECT_TRUE(r.ReadXml());
    EXPECT_DOUBLE_EQ(r.retornoEventos.Items(0).recibo.contrato.remuneracao.vrSalFx, 1234.56);

    // A receipt that names them as the event does.
    TRetConsultaLote antigo;
    antigo.Leitor.Arquivo = processamento().replace(QStringLiteral("dscFuncao>"), QStringLiteral("nmFuncao>"))
                                .replace(QStringLiteral("clauAsseg>"), QStringLiteral("clauAssec>"));
    EXPECT_TRUE(antigo.ReadXml());
    EXPECT_EQ(antigo.retornoEventos.Items(0).recibo.contrato.infoContrato.funcao.nmFuncao, QStringLiteral("Encarregada"));
    EXPECT_EQ(SimNaoParaTexto(antigo.retornoEventos.Items(0).recibo.contrato.duracao.clauAssec), QStringLiteral("S"));
}

// A result that cannot be read loses no other event's receipt.
TEST(RetornoProcessamentoLote, CadaEventoELidoMesmoDepoisDeUmQueFalha)
{
    const struct {
        const char *evtDupl;
        bool lido, duplicado;
    } casos[] = {{"", true, false}, {" evtDupl=\"true\"", true, true}, {" evtDupl=\"FALSE\"", true, false}, {" evtDupl=\"1\"", true, true}};
    for (const auto &c : casos) {
        TRetConsultaLote r;
        r.Leitor.Arquivo = loteComEventos(eventoAceito(QStringLiteral("ID1"), QStringLiteral("1.1.1"), QLatin1String(c.evtDupl)));
        EXPECT_EQ(r.ReadXml(), c.lido) << c.evtDupl;
        EXPECT_EQ(r.retornoEventos.Items(0).evtDupl, c.duplicado) << c.evtDupl;
    }

    TRetConsultaLote r;
    r.Leitor.Arquivo = loteComEventos(eventoAceito(QStringLiteral("ID1"), QStringLiteral("1.1.1"))
                                      + eventoAceito(QStringLiteral("ID2"), QStringLiteral("1.1.2"), QStringLiteral(" evtDupl=\"yes\""))
                                      + eventoAceito(QStringLiteral("ID3"), QStringLiteral("1.1.3")));
    EXPECT_FALSE(r.ReadXml());
    ASSERT_EQ(r.retornoEventos.Count(), 3);
    EXPECT_EQ(r.retornoEventos.Items(0).recibo.nrRecibo, QStringLiteral("1.1.1"));
    EXPECT_TRUE(r.retornoEventos.Items(0).ErroLeitura.isEmpty());
    EXPECT_EQ(r.retornoEventos.Items(1).Id, QStringLiteral("ID2"));
    EXPECT_EQ(r.retornoEventos.Items(1).ErroLeitura, QStringLiteral("Atributo evtDupl com conteúdo inválido. yes"));
    EXPECT_EQ(r.retornoEventos.Items(2).recibo.nrRecibo, QStringLiteral("1.1.3"));
    EXPECT_TRUE(r.ErroLeitura.contains(QStringLiteral("Evento ID2:"))) << r.ErroLeitura.toStdString();
    EXPECT_FALSE(r.ErroLeitura.contains(QStringLiteral("ID3")));
}

TEST(RetornoProcessamentoLote, TotalizadoresPeloTipoExato)
{
    const QString s5011 = retornoDeTeste(QStringLiteral("S5011-S1.2.xml")).section(QStringLiteral("?>"), 1).trimmed();
    const struct {
        const char *tipo;
        bool leitor;
    } casos[] = {{"S5011", true}, {"s5011", false}, {"S-5011", false}, {"S5099", false}};
    for (const auto &c : casos) {
        TRetConsultaLote r;
        r.Leitor.Arquivo = loteComEventos(QStringLiteral("<evento Id=\"ID1\"><tot tipo=\"%1\">%2</tot></evento>").arg(QLatin1String(c.tipo), s5011));
        EXPECT_TRUE(r.ReadXml()) << c.tipo;
        const TtotCollectionItem &t = r.retornoEventos.Items(0).tot.Items(0);
        EXPECT_EQ(t.tipo, QLatin1String(c.tipo));
        EXPECT_EQ(t.XML, s5011) << c.tipo;
        EXPECT_EQ(bool(t.Evento), c.leitor) << c.tipo;
    }

    // A totaliser its reader cannot read is listed with its event and why.
    const QString novo = QString(s5011).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00"));
    TRetConsultaLote r;
    r.Leitor.Arquivo = loteComEventos(QStringLiteral("<evento Id=\"ID7\"><tot tipo=\"S5011\">%1</tot><tot tipo=\"S5011\">%2</tot></evento>").arg(s5011, novo));
    EXPECT_TRUE(r.ReadXml());
    ASSERT_EQ(r.TotalizadoresNaoLidos.Count(), 1);
    EXPECT_EQ(r.TotalizadoresNaoLidos.Items(0).Id, QStringLiteral("ID7"));
    EXPECT_EQ(r.TotalizadoresNaoLidos.Items(0).tipo, QStringLiteral("S5011"));
    EXPECT_TRUE(r.TotalizadoresNaoLidos.Items(0).mensagem.contains(QStringLiteral("v_S_01_03_00")));
    EXPECT_EQ(r.retornoEventos.Items(0).tot.Items(1).Evento->GetErroLeitura(), r.TotalizadoresNaoLidos.Items(0).mensagem);
}
