#include "taxes/ContribuicaoSindical.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QSet>

#include <cmath>

namespace kx::taxes {

namespace {

qint64 centavos(double valor)
{
    return std::llround(valor * 100);
}

QDateTime meiaNoite(const QDate &d)
{
    return QDateTime(d, QTime(0, 0));
}

bool remuneracao(const QString &gprov)
{
    return gprov == QLatin1String("SM") || gprov == QLatin1String("SH");
}

const QString JoinsLista = QStringLiteral(
    " FROM P_PROVENTOS LEFT OUTER JOIN P_PTRD ON P_PROVENTOS.codch = P_PTRD.codch"
    " LEFT OUTER JOIN O_Empresa ON P_PROVENTOS.cod_emp = O_Empresa.cod_emp"
    " LEFT OUTER JOIN P_Folha ON O_Empresa.cod_emp = P_Folha.cod_emp AND P_Folha.mat = P_PROVENTOS.mat");

} // namespace

QDate vencimentoGrcs(const QDate &inicioDoMes)
{
    const QDate depois = inicioDoMes.addDays(75);
    QDate venc = depois.addDays(-depois.day());
    if (venc.dayOfWeek() == Qt::Saturday)
        venc = venc.addDays(-1);
    else if (venc.dayOfWeek() == Qt::Sunday)
        venc = venc.addDays(-2);
    return venc;
}

PeriodoGrcs periodoGrcs(const QString &mesAno)
{
    PeriodoGrcs p;
    p.inicio = StrToDate(QStringLiteral("01/") + mesAno);
    const QDate depois = p.inicio.addDays(45);
    p.fim = depois.addDays(-depois.day());
    p.vencimento = vencimentoGrcs(p.inicio);
    return p;
}

const FaixaGrcs *faixaDoCapital(double capital, const std::vector<FaixaGrcs> &faixas)
{
    if (faixas.empty())
        return nullptr;
    const qint64 c = centavos(capital);
    for (const FaixaGrcs &f : faixas)
        if (centavos(f.ri) <= c && c <= centavos(f.rs))
            return &f;
    return &faixas.back();
}

std::optional<double> contribuicaoPatronal(double capital, const std::vector<FaixaGrcs> &faixas)
{
    const FaixaGrcs *faixa = capital > 0 ? faixaDoCapital(capital, faixas) : nullptr;
    if (!faixa)
        return std::nullopt;
    if (faixa->al > 0)
        return RoundHalfAway(capital * faixa->al / 100 + faixa->adic);
    return RoundHalfAway(faixa->adic);
}

TotaisEmpregados totaisMensal(const std::vector<LinhaContribuicao> &linhas, double totalDaLista)
{
    TotaisEmpregados t;
    QSet<QString> vistos;
    for (const LinhaContribuicao &l : linhas) {
        if (!vistos.contains(l.mat)) {
            vistos.insert(l.mat);
            ++t.empregados;
            ++t.contribuintes;
        }
        if (remuneracao(l.gprov))
            t.remuneracao += l.valor;
    }
    t.remuneracao = RoundHalfAway(t.remuneracao);
    t.valor = totalDaLista;
    return t;
}

TotaisEmpregados totaisUmDia(const std::vector<LinhaContribuicao> &linhas)
{
    TotaisEmpregados t;
    QSet<QString> empregados, contribuintes;
    for (const LinhaContribuicao &l : linhas) {
        empregados.insert(l.mat);
        if (remuneracao(l.gprov))
            t.remuneracao += l.valor;
        if (l.gprov == QLatin1String("SA") || l.gprov == QLatin1String("SC")) {
            contribuintes.insert(l.mat);
            t.valor += l.valor;
        }
    }
    t.empregados = int(empregados.size());
    t.contribuintes = int(contribuintes.size());
    t.remuneracao = RoundHalfAway(t.remuneracao);
    t.valor = RoundHalfAway(t.valor);
    return t;
}

std::vector<FaixaGrcs> faixasGrcs(Database *db, Transaction *tr, const QDate &inicio, const QDate &fim)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("SELECT * FROM T_GRCS WHERE periodoi <= :ini AND (periodof >= :fim OR periodof IS NULL) "
                            "ORDER BY ri, faixa"));
    q.setParam(QStringLiteral("ini"), meiaNoite(inicio));
    q.setParam(QStringLiteral("fim"), meiaNoite(fim));
    std::vector<FaixaGrcs> faixas;
    for (q.open(); !q.eof(); q.next())
        faixas.push_back({q.asInteger(QStringLiteral("FAIXA")), q.asDouble(QStringLiteral("RI")),
                          q.asDouble(QStringLiteral("RS")), q.asDouble(QStringLiteral("AL")),
                          q.asDouble(QStringLiteral("ADIC"))});
    return faixas;
}

CalculoGrcs::CalculoGrcs(Database *db, Transaction *tr)
    : m_db(db)
    , m_tr(tr)
{
}

void CalculoGrcs::setPeriodo(const QString &mesAno)
{
    const PeriodoGrcs periodo = periodoGrcs(mesAno);
    m_faixas = faixasGrcs(m_db, m_tr, periodo.inicio, periodo.fim);
    m_periodo = periodo;
}

QString CalculoGrcs::sqlLista(CategoriaGrcs categoria) const
{
    const QString grupos = categoria == CategoriaGrcs::EmpregadosMensal ? QStringLiteral("P_PTRD.gprov = 'SD'")
                                                                        : QStringLiteral("P_PTRD.gprov IN ('SA', 'SC')");
    const QString colunas = QStringLiteral("O_Empresa.cod_emp,O_Empresa.razao_social,O_Empresa.cpf_cnpj,"
                                           "O_Empresa.telefones,P_PROVENTOS.datap,P_proventos.cod_tomador,P_Folha.CDSIND");
    return QStringLiteral("SELECT ") + colunas + QStringLiteral(",SUM(P_PROVENTOS.valor) as total") + JoinsLista +
           QStringLiteral(" WHERE P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf AND ") + grupos +
           QStringLiteral(" GROUP BY ") + colunas +
           QStringLiteral(" ORDER BY O_Empresa.cod_emp,P_PROVENTOS.datap,P_proventos.cod_tomador");
}

std::vector<LinhaListaGrcs> CalculoGrcs::lista(CategoriaGrcs categoria) const
{
    std::vector<LinhaListaGrcs> linhas;
    if (!temPeriodo())
        return linhas;
    Query q(m_db, m_tr);
    q.setSql(sqlLista(categoria));
    q.setParam(QStringLiteral("vmesi"), meiaNoite(m_periodo.inicio));
    q.setParam(QStringLiteral("vmesf"), meiaNoite(m_periodo.fim));
    for (q.open(); !q.eof(); q.next())
        linhas.push_back({q.asInteger(QStringLiteral("COD_EMP")), q.asString(QStringLiteral("RAZAO_SOCIAL")),
                          q.asDate(QStringLiteral("DATAP")), q.asString(QStringLiteral("COD_TOMADOR")),
                          q.asString(QStringLiteral("CDSIND")), q.asDouble(QStringLiteral("TOTAL"))});
    return linhas;
}

ValoresGrcs CalculoGrcs::calcula(CategoriaGrcs categoria, int codEmp, double capital,
                                 const std::optional<LinhaListaGrcs> &linha) const
{
    ValoresGrcs v;
    if (categoria == CategoriaGrcs::Patronal) {
        if (capital <= 0)
            return v;
        v.capital = capital;
        v.semFaixas = m_faixas.empty();
        v.valor = contribuicaoPatronal(capital, m_faixas).value_or(0);
        return v;
    }
    if (!temPeriodo() || (categoria != CategoriaGrcs::EmpregadosMensal && categoria != CategoriaGrcs::EmpregadosUmDia))
        return v;
    // The lines of the month; the monthly contribution keeps to the taker and
    // union of the list row picked.
    const bool daEmpresa = linha && linha->codEmp == codEmp;
    QString sql = QStringLiteral("SELECT P_PROVENTOS.mat, P_PROVENTOS.valor, P_PTRD.gprov FROM P_PROVENTOS "
                                 "LEFT OUTER JOIN P_PTRD ON P_PROVENTOS.codch = P_PTRD.codch "
                                 "LEFT OUTER JOIN P_Folha ON P_PROVENTOS.cod_emp = P_Folha.cod_emp "
                                 "AND P_Folha.mat = P_PROVENTOS.mat "
                                 "WHERE P_PROVENTOS.cod_emp = :emp AND P_PROVENTOS.datap BETWEEN :vmesi AND :vmesf");
    QVariantMap params{{QStringLiteral("emp"), codEmp},
                       {QStringLiteral("vmesi"), meiaNoite(m_periodo.inicio)},
                       {QStringLiteral("vmesf"), meiaNoite(m_periodo.fim)}};
    if (categoria == CategoriaGrcs::EmpregadosMensal && daEmpresa) {
        if (!linha->codTomador.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND P_PROVENTOS.cod_tomador = :tomador");
            params.insert(QStringLiteral("tomador"), linha->codTomador);
        }
        if (!linha->cdsind.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND P_Folha.cdsind = :sind");
            params.insert(QStringLiteral("sind"), linha->cdsind);
        }
    }
    sql += QStringLiteral(" ORDER BY P_PROVENTOS.mat");
    Query q(m_db, m_tr);
    q.setSql(sql);
    q.setParams(params);
    std::vector<LinhaContribuicao> linhas;
    for (q.open(); !q.eof(); q.next())
        linhas.push_back({q.asString(QStringLiteral("MAT")), q.asString(QStringLiteral("GPROV")).trimmed(),
                          q.asDouble(QStringLiteral("VALOR"))});
    const TotaisEmpregados t = categoria == CategoriaGrcs::EmpregadosMensal
                                   ? totaisMensal(linhas, daEmpresa ? linha->total : 0)
                                   : totaisUmDia(linhas);
    v.remuneracao = t.remuneracao;
    v.contribuintes = t.contribuintes;
    v.empregados = t.empregados;
    v.valor = t.valor;
    return v;
}

qint64 valorCobrado(qint64 documento, qint64 desconto, qint64 deducoes, qint64 multa, qint64 acrescimos)
{
    return documento - desconto - deducoes + multa + acrescimos;
}

} // namespace kx::taxes
