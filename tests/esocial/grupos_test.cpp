#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

// The shared groups, each written alone by a bare event.
struct CasoGrupo {
    const char *caso;
    TVersaoeSocial versao;
    std::function<void(TeSocialEvento &)> escreve;
    const char *xml;
};

class GruposeSocial : public ::testing::Test
{
protected:
    QString escreve(const CasoGrupo &c)
    {
        TeSocialEvento evento(&comp);
        evento.LayoutVersion = c.versao;
        c.escreve(evento);
        alertas = evento.Gerador.ListaDeAlertas;
        return evento.Gerador.ArquivoFormatoXML;
    }

    TKdxeSocial comp;
    QStringList alertas;
};

TIdeEvento3 ideEvento3(int indRetif, const char *indGuia = "")
{
    TIdeEvento3 r;
    r.procEmi = TProcEmi(0);
    r.verProc = QStringLiteral("Kordex 1.0");
    r.indRetif = TIndRetif(indRetif);
    r.nrRecibo = QStringLiteral("1.1.0000000000000000001");
    r.indApuracao = TIndApuracao(0);
    r.perApur = QStringLiteral("2024-03");
    r.indGuia = QLatin1String(indGuia);
    return r;
}

TEST_F(GruposeSocial, IdentificacaoDoEvento)
{
    const CasoGrupo casos[] = {
        {"retificação sem indRetif ainda nomeia o recibo", veS01_02_00,
         [](TeSocialEvento &e) { e.WriteIdeEvento3(ideEvento3(1), false, false, false); },
         "<ideEvento><nrRecibo>1.1.0000000000000000001</nrRecibo><perApur>2024-03</perApur>"
         "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"},
        {"original com apuração e guia", veS01_02_00,
         [](TeSocialEvento &e) { e.WriteIdeEvento3(ideEvento3(0, "1"), true, true, true); },
         "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur><indGuia>1</indGuia>"
         "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"},
        {"indGuia não existe no leiaute 02.05", ve02_05_00,
         [](TeSocialEvento &e) { e.WriteIdeEvento3(ideEvento3(0, "1"), true, true, true); },
         "<ideEvento><indRetif>1</indRetif><indApuracao>1</indApuracao><perApur>2024-03</perApur>"
         "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"},
        {"não periódico com retificação", veS01_02_00,
         [](TeSocialEvento &e) { e.WriteIdeEvento2(ideEvento3(1, "1"), true, true, false); },
         "<ideEvento><indRetif>2</indRetif><nrRecibo>1.1.0000000000000000001</nrRecibo>"
         "<tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>Kordex 1.0</verProc></ideEvento>"},
        {"periódico sem retificação", veS01_02_00,
         [](TeSocialEvento &e) {
             TIdeEvento4 r;
             r.procEmi = TProcEmi(4); // "8"
             r.verProc = QStringLiteral("K");
             r.indApuracao = TIndApuracao(1);
             r.perApur = QStringLiteral("2024");
             e.WriteIdeEvento4(r, true, true);
         },
         "<ideEvento><indApuracao>2</indApuracao><perApur>2024</perApur>"
         "<tpAmb>2</tpAmb><procEmi>8</procEmi><verProc>K</verProc></ideEvento>"},
        {"operação desconhecida abre inclusão", veS01_02_00,
         [](TeSocialEvento &e) {
             e.WriteOperationOpen(TOperation(7));
             e.WriteOperationClose(TOperation(7));
             e.WriteOperationOpen(opAlteracao);
             e.WriteOperationClose(opAlteracao);
             e.WriteOperationOpen(opExclusao);
             e.WriteOperationClose(opExclusao);
         },
         "<inclusao></inclusao><alteracao></alteracao><exclusao></exclusao>"},
        {"período de validade", veS01_02_00,
         [](TeSocialEvento &e) {
             TIdePeriodo p;
             p.iniValid = QStringLiteral("2024-01");
             e.WriteIdePeriodo(p, QStringLiteral("novaValidade"));
             p.fimValid = QStringLiteral("2024-12");
             e.WriteIdePeriodo(p, QStringLiteral("idePeriodo"));
         },
         "<novaValidade><iniValid>2024-01</iniValid></novaValidade>"
         "<idePeriodo><iniValid>2024-01</iniValid><fimValid>2024-12</fimValid></idePeriodo>"},
        {"responsável pela informação", veS01_02_00,
         [](TeSocialEvento &e) {
             TIdeRespInf r;
             r.nmResp = QStringLiteral("Ana Souza");
             r.cpfResp = QStringLiteral("12345678909");
             r.telefone = QStringLiteral("2733334444");
             e.WriteIdeRespInf(r);
         },
         "<ideRespInf><nmResp>Ana Souza</nmResp><cpfResp>12345678909</cpfResp><telefone>2733334444</telefone></ideRespInf>"},
        {"processo de uma rubrica", veS01_02_00,
         [](TeSocialEvento &e) {
             TProcesso p;
             p.nrProc = QStringLiteral("123456789012345678901");
             e.WriteIdeProcesso(QStringLiteral("ideProcessoIRRF"), p);
         },
         "<ideProcessoIRRF><nrProc>123456789012345678901</nrProc></ideProcessoIRRF>"},
    };
    for (const CasoGrupo &c : casos)
        EXPECT_EQ(escreve(c), QLatin1String(c.xml)) << c.caso;
}

TEST_F(GruposeSocial, EmpregadorPelaRaizDoCnpjOuPeloCpfInteiro)
{
    TIdeEmpregador cnpj;
    cnpj.tpInsc = TTpInsc(0);
    cnpj.nrInsc = QStringLiteral("12.345.678/0001-90");
    EXPECT_EQ(escreve({"CNPJ formatado", veS01_02_00, [&](TeSocialEvento &e) { e.WriteIdeEmpregador(cnpj); }, ""}),
              QStringLiteral("<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(QLatin1Char('\n')).toStdString();

    comp.Configuracoes.Geral.TipoEmpregador = tePessoaFisica;
    TIdeEmpregador cpf;
    cpf.tpInsc = TTpInsc(1);
    cpf.nrInsc = QStringLiteral("12345678909");
    EXPECT_EQ(escreve({"CPF", veS01_02_00, [&](TeSocialEvento &e) { e.WriteIdeEmpregador(cpf); }, ""}),
              QStringLiteral("<ideEmpregador><tpInsc>2</tpInsc><nrInsc>12345678909</nrInsc></ideEmpregador>"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Tamanho menor que o mínimo permitido")));
}

TEST_F(GruposeSocial, AliquotasDoRatEFap)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        int tpInscEstab; // ordinal: 0 is "1", 3 is "4"
        double fap;
        const char *nrProcRat; // nullptr: no RAT group
        const char *xml;
    };
    const Caso casos[] = {
        {"nada informado desde S-1", veS01_00_00, 0, 0, nullptr, ""},
        {"só o FAP", veS01_00_00, 0, 0.5, nullptr, "<aliqGilrat><fap>0.5000</fap></aliqGilrat>"},
        {"grupo do processo sem número", veS01_02_00, 0, 0.5, "",
         "<aliqGilrat><fap>0.5000</fap><procAdmJudRat><tpProc>1</tpProc><nrProc/></procAdmJudRat></aliqGilrat>"},
        {"processo do RAT", veS01_02_00, 0, 0, "12345678901234567",
         "<aliqGilrat><aliqRat>2</aliqRat><procAdmJudRat><tpProc>1</tpProc><nrProc>12345678901234567</nrProc>"
         "<codSusp>1</codSusp></procAdmJudRat></aliqGilrat>"},
        {"leiaute 02.05 escreve o RAT", ve02_05_00, 0, 0, nullptr, "<aliqGilrat><aliqRat>2</aliqRat></aliqGilrat>"},
        {"estabelecimento CAEPF", veS01_02_00, 3, 1.1, nullptr, "<aliqGilrat><fap>1.1000</fap></aliqGilrat>"},
    };
    TIdeEmpregador empregador;
    empregador.tpInsc = TTpInsc(0);
    for (const Caso &c : casos) {
        TAliqGilRat aliq;
        aliq.aliqRat = TAliqRat(1);
        aliq.fap = c.fap;
        if (c.nrProcRat) {
            aliq.procAdmJudRat().nrProc = QLatin1String(c.nrProcRat);
            if (*c.nrProcRat)
                aliq.procAdmJudRat().codSusp = QStringLiteral("1");
        }
        const QString xml = escreve({c.caso, c.versao, [&](TeSocialEvento &e) {
                                         e.WriteAliqGilrat(empregador, TTpInsc(c.tpInscEstab), aliq, QStringLiteral("aliqGilrat"));
                                     }, ""});
        EXPECT_EQ(xml, QLatin1String(c.xml)) << c.caso;
    }
}

TEST_F(GruposeSocial, AlertaDeMaisDe99Ocorrencias)
{
    for (int quantidade : {99, 100}) {
        escreve({"alerta", veS01_02_00, [&](TeSocialEvento &e) {
                     e.AlertaOcorrencias(QStringLiteral("ideProcessoIRRF"), QStringLiteral("Lista de Processos: ideProcessoIRRF"),
                                         quantidade);
                 }, ""});
        if (quantidade == 99) {
            EXPECT_TRUE(alertas.isEmpty());
        } else {
            ASSERT_EQ(alertas.size(), 1);
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Número de ocorrências maior que o máximo permitido - Máximo 99")));
            EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de Processos: ideProcessoIRRF")));
        }
    }
}

} // namespace
