#include "taxes/CalculoDas.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "taxes/DarfBases.h"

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

// A month without twelve months of revenue behind it takes its own revenue
// times twelve (LC 123/2006, art. 18, § 2).
QString linhaInicioAtividade(const QString &rotuloMes, double receitaMes, double rbt12)
{
    return QStringLiteral("Início de atividade: RBT12 = ") + valorServico(receitaMes) + rotuloMes
        + QStringLiteral(" * 12 = ") + valorServico(rbt12) + QStringLiteral(" (LC 123/2006, art. 18, § 2º)");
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
    return (faixa.AL / 100 * rbt12 - faixa.PD) / rbt12 * 100;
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
    l << QStringLiteral("MÊS/ANO FATURAMENTO FOLHA BRUTA      INSS      FGTS FOLHA TOTAL") << Hifens63;
    double rbt12 = 0, folha = 0, inss = 0, fgts = 0, fs12 = 0;
    for (const MesDas &m : e.meses) {
        l << linhaMes(m.mes.toString(QStringLiteral("MM/yyyy")), m.faturamento, m.folha, m.inss, m.fgts, m.total());
        rbt12 += m.faturamento;
        folha += m.folha;
        inss += m.inss;
        fgts += m.fgts;
        fs12 += m.total();
    }
    l << Hifens63 << linhaMes(QStringLiteral("TOTAL  "), rbt12, folha, inss, fgts, fs12);

    const bool inicioAtividade = !positivo(rbt12);
    const bool semReceita = inicioAtividade && !positivo(e.receitaMes);
    double folhaR = fs12, receitaR = rbt12;
    if (inicioAtividade && !semReceita) {
        folhaR = e.periodo.total();
        receitaR = e.receitaMes;
        rbt12 = e.receitaMes * 12;
    }
    const double r = semReceita ? 0 : folhaR / receitaR;
    if (!semReceita)
        a.Anexo = anexoPeloFatorR(a.Anexo, r);

    l << QString() << linhaApuracao(e.cp, a.Anexo) << Hifens59;
    if (semReceita) {
        l << QString() << QStringLiteral("Sem faturamento nos 12 meses anteriores nem no mês: nada a recolher.");
        return a;
    }
    l << QString();
    if (inicioAtividade) {
        l << linhaInicioAtividade(QStringLiteral("(Fat.Mês)"), e.receitaMes, rbt12);
        l << QStringLiteral("r : ") + valorServico(folhaR) + QStringLiteral("(Fol.Mês)/") + valorServico(receitaR)
                + QStringLiteral("(Fat.Mês) = ") + FloatToStr(r);
    } else {
        l << QStringLiteral("r : ") + valorServico(fs12) + QStringLiteral("(Fol.Ult.12)/") + valorServico(rbt12)
                + QStringLiteral("(Fat.Ult.12) = ") + FloatToStr(r);
    }

    const QList<FaixaSimples> faixas = faixasDoAnexo(e.faixas, a.Anexo, e.inicio, e.fim);
    const FaixaSimples *f = faixaDaReceita(faixas, rbt12);
    if (!f) {
        l << linhaSemFaixa(a.Anexo, e.cp);
        return a;
    }
    const double base = f->AL / 100 * rbt12 - f->PD;
    l << QStringLiteral("Base Al_ef : ") + valorServico(rbt12) + QStringLiteral("(Fat.Ult.12)*") + valorServico(f->AL)
            + QStringLiteral("%(Al Tab)-") + valorServico(f->PD) + QStringLiteral("(PD)=") + valorServico(base);
    const double efetiva = base / rbt12 * 100;
    l << QStringLiteral("Alíquota efetiva : ") + valorServico(base) + QStringLiteral("/") + valorServico(rbt12)
            + QStringLiteral("(Fat.Ult.12) = ") + valorServico(efetiva);
    a.ValorDAS = efetiva / 100 * e.receitaMes;
    l << QStringLiteral("Valor do Simples a Recolher    : ") + valorServico(e.receitaMes) + QStringLiteral(" * ")
            + valorServico(efetiva) + QStringLiteral("% = ") + valorServico(a.ValorDAS);
    if (a.Anexo == QLatin1String("AX IV") || a.Anexo == QLatin1String("AX V")) {
        const double iss = e.receitaMes * 0.02;
        l << QStringLiteral("Valor do ISS                    : ") + valorServico(e.receitaMes) + QStringLiteral(" * ")
                + valorServico(2) + QStringLiteral("% = ") + valorServico(iss);
        l << QStringLiteral("Valor do Simples a Recolher (-)ISS                  = ") + valorServico(a.ValorDAS - iss);
    }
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
    // The band and the effective rate come from the twelve months before
    // the period, as in the services calculation; the base is the month's.
    double efetiva = 0;
    if (positivo(e.base)) {
        double rbt12 = e.rbt12;
        if (!positivo(rbt12)) {
            rbt12 = e.base * 12;
            l << linhaInicioAtividade(QStringLiteral("(Base Mês)"), e.base, rbt12);
        }
        const QList<FaixaSimples> faixas = faixasDoAnexo(e.faixas, a.Anexo, e.inicio, e.fim);
        if (const FaixaSimples *f = faixaDaReceita(faixas, rbt12)) {
            efetiva = aliquotaEfetiva(rbt12, *f);
            a.ValorDAS = e.base * efetiva / 100;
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
