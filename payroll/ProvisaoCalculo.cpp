#include "payroll/ProvisaoCalculo.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "payroll/PayslipFigures.h"

#include <QMap>

#include <cmath>

namespace kx::payroll::provisao {

namespace {

bool unidadeHoras(const QString &un)
{
    return un == QLatin1String("H") || un == QLatin1String("4") || un == QLatin1String("5");
}

QString nomeLinha(const LinhaMedia &l)
{
    return QStringLiteral("%1 %2 '%3'").arg(l.codch, l.datap.toString(QStringLiteral("dd/MM/yyyy")),
                                             l.referencia.trimmed());
}

} // namespace

JanelaMedias janelaMedias(const QDate &primeiroDia)
{
    const QDate fim = primeiroDia.addMonths(1).addDays(14);
    return {fim.addDays(-385), fim};
}

PeriodoAtual regraPeriodo(const QDate &inicio, const QDate &fimMes)
{
    PeriodoAtual p;
    p.inicio = inicio;
    qint64 dias = inicio.daysTo(fimMes);
    if (dias > 366) {
        while (dias > 365) {
            ++p.vencidos;
            p.dobrados.append(dias > 730);
            p.inicio = p.inicio.addDays(365);
            dias -= 365;
        }
    }
    p.dias = int(dias);
    const double q = double(p.inicio.daysTo(fimMes) + 1) / 30.0;
    int meses = int(std::floor(q));
    if (q - std::floor(q) > 0.5) {
        const int soma = p.inicio.daysInMonth() - p.inicio.day() + 1 + fimMes.day();
        if (soma >= 15)
            ++meses;
    }
    p.meses = meses < 0 ? 0 : meses;
    return p;
}

double horasMinutos(double horas)
{
    const double inteiras = std::floor(horas);
    return centavos(inteiras + 60.0 * (horas - inteiras) / 100.0);
}

Medias calculaMedias(const QList<LinhaMedia> &linhas, const ContextoMedias &c)
{
    Medias m;
    const bool todasLinhas = c.tabelaTemSM && c.pisoHorario;
    QMap<QString, QList<LinhaMedia>> grupos;
    for (const LinhaMedia &l : linhas)
        grupos[l.codch].append(l);

    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        // The fixed value is the one of the last month that has it.
        QDate ultimoFixo;
        for (const LinhaMedia &l : it.value())
            if (l.fe13 == QLatin1String("V") && l.tipo == QLatin1String("M") && l.datap > ultimoFixo)
                ultimoFixo = l.datap;

        double somaQtd = 0, somaValor = 0, perc = 0;
        int contagem = 0;
        QString un;
        for (const LinhaMedia &l : it.value()) {
            const bool fixo = l.fe13 == QLatin1String("V");
            bool admitida = todasLinhas || (l.fe13 == QLatin1String("M") && l.tipo == QLatin1String("M"));
            if (!admitida && fixo && l.tipo == QLatin1String("M") && ultimoFixo.isValid()
                && l.datap.year() == ultimoFixo.year() && l.datap.month() == ultimoFixo.month())
                admitida = true;
            if (!admitida)
                continue;
            un = l.un;
            if (l.un == QLatin1String("V")) {
                somaValor += l.valor;
            } else {
                double q = 0;
                if (!TryStrToFloat(l.referencia.trimmed(), q)) {
                    m.referenciasInvalidas.append(nomeLinha(l));
                    continue;
                }
                somaQtd += q;
            }
            ++contagem;
            if (fixo && !todasLinhas)
                contagem = 1;
            if (l.perc > 0)
                perc = l.perc;
        }
        if ((!(somaQtd > 0) && !(somaValor > 0)) || contagem < 1)
            continue;

        MediaItem item;
        item.codch = it.key();
        item.un = un;
        item.valor = centavos(somaValor / contagem);
        item.quantidade = unidadeHoras(un) ? horasMinutos(somaQtd / contagem) : centavos(somaQtd / contagem);

        double montante = 0;
        if (un == QLatin1String("V")) {
            montante = item.valor;
        } else if (un == QLatin1String("H")) {
            if (c.pisoHorario)
                montante = c.salario / 220.0 * item.quantidade;
        } else if (un == QLatin1String("0")) {
            if (c.pisoSindicato > 0)
                montante = c.pisoSindicato * item.quantidade / 100.0;
        } else if (un == QLatin1String("1")) {
            if (c.pisoHorario)
                montante = item.quantidade / 100.0 * c.salario;
        } else if (un == QLatin1String("2")) {
            montante = c.salarioMinimo * item.quantidade / 100.0;
        } else if (un == QLatin1String("3")) {
            montante = item.quantidade / 100.0 * item.valor;
        } else if (un == QLatin1String("4") || un == QLatin1String("5")) {
            const double hora = c.qtdSal > 0 ? c.salario / c.qtdSal : c.salario / 220.0;
            const double inteiras = std::floor(item.quantidade);
            const double minutos = std::round((item.quantidade - inteiras) * 100.0);
            const double fator = un == QLatin1String("4") ? 1 + perc / 100.0 : perc / 100.0;
            montante = centavos((inteiras * hora + minutos * hora / 60.0) * fator);
        }
        item.montante = montante;
        m.itens.append(item);
        if (montante > 0)
            m.total += montante;
    }
    return m;
}

int diasFalta(const QList<LinhaFalta> &linhas)
{
    double soma = 0;
    for (const LinhaFalta &l : linhas) {
        const QString ref = l.referencia.trimmed();
        if (l.descricao.trimmed().toUpper().startsWith(QLatin1String("DESCANSO")) || ref.isEmpty())
            continue;
        QString numero;
        for (const QChar ch : ref) {
            if (numero.size() >= 9 || !(ch.isDigit() || ch == QLatin1Char(',')))
                break;
            numero.append(ch);
        }
        double n = 0;
        if (numero.isEmpty() || !TryStrToFloat(numero, n))
            continue;
        soma += l.un.trimmed() == QLatin1String("H") ? n / 8.0 : std::floor(n);
    }
    return int(std::floor(centavos(soma)));
}

ResultadoFerias provisaoFerias(double salarioAdicionais, const PeriodoAtual &periodo, int faltas,
                               const QList<FaixaFaltas> &tabelaFaltas)
{
    ResultadoFerias r;
    r.salarioAdicionais = salarioAdicionais;
    r.vencidos = periodo.vencidos;
    r.meses = periodo.meses;
    for (const bool dobrado : periodo.dobrados) {
        const double valor = dobrado ? 2 * salarioAdicionais : salarioAdicionais;
        r.total += valor + centavos(valor / 3.0);
    }
    const double proporcional = centavos(salarioAdicionais / 30.0 * 30.0 / 12.0 * periodo.meses);
    r.total += proporcional;
    const double terco = centavos(proporcional / 3.0);
    if (terco > 0)
        r.total += terco;
    if (faltas > 0 && !tabelaFaltas.isEmpty()) {
        const FaixaFaltas *faixa = faixaDasFaltas(tabelaFaltas, faltas);
        const int perdidos = periodo.meses >= 1 && periodo.meses <= 12 ? int(faixa->di[periodo.meses - 1]) : 0;
        const double base = centavos(salarioAdicionais / 30.0 * perdidos);
        const double deducao = base + centavos(base / 3.0);
        if (deducao > 0 && proporcional > 0)
            r.total -= deducao;
    }
    r.total = centavos(r.total);
    return r;
}

int meses13(const QDate &admissao, const QDate &primeiroDia)
{
    if (admissao.year() != primeiroDia.year())
        return primeiroDia.month();
    int meses = primeiroDia.month() - admissao.month();
    if (admissao.daysInMonth() - admissao.day() + 1 >= 15)
        ++meses;
    return meses < 0 ? 0 : meses;
}

double total13(int meses, double salarioAdicionais)
{
    if (meses <= 0)
        return 0;
    return centavos(meses * salarioAdicionais / 12.0 * 100.0 / 100.0);
}

double aliquotaInssEmpresa(const EmpresaProvisao &e, const QDate &primeiroDia, const std::optional<LinhaFpas> &fpas)
{
    const QString trib = e.codTrib.trimmed();
    const QDate corte(2008, 12, 31);
    const QString sn = e.codSn.trimmed();
    const QString ativi = e.ativi.trimmed().left(2);
    const bool paga =
        (trib != QLatin1String("Y") && trib != QLatin1String("C"))
        || (primeiroDia < corte && trib == QLatin1String("Y")
            && (sn == QLatin1String("AX IV") || sn == QLatin1String("AX V")))
        || (primeiroDia > corte && trib == QLatin1String("Y")
            && (ativi == QLatin1String("41") || ativi == QLatin1String("42") || ativi == QLatin1String("80")
                || ativi == QLatin1String("81")));
    if (!paga || !fpas)
        return 0;
    double taxa = fpas->percEmp + fpas->percTerc;
    if (e.pat > 0)
        taxa += e.pat;
    return taxa;
}

double inssSobre(double total, double aliquota)
{
    return centavos(aliquota / 100.0 * total);
}

double fgtsSobre(double total, const QString &categoria, double aliquotaMes)
{
    return recibo::depositoFgts(total, categoria, aliquotaMes);
}

} // namespace kx::payroll::provisao
