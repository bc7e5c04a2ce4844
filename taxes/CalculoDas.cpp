#include "taxes/CalculoDas.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "taxes/DarfBases.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx::taxes {

namespace {

const QString Hifens63 = QString(63, QLatin1Char('-'));
const QString Hifens59 = QString(59, QLatin1Char('-'));
const QString Hifens33 = QString(33, QLatin1Char('-'));

bool positivo(double valor)
{
    return emCentavos(valor) > 0;
}

QString coluna(double valor, int largura)
{
    return valorServico(valor).rightJustified(largura, QLatin1Char(' '));
}

QString linhaMes(const QString &rotulo, double fat, double folha, double inss, double fgts, double total)
{
    return rotulo + coluna(fat, 12) + coluna(folha, 12) + coluna(inss, 10) + coluna(fgts, 10) + coluna(total, 12);
}

QString linhaApuracao(const QString &cp, const QString &anexo)
{
    return QStringLiteral("Apuração do Simples Nacional do MÊS/ANO:") + cp + QStringLiteral(" Anexo:") + anexo.trimmed();
}

QString linhaSemFaixa(const QString &anexo, const QString &cp)
{
    return QStringLiteral("Não há faixa do ") + anexo.trimmed() + QStringLiteral(" em vigor em ") + cp
        + QStringLiteral(" na tabela do Simples Nacional: nada a recolher.");
}

} // namespace

bool faixaVigente(const FaixaSimples &f, const QDate &inicio, const QDate &fim)
{
    return f.PERIODOI.isValid() && f.PERIODOI <= inicio && (f.PERIODOF.isNull() || f.PERIODOF >= fim);
}

QList<FaixaSimples> faixasDoAnexo(const QList<FaixaSimples> &faixas, const QString &anexo, const QDate &inicio,
                                  const QDate &fim)
{
    QList<FaixaSimples> r;
    for (const FaixaSimples &f : faixas)
        if (f.COD_SN.trimmed() == anexo.trimmed() && faixaVigente(f, inicio, fim))
            r.append(f);
    std::stable_sort(r.begin(), r.end(), [](const FaixaSimples &a, const FaixaSimples &b) { return a.RS < b.RS; });
    return r;
}

const FaixaSimples *faixaDaReceita(const QList<FaixaSimples> &faixas, double receita)
{
    if (faixas.isEmpty())
        return nullptr;
    const qint64 c = emCentavos(receita);
    for (const FaixaSimples &f : faixas)
        if (emCentavos(f.RI) <= c && emCentavos(f.RS) >= c)
            return &f;
    return &faixas.last();
}

double aliquotaEfetiva(double rbt12, const FaixaSimples &faixa)
{
    if (!positivo(rbt12))
        return faixa.AL;
    return (faixa.AL / 100 * rbt12 - faixa.PD) / rbt12 * 100;
}

int mesesDeAtividade(const QDate &inicioAtividade, const QDate &mes)
{
    const int n = (mes.year() - inicioAtividade.year()) * 12 + mes.month() - inicioAtividade.month();
    return std::clamp(n, 0, 12);
}

double dozeMeses(const QList<double> &anteriores, double doMes, int mesesAtividade)
{
    const int n = std::clamp(mesesAtividade, 0, 12);
    if (n == 0)
        return doMes * 12;
    qint64 soma = 0;
    for (qsizetype i = std::max<qsizetype>(0, anteriores.size() - n); i < anteriores.size(); ++i)
        soma += emCentavos(anteriores.at(i));
    return double(soma) * 12 / n / 100;
}

Rbt12 calculaRbt12(const QList<double> &meses, double doMes, int mesesAtividade)
{
    Rbt12 r;
    r.meses = meses;
    r.doMes = doMes;
    r.mesesAtividade = std::clamp(mesesAtividade, 0, 12);
    r.valor = dozeMeses(meses, doMes, r.mesesAtividade);
    return r;
}

QString linhaRbt12(const Rbt12 &r)
{
    const QString lei = QStringLiteral(" (LC 123/2006, art. 18, § 2º)");
    if (r.mesesAtividade == 0)
        return QStringLiteral("Início de atividade: RBT12 = ") + valorServico(r.doMes) + QStringLiteral("(Fat.Mês) * 12 = ")
            + valorServico(r.valor) + lei;
    qint64 soma = 0;
    for (qsizetype i = std::max<qsizetype>(0, r.meses.size() - r.mesesAtividade); i < r.meses.size(); ++i)
        soma += emCentavos(r.meses.at(i));
    return QStringLiteral("Início de atividade: RBT12 = ") + valorServico(soma / 100.0) + QStringLiteral("(Fat. ")
        + QString::number(r.mesesAtividade) + QStringLiteral(" meses) / ") + QString::number(r.mesesAtividade)
        + QStringLiteral(" * 12 = ") + valorServico(r.valor) + lei;
}

QStringList avisosDeLimite(double rbt12)
{
    QStringList l;
    const qint64 c = emCentavos(rbt12);
    if (c > emCentavos(LimiteSimples))
        l << QStringLiteral("Atenção: RBT12 de ") + valorServico(rbt12)
                + QStringLiteral(" excede o limite do Simples Nacional (4.800.000,00, LC 123/2006, art. 3º, II); "
                                 "o valor abaixo é o da última faixa.");
    if (c > emCentavos(SublimiteIcmsIss))
        l << QStringLiteral("Atenção: RBT12 acima de 3.600.000,00 (LC 123/2006, art. 13-A): "
                            "o ICMS e o ISS são recolhidos fora do DAS.");
    return l;
}

QString anexoPeloFatorR(const QString &anexo, double r)
{
    const QString a = anexo.trimmed();
    if (a != QLatin1String("AX III") && a != QLatin1String("AX V"))
        return a;
    return r < FatorRMinimo ? QStringLiteral("AX V") : QStringLiteral("AX III");
}

bool anexoDeServicos(const QString &anexo)
{
    const QString a = anexo.trimmed();
    return a == QLatin1String("AX III") || a == QLatin1String("AX IV") || a == QLatin1String("AX V");
}

QString valorServico(double valor)
{
    return textoValor(valor);
}

QString valorComercio(double valor)
{
    return NumberField(valor, 15, 14);
}

QString linhaTotalSimples(double total)
{
    return QStringLiteral("Simples Total a pagar: ") + valorComercio(total);
}

ApuracaoDas apuraServico(const EntradaServico &e)
{
    ApuracaoDas a;
    a.Anexo = e.Anexo.trimmed();
    QStringList &l = a.linhas;
    l << QStringLiteral("MÊS/ANO FATURAMENTO FOLHA BRUTA  INSS EMP      FGTS FOLHA TOTAL") << Hifens63;
    double faturamento = 0, folha = 0, cpp = 0, fgts = 0, total = 0;
    QList<double> folhas;
    for (const MesDas &m : e.meses) {
        l << linhaMes(m.mes.toString(QStringLiteral("MM/yyyy")), m.faturamento, m.folha, m.cpp, m.fgts, m.total());
        faturamento += m.faturamento;
        folha += m.folha;
        cpp += m.cpp;
        fgts += m.fgts;
        total += m.total();
        folhas << m.total();
    }
    l << Hifens63 << linhaMes(QStringLiteral("TOTAL  "), faturamento, folha, cpp, fgts, total);

    // The payroll over twelve months follows the revenue's rule, so that a
    // young company's r is that of its months of activity.
    const Rbt12 &rbt12 = e.rbt12;
    const double fs12 = dozeMeses(folhas, e.periodo.total(), rbt12.mesesAtividade);
    const bool semReceita = !positivo(rbt12.valor) && !positivo(e.receitaMes);
    double r = 0;
    if (positivo(rbt12.valor))
        r = fs12 / rbt12.valor;
    else if (positivo(fs12))
        r = std::numeric_limits<double>::infinity();
    if (!semReceita)
        a.Anexo = anexoPeloFatorR(a.Anexo, r);

    l << QString() << linhaApuracao(e.cp, a.Anexo) << Hifens59;
    if (semReceita) {
        l << QString() << QStringLiteral("Sem faturamento nos 12 meses anteriores nem no mês: nada a recolher.");
        return a;
    }
    l << QString();
    if (rbt12.proporcional())
        l << linhaRbt12(rbt12);
    l << avisosDeLimite(rbt12.valor);
    l << QStringLiteral("r : ") + valorServico(fs12) + QStringLiteral("(Fol.Ult.12)/") + valorServico(rbt12.valor)
            + QStringLiteral("(Fat.Ult.12) = ") + (std::isinf(r) ? QStringLiteral("sem faturamento") : FloatToStr(r));

    const QList<FaixaSimples> faixas = faixasDoAnexo(e.faixas, a.Anexo, e.inicio, e.fim);
    const FaixaSimples *f = faixaDaReceita(faixas, rbt12.valor);
    if (!f) {
        l << linhaSemFaixa(a.Anexo, e.cp);
        return a;
    }
    const double base = f->AL / 100 * rbt12.valor - f->PD;
    l << QStringLiteral("Base Al_ef : ") + valorServico(rbt12.valor) + QStringLiteral("(Fat.Ult.12)*") + valorServico(f->AL)
            + QStringLiteral("%(Al Tab)-") + valorServico(f->PD) + QStringLiteral("(PD)=") + valorServico(base);
    const double efetiva = aliquotaEfetiva(rbt12.valor, *f);
    l << QStringLiteral("Alíquota efetiva : ") + valorServico(base) + QStringLiteral("/") + valorServico(rbt12.valor)
            + QStringLiteral("(Fat.Ult.12) = ") + valorServico(efetiva);
    a.ValorDAS = emCentavos(efetiva / 100 * e.receitaMes) / 100.0;
    l << QStringLiteral("Valor do Simples a Recolher    : ") + valorServico(e.receitaMes) + QStringLiteral(" * ")
            + valorServico(efetiva) + QStringLiteral("% = ") + valorServico(a.ValorDAS);
    return a;
}

ApuracaoDas apuraComercio(const EntradaComercio &e)
{
    ApuracaoDas a;
    a.Anexo = e.Anexo.trimmed();
    QStringList &l = a.linhas;
    if (e.vendas || e.servicos) {
        l << (e.vendas ? QStringLiteral("  MÊS/ANO           FATURAMENTO VENDAS")
                       : QStringLiteral("  MÊS/ANO           FATURAMENTO SERVIÇOS"))
          << Hifens33;
        const QString ano = QString::number(e.inicio.year());
        for (int m = 1; m <= 12; ++m)
            l << QStringLiteral("| ") + StrZero(QString::number(m), 2) + QLatin1Char('/') + ano + QStringLiteral(" |      ")
                    + valorComercio(e.meses[m - 1]) + QStringLiteral(" |");
        l << Hifens33 << QString() << linhaApuracao(e.cp, a.Anexo) << Hifens59;
    }
    // The band and the effective rate come from the company's RBT12; the
    // base is the activity's revenue of the month.
    double efetiva = 0;
    if (positivo(e.base)) {
        if (e.rbt12.proporcional())
            l << linhaRbt12(e.rbt12);
        l << avisosDeLimite(e.rbt12.valor);
        const QList<FaixaSimples> faixas = faixasDoAnexo(e.faixas, a.Anexo, e.inicio, e.fim);
        if (const FaixaSimples *f = faixaDaReceita(faixas, e.rbt12.valor)) {
            efetiva = aliquotaEfetiva(e.rbt12.valor, *f);
            a.ValorDAS = emCentavos(e.base * efetiva / 100) / 100.0;
        } else {
            l << linhaSemFaixa(a.Anexo, e.cp);
        }
    }
    l << QStringLiteral("Base de Cálculo: ") + valorComercio(e.base)
      << QStringLiteral("       Alíquota: ") + valorComercio(efetiva)
      << QStringLiteral("Simples a pagar: ") + valorComercio(a.ValorDAS);
    return a;
}

} // namespace kx::taxes
