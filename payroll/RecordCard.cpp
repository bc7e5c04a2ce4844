#include "payroll/RecordCard.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QMap>

#include <algorithm>

namespace kx::payroll::ficha {

namespace {

constexpr int LimiteLargura = 150;

struct Mes
{
    QMap<QString, double> valores;
    double proventos = 0, descontos = 0;
};

} // namespace

int marcaLargura(const QList<ItemFicha> &itens, int largura)
{
    int corre = 15;
    int marca = 0;
    bool totalPosto = false;
    for (const ItemFicha &i : itens) {
        corre += largura + 1;
        if (i.desconto() && !totalPosto) {
            totalPosto = true;
            marca = corre;
            corre += 11;
        }
    }
    return marca;
}

QStringList fichaFinanceira(const DadosFicha &dados, int largura)
{
    const inss::CabecalhoRelacao &e = dados.cabecalho;
    // One line a month, whatever day its lines are dated.
    QMap<QDate, Mes> meses;
    QMap<QString, double> totais;
    double totalProventos = 0, totalDescontos = 0;
    QMap<QString, bool> desconto;
    for (const ItemFicha &i : dados.itens)
        desconto.insert(i.codch, i.desconto());
    for (const LinhaFicha &l : dados.linhas) {
        if (!desconto.contains(l.codch))
            continue;
        Mes &m = meses[QDate(l.datap.year(), l.datap.month(), 1)];
        m.valores[l.codch] += l.valor;
        totais[l.codch] += l.valor;
        if (desconto.value(l.codch)) {
            m.descontos += l.valor;
            totalDescontos += l.valor;
        } else {
            m.proventos += l.valor;
            totalProventos += l.valor;
        }
    }
    int c = largura;
    auto alarga = [&c](double v) { c = std::max(c, int(inss::valorRelacao(v).size())); };
    for (const Mes &m : std::as_const(meses)) {
        for (double v : m.valores)
            alarga(v);
        alarga(m.proventos);
        alarga(m.descontos);
        alarga(m.proventos - m.descontos);
    }
    for (double v : std::as_const(totais))
        alarga(v);
    alarga(totalProventos);
    alarga(totalDescontos);
    alarga(totalProventos - totalDescontos);

    const bool segunda = marcaLargura(dados.itens, c) >= LimiteLargura;
    auto valor = [c](double v) { return inss::valorRelacao(v).rightJustified(c); };
    const QString vazio(c, QLatin1Char(' '));

    QStringList t;
    t << QString() << QString();
    t << QStringLiteral("     FICHA FINANCEIRA").leftJustified(113) + QStringLiteral("PERIODO: ") + dados.cpi
             + QStringLiteral(" a ") + dados.cpf;
    t << QStringLiteral("     ----------------");
    t << QStringLiteral("     Empresa..: ") + e.empresa + QStringLiteral("                CNPJ/CEI: ") + e.cnpj;
    t << QString();
    if (!e.tomador.trimmed().isEmpty())
        t << QStringLiteral("     Tomador..: ") + e.tomador + QStringLiteral("     CNPJ/CEI do Tomador: ") + e.cnpjTomador;
    t << QStringLiteral("     Matricula: ") + e.mat + QStringLiteral("    Nome: ") + e.empregado
             + QStringLiteral("   Função: ") + e.funcao + QStringLiteral("      ADM: ")
             + e.admissao.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("    CTPS: ") + e.nctps.trimmed()
             + QLatin1Char('/') + e.sctps.trimmed() + QLatin1Char('-') + e.ectps.trimmed() + QStringLiteral("   PIS: ")
             + e.pis;
    t << QString() << QString();

    const QString totDesc = QStringLiteral("TOT DESC |").rightJustified(c + 2) + QLatin1Char(' ');
    const QString liquido = QStringLiteral("LIQUIDO |").rightJustified(c + 2) + QLatin1Char(' ');
    // The columns of one table: the earnings with their total before the
    // first deduction, or the deductions alone.
    auto titulos = [&](bool proventos, bool descontos) {
        QString l = QStringLiteral("     MES/ANO ");
        bool totalPosto = false;
        for (const ItemFicha &i : dados.itens) {
            if (proventos && i.desconto() && !totalPosto) {
                totalPosto = true;
                l += QStringLiteral("TOT REC |").rightJustified(c + 2) + QLatin1Char(' ');
            }
            if ((i.desconto() && descontos) || (!i.desconto() && proventos))
                l += i.descr.trimmed().left(c).rightJustified(c) + QLatin1Char(' ');
        }
        if (descontos)
            l += totDesc + liquido;
        return l;
    };
    auto linhaMes = [&](const QString &rotulo, const QMap<QString, double> &valores, bool temValor, double prov,
                        double desc, bool proventos, bool descontos) {
        QString l = rotulo;
        bool totalPosto = false;
        for (const ItemFicha &i : dados.itens) {
            if (proventos && i.desconto() && !totalPosto) {
                totalPosto = true;
                l += valor(prov) + QStringLiteral(" | ");
            }
            if ((i.desconto() && !descontos) || (!i.desconto() && !proventos))
                continue;
            l += (temValor || valores.contains(i.codch) ? valor(valores.value(i.codch)) : vazio) + QLatin1Char(' ');
        }
        if (descontos)
            l += valor(desc) + QStringLiteral(" | ") + valor(prov - desc) + QStringLiteral(" |");
        return l;
    };

    t << titulos(true, !segunda);
    for (auto m = meses.cbegin(); m != meses.cend(); ++m) {
        t << linhaMes(QStringLiteral("     ") + m.key().toString(QStringLiteral("MM/yyyy")) + QLatin1Char(' '),
                      m->valores, false, m->proventos, m->descontos, true, !segunda);
        if (!segunda)
            t << QString();
    }
    t << linhaMes(QStringLiteral("      TOTAL  "), totais, true, totalProventos, totalDescontos, true, !segunda);
    t << QString();
    if (!segunda) {
        t << QString();
        return t;
    }
    t << titulos(false, true);
    for (auto m = meses.cbegin(); m != meses.cend(); ++m)
        t << linhaMes(QStringLiteral("     ") + m.key().toString(QStringLiteral("MM/yyyy")) + QLatin1Char(' '),
                      m->valores, false, m->proventos, m->descontos, false, true);
    t << linhaMes(QStringLiteral("      TOTAL  "), totais, true, totalProventos, totalDescontos, false, true);
    t << QString() << QString();
    return t;
}

DadosFicha carregaFicha(TDM &dm, const QDate &inicio, const QDate &fim)
{
    DadosFicha d;
    d.cabecalho = inss::carregaCabecalho(dm);
    d.cpi = inicio.toString(QStringLiteral("MM/yyyy"));
    d.cpf = fim.toString(QStringLiteral("MM/yyyy"));
    const QVariantMap params = {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                                {QStringLiteral("mat"), d.cabecalho.mat},
                                {QStringLiteral("ini"), inicio},
                                {QStringLiteral("fim"), QDateTime(fim, QTime(23, 59, 59))}};
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("SELECT DISTINCT P_PROVENTOS.CODCH, P_PTRD.DESCR FROM P_PROVENTOS\n"
                            "LEFT OUTER JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH\n"
                            "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat\n"
                            "AND P_PROVENTOS.DATAP BETWEEN :ini AND :fim\n"
                            "AND P_PROVENTOS.TIPO <> ' ' AND P_PROVENTOS.TIPO <> 'Q'\n"
                            "ORDER BY P_PROVENTOS.CODCH"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        d.itens << ItemFicha{q.asString(QStringLiteral("CODCH")).trimmed(), q.asString(QStringLiteral("DESCR"))};
    q.close();
    q.setSql(QStringLiteral("SELECT DATAP, CODCH, VALOR FROM P_PROVENTOS\n"
                            "WHERE COD_EMP = :emp AND MAT = :mat AND DATAP BETWEEN :ini AND :fim\n"
                            "AND TIPO NOT IN (' ', 'Q', 'A', '1', '2', '3', '4')\n"
                            "ORDER BY DATAP, CODCH"));
    q.setParams(params);
    for (q.open(); !q.eof(); q.next())
        d.linhas << LinhaFicha{q.asDate(QStringLiteral("DATAP")), q.asString(QStringLiteral("CODCH")).trimmed(),
                               q.asDouble(QStringLiteral("VALOR"))};
    return d;
}

} // namespace kx::payroll::ficha
