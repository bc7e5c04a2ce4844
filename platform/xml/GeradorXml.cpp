#include "GeradorXml.h"

#include "DocumentoXml.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <cassert>
#include <cmath>

namespace kx::xml {

const QString TGerador::kSemValor = QStringLiteral("Nenhum valor informado");
const QString TGerador::kMenorQueMinimo = QStringLiteral("Tamanho menor que o mínimo permitido");
const QString TGerador::kMaiorQueMaximo = QStringLiteral("Tamanho maior que o máximo permitido");
const QString TGerador::kConteudoInvalido = QStringLiteral("Conteúdo inválido");

int casasDecimaisDoCampo(TFieldKind kind)
{
    switch (kind) {
    case fkDecimal1: return 1;
    case fkDecimal2: return 2;
    case fkDecimal3: return 3;
    case fkDecimal4: return 4;
    case fkDecimal5: return 5;
    case fkDecimal6: return 6;
    case fkDecimal7: return 7;
    case fkDecimal8: return 8;
    case fkDecimal10: return 10;
    default: return 0;
    }
}

namespace {

// Latin-1 letters 0xC0..0xFF and the plain characters they become.
const char kGeradorXmlSemAcento[] =
    "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbB"
    "aaaaaaaceeeeiiiionooooo/0uuuuyby";

QString geradorXmlRecua(const QString &texto, int largura)
{
    return texto.rightJustified(largura, QLatin1Char('0'));
}

QDateTime geradorXmlDataHora(const QVariant &valor, const QString &tag)
{
    if (!valor.isValid() || valor.isNull())
        return QDateTime();
    switch (valor.typeId()) {
    case QMetaType::QDate: return QDateTime(valor.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return valor.toDateTime();
    default: break;
    }
    throw ErroXml(QStringLiteral("Tag <%1>: o valor \"%2\" não é uma data.").arg(tag, valor.toString()));
}

QTime geradorXmlHora(const QVariant &valor, const QString &tag)
{
    if (!valor.isValid() || valor.isNull())
        return QTime(0, 0);
    switch (valor.typeId()) {
    case QMetaType::QTime: return valor.toTime();
    case QMetaType::QDateTime: return valor.toDateTime().time();
    default: break;
    }
    throw ErroXml(QStringLiteral("Tag <%1>: o valor \"%2\" não é uma hora.").arg(tag, valor.toString()));
}

} // namespace

QString TGerador::normaliza(const QString &texto) const
{
    QString s;
    s.reserve(texto.size());
    for (QChar c : texto) {
        if (Opcoes.RetirarAcentos) {
            const char16_t u = c.unicode();
            if (u >= 0xC0 && u <= 0xFF)
                c = QLatin1Char(kGeradorXmlSemAcento[u - 0xC0]);
            else if (!(u >= 32 && u <= 126) && u != '\n' && u != '\r' && u != 8)
                c = QLatin1Char(' ');
        }
        switch (c.unicode()) {
        case '&': s += QLatin1String("&amp;"); break;
        case '<': s += QLatin1String("&lt;"); break;
        case '>': s += QLatin1String("&gt;"); break;
        case '"': s += QLatin1String("&quot;"); break;
        case '\'': s += QLatin1String("&#39;"); break;
        default: s += c;
        }
    }
    if (Opcoes.RetirarEspacos) {
        QString t;
        t.reserve(s.size());
        for (QChar c : s)
            if (!(c == QLatin1Char(' ') && t.endsWith(QLatin1Char(' '))))
                t += c;
        s = t;
    }
    if (!s.trimmed().isEmpty()) {
        s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        if (Opcoes.QuebraLinha != QLatin1String("\n"))
            s.replace(QLatin1Char('\n'), Opcoes.QuebraLinha);
    }
    return s.trimmed();
}

void TGerador::ganchoTxt(const QString &nome, const QString &valor)
{
    if (LayoutArquivoTXT.isEmpty())
        return;
    const QString marca = QLatin1Char('|') + nome.toUpper() + QChar(0xA8);
    const QString nivel = QLatin1Char('<') + IDNivel + QLatin1Char('>');
    QStringList linhas = ArquivoFormatoTXT.split(QLatin1Char('\r'));
    for (QString &linha : linhas) {
        if (!linha.contains(nivel))
            continue;
        const qsizetype p = linha.toUpper().indexOf(marca);
        if (p >= 0)
            linha.replace(p, marca.size(), QLatin1Char('|') + valor);
    }
    ArquivoFormatoTXT = linhas.join(QLatin1Char('\r'));
}

void TGerador::WriteGroup(const QString &tag, const QString &id, bool indent)
{
    const bool fecha = tag.startsWith(QLatin1Char('/'));
    const QString nome = fecha ? QLatin1Char('/') + Prefixo + tag.mid(1) : Prefixo + tag;

    if (!id.isEmpty() && !LayoutArquivoTXT.isEmpty()) {
        IDNivel = id.toUpper();
        const QString nivel = QLatin1Char('<') + IDNivel + QLatin1Char('>');
        for (const QString &linha : std::as_const(LayoutArquivoTXT))
            if (linha.toUpper().contains(nivel))
                ArquivoFormatoTXT += linha + QLatin1Char('\r');
    }
    if (nome.contains(QLatin1String("=\"")) || nome.contains(QLatin1String("= \""))) {
        const qsizetype a1 = nome.indexOf(QLatin1Char('"'));
        const qsizetype a2 = nome.indexOf(QLatin1Char('"'), a1 + 1);
        const qsizetype b = nome.indexOf(QLatin1Char(' '));
        const qsizetype ig = b >= 0 ? nome.indexOf(QLatin1Char('='), b) : -1;
        if (a2 > a1 && b >= 0 && ig > b)
            ganchoTxt(nome.mid(b + 1, ig - b - 1).trimmed(), nome.mid(a1 + 1, a2 - a1 - 1));
    }

    if (!fecha) {
        LevelPath += QLatin1Char('<') + nome + QLatin1Char('>');
    } else if (nome.mid(1, 3) == QLatin1String("det")) {
        const qsizetype p = LevelPath.indexOf(QLatin1String("<det"));
        if (p >= 0)
            LevelPath.truncate(p);
    } else {
        const QString aberta = QLatin1Char('<') + nome.mid(1) + QLatin1Char('>');
        const qsizetype p = LevelPath.indexOf(aberta);
        if (p >= 0)
            LevelPath.remove(p, aberta.size());
    }

    if (indent && fecha)
        --Opcoes.IndentLevel;
    const QString elemento = QLatin1Char('<') + nome + QLatin1Char('>');
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML += QString(Opcoes.TamanhoIdentacao * qMax(0, Opcoes.IndentLevel), QLatin1Char(' '))
                             + elemento + QLatin1String("\r\n");
    else
        ArquivoFormatoXML += elemento;
    if (indent && !fecha)
        ++Opcoes.IndentLevel;
}

void TGerador::WriteField(TFieldKind kind, const QString &id, const QString &tag, qint16 min, qint16 max,
                          qint16 occurrence, const QVariant &value, const QString &description,
                          bool normalise, const QString &attributes)
{
    if (occurrence < 0)
        return;
    // Nothing sends this kind; it exists for reading only.
    assert(kind != fkDateDMYDigits);
    if (kind == fkDateDMYDigits)
        return;

    const QString idLimpo = id.trimmed();
    QString atributos = attributes.trimmed();
    const QString nome = Prefixo + tag.trimmed();
    int minimo = min;
    int maximo = max;
    QString texto;
    bool vazio = false;

    switch (kind) {
    case fkText:
        texto = value.toString().trimmed();
        vazio = texto.isEmpty();
        break;
    case fkRawText:
        texto = value.toString();
        vazio = texto.isEmpty();
        break;
    case fkNumericText: {
        texto = value.toString().trimmed();
        vazio = texto.isEmpty();
        bool soDigitos = !texto.isEmpty();
        for (QChar c : std::as_const(texto))
            soDigitos = soDigitos && c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!soDigitos)
            AddAlert(idLimpo, nome, description, kConteudoInvalido);
        break;
    }
    case fkZeroFilled:
        texto = value.toString().trimmed();
        vazio = texto.isEmpty();
        texto = geradorXmlRecua(texto, minimo);
        break;
    case fkInteger:
    case fkInt64: {
        bool ok = false;
        const qint64 n = kind == fkInteger ? qint64(value.toInt(&ok)) : value.toLongLong(&ok);
        texto = ok ? QString::number(n) : QStringLiteral("0");
        vazio = texto == QLatin1String("0") && occurrence == 0;
        texto = geradorXmlRecua(texto, minimo);
        break;
    }
    case fkDate:
    case fkDateDigits:
    case fkDateDMY:
    case fkDateTime:
    case fkDateTimeDigits: {
        const QDateTime dh = geradorXmlDataHora(value, nome);
        vazio = !dh.date().isValid() || dh.date() == QDate(1899, 12, 30);
        if (!vazio) {
            const QDate d = dh.date();
            const QTime h = dh.time();
            switch (kind) {
            case fkDate: texto = d.toString(QStringLiteral("yyyy-MM-dd")); break;
            case fkDateDigits: texto = d.toString(QStringLiteral("yyyyMMdd")); break;
            case fkDateDMY: texto = d.toString(QStringLiteral("dd/MM/yyyy")); break;
            case fkDateTime:
                texto = d.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + h.toString(QStringLiteral("HH:mm:ss"));
                break;
            default:
                texto = d.toString(QStringLiteral("yyyyMMdd")) + h.toString(QStringLiteral("HHmmss"));
                break;
            }
        }
        break;
    }
    case fkTime:
    case fkTimeDigits: {
        const QTime h = geradorXmlHora(value, nome);
        vazio = !h.isValid() || (h.hour() == 0 && h.minute() == 0 && h.second() == 0);
        if (!vazio)
            texto = h.toString(kind == fkTime ? QStringLiteral("HH:mm:ss") : QStringLiteral("HHmmss"));
        break;
    }
    case fkBoolean:
        texto = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
        break;
    case fkDecimal1:
    case fkDecimal2:
    case fkDecimal3:
    case fkDecimal4:
    case fkDecimal5:
    case fkDecimal6:
    case fkDecimal7:
    case fkDecimal8:
    case fkDecimal10: {
        if (!Opcoes.SuprimirDecimais) {
            ++maximo;
            ++minimo;
        }
        bool ok = false;
        const double n = value.toDouble(&ok);
        if (!ok || !std::isfinite(n)) {
            texto = QStringLiteral("0.00");
            vazio = occurrence == 0;
        } else {
            double inteiro = 0;
            if (Opcoes.SuprimirDecimais && std::modf(n, &inteiro) == 0.0)
                texto = QString::number(qRound64(n));
            else
                texto = QString::number(n, 'f', casasDecimaisDoCampo(kind))
                            .replace(QLatin1Char('.'), Opcoes.DecimalChar);
            vazio = n == 0.0 && occurrence == 0;
        }
        texto = geradorXmlRecua(texto, minimo);
        break;
    }
    case fkDateDMYDigits:
        break;
    }

    QString mensagem;
    if (occurrence == 1 && vazio && minimo > 0)
        mensagem = kSemValor;
    if (texto.size() < minimo && !texto.isEmpty())
        mensagem = kMenorQueMinimo;
    if (texto.size() > maximo)
        mensagem = kMaiorQueMaximo;
    if (!mensagem.isEmpty() && mensagem != kSemValor && !vazio)
        mensagem += QLatin1String(" [") + value.toString() + QLatin1Char(']');
    AddAlert(idLimpo, nome, description, mensagem);

    if (Opcoes.SomenteValidar)
        return;
    ganchoTxt(nome, vazio ? QString() : texto);
    if (!atributos.isEmpty())
        atributos.prepend(QLatin1Char(' '));

    QString elemento;
    if (occurrence == 1 && vazio) {
        elemento = Opcoes.TagVaziaNoFormatoResumido
                       ? QLatin1Char('<') + nome + atributos + QLatin1String("/>")
                       : QLatin1Char('<') + nome + atributos + QLatin1String("></") + nome + QLatin1Char('>');
    } else if (occurrence == 1 || !vazio) {
        elemento = QLatin1Char('<') + nome + atributos + QLatin1Char('>') + (normalise ? normaliza(texto) : texto)
                   + QLatin1String("</") + nome + QLatin1Char('>');
    } else {
        return;
    }
    if (Opcoes.IdentarXML)
        ArquivoFormatoXML += QString(Opcoes.TamanhoIdentacao * qMax(0, Opcoes.IndentLevel), QLatin1Char(' '))
                             + elemento + QLatin1String("\r\n");
    else
        ArquivoFormatoXML += elemento;
}

void TGerador::AddAlert(const QString &id, const QString &tag, const QString &description, const QString &message)
{
    if (message.trimmed().isEmpty())
        return;
    QString linha = Opcoes.FormatoAlerta;
    linha.replace(QLatin1String("%TAGNIVEL%"), LevelPath);
    linha.replace(QLatin1String("%TAG%"), tag);
    linha.replace(QLatin1String("%ID%"), id);
    linha.replace(QLatin1String("%MSG%"), message);
    linha.replace(QLatin1String("%DESCRICAO%"), description.trimmed());
    ListaDeAlertas.append(linha);
}

} // namespace kx::xml
