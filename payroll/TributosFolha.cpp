#include "payroll/TributosFolha.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/PayrollSteps.h"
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

bool LinhaTributavel::tipoEntre(std::initializer_list<const char *> tipos) const
{
    if (tipoNulo)
        return false;
    const QString t = tipo.trimmed();
    for (const char *c : tipos)
        if (t == QLatin1String(c))
            return true;
    return false;
}

void linhasDoMes(ExecucaoFolha &x, LinhasDoMes quais, const std::function<void(const LinhaTributavel &)> &cadaLinha)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    const bool doTomador = quais != LinhasDoMes::Todas && !e.tomador_atual.trimmed().isEmpty();
    const bool soComItem = quais == LinhasDoMes::ComRubricaDoTomador;
    // the turn's open lines are the employee's whole month when no service taker narrows them
    Dataset *prov = dm.PS_Prov;
    if (x.vezDoBloco() && prov->isOpen() && (quais != LinhasDoMes::Todas || e.tomador_atual.isEmpty())) {
        const TabelaItens itens = itensDaExecucao(dm, &x);
        QVector<std::pair<QString, LinhaTributavel>> linhas;
        for (prov->first(); !prov->eof(); prov->next()) {
            if (prov->field(QStringLiteral("DATAP"))->asDate() > e.mes_fim)
                continue;
            const QString codch = textoDe(prov, "CODCH");
            const ItemCalculo *item = itens.item(codch);
            if (soComItem && !item)
                continue;
            LinhaTributavel l;
            Field *tipo = prov->field(QStringLiteral("TIPO"));
            l.tipoNulo = tipo->isNull();
            l.tipo = tipo->asString();
            l.valor = prov->field(QStringLiteral("VALOR"))->asDouble();
            if (item) {
                l.inss = item->inss;
                l.ir = item->ir;
                l.gprov = item->gprov;
            }
            linhas.append({codch, l});
        }
        std::stable_sort(linhas.begin(), linhas.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        for (const auto &l : linhas)
            cadaLinha(l.second);
        return;
    }
    QString sql = QStringLiteral("SELECT P_PROVENTOS.TIPO, P_PROVENTOS.VALOR, P_PTRD.INSS, P_PTRD.IR, P_PTRD.GPROV "
                                 "FROM P_PROVENTOS %1 JOIN P_PTRD ON P_PROVENTOS.CODCH = P_PTRD.CODCH "
                                 "WHERE P_PROVENTOS.COD_EMP = :emp AND P_PROVENTOS.MAT = :mat")
                      .arg(soComItem ? QStringLiteral("INNER") : QStringLiteral("LEFT OUTER"));
    if (doTomador)
        sql += QStringLiteral(" AND P_PROVENTOS.COD_TOMADOR = :tomador");
    sql += QStringLiteral(" AND P_PROVENTOS.DATAP BETWEEN :vmesi AND :vmesf ORDER BY P_PROVENTOS.CODCH, P_PROVENTOS.COD_ID");
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    q.setParam(QStringLiteral("mat"), textoDe(dm.PS_Folha, "MAT"));
    if (doTomador)
        q.setParam(QStringLiteral("tomador"), e.tomador_atual);
    q.setParam(QStringLiteral("vmesi"), inicioDoDia(e.mes_ini));
    q.setParam(QStringLiteral("vmesf"), fimDoDia(e.mes_fim));
    for (q.open(); !q.eof(); q.next()) {
        LinhaTributavel l;
        l.tipoNulo = q.isNull(QStringLiteral("TIPO"));
        l.tipo = q.asString(QStringLiteral("TIPO"));
        l.valor = q.asDouble(QStringLiteral("VALOR"));
        l.inss = q.asString(QStringLiteral("INSS")) == QLatin1String("S");
        l.ir = q.asString(QStringLiteral("IR")) == QLatin1String("S");
        l.gprov = q.asString(QStringLiteral("GPROV")).trimmed();
        cadaLinha(l);
    }
}

bool dependenteNoMes(Dataset *dependentes, const QDate &mesIni)
{
    const QDate baixa = dependentes->field(QStringLiteral("DT_BAIXA"))->asDate();
    return !baixa.isValid() || baixa >= mesIni;
}

} // namespace kx::payroll
