#include "common/TextRoutines.h"
#include "common/TextoSemCorte.h"

#include "common/Win1252.h"

#include <utility>

namespace {

// QString::left takes a negative count as "everything".
QString firstChars(const QString &text, int n)
{
    return n <= 0 ? QString() : text.left(n);
}

// The fold works on code page bytes, so it folds only the letters listed
// (È, Ñ, Ü and the like pass unchanged).
QChar foldAccent(QChar ch)
{
    switch (ch.unicode()) {
    case 192: case 193: case 194: case 195: return QLatin1Char('A');
    case 199: return QLatin1Char('C');
    case 201: case 202: return QLatin1Char('E');
    case 205: return QLatin1Char('I');
    case 211: case 212: case 213: return QLatin1Char('O');
    case 218: return QLatin1Char('U');
    case 224: case 225: case 226: case 227: return QLatin1Char('a');
    case 231: return QLatin1Char('c');
    case 233: case 234: return QLatin1Char('e');
    case 237: return QLatin1Char('i');
    case 243: case 244: case 245: return QLatin1Char('o');
    case 250: return QLatin1Char('u');
    default: return ch;
    }
}

bool isOneOf(QChar ch, const char *list)
{
    for (const char *p = list; *p; ++p) {
        if (ch == QLatin1Char(*p))
            return true;
    }
    return false;
}

bool hasCode(QChar ch, std::initializer_list<int> codes)
{
    const int code = kx::win1252::byteOf(ch);
    for (int c : codes) {
        if (code == c)
            return true;
    }
    return false;
}

bool isBlankOrControl(QChar ch)
{
    return ch.unicode() <= 32;
}

QString trimmedControls(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlankOrControl(text.at(start)))
        ++start;
    while (end > start && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

QString withoutChar(const QString &text, QChar ch)
{
    QString out = text;
    out.remove(ch);
    return out;
}

PrinterSettingProvider &printerSetting()
{
    static PrinterSettingProvider provider;
    return provider;
}

} // namespace

QString StrZero(const QString &text, int n)
{
    if (text.size() >= n)
        return text;
    return QString(n - text.size(), QLatin1Char('0')) + text;
}

QString ProximoCodigo(const QString &ultimo, bool listaVazia)
{
    if (listaVazia)
        return QStringLiteral("001");
    const QString code = ultimo.trimmed();
    if (code.isEmpty() || !code.front().isDigit())
        return QStringLiteral("   ");
    return StrZero(QString::number(code.toInt() + 1), 3);
}

QString Right(const QString &text, int n)
{
    if (n <= 0)
        return QString();
    return text.right(n);
}

QString Replica(QChar ch, int n)
{
    return n <= 0 ? QString() : QString(n, ch);
}

QString Espacos(int n)
{
    return Replica(QLatin1Char(' '), n);
}

QString Brancos(int n)
{
    return Espacos(n);
}

QString AlinhaEsq(const QString &text, int n)
{
    if (n < text.size())
        return firstChars(text, n);
    return text + Espacos(n - text.size());
}

QString AlinhaDir(const QString &text, int n)
{
    if (n < text.size())
        return firstChars(text, n);
    return Espacos(n - text.size()) + text;
}

QString AlinhaDirB(const QString &text, int n)
{
    const int len = int(text.size());
    const int w = n - len;
    if (w < len)
        return firstChars(text, w);
    return Espacos(w - len) + text;
}

QString Centraliza(const QString &text, int n)
{
    const int len = int(text.size());
    if (n < len)
        return firstChars(text, n);
    const int left = (n - len) / 2;
    return Espacos(left) + text + Espacos(n - len - left);
}

QString EspacaLetras(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        out += text.at(i);
    }
    return out;
}

QString JustificaTexto(const QString &text, int n)
{
    if (text.size() >= n)
        return firstChars(text, n);

    constexpr int window = 100;
    QString out = text;
    QString gap;
    qsizetype pos = 0; // 0-based start of the search window
    while (out.size() < n) {
        const qsizetype found = gap.isEmpty() ? -1 : out.mid(pos, window).indexOf(gap);
        if (found < 0) {
            // A gap wider than the window can never be found again: the
            // text has no blank to widen there.
            if (gap.size() >= window)
                return text;
            gap += QLatin1Char(' ');
            pos = 0;
            continue;
        }
        out.insert(pos + found + 1, QLatin1Char(' '));
        pos = pos + found + 1 + gap.size();
    }
    return out;
}

QString SoNumeros(const QString &text)
{
    QString out;
    for (QChar ch : text) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            out += ch;
    }
    return out;
}

QString SoDigitos(const QString &text)
{
    return SoNumeros(text);
}

QString TiraPontos(const QString &text)
{
    return withoutChar(text, QLatin1Char('.'));
}

QString RemovePontos(const QString &text)
{
    return TiraPontos(text);
}

QString TiraEspacos(const QString &text)
{
    return withoutChar(text, QLatin1Char(' '));
}

QString RemoveEspaco(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch == QLatin1Char(' ') && out.endsWith(QLatin1Char(' ')))
            continue;
        out += ch;
    }
    return out;
}

QString TiraVirgulaHifen(const QString &text)
{
    QString out;
    for (QChar ch : text) {
        if (ch != QLatin1Char(',') && ch != QLatin1Char('-'))
            out += ch;
    }
    return out;
}

QString PontoParaVirgula(const QString &text)
{
    return QString(text).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString VirgulaParaPonto(const QString &text)
{
    return QString(text).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TiraZerosEsq(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).unicode() < 33)
        --end;
    qsizetype start = 0;
    while (start < end - 1 && (text.at(start) == QLatin1Char('0') || text.at(start).unicode() < 33))
        ++start;
    return text.mid(start, end - start);
}

QString RetiraEnter(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(QLatin1Char('\n'), QLatin1Char(' '));
    out.replace(QLatin1Char('\r'), QLatin1Char(' '));
    out.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return out;
}

QString RetiraEnter1(const QString &text)
{
    return QString(text).replace(QLatin1String("\r\n"), QLatin1String(" "));
}

QString RetiraEnter2(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
}

QString RetiraEnter3(const QString &text)
{
    return QString(text).replace(QLatin1Char('\r'), QLatin1Char(' '));
}

QString TiraAcentos(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (isOneOf(ch, "$&<=>") || hasCode(ch, {131, 135, 147, 186}))
            continue;
        if (ch == QLatin1Char(';') || ch == QLatin1Char('|'))
            out += QLatin1Char(' ');
        else
            out += foldAccent(ch);
    }
    return out;
}

namespace {

QString preparaSefipAte(const QString &text, qsizetype limit)
{
    QString folded;
    folded.reserve(text.size());
    for (QChar ch : text) {
        if (isOneOf(ch, "$&()*,-./:;<=>") || hasCode(ch, {131, 135, 147, 170, 176, 186}))
            continue;
        folded += ch == QLatin1Char('|') ? QLatin1Char(' ') : foldAccent(ch);
    }
    const QString trimmed = trimmedControls(folded);

    QString out;
    for (qsizetype i = 0; i < trimmed.size() && i < limit; ++i) {
        if (i > 0 && trimmed.at(i) == QLatin1Char(' ') && trimmed.at(i - 1) == QLatin1Char(' '))
            continue;
        out += trimmed.at(i);
    }
    return out;
}

} // namespace

QString PreparaSefip(const QString &text)
{
    return preparaSefipAte(text, 49);
}

QString PreparaSefipSemCorte(const QString &text)
{
    return preparaSefipAte(text, text.size());
}

void setPrinterSettingProvider(PrinterSettingProvider provider)
{
    printerSetting() = std::move(provider);
}

QString TextoImpressora(const QString &text)
{
    const auto &provider = printerSetting();
    return TextoImpressora(text, provider ? provider() : 0);
}

QString TextoImpressora(const QString &text, int rdi)
{
    if (rdi > 3)
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar ch : text) {
        if (ch.unicode() == 170)
            out += QLatin1Char('a');
        else if (ch.unicode() == 176)
            out += QLatin1Char('o');
        else
            out += foldAccent(ch);
    }
    return out;
}

void ImprimeEm(int row, int column, int &currentRow, QIODevice &file, const QString &value)
{
    auto put = [&file](const QByteArray &bytes) {
        if (file.write(bytes) != bytes.size())
            throw EInOutError(QStringLiteral("Erro de gravação no arquivo de impressão: %1")
                                  .arg(file.errorString()).toStdString());
    };
    put(QByteArrayLiteral("\r"));
    while (row > currentRow) {
        put(QByteArrayLiteral("\r\n"));
        ++currentRow;
    }
    if (column >= 2)
        put(QByteArray(column - 1, ' '));
    put(kx::win1252::encode(value));
}
