#include "payroll/PayrollPass.h"

#include "common/NumberFormat.h"

#include <cmath>

namespace kx::payroll {

const ItemCalculo *TabelaItens::item(const QString &codch) const
{
    const auto at = m_indice.constFind(codch.trimmed());
    return at == m_indice.cend() ? nullptr : &m_itens[*at];
}

const ItemCalculo *TabelaItens::primeiroDoGrupo(const QString &gprov) const
{
    for (const ItemCalculo &i : m_itens)
        if (i.gprov == gprov)
            return &i;
    return nullptr;
}

QString TabelaItens::codigoDoGrupo(const QString &gprov, const QString &semItem) const
{
    const ItemCalculo *i = primeiroDoGrupo(gprov);
    return i ? i->codch : semItem;
}

double proporcional(double x, double dias)
{
    return centavos(x / 30 * dias);
}

double divide(double a, double b)
{
    return b == 0 ? 0.0 : a / b;
}

double valorHorasMinutos(double q, double taxa)
{
    const double horas = std::trunc(q);
    // the minutes as written: 2.30 is thirty of them, not 29.999...
    const double minutos = RoundHalfEven((q - horas) * 100, 6);
    return horas * taxa + minutos * taxa / 60;
}

QString textoNumero(double v)
{
    return FloatToStr(v).trimmed();
}

QString textoPercentual(double p)
{
    const double inteiro = std::trunc(p);
    return textoNumero(p != inteiro ? RoundHalfEven(p, 2) : inteiro) + QLatin1Char('%');
}

QString textoDias(double dias)
{
    return textoNumero(dias) + QStringLiteral(" d");
}

bool umDe(const QString &t, std::initializer_list<const char *> letras)
{
    for (const char *l : letras)
        if (t == QLatin1String(l))
            return true;
    return false;
}

QDate ultimoDoMes(const QDate &d)
{
    return QDate(d.year(), d.month(), d.daysInMonth());
}

bool grupoSalario(const QString &gprov)
{
    return gprov == QLatin1String("SM") || gprov == QLatin1String("SH");
}

void gravaLinha(EstadoCalculo &e, Passagem &p, const QString &codch, double valor, const QString &ref,
                const QString &comp, const QString &tipo)
{
    gravaLinhaDatada(p, codch, valor, ref, comp, tipo, e.mes_fim, e.data_pagto);
}

void gravaLinhaDatada(Passagem &p, const QString &codch, double valor, const QString &ref, const QString &comp,
                      const QString &tipo, const QDate &datap, const QDate &gpsp)
{
    // cut to the columns here, so that what the pass reads back is what was stored
    const LinhaProvento l{codch, centavos(valor), ref.left(5), comp.left(6), tipo, datap, gpsp};
    if (p.grava)
        p.grava(l);
    p.linhas.append({l.codch.trimmed(), l.tipo, l.referencia.trimmed(), l.comp, l.valor, l.datap});
}

void avisaSemItem(Passagem &p, const QString &gprov, double valor)
{
    if (p.aviso)
        p.aviso(QStringLiteral("Não há no cadastro de proventos código do grupo (%1): o valor de %2 não foi gravado.")
                    .arg(gprov, FormatFloat(QStringLiteral("#,##0.00"), valor)));
}

QString tipoAvaliado(const EstadoCalculo &e, const Passagem &p)
{
    return p.emp.contribuinte() ? QStringLiteral("P") : e.tipo_calc;
}

void somaBasesImpostos(EstadoCalculo &e, const ItemCalculo *item, double v)
{
    if (!item)
        return;
    if (item->inss)
        e.base_inss += v;
    if (item->ir)
        e.base_ir += v;
    if (item->fgts)
        e.base_fgts_resc += v;
}

} // namespace kx::payroll
