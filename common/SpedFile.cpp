#include "common/SpedFile.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString valorPadrao(double value)
{
    return TiraPontos(FormatFloat(QStringLiteral("0.00"), value)).trimmed();
}

QString valorGeral(double value)
{
    return TiraPontos(FloatToStr(value)).trimmed();
}

QString data(const QVariant &value)
{
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("ddMMyyyy"));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date().toString(QStringLiteral("ddMMyyyy"));
    return PreparaSefip(value.toString());
}

QString campo(const QString &value)
{
    QString out = value;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar &c : out)
        if (c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return out;
}

Escritor::Escritor(QIODevice &saida)
    : m_saida(saida)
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

QString Escritor::monta(const Registro &registro, const Valores &valores, int linhaFisica)
{
    QString linha = QLatin1Char('|') + registro.codigo + QLatin1Char('|');
    int numero = 1;
    for (const Campo &c : registro.campos) {
        if (c.presente && !c.presente(valores))
            continue;
        ++numero;
        QString texto;
        switch (c.forma) {
        case Forma::Literal:
            texto = c.fonte;
            break;
        case Forma::LinhasDoBloco:
            texto = QString::number(linhasDoBloco(registro.codigo.at(0)) + 1);
            break;
        case Forma::LinhasDoArquivo:
            texto = QStringLiteral("#");
            m_marcadores.append({linhaFisica, numero});
            break;
        default: {
            const auto it = valores.constFind(c.fonte);
            if (it == valores.cend())
                throw std::logic_error(("registro " + registro.codigo + " sem o valor " + c.fonte).toStdString());
            const QVariant &v = it.value();
            switch (c.forma) {
            case Forma::ComoGravado: texto = v.toString(); break;
            case Forma::Aparado: texto = v.toString().trimmed(); break;
            case Forma::Normalizado: texto = PreparaSefip(v.toString()); break;
            case Forma::Data: texto = data(v); break;
            case Forma::Contagem: texto = QString::number(v.toLongLong()); break;
            case Forma::ValorPadrao: texto = valorPadrao(v.toDouble()); break;
            case Forma::ValorGeral: texto = valorGeral(v.toDouble()); break;
            case Forma::Mascara: texto = FormatFloat(c.mascara, v.toDouble()); break;
            default: break;
            }
        }
        }
        linha += campo(texto) + QLatin1Char('|');
    }
    return linha;
}

void Escritor::grava(const QString &texto)
{
    const QByteArray bytes = kx::win1252::encode(texto) + QByteArray("\r\n");
    if (m_saida.write(bytes) != bytes.size())
        falhaGravacao(m_saida.property("path").toString());
}

void Escritor::conta(const QString &codigo)
{
    ++m_linhas;
    if (!m_porRegistro.contains(codigo))
        m_ordem << codigo;
    ++m_porRegistro[codigo];
}

void Escritor::escreve(const Registro &registro, const Valores &valores)
{
    grava(monta(registro, valores, m_fisicas));
    ++m_fisicas;
    conta(registro.codigo);
}

void Escritor::escreveAnexo(const Registro &registro, const Valores &valores, const QStringList &texto,
                            const QString &marcaFim)
{
    const QString cabecalho = monta(registro, valores, m_fisicas);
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
    const QString destino = kx::ui::dialogs().saveFile(QString(), QDir(ultimaPasta()).filePath(nomePadrao),
                                                       QStringLiteral("Text Files (*.TXT)|*.TXT"));
    if (destino.isEmpty())
        return QString();
    setUltimaPasta(QFileInfo(destino).absolutePath());
    // Saving onto the completed copy itself must not remove it first.
    if (QFileInfo(destino) == QFileInfo(completa()))
        return destino;
    if (QFile::exists(destino))
        QFile::remove(destino);
    if (!QFile::copy(completa(), destino)) {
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
    for (int n = 0; !in.atEnd(); ++n) {
        QByteArray linha = in.readLine();
        if (linha.endsWith('\n'))
            linha.chop(1);
        if (linha.endsWith('\r'))
            linha.chop(1);
        const auto it = porLinha.constFind(n);
        if (it != porLinha.cend()) {
            // Fields hold no bar (the writer blanks them), so the n-th bar opens field n.
            QList<QByteArray> partes = linha.split('|');
            for (int c : it.value())
                if (c < partes.size())
                    partes[c] = contagem;
            linha = partes.join('|');
        }
        if (out.write(linha + "\r\n") < 0)
            falhaGravacao(destino);
    }
    if (!out.flush())
        falhaGravacao(destino);
}

} // namespace kx::sped
