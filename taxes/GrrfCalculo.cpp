#include "taxes/GrrfCalculo.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>

namespace kx::taxes::grrf {

namespace {

const QString Linhas = QStringLiteral("(P_PROVENTOS.cod_emp = :emp AND P_PROVENTOS.mat = :mat AND P_PROVENTOS.tipo = '%1' "
                                      "AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf)");

} // namespace

Periodo periodoRescisao(const QDate &demissao)
{
    if (!demissao.isValid())
        return {};
    const QDate ini(demissao.year(), demissao.month(), 1);
    const QDate adiante = ini.addDays(45);
    return {ini, adiante.addDays(-adiante.day())};
}

QList<LinhaProvento> leProventos(Database *db, Transaction *tr, int codEmp, const QString &mat, const Selecao &s,
                                 const Periodo &p)
{
    QList<LinhaProvento> linhas;
    if (!p.ini.isValid())
        return linhas;
    QStringList tipos;
    if (s.complementar)
        tipos << QStringLiteral("T");
    else {
        tipos << QStringLiteral("R") << QStringLiteral(" ");
        if (s.dezembro)
            tipos << QStringLiteral("D");
    }
    QStringList condicoes;
    for (const QString &t : tipos)
        condicoes << Linhas.arg(t);
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT P_PROVENTOS.valor, P_PTRD.gprov, P_PTRD.fgts FROM P_PROVENTOS "
                            "INNER JOIN P_PTRD ON P_PROVENTOS.codch = P_PTRD.codch WHERE ")
             + condicoes.join(QStringLiteral(" OR ")) + QStringLiteral(" ORDER BY P_PROVENTOS.codch"));
    // Lines stamped with a time on the last day belong to the month too.
    q.setParams({{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("vmesi"), QDateTime(p.ini, QTime(0, 0))},
                 {QStringLiteral("vmesf"), QDateTime(p.fim, QTime(23, 59, 59, 999))}});
    for (q.open(); !q.eof(); q.next())
        linhas.push_back({q.asString(QStringLiteral("GPROV")).trimmed(), q.asString(QStringLiteral("FGTS")).trimmed(),
                          q.asDouble(QStringLiteral("VALOR"))});
    return linhas;
}

Somas soma(const QList<LinhaProvento> &linhas, bool avisoIndenizado)
{
    Somas s;
    for (const LinhaProvento &l : linhas) {
        const bool comFgts = l.fgts == QLatin1String("S");
        if (l.gprov == QLatin1String("FA"))
            s.faltas += l.valor;
        else if (l.gprov == QLatin1String("AI") && avisoIndenizado) {
            if (comFgts)
                s.baseAviso += l.valor;
        } else if (comFgts)
            s.baseMes += l.valor;
        if (l.gprov == QLatin1String("MF"))
            s.multa += l.valor;
    }
    s.baseMes -= s.faltas;
    return s;
}

bool comAdicional(const QString &codTrib, const QString &fpas)
{
    const QString f = fpas.trimmed();
    return codTrib.trimmed() != QLatin1String("Y") && f != QLatin1String("604") && f != QLatin1String("868");
}

double taxaDeposito(const Indices &i, bool adicional)
{
    return adicional ? i.alfgts + i.adfgts : i.alfgts;
}

double taxaMulta(const QString &codTrib, const QString &fpas, const std::optional<QString> &cdFgts,
                 const QDate &demissao)
{
    const QString codigo = cdFgts.value_or(QString()).trimmed();
    if (codigo == QLatin1String("I3"))
        return 0;
    double taxa = 40;
    if (codigo == QLatin1String("I2") || (codigo == QLatin1String("I5") && demissao >= QDate(2017, 11, 11)))
        taxa = 20;
    // The social contribution of the fine ended on 01/01/2020.
    if (comAdicional(codTrib, fpas) && demissao.isValid() && demissao < QDate(2020, 1, 1))
        taxa += 10;
    return taxa;
}

double aoCentavo(double valor)
{
    return RoundHalfEven(valor, 2);
}

double deposito(double base, double taxa)
{
    return aoCentavo(base * taxa / 100);
}

double saldoDaMulta(double multa, double taxa)
{
    return taxa > 0 ? aoCentavo(multa * 100 / taxa) : 0;
}

double multaDoSaldo(double saldo, double taxa)
{
    return aoCentavo(saldo * taxa / 100);
}

std::optional<double> depositoMesAnterior(double remuneracao, double alfgts)
{
    if (!(remuneracao > 0))
        return std::nullopt;
    return deposito(remuneracao, alfgts > 0 ? alfgts : 8);
}

Carga carrega(const Somas &s, double taxaDeposito, double taxaMulta)
{
    Carga c;
    c.baseMes = aoCentavo(s.baseMes);
    c.baseAviso = aoCentavo(s.baseAviso);
    c.depositoMes = deposito(s.baseMes, taxaDeposito);
    c.depositoAviso = deposito(s.baseAviso, taxaDeposito);
    c.multa = aoCentavo(s.multa);
    c.saldo = saldoDaMulta(c.multa, taxaMulta);
    return c;
}

Deposito ajusta(const Deposito &o, double saldo, const Indice &i)
{
    Deposito a = o;
    if (i.coj > 0) {
        double fator = i.coj;
        if (i.fatorEmBranco)
            fator = 0;
        else if (i.fator > 0)
            fator = i.coj * i.fator;
        a.anterior = aoCentavo(o.anterior + o.anterior * fator);
        a.mes = aoCentavo(o.mes + o.mes * fator);
        a.aviso = aoCentavo(o.aviso + o.aviso * fator);
    }
    if (i.com > 0)
        a.multa = aoCentavo(saldo * i.com);
    return a;
}

QString texto(double valor)
{
    return FormatFloat(QStringLiteral("0.00"), aoCentavo(valor));
}

std::optional<double> valor(const QString &texto)
{
    double v = 0;
    if (!TryStrToFloat(texto, v))
        return std::nullopt;
    return v;
}

} // namespace kx::taxes::grrf
