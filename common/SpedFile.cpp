#include "common/SpedFile.h"

#include "common/Money.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDelivery.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace kx::sped {

namespace {

const Registro R9001{QStringLiteral("9001"), {{QStringLiteral("0"), Forma::Literal}}};
const Registro R9900{QStringLiteral("9900"),
                     {{QStringLiteral("REG_BLC"), Forma::ComoGravado}, {QStringLiteral("QTD_REG_BLC"), Forma::Contagem}}};
const Registro R9990{QStringLiteral("9990"), {{QStringLiteral("QTD_LIN_9"), Forma::Contagem}}};
const Registro R9999{QStringLiteral("9999"), {{QStringLiteral("QTD_LIN"), Forma::Contagem}}};

QString &pastaSalva()
{
    static QString pasta = QDir::homePath();
    return pasta;
}

[[noreturn]] void falhaGravacao(const QString &path)
{
    throw EInOutError(("Não foi possível gravar " + path).toStdString());
}

} // namespace

namespace {

// A value as the number routines take it, its first 15 significant digits:
// |value| = 0.d1d2...dn x 10^expoente, no trailing zero. The shared routines
// get there through printf; these lines are the hot path of the large files.
struct Quinze
{
    char digitos[16];
    int n = 0;
    int expoente = 0;

    char at(int i) const { return i >= 0 && i < n ? digitos[i] : '0'; }
};

// False for zero and for what is no finite number.
bool quinze(double value, Quinze &q)
{
    if (value == 0 || !std::isfinite(value))
        return false;
    char texto[32]; // "d.dddddddddddddde+ddd"
    const char *fim = std::to_chars(texto, texto + sizeof texto, std::fabs(value), std::chars_format::scientific, 14).ptr;
    q.digitos[0] = texto[0];
    std::memcpy(q.digitos + 1, texto + 2, 14);
    q.n = 15;
    int expoente = 0;
    for (const char *c = texto + 18; c < fim; ++c)
        expoente = expoente * 10 + (*c - '0');
    q.expoente = (texto[17] == '-' ? -expoente : expoente) + 1;
    while (q.n > 0 && q.digitos[q.n - 1] == '0')
        --q.n;
    return true;
}

// Rounds to two decimals, halves away from zero; false when nothing is left.
bool centavos(Quinze &q)
{
    const int fica = q.expoente + 2;
    if (fica < 0)
        return false;
    if (fica >= q.n)
        return true;
    const bool sobe = q.digitos[fica] >= '5';
    q.n = fica;
    if (sobe) {
        int i = fica - 1;
        while (i >= 0 && q.digitos[i] == '9')
            q.digitos[i--] = '0';
        if (i >= 0) {
            ++q.digitos[i];
        } else {
            std::memmove(q.digitos + 1, q.digitos, size_t(fica));
            q.digitos[0] = '1';
            ++q.n;
            ++q.expoente;
        }
    }
    while (q.n > 0 && q.digitos[q.n - 1] == '0')
        --q.n;
    return q.n > 0;
}

void inteiros(const Quinze &q, QString &out)
{
    if (q.expoente <= 0)
        out += QLatin1Char('0');
    for (int i = 0; i < q.expoente; ++i)
        out += QLatin1Char(q.at(i));
}

} // namespace

QString valorPadrao(double value)
{
    if (!std::isfinite(value))
        return TiraPontos(FormatFloat(QStringLiteral("0.00"), value)).trimmed();
    Quinze q;
    if (!quinze(value, q) || !centavos(q))
        return QStringLiteral("0,00");
    QString out;
    out.reserve(q.expoente + 5);
    if (value < 0)
        out += QLatin1Char('-');
    inteiros(q, out);
    out += QLatin1Char(',');
    out += QLatin1Char(q.at(q.expoente));
    out += QLatin1Char(q.at(q.expoente + 1));
    return out;
}

QString valorGeral(double value)
{
    Quinze q;
    if (value == 0)
        return QStringLiteral("0");
    // Beyond the plain notation's range: the exponent form of the shared routine.
    if (!quinze(value, q) || q.expoente > 15 || q.expoente < -4)
        return TiraPontos(FloatToStr(value)).trimmed();
    QString out;
    out.reserve(q.n + 6);
    if (value < 0)
        out += QLatin1Char('-');
    inteiros(q, out);
    if (q.n > q.expoente) {
        out += QLatin1Char(',');
        for (int i = q.expoente; i < q.n; ++i)
            out += QLatin1Char(q.at(i));
    }
    return out;
}

QString data(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("ddMMyyyy"));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(QStringLiteral("ddMMyyyy"));
    return PreparaSefip(value.toString());
}

namespace {

// campo() appended: CR LF one blank, then "|", CR and LF a blank each.
void acrescentaCampo(QString &linha, QStringView value)
{
    const qsizetype n = value.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = value[i];
        if (c == QLatin1Char('\r') && i + 1 < n && value[i + 1] == QLatin1Char('\n')) {
            linha += QLatin1Char(' ');
            ++i;
        } else if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            linha += QLatin1Char(' ');
        } else {
            linha += c;
        }
    }
}

} // namespace

QString campo(const QString &value)
{
    QString out;
    out.reserve(value.size());
    acrescentaCampo(out, value);
    return out;
}

Valores::Valores(std::initializer_list<Item> itens)
{
    m_itens.reserve(qsizetype(itens.size()));
    for (const Item &item : itens)
        insert(item.first, item.second);
}

void Valores::insert(const QString &nome, const QVariant &valor)
{
    qsizetype desde = 0;
    if (procura(nome, desde))
        m_itens[desde - 1].second = valor;
    else
        m_itens.append({nome, valor});
}

void Valores::insert(const Valores &outros)
{
    for (const Item &item : outros.m_itens)
        insert(item.first, item.second);
}

QVariant Valores::value(const QString &nome) const
{
    const QVariant *v = procura(nome);
    return v ? *v : QVariant();
}

const QVariant *Valores::procura(const QString &nome, qsizetype &desde) const
{
    const qsizetype n = m_itens.size();
    for (qsizetype k = 0; k < n; ++k) {
        const qsizetype i = (desde + k) % n;
        if (m_itens[i].first == nome) {
            desde = i + 1;
            return &m_itens[i].second;
        }
    }
    return nullptr;
}

Escritor::Escritor(QIODevice &saida, Moldura moldura)
    : m_saida(saida)
    , m_moldura(moldura)
{
}

int Escritor::linhasDoBloco(QChar bloco) const
{
    int n = 0;
    for (auto it = m_porRegistro.cbegin(); it != m_porRegistro.cend(); ++it)
        if (it.key().startsWith(bloco))
            n += it.value();
    return n;
}

void Escritor::monta(const Registro &registro, const Valores &valores, int linhaFisica, QString &linha)
{
    linha.resize(0);
    if (m_moldura == Moldura::Sped)
        linha += QLatin1Char('|');
    linha += registro.codigo;
    const bool entre = m_moldura == Moldura::Entre;
    if (!entre)
        linha += QLatin1Char('|');
    int numero = 1;
    qsizetype proximo = 0;
    char digitos[24];
    for (const Campo &c : registro.campos) {
        if (c.presente && !c.presente(valores))
            continue;
        ++numero;
        if (entre)
            linha += QLatin1Char('|');
        switch (c.forma) {
        case Forma::Literal:
            acrescentaCampo(linha, c.fonte);
            break;
        case Forma::LinhasDoBloco:
            linha += QString::number(linhasDoBloco(registro.codigo.at(0)) + 1);
            break;
        case Forma::LinhasDoArquivo:
            if (entre)
                throw std::logic_error("registro " + registro.codigo.toStdString() + " conta as linhas do arquivo sem moldura");
            linha += QLatin1Char('#');
            m_marcadores.append({linhaFisica, numero});
            break;
        default: {
            const QVariant *v = valores.procura(c.fonte, proximo);
            if (!v)
                throw std::logic_error(("registro " + registro.codigo + " sem o valor " + c.fonte).toStdString());
            switch (c.forma) {
            case Forma::ComoGravado: acrescentaCampo(linha, v->toString()); break;
            case Forma::Aparado: acrescentaCampo(linha, QStringView(v->toString()).trimmed()); break;
            case Forma::Normalizado: acrescentaCampo(linha, PreparaSefip(v->toString())); break;
            case Forma::Data: acrescentaCampo(linha, data(*v)); break;
            case Forma::Contagem: {
                const char *fim = std::to_chars(digitos, digitos + sizeof digitos, v->toLongLong()).ptr;
                linha += QLatin1String(digitos, fim - digitos);
                break;
            }
            case Forma::ValorPadrao: acrescentaCampo(linha, valorPadrao(v->toDouble())); break;
            case Forma::ValorGeral: acrescentaCampo(linha, valorGeral(v->toDouble())); break;
            case Forma::Mascara: acrescentaCampo(linha, FormatFloat(c.mascara, v->toDouble())); break;
            case Forma::Centavos:
                if (v->isValid() && !v->isNull())
                    linha += QString::number(kx::Money::of(v->toDouble()).cents());
                break;
            default: break;
            }
        }
        }
        if (!entre)
            linha += QLatin1Char('|');
    }
}

void Escritor::grava(QStringView texto)
{
    m_bytes.resize(0);
    m_bytes.reserve(texto.size() + 2);
    for (const QChar ch : texto) {
        const char16_t u = ch.unicode();
        if (u < 0x80) {
            m_bytes.append(char(u));
        } else {
            const int b = kx::win1252::byteOf(ch);
            m_bytes.append(b < 0 ? '?' : char(b));
        }
    }
    m_bytes.append("\r\n", 2);
    if (m_saida.write(m_bytes) != m_bytes.size())
        falhaGravacao(m_saida.property("path").toString());
}

void Escritor::conta(const QString &codigo)
{
    ++m_linhas;
    const auto it = m_porRegistro.find(codigo);
    if (it != m_porRegistro.end()) {
        ++*it;
        return;
    }
    m_ordem << codigo;
    m_porRegistro.insert(codigo, 1);
}

void Escritor::escreve(const Registro &registro, const Valores &valores)
{
    monta(registro, valores, m_fisicas, m_linha);
    grava(m_linha);
    ++m_fisicas;
    conta(registro.codigo);
}

void Escritor::escreveAnexo(const Registro &registro, const Valores &valores, const QStringList &texto,
                            const QString &marcaFim)
{
    QString cabecalho;
    monta(registro, valores, m_fisicas, cabecalho);
    // The document starts on the header's line; the end mark has a line of its own.
    for (int i = 0; i < texto.size(); ++i)
        grava(i == 0 ? cabecalho + texto.at(i) : texto.at(i));
    const QString fim = QLatin1Char('|') + marcaFim + QLatin1Char('|');
    grava(texto.isEmpty() ? cabecalho + fim : fim);
    m_fisicas += texto.isEmpty() ? 1 : int(texto.size()) + 1;
    conta(registro.codigo);
}

void Escritor::fechaBloco9(const QStringList &ordem, Conta9900 conta9900)
{
    escreve(R9001);
    QStringList codigos;
    for (const QString &codigo : ordem)
        if (m_porRegistro.contains(codigo) && !codigos.contains(codigo))
            codigos << codigo;
    for (const QString &codigo : std::as_const(m_ordem))
        if (!codigos.contains(codigo))
            codigos << codigo;
    for (const QString &codigo : std::as_const(codigos))
        escreve(R9900, {{QStringLiteral("REG_BLC"), codigo}, {QStringLiteral("QTD_REG_BLC"), linhas(codigo)}});
    // This line and the two beside it are 9900 lines as well.
    const int quantos9900 = linhas(QStringLiteral("9900")) + 3;
    const auto de9900 = [&] {
        escreve(R9900, {{QStringLiteral("REG_BLC"), QStringLiteral("9900")}, {QStringLiteral("QTD_REG_BLC"), quantos9900}});
    };
    if (conta9900 == Conta9900::Antes)
        de9900();
    escreve(R9900, {{QStringLiteral("REG_BLC"), QStringLiteral("9990")}, {QStringLiteral("QTD_REG_BLC"), 1}});
    escreve(R9900, {{QStringLiteral("REG_BLC"), QStringLiteral("9999")}, {QStringLiteral("QTD_REG_BLC"), 1}});
    if (conta9900 == Conta9900::Depois)
        de9900();
    // Block 9 counts 9990 and 9999 too.
    escreve(R9990, {{QStringLiteral("QTD_LIN_9"), linhasDoBloco(QLatin1Char('9')) + 2}});
    escreve(R9999, {{QStringLiteral("QTD_LIN"), linhas() + 1}});
}

Entrega::Entrega()
    : m_arquivo(std::make_unique<QFile>(editor()))
{
    if (!m_arquivo->open(QIODevice::WriteOnly | QIODevice::Truncate))
        falhaGravacao(editor());
    m_arquivo->setProperty("path", editor());
    m_escritor = std::make_unique<Escritor>(*m_arquivo);
}

Entrega::~Entrega() = default;

QString Entrega::editor()
{
    return kx::sys::programFile(QStringLiteral("Editor.txt"));
}

QString Entrega::completa()
{
    return kx::sys::programFile(QStringLiteral("Editor2.txt"));
}

void Entrega::conclui()
{
    if (!m_arquivo->flush())
        falhaGravacao(editor());
    m_arquivo->close();
    completaCopia(editor(), completa(), m_escritor->marcadores(), m_escritor->linhas());
}

QString Entrega::ultimaPasta()
{
    return pastaSalva();
}

void Entrega::setUltimaPasta(const QString &pasta)
{
    pastaSalva() = pasta;
}

QString Entrega::salva(const QString &nomePadrao)
{
    // Saving onto the completed copy itself must not replace it.
    const QString destino = kx::ui::chooseDeliveryFile(QString(), QDir(ultimaPasta()).filePath(nomePadrao),
                                                       QStringLiteral("Text Files (*.TXT)|*.TXT"), {}, completa());
    if (destino.isEmpty())
        return QString();
    setUltimaPasta(QFileInfo(destino).absolutePath());
    if (QFileInfo(destino) == QFileInfo(completa()))
        return destino;
    if (!kx::ui::copyBeside(completa(), destino)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Plain,
                                  QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + destino);
        return QString();
    }
    return destino;
}

void completaCopia(const QString &origem, const QString &destino, const QList<Escritor::Marcador> &marcadores,
                   int total)
{
    QHash<int, QList<int>> porLinha;
    for (const Escritor::Marcador &m : marcadores)
        porLinha[m.linhaFisica] << m.campo;
    QFile in(origem);
    if (!in.open(QIODevice::ReadOnly))
        throw EInOutError(("Não foi possível ler " + origem).toStdString());
    QFile out(destino);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falhaGravacao(destino);
    const QByteArray contagem = QByteArray::number(total);
    // Read and written in large blocks: a file of a million lines would
    // otherwise cost a read and a write call per line.
    constexpr qsizetype Bloco = 1 << 20;
    QByteArray saida;
    saida.reserve(Bloco + 4096);
    const auto despeja = [&] {
        if (out.write(saida) != saida.size())
            falhaGravacao(destino);
        saida.resize(0);
    };
    QByteArray lido;
    qsizetype inicio = 0;
    int n = 0;
    for (bool fim = false; !fim;) {
        qsizetype quebra = lido.indexOf('\n', inicio);
        if (quebra < 0) {
            // The rest of the block is the start of a line the next block ends.
            lido.remove(0, inicio);
            inicio = 0;
            const QByteArray mais = in.read(Bloco);
            if (!mais.isEmpty()) {
                lido += mais;
                continue;
            }
            if (lido.isEmpty())
                break;
            fim = true;
            quebra = lido.size() - 1;
        }
        const qsizetype tamanho = quebra + 1 - inicio;
        const char *linha = lido.constData() + inicio;
        inicio = quebra + 1;
        const auto it = porLinha.constFind(n++);
        // A line already ending in CR LF and holding no count goes as it is.
        if (it == porLinha.cend() && tamanho >= 2 && linha[tamanho - 2] == '\r' && linha[tamanho - 1] == '\n') {
            saida.append(linha, tamanho);
        } else {
            QByteArray texto(linha, tamanho);
            if (texto.endsWith('\n'))
                texto.chop(1);
            if (texto.endsWith('\r'))
                texto.chop(1);
            if (it != porLinha.cend()) {
                // Fields hold no bar (the writer blanks them), so the n-th bar opens field n.
                QList<QByteArray> partes = texto.split('|');
                for (int c : it.value())
                    if (c < partes.size())
                        partes[c] = contagem;
                texto = partes.join('|');
            }
            saida += texto;
            saida += "\r\n";
        }
        if (saida.size() >= Bloco)
            despeja();
    }
    despeja();
    if (!out.flush())
        falhaGravacao(destino);
}

} // namespace kx::sped
