#include "payroll/FgtsRescisao.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/TributosFolha.h"
#include "platform/db/Dataset.h"

namespace kx::payroll {

bool causaComFgtsRescisao(const QString &cdFgts)
{
    return cdFgts.startsWith(QLatin1Char('I')) || cdFgts == QLatin1String("J ") || cdFgts == QLatin1String("U1")
           || cdFgts == QLatin1String("L ");
}

void cal_fgts_resc(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    Dataset *folha = dm.PS_Folha;
    Dataset *im = dm.OS_Im;
    const QString fr = primeiraRubrica(x, QStringLiteral("FR"));
    if (!fr.isEmpty())
        e.codch_linha = fr;
    const int cat = folha->field(QStringLiteral("CAT"))->asInteger();
    const bool indices = im->isOpen() && im->hasCurrentRow();
    e.aliquota_fgts = cat == 103 ? 2.0 : indices ? im->field(QStringLiteral("ALFGTS"))->asDouble() : 0.0;

    const QDate demissao = folha->field(QStringLiteral("DEMISSAO"))->asDate();
    const bool noMes = demissao.isValid() && demissao.year() == e.mes_ini.year() && demissao.month() == e.mes_ini.month();
    if (!noMes || !causaComFgtsRescisao(e.cd_fgts_causa))
        return;

    const QString fpas = textoDe(dm.OS_Empresas, "FPAS");
    double taxa = e.aliquota_fgts;
    if (!(textoDe(dm.OS_Empresas, "COD_TRIB") == QLatin1String("Y") || fpas == QLatin1String("604")
          || fpas == QLatin1String("868")))
        taxa += indices ? im->field(QStringLiteral("ADFGTS"))->asDouble() : 0.0;
    e.valor_linha = RoundHalfEven(e.base_fgts_resc * taxa / 100);
    e.ref_linha = textoTaxa(taxa);
    if (e.valor_linha <= 0)
        return;

    QString tipo = QStringLiteral(" ");
    if (e.tipo_calc == QLatin1String("T"))
        tipo = QStringLiteral("T");
    else if (e.tipo_calc == QLatin1String("R") && textoDe(folha, "TIPO_CONTR") == QLatin1String("4"))
        tipo = e.tipo_calc;
    x.escritor().escreve({e.codch_linha, e.valor_linha, e.ref_linha, e.comp_linha, tipo, e.mes_fim,
                          pagamentoDaLinha(e, e.mes_fim)});
}

} // namespace kx::payroll
