#include "fiscal/ResumoAnual.h"

#include "fiscal/RegistroApuracao.h"

#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::fiscal {

namespace {

bool transporte(const DocumentoLivro &nota)
{
    return nota.enf.left(2).toUpper() == QLatin1String("CT");
}

// The 3rd and 4th characters of "x.55x": CFOPs kept out of the taxed base.
bool cfop55(const QString &cf)
{
    return cf.mid(2, 2) == QLatin1String("55");
}

bool frete(const QString &st)
{
    return st.toUpper().startsWith(QLatin1String("FRE"));
}

double soPositivo(double v)
{
    return v > 0 ? v : 0;
}

// The positive amounts of the taxed (TR) lines of a document, but for the
// lines `fora` leaves out; lines of an unknown situation count nothing.
template <class Fora>
double baseTributada(const DocumentoLivro &nota, const QHash<QString, QString> &classes, Fora fora)
{
    double base = 0;
    for (const LinhaLivro &l : nota.linhas) {
        const auto classe = classes.constFind(l.st);
        if (classe != classes.constEnd() && l.vap > 0 && *classe == QLatin1String("TR") && !fora(l))
            base += l.vap;
    }
    return base;
}

QString textoResumo(Dataset *ds, const char *coluna)
{
    return ds->value(QLatin1String(coluna)).toString();
}

QDateTime inicioDoAno(int ano)
{
    return meiaNoite(QDate(ano, 1, 1));
}

} // namespace

EmpresaResumo EmpresaResumo::de(Dataset *e)
{
    EmpresaResumo r;
    r.COD_EMP = e->value(QStringLiteral("COD_EMP")).toInt();
    r.RAZAO_SOCIAL = textoResumo(e, "RAZAO_SOCIAL");
    r.COD_TRIB = textoResumo(e, "COD_TRIB");
    r.MICMS = textoResumo(e, "MICMS");
    r.MISS = textoResumo(e, "MISS");
    r.ESTADO = textoResumo(e, "ESTADO");
    r.TELEFONES = textoResumo(e, "TELEFONES");
    r.ENDERECO = textoResumo(e, "ENDERECO");
    r.NUMERO = textoResumo(e, "NUMERO");
    r.COMPLEMENTO = textoResumo(e, "COMPLEMENTO");
    r.BAIRRO = textoResumo(e, "BAIRRO");
    r.CIDADE = textoResumo(e, "CIDADE");
    r.CPF_CNPJ = textoResumo(e, "CPF_CNPJ");
    r.INSCRICAO_ESTADUAL = textoResumo(e, "INSCRICAO_ESTADUAL");
    return r;
}

EmpresaResumo empresaResumo(Database *db, Transaction *tr, int codEmp)
{
    Dataset ds(db, tr, QStringLiteral("QEmpresaResumo"));
    ds.setSelectSql(QStringLiteral("select * from O_EMPRESA where COD_EMP = :emp"));
    ds.setParam(QStringLiteral("emp"), codEmp);
    ds.open();
    if (ds.hasCurrentRow())
        return EmpresaResumo::de(&ds);
    EmpresaResumo r;
    r.COD_EMP = codEmp;
    return r;
}

PeriodoResumo PeriodoResumo::doAno(int ano)
{
    return {ano, QDate(ano, 1, 1), QDate(ano, 12, 31), false};
}

PeriodoResumo PeriodoResumo::daDarf(const QDate &inicio, const QDate &fim)
{
    return {inicio.year(), inicio, fim, true};
}

double valorEntrada(const DocumentoLivro &nota, const QHash<QString, QString> &classes, const OpcoesResumo &opcoes)
{
    if (transporte(nota))
        return 0;
    if (!opcoes.baseCalculo)
        return soPositivo(nota.valorc);
    return baseTributada(nota, classes, [](const LinhaLivro &l) { return cfop55(l.cf); });
}

double valorSaida(const DocumentoLivro &nota, const QHash<QString, QString> &classes, const OpcoesResumo &opcoes)
{
    if (!opcoes.incluiCt && transporte(nota))
        return 0;
    if (!opcoes.baseCalculo)
        return soPositivo(nota.valorc);
    return baseTributada(nota, classes, [](const LinhaLivro &l) { return cfop55(l.cf) || frete(l.st); });
}

void somaDocumentos(FigurasAnuais &f, const QString &estado, const QList<DocumentoLivro> &entradas,
                    const QList<DocumentoLivro> &saidas, const QList<ServicoResumo> &servicos,
                    const QHash<QString, QString> &classes, const OpcoesResumo &opcoes)
{
    const QString uf = estado.trimmed();
    // An invoice without a state is never the company's own.
    const auto doEstado = [&uf](const DocumentoLivro &n) { return !n.uf.isEmpty() && n.uf == uf; };
    for (const DocumentoLivro &n : entradas) {
        const double x = valorEntrada(n, classes, opcoes);
        f.compras[size_t(n.data.month())] += x;
        (doEstado(n) ? f.comprasEstado : f.comprasOutros) += x;
    }
    for (const DocumentoLivro &n : saidas) {
        const double x = valorSaida(n, classes, opcoes);
        const auto m = size_t(n.data.month());
        f.vendas[m] += x;
        (doEstado(n) ? f.vendasEstado : f.vendasOutros) += x;
        // Transport documents left out of sales still carry their base.
        f.base[m] += soPositivo(n.bcimp);
    }
    for (const ServicoResumo &s : servicos) {
        const auto m = size_t(s.data.month());
        f.servicos[m] += soPositivo(opcoes.baseCalculo ? s.valorbc : s.valor);
        f.base[m] += soPositivo(s.bcimp);
    }
    f.totalCompras = f.totalVendas = f.totalServicos = f.totalBase = 0;
    for (size_t m = 1; m <= 12; ++m) {
        f.totalCompras += f.compras[m];
        f.totalVendas += f.vendas[m];
        f.totalServicos += f.servicos[m];
        f.totalBase += f.base[m];
    }
    f.totalVendasServicos = f.totalVendas + f.totalServicos;
}

ContaMercadorias contaMercadorias(const FigurasAnuais &f, double estoqueInicial, double estoqueFinal)
{
    ContaMercadorias c;
    c.subtotalA = estoqueInicial + f.comprasEstado + f.comprasOutros;
    c.subtotalB = estoqueFinal + f.vendasEstado + f.vendasOutros;
    c.resultado = c.subtotalB - c.subtotalA;
    c.custo = c.subtotalA - estoqueFinal;
    return c;
}

Desdobramento desdobramento(bool entrada, const QList<DocumentoLivro> &notas, const QHash<QString, QString> &classes)
{
    Desdobramento d;
    for (const DocumentoLivro &n : notas) {
        if (d.linhas.isEmpty() || d.linhas.constLast().uf != n.uf)
            d.linhas.append(LinhaEstado{n.uf, 0, 0, 0, 0, 0});
        LinhaEstado &l = d.linhas.last();
        if (entrada ? n.valorc > 0 : n.valorc != 0)
            l.valorContabil += n.valorc;
        for (const LinhaLivro &x : n.linhas) {
            const auto classe = classes.constFind(x.st);
            if (classe == classes.constEnd() || !(x.vap > 0))
                continue;
            if (*classe == QLatin1String("TR") && !(entrada && cfop55(x.cf))) {
                if (!(entrada && frete(x.st)))
                    l.base += x.vap;
                l.imposto += soPositivo(x.icm);
            } else if (*classe == QLatin1String("IS")) {
                l.isentas += x.vap;
            } else if (*classe == QLatin1String("OU") || (entrada && cfop55(x.cf))) {
                l.outras += x.vap;
            }
        }
    }
    for (const LinhaEstado &l : d.linhas) {
        d.total.valorContabil += l.valorContabil;
        d.total.base += l.base;
        d.total.imposto += l.imposto;
        d.total.isentas += l.isentas;
        d.total.outras += l.outras;
    }
    return d;
}

ResumoAnual::ResumoAnual(Database *db, Transaction *tr) : m_db(db), m_tr(tr) {}

int ResumoAnual::empregados(int codEmp, const QDate &dia)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select count(*) from P_FOLHA\n"
                            "where COD_EMP = :emp and ADMISSAO <= :dia and (DEMISSAO is null or DEMISSAO > :dia)\n"
                            "and ATIVO <> 'N'"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("dia"), meiaNoite(dia));
    q.open();
    return q.value(0).toInt();
}

double ResumoAnual::somaDoAno(const QString &sql, int codEmp, int ano)
{
    Query q(m_db, m_tr);
    q.setSql(sql);
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("ini"), inicioDoAno(ano));
    q.setParam(QStringLiteral("depois"), inicioDoAno(ano + 1));
    q.open();
    return q.value(0).isNull() ? 0 : q.value(0).toDouble();
}

double ResumoAnual::proLabore(int codEmp, int ano)
{
    return somaDoAno(QStringLiteral("select sum(p.VALOR) from P_PROVENTOS p\n"
                                    "join P_PTRD t on t.CODCH = p.CODCH\n"
                                    "where p.COD_EMP = :emp and p.DATAP >= :ini and p.DATAP < :depois\n"
                                    "and t.RD = 'R' and t.DESCRICAO = 'PRO-LABORE' and p.TIPO = 'P' and p.VALOR > 0"),
                     codEmp, ano);
}

double ResumoAnual::despesas(int codEmp, int ano)
{
    return somaDoAno(QStringLiteral("select sum(VR_CREDITO) from C_LANCAMENTOS\n"
                                    "where COD_EMP = :emp and DATAL >= :ini and DATAL < :depois and LOTE = 'F12'\n"
                                    "and N_CONTA >= '3' and N_CONTA < '4' and VR_CREDITO > 0"),
                     codEmp, ano);
}

QList<SocioResumo> ResumoAnual::socios(int codEmp)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select NOME_SOCIO, CPF, PERC_CAPITAL, CARGO, ASSINA from O_SOCIOS\n"
                            "where COD_EMP = :emp order by COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), codEmp);
    QList<SocioResumo> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.asString(QStringLiteral("NOME_SOCIO")), q.asString(QStringLiteral("CPF")),
                  q.asString(QStringLiteral("CARGO")), q.asString(QStringLiteral("ASSINA")),
                  q.isNull(QStringLiteral("PERC_CAPITAL")) ? 0.0 : q.asDouble(QStringLiteral("PERC_CAPITAL"))});
    return r;
}

QList<ServicoResumo> ResumoAnual::servicos(int codEmp, const QDate &inicio, const QDate &fim)
{
    Query q(m_db, m_tr);
    q.setSql(QStringLiteral("select DATA, VALOR, VALORBC, BCIMP from O_SERVICO\n"
                            "where COD_EMP = :emp and DATA >= :ini and DATA <= :fim\n"
                            "and (TOM_PRE is null or TOM_PRE <> 'T')\norder by DATA"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("ini"), meiaNoite(inicio));
    q.setParam(QStringLiteral("fim"), meiaNoite(fim));
    QList<ServicoResumo> r;
    for (q.open(); !q.eof(); q.next())
        r.append({q.asDate(QStringLiteral("DATA")), positivo(q.value(QStringLiteral("VALOR"))),
                  positivo(q.value(QStringLiteral("VALORBC"))), positivo(q.value(QStringLiteral("BCIMP")))});
    return r;
}

FigurasAnuais ResumoAnual::calcula(const EmpresaResumo &empresa, const PeriodoResumo &periodo,
                                   const OpcoesResumo &opcoes)
{
    const int cod = empresa.COD_EMP;
    FigurasAnuais f;
    f.empregadosInicio = empregados(cod, QDate(periodo.ano - 1, 12, 31));
    f.empregadosFim = empregados(cod, QDate(periodo.ano, 12, 31));
    f.proLabore = proLabore(cod, periodo.ano);
    f.despesas = despesas(cod, periodo.ano);
    f.socios = socios(cod);
    f.entradas = leLivro(m_db, m_tr, cod, periodo.inicio, periodo.fim, true, true);
    f.saidas = leLivro(m_db, m_tr, cod, periodo.inicio, periodo.fim, false, !periodo.servico);
    somaDocumentos(f, empresa.ESTADO, f.entradas, f.saidas, servicos(cod, periodo.inicio, periodo.fim),
                   classesSitr(m_db, m_tr), opcoes);
    return f;
}

} // namespace kx::fiscal
