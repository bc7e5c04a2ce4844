#include "esocial/component/KdxeSocial.h"
#include "esocial/model/eSocialEvento.h"

#include "tests/esocial/apoio_esocial.h"
#include "tests/esocial/exemplo_admissao.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kx::esocial;

namespace {

using GruposVinculo = teste::EscritaDeGrupos;

TEST_F(GruposVinculo, VinculoPorTipoDeEventoEVersao)
{
    struct Caso {
        const char *caso;
        TVersaoeSocial versao;
        int tipo;
        std::function<void(TVinculo &)> ajusta;
        QStringList presentes;
        QStringList ausentes;
    };
    const auto nada = [](TVinculo &) {};
    const Caso casos[] = {
        {"celetista sem CNPJ do sindicato", veS01_02_00, 2,
         [](TVinculo &v) { v.infoRegimeTrab().infoCeletista().cnpjSindCategProf.clear(); },
         {"<infoRegimeTrab></infoRegimeTrab>", "</remuneracao><duracao>"}, {"<infoCeletista>", "<horContratual>"}},
        {"celetista com jornada fixa semanal", veS01_02_00, 2, nada,
         {"<infoCeletista><dtAdm>2024-04-01</dtAdm><tpAdmissao>1</tpAdmissao><indAdmissao>1</indAdmissao>"
          "<tpRegJor>1</tpRegJor><natAtividade>1</natAtividade><dtBase>5</dtBase>"
          "<cnpjSindCategProf>11222333000181</cnpjSindCategProf><FGTS><dtOpcFGTS>2024-04-01</dtOpcFGTS></FGTS>"
          "</infoCeletista>",
          "</localTrabalho><horContratual><qtdHrsSem>44.00</qtdHrsSem><tpJornada>2</tpJornada><tmpParc>0</tmpParc>"
          "<horNoturno>N</horNoturno><dscJorn>Segunda a sexta, 8h as 17h</dscJorn></horContratual>"},
         {"<codCargo>", "<filiacaoSindical>"}},
        {"sem jornada fixa", veS01_02_00, 2,
         [](TVinculo &v) { v.infoRegimeTrab().infoCeletista().tpRegJor = TTpRegJor(1); }, {}, {"<horContratual>"}},
        {"mês-base 13", veS01_02_00, 2, [](TVinculo &v) { v.infoRegimeTrab().infoCeletista().dtBase = 13; },
         {"<natAtividade>1</natAtividade><cnpjSindCategProf>"}, {"<dtBase>"}},
        {"mês-base 12", veS01_02_00, 2, [](TVinculo &v) { v.infoRegimeTrab().infoCeletista().dtBase = 12; },
         {"<dtBase>12</dtBase>"}, {}},
        {"cargo pelo código em 02.05", ve02_05_00, 2, nada,
         {"<infoContrato><codCargo>AUX</codCargo><codCateg>101</codCateg><remuneracao>"}, {"<nmCargo>"}},
        {"recibo preliminar na admissão 02.05", ve02_05_00, 2,
         [](TVinculo &v) { v.nrRecInfPrelim = QStringLiteral("1.2.345"); },
         {"<tpRegPrev>1</tpRegPrev><nrRecInfPrelim>1.2.345</nrRecInfPrelim><cadIni>N</cadIni>"}, {}},
        {"recibo preliminar some no S-1", veS01_02_00, 2,
         [](TVinculo &v) { v.nrRecInfPrelim = QStringLiteral("1.2.345"); }, {}, {"<nrRecInfPrelim>"}},
        {"afastamento e desligamento e cessão", ve02_05_00, 2,
         [](TVinculo &v) {
             v.afastamento().dtIniAfast = QDate(2024, 3, 1);
             v.desligamento().dtDeslig = QDate(2024, 5, 1);
             v.cessao().dtIniCessao = QDate(2024, 4, 1);
         },
         {"<afastamento><dtIniAfast>2024-03-01</dtIniAfast><codMotAfast>01</codMotAfast></afastamento>"
          "<desligamento><dtDeslig>2024-05-01</dtDeslig></desligamento><cessao><dtIniCessao>2024-04-01</dtIniCessao></cessao>"
          "</vinculo>"},
         {}},
        {"cessão antes de 02.05", ve02_04_02, 2, [](TVinculo &v) { v.cessao().dtIniCessao = QDate(2024, 4, 1); }, {},
         {"<cessao>"}},
        {"contrato a prazo com cláusula", veS01_02_00, 2,
         [](TVinculo &v) {
             TDuracao &d = v.infoContrato().duracao();
             d.tpContr = TTpContr(1);
             d.dtTerm = QDate(2024, 6, 29);
             d.clauAssec = TSimNao(1);
         },
         {"<duracao><tpContr>2</tpContr><dtTerm>2024-06-29</dtTerm><clauAssec>N</clauAssec></duracao>"}, {}},
        {"duração não informada", veS01_02_00, 2, [](TVinculo &v) { v.infoContrato().duracao().tpContr = TTpContr(3); }, {},
         {"<duracao>"}},
        {"salário por tarefa sem valor", veS01_02_00, 2,
         [](TVinculo &v) {
             v.infoContrato().remuneracao().vrSalFx = 0;
             v.infoContrato().remuneracao().undSalFixo = TUndSalFixo(6);
             v.infoContrato().remuneracao().dscSalVar = QStringLiteral("Por peca");
         },
         {"<remuneracao><vrSalFx>0.00</vrSalFx><undSalFixo>7</undSalFixo><dscSalVar>Por peca</dscSalVar></remuneracao>"}, {}},
        {"sem salário", veS01_02_00, 2, [](TVinculo &v) { v.infoContrato().remuneracao().vrSalFx = 0; }, {},
         {"<remuneracao>"}},
        {"sucessão S-1", veS01_02_00, 2,
         [](TVinculo &v) {
             v.sucessaoVinc().nrInsc = QStringLiteral("99888777000166");
             v.sucessaoVinc().dtTransf = QDate(2024, 4, 1);
         },
         {"<sucessaoVinc><tpInsc>1</tpInsc><nrInsc>99888777000166</nrInsc><dtTransf>2024-04-01</dtTransf></sucessaoVinc>"},
         {}},
        {"sucessão 02.05", ve02_05_00, 2,
         [](TVinculo &v) {
             v.sucessaoVinc().nrInsc = QStringLiteral("99888777000166");
             v.sucessaoVinc().dtTransf = QDate(2024, 4, 1);
         },
         {"<sucessaoVinc><tpInscAnt>1</tpInscAnt><cnpjEmpregAnt>99888777000166</cnpjEmpregAnt>"}, {}},
    };
    for (const Caso &c : casos) {
        TVinculo v;
        teste::exemploVinculo(v);
        c.ajusta(v);
        const QString xml = escreve(c.versao, [&](TeSocialEvento &e) { e.WriteVinculo(v, c.tipo); });
        teste::confereTrechos(xml, c.caso, c.presentes, c.ausentes);
    }

    // A contract change carries only the social-security regime.
    TVinculo v;
    teste::exemploVinculo(v);
    v.afastamento().dtIniAfast = QDate(2024, 3, 1);
    v.mudancaCPF().cpfAnt = QStringLiteral("11122233344");
    for (TVersaoeSocial versao : {ve02_05_00, veS01_02_00})
        EXPECT_EQ(escreve(versao, [&](TeSocialEvento &e) { e.WriteVinculo(v, 3); }),
                  QStringLiteral("<vinculo><tpRegPrev>1</tpRegPrev></vinculo>"));
}

TEST_F(GruposVinculo, EstatutarioPelaDataDaVersao)
{
    TInfoEstatutario s;
    s.tpProv = TTpProv(0);
    s.dtExercicio = QDate(2024, 2, 1);
    s.tpPlanRP = TTpPlanRP(1);
    s.indAbonoPerm = TSimNaoFacultativo(2);
    s.dtIniAbono = QDate(2024, 3, 1);
    EXPECT_EQ(escreve(ve02_04_02, [&](TeSocialEvento &e) { e.WriteInfoEstatutario(s); }), QString());
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteInfoEstatutario(s); }),
              QStringLiteral("<infoEstatutario><indProvim>1</indProvim><tpProv>1</tpProv><dtNomeacao/>"
                             "<dtExercicio>2024-02-01</dtExercicio><tpPlanRP>1</tpPlanRP></infoEstatutario>"));
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoEstatutario(s); }),
              QStringLiteral("<infoEstatutario><tpProv>1</tpProv><dtExercicio>2024-02-01</dtExercicio><tpPlanRP>1</tpPlanRP>"
                             "<indAbonoPerm>N</indAbonoPerm><dtIniAbono>2024-03-01</dtIniAbono></infoEstatutario>"));
    s.dtNomeacao = QDate(2024, 1, 10);
    s.infoDecJud().nrProcJud = QStringLiteral("12345");
    EXPECT_TRUE(escreve(ve02_04_02, [&](TeSocialEvento &e) { e.WriteInfoEstatutario(s); })
                    .endsWith(QLatin1String("<tpPlanRP>1</tpPlanRP><infoDecJud><nrProcJud>12345</nrProcJud></infoDecJud>"
                                            "</infoEstatutario>")));
    s.tpPlanRP = TTpPlanRP(-1);
    EXPECT_FALSE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoEstatutario(s); })
                     .contains(QLatin1String("tpPlanRP")));
}

TEST_F(GruposVinculo, ListasComLimite)
{
    // Trainings: only the layout's codes are written; the alert counts the whole list.
    TInfoContrato contrato;
    for (int codigo : {1006, 2000, 3719})
        contrato.treiCap().Add().codTreiCap = codigo;
    TInfoRegimeTrab regime;
    QString xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTreiCap(contrato.treiCap.get()); });
    EXPECT_EQ(xml, QStringLiteral("<treiCap><codTreiCap>1006</codTreiCap></treiCap><treiCap><codTreiCap>3719</codTreiCap></treiCap>"));
    EXPECT_TRUE(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteInfoContrato(contrato, 2, regime); })
                    .endsWith(QLatin1String("<codTreiCap>3719</codTreiCap></treiCap></infoContrato>")));
    EXPECT_FALSE(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteInfoContrato(contrato, 2, regime); })
                     .contains(QLatin1String("treiCap")));
    TtreiCapCollection muitos;
    for (int i = 0; i < 100; ++i)
        muitos.Add().codTreiCap = 2000;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTreiCap(muitos); }), QString());
    EXPECT_EQ(alertas.filter(QStringLiteral("Máximo 99")).size(), 1);

    // Union memberships: three written, one alert.
    TFiliacaoSindical filiacoes;
    for (const char *cnpj : {"11111111000191", "22222222000191", "33333333000191"})
        filiacoes.Add().cnpjSindTrab = QLatin1String(cnpj);
    xml = escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteFiliacaoSindical(filiacoes); });
    EXPECT_EQ(xml.count(QLatin1String("<filiacaoSindical><cnpjSindTrab>")), 3);
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 2")));
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Lista de Filiação Sindical")));

    // Substituted workers: ten written, one alert.
    TIdeTrabSubstituidoCollection substituidos;
    for (int i = 0; i < 10; ++i)
        substituidos.Add().cpfTrabSubst = QStringLiteral("1234567890%1").arg(i);
    xml = escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteIdeTrabSubstituido(substituidos); });
    EXPECT_EQ(xml.count(QLatin1String("<ideTrabSubstituido>")), 10);
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Máximo 9")));
}

TEST_F(GruposVinculo, TrabalhoTemporarioEAprendiz)
{
    TTrabTemporario t;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTrabTemporario(t); }), QString());
    t.hipLeg = 1;
    t.justContr = QStringLiteral("Ferias");
    t.ideEstabVinc().tpInsc = TTpInsc(0);
    t.ideEstabVinc().nrInsc = QStringLiteral("12345678000190");
    t.ideTomadorServ().tpInsc = TTpInsc(0);
    t.ideTomadorServ().nrInsc = QStringLiteral("99888777000166");
    t.ideTomadorServ().ideEstabVinc().tpInsc = TTpInsc(0);
    t.ideTomadorServ().ideEstabVinc().nrInsc = QStringLiteral("99888777000247");
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTrabTemporario(t); }),
              QStringLiteral("<trabTemporario><hipLeg>1</hipLeg><justContr>Ferias</justContr><ideEstabVinc><tpInsc>1</tpInsc>"
                             "<nrInsc>12345678000190</nrInsc></ideEstabVinc></trabTemporario>"));
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteTrabTemporario(t); }),
              QStringLiteral("<trabTemporario><hipLeg>1</hipLeg><justContr>Ferias</justContr><ideTomadorServ><tpInsc>1</tpInsc>"
                             "<nrInsc>99888777000166</nrInsc><ideEstabVinc><tpInsc>1</tpInsc><nrInsc>99888777000247</nrInsc>"
                             "</ideEstabVinc></ideTomadorServ></trabTemporario>"));

    TAprend a;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteAprend(a); }), QString());
    a.indAprend = TIndAprend(1);
    a.cnpjEntQual = QStringLiteral("44555666000177");
    a.tpInsc = TTpInsc(0);
    a.nrInsc = QStringLiteral("12345678000190");
    EXPECT_EQ(escreve(veS01_01_00, [&](TeSocialEvento &e) { e.WriteAprend(a); }),
              QStringLiteral("<aprend><tpInsc>1</tpInsc><nrInsc>12345678000190</nrInsc></aprend>"));
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteAprend(a); }),
              QStringLiteral("<aprend><indAprend>2</indAprend><cnpjEntQual>44555666000177</cnpjEntQual><tpInsc>1</tpInsc>"
                             "<nrInsc>12345678000190</nrInsc></aprend>"));
}

TEST_F(GruposVinculo, LocalHorarioESituacoes)
{
    TLocalTrabalho vazio;
    for (TVersaoeSocial v : {ve02_04_01, veS01_02_00})
        EXPECT_EQ(escreve(v, [&](TeSocialEvento &e) { e.WriteLocalTrabalho(vazio); }),
                  QStringLiteral("<localTrabalho></localTrabalho>"));

    TLocalTrabalho dom;
    for (TBrasil *b : {static_cast<TBrasil *>(&dom.localTrabDom()), static_cast<TBrasil *>(&dom.localTempDom())}) {
        b->tpLograd = QStringLiteral("R");
        b->dscLograd = QStringLiteral("A");
        b->nrLograd = QStringLiteral("1");
        b->complemento = QStringLiteral("Casa");
        b->cep = QStringLiteral("29010000");
        b->codMunic = 3205309;
        b->uf = QStringLiteral("ES");
    }
    const QString endereco = QStringLiteral("<tpLograd>R</tpLograd><dscLograd>A</dscLograd><nrLograd>1</nrLograd>"
                                            "<%1>Casa</%1><cep>29010000</cep><codMunic>3205309</codMunic><uf>ES</uf>");
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteLocalTrabalho(dom); }),
              QStringLiteral("<localTrabalho><localTrabDom>") + endereco.arg(QLatin1String("complemento"))
                  + QStringLiteral("</localTrabDom></localTrabalho>"));
    EXPECT_EQ(escreve(veS01_00_00, [&](TeSocialEvento &e) { e.WriteLocalTrabalho(dom); }),
              QStringLiteral("<localTrabalho><localTempDom>") + endereco.arg(QLatin1String("complemento"))
                  + QStringLiteral("</localTempDom></localTrabalho>"));
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteLocalTrabInterm(dom.localTrabDom()); }),
              QStringLiteral("<localTrabInterm>") + endereco.arg(QLatin1String("complem")) + QStringLiteral("</localTrabInterm>"));

    // A kind of working day the version lacks: warned and written.
    struct CasoJornada {
        TVersaoeSocial versao;
        int tpJornada; // ordinal
        const char *codigo;
        const char *aviso; // nullptr: none
    };
    const CasoJornada jornadas[] = {
        {ve02_05_00, 4, "5", "Atenção! Tipo de Jornada não existe na versão ve02_05_00"},
        {veS01_00_00, 0, "1", "Atenção! Tipo de Jornada não existe na versão veS01_00_00"},
        {ve02_05_00, 0, "1", nullptr},
        {veS01_02_00, 4, "5", nullptr},
    };
    for (const CasoJornada &c : jornadas) {
        THorContratual h;
        h.tpJornada = TTpJornada(c.tpJornada);
        const QString xml = escreve(c.versao, [&](TeSocialEvento &e) { e.WriteHorContratual(h); });
        EXPECT_TRUE(xml.contains(QStringLiteral("<tpJornada>%1</tpJornada>").arg(QLatin1String(c.codigo)))) << c.codigo;
        if (c.aviso) {
            ASSERT_EQ(alertas.size(), 1) << c.codigo;
            EXPECT_TRUE(alertas.first().contains(QString::fromUtf8(c.aviso)));
            EXPECT_TRUE(alertas.first().contains(QLatin1String("tpJornada")));
        } else {
            EXPECT_TRUE(alertas.isEmpty()) << c.codigo << alertas.join(QLatin1Char('\n')).toStdString();
        }
    }
    THorContratual h;
    h.tpJornada = TTpJornada(7); // "9"
    h.dscTpJorn = QStringLiteral("Escala 12x36");
    h.horario().Add().codHorContrat = QStringLiteral("H1");
    EXPECT_EQ(escreve(ve02_05_00, [&](TeSocialEvento &e) { e.WriteHorContratual(h); }),
              QStringLiteral("<horContratual><tpJornada>9</tpJornada><dscTpJorn>Escala 12x36</dscTpJorn><tmpParc>0</tmpParc>"
                             "<horario><dia>1</dia><codHorContrat>H1</codHorContrat></horario></horContratual>"));

    // The leave's code is longer than the writer's size: one alert naming it, written whole.
    TAfastamento af;
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteAfastamento(af); }), QString());
    af.dtIniAfast = QDate(2024, 3, 1);
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteAfastamento(af); }),
              QStringLiteral("<afastamento><dtIniAfast>2024-03-01</dtIniAfast><codMotAfast>01</codMotAfast></afastamento>"));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas.first().contains(QStringLiteral("Tamanho maior que o máximo permitido [01]")));

    // The quarantine left the layout with veS01_01_00.
    TQuarentena q;
    q.dtFimQuar = QDate(2024, 8, 1);
    EXPECT_EQ(escreve(veS01_00_00, [&](TeSocialEvento &e) { e.WriteQuarentena(q); }),
              QStringLiteral("<quarentena><dtFimQuar>2024-08-01</dtFimQuar></quarentena>"));
    for (TVersaoeSocial v : {veS01_01_00, veS01_02_00})
        EXPECT_EQ(escreve(v, [&](TeSocialEvento &e) { e.WriteQuarentena(q); }), QString()) << v;

    TtransfDom t;
    t.cpfSubstituido = QStringLiteral("12345678909");
    t.dtTransf = QDate(2024, 4, 1);
    EXPECT_EQ(escreve(veS01_02_00, [&](TeSocialEvento &e) { e.WriteTransfDom(t); }),
              QStringLiteral("<transfDom><cpfSubstituido>12345678909</cpfSubstituido><dtTransf>2024-04-01</dtTransf></transfDom>"));
}

} // namespace
