#include "fiscal/GruposCfop.h"

#include <QSet>

#include <algorithm>

namespace kx::fiscal {

void SomaCfop::soma(const SomaCfop &o)
{
    valorContabil += o.valorContabil;
    base += o.base;
    icms += o.icms;
    isentas += o.isentas;
    outras += o.outras;
    ultimoCf = o.ultimoCf;
}

QList<LinhaCfop> linhasPorCfop(const QList<DocumentoLivro> &documentos)
{
    QList<LinhaCfop> linhas;
    for (int d = 0; d < documentos.size(); ++d)
        for (const LinhaLivro &l : documentos.at(d).linhas)
            linhas.append({d, documentos.at(d).valorc, l.cf.trimmed(), l.st.trimmed(), l.vap, l.icm});
    std::stable_sort(linhas.begin(), linhas.end(),
                     [](const LinhaCfop &a, const LinhaCfop &b) { return a.cf < b.cf; });
    return linhas;
}

QString grupoDief(const QString &cf)
{
    const QString c = cf.trimmed();
    if (c.size() != 5 || !c.at(0).isDigit() || c.at(1) != QLatin1Char('.') || !c.at(2).isDigit() ||
        !c.at(3).isDigit() || !c.at(4).isDigit())
        return QString();
    return c.left(1) + c.at(2) + (c.at(3).digitValue() < 5 ? QLatin1Char('0') : QLatin1Char('5')) + QLatin1Char('0');
}

QList<SomaCfop> somaPorCfop(const QList<LinhaCfop> &linhas, const QHash<QString, QString> &classes,
                            ValorContabil escolha, const std::function<QString(const QString &)> &chave)
{
    QList<SomaCfop> somas;
    int i = 0;
    while (i < linhas.size()) {
        const QString codigo = chave(linhas.at(i).cf);
        if (codigo.isEmpty()) {
            ++i;
            continue;
        }
        SomaCfop s;
        s.codigo = codigo;
        double lancado = 0;
        QSet<int> documentos;
        for (; i < linhas.size() && chave(linhas.at(i).cf) == codigo; ++i) {
            const LinhaCfop &l = linhas.at(i);
            s.ultimoCf = l.cf;
            // A document counts once in a run, however its lines fall in it.
            if (!documentos.contains(l.documento)) {
                documentos.insert(l.documento);
                lancado += l.valorc;
            }
            const auto classe = classes.constFind(l.st);
            if (classe == classes.constEnd() || !(l.vap > 0))
                continue;
            if (*classe == QLatin1String("TR")) {
                s.base += l.vap;
                if (l.icm > 0)
                    s.icms += l.icm;
            } else if (*classe == QLatin1String("IS")) {
                s.isentas += l.vap;
            } else {
                s.outras += l.vap;
            }
        }
        s.valorContabil = escolha == ValorContabil::BaseIsentasOutras ? s.base + s.isentas + s.outras : lancado;
        somas.append(s);
    }
    return somas;
}

} // namespace kx::fiscal
