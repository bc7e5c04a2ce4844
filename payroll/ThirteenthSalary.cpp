#include "payroll/ThirteenthSalary.h"

#include "common/DateRoutines.h"
#include "payroll/PayrollRun.h"
#include "payroll/Twelfths.h"

#include <cmath>

namespace kx::payroll {

namespace {

// Twelfths of a termination counted month by month, each month with 15 days
// or more beyond its absences giving one.
int avosPorMes(EstadoCalculo &e, Passagem &p)
{
    const QDate dem = p.emp.demissao;
    QDate ini = QDate(e.mes_ini.year(), 1, 1);
    if (p.emp.admissao.isValid() && p.emp.admissao > ini)
        ini = p.emp.admissao;
    int avos = 0;
    while (dem.isValid() && ini <= dem) {
        const QDate fim = qMin(ultimoDoMes(ini), dem);
        const int faltas = p.faltas ? diasDeFalta(p.faltas(ini, ultimoDoMes(ini), false)) : 0;
        if (ini.daysTo(fim) + 1 - faltas >= 15)
            ++avos;
        else if (faltas > 14 && p.aviso)
            p.aviso(QStringLiteral("Houve %1 dias de falta no período: %2 até %3. Portanto neste mês não será contado "
                                   "1 avo de 13º")
                        .arg(faltas)
                        .arg(ini.toString(QStringLiteral("dd/MM/yyyy")), fim.toString(QStringLiteral("dd/MM/yyyy"))));
        ini = fim.addDays(1);
    }
    return avos;
}

int avosComplementarRescisao(const Passagem &p, const QDate &mesIni)
{
    const QDate adm = p.emp.admissao, dem = p.emp.demissao;
    if (!dem.isValid())
        return 0;
    int avos = 0;
    if (adm.isValid() && adm.year() == mesIni.year()) {
        const bool mesmoMes = adm.month() == dem.month() && adm.year() == dem.year();
        const int dias = mesmoMes ? adm.daysTo(dem) + 1 : adm.daysTo(ultimoDoMes(adm)) + 1;
        avos = dem.month() - adm.month() - 1 + (dias >= 15 ? 1 : 0);
    } else
        avos = dem.month() - 1;
    if (dem.day() >= dem.daysInMonth() / 2)
        ++avos;
    return avos;
}

bool avisoIndenizado(const EstadoCalculo &e, const Passagem &p)
{
    return p.emp.aviso == QLatin1String("I")
        && (e.cd_fgts_causa.startsWith(QLatin1Char('I')) || e.cd_fgts_causa == QLatin1String("J "));
}

// The twelfths the indemnified notice adds: months of the projected contract
// beyond those up to the termination (CLT art. 487 § 1).
int avosDoAviso(const Passagem &p)
{
    const QDate dem = p.emp.demissao;
    if (!dem.isValid())
        return 0;
    QDate ini(dem.year(), dem.month(), 1);
    if (p.emp.admissao.isValid() && p.emp.admissao > ini)
        ini = p.emp.admissao;
    return std::max(0, avosDecimo(ini, fimProjetado(dem, p.emp.diasAviso)) - avosDecimo(ini, dem));
}

double decimoDoAviso(const EstadoCalculo &e, const Passagem &p)
{
    if (!avisoIndenizado(e, p))
        return 0;
    const QDate adm = p.emp.admissao, dem = p.emp.demissao;
    if (adm.isValid() && dem.isValid()
        && (dem <= adm.addDays(p.emp.exp1) || dem <= adm.addDays(p.emp.exp1 + p.emp.exp2)))
        return 0;
    if (e.cd_fgts_causa.startsWith(QLatin1Char('H')))
        return 0;
    const int avos = avosDoAviso(p);
    if (e.tipo_calc == QLatin1String("T"))
        return centavos(e.salario_resc_compl / 12 * avos);
    return centavos((e.salario_base + e.media_total) / 12 * avos);
}

// Months of leave of the year that cut the twelfths; the first fifteen days
// of a sickness or accident are the employer's.
int mesesDeAfastamento(EstadoCalculo &e, const Passagem &p)
{
    const bool rescisao = e.tipo_calc == QLatin1String("R");
    const QDate ultimoCp = ultimoDoMes(e.mes_ini);
    const QDate w1 = rescisao ? p.emp.demissao : QDate(e.mes_ini.year(), 12, 31);
    const QDate ini = (rescisao ? p.emp.demissao : ultimoCp).addDays(-365);
    e.inicio_janela_afast = ini;
    const int y0 = e.mes_ini.year();
    const QDate jan1(y0, 1, 1);
    int meses = 0;
    for (const Afastamento &a : p.afastamentos) {
        if (a.afica.trimmed() == QLatin1String("82") || a.affca.trimmed() == QLatin1String("92"))
            continue;
        const QString letra = a.cdFgts.left(1);
        if (!umDe(letra, {"O", "P", "Y", "U"}))
            continue;
        const bool y = letra == QLatin1String("Y");
        const bool opu = !y;
        const QDate s = umDe(letra, {"O", "P"}) ? a.afi.addDays(15) : a.afi;
        const bool aberto = !a.aff.isValid();
        const int yf = aberto ? 0 : a.aff.year();
        if (y && a.afi >= ini) {
            if (a.afi.year() == y0 && yf == y0)
                meses += MesesAvos(a.afi, a.aff);
            if (a.afi.year() == y0 && yf == y0 + 1)
                meses += MesesAvos(a.afi, w1);
            if (a.afi.year() < y0 && yf == y0)
                meses += MesesAvos(jan1, a.aff);
        }
        if (opu && s >= ini && !aberto && a.aff <= w1) {
            if (s.year() == y0 && yf == y0)
                meses += MesesAvos(s, a.aff);
            if (s.year() == y0 && yf == y0 + 1)
                meses += MesesAvos(s, w1);
            if (s.year() < y0 && yf == y0)
                meses += MesesAvos(jan1, a.aff);
        }
        if (aberto && s >= jan1)
            meses += MesesAvos(s, w1);
        if (y && a.afi < ini && !aberto && yf == y0)
            meses += MesesAvos(jan1, a.aff);
        if (opu && s < ini && !aberto && a.aff <= w1 && yf == y0)
            meses += MesesAvos(jan1, a.aff);
        if (aberto && s < ini) {
            if (s.year() == y0)
                meses += MesesAvos(jan1, w1);
            else
                meses = 12;
        }
    }
    return meses;
}

void somaBases13(EstadoCalculo &e, const ItemCalculo *item, double v, bool somaInss)
{
    if (!item)
        return;
    if (item->inss) {
        if (somaInss)
            e.base_inss += v;
        e.base_inss_13 += v;
    }
    if (item->ir)
        e.base_ir += v;
    if (item->fgts)
        e.base_fgts_resc += v;
}

} // namespace

int diasDeFalta(const QVector<LinhaFalta> &linhas)
{
    double total = 0;
    for (const LinhaFalta &l : linhas) {
        const QString ref = l.referencia.trimmed();
        if (l.descricao.trimmed().toUpper().startsWith(QLatin1String("DESCANSO")) || ref.isEmpty())
            continue;
        QString numero;
        for (const QChar c : ref.left(9)) {
            if (!c.isDigit() && c != QLatin1Char(','))
                break;
            numero += c;
        }
        // a reference that starts with no number counts nothing
        const double n = numero.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        total += l.un.trimmed() == QLatin1String("H") ? n / 8 : std::trunc(n);
    }
    return int(std::trunc(centavos(total)));
}

void calculaDecimoTerceiro(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias)
{
    const QString &t = e.tipo_calc;
    const bool rescisao = umDe(t, {"R", "T"});
    const bool dezembro = e.mes_ini.month() == 12;
    const QDate adm = p.emp.admissao, dem = p.emp.demissao;
    e.base_fgts_resc = e.base_ir = e.total_inss = 0;
    // the month's absences came off the month's bases, not the 13th's
    e.total_faltas = 0;
    e.avos = e.avos_parciais = 0;
    e.dias_mes_admissao = 0;
    double decimoAviso = 0;
    e.perc_adiant = numeroDigitado(p.opcoes.percDecimo);

    if (rescisao) {
        if (medias)
            medias();
        if (dem.isValid() && dem > QDate(e.mes_ini.year(), 12, 20))
            e.perc_adiant = 0; // paid in December
        else {
            e.perc_adiant = 100;
            e.avos = t == QLatin1String("T") ? avosComplementarRescisao(p, e.mes_ini) : avosPorMes(e, p);
        }
        e.base_inss = 0;
        decimoAviso = decimoDoAviso(e, p);
    } else {
        if (adm.isValid() && adm.year() == e.mes_ini.year()) {
            e.fim_mes_admissao = ultimoDoMes(adm);
            e.dias_mes_admissao = adm.daysTo(e.fim_mes_admissao) + 1;
            e.avos_parciais = e.dias_mes_admissao >= 15 ? 1 : 0;
            e.avos = (e.perc_adiant == 50 ? e.mes_ini.month() : 12) - adm.month() + e.avos_parciais;
        } else
            e.avos = 12;
        if (medias)
            medias();
    }

    e.codch_linha = QStringLiteral("   ");
    QString grupo;
    if (e.perc_adiant <= 50 || (e.perc_adiant == 100 && !dezembro))
        grupo = QStringLiteral("3R");
    if (e.perc_adiant == 100 && dezembro)
        grupo = QStringLiteral("13");
    if (rescisao)
        grupo = QStringLiteral("R3");
    if (!grupo.isEmpty())
        e.codch_linha = p.itens.codigoDoGrupo(grupo, e.codch_linha);
    // a line without an item of its group is not written
    auto grava = [&](const QString &g, double v, const QString &ref, const QString &comp) {
        if (e.codch_linha.trimmed().isEmpty())
            avisaSemItem(p, g, v);
        else
            gravaLinha(e, p, e.codch_linha, v, ref, comp, t);
    };

    // a salary averaged over the year is its own 13th base
    const ItemCalculo *salario = nullptr;
    for (const EntradaMes &m : p.entradas)
        if (const ItemCalculo *i = p.itens.item(m.codch); i && grupoSalario(i->gprov)) {
            salario = i;
            break;
        }
    const bool salarioMedio = salario && salario->gprov == QLatin1String("SH") && salario->fe13 == QLatin1String("M");
    double base = salarioMedio ? e.media_total : e.salario_base;
    if ((e.em_calculo == QLatin1String("S") && p.opcoes.mediaDecimo == 1 && umDe(t, {"D", "R"})) || t == QLatin1String("E"))
        base = e.media_total > 0 ? (salarioMedio ? e.media_total : e.salario_base + e.media_total) : e.salario_base;

    e.meses_afast = umDe(t, {"D", "R"}) ? mesesDeAfastamento(e, p) : 0;
    e.avos -= e.meses_afast;

    double valor = 0;
    if (e.avos > 0) {
        const double fator = double(e.avos) * e.perc_adiant / 100;
        if (t == QLatin1String("T"))
            valor = centavos(e.salario_resc_compl / 12 * fator);
        else if (salarioMedio || p.opcoes.mediaDecimo == 0)
            valor = centavos(base / 12 * fator);
        else if (p.opcoes.mediaDecimo == 1)
            valor = centavos((e.salario_base + e.media_total) / 12 * fator);
        else
            valor = centavos(e.salario_base / 12 * fator);
    }
    if (p.emp.contribuinte()
        || (t == QLatin1String("R") && e.cd_fgts_causa.trimmed() == QLatin1String("H") && adm.isValid() && dem.isValid()
            && adm.daysTo(dem) < 366)
        || (t == QLatin1String("E") && e.media_total == 0))
        valor = 0;

    if (valor > 0) {
        somaBases13(e, p.itens.item(e.codch_linha), valor, !rescisao);
        grava(grupo.isEmpty() ? QStringLiteral("3R") : grupo, valor, QString::number(e.avos) + QStringLiteral("/12"),
              textoPercentual(e.perc_adiant));
    }
    if (decimoAviso > 0) {
        e.codch_linha = p.itens.codigoDoGrupo(QStringLiteral("DI"));
        somaBases13(e, p.itens.item(e.codch_linha), decimoAviso, t != QLatin1String("R"));
        grava(QStringLiteral("DI"), decimoAviso, QString::number(avosDoAviso(p)) + QStringLiteral("/12"), QString());
    }
    const bool deduz = (t == QLatin1String("D") && dezembro)
                    || (t == QLatin1String("R") && dem.isValid()
                        && ((dem.month() == 12 && dem.day() < 21) || dem.month() < 12));
    if (deduz) {
        double pagos = 0;
        for (const auto &d : p.decimos13)
            if (d.datap.month() != 12)
                pagos += d.valor;
        if (pagos > 0) {
            e.codch_linha = p.itens.codigoDoGrupo(QStringLiteral("3D"));
            somaBases13(e, p.itens.item(e.codch_linha), pagos, true);
            grava(QStringLiteral("3D"), pagos, QString(), QString());
        }
    }
    if (t == QLatin1String("E") && valor > 0) {
        double pagos = 0;
        for (const auto &d : p.decimos13)
            pagos += d.datap.month() != 12 || d.rd == QLatin1String("R") ? d.valor : -d.valor;
        if (pagos > 0) {
            e.codch_linha = p.itens.codigoDoGrupo(QStringLiteral("3D"));
            somaBases13(e, p.itens.item(e.codch_linha), pagos, true);
            grava(QStringLiteral("3D"), pagos, QStringLiteral("1ª/2ª"), QString());
            e.base_inss = valor - pagos;
            e.base_ir -= pagos;
        }
    }

    e.comp_linha = QStringLiteral("13SAL  ");
    if (rescisao && e.base_fgts_resc > 0)
        impostos.cal_fgts_resc();
    if (e.base_inss_13 > 0) {
        e.base_inss = e.base_inss_13;
        impostos.cal_inss();
        e.base_inss_13 = 0;
    }
    e.comp_linha.clear();
    impostos.liquido();
    pensaoDoMes(e, p, impostos, t != QLatin1String("D") || dezembro);
    if (e.base_ir > 0) {
        e.comp_linha = QStringLiteral("13SAL  ");
        impostos.cal_ir();
    }

    for (const ItemCalculo &w : p.itens.itens()) {
        if (w.un != QLatin1String("W"))
            continue;
        for (const EntradaMes &m : p.entradas)
            if (m.codch == w.codch) {
                e.valor_linha = m.qtd / 100 * valor;
                e.ref_linha = textoPercentual(m.qtd);
                gravaLinha(e, p, w.codch, e.valor_linha, e.ref_linha, QString(), t);
                break;
            }
        break;
    }

    linhaDepositoFgts(e, p, true);
}

} // namespace kx::payroll
