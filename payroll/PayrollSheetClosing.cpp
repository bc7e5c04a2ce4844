#include "payroll/PayrollSheetClosing.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::payroll::folha {

using kx::payroll::recibo::ItemFolha;
using kx::payroll::recibo::LinhaResultado;

namespace {

bool comeca(const QString &texto, std::initializer_list<const char *> inicios)
{
    for (const char *i : inicios)
        if (texto.startsWith(QLatin1String(i)))
            return true;
    return false;
}

bool grupo(const ItemFolha &item, std::initializer_list<const char *> grupos)
{
    for (const char *g : grupos)
        if (item.gprov == QLatin1String(g))
            return true;
    return false;
}

} // namespace

bool EmpresaFechamento::semAdicionalFgts() const
{
    return simples() || fpas == QLatin1String("604") || fpas == QLatin1String("868");
}

bool EmpresaFechamento::substituiInss(const QString &valet) const
{
    return simples() && cnf1.startsWith(QLatin1String("03")) && valet.trimmed().startsWith(QLatin1Char('2'));
}

EmpresaFechamento EmpresaFechamento::doCadastro(const Dataset &e)
{
    EmpresaFechamento r;
    if (!e.isOpen() || !e.hasCurrentRow())
        return r;
    const auto texto = [&e](const char *c) { return e.value(QLatin1String(c)).toString().trimmed(); };
    r.codTrib = texto("COD_TRIB");
    r.cnf1 = texto("CNF1");
    r.fpas = texto("FPAS");
    r.codGps = texto("CODGPS");
    r.condominio = texto("MCONDO") == QLatin1String("S");
    r.pat = e.value(QStringLiteral("PAT")).toDouble();
    r.perDesfol = e.value(QStringLiteral("PER_DESFOL")).toDouble();
    r.pisFolha = texto("RESUMO") == QLatin1String("Y");
    return r;
}

TabelasFechamento TabelasFechamento::carrega(Database *db, Transaction *tr, const EmpresaFechamento &empresa,
                                             const QDate &mes)
{
    TabelasFechamento t;
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_CAF, CODSAQUE, CD_FGTS from T_CAF"));
    for (q.open(); !q.eof(); q.next())
        t.causas.insert(q.asString(QStringLiteral("COD_CAF")).trimmed(),
                        {q.asString(QStringLiteral("CODSAQUE")), q.asString(QStringLiteral("CD_FGTS"))});
    q.close();
    q.setSql(QStringLiteral("select COD_OCOR, PERC from T_OCOR"));
    for (q.open(); !q.eof(); q.next())
        t.ocorrencias.insert(q.asInteger(QStringLiteral("COD_OCOR")), q.asDouble(QStringLiteral("PERC")));
    q.close();
    q.setSql(QStringLiteral("select PERC_EMP, PERC_TERC from T_FPAS where COD_FPAS = :fpas"));
    q.setParams({{QStringLiteral("fpas"), empresa.fpas}});
    q.open();
    if (!q.eof())
        t.fpas = Fpas{q.asDouble(QStringLiteral("PERC_EMP")), q.asDouble(QStringLiteral("PERC_TERC"))};
    q.close();
    q.setSql(QStringLiteral("select ALFGTS, ADFGTS from O_IM where ANO = :ano and MES = :mes"));
    q.setParams({{QStringLiteral("ano"), mes.year()}, {QStringLiteral("mes"), mes.month()}});
    q.open();
    if (!q.eof()) {
        t.alFgts = q.asDouble(QStringLiteral("ALFGTS"));
        t.adFgts = q.asDouble(QStringLiteral("ADFGTS"));
        t.aliquotasFgts = !q.isNull(QStringLiteral("ALFGTS")) && !q.isNull(QStringLiteral("ADFGTS"));
    }
    q.close();
    if (empresa.pisFolha) {
        q.setSql(QStringLiteral("select DESCRICAO, AL_SER from T_CRDARF where COD_DARF = '8301'"));
        q.setParams({});
        q.open();
        if (!q.eof())
            t.pis = Pis{q.asString(QStringLiteral("DESCRICAO")), q.asDouble(QStringLiteral("AL_SER"))};
    }
    return t;
}

QList<NotaRetida> notasRetidas(Database *db, Transaction *tr, int empresa, const QDate &inicio, const QDate &fim)
{
    // Invoices the company issued: TOM_PRE empty or anything but "T".
    Query q(db, tr);
    q.setSql(QStringLiteral("select COD_TOMADOR, VALOR_RTI from O_SERVICO where COD_EMP = :emp "
                            "and DATA >= :ini and DATA <= :fim and VALOR_RTI > 0 "
                            "and (TOM_PRE is null or TOM_PRE <> 'T')"));
    q.setParams({{QStringLiteral("emp"), empresa}, {QStringLiteral("ini"), inicio}, {QStringLiteral("fim"), fim}});
    QList<NotaRetida> notas;
    for (q.open(); !q.eof(); q.next())
        notas.append({q.asString(QStringLiteral("COD_TOMADOR")).trimmed(), q.asDouble(QStringLiteral("VALOR_RTI"))});
    return notas;
}

OpcoesFechamento OpcoesFechamento::folhaTexto(bool zerarOutrasEntidades)
{
    OpcoesFechamento o;
    o.zerarOutrasEntidades = zerarOutrasEntidades;
    return o;
}

OpcoesFechamento OpcoesFechamento::folhaA4(bool separaCategorias)
{
    OpcoesFechamento o;
    o.qualquerSinal = true;
    o.autonomoComoTexto = true;
    o.faltaInssSemSubstituido = true;
    o.zeraGps2127 = !separaCategorias;
    o.retidoDosTomadoresDoMes = false;
    return o;
}

FechamentoFolha::FechamentoFolha(const EmpresaFechamento &empresa, const TabelasFechamento &tabelas,
                                 const QString &cp, double fatorFap, const OpcoesFechamento &opcoes)
    : m_empresa(empresa)
    , m_tabelas(tabelas)
    , m_cp(cp)
    , m_fatorFap(fatorFap)
    , m_o(opcoes)
{
}

bool FechamentoFolha::grrf(const PessoaFechamento &p) const
{
    if (!p.demissao.isValid() || p.demissao.toString(QStringLiteral("MM/yyyy")) != m_cp)
        return false;
    const auto it = m_tabelas.causas.constFind(p.causa.trimmed());
    if (it == m_tabelas.causas.constEnd())
        return false;
    const QString fgts = it->cdFgts.trimmed();
    return !it->codSaque.trimmed().isEmpty()
           && (fgts.startsWith(QLatin1Char('I')) || fgts.startsWith(QLatin1Char('L')));
}

// Categories compare as texts, as the register's codes of three digits do.
bool FechamentoFolha::empregado(const QString &cat) const
{
    return QString::compare(cat, QLatin1String("700")) < 0;
}

bool FechamentoFolha::autonomo(const QString &cat) const
{
    if (m_o.autonomoComoTexto)
        return QString::compare(cat, QLatin1String("700")) > 0 && QString::compare(cat, QLatin1String("780")) < 0;
    bool ok = false;
    const int n = cat.trimmed().toInt(&ok);
    return ok && n > 700 && n < 780;
}

void FechamentoFolha::soma(const LinhaResultado &linha, const ItemFolha &item, const PessoaFechamento &p)
{
    const double v = linha.valor;
    const bool deducao = item.rd.toUpper() == QLatin1String("D");
    const bool substituido = m_empresa.substituiInss(p.valet);
    const bool naGrrf = grrf(p);

    if (item.inss && empregado(p.cat) && !substituido) {
        if (deducao)
            m_f.baseInssEmpregados -= v;
        else if (v > 0)
            m_f.baseInssEmpregados += v;
    }
    if (v <= 0 && !m_o.qualquerSinal)
        return;

    const QString agno = p.agno.trimmed();
    if (item.inss && !agno.isEmpty() && agno != QLatin1String("0")) {
        bool ok = false;
        const int cod = agno.toInt(&ok);
        if (!ok) {
            if (!m_agnoInvalido.contains(p.mat))
                m_agnoInvalido.append(p.mat);
        } else {
            const double perc = m_tabelas.ocorrencias.value(cod, 0);
            if (perc > 0)
                m_f.ratAgentes += v * perc / 100;
        }
    }
    if (item.inss && autonomo(p.cat) && !substituido)
        m_f.baseInssAutonomos += v;
    if (item.fgts) {
        const bool decimo = grupo(item, {"13", "R3", "3R", "DI"}) || linha.tipo.toUpper() == QLatin1String("D");
        if (decimo)
            (naGrrf ? m_f.baseFgtsGrrf : m_f.baseFgts13) += v;
        else if (empregado(p.cat)) {
            if (naGrrf)
                m_f.baseFgtsGrrf += v;
            else
                (p.cat == QLatin1String("103") ? m_f.baseFgtsAprendiz : m_f.baseFgts) += deducao ? -v : v;
        }
    }
    if (item.ir)
        m_f.baseIrrf += v;
    if (grupo(item, {"IN", "IA"}))
        m_f.segurados += v;
    else if (grupo(item, {"SF"}))
        m_f.salarioFamilia += v;
    else if (grupo(item, {"AM", "DM"}))
        m_f.maternidade += v;
    else if (grupo(item, {"FA"})) {
        if (!(m_o.faltaInssSemSubstituido && substituido))
            m_f.faltaInss += v;
        // Only employees have FGTS; an apprentice's absences come off his
        // own base, not the other employees'.
        if (!naGrrf && empregado(p.cat)) {
            m_f.faltaFgts += v;
            if (p.cat == QLatin1String("103"))
                m_f.faltaFgtsAprendiz += v;
        }
    } else if (grupo(item, {"3D"}) && !naGrrf)
        m_f.desconto13 += v;
}

FigurasFechamento FechamentoFolha::fecha(const QList<NotaRetida> &notas, const QString &tomador,
                                         const QSet<QString> &tomadoresDoMes) const
{
    const QString cod = tomador.trimmed();
    double retido = 0;
    if (m_o.retidoDosTomadoresDoMes || !cod.isEmpty())
        for (const NotaRetida &n : notas) {
            if (!cod.isEmpty() && n.codTomador != cod)
                continue;
            if (m_o.retidoDosTomadoresDoMes && !tomadoresDoMes.contains(n.codTomador))
                continue;
            retido += n.valorRti;
        }
    return fecha(retido);
}

FigurasFechamento FechamentoFolha::fecha(double retidoNf) const
{
    FigurasFechamento f = m_f;
    const EmpresaFechamento &e = m_empresa;
    f.baseFgts -= f.faltaFgts - f.faltaFgtsAprendiz;
    f.baseFgtsAprendiz -= f.faltaFgtsAprendiz;
    f.baseInssEmpregados -= f.faltaInss;
    f.baseFgts13 -= f.desconto13;

    const double aliquota = m_tabelas.alFgts + (e.semAdicionalFgts() ? 0 : m_tabelas.adFgts);
    f.fgtsRecolher = centavos((f.baseFgts + f.baseFgts13) * aliquota / 100);
    if (f.baseFgtsAprendiz > 0)
        f.fgtsRecolher += RoundHalfEven(f.baseFgtsAprendiz * 2, 0) / 100;
    f.adicionalFgts = e.semAdicionalFgts() ? 0 : centavos(f.baseFgts * m_tabelas.adFgts / 100);

    const bool simplesComSubstituicao = e.simples() && comeca(e.cnf1, {"02", "03"});
    const bool calcula = e.codTrib == QLatin1String("P") || e.codTrib == QLatin1String("R")
                         || e.codTrib == QLatin1String("C") || e.condominio || simplesComSubstituicao
                         || comeca(e.cnf1, {"21", "99", "07"});
    if (m_tabelas.fpas && calcula) {
        const TabelasFechamento::Fpas &fp = *m_tabelas.fpas;
        const double empregados =
            e.pat > 0 ? centavos(f.baseInssEmpregados * (fp.percEmp / 100 + e.pat * m_fatorFap / 100))
                      : centavos(f.baseInssEmpregados * fp.percEmp / 100);
        f.empresa = empregados + centavos(f.baseInssAutonomos * fp.percEmp / 100);
        f.outrasEntidades = simplesComSubstituicao ? 0 : centavos(f.baseInssEmpregados * fp.percTerc / 100);
        f.empresa += f.ratAgentes;
    }
    if (e.fpas == QLatin1String("604") && e.codTrib != QLatin1String("C"))
        f.empresa = 0;
    if (m_o.zeraGps2127 && e.codGps == QLatin1String("2127"))
        f.empresa = f.outrasEntidades = 0;
    if (!e.simples() && m_o.zerarOutrasEntidades)
        f.outrasEntidades = 0;
    if (e.simples())
        f.empresa = f.outrasEntidades = 0;
    if (e.codTrib == QLatin1String("M")) {
        f.outrasEntidades = 0;
        f.empresa = centavos(f.baseInssTotal() * 0.03);
    }
    if (e.perDesfol > 99)
        f.empresa = 0;

    f.deducoes = f.salarioFamilia + f.maternidade;
    f.inssPagar = f.segurados + f.empresa - f.deducoes;
    f.totalGps = f.inssPagar + f.outrasEntidades;
    f.retidoNf = retidoNf;
    f.inssMenosRetido = f.inssPagar - retidoNf;
    if (retidoNf > 0) {
        if (f.inssMenosRetido >= 0) {
            f.totalGps -= retidoNf;
        } else {
            f.restituicao = m_o.restituicao ? -f.inssMenosRetido : 0;
            f.totalGps = f.outrasEntidades;
        }
    }
    if (e.pisFolha && m_tabelas.pis)
        f.pis = centavos(m_tabelas.pis->aliquota / 100 * f.baseInssTotal());
    return f;
}

} // namespace kx::payroll::folha
