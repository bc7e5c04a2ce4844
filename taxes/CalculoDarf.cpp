#include "taxes/CalculoDarf.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/ui/DialogService.h"
#include "services/RetencaoLei10833.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kx::taxes {

BlocosDarf::~BlocosDarf() = default;

ParcelasRetidas parcelasRetidas(double retido)
{
    const kx::services::RetencaoLei10833 r = kx::services::parcelasDoRetido(retido);
    return {r.valorPis(), r.valorCofins(), r.valorCsll()};
}

namespace {

double centavosDarf(double v)
{
    return RoundHalfEven(v, 2);
}

// A withheld amount less than 0,03 from the tax is the tax.
double encostaNoImposto(double retido, double imposto)
{
    return std::llabs(emCentavos(retido) - emCentavos(imposto)) < 3 ? imposto : retido;
}

// The share of one tax in what was withheld in advance.
double parcelaRetida(double parcela, double imposto)
{
    return encostaNoImposto(parcela, imposto);
}

const LinhaLp *linhaLp(const QList<LinhaLp> &lp, const QString &codigo)
{
    const QString c = codigo.trimmed();
    if (c.isEmpty())
        return nullptr;
    for (const LinhaLp &l : lp)
        if (l.COD_LP.trimmed() == c)
            return &l;
    return nullptr;
}

bool trimestral(const EmpresaDarf &emp)
{
    const QString p = emp.PMIC.trimmed();
    return p == QLatin1String("S") || p == QLatin1String("T");
}

// The five IRPJ and CSLL bases of the month (or of the quarter) and the
// amount withheld in advance.
struct Bases
{
    double X = 0;   // sales IRPJ
    double Y = 0;   // services IRPJ
    double Lc = 0;  // sales CSLL
    double Ls = 0;  // services CSLL
    double W = 0;   // IRPJ withheld
    double A = 0;   // withheld in advance
};

} // namespace

QString mensagemSemLucroPresumido(const QString &razaoSocial)
{
    return QStringLiteral("No cadastro de empresas é necessário cadastrar Código do Lucro Presumido na aba fiscal\r\n"
                          " Razão Social:")
        + PreparaSefip(razaoSocial).trimmed()
        + QStringLiteral("\r\n\r\nVá no cadastro da empresa e corrija\r\nE calcule novamente");
}

QString textoMes(double valor)
{
    return FormatStr(QStringLiteral("%18s"), textoValor(valor));
}

CalculoDarf::CalculoDarf(BlocosDarf &blocos, GravaBases gravaBases)
    : m_blocos(blocos), m_gravaBases(std::move(gravaBases))
{
}

ResultadoDarf CalculoDarf::calcula(const EntradaDarf &e)
{
    ResultadoDarf r;
    const EmpresaDarf &emp = e.empresa;
    const QString desc = e.codigo.DESCRICAO.toUpper();
    const bool presumido = desc.startsWith(QLatin1String("IRP")) || desc.startsWith(QLatin1String("CON"))
        || desc.startsWith(QLatin1String("CSL"));
    auto caixa = [&](const char *nome, const QString &texto) { r.caixas.insert(QLatin1String(nome), texto); };
    auto moeda = [&](const char *nome, double v) { r.moeda.insert(QLatin1String(nome), v); };
    const BaseMes &b = e.caixas;

    // 1-3: the panel, the due date, the month.
    if (presumido)
        r.Panel6 = true;
    const Competencia comp = competencia(e.cp);
    r.vencimento = vencimentoDarf(comp.DataFim, e.codigo.DVC);
    caixa("edtVenc", r.vencimento.data.toString(QStringLiteral("dd/MM/yyyy")));

    // 4: the bases go back to the books first.
    r.compras = m_gravaBases ? m_gravaBases(e) : 0;

    // 5-8.
    double multa = 0, juros = 0;
    m_blocos.preparaAcumulado(e);
    if (presumido) {
        const bool semComercio = emp.MICMS.trimmed() == QLatin1String("S") && emp.CODIRPJM.trimmed().isEmpty();
        const bool semServico = emp.MISS.trimmed() == QLatin1String("S") && emp.CODIRPJS.trimmed().isEmpty();
        for (bool falta : {semComercio, semServico})
            if (falta)
                kx::ui::dialogs().message(kx::ui::MessageKind::Warning, mensagemSemLucroPresumido(emp.RAZAO_SOCIAL));
    }
    r.Label36Visivel = false;
    double imposto = 0;
    bool viraCalculado = false; // the advance box belongs to this calculation
    double vira = e.edtVira;

    // 9.
    const QString cod = e.codigo.COD_DARF.trimmed();
    if (cod == QLatin1String("8301") || cod == QLatin1String("0561") || cod == QLatin1String("0588")) {
        imposto = m_blocos.folha(e, r);
    } else {
        // 10: the month's bases.
        const int m = comp.mes;
        const bool trimestre = trimestral(emp);
        Bases s;
        s.A = b(ServicosRetAntecipado, m);
        if (!trimestre) {
            s.X = b(VendasIrpj, m);
            s.Y = b(ServicosIrpj, m);
            s.Lc = b(VendasCsll, m);
            s.Ls = b(ServicosCsll, m);
            s.W = b(ServicosIrRetido, m);
            r.Label6 = false;
        } else if (m % 3 != 0 || !presumido) {
            r.Label6 = false;
        } else {
            s.A = 0;
            for (int q = m - 2; q <= m; ++q) {
                s.X += b(VendasIrpj, q);
                s.Y += b(ServicosIrpj, q);
                s.Lc += b(VendasCsll, q);
                s.Ls += b(ServicosCsll, q);
                s.W += b(ServicosIrRetido, q);
                s.A += b(ServicosRetAntecipado, q);
            }
            r.Label6 = true;
        }
        vira = 0;
        viraCalculado = true;
        const bool fimTrimestre = trimestre && m % 3 == 0;
        const LinhaLp *lpCom = linhaLp(e.lp, emp.CODIRPJM);
        const LinhaLp *lpSer = linhaLp(e.lp, emp.CODIRPJS);
        const bool hospital = emp.MAINV.trimmed() == QLatin1String("S");
        const double alCom = e.codigo.AL_COM;
        const double alSer = e.codigo.AL_SER;

        // 11: the tax block.
        if (desc.startsWith(QLatin1String("CONTR PREV"))) {
            imposto = m_blocos.receitaBruta(e, r);
        } else if (emp.COD_TRIB.trimmed() == QLatin1String("Y")) {
            imposto = m_blocos.simples(e, r);
        } else {
            if (desc.startsWith(QLatin1String("IRP")) && !e.lp.isEmpty()) {
                const int n = trimestre ? 3 : 1;
                double pc = 0, ps = 0;
                if (lpCom) {
                    caixa("edtAlc", textoPercentual(alCom));
                    pc = lpCom->ALBC * s.X / 100;
                    imposto += centavosDarf(leCaixa(e.edtPic) * s.X / 100 * alCom / 100);
                }
                if (lpSer) {
                    caixa("edtAls", textoPercentual(alSer));
                    if (!hospital) {
                        const double pis = leCaixa(e.edtPis);
                        ps = pis * s.Y / 100;
                        imposto += centavosDarf(pis * s.Y / 100 * alSer / 100);
                    } else {
                        caixa("edtPis", textoPercentual(8));
                        ps = s.Y * 8 / 100;
                        imposto += centavosDarf(alSer / 100 * s.Y * 8 / 100);
                    }
                    if (s.W > 0)
                        vira = encostaNoImposto(s.W, imposto);
                }
                caixa("edtVMes", textoMes(s.X));
                caixa("edtSmes", textoMes(s.Y));
                if (fimTrimestre) {
                    caixa("edtVtrim", textoBase(s.X));
                    caixa("edtStrim", textoBase(s.Y));
                }
                const double media = (pc + ps) / n;
                if (media > 20000) {
                    const double excesso = n * media - n * 20000.0;
                    const double adicional = centavosDarf(excesso * 10 / 100);
                    imposto += adicional;
                    r.Label36Visivel = true;
                    r.Label36 = QStringLiteral("Atenção:Ad.IR(10%)fat>") + textoValor(n * 20000.0);
                    r.Label37 = textoValor(excesso) + QStringLiteral("x10% = ") + textoValor(adicional);
                }
            }
            const ParcelasRetidas parcelas = parcelasRetidas(s.A);
            auto contribuicao = [&](ColunaBase venda, ColunaBase servico, double parcela) {
                imposto = centavosDarf(alCom / 100 * b(venda, m)) + centavosDarf(alSer / 100 * b(servico, m));
                if (s.A > 0)
                    vira = parcelaRetida(parcela, imposto);
                caixa("edtVMes", textoMes(b(venda, m)));
                caixa("edtSmes", textoMes(b(servico, m)));
                caixa("edtAlc", textoPercentual(alCom));
                caixa("edtAls", textoPercentual(alSer));
            };
            if (desc.startsWith(QLatin1String("PIS")))
                contribuicao(VendasPis, ServicosPis, parcelas.pis);
            if (desc.startsWith(QLatin1String("COF")))
                contribuicao(VendasCofins, ServicosCofins, parcelas.cofins);
            if (desc.startsWith(QLatin1String("CON")) || desc.startsWith(QLatin1String("CSL"))) {
                if (!e.lp.isEmpty()) {
                    if (lpCom) {
                        caixa("edtAlc", textoPercentual(alCom));
                        caixa("edtVMes", textoMes(s.Lc));
                        imposto = centavosDarf(leCaixa(e.edtCic) * s.Lc / 100 * alCom / 100);
                    }
                    if (lpSer) {
                        caixa("edtAls", textoPercentual(alSer));
                        if (!hospital) {
                            imposto += centavosDarf(leCaixa(e.edtCis) * s.Ls / 100 * alSer / 100);
                        } else {
                            caixa("edtCis", textoPercentual(12));
                            imposto += centavosDarf(alSer / 100 * s.Ls * 12 / 100);
                        }
                    }
                }
                if (s.A > 0)
                    vira = parcelaRetida(parcelas.csll, imposto);
                caixa("edtVMes", textoMes(s.Lc));
                caixa("edtSmes", textoMes(s.Ls));
                if (fimTrimestre) {
                    caixa("edtVtrim", textoBase(s.Lc));
                    caixa("edtStrim", textoBase(s.Ls));
                }
            }
        }
        moeda("edtVira", vira);
    }

    // 12: amounts below the minimum and late payment, never for a service caller.
    if (e.Tag != 1) {
        const Acumulacao acm = m_blocos.acumula(e, imposto, r);
        imposto = acm.valor;
        if (acm.acimaDoMinimo) {
            const Encargos enc = m_blocos.atraso(e, imposto, r);
            multa = enc.multa;
            juros = enc.juros;
        }
    }

    // 13: a real-profit company deducts the month's purchases at the rate shown.
    if (emp.COD_TRIB.trimmed() == QLatin1String("R") && r.compras > 0) {
        const QString alc = r.caixas.value(QStringLiteral("edtAlc"), e.edtAlc);
        const double deducao = centavosDarf(leCaixa(alc) / 100 * r.compras);
        moeda("edtDed_Real", deducao);
        moeda("edtCompras", r.compras);
        // What the purchases give beyond the tax is no refund on this slip.
        imposto = std::max(0.0, imposto - deducao);
    }

    // 14: a withholding larger than the tax leaves the excess for later slips.
    if (viraCalculado && vira > imposto) {
        vira = std::max(0.0, imposto);
        moeda("edtVira", vira);
    }
    r.imposto = imposto;
    moeda("edtDepo", imposto);
    moeda("edtTotal", imposto - vira + multa + juros);

    // 15.
    r.focoVenc = e.Tag != 1;
    return r;
}

} // namespace kx::taxes
