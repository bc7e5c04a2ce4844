#include "taxes/SefipTrabalhador.h"

#include "common/TextRoutines.h"

namespace kx::taxes::sefip {

namespace {

const QString SimTrabalhador = QStringLiteral("S");

bool entre(const QDate &d, const QDate &ini, const QDate &fim)
{
    return d.isValid() && d >= ini && d <= fim;
}

bool causaAbaixoDe10(const Trabalhador &w)
{
    return w.causa.trimmed() < QLatin1String("10");
}

} // namespace

void TabelaMotivos::insere(const QString &codCaf, const Motivo &m)
{
    m_porCodigo.insert(codCaf.trimmed(), m);
    const QString fgts = m.cdFgts.trimmed();
    if (!fgts.isEmpty() && !m_porFgts.contains(fgts))
        m_porFgts.insert(fgts, m);
}

const Motivo *TabelaMotivos::porCodigo(const QString &codCaf) const
{
    const auto it = m_porCodigo.constFind(codCaf.trimmed());
    return it == m_porCodigo.constEnd() ? nullptr : &*it;
}

const Motivo *TabelaMotivos::doAfastamento(const QString &codigo) const
{
    if (const Motivo *m = porCodigo(codigo))
        return m;
    const auto it = m_porFgts.constFind(codigo.trimmed());
    return it == m_porFgts.constEnd() ? nullptr : &*it;
}

SomasTrabalhador somaTrabalhador(const QList<LinhaResultado> &linhas, const QHash<QString, ItemFolha> &itens,
                                 const Trabalhador &w, const Periodo &p, bool comp13)
{
    static const QStringList grupos13{QStringLiteral("13"), QStringLiteral("R3"), QStringLiteral("3R"),
                                      QStringLiteral("DI")};
    SomasTrabalhador s;
    for (const LinhaResultado &l : linhas) {
        const auto it = itens.constFind(l.codch.trimmed());
        if (it == itens.constEnd())
            continue;
        const ItemFolha &item = *it;
        const bool inss = item.inss == SimTrabalhador;
        if (inss)
            s.baseInss += l.valor;
        if (item.gprov == QLatin1String("AA"))
            s.somaAcidente += l.valor;
        if (item.gprov == QLatin1String("FA"))
            s.somaFaltas += l.valor;
        if (item.fgts == SimTrabalhador) {
            if (grupos13.contains(item.gprov) || l.tipo == QLatin1String("D")) {
                s.rem13 += l.valor;
                if (inss)
                    s.baseInss13 += l.valor;
                if (comp13)
                    s.rem13Comp += l.valor;
            } else if (inss || (item.inss == QLatin1String("N") && l.tipo == SimTrabalhador)) {
                if (item.rd != QLatin1String("D")) {
                    if (l.valor > 0)
                        s.remSem13 += l.valor;
                } else {
                    s.remSem13 -= l.valor;
                }
            }
        }
        if (item.gprov == QLatin1String("3D"))
            s.desc13Adiant += l.valor;
    }
    s.remSem13 -= s.somaFaltas;
    const bool demitido = w.demitidoNoMes(p);
    if (!demitido)
        s.rem13 -= s.desc13Adiant;
    if (p.dezembro() && demitido && w.demissao.day() > 20 && w.causa.trimmed() == QLatin1String("10"))
        s.rem13 -= s.desc13Adiant;
    s.rem13Comp -= s.desc13Adiant;
    return s;
}

bool afastadoNoMes(const QList<Afastamento> &afastamentos, const Trabalhador &w, const Periodo &p, bool comp13)
{
    if (w.demitidoNoMes(p))
        return !comp13;
    for (const Afastamento &a : afastamentos) {
        if (!a.afi.isValid())
            continue;
        if ((a.afi <= p.ini && a.aff.isValid() && a.aff >= p.fim) || (a.afi <= p.fim && !a.aff.isValid()))
            return true;
    }
    return false;
}

Valores30 valores30(const SomasTrabalhador &s, const Trabalhador &w, const Periodo &p, bool comp13,
                    bool temAfastamento, bool afastado, const QString &motivoUltimo)
{
    Valores30 v;
    const bool demitido = w.demitidoNoMes(p);
    if (s.remSem13 > 0 || s.rem13 > 0 || s.somaAcidente > 0) {
        v.remSem13 = s.remSem13 > 0 ? s.remSem13 : 0;
        if (p.dezembro())
            v.rem13 = comp13 || (demitido && causaAbaixoDe10(w)) ? 0 : s.rem13;
        else
            v.rem13 = s.rem13;
    }
    const QString motivo = motivoUltimo.trimmed().left(1);
    if (temAfastamento && (motivo == QLatin1String("O") || motivo == QLatin1String("R") || motivo == QLatin1String("Z"))
        && (s.baseInss > 0 || s.somaAcidente > 0))
        v.baseAfastamento = afastado ? s.baseInss : 0;
    if (comp13) {
        if (s.rem13Comp > 0)
            v.base13Movimento = s.rem13Comp + s.desc13Adiant;
        else if (demitido)
            v.base13Movimento = s.rem13;
        else if (p.dezembro())
            v.base13Movimento = s.rem13 + s.desc13Adiant;
        if (p.dezembro())
            v.base13Gps = s.rem13Comp > 0 ? 0 : s.rem13 + s.desc13Adiant;
    } else if (s.rem13 > 0 && demitido) {
        v.base13Movimento = s.baseInss13;
    }
    return v;
}

BlocoTrabalhador blocoTrabalhador(const ContextoTrabalhador &c, const DadosTrabalhador &d)
{
    BlocoTrabalhador bloco;
    if (d.linhas.isEmpty() && d.afastamentos.isEmpty())
        return bloco;
    const Trabalhador &w = d.w;
    const Periodo &p = c.periodo;
    const auto categoria = c.categorias->constFind(w.cat);
    const QVariant codCatAnt = categoria == c.categorias->constEnd() ? QVariant() : *categoria;
    if (codCatAnt.isNull()) {
        bloco.recusa = QStringLiteral("categoria %1 sem cadastro").arg(w.cat);
        return bloco;
    }
    QStringList falhas;
    auto acrescenta = [&](const kx::arquivo::Registro &r) {
        if (r.cabe())
            bloco.registros << r.texto;
        else
            for (const QString &campo : r.naoCabem)
                if (!falhas.contains(campo))
                    falhas << campo;
    };

    const SomasTrabalhador somas = somaTrabalhador(d.linhas, *c.itens, w, p, c.comp13);
    QString motivoUltimo;
    if (!d.afastamentos.isEmpty())
        if (const Motivo *m = c.motivos->doAfastamento(d.afastamentos.first().afica))
            motivoUltimo = m->cdFgts;
    const Valores30 v = valores30(somas, w, p, c.comp13, !d.afastamentos.isEmpty(),
                                  afastadoNoMes(d.afastamentos, w, p, c.comp13), motivoUltimo);
    acrescenta(registro30(*c.empresa, c.tomador, w, codCatAnt, v));

    if (!c.comp13) {
        if (w.demitidoNoMes(p) && !d.linhas.isEmpty()) {
            const Motivo *m = c.motivos->porCodigo(w.causa);
            if (!m)
                falhas << QStringLiteral("motivo de desligamento \"%1\" sem cadastro").arg(w.causa.trimmed());
            else
                acrescenta(registro32(*c.empresa, c.tomador, w, codCatAnt,
                                      {m->cdFgts, w.demissao,
                                       !m->codSaque.trimmed().isEmpty()
                                           && (m->cdFgts.startsWith(QLatin1Char('I'))
                                               || m->cdFgts.startsWith(QLatin1Char('L')))}));
        }
        auto movimento = [&](const QString &codigo, const QDate &data) {
            const Motivo *m = c.motivos->doAfastamento(codigo);
            if (!m)
                falhas << QStringLiteral("motivo de afastamento \"%1\" sem cadastro").arg(codigo.trimmed());
            else
                acrescenta(registro32(*c.empresa, c.tomador, w, codCatAnt, {m->cdFgts, data, false}));
        };
        for (const Afastamento &a : d.afastamentos) {
            const bool volta = entre(a.aff, p.ini, p.fim) && a.affca.trimmed() != QLatin1String("91")
                               && a.affca.trimmed() != QLatin1String("92");
            const bool saida = (entre(a.afi, p.ini, p.fim) && a.aff.isValid() && a.aff > p.fim)
                               || (a.afi.isValid() && a.afi <= p.ini && a.aff.isValid() && a.aff >= p.fim)
                               || (a.afi.isValid() && a.afi <= p.fim && !a.aff.isValid());
            // A leave over the whole month that ends on its last day gives
            // its departure once, with the return.
            if (volta || saida)
                movimento(a.afica, a.afi.addDays(-1));
            if (volta)
                movimento(a.affca, a.aff);
        }
    }
    if (!falhas.isEmpty()) {
        bloco.registros.clear();
        bloco.recusa = falhas.join(QStringLiteral(", "));
    }
    return bloco;
}

} // namespace kx::taxes::sefip
