#include "fiscal/EfdBlocoE.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "fiscal/EfdDocumentos.h"
#include "platform/db/Query.h"

using kx::sped::Registro;

namespace kx::fiscal::efd {

namespace {

const QString Nada = QStringLiteral("0");

// A record whose fields named "0" are always the single 0.
Registro comZeros(Registro r)
{
    for (kx::sped::Campo &c : r.campos)
        if (c.fonte == Nada)
            c.forma = kx::sped::Forma::Literal;
    return r;
}

const Registro RE001 = registro("E001", {"IND_MOV"});
const Registro RE100 = registro("E100", {"DT_INI", "DT_FIN"});
const Registro RE110 = comZeros(registro("E110", {"VL_TOT_DEBITOS", "0", "0", "0", "VL_TOT_CREDITOS", "0", "0", "0",
                                         "VL_SLD_CREDOR_ANT", "VL_SLD_APURADO", "0", "VL_ICMS_RECOLHER",
                                         "VL_SLD_CREDOR_TRANSPORTAR", "0"}));
const Registro RE116 =
    registro("E116", {"COD_OR", "VL_OR", "DT_VCTO", "COD_REC", "", "", "", "", "MES_REF"});
const Registro RE500 = registro("E500", {"IND_APUR", "DT_INI", "DT_FIN"});
const Registro RE510 = registro("E510", {"CFOP", "CST_IPI", "VL_CONT_IPI", "VL_BC_IPI", "VL_IPI"});
const Registro RE520 =
    comZeros(registro("E520", {"0", "VL_DEB_IPI", "VL_CRED_IPI", "0", "0", "VL_SC_IPI", "VL_SD_IPI"}));

// An amount above zero, else the single 0 the layout takes.
QString valorOuNada(double v)
{
    return v > 0 ? valor(v) : Nada;
}

// The items with IPI of one side grouped by CFOP: the value of the goods
// and the IPI.
struct GrupoIpi
{
    QString cfop;
    double contabil = 0, ipi = 0;
};

QVector<GrupoIpi> gruposIpi(const Execucao &e, bool entrada)
{
    const QString t = entrada ? QStringLiteral("ENTRADA") : QStringLiteral("SAIDA");
    Query q(DM->DB_Main, DM->Tran_Main);
    e.abreNoPeriodo(q, QStringLiteral("select i.COD_CFOP, sum(i.QTD * i.VALOR) as CONTABIL, sum(i.VALORIPI) as IPI\n"
                                      "from F_%1_PRODUTOS i\njoin F_%1 d on d.ID_%1 = i.ID_%1 and d.COD_EMP = :emp\n"
                                      "where i.COD_EMP = :emp and d.%2 between :datai and :dataf and i.VALORIPI > 0\n"
                                      "group by i.COD_CFOP\norder by i.COD_CFOP")
                           .arg(t, entrada ? QStringLiteral("DATAE") : QStringLiteral("DATAS")));
    QVector<GrupoIpi> grupos;
    for (; !q.eof(); q.next())
        grupos.append({q.asString(QStringLiteral("COD_CFOP")), q.asDouble(QStringLiteral("CONTABIL")),
                       q.asDouble(QStringLiteral("IPI"))});
    return grupos;
}

void ipi(Execucao &e)
{
    const QString inicio = dataDocumento(e.inicio()), fim = dataDocumento(e.fim());
    e.escreve(RE500, {{QStringLiteral("IND_APUR"), Nada}, {QStringLiteral("DT_INI"), inicio},
                      {QStringLiteral("DT_FIN"), fim}});
    double credito = 0, debito = 0;
    for (const bool entrada : {true, false}) {
        for (const GrupoIpi &g : gruposIpi(e, entrada)) {
            // Goods bought for resale give no IPI credit.
            const bool semCredito = entrada && cfopTermina(g.cfop, "102");
            const double imposto = semCredito ? 0 : RoundHalfAway(g.ipi);
            if (imposto > 0)
                (entrada ? credito : debito) += imposto;
            e.escreve(RE510, {{QStringLiteral("CFOP"), digitosCfop(g.cfop)},
                              {QStringLiteral("CST_IPI"), QStringLiteral("00")},
                              {QStringLiteral("VL_CONT_IPI"), valor(g.contabil)},
                              {QStringLiteral("VL_BC_IPI"), semCredito ? QStringLiteral("0,00") : valor(g.contabil)},
                              {QStringLiteral("VL_IPI"), semCredito ? QStringLiteral("0,00") : valorOuNada(imposto)}});
        }
    }
    const ApuracaoEfd a = apuraSaldo(debito, credito, 0);
    e.escreve(RE520, {{QStringLiteral("VL_DEB_IPI"), valorOuNada(a.debitos)},
                      {QStringLiteral("VL_CRED_IPI"), valorOuNada(a.creditos)},
                      {QStringLiteral("VL_SC_IPI"), valorOuNada(a.transportar)},
                      {QStringLiteral("VL_SD_IPI"), valorOuNada(a.apurado)}});
}

} // namespace

ApuracaoEfd apuraSaldo(double debitos, double creditos, double saldoAnterior)
{
    // The figures in cents first, so that the record adds up as written.
    ApuracaoEfd a;
    a.debitos = RoundHalfAway(debitos);
    a.creditos = RoundHalfAway(creditos);
    a.saldoAnterior = RoundHalfAway(saldoAnterior);
    const double saldo = RoundHalfAway(a.debitos - (a.creditos + a.saldoAnterior));
    a.apurado = saldo > 0 ? saldo : 0;
    a.transportar = saldo < 0 ? -saldo : 0;
    return a;
}

QStringList BlocoE::registros() const
{
    return {QStringLiteral("E001"), QStringLiteral("E100"), QStringLiteral("E110"), QStringLiteral("E116"),
            QStringLiteral("E500"), QStringLiteral("E510"), QStringLiteral("E520")};
}

void BlocoE::escreve(Execucao &e)
{
    e.escreve(RE001, {{QStringLiteral("IND_MOV"), Nada}});
    e.escreve(RE100, {{QStringLiteral("DT_INI"), dataDocumento(e.inicio())},
                      {QStringLiteral("DT_FIN"), dataDocumento(e.fim())}});
    const ApuracaoEfd a = apuraSaldo(e.debitoIcms, e.creditoIcms, e.saldoCredorAnterior);
    e.escreve(RE110, {{QStringLiteral("VL_TOT_DEBITOS"), valor(a.debitos)},
                      {QStringLiteral("VL_TOT_CREDITOS"), valor(a.creditos)},
                      {QStringLiteral("VL_SLD_CREDOR_ANT"), valor(a.saldoAnterior)},
                      {QStringLiteral("VL_SLD_APURADO"), valorOuNada(a.apurado)},
                      {QStringLiteral("VL_ICMS_RECOLHER"), valorOuNada(a.apurado)},
                      {QStringLiteral("VL_SLD_CREDOR_TRANSPORTAR"), valorOuNada(a.transportar)}});
    // Due on the first day of the month after the period's.
    const QDate vencimento = QDate(e.inicio().year(), e.inicio().month(), 1).addMonths(1);
    e.escreve(RE116, {{QStringLiteral("COD_OR"), QStringLiteral("000")},
                      {QStringLiteral("VL_OR"), valorOuNada(a.apurado)},
                      {QStringLiteral("DT_VCTO"), dataDocumento(vencimento)},
                      {QStringLiteral("COD_REC"), QStringLiteral("121-0")},
                      {QStringLiteral("MES_REF"), e.inicio().toString(QStringLiteral("MMyyyy"))}});
    // The IPI assessment belongs to the industrial company alone.
    if (e.opcoes().atividade == 0)
        ipi(e);
}

} // namespace kx::fiscal::efd
