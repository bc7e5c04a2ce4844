#include "payroll/VacationStep.h"

#include "common/DateRoutines.h"
#include "payroll/PayrollRun.h"
#include "payroll/ThirteenthSalary.h"
#include "payroll/Twelfths.h"

#include <cmath>

namespace kx::payroll {

namespace {

// The day and month of a date in another year; 29 February falls on 1 March
// outside leap years.
QDate noAno(const QDate &d, int ano)
{
    const QDate r(ano, d.month(), d.day());
    return r.isValid() ? r : QDate(ano, 3, 1);
}

QString dataPassoFerias(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QDate dataDoPainel(const QString &t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroEntrada(QStringLiteral("'%1' não é uma data válida.").arg(t.trimmed()));
    return d;
}

QDate dataOpcional(const QString &t)
{
    return QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

int inteiroDigitado(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    if (!ok)
        throw ErroEntrada(QStringLiteral("'%1' não é um valor inteiro válido.").arg(t.trimmed()));
    return v;
}

struct Ferias
{
    EstadoCalculo &e;
    Passagem &p;
    RotinasImpostos &impostos;
    const RotinaMedias &medias;

    QString t;
    bool F = false, R = false, T = false, coletivas = false;
    QVector<LinhaFerias> linhas; // the rows the step works with
    int atual = -1;              // the vacation row of the run
    QDate periodo_ini, periodo_fim, gozo_ini, gozo_fim;
    int dias_vendidos = 0;
    double dias_periodo = 0;
    double valor_vencidas = 0;
    QString ref_vencidas;
    bool vencidas_confirmadas = false;
    int dias_afast_periodo = 0;
    int faltas_periodo = 0;
    double dias_abatidos = 0;
    double dias_ferias = 0;
    QDate fim_janela_faltas;
    double base_mensal = 0;
    double acum_ferias = 0, acum_ferias_resc = 0;
    int ultimo_offset = 0;
    double valor_mes1 = 0, valor_mes2 = 0;
    double valor_ferias_aviso = 0;
    int avos_aviso = 0;
    QDate pfiVencidas;

    Ferias(EstadoCalculo &e_, Passagem &p_, RotinasImpostos &i, const RotinaMedias &m)
        : e(e_), p(p_), impostos(i), medias(m)
    {
        t = e.tipo_calc;
        F = t == QLatin1String("F");
        R = t == QLatin1String("R");
        T = t == QLatin1String("T");
        coletivas = F && p.opcoes.coletivas;
    }

    bool pisoHoristaMensal() const
    {
        return p.piso && p.piso->tipopg == QLatin1String("H") && p.emp.msind == QLatin1String("S")
            && p.emp.codSalario == QLatin1String("H");
    }
    double b() const { return pisoHoristaMensal() ? e.media_total : e.salario_base + e.media_total; }
    QDate gpspUsual() const { return F ? e.mes_fim : e.data_pagto; }
    bool avisoIndenizado() const
    {
        return p.emp.aviso == QLatin1String("I")
            && (e.cd_fgts_causa.startsWith(QLatin1Char('I')) || e.cd_fgts_causa == QLatin1String("J "));
    }

    QString grupo; // of the item the next line is written under

    // A group without an item writes no line (see linha).
    QString rubrica(const char *g)
    {
        grupo = QLatin1String(g);
        e.codch_linha = p.itens.codigoDoGrupo(grupo);
        return e.codch_linha;
    }

    // Rule K: the line's value in the bases its item names.
    void bases(double v) { somaBasesImpostos(e, p.itens.item(e.codch_linha), v); }

    void linha(double valor, const QString &ref, const QString &comp, const QDate &datap, const QDate &gpsp)
    {
        if (e.codch_linha.trimmed().isEmpty())
            avisaSemItem(p, grupo, valor);
        else
            gravaLinhaDatada(p, e.codch_linha, valor, ref, comp, t, datap, gpsp);
    }
    void linha(double valor, const QString &ref, const QString &comp = QString())
    {
        linha(valor, ref, comp, e.mes_fim, gpspUsual());
    }

    void acumula(double v) { (F ? acum_ferias : acum_ferias_resc) += v; }

    void grava(int i, const QDate &dfiAnterior)
    {
        if (p.gravaFerias)
            p.gravaFerias(linhas.at(i), dfiAnterior);
    }

    // Edits the row of that first day, or adds one; returns its index.
    int linhaDoDia(const QDate &dfi)
    {
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas.at(i).dfi == dfi)
                return i;
        LinhaFerias n;
        n.dfi = dfi;
        linhas.append(n);
        return linhas.size() - 1;
    }

    // Days from ini to fim, both counted, that a leave row covers: the first
    // fifteen days of a sickness or accident are the employer's.
    int diasAfastadoEm(const QDate &ini, const QDate &fim) const
    {
        int dias = 0;
        for (const Afastamento &a : p.afastamentos) {
            if (a.afica.trimmed() == QLatin1String("82") || a.affca.trimmed() == QLatin1String("92"))
                continue;
            const QString letra = a.cdFgts.left(1);
            // each row by its own cause
            if (!umDe(letra, {"O", "P", "Y"}))
                continue;
            const QDate inicio = qMax(ini, umDe(letra, {"O", "P"}) ? a.afi.addDays(15) : a.afi);
            const QDate termino = a.aff.isValid() ? qMin(fim, a.aff) : fim;
            if (inicio <= termino)
                dias += inicio.daysTo(termino) + 1;
        }
        return dias;
    }

    // Rule C2: the absences table row of the count.
    const FaixaFaltas *faixa(int faltas) const
    {
        return faixaDasFaltas(p.tabelaFaltas, faltas);
    }
    double abatidos(int faltas, int avos) const
    {
        const FaixaFaltas *f = faixa(faltas);
        if (!f || avos < 1)
            return 0;
        return f->di[qMin(avos, 12) - 1];
    }

    int faltasEntre(const QDate &ini, const QDate &fim, bool soDias) const
    {
        return p.faltas ? diasDeFalta(p.faltas(ini, fim, soDias)) : 0;
    }

    void linhaMesDaFicha(int faltas)
    {
        if (p.gravaFaltasFicha)
            p.gravaFaltasFicha(faltas);
    }

    void executa();
    void periodoDoMes();
    void periodoDaRescisao();
    void periodoColetivo();
    void vencidas();
    void avosDoPeriodo();
    void mesesDeAfastamento();
    void linhasDasFerias();
    void fechamento();
};

void Ferias::periodoDoMes()
{
    // A row of more than 45 days is kept as typed and left out of the step.
    QStringList longas;
    for (const LinhaFerias &l : p.ferias) {
        if (l.dfi.isValid() && l.dff.isValid() && l.dfi.daysTo(l.dff) > 45)
            longas << dataPassoFerias(l.dfi) + QStringLiteral(" a ") + dataPassoFerias(l.dff);
        else
            linhas.append(l);
    }
    if (!longas.isEmpty() && p.aviso)
        p.aviso(QStringLiteral("As férias de %1 têm mais de 45 dias de gozo e não entraram no cálculo; corrija-as no "
                               "cadastro de férias do empregado.")
                    .arg(longas.join(QStringLiteral(", "))));
    if (F) {
        if (!linhas.isEmpty()) {
            const LinhaFerias &l = linhas.first();
            periodo_ini = l.pfi;
            periodo_fim = l.pff;
            gozo_ini = l.dfi;
            gozo_fim = l.dff;
            if (l.diasVendidos > 0)
                dias_vendidos = l.diasVendidos;
        } else if (!coletivas) {
            // nothing recorded yet: the panel's dates
            periodo_ini = dataDoPainel(p.opcoes.inicioPeriodo);
            periodo_fim = dataDoPainel(p.opcoes.fimPeriodo);
            gozo_ini = dataDoPainel(p.opcoes.inicioFerias);
            gozo_fim = dataDoPainel(p.opcoes.fimFerias);
        }
    }
    for (int i = 0; i < linhas.size(); ++i) {
        const LinhaFerias &l = linhas.at(i);
        if (l.dfi.isValid() && l.dfi.toString(QStringLiteral("MM/yyyy")) == p.cp.trimmed()) {
            periodo_ini = l.pfi;
            periodo_fim = l.pff;
            if (l.diasVendidos > 0)
                dias_vendidos = l.diasVendidos;
            atual = i;
            break;
        }
    }
    if (F && atual < 0 && !linhas.isEmpty())
        atual = linhas.size() - 1;
}

void Ferias::periodoDaRescisao()
{
    const EmpregadoCalculo &emp = p.emp;
    periodo_fim = emp.demissao;
    if (avisoIndenizado()) {
        if (emp.diasAviso > 0)
            periodo_fim = periodo_fim.addDays(emp.diasAviso);
        if (emp.demissao <= emp.admissao.addDays(emp.exp1))
            periodo_fim = emp.admissao.addDays(emp.exp1);
        else if (emp.demissao <= emp.admissao.addDays(emp.exp1 + emp.exp2))
            periodo_fim = emp.admissao.addDays(emp.exp1 + emp.exp2);
    }
    periodo_ini = linhas.isEmpty() ? emp.admissao : linhas.first().pff.addDays(1);
    if (T && !linhas.isEmpty())
        atual = 0;
}

void Ferias::periodoColetivo()
{
    const QDate dfi = dataDoPainel(p.opcoes.inicioFerias), dff = dataDoPainel(p.opcoes.fimFerias);
    const QDate adm = p.emp.admissao;
    periodo_fim = dfi.addDays(-1);
    periodo_ini = adm;
    if (!linhas.isEmpty()) {
        const int anterior = linhas.first().dfi == dfi ? 1 : 0;
        if (anterior < linhas.size())
            periodo_ini = linhas.at(anterior).pff.addDays(1);
    }
    if (periodo_ini.daysTo(periodo_fim) > 365)
        periodo_fim = noAno(adm, periodo_ini.addDays(365).year()).addDays(-1);
    atual = linhaDoDia(dfi);
    const QDate anteriorDfi = linhas.at(atual).pfi.isValid() || linhas.at(atual).dff.isValid() ? dfi : QDate();
    LinhaFerias &l = linhas[atual];
    l.dff = dff;
    l.pfi = periodo_ini;
    l.pff = periodo_fim;
    grava(atual, anteriorDfi);
}

void Ferias::vencidas()
{
    rubrica("FV");
    dias_periodo = R ? periodo_ini.daysTo(periodo_fim) - 1 : periodo_ini.daysTo(periodo_fim);
    if (!R && atual >= 0 && linhas.at(atual).dfi.isValid() && periodo_fim.daysTo(linhas.at(atual).dfi) > 365)
        dias_periodo += 10;
    if (dias_periodo <= 366)
        return;
    const QDate salvo = periodo_ini;
    const QDate adm = p.emp.admissao;
    QDate A = periodo_ini;
    int offset = 0;
    do {
        offset += 365;
        ultimo_offset = offset;
        valor_vencidas = T ? e.salario_resc_compl : e.salario_base + e.media_total;
        ref_vencidas = F ? QStringLiteral("dobro") : QStringLiteral("12/12");
        if (dias_periodo >= 730 && (R || T)) {
            valor_vencidas *= 2;
            ref_vencidas = QStringLiteral("24/12");
        }
        const QDate anoSeguinte = A.addDays(365);
        const QDate E = adm.day() == 1 && adm.month() == 3
                            ? QDate(anoSeguinte.year(), 2, AnoBissexto(anoSeguinte) ? 29 : 28)
                            : noAno(adm, anoSeguinte.year()).addDays(-1);
        const QDate fimVencido = periodo_ini.addDays(365);
        dias_afast_periodo = diasAfastadoEm(periodo_ini, fimVencido);
        if (dias_afast_periodo > 180)
            valor_vencidas = 0;
        if (valor_vencidas > 0) {
            QString texto = textoNumero(valor_vencidas);
            if (p.confirma)
                p.confirma(QStringLiteral("Ferias Vencidas"),
                           QStringLiteral(" Período Inicial: ") + dataPassoFerias(periodo_ini) + QStringLiteral("\r\n")
                               + QStringLiteral(" Período Final..: ") + dataPassoFerias(periodo_ini.addDays(offset))
                               + QStringLiteral("\r\n\r\n Confirme o valor: "),
                           texto);
            valor_vencidas = numeroDigitado(texto);
            if (valor_vencidas > 0) {
                const bool dispensado = p.emp.demissao.isValid();
                const QDate dfi = dispensado ? periodo_ini : dataDoPainel(p.opcoes.inicioFerias);
                const QDate dff = dispensado ? periodo_fim : dataDoPainel(p.opcoes.fimFerias);
                QDate anterior;
                int i = -1;
                if (!linhas.isEmpty() && linhas.first().pfi == periodo_ini) {
                    i = 0;
                    anterior = linhas.first().dfi;
                } else {
                    i = linhaDoDia(dfi);
                    if (linhas.at(i).pfi.isValid())
                        anterior = dfi;
                }
                LinhaFerias &l = linhas[i];
                l.dfi = dfi;
                l.dff = dff;
                l.pfi = periodo_ini;
                l.pff = periodo_fim;
                grava(i, anterior);
                pfiVencidas = periodo_ini;
                vencidas_confirmadas = true;
            }
        }
        A = E.addDays(1);
        faltas_periodo = faltasEntre(periodo_ini, fimVencido, false);
        if (faltas_periodo > 0) {
            dias_abatidos = abatidos(faltas_periodo, 12);
            rubrica("FF");
            e.valor_linha = centavos((valor_vencidas + valor_vencidas / 3) / 30 * dias_abatidos);
            if (faltas_periodo > 32)
                e.valor_linha = centavos(valor_vencidas / 3) + valor_vencidas;
            e.ref_linha = QString::number(faltas_periodo) + QStringLiteral(" f");
            if (e.valor_linha > 0 && base_mensal > 0)
                linha(e.valor_linha, e.ref_linha, QStringLiteral("VENCID"));
            linhaMesDaFicha(faltas_periodo);
        }
        dias_periodo -= 365;
        periodo_ini = periodo_ini.addDays(365);
        if (F) {
            periodo_ini = salvo;
            break;
        }
    } while (dias_periodo > 365);
    rubrica("FV");
}

int avosDoPeriodoInterno(const QDate &ini, const QDate &fim)
{
    if (!ini.isValid() || !fim.isValid() || ini > fim)
        return 0;
    int avos = int(ini.daysTo(fim) / 30) + 1;
    QDate B = ini.addDays(30 * avos);
    if (avos == 12)
        B = ini.day() == 1 ? ultimoDoMes(ini).addDays(-1 + 370) : noAno(ini, ini.addDays(365).year()).addDays(-1);
    --avos;
    B = B.addDays(-31);
    if (B.daysTo(fim) >= 30)
        ++avos;
    return avos;
}

void Ferias::avosDoPeriodo()
{
    e.avos = R ? avosFerias(periodo_ini, periodo_fim) : avosDoPeriodoInterno(periodo_ini, periodo_fim);
    const QDate dem = p.emp.demissao;
    if (dem.isValid()) {
        const int d = QDate(dem.year(), dem.month(), 15).addDays(30).day();
        fim_janela_faltas = ultimoDoMes(dem).addDays(30 - d);
    } else
        fim_janela_faltas = periodo_fim.isValid() ? ultimoDoMes(periodo_fim) : periodo_fim;
    faltas_periodo = faltasEntre(periodo_ini, fim_janela_faltas, true);
    dias_abatidos = faltas_periodo > 0 ? abatidos(faltas_periodo, e.avos) : 0;
}

void Ferias::mesesDeAfastamento()
{
    const QDate ultimoCp = ultimoDoMes(e.mes_ini);
    QDate ini;
    if (R)
        ini = p.emp.demissao.addDays(-365);
    else if (F)
        ini = atual >= 0 ? linhas.at(atual).pfi : periodo_ini;
    else
        ini = ultimoCp.addDays(-365);
    e.inicio_janela_afast = ini;
    const int yc = e.mes_ini.year();
    const QDate jan1(yc, 1, 1);
    // a stretch before the window counts no months
    auto meses = [](const QDate &de, const QDate &ate) { return qMax(0, MesesAvos(de, ate)); };
    e.meses_afast = 0;
    for (const Afastamento &a : p.afastamentos) {
        const QString letra = a.cdFgts.left(1);
        if (a.afica.trimmed() == QLatin1String("82") || a.affca.trimmed() == QLatin1String("92")
            || !umDe(letra, {"O", "P", "Y", "U"}))
            continue;
        const QDate s = umDe(letra, {"O", "P"}) ? a.afi.addDays(15) : a.afi;
        if (a.aff.isValid()) {
            if (s >= ini || a.aff <= e.mes_fim) {
                if (s.year() == yc && a.aff.year() == yc)
                    e.meses_afast += meses(s, a.aff);
                if (s.year() < yc && a.aff.year() == yc)
                    e.meses_afast += meses(s, a.aff);
                if (a.afi <= ini)
                    e.meses_afast += meses(ini, a.aff);
            }
        } else {
            if (s >= jan1)
                e.meses_afast += meses(s, e.mes_fim);
            if (s < ini) {
                if (s.year() == yc)
                    e.meses_afast += meses(jan1, e.mes_fim);
                else
                    e.meses_afast = 12;
            }
        }
    }
    if (e.meses_afast > 0)
        e.avos -= e.meses_afast;
}

void Ferias::executa()
{
    periodoDoMes();
    if (R || T)
        periodoDaRescisao();
    if (coletivas)
        periodoColetivo();

    e.base_inss = e.base_fgts_resc = e.base_ir = e.total_inss = 0;
    base_mensal = e.salario_base + e.media_total;
    e.valor_linha = 0;
    const QDate salvo = periodo_ini;
    if (!coletivas)
        vencidas();
    if (F)
        periodo_ini = salvo;

    avosDoPeriodo();

    if (coletivas) {
        gozo_ini = dataDoPainel(p.opcoes.inicioFerias);
        gozo_fim = dataDoPainel(p.opcoes.fimFerias);
    }
    dias_ferias = 30;
    if (dias_abatidos == 30) {
        if (p.aviso)
            p.aviso(QStringLiteral("Empregado sem direito a remuneração de Férias por faltas no período aquisitivo.\r\n"
                                   "Total de Faltas: ")
                    + QString::number(faltas_periodo) + QStringLiteral("\r\n")
                    + QStringLiteral("Total de dias abatidos pela Tabela de Faltas nas Férias: ")
                    + textoNumero(dias_abatidos) + QStringLiteral(" dias"));
    } else if (vencidas_confirmadas) {
        rubrica("FV");
        bases(valor_vencidas);
        const QDate pfi = pfiVencidas;
        const QString comp = pfi.toString(QStringLiteral("yy")) + QLatin1Char('-')
                           + pfi.addDays(ultimo_offset).toString(QStringLiteral("yy"));
        linha(valor_vencidas, ref_vencidas, comp);
        acumula(valor_vencidas);
    }
    if (F)
        dias_ferias = gozo_ini.daysTo(gozo_fim) + 1 - dias_abatidos;

    if (coletivas) {
        e.avos = avosPorCalendario(periodo_ini, periodo_fim);
        if (periodo_ini.addDays(-365) < p.emp.admissao && dias_ferias > 0 && e.avos >= 1) {
            const FaixaFaltas *f = nullptr;
            for (const FaixaFaltas &x : p.tabelaFaltas)
                if (x.dias == dias_ferias) {
                    f = &x;
                    break;
                }
            if (!f && !p.tabelaFaltas.isEmpty())
                f = &p.tabelaFaltas.last();
            if (f)
                dias_ferias = f->fp[qMin(e.avos, 12) - 1];
        }
        const double remu = gozo_ini.daysTo(gozo_fim) + 1 - 2.5 * e.avos;
        linhas[atual].diasRemu = remu > 0 ? int(remu) : 0;
        grava(atual, linhas.at(atual).dfi);
    }

    if (F) {
        e.media_calculada = QStringLiteral("N");
        e.media_ini = periodo_ini;
        e.media_fim = periodo_fim;
        if (medias)
            medias();
    } else if (R && p.emp.demissao > QDate(e.mes_ini.year(), 12, 20) && medias)
        medias();
    base_mensal = b();
    if (T)
        base_mensal = centavos(e.salario_resc_compl / 30 * dias_ferias / 12 * e.avos);
    if (coletivas)
        base_mensal = centavos(b() / 12 * e.avos);

    mesesDeAfastamento();
    if (F && e.dias_afast_aquis > 180) {
        if (p.aviso)
            p.aviso(QStringLiteral("Não calculou férias porque perdeu o direito por ter faltado ")
                    + QString::number(e.dias_afast_aquis) + QStringLiteral(" dias(mais de seis meses)"));
        base_mensal = 0;
    }
    e.dias_trab = dias_ferias;
    const QDate adm = p.emp.admissao, dem = p.emp.demissao;
    const double tempoServico = dem.isValid() ? adm.daysTo(dem) : 0;
    if (dem.isValid() && dem < QDate(2003, 11, 20) && R
        && ((e.cd_fgts_causa == QLatin1String("J ") && tempoServico < 366) || e.cd_fgts_causa == QLatin1String("H ")))
        base_mensal = 0;

    linhasDasFerias();
    fechamento();
}

void Ferias::linhasDasFerias()
{
    const double base = b();
    if (dias_vendidos > 0) {
        const double abono = base / 30 * dias_vendidos;
        rubrica("AP");
        if (abono > 0) {
            bases(abono);
            linha(abono, QString::number(e.avos) + QStringLiteral("/12"), QString::number(dias_vendidos) + QStringLiteral(" d"));
        }
        const double terco = centavos(abono / 3);
        rubrica("A1");
        if (terco > 0) {
            bases(terco);
            linha(terco, QStringLiteral("1/3"));
        }
    }
    rubrica(R || T ? "FI" : "FE");

    if (F && atual >= 0) {
        LinhaFerias &l = linhas[atual];
        const QDate anterior = l.dfi;
        if (acum_ferias > 0) {
            l.dfi = dataDoPainel(p.opcoes.inicioFerias);
            l.dff = dataDoPainel(p.opcoes.fimFerias);
            l.pfi = coletivas ? periodo_ini : dataDoPainel(p.opcoes.inicioPeriodo);
            l.pff = coletivas ? periodo_fim : dataDoPainel(p.opcoes.fimPeriodo);
        }
        if (dias_abatidos > 0)
            l.dff = l.dff.addDays(-qint64(dias_abatidos));
        if (dias_abatidos == 30)
            l.dff = l.dfi;
        l.faltas = faltas_periodo;
        grava(atual, anterior);
    }

    double valor_ferias = 0;
    if (base_mensal > 0) {
        e.avos = qMin(e.avos, 12);
        if (avisoIndenizado()) {
            // the months the projected contract adds beyond the termination
            avos_aviso = std::max(0, std::min(avosFerias(periodo_ini, periodo_fim), 12)
                                         - std::min(avosFerias(periodo_ini, p.emp.demissao), 12));
            e.avos = std::max(0, e.avos - avos_aviso);
            valor_ferias_aviso = centavos(base / 12 * avos_aviso);
        }
        if (dias_afast_periodo > 0 && p.confirma) {
            QString texto = QString::number(e.avos);
            p.confirma(QStringLiteral("Quantidade de meses de férias"), QStringLiteral("Confirme o valor: "), texto);
            e.avos = inteiroDigitado(texto);
        }
        valor_ferias = centavos(base / 12 * e.avos);
        if (coletivas || T)
            valor_ferias = base_mensal;
    }
    if (valor_ferias > 0) {
        const QDate dfi = F ? dataDoPainel(p.opcoes.inicioFerias) : dataOpcional(p.opcoes.inicioFerias);
        const QDate dff = F ? dataDoPainel(p.opcoes.fimFerias) : dataOpcional(p.opcoes.fimFerias);
        bool duasPartes = false;
        if (F && dff.month() - dfi.month() - 1 > 0) {
            // a whole calendar month inside the enjoyment is paid and taxed at once
            rubrica("FE");
            const QDate meio = dfi.addDays(5);
            const int n = meio.daysInMonth();
            const double x = n * (e.salario_base + e.media_total) / 30;
            const QDate d1 = ultimoDoMes(meio);
            if (x > 0) {
                bases(x);
                linha(x, QStringLiteral("12/12"), QString::number(n) + QStringLiteral(" d"), d1, d1);
                acumula(x);
            }
            const double t3 = centavos(acum_ferias / 3);
            rubrica("F1");
            if (t3 > 0) {
                bases(t3);
                linha(t3, QStringLiteral("1/3"), QString(), d1, d1);
            }
            e.linha_ferias = QStringLiteral("S");
            e.comp_linha = QStringLiteral("FERIAS ");
            impostos.cal_inss();
            impostos.cal_ir();
            e.linha_ferias = QStringLiteral("N");
            e.base_inss = e.base_ir = e.base_fgts_resc = 0;
            rubrica("FE");
        }
        if ((F || T) && dfi.isValid() && dff.isValid() && dfi.month() != dff.month()) {
            duasPartes = true;
            const double pb = pisoHoristaMensal() ? e.media_total : e.salario_base + e.media_total;
            const int dias1 = dfi.daysInMonth() - dfi.day() + 1;
            const double q1 = pisoHoristaMensal() || p.emp.msind == QLatin1String("S") ? 30 : dfi.daysInMonth();
            valor_mes1 = centavos(pb / q1 * dias1);
            const int dias2 = dff.day();
            valor_mes2 = centavos(pb / dff.daysInMonth() * dias2);
            const QDate g1 = F ? dfi : e.data_pagto, g2 = F ? dff : e.data_pagto;
            if (valor_mes1 > 0) {
                bases(valor_mes1);
                linha(valor_mes1, QString::number(e.avos) + QStringLiteral("/12"), QString::number(dias1) + QStringLiteral(" d"),
                      dfi, g1);
                acumula(valor_mes1);
            }
            if (valor_mes2 > 0) {
                bases(valor_mes2);
                linha(valor_mes2, QString::number(e.avos) + QStringLiteral("/12"), QString::number(dias2) + QStringLiteral(" d"),
                      dff, g2);
                acumula(valor_mes2);
            }
        } else {
            if (dfi.isValid() && dfi.daysInMonth() == 31)
                valor_ferias = centavos(base / 31 * dias_ferias);
            rubrica(R || T ? "FI" : "FE");
            bases(valor_ferias);
            const QString ref = F && e.avos != 12 ? QString() : QString::number(e.avos) + QStringLiteral("/12");
            linha(valor_ferias, ref, textoDias(dias_ferias));
            acumula(valor_ferias);
        }
        rubrica("F1");
        if (duasPartes && valor_mes1 > 0 && valor_mes2 > 0) {
            // the two thirds add up to the third of the whole
            const double t1 = centavos(valor_mes1 / 3);
            const double t2 = centavos((valor_mes1 + valor_mes2) / 3) - t1;
            bases(t1);
            linha(t1, QStringLiteral("1/3"), QString(), dfi, F ? dfi : e.data_pagto);
            bases(t2);
            linha(t2, QStringLiteral("1/3"), QString(), dff, F ? dff : e.data_pagto);
        } else {
            const double t3 = centavos(acum_ferias / 3);
            if (t3 > 0) {
                bases(t3);
                linha(t3, QStringLiteral("1/3"));
            }
        }
    }

    if (valor_ferias_aviso > 0) {
        rubrica("FP");
        if (const ItemCalculo *i = p.itens.item(e.codch_linha)) {
            if (i->inss) {
                e.base_inss_13 += valor_ferias_aviso;
                if (!R)
                    e.base_inss += valor_ferias_aviso;
            }
            if (i->ir)
                e.base_ir += valor_ferias_aviso;
            if (i->fgts)
                e.base_fgts_resc += valor_ferias_aviso;
        }
        linha(valor_ferias_aviso, QString::number(avos_aviso) + QStringLiteral("/12"));
    }
    if (R || T) {
        const double t3 = centavos((acum_ferias_resc + valor_ferias_aviso) / 3);
        rubrica("F2");
        if (t3 > 0) {
            bases(t3);
            linha(t3, QStringLiteral("1/3"));
        }
    }
    const int n = F ? 0 : faltas_periodo;
    if (n > 0) {
        dias_abatidos = abatidos(n, e.avos);
        rubrica("FF");
        e.valor_linha = centavos(base / 30 * dias_abatidos);
        e.valor_linha = centavos(e.valor_linha / 3 + e.valor_linha);
        if (n > 32)
            e.valor_linha = centavos(base_mensal / 3) + base_mensal;
        e.ref_linha = QString::number(n) + QStringLiteral(" f");
        if (e.valor_linha > 0 && base_mensal > 0)
            linha(e.valor_linha, e.ref_linha);
        linhaMesDaFicha(n);
    }
}

void Ferias::fechamento()
{
    if (F && p.emp.cat < 700 && base_mensal > 0) {
        e.dias_sal_fam = dias_ferias;
        e.mes_fim = dataDoPainel(p.opcoes.inicioFerias);
        impostos.cal_sal_fam();
    }
    e.comp_linha = QStringLiteral("FERIAS ");
    if (e.base_inss > 0) {
        if (valor_mes1 > 0 && valor_mes2 > 0) {
            e.base_inss = valor_mes1 + valor_mes1 / 3;
            e.parte_ferias = QStringLiteral("M");
            impostos.cal_inss();
            e.base_inss = valor_mes2 + valor_mes2 / 3;
            e.parte_ferias = QStringLiteral("S");
            e.comp_linha = QStringLiteral("FERIAS ");
            impostos.cal_inss();
            e.base_ir = valor_mes1 / 3 + valor_mes1 + valor_mes2 + valor_mes2 / 3;
            if (e.base_ir > 0) {
                e.parte_ferias = QStringLiteral("M");
                // a complementary termination keeps its type
                e.total_faltas = 0;
                impostos.cal_ir();
            }
        } else {
            impostos.cal_inss();
            if (e.base_ir > 0) {
                e.total_faltas = 0;
                impostos.cal_ir();
            }
        }
    }
    if ((R || T) && e.base_fgts_resc > 0) {
        e.comp_linha = QStringLiteral("FERIAS ");
        impostos.cal_fgts_resc();
    }
    impostos.liquido();
    if (F) {
        pensaoDoMes(e, p, impostos);
        // the health plan is due whatever the length of the month the vacation starts in
        for (const EntradaMes &m : p.entradas) {
            const ItemCalculo *i = p.itens.item(m.codch);
            if (i && i->gprov == QLatin1String("PS") && i->un == QLatin1String("V") && m.qtd > 0)
                gravaLinhaDatada(p, m.codch, m.qtd, QString(), QString(), t, e.mes_fim, e.mes_fim);
        }
    }
    linhaDepositoFgts(e, p, true);
}

} // namespace

int avosPorCalendario(const QDate &ini, const QDate &fim)
{
    if (!ini.isValid() || !fim.isValid())
        return 0;
    const QDate e1(ini.year(), ini.month(), ini.month() == 2 ? ini.daysInMonth() : 30);
    const double meses = double(e1.daysTo(QDate(fim.year(), fim.month(), 1)) + 1) / 30;
    return int(std::nearbyint(meses)) + (ini.day() < 15 ? 1 : 0) + (fim.day() >= 15 ? 1 : 0);
}

void calculaFerias(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias)
{
    Ferias f(e, p, impostos, medias);
    f.executa();
}

} // namespace kx::payroll
