#include "esocial/events/S1210.h"

#include "esocial/model/GrupoXml.h"

namespace kx::esocial {

namespace s1210 {

using kx::xml::fkDate;
using kx::xml::fkDecimal2;
using kx::xml::fkInteger;
using kx::xml::fkText;
using Ev = TEvtPgtos;

// The country of residence abroad is declared from this period of assessment on.
const QDate kInicioPaisResidExt(2023, 3, 1);

// The period of assessment, yyyy-MM; EKdxException when it is no month.
QDate periodoDeApuracao(const QString &perApur)
{
    bool anoOk = false;
    bool mesOk = false;
    const int ano = perApur.mid(0, 4).toInt(&anoOk);
    const int mes = perApur.mid(5, 2).toInt(&mesOk);
    const QDate periodo(ano, mes, 1);
    if (!anoOk || !mesOk || !periodo.isValid())
        throw EKdxException(QStringLiteral("Período de apuração inválido: \"%1\".").arg(perApur));
    return periodo;
}

// Any country but Brazil (105); the codes abroad lie on both sides of it.
bool residenteNoExterior(const Ev &e, const TInfoPgtoItem &r)
{
    const int pais = r.paisResidExt.toInt();
    return e.LayoutVersion >= veS01_01_00 && pais > 0 && pais != 105
           && periodoDeApuracao(e.ideEvento().perApur) >= kInicioPaisResidExt;
}

template <class Registro, class Lista>
void escreveLista(Ev &e, const QString &tag, const ElementoXml<Ev, Registro> *inicio, std::size_t tamanho,
                  const Lista &lista, int maximo, const QString &descricao)
{
    for (int i = 0; i < lista.Count(); ++i) {
        e.Gerador.WriteGroup(tag);
        EscreveElementos<Ev, Registro>(e, e.Gerador, e.LayoutVersion, {inicio, tamanho}, lista.Items(i));
        e.Gerador.WriteGroup(QLatin1Char('/') + tag);
    }
    e.AlertaOcorrencias(tag, descricao, lista.Count(), maximo);
}

template <class Registro, std::size_t N, class Lista>
void escreveLista(Ev &e, const QString &tag, const ElementoXml<Ev, Registro> (&tabela)[N], const Lista &lista, int maximo,
                  const QString &descricao)
{
    escreveLista<Registro>(e, tag, tabela, N, lista, maximo, descricao);
}

// ---- the income-tax complement ----

const ElementoXml<Ev, TinfoDepItem> kInfoDep[] = {
    {"cpfDep", fkText, 11, 11, 1, [](const Ev &, const TinfoDepItem &r) -> QVariant { return r.cpfDep; }},
    {"dtNascto", fkDate, 10, 10, 1, [](const Ev &, const TinfoDepItem &r) -> QVariant { return r.dtNascto; },
     [](const Ev &, const TinfoDepItem &r) { return DataInformada(r.dtNascto); }},
    {"nome", fkText, 0, 70, 0, [](const Ev &, const TinfoDepItem &r) -> QVariant { return r.nome; }},
    {"depIRRF", fkText, 1, 1, 1, [](const Ev &, const TinfoDepItem &r) -> QVariant { return SimNaoFacultativoParaTexto(r.depIRRF); },
     [](const Ev &, const TinfoDepItem &r) { return SimNaoFacultativoParaTexto(r.depIRRF) == QLatin1String("S"); }},
    {"tpDep", fkInteger, 2, 2, 0, [](const Ev &, const TinfoDepItem &r) -> QVariant { return TpDepParaTexto(r.tpDep).toInt(); },
     [](const Ev &, const TinfoDepItem &r) { return int(r.tpDep) != kValores<TTpDep> - 1; }},
    {"descrDep", fkText, 0, 100, 0, [](const Ev &, const TinfoDepItem &r) -> QVariant { return r.descrDep; }},
};

const ElementoXml<Ev, TdedDepenItem> kDedDepen[] = {
    {"tpRend", fkInteger, 2, 2, 1, [](const Ev &, const TdedDepenItem &r) -> QVariant { return r.tpRend; }},
    {"cpfDep", fkText, 11, 11, 1, [](const Ev &, const TdedDepenItem &r) -> QVariant { return r.cpfDep; }},
    {"vlrDedDep", fkDecimal2, 1, 14, 1, [](const Ev &, const TdedDepenItem &r) -> QVariant { return r.vlrDedDep; }},
};

const ElementoXml<Ev, TpenAlimItem> kPenAlimIR[] = {
    {"tpRend", fkInteger, 2, 2, 1, [](const Ev &, const TpenAlimItem &r) -> QVariant { return r.tpRend; }},
    {"cpfDep", fkText, 11, 11, 1, [](const Ev &, const TpenAlimItem &r) -> QVariant { return r.cpfDep; }},
    {"vlrDedPenAlim", fkDecimal2, 1, 14, 1, [](const Ev &, const TpenAlimItem &r) -> QVariant { return r.vlrDedPenAlim; }},
};

const ElementoXml<Ev, TprevidComplItem> kPrevidCompl[] = {
    {"tpPrev", fkText, 1, 1, 1, [](const Ev &, const TprevidComplItem &r) -> QVariant { return TpPrevParaTexto(r.tpPrev); }},
    // The pension fund is identified by its CNPJ.
    {"cnpjEntidPC", fkText, 14, 14, 1, [](const Ev &, const TprevidComplItem &r) -> QVariant { return r.cnpjEntidPC; }},
    {"vlrDedPC", fkDecimal2, 1, 14, 1, [](const Ev &, const TprevidComplItem &r) -> QVariant { return r.vlrDedPC; }},
    {"vlrPatrocFunp", fkDecimal2, 0, 14, 0, [](const Ev &, const TprevidComplItem &r) -> QVariant { return r.vlrPatrocFunp; }},
};

const ElementoXml<Ev, TbenefPenItem> kBenefPen[] = {
    {"cpfDep", fkText, 11, 11, 1, [](const Ev &, const TbenefPenItem &r) -> QVariant { return r.cpfDep; }},
    {"vlrDepenSusp", fkDecimal2, 1, 14, 1, [](const Ev &, const TbenefPenItem &r) -> QVariant { return r.vlrDepenSusp; }},
};

const ElementoXml<Ev, TdedSuspItem> kDedSusp[] = {
    {"indTpDeducao", fkText, 1, 1, 1, [](const Ev &, const TdedSuspItem &r) -> QVariant { return IndTpDeducaoParaTexto(r.indTpDeducao); }},
    {"vlrDedSusp", fkDecimal2, 0, 14, 0, [](const Ev &, const TdedSuspItem &r) -> QVariant { return r.vlrDedSusp; }},
    {"cnpjEntidPC", fkText, 0, 14, 0, [](const Ev &, const TdedSuspItem &r) -> QVariant { return r.cnpjEntidPC; }},
    {"vlrPatrocFunp", fkDecimal2, 0, 14, 0, [](const Ev &, const TdedSuspItem &r) -> QVariant { return r.vlrPatrocFunp; }},
    {"benefPen", fkText, 0, 0, 0, nullptr, [](const Ev &, const TdedSuspItem &r) { return r.HasBenefPen(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const TdedSuspItem &r) {
         escreveLista(e, QStringLiteral("benefPen"), kBenefPen, r.benefPen.get(), 99,
                      QStringLiteral("Informação das deduções suspensas por dependentes e beneficiários da pensão alimentícia"));
     }},
};

using IV = TinfoValoresItem;
const ElementoXml<Ev, IV> kInfoValores[] = {
    {"indApuracao", fkText, 1, 1, 1, [](const Ev &, const IV &r) -> QVariant { return IndApuracaoParaTexto(r.indApuracao); }},
    {"vlrNRetido", fkDecimal2, 0, 14, 0, [](const Ev &, const IV &r) -> QVariant { return r.vlrNRetido; }},
    {"vlrDepJud", fkDecimal2, 0, 14, 0, [](const Ev &, const IV &r) -> QVariant { return r.vlrDepJud; }},
    {"vlrCmpAnoCal", fkDecimal2, 0, 14, 0, [](const Ev &, const IV &r) -> QVariant { return r.vlrCmpAnoCal; }},
    {"vlrCmpAnoAnt", fkDecimal2, 0, 14, 0, [](const Ev &, const IV &r) -> QVariant { return r.vlrCmpAnoAnt; }},
    {"vlrRendSusp", fkDecimal2, 0, 14, 0, [](const Ev &, const IV &r) -> QVariant { return r.vlrRendSusp; }},
    {"dedSusp", fkText, 0, 0, 0, nullptr, [](const Ev &, const IV &r) { return r.HasDedSusp(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IV &r) {
         escreveLista(e, QStringLiteral("dedSusp"), kDedSusp, r.dedSusp.get(), 25,
                      QStringLiteral("Detalhamento das deduções com exigibilidade suspensa"));
     }},
};

using PR = TinfoProcRetItem;
const ElementoXml<Ev, PR> kInfoProcRet[] = {
    {"tpProcRet", fkText, 1, 1, 1, [](const Ev &, const PR &r) -> QVariant { return TpProcRetParaTexto(r.tpProcRet); }},
    {"nrProcRet", fkText, 1, 17, 1, [](const Ev &, const PR &r) -> QVariant { return r.nrProcRet; }},
    // A suspension code that is no number reads as zero and is left out.
    {"codSusp", fkInteger, 0, 14, 0, [](const Ev &, const PR &r) -> QVariant { return r.codSusp; }},
    {"infoValores", fkText, 0, 0, 0, nullptr, [](const Ev &, const PR &r) { return r.HasInfoValores(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const PR &r) {
         escreveLista(e, QStringLiteral("infoValores"), kInfoValores, r.infoValores.get(), 2,
                      QStringLiteral("Informações de valores relacionados a não retenção de tributos ou a depósitos judiciais"));
     }},
};

using CR = TinfoIRCRItem;
const ElementoXml<Ev, CR> kInfoIRCR[] = {
    {"tpCR", fkText, 6, 6, 1, [](const Ev &, const CR &r) -> QVariant { return r.tpCR; }},
    {"dedDepen", fkText, 0, 0, 0, nullptr, [](const Ev &, const CR &r) { return r.HasDedDepen(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const CR &r) {
         escreveLista(e, QStringLiteral("dedDepen"), kDedDepen, r.dedDepen.get(), 999,
                      QStringLiteral("Dedução do rendimento tributável relativa a dependentes"));
     }},
    {"penAlim", fkText, 0, 0, 0, nullptr, [](const Ev &, const CR &r) { return r.HasPenAlim(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const CR &r) {
         escreveLista(e, QStringLiteral("penAlim"), kPenAlimIR, r.penAlim.get(), 99,
                      QStringLiteral("Informação dos beneficiários da pensão alimentícia"));
     }},
    {"previdCompl", fkText, 0, 0, 0, nullptr, [](const Ev &, const CR &r) { return r.HasPrevidCompl(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const CR &r) {
         escreveLista(e, QStringLiteral("previdCompl"), kPrevidCompl, r.previdCompl.get(), 99,
                      QStringLiteral("Informações relativas a planos de previdência complementar"));
     }},
    {"infoProcRet", fkText, 0, 0, 0, nullptr, [](const Ev &, const CR &r) { return r.HasInfoProcRet(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const CR &r) {
         escreveLista(e, QStringLiteral("infoProcRet"), kInfoProcRet, r.infoProcRet.get(), 50,
                      QStringLiteral("Informações de processos relacionados a não retenção de tributos ou a depósitos judiciais"));
     }},
};

const ElementoXml<Ev, TinfoDepSauItem> kInfoDepSau[] = {
    {"cpfDep", fkText, 11, 11, 1, [](const Ev &, const TinfoDepSauItem &r) -> QVariant { return r.cpfDep; }},
    {"vlrSaudeDep", fkDecimal2, 1, 14, 1, [](const Ev &, const TinfoDepSauItem &r) -> QVariant { return r.vlrSaudeDep; }},
};

using PS = TplanSaudeItem;
const ElementoXml<Ev, PS> kPlanSaude[] = {
    {"cnpjOper", fkText, 14, 14, 1, [](const Ev &, const PS &r) -> QVariant { return r.cnpjOper; }},
    {"regANS", fkInteger, 0, 6, 0, [](const Ev &, const PS &r) -> QVariant { return r.regANS; }},
    {"vlrSaudeTit", fkDecimal2, 1, 14, 1, [](const Ev &, const PS &r) -> QVariant { return r.vlrSaudeTit; }},
    {"infoDepSau", fkText, 0, 0, 0, nullptr, [](const Ev &, const PS &r) { return r.HasInfoDepSau(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const PS &r) {
         escreveLista(e, QStringLiteral("infoDepSau"), kInfoDepSau, r.infoDepSau.get(), 99,
                      QStringLiteral("Informações de dependente de plano de saúde coletivo empresarial"));
     }},
};

const ElementoXml<Ev, TdetReembItem> kDetReemb[] = {
    {"tpInsc", fkText, 1, 1, 1, [](const Ev &, const TdetReembItem &r) -> QVariant { return QString::number(r.tpInsc); }},
    {"nrInsc", fkText, 1, 15, 1, [](const Ev &, const TdetReembItem &r) -> QVariant { return r.nrInsc; }},
    {"vlrReemb", fkDecimal2, 0, 14, 0, [](const Ev &, const TdetReembItem &r) -> QVariant { return r.vlrReemb; }},
    {"vlrReembAnt", fkDecimal2, 0, 14, 0, [](const Ev &, const TdetReembItem &r) -> QVariant { return r.vlrReembAnt; }},
};

const QString kDescricaoReembolsos = QStringLiteral(
    "Informações relativas a reembolsos efetuados no período de apuração (perApur) pelo empregador ao trabalhador "
    "referente a despesas médicas ou odontológicas");

const ElementoXml<Ev, TinfoReembDepItem> kInfoReembDep[] = {
    {"cpfBenef", fkText, 11, 11, 1, [](const Ev &, const TinfoReembDepItem &r) -> QVariant { return r.cpfBenef; }},
    {"detReembDep", fkText, 0, 0, 0, nullptr, [](const Ev &, const TinfoReembDepItem &r) { return r.HasDetReembDep(); },
     ve02_04_01, veS01_02_00, [](Ev &e, const TinfoReembDepItem &r) {
         escreveLista(e, QStringLiteral("detReembDep"), kDetReemb, r.detReembDep.get(), 99,
                      QStringLiteral("Detalhamento dos reembolsos efetuados em perApur pelo empregador ao trabalhador "
                                     "referente a despesas médicas ou odontológicas"));
     }},
};

using RM = TInfoReembMedItem;
const ElementoXml<Ev, RM> kInfoReembMed[] = {
    {"indOrgReemb", fkText, 1, 1, 1, [](const Ev &, const RM &r) -> QVariant { return r.indOrgReemb; }},
    {"cnpjOper", fkText, 0, 14, 0, [](const Ev &, const RM &r) -> QVariant { return r.cnpjOper; }},
    {"regANS", fkInteger, 0, 6, 0, [](const Ev &, const RM &r) -> QVariant { return r.regANS; }},
    {"detReembTit", fkText, 0, 0, 0, nullptr, [](const Ev &, const RM &r) { return r.HasDetReembTit(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const RM &r) {
         escreveLista(e, QStringLiteral("detReembTit"), kDetReemb, r.detReembTit.get(), 99,
                      QStringLiteral("Informação de reembolso do titular do plano de saúde coletivo empresarial."));
     }},
    {"infoReembDep", fkText, 0, 0, 0, nullptr, [](const Ev &, const RM &r) { return r.HasInfoReembDep(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const RM &r) {
         escreveLista(e, QStringLiteral("infoReembDep"), kInfoReembDep, r.infoReembDep.get(), 99, kDescricaoReembolsos);
     }},
};

using IR = TinfoIRComplem;
const ElementoXml<Ev, IR> kInfoIRComplem[] = {
    {"dtLaudo", fkDate, 10, 10, 1, [](const Ev &, const IR &r) -> QVariant { return r.dtLaudo; },
     [](const Ev &, const IR &r) { return DataInformada(r.dtLaudo); }},
    {"infoDep", fkText, 0, 0, 0, nullptr, [](const Ev &, const IR &r) { return r.HasInfoDep(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IR &r) {
         escreveLista(e, QStringLiteral("infoDep"), kInfoDep, r.infoDep.get(), 999,
                      QStringLiteral("Informações de dependentes não cadastrados pelos eventos"));
     }},
    {"infoIRCR", fkText, 0, 0, 0, nullptr, [](const Ev &, const IR &r) { return r.HasInfoIRCR(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IR &r) {
         escreveLista(e, QStringLiteral("infoIRCR"), kInfoIRCR, r.infoIRCR.get(), 99,
                      QStringLiteral("Informações de Imposto de Renda, por Código de Receita - CR"));
     }},
    {"planSaude", fkText, 0, 0, 0, nullptr, [](const Ev &, const IR &r) { return r.HasPlanSaude(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const IR &r) {
         escreveLista(e, QStringLiteral("planSaude"), kPlanSaude, r.planSaude.get(), 99, QStringLiteral("Plano de saúde coletivo"));
     }},
    {"infoReembMed", fkText, 0, 0, 0, nullptr, [](const Ev &, const IR &r) { return r.HasInfoReembMed(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const IR &r) {
         escreveLista(e, QStringLiteral("infoReembMed"), kInfoReembMed, r.infoReembMed.get(), 99, kDescricaoReembolsos);
     }},
};

// ---- the 02 layouts' detail of each payment ----

using RP = TRubricaComPensaoItem;
const ElementoXml<Ev, RP> kRubricaComPensao[] = {
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const RP &r) -> QVariant { return r.matricula; }, nullptr, ve02_04_02},
    {"codRubr", fkText, 1, 30, 1, [](const Ev &, const RP &r) -> QVariant { return r.codRubr; }},
    {"ideTabRubr", fkText, 1, 8, 1, [](const Ev &, const RP &r) -> QVariant { return r.ideTabRubr; }},
    {"qtdRubr", fkDecimal2, 1, 6, 0, [](const Ev &, const RP &r) -> QVariant { return r.qtdRubr; }},
    {"fatorRubr", fkDecimal2, 1, 5, 0, [](const Ev &, const RP &r) -> QVariant { return r.fatorRubr; }},
    {"vrUnit", fkDecimal2, 1, 14, 0, [](const Ev &, const RP &r) -> QVariant { return r.vrUnit; }},
    {"vrRubr", fkDecimal2, 1, 14, 1, [](const Ev &, const RP &r) -> QVariant { return r.vrRubr; }},
    {"penAlim", fkText, 0, 0, 0, nullptr, [](const Ev &, const RP &r) { return r.HasPenAlim(); }, ve02_04_01, veS01_02_00,
     [](Ev &e, const RP &r) { e.WritePenAlim(r.penAlim.get(), QStringLiteral("penAlim")); }},
};

void escreveRubricasComPensao(Ev &e, const TRubricasComPensaoCollection &lista, const QString &tag)
{
    escreveLista(e, tag, kRubricaComPensao, lista, 99, QStringLiteral("Lista de ") + tag);
}

using FL = TdetPgtoFlItem;
const ElementoXml<Ev, FL> kDetPgtoFl[] = {
    {"perRef", fkText, 7, 7, 0, [](const Ev &, const FL &r) -> QVariant { return r.perRef; }},
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const FL &r) -> QVariant { return r.ideDmDev; }},
    {"indPgtoTt", fkText, 1, 1, 1, [](const Ev &, const FL &r) -> QVariant { return SimNaoParaTexto(r.indPgtoTt); }},
    {"vrLiq", fkDecimal2, 1, 14, 1, [](const Ev &, const FL &r) -> QVariant { return r.vrLiq; }},
    {"nrRecArq", fkText, 1, 40, 0, [](const Ev &, const FL &r) -> QVariant { return r.nrRecArq; }},
    {"retPgtoTot", fkText, 0, 0, 0, nullptr, [](const Ev &, const FL &r) { return r.HasRetPgtoTot(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const FL &r) { escreveRubricasComPensao(e, r.retPgtoTot.get(), QStringLiteral("retPgtoTot")); }},
    {"infoPgtoParc", fkText, 0, 0, 0, nullptr, [](const Ev &, const FL &r) { return r.HasInfoPgtoParc(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const FL &r) { e.WriteItensRemun(r.infoPgtoParc.get(), QStringLiteral("infoPgtoParc")); }},
};

using BP = TDetPgtoBenPr;
const ElementoXml<Ev, BP> kDetPgtoBenPr[] = {
    {"perRef", fkText, 7, 7, 1, [](const Ev &, const BP &r) -> QVariant { return r.perRef; }},
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const BP &r) -> QVariant { return r.ideDmDev; }},
    {"indPgtoTt", fkText, 1, 1, 1, [](const Ev &, const BP &r) -> QVariant { return SimNaoParaTexto(r.indPgtoTt); }},
    {"vrLiq", fkDecimal2, 1, 14, 1, [](const Ev &, const BP &r) -> QVariant { return r.vrLiq; }},
    {"retPgtoTot", fkText, 0, 0, 0, nullptr, [](const Ev &, const BP &r) { return r.HasRetPgtoTot(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const BP &r) { e.WriteItensRemun(r.retPgtoTot.get(), QStringLiteral("retPgtoTot")); }},
    {"infoPgtoParc", fkText, 0, 0, 0, nullptr, [](const Ev &, const BP &r) { return r.HasInfoPgtoParc(); }, ve02_04_01,
     veS01_02_00, [](Ev &e, const BP &r) { e.WriteItensRemun(r.infoPgtoParc.get(), QStringLiteral("infoPgtoParc")); }},
};

using FE = TDetPgtoFerItem;
const ElementoXml<Ev, FE> kDetPgtoFer[] = {
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const FE &r) -> QVariant { return r.codCateg; }},
    {"matricula", fkText, 1, 30, 0, [](const Ev &, const FE &r) -> QVariant { return r.matricula; }, nullptr, ve02_04_02},
    {"dtIniGoz", fkDate, 10, 10, 1, [](const Ev &, const FE &r) -> QVariant { return r.dtIniGoz; }},
    {"qtDias", fkInteger, 1, 2, 1, [](const Ev &, const FE &r) -> QVariant { return r.qtDias; }},
    {"vrLiq", fkDecimal2, 1, 14, 1, [](const Ev &, const FE &r) -> QVariant { return r.vrLiq; }},
    {"detRubrFer", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00,
     [](Ev &e, const FE &r) { escreveRubricasComPensao(e, r.detRubrFer(), QStringLiteral("detRubrFer")); }},
};

const ElementoXml<Ev, TInfoPgtoAntItem> kInfoPgtoAnt[] = {
    {"tpBcIRRF", fkText, 2, 2, 1, [](const Ev &, const TInfoPgtoAntItem &r) -> QVariant { return CodIncIRRFParaTexto(r.tpBcIRRF); }},
    {"vrBcIRRF", fkDecimal2, 1, 14, 1, [](const Ev &, const TInfoPgtoAntItem &r) -> QVariant { return r.vrBcIRRF; }},
};

const ElementoXml<Ev, TDetPgtoAntItem> kDetPgtoAnt[] = {
    {"codCateg", fkInteger, 1, 3, 1, [](const Ev &, const TDetPgtoAntItem &r) -> QVariant { return r.codCateg; }},
    {"infoPgtoAnt", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00, [](Ev &e, const TDetPgtoAntItem &r) {
         escreveLista(e, QStringLiteral("infoPgtoAnt"), kInfoPgtoAnt, r.infoPgtoAnt(), 99,
                      QStringLiteral("Lista de Detalhamento de Pagamento"));
     }},
};

const ElementoXml<Ev, TEndExtV110> kEndExtV110[] = {
    {"endDscLograd", fkText, 1, 80, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endDscLograd; }},
    {"endNrLograd", fkText, 1, 10, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endNrLograd; }},
    {"endComplem", fkText, 1, 30, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endComplem; }},
    {"endBairro", fkText, 1, 60, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endBairro; }},
    {"endCidade", fkText, 1, 40, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endCidade; }},
    {"endEstado", fkText, 1, 40, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endEstado; }},
    {"endCodPostal", fkText, 1, 12, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.endCodPostal; }},
    {"telef", fkText, 1, 15, 0, [](const Ev &, const TEndExtV110 &r) -> QVariant { return r.telef; }},
};

const ElementoXml<Ev, TInfoPgtoExt> kInfoPgtoExt[] = {
    {"indNIF", fkText, 1, 1, 1, [](const Ev &, const TInfoPgtoExt &r) -> QVariant { return IndNIFParaTexto(r.indNIF); }},
    {"nifBenef", fkText, 1, 30, 0, [](const Ev &, const TInfoPgtoExt &r) -> QVariant { return r.nifBenef; }},
    {"frmTribut", fkText, 1, 2, 1, [](const Ev &, const TInfoPgtoExt &r) -> QVariant { return QString::number(r.frmTribut); }},
    {"endExt", fkText, 0, 0, 0, nullptr, [](const Ev &, const TInfoPgtoExt &r) { return !r.endExt().endDscLograd.isEmpty(); },
     ve02_04_01, veS01_02_00,
     [](Ev &e, const TInfoPgtoExt &r) { EscreveGrupo(e, QStringLiteral("endExt"), kEndExtV110, r.endExt()); }},
};

using PG = TInfoPgtoItem;
bool pagamentoDeFolha(const PG &r)
{
    const QString tp = TpPgtoParaTexto(r.tpPgto);
    return tp >= QLatin1String("1") && tp <= QLatin1String("4");
}
const ElementoXml<Ev, PG> kInfoPgto[] = {
    {"dtPgto", fkDate, 10, 10, 1, [](const Ev &, const PG &r) -> QVariant { return r.dtPgto; }},
    {"tpPgto", fkText, 1, 2, 1, [](const Ev &, const PG &r) -> QVariant { return TpPgtoParaTexto(r.tpPgto); }},
    {"indResBr", fkText, 1, 1, 1, [](const Ev &, const PG &r) -> QVariant { return SimNaoParaTexto(r.indResBr); }, nullptr,
     ve02_04_01, kAteS0205},
    {"detPgtoFl", fkText, 0, 0, 0, nullptr, [](const Ev &, const PG &r) { return pagamentoDeFolha(r); }, ve02_04_01, kAteS0205,
     [](Ev &e, const PG &r) {
         escreveLista(e, QStringLiteral("detPgtoFl"), kDetPgtoFl, r.detPgtoFl(), 200,
                      QStringLiteral("Lista de Detalhamento de Pagamento"));
     }},
    {"detPgtoBenPr", fkText, 0, 0, 0, nullptr, [](const Ev &, const PG &r) { return r.HasDetPgtoBenPr(); }, ve02_04_01,
     kAteS0205, [](Ev &e, const PG &r) { EscreveGrupo(e, QStringLiteral("detPgtoBenPr"), kDetPgtoBenPr, r.detPgtoBenPr.get()); }},
    {"detPgtoFer", fkText, 0, 0, 0, nullptr, [](const Ev &, const PG &r) { return r.HasDetPgtoFer(); }, ve02_04_01, kAteS0205,
     [](Ev &e, const PG &r) {
         escreveLista(e, QStringLiteral("detPgtoFer"), kDetPgtoFer, r.detPgtoFer.get(), 5,
                      QStringLiteral("Lista de Detalhamento de Pagamento"));
     }},
    {"detPgtoAnt", fkText, 0, 0, 0, nullptr, [](const Ev &, const PG &r) { return r.HasDetPgtoAnt(); }, ve02_04_01, kAteS0205,
     [](Ev &e, const PG &r) {
         escreveLista(e, QStringLiteral("detPgtoAnt"), kDetPgtoAnt, r.detPgtoAnt.get(), 99,
                      QStringLiteral("Lista de Detalhamento de Pagamento Anterior"));
     }},
    // A beneficiary living abroad names the country and the address there, whatever they hold.
    {"idePgtoExt", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const PG &r) { return SimNaoParaTexto(r.indResBr) == QLatin1String("N"); }, ve02_04_01, kAteS0205,
     [](Ev &e, const PG &r) {
         e.Gerador.WriteGroup(QStringLiteral("idePgtoExt"));
         e.WriteIdePais(r.idePgtoExt().idePais());
         e.WriteEndExt(r.idePgtoExt().endExt());
         e.Gerador.WriteGroup(QStringLiteral("/idePgtoExt"));
     }},
    {"perRef", fkText, 7, 7, 0, [](const Ev &, const PG &r) -> QVariant { return r.perRef; }, nullptr, kDesdeS1},
    {"ideDmDev", fkText, 1, 30, 1, [](const Ev &, const PG &r) -> QVariant { return r.ideDmDev; }, nullptr, kDesdeS1},
    {"vrLiq", fkDecimal2, 1, 14, 1, [](const Ev &, const PG &r) -> QVariant { return r.vrLiq; }, nullptr, kDesdeS1},
    {"paisResidExt", fkText, 1, 3, 1, [](const Ev &, const PG &r) -> QVariant { return r.paisResidExt; }, residenteNoExterior,
     veS01_01_00},
    {"infoPgtoExt", fkText, 0, 0, 0, nullptr,
     [](const Ev &e, const PG &r) { return r.HasInfoPgtoExt() && residenteNoExterior(e, r); }, veS01_01_00, veS01_02_00,
     [](Ev &e, const PG &r) { EscreveGrupo(e, QStringLiteral("infoPgtoExt"), kInfoPgtoExt, r.infoPgtoExt.get()); }},
};

const ElementoXml<Ev, TDeps> kDeps[] = {
    {"vrDedDep", fkDecimal2, 1, 14, 1, [](const Ev &, const TDeps &r) -> QVariant { return r.vrDedDep; }},
};

bool temListaDoComplemento(const TinfoIRComplem &r)
{
    return r.HasInfoDep() || r.HasInfoIRCR() || r.HasPlanSaude() || r.HasInfoReembMed();
}

const ElementoXml<Ev, TIdeBenef> kIdeBenef[] = {
    {"cpfBenef", fkText, 11, 11, 1, [](const Ev &, const TIdeBenef &r) -> QVariant { return r.cpfBenef; }},
    {"deps", fkText, 0, 0, 0, nullptr, [](const Ev &, const TIdeBenef &r) { return r.HasDeps(); }, ve02_04_01, kAteS0205,
     [](Ev &e, const TIdeBenef &r) { EscreveGrupo(e, QStringLiteral("deps"), kDeps, r.deps.get()); }},
    {"infoPgto", fkText, 0, 0, 0, nullptr, nullptr, ve02_04_01, veS01_02_00, [](Ev &e, const TIdeBenef &r) {
         escreveLista(e, QStringLiteral("infoPgto"), kInfoPgto, r.infoPgto(), 60,
                      QStringLiteral("Lista de Informações de Pagamento"));
     }},
    // Nothing at all without one of its lists, even with the report date.
    {"infoIRComplem", fkText, 0, 0, 0, nullptr,
     [](const Ev &, const TIdeBenef &r) { return r.HasInfoIRComplem() && temListaDoComplemento(r.infoIRComplem.get()); },
     veS01_02_00, veS01_02_00,
     [](Ev &e, const TIdeBenef &r) { EscreveGrupo(e, QStringLiteral("infoIRComplem"), kInfoIRComplem, r.infoIRComplem.get()); }},
};

} // namespace s1210

bool TEvtPgtos::BuildXml()
{
    return GerarEvento(teS1210, QStringLiteral("evtPgtos"), ideEmpregador().nrInsc, [this] {
        // The 02 layouts named the kind of period; the S-1 ones the guide instead.
        if (LayoutVersion >= kDesdeS1)
            WriteIdeEvento3(ideEvento(), true, false, true);
        else
            WriteIdeEvento3(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        EscreveGrupo(*this, QStringLiteral("ideBenef"), s1210::kIdeBenef, ideBenef());
    });
}

} // namespace kx::esocial
