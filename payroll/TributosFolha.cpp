#include "payroll/TributosFolha.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <algorithm>
#include <cmath>

namespace kx::payroll {

QVector<FaixaTabela> faixasDoMes(Dataset *tabela)
{
    QVector<FaixaTabela> faixas;
    if (!tabela->isOpen())
        return faixas;
    const bool temPd = tabela->findField(QStringLiteral("PD")) != nullptr;
    for (tabela->first(); !tabela->eof(); tabela->next())
        faixas.append({tabela->field(QStringLiteral("FAIXA"))->asInteger(),
                       tabela->field(QStringLiteral("RI"))->asDouble(), tabela->field(QStringLiteral("RS"))->asDouble(),
                       tabela->field(QStringLiteral("AL"))->asDouble(),
                       temPd ? tabela->field(QStringLiteral("PD"))->asDouble() : 0.0});
    std::stable_sort(faixas.begin(), faixas.end(), [](const FaixaTabela &a, const FaixaTabela &b) {
        return a.ri < b.ri || (a.ri == b.ri && a.faixa < b.faixa);
    });
    return faixas;
}

void abreTabelasDoMes(TDM &dm, const QDate &mesIni, const QDate &mesFim)
{
    for (auto [ds, tabela] : {std::pair{dm.TS_Inss, "T_INSS"}, std::pair{dm.TS_Irrf, "T_IRRF"}}) {
        const QString t = QLatin1String(tabela);
        kx::data::reabre(ds, {QStringLiteral("select * from %1 WHERE periodoi = (select max(periodoi) from %1 "
                                             "where periodoi <= :ini AND (periodof >= :fim OR periodof IS NULL)) "
                                             "ORDER BY ri, faixa")
                                  .arg(t),
                              {{QStringLiteral("ini"), fimDoDia(mesIni)}, {QStringLiteral("fim"), inicioDoDia(mesFim)}}});
    }
}

const FaixaTabela *faixaDaBase(const QVector<FaixaTabela> &faixas, double base)
{
    for (const FaixaTabela &f : faixas)
        if (f.ri <= base && base <= f.rs)
            return &f;
    return faixas.isEmpty() ? nullptr : &faixas.last();
}

double truncaCentavos(double valor)
{
    // the cents as written first, so that 105,9 is not cut to 105,89
    return std::trunc(RoundHalfEven(valor * 100, 6)) / 100;
}

QString textoTaxa(double taxa)
{
    return FloatToStr(taxa).trimmed() + QLatin1Char('%');
}

bool contribuinteIndividual(int cat)
{
    return cat > 700 && cat < 780;
}

QString primeiraRubrica(TDM &dm, const QString &gprov, const QString &inicioDescr)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CODCH, DESCR from P_PTRD where GPROV = :g order by CODCH"));
    q.setParam(QStringLiteral("g"), gprov);
    for (q.open(); !q.eof(); q.next())
        if (inicioDescr.isEmpty() || q.asString(QStringLiteral("DESCR")).startsWith(inicioDescr))
            return q.asString(QStringLiteral("CODCH"));
    return {};
}

QString primeiraRubrica(ExecucaoFolha &x, const QString &gprov, const QString &inicioDescr)
{
    return x.lidaUmaVez<QString>(QStringLiteral("P_PTRD %1 %2").arg(gprov, inicioDescr),
                                 [&] { return primeiraRubrica(x.dm(), gprov, inicioDescr); });
}

QDate ultimoDiaDoMes(const QDate &d)
{
    return d.isValid() ? QDate(d.year(), d.month(), d.daysInMonth()) : d;
}

QDate pagamentoDaLinha(const EstadoCalculo &e, const QDate &datap)
{
    return e.tipo_calc == QLatin1String("F") ? datap : e.data_pagto;
}

QString textoDe(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

void linhasDoMes(ExecucaoFolha &x, LinhasDoMes quais, const QString &condicao,
                 const std::function<void(Query &)> &cadaLinha)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    const bool doTomador = quais != LinhasDoMes::Todas && !e.tomador_atual.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT P_PROVENTOS.TIPO, P_PROVENTOS.VALOR, P_PTRD.INSS, P_PTRD.IR, P_PTRD.GPROV "
                                 "FROM P_PROVENTOS %1 JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH "
                                 "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat")
                      .arg(quais == LinhasDoMes::ComRubricaDoTomador ? QStringLiteral("INNER") : QStringLiteral("LEFT OUTER"));
    if (doTomador)
        sql += QStringLiteral(" AND P_PROVENTOS.COD_TOMADOR = :tomador");
    sql += QStringLiteral(" AND P_PROVENTOS.DATAP BETWEEN :vmesi AND :vmesf ") + condicao
           + QStringLiteral(" ORDER BY P_PROVENTOS.CODCH");
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    q.setParam(QStringLiteral("mat"), textoDe(dm.PS_Folha, "MAT"));
    if (doTomador)
        q.setParam(QStringLiteral("tomador"), e.tomador_atual);
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(e.mes_ini));
    q.setParam(QStringLiteral("vmesf"), fimDoDia(e.mes_fim));
    for (q.open(); !q.eof(); q.next())
        cadaLinha(q);
}

bool dependenteNoMes(Dataset *dependentes, const QDate &mesIni)
{
    const QDate baixa = dependentes->field(QStringLiteral("DT_BAIXA"))->asDate();
    return !baixa.isValid() || baixa >= mesIni;
}

} // namespace kx::payroll
