#include "payroll/LeaveLines.h"

#include <cmath>

namespace kx::payroll {

namespace {

bool causaDeAcordo(const QString &causa)
{
    return causa == QLatin1String("81") || causa == QLatin1String("82") || causa == QLatin1String("91")
        || causa == QLatin1String("92");
}

} // namespace

void linhasSuspensaoReducao(EstadoCalculo &e, Passagem &p, const QString &codch)
{
    if (e.dias_afast <= 0)
        return;
    if (p.causasAfastamento.contains(QStringLiteral("81")) && e.dias_suspensao > 0)
        gravaLinha(e, p, p.itens.codigoDoGrupo(QStringLiteral("AO"), QStringLiteral("317")), 0,
                   textoDias(e.dias_suspensao), QStringLiteral("SUSP"), e.tipo_calc);
    if (!p.causasAfastamento.contains(QStringLiteral("82")))
        return;
    p.dias_reducao_aplic = e.dias_reducao;
    double v = 0;
    if (e.perc_reducao > 0)
        v = centavos(e.salario_base / 30 * e.dias_reducao * (100 - e.perc_reducao) / 100);
    else if (p.aviso)
        p.aviso(QStringLiteral("Não foi preenchido o % de Redução, acerte e calcule novamente"));
    if (e.dias_reducao <= 0)
        return;
    const ItemCalculo *item = p.itens.primeiroDoGrupo(QStringLiteral("SM"));
    if (!item)
        item = p.itens.primeiroDoGrupo(QStringLiteral("SH"));
    const QString codigo = item ? item->codch : codch;
    if (!item)
        item = p.itens.item(codch);
    if (item) {
        somaBasesImpostos(e, item, v);
        if (item->rsr)
            p.base_dsr += v;
    }
    gravaLinha(e, p, codigo, v, textoDias(e.dias_reducao),
               e.perc_reducao > 0 ? textoNumero(std::trunc(e.perc_reducao)) + QLatin1Char('%') : QString(),
               e.tipo_calc);
}

void linhasAfastamento(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias)
{
    QString causa = p.causasAfastamento.isEmpty() ? QString() : p.causasAfastamento.last();
    if (!e.causa_afast.isEmpty() && p.causasAfastamento.contains(e.causa_afast))
        causa = e.causa_afast;
    if (e.dias_afast == 0)
        return;
    const QString letra = e.letra_fgts_afast.left(1);
    const bool mensal = e.tipo_calc == QLatin1String("M");
    QString codigo;
    double v = 0;
    if (letra == QLatin1String("Q")) {
        if (medias)
            medias();
        codigo = p.itens.codigoDoGrupo(QStringLiteral("AM"));
        // without a maternity item the leave is neither paid nor based
        if (codigo.isEmpty())
            return;
        v = centavos(e.salario_mes / 30 * e.dias_afast);
        e.base_inss += v;
        if (mensal && p.emp.contribuinte())
            e.base_inss = 0;
    } else if (letra == QLatin1String("O")) {
        codigo = p.itens.codigoDoGrupo(QStringLiteral("AA"), QStringLiteral("316"));
        v = centavos((e.salario_mes - e.media_total) / 30 * e.dias_afast);
    } else if (letra == QLatin1String("P") || letra == QLatin1String("X") || letra == QLatin1String("Y")
               || letra == QLatin1String("U")) {
        codigo = p.itens.codigoDoGrupo(QStringLiteral("AO"), QStringLiteral("317"));
    } else if (letra == QLatin1String("N")) {
        codigo = p.itens.codigoDoGrupo(QStringLiteral("AB"), QStringLiteral("916"));
    } else {
        codigo = QStringLiteral("   ");
    }
    const QString ref = textoDias(e.dias_afast);
    const bool semValorDevido = ((letra == QLatin1String("P") || letra == QLatin1String("N")) && mensal)
                             || letra == QLatin1String("X") || letra == QLatin1String("Y") || letra == QLatin1String("U");
    if (!(v > 0 || (v == 0 && semValorDevido)))
        return;
    if (mensal && p.emp.contribuinte())
        v = 0;
    if (!causaDeAcordo(causa)) {
        const ItemCalculo *item = p.itens.item(codigo);
        if (item) {
            if (item->inss && letra != QLatin1String("Q"))
                e.base_inss += v;
            if (item->ir)
                e.base_ir += v;
            if (item->fgts)
                e.base_fgts_resc += v;
        }
        gravaLinha(e, p, codigo, v, ref, e.comp_linha, letra == QLatin1String("Q") ? e.tipo_calc : QStringLiteral("S"));
        if (letra == QLatin1String("O") || letra == QLatin1String("P") || letra == QLatin1String("X")
            || letra == QLatin1String("Y") || letra == QLatin1String("U"))
            gravaLinha(e, p, p.itens.codigoDoGrupo(QStringLiteral("AB"), QStringLiteral("916")), v, ref, e.comp_linha,
                       QStringLiteral("S"));
    }
    if (e.dias_sal_fam_afast > 0 && letra != QLatin1String("N")) {
        const QString tipo = e.tipo_calc;
        const double dias = e.dias_trab;
        e.dias_sal_fam = e.dias_sal_fam_afast;
        e.dias_trab = e.dias_afast;
        e.comp_linha = QStringLiteral("Afast.");
        impostos.cal_sal_fam();
        e.dias_trab = dias;
        e.tipo_calc = tipo;
    }
    if (e.base_inss > 0 && letra != QLatin1String("N"))
        e.comp_linha = QStringLiteral("Afast.");
}

} // namespace kx::payroll
