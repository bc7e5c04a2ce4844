#include "payroll/PayslipFigures.h"

#include "common/NumberFormat.h"
#include "platform/db/Query.h"

namespace kx::payroll::recibo {

namespace {

QString chavePiso(const QString &cdsind, const QString &cdpiso)
{
    return cdsind.trimmed() + QLatin1Char('|') + cdpiso.trimmed();
}

bool marcado(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed() == QLatin1String("S");
}

} // namespace

void TabelaItens::insere(const ItemFolha &item)
{
    m_itens.insert(item.codch.trimmed(), item);
}

const ItemFolha *TabelaItens::busca(const QString &codch) const
{
    const auto it = m_itens.constFind(codch.trimmed());
    return it == m_itens.constEnd() ? nullptr : &it.value();
}

TabelaItens TabelaItens::carrega(Database *db, Transaction *tr)
{
    TabelaItens t;
    Query q(db, tr);
    q.setSql(QStringLiteral("select CODCH, DESCRICAO, RD, INSS, IR, FGTS, GPROV, VERBAS_INFO from P_PTRD"));
    for (q.open(); !q.eof(); q.next()) {
        ItemFolha i;
        i.codch = q.asString(QStringLiteral("CODCH")).trimmed();
        i.descricao = q.asString(QStringLiteral("DESCRICAO"));
        i.rd = q.asString(QStringLiteral("RD")).trimmed();
        i.inss = marcado(q, "INSS");
        i.ir = marcado(q, "IR");
        i.fgts = marcado(q, "FGTS");
        i.gprov = q.asString(QStringLiteral("GPROV")).trimmed();
        i.informativo = marcado(q, "VERBAS_INFO");
        t.insere(i);
    }
    return t;
}

void TabelaPisos::insere(const QString &cdsind, const QString &cdpiso, const PisoSalarial &piso)
{
    m_pisos.insert(chavePiso(cdsind, cdpiso), piso);
}

const PisoSalarial *TabelaPisos::busca(const QString &cdsind, const QString &cdpiso) const
{
    const auto it = m_pisos.constFind(chavePiso(cdsind, cdpiso));
    return it == m_pisos.constEnd() ? nullptr : &it.value();
}

TabelaPisos TabelaPisos::carrega(Database *db, Transaction *tr)
{
    TabelaPisos t;
    Query q(db, tr);
    q.setSql(QStringLiteral("select CDSIND, CDPISO, TIPOPG, VALOR from O_PISO"));
    for (q.open(); !q.eof(); q.next())
        t.insere(q.asString(QStringLiteral("CDSIND")), q.asString(QStringLiteral("CDPISO")),
                 {q.asString(QStringLiteral("TIPOPG")).trimmed(), q.asDouble(QStringLiteral("VALOR"))});
    return t;
}

// The register keeps the category as a number; an empty one is neither.
bool categoriaEmpregado(const QString &cat)
{
    bool ok = false;
    const int n = cat.trimmed().toInt(&ok);
    return ok && n < 700;
}

bool categoriaContribuinte(const QString &cat)
{
    bool ok = false;
    const int n = cat.trimmed().toInt(&ok);
    return ok && n > 700;
}

FigurasFolha calculaFiguras(const QList<LinhaResultado> &linhas, const TabelaItens &itens, const QString &categoria,
                            const OpcoesFiguras &opcoes)
{
    FigurasFolha f;
    const bool fgts = categoriaEmpregado(categoria);
    for (const LinhaResultado &l : linhas) {
        const ItemFolha *item = l.codch.trimmed().isEmpty() ? nullptr : itens.busca(l.codch);
        if (!item) {
            f.itensAusentes << l.codch.trimmed();
            continue;
        }
        const double v = l.valor;
        const double s = item->desconto() ? -v : v;
        if (item->inss)
            f.baseInss += s;
        if (item->ir)
            f.baseIrrf += s;
        if (item->fgts && fgts)
            f.baseFgts += s;
        if (item->gprov == QLatin1String("FA")) {
            f.faltas += v;
            if (!item->inss)
                f.faltasForaInss += v;
            if (!item->fgts)
                f.faltasForaFgts += v;
        } else if (item->gprov == QLatin1String("3D")) {
            f.desconto13 += v;
            if (!item->fgts)
                f.desconto13ForaFgts += v;
        }
        else if (item->gprov == QLatin1String("IN") || item->gprov == QLatin1String("IA"))
            f.inssRetido += v;
        if (item->informativo)
            continue;
        if (item->desconto())
            f.descontos += v;
        else
            f.proventos += v;
    }
    if (opcoes.inssMenosFaltas)
        f.baseInss -= f.faltasForaInss;
    if (opcoes.fgtsMenosFaltas && fgts)
        f.baseFgts -= f.faltasForaFgts;
    if (opcoes.fgtsMenosDesconto13 && fgts)
        f.baseFgts -= f.desconto13ForaFgts;
    return f;
}

double depositoFgts(double baseFgts, const QString &categoria, double aliquotaMes)
{
    double aliquota = 8;
    if (categoria.trimmed().toInt() == 103)
        aliquota = 2;
    else if (aliquotaMes > 0)
        aliquota = aliquotaMes;
    return RoundHalfEven(baseFgts * aliquota, 0) / 100;
}

double salarioBase(const SalarioEmpregado &empregado, const QList<EntradaMes> &entradas, const TabelaItens &itens,
                   const TabelaPisos &pisos)
{
    double base = 0;
    const PisoSalarial *piso = empregado.msind ? pisos.busca(empregado.cdsind, empregado.cdpiso) : nullptr;
    for (const EntradaMes &e : entradas) {
        const ItemFolha *item = itens.busca(e.codch);
        if (!item || (item->gprov != QLatin1String("SM") && item->gprov != QLatin1String("SH")) || !(e.qtd > 0))
            continue;
        if (!piso) {
            base = e.qtd;
        } else if (piso->tipopg != QLatin1String("H")) {
            if (piso->valor > 0)
                base = piso->valor;
        } else {
            base = piso->valor * (empregado.qtdSal > 0 ? empregado.qtdSal : 220);
        }
    }
    return base;
}

} // namespace kx::payroll::recibo
