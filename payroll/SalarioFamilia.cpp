#include "payroll/SalarioFamilia.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "payroll/PayrollRun.h"
#include "payroll/TributosFolha.h"
#include "platform/db/Dataset.h"

#include <algorithm>

namespace kx::payroll {

bool filhoComSalarioFamilia(const QDate &nascimento, const QDate &referencia)
{
    return nascimento.isValid() && referencia < nascimento.addYears(14);
}

void cal_sal_fam(ExecucaoFolha &x)
{
    EstadoCalculo &e = x.estado();
    TDM &dm = x.dm();
    const QString sf = primeiraRubrica(x, QStringLiteral("SF"));
    if (!sf.isEmpty())
        e.codch_linha = sf;
    e.num_dependentes = 0;
    e.valor_sal_fam = 0;
    e.valor_linha = 0;
    e.ref_linha = QStringLiteral("    ");

    int filhos = 0;
    QList<int> diasNascimento; // of the children born in the month
    Dataset *depe = dm.PS_Depe;
    if (depe->isOpen()) {
        for (depe->first(); !depe->eof(); depe->next()) {
            if (!dependenteNoMes(depe, e.mes_ini))
                continue;
            ++e.num_dependentes;
            const QDate nasc = depe->field(QStringLiteral("DT_NASC"))->asDate();
            if (!nasc.isValid())
                continue;
            if (!filhoComSalarioFamilia(nasc, e.mes_ini))
                continue;
            ++filhos;
            if (e.desconta_dia_nasc == QLatin1String("S") && nasc.year() == e.mes_ini.year()
                && nasc.month() == e.mes_ini.month())
                diasNascimento.append(nasc.day());
        }
    }

    double cota = 0;
    Dataset *im = dm.OS_Im;
    e.base_sal_fam = e.base_inss;
    if (im->isOpen() && im->hasCurrentRow()) {
        if (e.base_sal_fam <= im->field(QStringLiteral("FSF1"))->asDouble())
            cota = im->field(QStringLiteral("SF"))->asDouble();
        else if (e.base_sal_fam <= im->field(QStringLiteral("FSF2"))->asDouble())
            cota = im->field(QStringLiteral("SF1"))->asDouble();
    }

    double valor = 0;
    QString dias;
    if (e.dias_sal_fam > 0 && e.tipo_calc == QLatin1String("M")) {
        // a child born in the month counts from its birthday; the others the whole period
        double diasCotas = (filhos - diasNascimento.size()) * e.dias_sal_fam;
        for (int dia : diasNascimento)
            diasCotas += std::max(e.dias_sal_fam - dia, 0.0);
        valor = RoundHalfEven(diasCotas * cota / 30);
        dias = FloatToStr(e.dias_sal_fam) + QStringLiteral(" d");
    } else {
        valor = RoundHalfEven(cota * filhos / 30 * e.dias_trab);
        dias = FloatToStr(e.dias_trab) + QStringLiteral(" d");
    }
    e.valor_sal_fam = valor;
    e.valor_linha = valor;
    if (valor <= 0)
        return;

    const int cat = dm.PS_Folha->field(QStringLiteral("CAT"))->asInteger();
    QString tipo = e.tipo_calc;
    if (contribuinteIndividual(cat))
        tipo = QStringLiteral("P");
    else if (e.comp_linha == QLatin1String("Afast."))
        tipo = QStringList{QStringLiteral("Q"), QStringLiteral("Y"), QStringLiteral("P")}.contains(e.letra_fgts_afast)
                   ? e.tipo_calc
                   : QStringLiteral("S");
    x.escritor().escreve({e.codch_linha, valor, QString::number(filhos) + QStringLiteral(" f"), dias, tipo, e.mes_fim,
                          pagamentoDaLinha(e, e.mes_fim)});
}

} // namespace kx::payroll
