#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Pages as the documents lay them out, written by the tests from the
// document's own layout: a framed line is the margin, "|", the texts at their
// box columns (1 is the opening "|"), blanks and the closing "|".
namespace pagina {

using Textos = std::initializer_list<std::pair<int, QString>>;

inline QString caixa(int margem, int largura, Textos textos, QChar miolo = QLatin1Char(' '), int ultima = 0)
{
    QString s = QLatin1Char('|') + QString(largura - 2, miolo) + QLatin1Char('|');
    const int fim = ultima > 0 ? ultima : largura - 1;
    for (const auto &[coluna, texto] : textos)
        for (int i = 0; i < texto.size() && coluna + i <= fim; ++i)
            s[coluna + i - 1] = texto.at(i);
    return QString(margem, QLatin1Char(' ')) + s;
}

inline QString regra(int margem, int largura)
{
    return QString(margem, QLatin1Char(' ')) + QString(largura, QLatin1Char('='));
}

// Pages of `linhas` lines from their numbered lines; the last page ends at
// its last line of text (one empty line when it has none), CR LF after each.
inline QString texto(const QList<QMap<int, QString>> &paginas, int linhas)
{
    QString out;
    for (int p = 0; p < paginas.size(); ++p) {
        const QMap<int, QString> &pg = paginas.at(p);
        int ate = linhas;
        if (p == paginas.size() - 1)
            ate = pg.isEmpty() ? 1 : pg.lastKey();
        for (int l = 1; l <= ate; ++l) {
            QString t = pg.value(l);
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            out += t + QStringLiteral("\r\n");
        }
    }
    return out;
}

} // namespace pagina
