#include "LeitorXml.h"

#include "DocumentoXml.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

namespace kx::xml {

namespace {

QString leitorXmlSemBrancosAFinal(const QString &texto)
{
    qsizetype n = texto.size();
    while (n > 0 && texto.at(n - 1).unicode() <= 32)
        --n;
    return texto.left(n);
}

[[noreturn]] void leitorXmlInvalido(const QString &tag, const QString &conteudo)
{
    throw ErroXml(QStringLiteral("Tag <%1> com conteúdo inválido. %2").arg(tag, conteudo));
}

// Characters first..first+count-1 (1-based) as a number; throws when they are not one.
int leitorXmlNumero(const QString &conteudo, int primeiro, int quantos, const QString &tag)
{
    bool ok = false;
    const QString parte = conteudo.mid(primeiro - 1, quantos);
    const int n = parte.size() == quantos ? parte.toInt(&ok) : 0;
    if (!ok)
        leitorXmlInvalido(tag, conteudo);
    return n;
}

QDate leitorXmlData(const QString &conteudo, int ano, int mes, int dia, const QString &tag)
{
    const QDate d(leitorXmlNumero(conteudo, ano, 4, tag), leitorXmlNumero(conteudo, mes, 2, tag),
                  leitorXmlNumero(conteudo, dia, 2, tag));
    if (!d.isValid())
        leitorXmlInvalido(tag, conteudo);
    return d;
}

QTime leitorXmlHora(const QString &conteudo, int hora, int minuto, int segundo, bool segundosOpcionais,
                    const QString &tag)
{
    int s = 0;
    if (segundosOpcionais) {
        bool ok = false;
        s = conteudo.mid(segundo - 1, 2).toInt(&ok);
        if (!ok)
            s = 0;
    } else {
        s = leitorXmlNumero(conteudo, segundo, 2, tag);
    }
    const QTime t(leitorXmlNumero(conteudo, hora, 2, tag), leitorXmlNumero(conteudo, minuto, 2, tag), s);
    if (!t.isValid())
        leitorXmlInvalido(tag, conteudo);
    return t;
}

bool leitorXmlHexadecimal(const QString &digitos)
{
    if (digitos.isEmpty())
        return false;
    for (QChar c : digitos)
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return false;
    return true;
}

} // namespace

TLeitor::TLeitor()
{
    for (int i = 0; i <= 10; ++i)
        Levels.append(QString());
}

QString TLeitor::ExtractGroup(int level, const QString &startTag, const QString &endTag, int item)
{
    Levels[0] = Arquivo;
    Grupo.clear();
    if (level < 1 || level > 10)
        return QString();
    const QString inicio = startTag.trimmed();
    const QString fim = endTag.trimmed().isEmpty() ? inicio : endTag.trimmed();
    const QString fecha = QLatin1String("</") + fim + QLatin1Char('>');
    const QString fechaComPrefixo = QLatin1String("</") + fim + QLatin1Char(':');
    QString texto = Levels[level - 1];

    for (int i = 1; i < item; ++i) {
        const qsizetype p = texto.indexOf(fecha);
        texto = p >= 0 ? texto.mid(p + fecha.size()) : texto.mid(fim.size() + 2);
    }
    qsizetype p = texto.indexOf(fecha);
    if (p < 0)
        p = texto.indexOf(fechaComPrefixo);
    texto = texto.left(p >= 0 ? p + fim.size() + 4 : fim.size() + 3);

    qsizetype comeco = -1;
    const QStringList aberturas{QLatin1Char('<') + inicio + QLatin1Char('>'), QLatin1Char('<') + inicio + QLatin1Char(' '),
                                QLatin1Char('<') + inicio + QLatin1Char(':')};
    for (const QString &abre : aberturas) {
        comeco = texto.indexOf(abre);
        if (comeco >= 0)
            break;
    }
    if (comeco < 0)
        return QString();
    texto = texto.mid(comeco);
    p = texto.indexOf(fecha);
    if (p < 0)
        p = texto.indexOf(fechaComPrefixo);
    const qsizetype maior = p >= 0 ? texto.indexOf(QLatin1Char('>'), p) : -1;
    const QString resultado = leitorXmlSemBrancosAFinal(maior >= 0 ? texto.left(maior + 1) : texto);
    Levels[level] = resultado;
    Grupo = resultado;
    return resultado;
}

QVariant TLeitor::ReadField(TFieldKind kind, const QString &tag, const QString &stopTag) const
{
    const QString nome = tag.trimmed().toUpper();
    const QString parada = stopTag.trimmed();
    QString conteudo;

    qsizetype inicio = Grupo.indexOf(QLatin1Char('<') + nome + QLatin1Char('>'), 0, Qt::CaseInsensitive);
    qsizetype comecoConteudo = inicio >= 0 ? inicio + nome.size() + 2 : -1;
    if (inicio < 0) {
        // A start tag with attributes or a namespace declaration.
        const QString abre = QLatin1Char('<') + nome;
        for (qsizetype p = Grupo.indexOf(abre, 0, Qt::CaseInsensitive); p >= 0;
             p = Grupo.indexOf(abre, p + 1, Qt::CaseInsensitive)) {
            const qsizetype depois = p + abre.size();
            if (depois < Grupo.size() && Grupo.at(depois).isSpace()) {
                const qsizetype maior = Grupo.indexOf(QLatin1Char('>'), depois);
                if (maior >= 0 && Grupo.at(maior - 1) != QLatin1Char('/')) {
                    inicio = p;
                    comecoConteudo = maior + 1;
                }
                break;
            }
        }
    }
    if (inicio >= 0) {
        const qsizetype antes = parada.isEmpty()
                                    ? -1
                                    : Grupo.indexOf(QLatin1Char('<') + parada + QLatin1Char('>'), 0, Qt::CaseInsensitive);
        const qsizetype fecha = Grupo.indexOf(QLatin1String("</") + nome + QLatin1Char('>'), comecoConteudo,
                                              Qt::CaseInsensitive);
        if (!(antes >= 0 && antes < inicio) && fecha >= 0)
            conteudo = Grupo.mid(comecoConteudo, fecha - comecoConteudo).trimmed();
    }

    switch (kind) {
    case fkText:
        return decodificaEntidades(conteudo);
    case fkNumericText:
        return conteudo;
    case fkInteger:
    case fkInt64: {
        QString digitos = conteudo.startsWith(QLatin1Char('-')) ? QStringLiteral("-") : QString();
        for (QChar c : std::as_const(conteudo))
            if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
                digitos += c;
        bool ok = false;
        if (kind == fkInteger) {
            const int n = digitos.toInt(&ok);
            return ok ? n : 0;
        }
        const qint64 n = digitos.toLongLong(&ok);
        return ok ? n : qint64(0);
    }
    case fkDate:
        return conteudo.isEmpty() ? QDate() : leitorXmlData(conteudo, 1, 6, 9, nome);
    case fkDateDigits:
        return conteudo.isEmpty() ? QDate() : leitorXmlData(conteudo, 1, 5, 7, nome);
    case fkDateDMY:
        return conteudo.isEmpty() ? QDate() : leitorXmlData(conteudo, 7, 4, 1, nome);
    case fkDateDMYDigits:
        return conteudo.isEmpty() ? QDate() : leitorXmlData(conteudo, 5, 3, 1, nome);
    case fkDateTime: {
        if (conteudo.isEmpty())
            return QDateTime();
        if (!conteudo.contains(QLatin1Char('/')))
            return QDateTime(leitorXmlData(conteudo, 1, 6, 9, nome), leitorXmlHora(conteudo, 12, 15, 18, true, nome));
        const QDate d = leitorXmlData(conteudo, 7, 4, 1, nome);
        const bool separado = conteudo.size() > 10 && !conteudo.at(10).isDigit();
        return QDateTime(d, separado ? leitorXmlHora(conteudo, 12, 15, 18, true, nome)
                                     : leitorXmlHora(conteudo, 11, 14, 17, true, nome));
    }
    case fkDateTimeDigits:
        if (conteudo.isEmpty())
            return QDateTime();
        return QDateTime(leitorXmlData(conteudo, 1, 5, 7, nome), leitorXmlHora(conteudo, 9, 11, 13, false, nome));
    case fkTime:
        return conteudo.isEmpty() ? QTime(0, 0) : leitorXmlHora(conteudo, 1, 4, 7, false, nome);
    case fkTimeDigits:
        return conteudo.isEmpty() ? QTime(0, 0) : leitorXmlHora(conteudo, 1, 3, 5, false, nome);
    default: {
        // fkDecimal1 has no reading: no answer carries it.
        if (kind == fkDecimal1 || casasDecimaisDoCampo(kind) == 0)
            leitorXmlInvalido(nome, conteudo);
        if (conteudo.isEmpty())
            return 0.0;
        QString numero = conteudo;
        if (FloatIsIntString) {
            const int casas = casasDecimaisDoCampo(kind);
            numero = numero.rightJustified(casas + 1, QLatin1Char('0'));
            numero.insert(numero.size() - casas, QLatin1Char('.'));
        } else {
            numero.replace(QLatin1Char(','), QLatin1Char('.'));
            const qsizetype ultimo = numero.lastIndexOf(QLatin1Char('.'));
            if (ultimo >= 0)
                numero = numero.left(ultimo).remove(QLatin1Char('.')) + numero.mid(ultimo);
        }
        bool ok = false;
        const double n = numero.toDouble(&ok);
        return ok ? n : 0.0;
    }
    }
}

QString TLeitor::ReadAttribute(const QString &attribute, const QString &tag) const
{
    const QString nome = attribute.trimmed();
    if (nome.isEmpty())
        return QString();
    QString procura = nome;
    if (!nome.endsWith(QLatin1Char('='))) {
        procura = nome + QLatin1Char('=');
        if (!Grupo.contains(procura))
            procura = nome + QLatin1Char(' ');
    }
    qsizetype achado = Grupo.indexOf(procura);
    const QString marca = tag.trimmed();
    if (!marca.isEmpty()) {
        const qsizetype posMarca = Grupo.indexOf(marca);
        if (posMarca >= 0 && achado >= 0 && achado < posMarca)
            achado = Grupo.indexOf(procura, posMarca);
    }
    if (achado < 0)
        return QString();
    const QString resto = Grupo.mid(achado + procura.size()).trimmed();
    const qsizetype aspas = resto.indexOf(QLatin1Char('"'));
    const qsizetype apostrofo = resto.indexOf(QLatin1Char('\''));
    qsizetype abre = aspas;
    if (abre < 0 || (apostrofo >= 0 && apostrofo < abre))
        abre = apostrofo;
    if (abre < 0)
        return QString();
    const qsizetype fecha = resto.indexOf(resto.at(abre), abre + 1);
    if (fecha < 0)
        return QString();
    QString valor = resto.mid(abre + 1, fecha - abre - 1);
    qsizetype n = 0;
    while (n < valor.size() && valor.at(n).isSpace())
        ++n;
    valor.remove(0, n);
    return valor.isEmpty() ? QString() : decodificaEntidades(valor);
}

QString TLeitor::decodificaEntidades(const QString &texto)
{
    if (texto.contains(QLatin1String("<![CDATA["))) {
        QString s = texto;
        s.remove(QLatin1String("<![CDATA["));
        s.remove(QLatin1String("]]>"));
        return s.trimmed();
    }
    static const std::pair<QLatin1String, QChar> nomeadas[] = {
        {QLatin1String("&amp;"), QLatin1Char('&')},   {QLatin1String("&lt;"), QLatin1Char('<')},
        {QLatin1String("&gt;"), QLatin1Char('>')},    {QLatin1String("&quot;"), QLatin1Char('"')},
        {QLatin1String("&#39;"), QLatin1Char('\'')},
    };
    QString s;
    s.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto.at(i) != QLatin1Char('&')) {
            s += texto.at(i++);
            continue;
        }
        bool feito = false;
        for (const auto &[entidade, caractere] : nomeadas) {
            if (QStringView(texto).mid(i).startsWith(entidade)) {
                s += caractere;
                i += entidade.size();
                feito = true;
                break;
            }
        }
        if (feito)
            continue;
        const qsizetype pontoVirgula = texto.indexOf(QLatin1Char(';'), i);
        if (QStringView(texto).mid(i).startsWith(QLatin1String("&#x")) && pontoVirgula > i + 3) {
            const QString digitos = texto.mid(i + 3, pontoVirgula - i - 3);
            bool ok = false;
            const uint codigo = leitorXmlHexadecimal(digitos) ? digitos.toUInt(&ok, 16) : 0;
            if (ok && codigo > 0 && codigo <= 0x10FFFF && !(codigo >= 0xD800 && codigo <= 0xDFFF))
                s += QString::fromUcs4(reinterpret_cast<const char32_t *>(&codigo), 1);
            else
                s += digitos;
            i = pontoVirgula + 1;
            continue;
        }
        s += texto.at(i++);
    }
    return s.trimmed();
}

} // namespace kx::xml
