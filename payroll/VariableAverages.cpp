#include "payroll/VariableAverages.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "payroll/InputEvaluation.h"
#include "payroll/PayrollRun.h"
#include "platform/sys/Clock.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <cmath>

namespace kx::payroll {

namespace {

const QString margem = QStringLiteral("      ");

QString textoDaUnidade(const QString &un)
{
    static const QHash<QString, QString> textos = {
        {"H", "Hora"},
        {"V", "Valor"},
        {"0", "% s/Salario Base do Sindicato"},
        {"1", "% s/Salario Base"},
        {"2", "% s/Salario Mínimo"},
        {"3", "% s/ Outro Código"},
        {"4", "Hora + Percentual Acumulado (HE)"},
        {"5", "Hora + Percentual (Adic.Not.)"},
        {"6", "% s/Salario Base (Dias Úteis)"},
        {"Z", "% s/Salario Mínimo (Dias Úteis)"},
        {"7", "% s/Salario Base (Qtd Anos)"},
        {"A", "% s/Salario Base (ATS Faixa Sindicato)"},
        {"B", "% sobre Salario Base Integral"},
        {"8", "Hora(DEC) + Percentual Acum.(HE)"},
        {"9", "Hora(DEC) + Percentual (Adic.Not.)"},
        {"L", "% s/ Salário Líquido"},
        {"D", "Dias"},
        {"E", "% s/ Salário Base + Adicionais Específicos"},
        {"F", "Dias"},
        {"G", "% s/Salário Mínimo Dias Trabalhados"},
        {"S", "% s/ Salário Base + Adicionais"},
        {"T", "% s/ Dias Trabalhados"},
        {"K", "Horas"},
    };
    return textos.value(un);
}

// An amount of the report: two decimals, thousands separated, in 14 columns.
QString v14Medias(double v)
{
    return NumberField(v, 12, 14);
}

QString cortaMedias(const QString &t, int n)
{
    return t.leftJustified(n, QLatin1Char(' '), true);
}

QString dataMedias(const QDate &d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

bool unidadeDeHoras(const QString &un)
{
    return un == QLatin1String("H") || un == QLatin1String("4") || un == QLatin1String("5")
        || un == QLatin1String("E");
}

} // namespace

// The quantity a past line's reference holds: the digits and commas of its
// first nine characters up to a point; a fraction such as 3/12 is none.
std::optional<double> quantidadeDaReferencia(const QString &referencia, QString &lida)
{
    const QString r = referencia.trimmed().left(9);
    lida.clear();
    for (const QChar c : r) {
        if (c == QLatin1Char('.'))
            break;
        if (c == QLatin1Char('/'))
            return std::nullopt;
        if (c.isDigit() || c == QLatin1Char(','))
            lida += c;
    }
    if (lida.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = QString(lida).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

namespace {

double valorHora(const EstadoCalculo &e, const Passagem &p)
{
    return p.emp.qtdSal > 0 ? e.salario_base / p.emp.qtdSal : e.salario_base / 220;
}

// The value of an average quantity Q (average value A) at the present salary.
double valorDaMedia(const EstadoCalculo &e, const Passagem &p, const ItemCalculo &item, double Q, double A, double P)
{
    const QString &un = item.un;
    const double hv = valorHora(e, p);
    if (un == QLatin1String("V") || un == QLatin1String("F"))
        return A;
    if (un == QLatin1String("H")) {
        const QString tipopg = p.piso ? p.piso->tipopg : QString();
        if (tipopg != QLatin1String("H") && tipopg != QLatin1String("M"))
            return 0;
        const double pisoValor = p.piso ? p.piso->valor : 0;
        double h = p.emp.msind == QLatin1String("S") && p.emp.codSalario == QLatin1String("H") ? pisoValor : hv;
        if (h == 0)
            h = p.emp.qtdSal > 0 ? pisoValor / p.emp.qtdSal : pisoValor / 220;
        return valorHorasMinutos(Q, h);
    }
    if (un == QLatin1String("0"))
        return p.sindicato && p.sindicato->piso > 0 ? p.sindicato->piso * Q / 100 : 0;
    if (un == QLatin1String("1") || un == QLatin1String("B"))
        return Q / 100 * e.salario_base;
    if (un == QLatin1String("2"))
        return p.im.sm * Q / 100;
    if (un == QLatin1String("3"))
        return Q / 100 * A;
    if (un == QLatin1String("4"))
        return centavos(valorHorasMinutos(Q, hv) * (1 + P / 100));
    if (un == QLatin1String("5"))
        return centavos(valorHorasMinutos(Q, hv) * P / 100);
    if (un == QLatin1String("7")) {
        if (item.perc <= 0 || !p.emp.admissao.isValid())
            return 0;
        const double periodos = std::trunc(double(p.emp.admissao.daysTo(e.data_ats)) / 365 / item.perc);
        return periodos > 0 ? periodos * P / 100 * e.salario_mes / 30 * e.dias_trab : 0;
    }
    if (un == QLatin1String("D"))
        return e.salario_base / 30 * Q;
    if (un == QLatin1String("E")) {
        double h = 0;
        for (const LinhaDoMes &l : p.linhas)
            if (!l.codch.isEmpty() && item.codchr.contains(l.codch))
                h += l.valor;
        return (e.salario_mes + h) * Q / 100;
    }
    if (un == QLatin1String("G"))
        return centavos(p.im.sm * Q / 100);
    if (un == QLatin1String("K"))
        return centavos(hv * Q / 3);
    return 0;
}

bool detalhado(const EstadoCalculo &e, const Passagem &p)
{
    return e.em_calculo == QLatin1String("S") && p.opcoes.mediaDecimo == 0 && e.tipo_calc == QLatin1String("D");
}

// A detailed 13th writes every average as its own line, the share of the
// instalment paid: the percentage of the 13th halves a first instalment.
void linhaDetalhada(EstadoCalculo &e, Passagem &p, const ItemCalculo &item, double divisor, const QString &ref,
                    const QString &comp)
{
    const double v = e.valor_linha;
    double valor = v - centavos(v / divisor * e.meses_afastado);
    if (e.avos > 0)
        valor = centavos(valor / 12 * e.avos * e.perc_adiant / 100);
    if (p.cp.left(2) == QLatin1String("12")) {
        if (item.inss) {
            e.base_inss += valor;
            e.base_inss_13 += valor;
        }
        if (item.ir)
            e.base_ir += valor;
        if (item.fgts)
            e.base_fgts_resc += valor;
    }
    if (valor > 0)
        gravaLinha(e, p, e.codch_linha, valor, ref, comp, e.tipo_calc);
}

void entradasDoMesMedias(EstadoCalculo &e, Passagem &p, const bool relatorio)
{
    QVector<EntradaMes> entradas = p.entradas;
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const EntradaMes &a, const EntradaMes &b) { return a.acmhe > b.acmhe; });
    for (const EntradaMes &m : entradas) {
        const ItemCalculo *item = p.itens.item(m.codch);
        if (!item || item->fe13 != QLatin1String("V") || item->rd != QLatin1String("R"))
            continue;
        e.codch_linha = m.codch;
        e.valor_linha = 0;
        e.ref_linha = QStringLiteral("    ");
        const double q = m.qtd > 0 ? m.qtd : 0;
        if (q == 0 && item->un != QLatin1String("A"))
            continue;
        // valued as the month values it, without touching the month's working values
        const double salarioMes = e.salario_mes, baseHe = e.base_he;
        const QString comp = e.comp_linha, rsrMedia = e.rsr_media;
        valorDaEntrada(e, p, *item, q);
        if (!(item->gprov == QLatin1String("SM") && p.emp.msind == QLatin1String("S")))
            e.salario_mes = salarioMes;
        e.base_he = baseHe;
        e.comp_linha = comp;
        if (!(item->un == QLatin1String("H") && item->gprov == QLatin1String("SH") && item->rsr))
            e.rsr_media = rsrMedia;
        if (item->gprov == QLatin1String("FA")) {
            if (item->un == QLatin1String("D") || item->un == QLatin1String("V"))
                e.qtd_faltas_mes += q;
            else if (item->un == QLatin1String("H"))
                e.qtd_faltas_mes += q / 24;
        }
        if (e.valor_linha <= 0)
            continue;
        p.memoMedias << cortaMedias(TiraAcentos(m.codch), 3) + QLatin1Char(' ') + cortaMedias(TiraAcentos(item->descricao), 30)
                            + QStringLiteral("   ") + item->un + QLatin1Char('=') + textoDaUnidade(item->un)
                            + QStringLiteral("  ") + cortaMedias(TiraAcentos(e.ref_linha), 5) + QLatin1Char(' ')
                            + v14Medias(e.valor_linha)
                     << QStringLiteral(" ");
        if (relatorio)
            p.relatorioMedias << margem + cortaMedias(m.codch, 3) + QLatin1Char(' ') + cortaMedias(item->descricao, 30)
                                     + QLatin1Char(' ') + cortaMedias(e.ref_linha, 5) + QLatin1Char(' ') + v14Medias(e.valor_linha)
                              << QString();
        e.media_total += e.valor_linha;
        if (detalhado(e, p))
            linhaDetalhada(e, p, *item, 1, e.ref_linha, QString());
    }
}

struct Periodo
{
    QDate ini, fim;
};

Periodo periodoDosResultados(const EstadoCalculo &e, const Passagem &p)
{
    const QDate adm = p.emp.admissao;
    if (e.tipo_calc == QLatin1String("D") && p.cfg.mediaProp == QLatin1String("S") && adm.isValid()
        && adm > QDate(e.mes_ini.year(), 1, 1))
        return {QDate(adm.year(), adm.month(), 1), p.opcoes.decimoComplementar ? e.ano_fim : e.media_fim};
    if (p.opcoes.decimoComplementar)
        return {e.ano_ini, e.ano_fim};
    return {e.media_ini, e.media_fim};
}

int divisorDaMedia(const EstadoCalculo &e, const Passagem &p)
{
    int divisor = 12;
    const QDate ultimo = QDate(e.mes_ini.year(), e.mes_ini.month(), e.mes_ini.daysInMonth());
    if (p.cfg.mediaProp == QLatin1String("S") && p.emp.admissao.isValid() && ultimo.addDays(-365) < p.emp.admissao) {
        if (e.tipo_calc == QLatin1String("F"))
            divisor = int(std::trunc(double(e.media_ini.daysTo(e.media_fim)) / 30));
        else
            divisor = MesesEntre(p.emp.admissao, ultimo);
    }
    return divisor < 1 ? 0 : divisor;
}

// Returns the last divisor used.
int resultadosPassados(EstadoCalculo &e, Passagem &p, const bool relatorio)
{
    if (!p.resultadosParaMedia)
        return 0;
    const Periodo periodo = periodoDosResultados(e, p);
    QVector<ResultadoMedia> linhas = p.resultadosParaMedia(periodo.ini, periodo.fim);
    std::stable_sort(linhas.begin(), linhas.end(), [](const ResultadoMedia &a, const ResultadoMedia &b) {
        return a.codch != b.codch ? a.codch < b.codch : a.datap < b.datap;
    });
    const bool pisoHora = p.piso && p.piso->tipopg == QLatin1String("H");
    const QDate adm = p.emp.admissao, dem = p.emp.demissao;
    int ultimoDivisor = 0;
    for (int i = 0; i < linhas.size();) {
        const QString codch = linhas.at(i).codch;
        const ItemCalculo *item = p.itens.item(codch);
        int fim = i;
        while (fim < linhas.size() && linhas.at(fim).codch == codch)
            ++fim;
        if (!item || item->fe13 != QLatin1String("M") || item->rd != QLatin1String("R")) {
            i = fim;
            continue;
        }
        const bool horas = unidadeDeHoras(item->un);
        int meses = 0, registros = 0;
        qint64 minutos = 0;
        double quantidade = 0, valorTotal = 0;
        QString textoMeses;
        e.codch_linha = codch;
        // each item stands on its own percentage
        const double P = item->perc > 0 ? item->perc : 0;
        const QString cabecalho = codch + QLatin1Char(' ') + item->descricao + QStringLiteral("       (") + item->un
                                + QLatin1Char('=') + (item->un == QLatin1String("T") ? QString() : textoDaUnidade(item->un))
                                + QLatin1Char(')');
        p.memoMedias << cabecalho;
        if (relatorio)
            p.relatorioMedias << margem + cabecalho;
        for (; i < fim; ++i) {
            const ResultadoMedia &r = linhas.at(i);
            const QString mes = r.datap.toString(QStringLiteral("MM/yyyy"));
            valorTotal += r.valor;
            if (item->un == QLatin1String("V") || item->un == QLatin1String("F")) {
                textoMeses += mes + QStringLiteral(": ") + textoNumero(r.valor) + QStringLiteral("   ");
                if (relatorio)
                    p.relatorioMedias << margem + mes + QStringLiteral("    ") + QString(15, QLatin1Char(' '))
                                             + v14Medias(r.valor);
            } else {
                QString lida;
                if (const auto q = quantidadeDaReferencia(r.referencia, lida)) {
                    // hours.minutes add up as time: 10,30 + 9,50 + 11,40 is 32 hours
                    if (horas)
                        minutos += minutosDeHoras(*q);
                    else
                        quantidade += *q;
                    textoMeses += mes + QStringLiteral(": ") + lida + QStringLiteral("   ");
                    if (relatorio)
                        p.relatorioMedias << margem + mes + QStringLiteral("    ") + v14Medias(*q) + QLatin1Char(' ')
                                                 + v14Medias(r.valor);
                }
            }
            const bool mesAdmissao = adm.isValid() && r.datap.year() == adm.year() && r.datap.month() == adm.month();
            const bool mesDemissao = dem.isValid() && r.datap.year() == dem.year() && r.datap.month() == dem.month();
            if (mesAdmissao ? adm.day() <= 15 : mesDemissao ? dem.day() >= 15 : true)
                ++meses;
            ++registros;
        }
        if (horas)
            quantidade = horasDeMinutos(double(minutos));
        if (!((valorTotal > 0 || quantidade > 0) && registros > 0))
            continue;
        p.memoMedias << textoMeses;
        QString total = valorTotal > 0 ? QStringLiteral("Total (valor): ") + textoNumero(valorTotal)
                                       : QStringLiteral("Total (ref): ") + textoNumero(quantidade);
        if (e.tipo_calc == QLatin1String("R") && p.emp.tipoContr == QLatin1String("4") && item->gprov == QLatin1String("SH"))
            e.total_sh_intermitente += valorTotal;
        if (relatorio)
            p.relatorioMedias << margem + QStringLiteral("           -------------- --------------")
                              << margem + QStringLiteral("Total      ") + v14Medias(quantidade) + QLatin1Char(' ')
                                     + v14Medias(valorTotal) + QLatin1Char(' ');
        const int divisor = divisorDaMedia(e, p);
        ultimoDivisor = divisor;
        int multiplicador = e.avos;
        if (e.avos == 0)
            multiplicador = 0;
        else if (e.em_calculo == QLatin1String("S") && p.opcoes.mediaDecimo != 2 && e.tipo_calc == QLatin1String("D")
                 && e.avos < 12)
            multiplicador = e.avos - 1;
        // a period shorter than a month gives no average
        if (divisor == 0) {
            if (relatorio)
                p.relatorioMedias << QString() << QString();
            continue;
        }
        double Q = 0, A = 0;
        if (horas) {
            Q = horasDeMinutos(double(minutos) / divisor);
            A = valorTotal;
        } else {
            Q = centavos(quantidade / divisor);
            A = centavos(valorTotal / divisor);
        }
        const double mostrada = Q != 0 ? Q : A;
        total += QStringLiteral(" / ") + QString::number(divisor) + QStringLiteral(" = ") + textoNumero(mostrada)
               + QStringLiteral("    S-T = ");
        QString linhaDivisao;
        if (relatorio) {
            const QString d = pisoHora ? cortaMedias(QString::number(divisor) + QStringLiteral(" /") + QString::number(meses)
                                                   + QStringLiteral(" *") + QString::number(multiplicador),
                                               14)
                                       : QString::number(divisor).rightJustified(14);
            linhaDivisao = margem + QStringLiteral("Dividido p/") + d + QLatin1Char('=') + v14Medias(mostrada) + QLatin1Char(' ');
        }
        double valor = valorDaMedia(e, p, *item, Q, A, P);
        if (pisoHora) {
            if (meses > 0)
                valor = centavos(valorTotal / meses);
            valor = centavos(valor / divisor);
            if (multiplicador > 0)
                valor = centavos(valor * multiplicador);
        }
        e.valor_linha = valor;
        if (valor > 0) {
            if (detalhado(e, p))
                linhaDetalhada(e, p, *item, divisor, A > 0 ? QString() : textoNumero(Q),
                               QString::number(divisor) + QStringLiteral("/12"));
            total += textoNumero(centavos(valor));
            p.memoMedias << total << QStringLiteral(" ");
            linhaDivisao += v14Medias(valor);
            e.media_total += valor;
        }
        if (relatorio)
            p.relatorioMedias << linhaDivisao << QString() << QString();
    }
    return ultimoDivisor;
}

} // namespace

int minutosDeHoras(double horasMinutos)
{
    const double horas = std::trunc(horasMinutos);
    return int(horas) * 60 + int(std::llround((horasMinutos - horas) * 100));
}

double horasDeMinutos(double minutos)
{
    const double m = std::round(minutos);
    const double horas = std::trunc(m / 60);
    return horas + (m - horas * 60) / 100;
}

void cal_media(EstadoCalculo &e, Passagem &p)
{
    if (e.media_calculada != QLatin1String("N"))
        return;
    e.total_sh_intermitente = 0;
    const QDate adm = p.emp.admissao;
    const QDate fimRelatorio = p.emp.demissao.isValid() ? p.emp.demissao : kx::clock::today();
    const bool relatorio = e.em_calculo == QLatin1String("N");
    const bool dezembro = p.cp.left(2) == QLatin1String("12");

    if (e.avos == 0 && adm.isValid()) {
        if (e.mes_ini.year() != adm.year())
            e.avos = 12;
        else {
            e.fim_mes_admissao = QDate(adm.year(), adm.month(), adm.daysInMonth());
            e.dias_mes_admissao = adm.daysTo(e.fim_mes_admissao) + 1;
            e.avos_parciais = e.dias_mes_admissao >= 15 ? 1 : 0;
            e.avos = (dezembro ? 12 : 11) - adm.month() + e.avos_parciais;
        }
    }

    p.relatorioMedias.clear();
    if (relatorio) {
        p.relatorioMedias << margem + QStringLiteral("MEDIAS INCIDENTES NA REMUNERAÇÃO                    PERIODO: ")
                                 + dataMedias(e.media_ini) + QStringLiteral(" a ") + dataMedias(fimRelatorio)
                          << QString() << margem + QStringLiteral("Empresa..: ") + p.cfg.razaoSocial.trimmed()
                          << margem + QStringLiteral("Empregado: ") + p.emp.nome.trimmed()
                          << margem + QStringLiteral("Admissão.: ") + dataMedias(adm)
                                 + QStringLiteral("             Salário Base:") + v14Medias(e.salario_base);
        if (p.emp.demissao.isValid())
            p.relatorioMedias << margem + QStringLiteral("Demissão.: ") + dataMedias(p.emp.demissao);
        p.relatorioMedias << QString() << margem + QStringLiteral("Mês/Ano        Referência          Valor      Qtd Meses")
                          << QString();
    }
    p.memoMedias = QStringList{QStringLiteral("Empregado: ") + p.emp.nome + QStringLiteral("    Salário..:")
                                   + v14Medias(e.salario_base) + QStringLiteral("    Admissão.: ") + dataMedias(adm),
                               QStringLiteral("Período: ") + dataMedias(e.media_ini) + QStringLiteral(" a ") + dataMedias(e.media_fim),
                               QStringLiteral(" ")};

    entradasDoMesMedias(e, p, relatorio);
    const int divisor = resultadosPassados(e, p, relatorio);

    e.media_texto = textoNumero(centavos(e.media_total));
    p.memoMedias << QStringLiteral("Total da Média do últimos ") + QString::number(divisor) + QStringLiteral(" meses: ")
                        + e.media_texto;

    const QString &t = e.tipo_calc;
    const bool confirma =
        e.em_calculo == QLatin1String("S")
        && (t == QLatin1String("R") || t == QLatin1String("F")
            || (t == QLatin1String("D")
                && ((dezembro && (p.opcoes.confirmaMediaDecimo || p.modoMarcados))
                    || (!dezembro && p.opcoes.mediaDecimo != 2 && p.modoMarcados))));
    if (confirma) {
        if (t == QLatin1String("R") && e.piso_hora == QLatin1String("S") && p.confirma) {
            QString piso = textoNumero(e.salario_base);
            p.confirma(QStringLiteral("Piso Mensal (Salário Hora)"), QStringLiteral("Confirme o valor: "), piso);
            e.salario_base = numeroDigitado(piso);
        }
        if (!p.opcoes.coletivas && p.confirma)
            p.confirma(p.emp.nome,
                       QStringLiteral("Confirme o valor da média acrescida no Salário Base (É sugerido a soma das "
                                      "médias dos últimos 12 meses) "),
                       e.media_texto);
        e.media_total = numeroDigitado(e.media_texto);
        if (p.gravaMedia)
            p.gravaMedia(e.media_total);
    }
    if (e.em_calculo == QLatin1String("S") && p.opcoes.mediaDecimo == 1 && t == QLatin1String("D") && dezembro)
        e.salario_mes += e.media_total;
    if (t == QLatin1String("T"))
        e.salario_mes = e.salario_resc_compl;
    if (relatorio)
        p.relatorioMedias << margem + QStringLiteral("                   ==============")
                          << margem + QStringLiteral("MEDIA TOTAL        ") + v14Medias(e.media_total);
    if (t == QLatin1String("R") || t == QLatin1String("F"))
        e.media_calculada = QStringLiteral("S");
}

} // namespace kx::payroll
