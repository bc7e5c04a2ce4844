#include "payroll/UnemploymentInsurance.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "payroll/TerminationSetup.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace kx::payroll::seguro {

JanelaSalarios janelaSalarios(const QDate &demissao, const QDate &hoje)
{
    const QDate base = demissao.isValid() ? demissao : hoje;
    const QDate anterior = QDate(base.year(), base.month(), 1).addMonths(-1);
    JanelaSalarios j;
    j.m = QDate(anterior.year(), anterior.month(), 15);
    const QDate antes = j.m.addDays(-60);
    j.inicio = QDate(antes.year(), antes.month(), 1);
    const QDate depois = j.m.addDays(30);
    j.fim = depois.addDays(-depois.day());
    return j;
}

QList<LinhaSalario> linhasSalario(Database *db, Transaction *tr, int codEmp, const QString &mat,
                                  const JanelaSalarios &janela)
{
    Query q(db, tr);
    q.setSql(QStringLiteral("select P.DATAP, P.VALOR, I.GPROV, I.INSS, I.FGTS, I.RD from P_PROVENTOS P "
                            "left outer join P_PTRD I on P.CODCH = I.CODCH "
                            "where P.COD_EMP = :emp and P.MAT = :mat and P.DATAP between :vmesi and :vmesf "
                            "and P.TIPO in ('M', 'R') order by P.DATAP desc, P.CODCH"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    q.setParam(QStringLiteral("vmesi"), janela.inicio);
    q.setParam(QStringLiteral("vmesf"), janela.fim);
    QList<LinhaSalario> linhas;
    auto marcado = [&q](const char *coluna) { return q.asString(QLatin1String(coluna)).trimmed() == QLatin1String("S"); };
    for (q.open(); !q.eof(); q.next())
        linhas.append({q.asDate(QStringLiteral("DATAP")), q.asDouble(QStringLiteral("VALOR")),
                       q.asString(QStringLiteral("GPROV")).trimmed(), q.asString(QStringLiteral("RD")).trimmed(),
                       marcado("INSS"), marcado("FGTS")});
    return linhas;
}

TresSalarios tresSalarios(const QList<LinhaSalario> &linhas, const QDate &m)
{
    TresSalarios t;
    double total[3] = {0, 0, 0};
    for (const LinhaSalario &l : linhas) {
        // each month in its own place: a month without lines leaves its place empty
        const int posicao = (m.year() - l.datap.year()) * 12 + m.month() - l.datap.month();
        if (posicao < 0 || posicao > 2)
            continue;
        if (l.gprov == QLatin1String("FA"))
            total[posicao] -= l.valor; // absences count whatever their incidences
        else if (l.fgts && l.inss && l.rd == QLatin1String("R"))
            total[posicao] += l.valor;
        else if (l.fgts && l.inss && l.rd == QLatin1String("D"))
            total[posicao] -= l.valor;
    }
    for (int i = 0; i < 3; ++i) {
        const double v = RoundHalfEven(total[i], 2);
        if (v > 0) {
            t.valor[i] = v;
            t.mes[i] = QDate(m.year(), m.month(), 1).addMonths(-i).toString(QStringLiteral("MM"));
        }
    }
    return t;
}

double ultimoSalarioCadastro(const recibo::SalarioEmpregado &empregado, double media,
                             const QList<recibo::EntradaMes> &entradas, const recibo::TabelaItens &itens,
                             const recibo::TabelaPisos &pisos)
{
    double valor = recibo::salarioBase(empregado, entradas, itens, pisos);
    if (media > 0)
        valor += media;
    return valor;
}

int mesesTrabalhados(const QDate &admissao, const QDate &ate)
{
    if (!admissao.isValid() || !ate.isValid())
        return 36;
    const qint64 dias = std::max<qint64>(0, admissao.daysTo(ate));
    qint64 meses = dias / 30;
    if (dias - 30 * meses > 15)
        ++meses;
    return int(std::min<qint64>(meses, 36));
}

QString textoSalario(double valor)
{
    return valor > 0 ? rescisao::textoRemuneracao(valor) : AlinhaDir(QStringLiteral("0,00"), 18);
}

} // namespace kx::payroll::seguro
