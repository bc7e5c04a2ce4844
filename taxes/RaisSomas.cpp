#include "taxes/RaisSomas.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace kx::taxes::rais {

namespace {

const QString ZerosCnpj = QString(14, QLatin1Char('0'));

bool grupo(const QString &g, std::initializer_list<const char *> grupos)
{
    for (const char *x : grupos)
        if (g == QLatin1String(x))
            return true;
    return false;
}

} // namespace

PeriodoEmpregado PeriodoEmpregado::de(const QDate &admissao, const QDate &demissao, int ano)
{
    const QDate primeiro(ano, 1, 1);
    const QDate ultimo(ano, 12, 31);
    PeriodoEmpregado p;
    p.inicio = admissao.isValid() && admissao > primeiro ? QDate(admissao.year(), admissao.month(), 1) : primeiro;
    p.fim = demissao.isValid() && demissao < ultimo
                ? QDate(demissao.year(), demissao.month(), 1).addMonths(1).addDays(-1)
                : ultimo;
    return p;
}

CamposSindicais camposSindicais(bool sindicalizado, const CnpjSindicato &sindicatoEmpregado,
                                const CnpjSindicato &sindicatoTrabalhadoresDaEmpresa, double mensalidades,
                                double contribuicaoAnual)
{
    CamposSindicais c{ZerosCnpj, 0, ZerosCnpj, 0};
    if (!sindicalizado)
        return c;
    c.cnpjAssociativa = sindicatoEmpregado && mensalidades > 0 ? *sindicatoEmpregado : ZerosCnpj;
    c.mensalidades = mensalidades;
    if (contribuicaoAnual > 0 && (sindicatoTrabalhadoresDaEmpresa || sindicatoEmpregado)) {
        c.cnpjSindical = sindicatoTrabalhadoresDaEmpresa ? *sindicatoTrabalhadoresDaEmpresa : *sindicatoEmpregado;
        c.contribuicao = contribuicaoAnual;
    }
    return c;
}

double SomasEmpregado::salarioContratual(std::optional<double> primeiraEntrada, const QString &cdpiso,
                                         const std::optional<Piso> &piso, double qtdSal, double sb,
                                         std::optional<double> salarioMinimo)
{
    double salario = 0;
    if (primeiraEntrada && *primeiraEntrada > 0) {
        if (cdpiso.trimmed().isEmpty())
            salario = *primeiraEntrada;
        else if (piso && piso->tipopg != QLatin1String("H"))
            salario = std::max(0.0, piso->valor);
        else if (piso)
            salario = piso->valor * (qtdSal > 0 ? qtdSal : 220);
    }
    if (sb > 0)
        salario = sb;
    if (salarioMinimo && RoundHalfEven(salario) < RoundHalfEven(*salarioMinimo))
        salario = *salarioMinimo;
    return salario;
}

void SomasEmpregado::somaLinha(const LinhaRais &l)
{
    const int mes = l.data.month();
    const QString &g = l.gprov;
    const bool decimo = l.tipo == QLatin1String("D");
    if (!grupo(g, {"3R", "13", "R3", "DI", "FA", "AI", "KR", "FI", "F2", "MF"}) && l.contaRais && l.provento && !decimo)
        remuneracao[mes - 1] += l.valor;
    if (g == QLatin1String("FA"))
        remuneracao[mes - 1] -= l.valor;
    if (g == QLatin1String("3R")) {
        adiantamento13 += l.valor;
        mesAdiantamento13 = mes;
    } else if (grupo(g, {"13", "R3", "DI"}) || (l.provento && decimo)) {
        decimoTerceiro += l.valor;
        mes13 = mes;
    }
    if (grupo(g, {"AI", "KR"}))
        avisoIndenizado += l.valor;
    if (grupo(g, {"FI", "F2"}) && l.tipo == QLatin1String("R"))
        feriasIndenizadas += l.valor;
    if (g == QLatin1String("MF"))
        multaFgts += l.valor;
    if (g == QLatin1String("SA"))
        contribuicaoAnual += l.valor;
    if (grupo(g, {"SD", "SC"}))
        mensalidades += l.valor;
}

QList<int> SomasEmpregado::fecha()
{
    decimoTerceiro = std::max(0.0, decimoTerceiro - adiantamento13);
    adiantamento13 = std::max(0.0, adiantamento13);
    QList<int> negativos;
    for (int m = 0; m < 12; ++m)
        if (RoundHalfEven(remuneracao[m]) < 0) {
            remuneracao[m] = 0;
            negativos << m + 1;
        }
    return negativos;
}

bool SomasEmpregado::somaHoraExtra(const QDate &datam, double qtd)
{
    if (qtd <= 0)
        return false;
    int &horas = horasExtras[datam.month() - 1];
    horas = int(std::min<double>(MaxHorasMes, horas + std::floor(qtd)));
    return true;
}

int SomasEmpregado::horasDoMes(int mes) const
{
    return RoundHalfEven(remuneracao[mes - 1]) > 0 ? horasExtras[mes - 1] : 0;
}

QString SomasEmpregado::vaga(const Afastamento &a, int ano, int &dias)
{
    const QDate primeiro(ano, 1, 1);
    const QDate ultimo(ano, 12, 31);
    QDate de, ate;
    const bool antes = !a.afi.isValid() || a.afi.year() < ano;
    if (a.afi.isValid() && a.afi.year() == ano) {
        de = a.afi;
        ate = a.aff.isValid() && a.aff <= ultimo && a.aff >= a.afi ? a.aff : ultimo;
    } else if (a.afi.isValid() && antes && !a.aff.isValid()) {
        de = primeiro;
        ate = ultimo;
    } else if (antes && a.aff.isValid() && a.aff.year() == ano) {
        de = primeiro;
        ate = a.aff;
    } else {
        dias = 0;
        return QString(10, QLatin1Char('0'));
    }
    dias = int(de.daysTo(ate));
    return StrZero(a.codigoRais.trimmed(), 2) + de.toString(QStringLiteral("ddMM")) + ate.toString(QStringLiteral("ddMM"));
}

void SomasEmpregado::afastamentos(const QList<Afastamento> &lista, int ano)
{
    vagas.clear();
    diasAfastamento = 0;
    for (const Afastamento &a : lista) {
        if (vagas.size() == VagasAfastamento)
            break;
        int dias = 0;
        vagas << vaga(a, ano, dias);
        diasAfastamento += dias;
    }
}

QString SomasEmpregado::textoAfastamentos() const
{
    QString texto = vagas.join(QString());
    return texto + QString(10 * (VagasAfastamento - int(vagas.size())), QLatin1Char('0'));
}

} // namespace kx::taxes::rais
