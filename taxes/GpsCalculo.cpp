#include "taxes/GpsCalculo.h"

#include "common/NumberFormat.h"
#include "platform/db/Dataset.h"

#include <cmath>

namespace kx::taxes {

namespace {

QString coluna(Dataset *ds, const char *nome)
{
    return ds->value(QLatin1String(nome)).toString().trimmed();
}

double numero(Dataset *ds, const char *nome)
{
    return ds->value(QLatin1String(nome)).toDouble();
}

double centavos(double valor)
{
    return RoundHalfEven(valor, 2);
}

} // namespace

EmpresaGps EmpresaGps::de(Dataset *empresa)
{
    EmpresaGps e;
    if (!empresa || !empresa->isOpen() || !empresa->hasCurrentRow())
        return e;
    e.codEmp = empresa->value(QStringLiteral("COD_EMP")).toInt();
    e.codTrib = coluna(empresa, "COD_TRIB");
    e.cnf1 = coluna(empresa, "CNF1");
    e.fpas = coluna(empresa, "FPAS");
    e.codGps = coluna(empresa, "CODGPS");
    e.mcondo = coluna(empresa, "MCONDO");
    e.fap = numero(empresa, "FAP");
    e.pat = numero(empresa, "PAT");
    e.perDesfol = numero(empresa, "PER_DESFOL");
    return e;
}

bool EmpresaGps::calculaParteEmpresa() const
{
    const QString classe = cnf1.left(2);
    if (codTrib == QLatin1String("P") || codTrib == QLatin1String("R") || codTrib == QLatin1String("C"))
        return true;
    if (mcondo == QLatin1String("S"))
        return true;
    if (codTrib == QLatin1String("Y") && (classe == QLatin1String("02") || classe == QLatin1String("03")))
        return true;
    return classe == QLatin1String("21") || classe == QLatin1String("99") || classe == QLatin1String("07");
}

bool EmpresaGps::simplesSemTerceiros() const
{
    return codTrib == QLatin1String("Y") && (cnf1.startsWith(QLatin1String("02")) || cnf1.startsWith(QLatin1String("03")));
}

bool categoriaEmpregado(int cat)
{
    return QString::number(cat) < QLatin1String("700");
}

bool categoriaAutonomo(int cat)
{
    const QString texto = QString::number(cat);
    return texto > QLatin1String("700") && texto < QLatin1String("780");
}

void acumulaLinha(BasesGps &b, const ItemGps &item, int cat, const QString &tipo, double valor, double percOcorrencia)
{
    const bool inss = item.inss == QLatin1String("S");
    if (inss && categoriaEmpregado(cat))
        b.BaseBrutaEmpregados += valor;
    if (inss && categoriaAutonomo(cat) && tipo != QLatin1String("D"))
        b.BaseAutonomos += valor;
    if (item.gprov == QLatin1String("IN") || item.gprov == QLatin1String("IA"))
        b.ValorSegurado += valor;
    if (item.gprov == QLatin1String("SF"))
        b.ValorSalFamilia += valor;
    if (item.gprov == QLatin1String("AM"))
        b.ValorSalMaternidade += valor;
    if (item.gprov == QLatin1String("FA"))
        b.ValorFaltas += valor;
    if (item.fgts == QLatin1String("S") && categoriaEmpregado(cat))
        b.BaseFgts += valor;
    if (item.gprov == QLatin1String("3D"))
        b.Desconto13 += valor;
    if (inss && percOcorrencia > 0)
        b.AdicionalEspecial += valor * percOcorrencia / 100;
}

void calculaPartes(BasesGps &b, const EmpresaGps &empresa, const TaxasFpas &fpas, bool calculaEmpresa, int tipo,
                   FigurasGps &f)
{
    f.FatorFap = empresa.fap > 0 ? empresa.fap : 1;
    const double baseEmpregados = b.baseEmpregados();
    if (fpas.encontrado && calculaEmpresa) {
        const double parteEmpregados = empresa.pat > 0
            ? centavos(baseEmpregados * (fpas.percEmp / 100 + empresa.pat * f.FatorFap / 100))
            : centavos(baseEmpregados * fpas.percEmp / 100);
        const double parteAutonomos = centavos(b.BaseAutonomos * fpas.percEmp / 100);
        f.ParteEmpresa = parteAutonomos + parteEmpregados + b.AdicionalEspecial;
        f.OutrasEntidades = empresa.simplesSemTerceiros() ? 0 : centavos(baseEmpregados * fpas.percTerc / 100);
    }
    if (empresa.fpas == QLatin1String("604") && empresa.codTrib != QLatin1String("C"))
        f.ParteEmpresa = 0;
    if (empresa.codGps == QLatin1String("2127") && tipo != SomenteEmpregados) {
        f.ParteEmpresa = 0;
        f.OutrasEntidades = 0;
    }
    if (empresa.perDesfol > 99)
        f.ParteEmpresa = 0;
    if (empresa.codTrib == QLatin1String("M"))
        f.OutrasEntidades = 0;
    if (tipo == SomenteEmpregados)
        b.BaseAutonomos = 0;
    f.TotalDeducoes = b.ValorSalFamilia + b.ValorSalMaternidade;
    f.InssMes = b.ValorSegurado + f.ParteEmpresa - f.TotalDeducoes;
}

double novoSaldoCompensacao(double saldoAnterior, double inssMes)
{
    const double anterior = saldoAnterior > 0 ? saldoAnterior : 0;
    return inssMes >= anterior ? 0 : centavos(anterior - inssMes);
}

void compensa(const BasesGps &b, const EmpresaGps &empresa, double saldoMesAnterior, double valorDesoneracao,
              FigurasGps &f)
{
    f.InssLiquido = 0;
    f.SaldoCompensar = 0;
    if (empresa.codTrib != QLatin1String("M")) {
        if (saldoMesAnterior > 0)
            f.SaldoCompensar = saldoMesAnterior;
        if (b.RetencaoServicos > 0) {
            f.InssLiquido = f.InssMes - b.RetencaoServicos;
            if (f.InssLiquido < 0)
                f.SaldoCompensar += std::abs(f.InssLiquido);
        } else {
            f.InssLiquido = f.InssMes;
        }
        if (f.SaldoCompensar > f.InssLiquido && f.InssLiquido > 0) {
            f.SaldoCompensar -= f.InssLiquido;
            f.InssLiquido = 0;
        }
        if (empresa.perDesfol > 0)
            f.SaldoCompensar = f.ParteEmpresa - valorDesoneracao;
        f.TotalGuia = f.InssLiquido + f.OutrasEntidades - f.SaldoCompensar;
        if (f.TotalGuia <= 0)
            f.InssLiquido = 0;
        f.TotalGuia = f.InssLiquido + f.OutrasEntidades - f.SaldoCompensar;
    } else {
        // The micro-entrepreneur's employer share is 3 % of the bases: the
        // difference to the computed part is taken off the INSS once.
        f.SaldoCompensar = f.ParteEmpresa - centavos((b.baseEmpregados() + b.BaseAutonomos) * 0.03);
        f.InssLiquido = f.InssMes - f.SaldoCompensar;
        f.TotalGuia = f.InssLiquido + f.OutrasEntidades;
        if (f.TotalGuia <= 0)
            f.InssLiquido = 0;
    }
}

qint64 paraMoeda(double valor)
{
    return std::llround(valor * 10000);
}

double deMoeda(qint64 valor)
{
    return valor / 10000.0;
}

QString codigoEmpresa(const EmpresaGps &empresa, int tipo)
{
    if (empresa.codGps == QLatin1String("2127") && tipo == SomenteEmpregados)
        return QStringLiteral("2100");
    if (!empresa.codGps.isEmpty())
        return empresa.codGps;
    return empresa.codTrib == QLatin1String("Y") ? QStringLiteral("2003") : QStringLiteral("2100");
}

namespace {

qint64 outros(const CamposGuia &c)
{
    return c.outVr1 + c.outVr2 + c.outEnt + c.multa + c.juros;
}

TotalCodigo fechaTotal(qint64 total, const CamposGuia &c, const EmpresaGps &empresa, int tipo)
{
    if (total < 0 && c.outEnt > 0)
        return {outros(c), QStringLiteral("2119")};
    return {total, codigoEmpresa(empresa, tipo)};
}

} // namespace

TotalCodigo totalRegraA(const CamposGuia &c, bool inssLiquidoPositivo, const EmpresaGps &empresa, int tipo)
{
    const qint64 total = inssLiquidoPositivo ? c.vrInssRet + outros(c) - c.compRest : c.vrInss + outros(c);
    return fechaTotal(total, c, empresa, tipo);
}

TotalCodigo totalRegraB(const CamposGuia &c, const EmpresaGps &empresa, int tipo)
{
    // The INSS after retention, counted once whether or not the retention changed it.
    return fechaTotal(c.vrInssRet + outros(c) - c.compRest, c, empresa, tipo);
}

double valorFgts(const BasesGps &b, const EmpresaGps &empresa, double alFgts, double adFgts)
{
    if (alFgts <= 0)
        return 0;
    const double base = b.BaseFgts - (b.ValorFaltas + b.Desconto13);
    const bool semAdicional = empresa.codTrib == QLatin1String("Y") || empresa.fpas == QLatin1String("604") ||
                              empresa.fpas == QLatin1String("868");
    return centavos(base * (semAdicional ? alFgts : alFgts + adFgts) / 100);
}

} // namespace kx::taxes
