#include "payroll/ResultLines.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetRows.h"
#include "platform/db/Transaction.h"

#include <QDateTime>
#include <QTime>

namespace kx::payroll {

bool removeNaExecucao(const QString &tipoLinha, const QString &tipoCalc)
{
    if (tipoLinha == tipoCalc)
        return true;
    if (tipoLinha == QLatin1String("S") || tipoLinha == QLatin1String("P"))
        return true;
    if (tipoLinha == QLatin1String(" ") && (tipoCalc == QLatin1String("R") || tipoCalc == QLatin1String("D")))
        return true;
    if (tipoLinha == QLatin1String("M") && tipoCalc == QLatin1String("R"))
        return true;
    return tipoLinha.isEmpty() && tipoCalc == QLatin1String("M");
}

EscritorLinhas::EscritorLinhas(TDM &dm, EstadoCalculo &estado)
    : m_dm(dm)
    , m_e(estado)
{
}

void EscritorLinhas::escreve(const LinhaProvento &linha)
{
    Dataset *prov = m_dm.PS_Prov;
    prov->append();
    if (!m_e.tomador_atual.isEmpty())
        prov->setValue(QStringLiteral("COD_TOMADOR"), m_e.tomador_atual);
    prov->setValue(QStringLiteral("VALOR"), linha.valor);
    prov->setValue(QStringLiteral("CODCH"), linha.codch.left(3));
    if (!linha.referencia.isEmpty())
        prov->setValue(QStringLiteral("REFERENCIA"), linha.referencia.left(5));
    if (!linha.comp.isEmpty())
        prov->setValue(QStringLiteral("COMP"), linha.comp.left(6));
    prov->setValue(QStringLiteral("MAT"), m_e.mat_atual);
    prov->setValue(QStringLiteral("TIPO"), linha.tipo.left(1));
    prov->setValue(QStringLiteral("DATAP"), inicioDoDia(linha.datap));
    prov->setValue(QStringLiteral("GPSP"), linha.gpsp.isValid() ? QVariant(inicioDoDia(linha.gpsp)) : QVariant());
    prov->post();
    if (!m_adia)
        m_dm.Tran_Main->commitRetaining();
}

void EscritorLinhas::escreveLinhaPreparada(const QString &tipo)
{
    escreve({m_e.codch_linha, m_e.valor_linha, m_e.ref_linha, m_e.comp_linha, tipo, m_e.mes_fim, m_e.data_pagto});
}

void EscritorLinhas::abreLinhasDoMes(const QDate &ate, const QStringList *colunas, const QList<QVariantList> *lidas)
{
    Dataset *prov = m_dm.PS_Prov;
    QString sql = QStringLiteral("select * from P_PROVENTOS where cod_emp = :emp AND mat = :mat");
    if (!m_e.tomador_atual.isEmpty())
        sql += QStringLiteral(" AND cod_tomador = :tomador");
    sql += QStringLiteral(" AND datap >= :ini AND datap <= :fim ORDER BY tipo,codch,cod_id");
    prov->close();
    prov->setSelectSql(sql);
    prov->setParam(QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP")));
    prov->setParam(QStringLiteral("mat"), m_e.mat_atual);
    if (!m_e.tomador_atual.isEmpty())
        prov->setParam(QStringLiteral("tomador"), m_e.tomador_atual);
    prov->setParam(QStringLiteral("ini"), inicioDoDia(m_e.mes_ini));
    // a line dated on the last day at any hour is still of the month
    prov->setParam(QStringLiteral("fim"), fimDoDia(ate));
    if (colunas && lidas)
        openWithRows(*prov, *colunas, *lidas);
    else
        prov->open();
}

int EscritorLinhas::removeLinhasAnteriores()
{
    Dataset *prov = m_dm.PS_Prov;
    int removidas = 0;
    prov->first();
    while (prov->hasCurrentRow() && !prov->eof()) {
        const QVariant tipo = prov->value(QStringLiteral("TIPO"));
        const QString texto = tipo.isNull() ? QString() : tipo.toString();
        if (removeNaExecucao(texto.isEmpty() ? QString() : texto, m_e.tipo_calc)) {
            prov->remove();
            ++removidas;
            if (prov->isEmpty())
                break;
            continue;
        }
        prov->next();
    }
    if (removidas > 0 && !m_adia)
        m_dm.Tran_Main->commitRetaining();
    return removidas;
}

} // namespace kx::payroll
