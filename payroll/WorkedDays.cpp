#include "payroll/WorkedDays.h"

#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/sys/Clock.h"

namespace kx::payroll {

namespace {

bool noMes(const QDate &d, const QDate &mesIni)
{
    return d.isValid() && d.year() == mesIni.year() && d.month() == mesIni.month();
}

bool mesmoMes(const QDate &a, const QDate &b)
{
    return a.isValid() && b.isValid() && a.year() == b.year() && a.month() == b.month();
}

bool licencaPaga(const QString &cd) // the first 15 days are the employer's
{
    return cd.startsWith(QLatin1Char('O')) || cd.startsWith(QLatin1Char('P'));
}

bool reduzAvos(const QString &cd)
{
    return licencaPaga(cd) || cd.startsWith(QLatin1Char('U'));
}

bool salarioFamilia(const QString &cd)
{
    return cd.left(2).trimmed() == QLatin1String("Q1");
}

QDate inicioContado(const Afastamento &a)
{
    return licencaPaga(a.cdFgts) && a.afi.isValid() ? a.afi.addDays(15) : a.afi;
}

// Months met walking from `de` to the month of `ate`: one for each new month
// entered (only those the filter takes), the month of `ate` counting when
// more than 15 of its days are on leave.
template <class Conta>
int caminhaMeses(QDate de, const QDate &ate, int n, Conta conta)
{
    if (!de.isValid() || !ate.isValid() || de > ate)
        return n;
    while (!mesmoMes(de, ate)) {
        de = QDate(de.year(), de.month(), 1).addMonths(1);
        if (mesmoMes(de, ate))
            break;
        if (conta(de))
            ++n;
    }
    if (ate.day() > 15)
        ++n;
    return n;
}

} // namespace

void calculaDiasTrabalhados(EstadoCalculo &e, const DadosDoMes &d)
{
    const QDate &ini = e.mes_ini;
    const int ano = ini.year();
    const int diasDoMes = ini.daysInMonth();

    // 1. What the month already holds.
    e.tem_quinzena = QStringLiteral("N");
    for (const LinhaJaGravada &l : d.linhas) {
        if (l.mat != e.mat_atual)
            continue;
        if (!d.codchAdiantamento.isEmpty() && l.codch == d.codchAdiantamento)
            e.adiant_pagos += l.valor;
        if (l.tipo == QLatin1String("Q") && e.tipo_calc != QLatin1String("Q")) {
            e.tem_quinzena = QStringLiteral("S");
            e.base_sal_fam += l.valor;
        }
    }

    // 2. Base.
    const bool quinzena = e.tem_quinzena == QLatin1String("S");
    e.dias_trab = quinzena || e.tipo_calc == QLatin1String("Q") ? 15 : 30;

    // 3. Admission in the month.
    if (noMes(d.admissao, ini)) {
        const int dia = d.admissao.day();
        e.dias_trab = d.admissao.daysTo(e.mes_fim) + 1;
        if (dia == 1 && diasDoMes < 30)
            e.dias_trab = 30;
        e.dias_trab = qMin(e.dias_trab, 30.0);
        if (e.tipo_calc == QLatin1String("Q"))
            e.dias_trab = dia > 15 ? 15 : 16 - dia;
        if (quinzena)
            e.dias_trab = dia > 15 ? 31 - dia : 15;
    }

    // 4. Vacation days in the month.
    if (e.tipo_calc != QLatin1String("F")) {
        double diasFerias = 0;
        for (const FeriasRegistradas &f : d.ferias) {
            const bool comeca = noMes(f.dfi, ini), termina = noMes(f.dff, ini);
            if (!comeca && !termina)
                continue;
            const int primeiro = comeca ? f.dfi.day() : 1;
            const int ultimo = termina ? f.dff.day() : diasDoMes;
            if (ultimo - primeiro + 1 > 0)
                diasFerias += ultimo - primeiro + 1;
            if (diasDoMes != 30)
                e.parte_ferias = QStringLiteral("1");
        }
        if (diasFerias > 0)
            e.dias_trab = (noMes(d.demissao, ini) ? d.demissao.day() : diasDoMes) - diasFerias;
    }

    // 5. Leave days in the month.
    e.dias_afast = e.dias_suspensao = e.dias_reducao = e.dias_sal_fam = e.dias_sal_fam_afast = 0;
    e.letra_fgts_afast.clear();
    e.causa_afast.clear();
    for (const Afastamento &a : d.afastamentos) {
        e.dias_afast_linha = 0;
        const QString letra = a.cdFgts.left(1);
        const bool q1 = salarioFamilia(a.cdFgts);
        e.inicio_afast = inicioContado(a);
        const QDate &inicio = e.inicio_afast;
        if (noMes(a.aff, ini) && !noMes(inicio, ini)) {
            e.dias_afast_linha = a.aff.day();
            if (d.aviso == QLatin1String("I") && e.tipo_calc == QLatin1String("R") && d.demissao.isValid())
                e.dias_afast_linha = a.aff.daysTo(d.demissao);
            e.letra_fgts_afast = letra;
            if (q1)
                e.dias_sal_fam_afast = a.aff.day();
        }
        if (noMes(inicio, ini) && !noMes(a.aff, ini)) {
            e.dias_afast_linha = 30 - inicio.day() + 1;
            if (q1)
                e.dias_sal_fam_afast = 31 - inicio.day();
        }
        if (inicio.isValid() || a.aff.isValid()) {
            if (inicio.isValid() && inicio < ini && (!a.aff.isValid() || a.aff > e.mes_fim)) {
                e.dias_afast_linha = 30;
                e.letra_fgts_afast = letra;
                if (q1)
                    e.dias_sal_fam_afast = 30;
                if (a.afica == QLatin1String("81") || a.affca == QLatin1String("82"))
                    e.dias_suspensao += e.dias_afast_linha;
                if (a.afica == QLatin1String("91") || a.affca == QLatin1String("92"))
                    e.dias_reducao += e.dias_afast_linha - e.dias_suspensao;
                if (a.percReducao > 0)
                    e.perc_reducao = a.percReducao;
                e.dias_afast += e.dias_afast_linha;
                e.causa_afast = a.afica;
                e.dias_trab = 0;
                break; // the month is the leave's: later rows are not read
            }
            if (noMes(inicio, ini) && noMes(a.aff, ini)) {
                e.dias_afast_linha = a.aff.day() - inicio.day() + 1;
                e.letra_fgts_afast = letra;
            }
        }
        if (e.tipo_calc == QLatin1String("D") && ini.month() == 12 && q1 && a.aff.isValid() && a.aff.year() == ano)
            e.dias_sal_fam_afast = inicio.isValid() && inicio.year() == ano ? inicio.daysTo(a.aff)
                                                                            : e.ano_ini.daysTo(a.aff);
        if (a.afica == QLatin1String("81") || a.affca == QLatin1String("91"))
            e.dias_suspensao += e.dias_afast_linha;
        if (a.afica == QLatin1String("82") || a.affca == QLatin1String("92")) {
            e.dias_reducao += e.dias_afast_linha - e.dias_suspensao;
            if (a.percReducao > 0)
                e.perc_reducao = a.percReducao;
        }
        e.dias_afast += e.dias_afast_linha;
        if (e.dias_afast_linha > 0)
            e.causa_afast = a.afica;
        if (e.dias_afast > 0)
            e.letra_fgts_afast = letra;
    }
    if (e.dias_afast == 0 && (e.dias_sal_fam_afast > 0 || e.letra_fgts_afast == QLatin1String("Q")))
        e.dias_afast = e.dias_sal_fam_afast;
    if (e.tipo_calc != QLatin1String("A")) {
        if (e.dias_afast > 0 && e.dias_afast <= e.dias_trab)
            e.dias_trab -= e.dias_afast;
        for (double *dias : {&e.dias_afast, &e.dias_suspensao, &e.dias_reducao}) {
            if (*dias >= 31) {
                *dias = 30;
                e.dias_trab = 0;
            }
        }
        if (e.dias_suspensao == 30 || e.dias_reducao == 30 || e.dias_suspensao + e.dias_reducao >= 30)
            e.dias_trab = 0;
    }

    // 6. Leave days inside the acquisition period of the vacation run.
    if (e.tipo_calc == QLatin1String("F") && !d.afastamentos.isEmpty()) {
        e.dias_afast_aquis = 0;
        if (!d.ferias.isEmpty()) {
            const FeriasRegistradas &f = d.ferias.first();
            for (const Afastamento &a : d.afastamentos) {
                if (!reduzAvos(a.cdFgts))
                    continue;
                const QDate de = qMax(inicioContado(a), f.pfi);
                const QDate ate = qMin(a.aff.isValid() ? a.aff : d.hoje, f.pff);
                if (de.isValid() && ate.isValid() && de <= ate)
                    e.dias_afast_aquis += int(de.daysTo(ate)) + 1;
            }
        }
    }

    // 7. Months of leave within the window.
    int n = 0;
    e.inicio_janela_afast = d.demissao.isValid() ? d.demissao.addDays(-365) : d.hoje;
    for (const Afastamento &a : d.afastamentos) {
        if (!reduzAvos(a.cdFgts))
            continue;
        const QDate inicio = inicioContado(a);
        const QDate &fim = a.aff;
        if (d.demissao.isValid()) {
            if (e.inicio_janela_afast > inicio && fim.isValid() && fim < d.demissao)
                n = caminhaMeses(e.inicio_janela_afast, fim, e.inicio_janela_afast.day() < 15 ? 1 : 0,
                                 [](const QDate &) { return true; });
            if (n != 0)
                --n;
        }
        if (e.tipo_calc == QLatin1String("D")) {
            e.inicio_janela_afast = ini.month() == 11 ? e.mes_fim.addDays(30 - 365) : e.mes_fim.addDays(-365);
            if (!fim.isValid() || fim > e.inicio_janela_afast)
                n = caminhaMeses(e.inicio_janela_afast, fim, 0, [ano](const QDate &m) { return m.year() == ano; });
        }
        if (inicio.isValid() || fim.isValid()) {
            const QDate primeiroDoAno(ano, 1, 1);
            if (!fim.isValid()) {
                if (inicio.year() == ano)
                    n = 13 - inicio.month() - (inicio.day() >= 15 ? 1 : 0);
                else
                    n = 12;
            } else if (inicio <= primeiroDoAno && fim <= primeiroDoAno) {
                // before the year: nothing changes
            } else if (inicio.year() == ano && fim.year() == ano) {
                n = fim.month() - inicio.month() - 1 + (inicio.daysInMonth() - inicio.day() + 1 >= 15 ? 1 : 0)
                    + (fim.day() >= 15 ? 1 : 0);
            } else {
                n = 0;
                if (inicio.isValid() && inicio.year() <= ano)
                    n = 13 - inicio.month();
                if (fim.year() == ano)
                    n += fim.month() + (fim.day() >= 15 ? 1 : 0);
            }
        }
    }
    e.meses_afastado = n;
    e.dias_afast = qMin(e.dias_afast, 30.0);

    // 8. Dismissal in the month.
    const QDate ultimaVolta = d.afastamentos.isEmpty() ? QDate() : d.afastamentos.last().aff;
    const QDate ultimoRetorno = d.ferias.isEmpty() ? QDate() : d.ferias.first().dff;
    if (noMes(d.demissao, ini) && !noMes(ultimaVolta, ini) && !noMes(ultimoRetorno, ini)) {
        const int dia = d.demissao.day();
        e.dias_trab = dia == 31 || (ini.month() == 2 && dia >= 28) ? 30 : dia;
        if (noMes(d.admissao, ini))
            e.dias_trab = dia + 1 - d.admissao.day();
        for (const Afastamento &a : d.afastamentos) {
            if (noMes(a.aff, ini)) {
                const qint64 dias = a.aff.addDays(-1).daysTo(d.demissao);
                e.dias_trab = dias > 30 || dias < 0 ? 30 : dias;
                break;
            }
        }
    }
}

// A zero date (the old "0" of an open leave) is no date.
static QDate dataOuNada(const QDate &d)
{
    return d.isValid() && d.year() > 1900 ? d : QDate();
}

DadosDoMes leDadosDoMes(TDM &dm)
{
    DadosDoMes d;
    d.hoje = kx::clock::today();
    Dataset *folha = dm.PS_Folha;
    d.admissao = folha->field(QStringLiteral("ADMISSAO"))->asDate();
    d.demissao = folha->field(QStringLiteral("DEMISSAO"))->asDate();
    d.aviso = folha->field(QStringLiteral("AVISO"))->asString();
    const QVariant ad = dm.PS_Ptrd->lookup(QStringLiteral("GPROV"), {QStringLiteral("AD")}, QStringLiteral("CODCH"));
    d.codchAdiantamento = ad.toString().trimmed();
    auto texto = [](Dataset *ds, const char *c) { return ds->field(QLatin1String(c))->asString().trimmed(); };
    if (Dataset *prov = dm.PS_Prov; prov->isOpen())
        for (prov->first(); !prov->eof(); prov->next())
            d.linhas.append({texto(prov, "MAT"), texto(prov, "CODCH"), prov->field(QStringLiteral("TIPO"))->asString(),
                             prov->field(QStringLiteral("VALOR"))->asDouble()});
    if (Dataset *fer = dm.PS_Ferias; fer->isOpen()) {
        for (fer->first(); !fer->eof(); fer->next())
            d.ferias.append({fer->field(QStringLiteral("DFI"))->asDate(), fer->field(QStringLiteral("DFF"))->asDate(),
                             fer->field(QStringLiteral("PFI"))->asDate(), fer->field(QStringLiteral("PFF"))->asDate()});
        fer->first();
    }
    if (Dataset *af = dm.PS_Afast; af->isOpen()) {
        for (af->first(); !af->eof(); af->next()) {
            Afastamento a;
            a.afi = af->field(QStringLiteral("AFI"))->asDate();
            a.aff = dataOuNada(af->field(QStringLiteral("AFF"))->asDate());
            a.afica = texto(af, "AFICA");
            a.affca = texto(af, "AFFCA");
            a.percReducao = af->field(QStringLiteral("PERC_REDUCAO"))->asDouble();
            a.cdFgts = dm.TS_Caf->isOpen()
                           ? dm.TS_Caf->lookup(QStringLiteral("COD_CAF"), {a.afica}, QStringLiteral("CD_FGTS")).toString()
                           : QString();
            d.afastamentos.append(a);
        }
        af->last();
    }
    return d;
}

} // namespace kx::payroll
