#include "esocial/events/S2206.h"
#include "esocial/events/S2220.h"
#include "esocial/events/S2230.h"
#include "esocial/events/S2240.h"
#include "esocial/events/S2299.h"
#include "esocial/model/eSocialCommon.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace kx::esocial;

namespace {

TEST(RegistroseSocial, TrabalhadorNasceComSeusNoveGrupos)
{
    TTrabalhador trab;
    // Each group is there and belongs to this record alone.
    const void *grupos[] = {&trab.nascimento(), &trab.documentos(), &trab.endereco(), &trab.trabEstrangeiro(),
                            &trab.infoDeficiencia(), &trab.dependente(), &trab.aposentadoria(),
                            &trab.contato(), &trab.trabImig()};
    for (std::size_t i = 0; i < std::size(grupos); ++i)
        for (std::size_t j = i + 1; j < std::size(grupos); ++j)
            EXPECT_NE(grupos[i], grupos[j]);
    EXPECT_EQ(trab.dependente().Count(), 0);
    EXPECT_EQ(&trab.nascimento(), &trab.nascimento());

    trab.documentos().CTPS().nrCtps = QStringLiteral("1234567");
    trab.endereco().brasil().cep = QStringLiteral("01001000");
    EXPECT_EQ(trab.documentos().CTPS().nrCtps, QStringLiteral("1234567"));
    EXPECT_EQ(trab.endereco().brasil().cep, QStringLiteral("01001000"));
    EXPECT_TRUE(trab.endereco().exterior().nmCid.isEmpty());
}

TEST(RegistroseSocial, GrupoOpcionalSoExisteDepoisDePedido)
{
    TideEstabLotItem item;
    EXPECT_EQ(item.detVerbas().Count(), 0);
    EXPECT_FALSE(item.HasInfoSaudeColet());
    EXPECT_FALSE(item.HasInfoAgNocivo());
    EXPECT_FALSE(item.HasInfoSimples());

    TInfoAgNocivo &primeiro = item.infoAgNocivo();
    primeiro.grauExp = TGrauExp(3);
    EXPECT_TRUE(item.HasInfoAgNocivo());
    EXPECT_EQ(&item.infoAgNocivo(), &primeiro);
    EXPECT_EQ(int(item.infoAgNocivo().grauExp), 3);
    EXPECT_FALSE(item.HasInfoSaudeColet());
    EXPECT_FALSE(item.HasInfoSimples());

    struct Caso {
        const char *registro;
        bool antes;
        bool depois;
    };
    TAliqGilRat aliq;
    TInfoContrato contrato;
    TVerbasResc verbas;
    TInfoRRA rra;
    TRemunPerCollectionItem remun;
    const Caso casos[] = {
        {"procAdmJudRat", aliq.HasProcAdmJudRat(), (aliq.procAdmJudRat(), aliq.HasProcAdmJudRat())},
        {"procAdmJudFap", aliq.HasProcAdmJudFap(), (aliq.procAdmJudFap(), aliq.HasProcAdmJudFap())},
        {"treiCap", contrato.HasTreiCap(), (contrato.treiCap(), contrato.HasTreiCap())},
        {"infoMV", verbas.HasInfoMV(), (verbas.infoMV(), verbas.HasInfoMV())},
        {"despProcJud", rra.HasDespProcJud(), (rra.despProcJud(), rra.HasDespProcJud())},
        {"ideAdv", rra.HasIdeAdv(), (rra.ideAdv(), rra.HasIdeAdv())},
        {"infoSaudeColet", remun.HasInfoSaudeColet(), (remun.infoSaudeColet(), remun.HasInfoSaudeColet())},
    };
    for (const Caso &c : casos) {
        EXPECT_FALSE(c.antes) << c.registro;
        EXPECT_TRUE(c.depois) << c.registro;
    }
}

TEST(RegistroseSocial, ListaAcrescentaEmOrdemEGuardaCadaItem)
{
    TRubricaCollection rubricas;
    TRubricaCollectionItem &a = rubricas.Add();
    a.codRubr = QStringLiteral("1000");
    TRubricaCollectionItem &b = rubricas.New();
    b.codRubr = QStringLiteral("2000");
    ASSERT_EQ(rubricas.Count(), 2);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(&rubricas.Items(0), &a);
    EXPECT_EQ(&rubricas.Items(1), &b);
    EXPECT_EQ(rubricas.Items(1).codRubr, QStringLiteral("2000"));
    EXPECT_THROW(rubricas.Items(2), std::out_of_range);
    EXPECT_THROW(rubricas.Items(-1), std::out_of_range);

    TideEstabLotCollection estabs;
    estabs.Add().detVerbas().Add().vrRubr = 1500.25;
    EXPECT_DOUBLE_EQ(estabs.Items(0).detVerbas().Items(0).vrRubr, 1500.25);
    rubricas.Clear();
    EXPECT_EQ(rubricas.Count(), 0);
}

TEST(RegistroseSocial, ValoresIniciais)
{
    TIdeEmpregador ide;
    EXPECT_FALSE(ide.InscricaoCompleta);
    EXPECT_EQ(int(ide.tpInsc), 0);
    TTrabalhador trab;
    EXPECT_EQ(trab.estCiv, 0);
    EXPECT_TRUE(trab.nascimento().dtNascto.isNull());
    TVinculo vinculo;
    EXPECT_EQ(vinculo.infoContrato().observacoes().Count(), 0);
    EXPECT_FALSE(vinculo.infoContrato().HasTreiCap());
    EXPECT_EQ(vinculo.infoRegimeTrab().infoCeletista().trabTemporario().ideTrabSubstituido().Count(), 0);
}

// Built also under the address sanitizer: a sub-record freed twice, or one
// created and never freed, fails the run.
TEST(RegistroseSocial, LiberaSoOQueFoiCriado)
{
    {
        TideEstabLotItem item;
        item.infoSaudeColet();
        item.infoAgNocivo();
        item.infoSimples();
        item.detVerbas().Add();
    }
    {
        TInfoRRA rra; // no getter called
        rra.nrProcRRA = QStringLiteral("0001234");
    }
    {
        auto lista = std::make_unique<TideEstabLotCollection>();
        lista->Add().infoAgNocivo();
        lista->Add();
        lista->Items(1).infoSimples();
        TVerbasResc verbas;
        verbas.procJudTrab().New().nrProcJud = QStringLiteral("1");
        verbas.infoMV().remunOutrEmpr();
    }
    TAliqGilRat aliq;
    aliq.procAdmJudFap().nrProc = QStringLiteral("123");
    EXPECT_FALSE(aliq.HasProcAdmJudRat());
    EXPECT_TRUE(aliq.HasProcAdmJudFap());
}

// The groups of the contract change, the examination and the leave: what the
// constructor creates is there at once, what waits for its getter is not, and
// the address sanitizer sees each freed once.
TEST(RegistroseSocial, GruposDaAlteracaoDoExameEDoAfastamento)
{
    {
        TAltContratual alt;
        EXPECT_FALSE(alt.infoContrato().HasServPubl());
        EXPECT_EQ(alt.infoContrato().observacoes().Count(), 0);
        alt.infoContrato().servPubl().mtvAlter = TMtvAlter(3);
        alt.infoContrato().treiCap().Add().codTreiCap = 1006;
        alt.infoRegimeTrab().infoEstatutario().infoDecJud().nrProcJud = QStringLiteral("1");
        EXPECT_TRUE(alt.infoContrato().HasServPubl());
        TInfoContrato &base = alt.infoContrato();
        EXPECT_TRUE(base.HasTreiCap());
    }
    {
        TAso aso;
        TExameCollectionItem &exame = aso.exame().Add();
        EXPECT_EQ(int(exame.ordExame), kValores<TOrdExame>); // not informed
        EXPECT_EQ(int(exame.indResult), kValores<TIndResult>);
        EXPECT_EQ(int(aso.resAso), kValores<TResAso>);
        aso.medico().nmMed = QStringLiteral("Joao");
    }
    {
        TinfoAfastamento info;
        TiniAfastamento &ini = info.iniAfastamento();
        EXPECT_EQ(int(ini.infoMesmoMtv), 0); // "S"
        EXPECT_EQ(int(ini.tpAcidTransito), 0); // "1"
        EXPECT_FALSE(ini.HasInfoAtestado());
        TinfoAtestadoItem &atestado = ini.infoAtestado().Add();
        EXPECT_FALSE(atestado.HasEmitente());
        atestado.emitente().nmEmit = QStringLiteral("Joao");
        ini.infoAtestado().Add();
        EXPECT_TRUE(ini.HasInfoAtestado());
        EXPECT_TRUE(ini.infoAtestado().Items(0).HasEmitente());
        EXPECT_FALSE(ini.infoAtestado().Items(1).HasEmitente());
        EXPECT_EQ(info.infoRetif().origRetif, 0);
    }
}

// The protective equipment list exists only once asked for, so that an agent
// without one writes neither the list nor its complement.
TEST(RegistroseSocial, ListaDeEpiSoDepoisDePedida)
{
    TinfoExpRisco info;
    TAgNocCollectionItem &agente = info.agNoc().Add();
    EXPECT_FALSE(agente.epcEpi().HasEpi());
    EXPECT_EQ(int(agente.epcEpi().epiCompl().medProtecao), 0); // not informed
    agente.epcEpi().epi();
    EXPECT_TRUE(agente.epcEpi().HasEpi());
    EXPECT_EQ(agente.epcEpi().epi().Count(), 0);
    agente.epcEpi().epi().Add().caEPI = QStringLiteral("12345");
    EXPECT_FALSE(info.agNoc().Add().epcEpi().HasEpi());
    EXPECT_EQ(info.respReg().Count(), 0);
}

// The dismissal's severance amounts and intermittent days exist only once
// asked for; the loan list takes its items like every other list.
TEST(RegistroseSocial, DesligamentoCriaVerbasSoQuandoPedidas)
{
    TInfoDeslig deslig;
    EXPECT_EQ(deslig.qtdDiasInterm, -1);
    EXPECT_EQ(int(deslig.pensAlim), 0);
    EXPECT_FALSE(deslig.HasVerbasResc());
    EXPECT_FALSE(deslig.HasInfoInterm());
    deslig.consigFGTS().New().nrContr = QStringLiteral("123");
    EXPECT_EQ(deslig.consigFGTS().Count(), 1);
    TDMDevCollectionItemS2299 &dm = deslig.verbasResc().dmDev().Add();
    EXPECT_TRUE(deslig.HasVerbasResc());
    EXPECT_FALSE(dm.HasInfoPerApur());
    EXPECT_FALSE(dm.HasInfoPerAnt());
    EXPECT_FALSE(dm.HasInfoRRA());
    dm.infoPerAnt().ideADC().Add().idePeriodo().Add().ideEstabLot().Add();
    dm.infoRRA().ideAdv().New();
    dm.infoTrabInterm().New();
    deslig.verbasResc().infoMV().remunOutrEmpr().New();
    deslig.infoInterm().New().dia = 3;
    EXPECT_TRUE(dm.HasInfoPerAnt());
    EXPECT_FALSE(dm.HasInfoPerApur());
}

} // namespace
