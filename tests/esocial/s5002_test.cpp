#include "esocial/returns/S5002.h"

#include "tests/esocial/apoio_retornos.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

// The totalisers' class names repeat: each test file reads one scope.
namespace teste_s5002 {

using namespace kx::esocial::s5002;
using kx::esocial::teste::errosNoSchema;
using kx::esocial::teste::retornoDeTeste;

namespace {

QString s5002S12()
{
    return retornoDeTeste(QStringLiteral("S5002-S1.2.xml"));
}

// Up to 02.05: per worker category.
const char *const kPorCategoria = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtIrrfBenef/%1"><evtIrrfBenef Id="ID1123456780000002020031512000000001">
<ideEvento><nrRecArqBase>1.1.0000000000000000088</nrRecArqBase><IndApuracao>2</IndApuracao><perApur>2020</perApur></ideEvento>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTrabalhador><cpfTrab>11144477735</cpfTrab>
<infoDep><vrDedDep>379.18</vrDedDep></infoDep>
<infoIrrf><codCateg>101</codCateg><indResBr>S</indResBr>
<basesIrrf><tpValor>11</tpValor><valor>5000.00</valor></basesIrrf><basesIrrf><tpValor>12</tpValor><valor>416.67</valor></basesIrrf>
<irrf><tpCR>056107</tpCR><vrIrrfDesc>505.64</vrIrrfDesc></irrf>
</infoIrrf>
<infoIrrf><codCateg>701</codCateg><indResBr>N</indResBr>
<basesIrrf><tpValor>11</tpValor><valor>1000.00</valor></basesIrrf>
<idePgtoExt><idePais><codPais>063</codPais><indNIF>1</indNIF><nifBenef>20-1</nifBenef></idePais><endExt><dscLograd>Av. Corrientes</dscLograd><nmCid>Buenos Aires</nmCid></endExt></idePgtoExt>
</infoIrrf>
</ideTrabalhador></evtIrrfBenef></eSocial>)";

// From S-1.0: per payment statement; the same content read by each layout.
const char *const kPorDemonstrativo = R"(<eSocial xmlns="http://www.esocial.gov.br/schema/evt/evtIrrfBenef/%1"><evtIrrfBenef Id="ID1123456780000002023061512000000001">
<ideEvento><nrRecArqBase>1.1.0000000000000000099</nrRecArqBase><indApuracao>2</indApuracao><perApur>2023-05</perApur></ideEvento>
<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>
<ideTrabalhador><cpfBenef>11144477735</cpfBenef>
<dmDev><perRef>2023-05</perRef><ideDmDev>D1</ideDmDev><tpPgto>1</tpPgto><dtPgto>2023-06-05</dtPgto><codCateg>101</codCateg>
<infoIR><tpInfoIR>11</tpInfoIR><valor>4000.00</valor></infoIR>
<infoIR><tpInfoIR>41</tpInfoIR><valor>100.00</valor><infoProcJudRub><nrProc>00011112220235010001</nrProc><ufVara>RJ</ufVara><codMunic>3304557</codMunic><idVara>3</idVara></infoProcJudRub></infoIR>
<totApurMen><CRMen>056107</CRMen><vlrCRMen>263.87</vlrCRMen><vlrCRMenSusp>12.34</vlrCRMenSusp></totApurMen>
<totApurDia><perApurDia>07</perApurDia><CRDia>047301</CRDia><vlrCRDia>5.00</vlrCRDia><vlrCRDiaSusp>1.50</vlrCRDiaSusp></totApurDia>
<infoRRA><tpProcRRA>1</tpProcRRA><descRRA>RRA</descRRA><qtdMesesRRA>12.5</qtdMesesRRA></infoRRA>
<infoPgtoExt><paisResidExt>063</paisResidExt><indNIF>2</indNIF><frmTribut>30</frmTribut></infoPgtoExt>
</dmDev>
</ideTrabalhador></evtIrrfBenef></eSocial>)";

} // namespace

TEST(S5002, GruposConformeOLeiaute)
{
    const struct {
        const char *modelo, *versaoTexto;
        TVersaoeSocial versao;
        const char *cpfTrab, *cpfBenef, *indApuracao;
        int infoIrrf;
        bool dmDev;
        double vlrCRMenSusp, vlrCRDiaSusp;
        bool processos, rra, exterior;
    } casos[] = {
        {kPorCategoria, "v02_05_00", ve02_05_00, "11144477735", "", "2", 2, false, 0, 0, false, false, false},
        {kPorDemonstrativo, "v_S_01_00_00", veS01_00_00, "", "11144477735", "1", 0, true, 12.34, 1.50, false, false, false},
        {kPorDemonstrativo, "v_S_01_01_00", veS01_01_00, "", "11144477735", "1", 0, true, 12.34, 1.50, false, false, false},
        {kPorDemonstrativo, "v_S_01_02_00", veS01_02_00, "", "11144477735", "1", 0, true, 0, 0, true, true, true},
    };
    for (const auto &c : casos) {
        TS5002 s;
        s.evtIrrfBenef.Leitor.Arquivo = QString::fromUtf8(c.modelo).arg(QLatin1String(c.versaoTexto));
        EXPECT_TRUE(s.evtIrrfBenef.ReadXml()) << c.versaoTexto;
        const TEvtIrrfBenef &e = s.evtIrrfBenef;
        EXPECT_EQ(e.Versao, c.versao);
        EXPECT_EQ(e.ideTrabalhador.cpfTrab, QLatin1String(c.cpfTrab)) << c.versaoTexto;
        EXPECT_EQ(e.ideTrabalhador.cpfBenef, QLatin1String(c.cpfBenef)) << c.versaoTexto;
        EXPECT_EQ(IndApuracaoParaTexto(e.ideEvento.indApuracao), QLatin1String(c.indApuracao)) << c.versaoTexto;
        EXPECT_EQ(e.infoIrrf.Count(), c.infoIrrf) << c.versaoTexto;
        ASSERT_EQ(e.ideTrabalhador.HasDmDev(), c.dmDev) << c.versaoTexto;
        if (!c.dmDev)
            continue;
        ASSERT_EQ(e.ideTrabalhador.dmDev.get().Count(), 1);
        const TdmDevCollectionItem &d = e.ideTrabalhador.dmDev.get().Items(0);
        EXPECT_EQ(d.ideDmDev, QStringLiteral("D1"));
        EXPECT_EQ(d.dtPgto, QDate(2023, 6, 5));
        ASSERT_EQ(d.infoIR.get().Count(), 2);
        EXPECT_EQ(d.infoIR.get().Items(1).tpInfoIR, 41);
        EXPECT_EQ(d.infoIR.get().Items(1).HasInfoProcJudRub(), c.processos) << c.versaoTexto;
        ASSERT_EQ(d.totApurMen.get().Count(), 1);
        EXPECT_DOUBLE_EQ(d.totApurMen.get().Items(0).vlrCRMen, 263.87);
        EXPECT_DOUBLE_EQ(d.totApurMen.get().Items(0).vlrCRMenSusp, c.vlrCRMenSusp) << c.versaoTexto;
        EXPECT_EQ(d.totApurDia.get().Items(0).perApurDia, 7);
        EXPECT_DOUBLE_EQ(d.totApurDia.get().Items(0).vlrCRDiaSusp, c.vlrCRDiaSusp) << c.versaoTexto;
        EXPECT_EQ(d.HasInfoRRA(), c.rra) << c.versaoTexto;
        EXPECT_EQ(d.HasInfoPgtoExt(), c.exterior) << c.versaoTexto;
        if (c.rra) {
            EXPECT_DOUBLE_EQ(d.infoRRA.get().qtdMesesRRA, 12.5);
            EXPECT_EQ(d.infoPgtoExt.get().paisResidExt, 63);
            EXPECT_EQ(d.infoPgtoExt.get().frmTribut, 30);
            EXPECT_EQ(d.infoIR.get().Items(1).infoProcJudRub.get().Items(0).codMunic, 3304557);
        }
    }
}

TEST(S5002, PorCategoriaAte0205)
{
    TS5002 s;
    s.SetXml(QString::fromUtf8(kPorCategoria).arg(QStringLiteral("v02_05_00")));
    const TEvtIrrfBenef &e = s.evtIrrfBenef;
    EXPECT_DOUBLE_EQ(e.infoDep.vrDedDep, 379.18);
    ASSERT_EQ(e.infoIrrf.Count(), 2);
    const TInfoIrrfCollectionItem &i1 = e.infoIrrf.Items(0);
    EXPECT_EQ(i1.codCateg, 101);
    EXPECT_EQ(i1.indResBr, QStringLiteral("S"));
    ASSERT_EQ(i1.basesIrrf.Count(), 2);
    EXPECT_EQ(i1.basesIrrf.Items(1).tpValor, 12);
    EXPECT_DOUBLE_EQ(i1.basesIrrf.Items(1).valor, 416.67);
    ASSERT_EQ(i1.irrf.Count(), 1);
    EXPECT_EQ(i1.irrf.Items(0).tpCR, QStringLiteral("056107"));
    EXPECT_DOUBLE_EQ(i1.irrf.Items(0).vrIrrfDesc, 505.64);
    EXPECT_TRUE(i1.idePgtoExt.idePais.codPais.isEmpty());
    const TInfoIrrfCollectionItem &i2 = e.infoIrrf.Items(1);
    EXPECT_EQ(i2.irrf.Count(), 0);
    EXPECT_EQ(i2.idePgtoExt.idePais.codPais, QStringLiteral("063"));
    EXPECT_EQ(IndNIFParaTexto(i2.idePgtoExt.idePais.indNIF), QStringLiteral("1"));
    EXPECT_EQ(i2.idePgtoExt.endExt.nmCid, QStringLiteral("Buenos Aires"));
    EXPECT_FALSE(e.ideTrabalhador.HasInfoIRComplem());
}

TEST(S5002, DemonstrativosEComplementoDoLeiauteS12)
{
    const QString xml = s5002S12();
    ASSERT_EQ(errosNoSchema(xml, QStringLiteral("evtIrrfBenef-v_S_01_02_00.xsd")), QStringList());
    TS5002 s;
    s.SetXml(xml);
    const TEvtIrrfBenef &e = s.evtIrrfBenef;
    EXPECT_TRUE(s.GetErroLeitura().isEmpty());
    EXPECT_EQ(e.Versao, veS01_02_00);
    EXPECT_EQ(e.ideEvento.nrRecArqBase, QStringLiteral("1.2.0000000000333444555"));

    // Two statements in document order, each with its own lists.
    const TdmDevCollection &dm = e.ideTrabalhador.dmDev.get();
    ASSERT_EQ(dm.Count(), 2);
    EXPECT_EQ(dm.Items(0).ideDmDev, QStringLiteral("FOLHA-02"));
    EXPECT_EQ(dm.Items(1).ideDmDev, QStringLiteral("FERIAS-01"));
    EXPECT_EQ(dm.Items(0).infoIR.get().Count(), 2);
    EXPECT_DOUBLE_EQ(dm.Items(0).infoIR.get().Items(1).valor, -120.50);
    EXPECT_EQ(dm.Items(0).infoIR.get().Items(1).infoProcJudRub.get().Items(0).ufVara, QStringLiteral("SP"));
    EXPECT_EQ(dm.Items(1).infoIR.get().Count(), 1);
    EXPECT_DOUBLE_EQ(dm.Items(1).infoIR.get().Items(0).valor, 800.00);
    EXPECT_FALSE(dm.Items(1).HasTotApurMen());
    EXPECT_FALSE(dm.Items(1).HasInfoRRA());

    const TInfoRRA &rra = dm.Items(0).infoRRA.get();
    EXPECT_EQ(TpProcRRAParaTexto(rra.tpProcRRA), QStringLiteral("2"));
    EXPECT_EQ(rra.descRRA, QStringLiteral("Diferencas salariais"));
    EXPECT_DOUBLE_EQ(rra.qtdMesesRRA, 12.5);
    EXPECT_DOUBLE_EQ(rra.despProcJud.get().vlrDespAdvogados, 900.00);
    ASSERT_EQ(rra.ideAdv.get().Count(), 2);
    EXPECT_EQ(TpInscricaoParaTexto(rra.ideAdv.get().Items(0).tpInsc), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(rra.ideAdv.get().Items(1).vlrAdv, 300.00);
    const s5002::TInfoPgtoExt &ext = dm.Items(0).infoPgtoExt.get();
    EXPECT_EQ(ext.nifBenef, QStringLiteral("20-12345678-9"));
    EXPECT_EQ(ext.endExt().endCidade, QStringLiteral("Buenos Aires"));
    EXPECT_EQ(ext.endExt().endCodPostal, QStringLiteral("C1043"));

    // The complement stands once after the statements and is read once.
    ASSERT_TRUE(e.ideTrabalhador.HasInfoIRComplem());
    const s5002::TinfoIRComplem &c = e.ideTrabalhador.infoIRComplem.get();
    EXPECT_EQ(c.dtLaudo, QDate(2023, 8, 1));
    const TinfoDepCollection &deps = c.ideDep.get();
    ASSERT_EQ(deps.Count(), 2);
    EXPECT_EQ(deps.Items(0).nome, QStringLiteral("Ana Souza"));
    EXPECT_EQ(SimNaoFacultativoParaTexto(deps.Items(0).depIRRF), QStringLiteral("S"));
    EXPECT_EQ(SimNaoFacultativoParaTexto(deps.Items(1).depIRRF), QString());
    EXPECT_EQ(TpDepParaTexto(deps.Items(1).tpDep), QStringLiteral("99"));
    EXPECT_EQ(deps.Items(1).descrDep, QStringLiteral("Enteado sob guarda"));

    const TinfoIRCRCollection &cr = c.infoIRCR.get();
    ASSERT_EQ(cr.Count(), 2);
    EXPECT_EQ(cr.Items(0).dedDepen.get().Count(), 1);
    EXPECT_DOUBLE_EQ(cr.Items(0).dedDepen.get().Items(0).vlrDedDep, 189.59);
    ASSERT_EQ(cr.Items(0).previdCompl.get().Count(), 1);
    EXPECT_EQ(TpPrevParaTexto(cr.Items(0).previdCompl.get().Items(0).tpPrev), QStringLiteral("2"));
    EXPECT_FALSE(cr.Items(0).HasPenAlim());
    EXPECT_FALSE(cr.Items(0).HasInfoProcRet());

    const TinfoProcRetItem &proc = cr.Items(1).infoProcRet.get().Items(0);
    EXPECT_EQ(TpProcRetParaTexto(proc.tpProcRet), QStringLiteral("2"));
    EXPECT_EQ(proc.codSusp, QStringLiteral("77"));
    const TinfoValoresCollection &valores = proc.infoValores.get();
    ASSERT_EQ(valores.Count(), 2);
    EXPECT_FALSE(valores.Items(0).HasDedSusp());
    EXPECT_DOUBLE_EQ(valores.Items(0).vlrNRetido, 50.00);
    EXPECT_EQ(IndApuracaoParaTexto(valores.Items(1).indApuracao), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(valores.Items(1).vlrRendSusp, 3.00);
    const TdedSuspCollection &susp = valores.Items(1).dedSusp.get();
    ASSERT_EQ(susp.Count(), 2);
    EXPECT_EQ(IndTpDeducaoParaTexto(susp.Items(0).indTpDeducao), QStringLiteral("5"));
    const TbenefPenCollection &pens = susp.Items(0).benefPen.get();
    ASSERT_EQ(pens.Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(pens.Items(i).vlrDepenSusp, 10.0 * (i + 1)) << i;
    EXPECT_EQ(pens.Items(2).cpfDep, QStringLiteral("44455566607"));
    EXPECT_FALSE(susp.Items(1).HasBenefPen());
    EXPECT_EQ(susp.Items(1).cnpjEntidPC, QStringLiteral("55666777000108"));

    ASSERT_EQ(c.planSaude.get().Count(), 1);
    EXPECT_EQ(c.planSaude.get().Items(0).regANS, 123456);
    EXPECT_DOUBLE_EQ(c.planSaude.get().Items(0).infoDepSau.get().Items(0).vlrSaudeDep, 120.00);
    const TInfoReembMedItem &reemb = c.infoReembMed.get().Items(0);
    EXPECT_EQ(reemb.indOrgReemb, QStringLiteral("1"));
    EXPECT_EQ(reemb.detReembTit.get().Items(0).tpInsc, 1);
    EXPECT_DOUBLE_EQ(reemb.detReembTit.get().Items(0).vlrReemb, 90.00);
    EXPECT_EQ(reemb.infoReembDep.get().Items(0).detReembDep.get().Items(0).tpInsc, 2);
    EXPECT_EQ(reemb.infoReembDep.get().Items(0).cpfBenef, QStringLiteral("22233344405"));
    EXPECT_DOUBLE_EQ(reemb.infoReembDep.get().Items(0).detReembDep.get().Items(0).vlrReembAnt, 45.00);
    // The beneficiary's own CPF is not the dependant's of a reimbursement.
    EXPECT_EQ(e.ideTrabalhador.cpfBenef, QStringLiteral("11144477735"));
}

TEST(S5002, VersaoDesconhecidaNaoLeNada)
{
    const QString xml = s5002S12();
    const QString textos[] = {
        QString(xml).replace(QStringLiteral("v_S_01_02_00"), QStringLiteral("v_S_01_03_00")),
        QString(xml).replace(QStringLiteral("/evt/evtIrrfBenef/"), QStringLiteral("/evt/evtIrrf/")),
    };
    for (const QString &t : textos) {
        TS5002 s;
        s.evtIrrfBenef.Leitor.Arquivo = t;
        EXPECT_FALSE(s.evtIrrfBenef.ReadXml());
        EXPECT_EQ(s.evtIrrfBenef.XML, t);
        EXPECT_FALSE(s.GetErroLeitura().isEmpty());
        EXPECT_TRUE(s.evtIrrfBenef.Id.isEmpty());
        EXPECT_TRUE(s.evtIrrfBenef.ideEvento.perApur.isEmpty());
        EXPECT_FALSE(s.evtIrrfBenef.ideTrabalhador.HasDmDev());
    }
    EXPECT_TRUE(TS5002().evtIrrfBenef.ErroLeitura.isEmpty());
}

} // namespace teste_s5002
