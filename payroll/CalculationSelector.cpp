#include "payroll/CalculationSelector.h"

#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/ResultLines.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <QRegularExpression>

#include <algorithm>

namespace kx::payroll {

namespace {

QString textoSelecao(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

} // namespace

bool avisoIntermitente(const QString &tipoContr, const QString &codSalario)
{
    return tipoContr.trimmed() == QLatin1String("4") && codSalario.trimmed() != QLatin1String("H");
}

QString itemTransferencia(TDM &dm)
{
    Query item(dm.DB_Main, dm.Tran_Main);
    item.setSql(QStringLiteral("select CODCH from P_PTRD where GPROV = 'AB' ORDER BY CODCH"));
    item.open();
    return item.eof() ? QStringLiteral("916") : item.value(0).toString().trimmed();
}

void lembreteDeOntem(TDM &dm)
{
    Dataset *var = dm.OS_Variavel;
    if (!var->isOpen() || !var->hasCurrentRow())
        return;
    var->edit();
    var->setValue(QStringLiteral("DATA_LEMBRETE"), kx::clock::now().addDays(-1).date());
    var->post();
    dm.Tran_Main->commitRetaining();
}

int anosCompletos(const QDate &admissao, const QDate &data)
{
    if (!admissao.isValid() || !data.isValid() || data < admissao)
        return 0;
    // A year ends on the day of the same number; an admission on 29/02 has
    // none in a common year and completes it on 01/03 (Lei 810/1949).
    const auto aniversario = [&admissao](int anos) {
        const QDate d(admissao.year() + anos, admissao.month(), admissao.day());
        return d.isValid() ? d : QDate(admissao.year() + anos, 3, 1);
    };
    int anos = data.year() - admissao.year();
    while (anos > 0 && aniversario(anos) > data)
        --anos;
    return anos;
}

int diasDeAviso(const QString &aviso, const QString &causa, const QDate &admissao, const QDate &demissao,
                bool intermitenteMensal)
{
    int dias = intermitenteMensal ? 15 : aviso.trimmed() == QLatin1String("I") ? 30 : 0;
    // the proportional notice holds from the law's start
    static const QDate inicioLei(2011, 10, 13);
    if (causa.left(2).trimmed() != QLatin1String("10") && admissao.isValid() && demissao.isValid()
        && demissao >= inicioLei)
        dias += 3 * std::min(anosCompletos(admissao, demissao), 20);
    return dias;
}

void preparaRescisao(TDM &dm, const EstadoCalculo &e)
{
    Dataset *folha = dm.PS_Folha;
    const QDate admissao = folha->field(QStringLiteral("ADMISSAO"))->asDate();
    const QDate demissao = folha->field(QStringLiteral("DEMISSAO"))->asDate();
    folha->edit();
    if (demissao.isValid() && demissao.month() == e.mes_ini.month() && demissao.year() == e.mes_ini.year()) {
        folha->setValue(QStringLiteral("DIAS_AVISO"),
                        diasDeAviso(folha->field(QStringLiteral("AVISO"))->asString(), textoSelecao(folha, "CAUSA"), admissao,
                                    demissao, avisoIntermitente(textoSelecao(folha, "TIPO_CONTR"), textoSelecao(folha, "COD_SALARIO"))));
    } else {
        if (folha->field(QStringLiteral("DTAVISO"))->isNull())
            folha->setValue(QStringLiteral("DTAVISO"), kx::clock::today());
        if (!demissao.isValid() || admissao > demissao)
            folha->setValue(QStringLiteral("DIAS_AVISO"), 0);
    }
    folha->post();
    dm.Tran_Main->commitRetaining();
    lembreteDeOntem(dm);
}

bool transfereSemRescisao(TDM &dm, EstadoCalculo &e,
                          const std::function<bool(const QString &, const QString &, QString &)> &pergunta)
{
    Dataset *folha = dm.PS_Folha;
    QString resposta = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
    if (!pergunta(textoSelecao(folha, "EMPREGADO"), QStringLiteral("Data da Transferencia: "), resposta))
        return false;
    QDate data;
    if (!resposta.trimmed().isEmpty() && !resposta.contains(QRegularExpression(QStringLiteral("^[\\s/_]*$")))) {
        data = QDate::fromString(resposta.trimmed(), QStringLiteral("dd/MM/yyyy"));
        if (!data.isValid())
            throw ErroEntrada(QStringLiteral("'%1' não é uma data válida.").arg(resposta.trimmed()));
    }
    folha->edit();
    folha->setValue(QStringLiteral("CAUSA"), QStringLiteral("23"));
    folha->setValue(QStringLiteral("DTAVISO"), data.isValid() ? QVariant(data) : QVariant());
    folha->setValue(QStringLiteral("DEMISSAO"), data.isValid() ? QVariant(data) : QVariant());
    folha->post();
    dm.Tran_Main->commitRetaining();

    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const QString mat = textoSelecao(folha, "MAT");
    Query afast(dm.DB_Main, dm.Tran_Main);
    afast.setSql(QStringLiteral("select AFICA from P_AFASTAMENTO where cod_emp = :emp AND mat = :mat ORDER BY afi DESC"));
    afast.setParams({{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat}});
    afast.open();
    const QString causa = afast.eof() ? QString() : afast.value(0).toString().trimmed();
    if (causa == QLatin1String("81") || causa == QLatin1String("82") || causa == QLatin1String("91")
        || causa == QLatin1String("92"))
        return true;

    const QString codch = itemTransferencia(dm);
    e.mat_atual = mat;
    e.tomador_atual.clear();
    EscritorLinhas escritor(dm, e);
    escritor.abreLinhasDoMes(e.mes_fim);
    // the line marks the transfer; it carries no amount of its own
    escritor.escreve({codch, 0.0, QString(), QString(), QStringLiteral("S"), e.mes_fim, e.data_pagto});
    return true;
}

} // namespace kx::payroll
