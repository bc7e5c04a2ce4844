#include "common/RegistroFixo.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FileDelivery.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <stdexcept>

namespace kx::arquivo {

namespace {

[[noreturn]] void falhaDoLayout(const Campo &c, const char *why)
{
    throw std::logic_error(QStringLiteral("campo na posição %1 (%2): %3")
                               .arg(c.inicio)
                               .arg(c.fonte, QLatin1String(why))
                               .toStdString());
}

QString semControles(QString text)
{
    for (QChar &ch : text)
        if (ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            ch = QLatin1Char(' ');
    return text;
}

QString digitosDoValor(double valor)
{
    // "0.00" in the decimal-comma locale, without its comma.
    return SoNumeros(FormatFloat(QStringLiteral("0.00"), valor));
}

// The value times 10^casas as whole units, from its decimal text so that
// binary noise (1,15 held as 1,1499999...) does not lose a unit. False for a
// negative value that is not zero once scaled.
bool inteiroEscalado(double valor, int casas, bool corta, QString &digitos)
{
    const bool negativo = valor < 0;
    const QString texto = QString::number(std::fabs(valor), 'f', 6);
    const int ponto = texto.indexOf(QLatin1Char('.'));
    const QString fracao = texto.mid(ponto + 1);
    const QString resto = fracao.mid(casas);
    qulonglong inteiro = (texto.left(ponto) + fracao.left(casas)).toULongLong();
    if (!corta && !resto.isEmpty()) {
        const QString metade = QLatin1Char('5') + QString(resto.size() - 1, QLatin1Char('0'));
        if (resto > metade || (resto == metade && inteiro % 2 == 1))
            ++inteiro;
    }
    digitos = QString::number(inteiro);
    return !negativo || inteiro == 0;
}

} // namespace

Layout junta(std::initializer_list<Layout> partes)
{
    Layout l;
    for (const Layout &p : partes)
        l.insert(l.end(), p.begin(), p.end());
    return l;
}

QHash<QString, QString> separa(const Layout &layout, const QString &registro)
{
    QHash<QString, QString> campos;
    for (const Campo &c : layout)
        if (c.formato != Formato::Fixo && c.formato != Formato::Brancos)
            campos.insert(c.fonte, registro.mid(c.inicio - 1, c.largura));
    return campos;
}

Registro monta(const Layout &layout, const Valores &valores, int tamanho)
{
    Registro r;
    for (const Campo &c : layout) {
        if (c.largura <= 0 || c.inicio != r.texto.size() + 1)
            falhaDoLayout(c, "fora de sequência");
        QString parte;
        bool cabe = true;
        auto valor = [&]() -> QVariant {
            const auto it = valores.constFind(c.fonte);
            if (it == valores.constEnd())
                falhaDoLayout(c, "valor ausente");
            return *it;
        };
        switch (c.formato) {
        case Formato::Fixo:
            if (c.fonte.size() != c.largura)
                falhaDoLayout(c, "literal de outra largura");
            parte = c.fonte;
            break;
        case Formato::Brancos:
            parte = Espacos(c.largura);
            break;
        case Formato::Zeros:
            parte = StrZero(semControles(valor().toString()), c.largura);
            break;
        case Formato::ZerosCorta:
            parte = StrZero(semControles(valor().toString()), c.largura).left(c.largura);
            break;
        case Formato::Texto:
            parte = AlinhaEsq(semControles(PreparaSefip(valor().toString())), c.largura);
            break;
        case Formato::Esquerda:
            parte = AlinhaEsq(semControles(valor().toString()), c.largura);
            break;
        case Formato::Direita: {
            const QString text = semControles(valor().toString());
            parte = text.size() > c.largura ? text : AlinhaDir(text, c.largura);
            break;
        }
        case Formato::Valor: {
            const double v = valor().toDouble();
            cabe = v >= 0;
            parte = StrZero(digitosDoValor(v), c.largura);
            break;
        }
        case Formato::Data: {
            const QDate d = valor().toDate();
            parte = d.isValid() ? d.toString(QStringLiteral("ddMMyy")) : QString(c.largura, QLatin1Char('0'));
            break;
        }
        case Formato::Digitos:
            parte = StrZero(semControles(PreparaSefip(valor().toString())), c.largura);
            break;
        case Formato::Numero:
            parte = Right(StrZero(semControles(PreparaSefip(valor().toString())), c.largura), c.largura);
            break;
        case Formato::Inscricao: {
            const QString ie = semControles(PreparaSefip(valor().toString()));
            parte = AlinhaEsq(ie.isEmpty() ? QStringLiteral("ISENTO") : ie, c.largura);
            break;
        }
        case Formato::Serie: {
            const QString serie = valor().toString().trimmed();
            parte = AlinhaEsq(serie == QLatin1String("1A") ? QStringLiteral("1")
                                                             : semControles(PreparaSefip(serie)),
                              c.largura);
            break;
        }
        case Formato::DataAmd: {
            const QDate d = valor().toDate();
            parte = d.isValid() ? d.toString(QStringLiteral("yyyyMMdd")) : QString(c.largura, QLatin1Char('0'));
            break;
        }
        case Formato::Exato: {
            parte = semControles(valor().toString());
            cabe = parte.size() == c.largura;
            break;
        }
        case Formato::DireitaCorta:
            parte = AlinhaDir(semControles(valor().toString()), c.largura);
            break;
        case Formato::DataDma: {
            const QDate d = valor().toDate();
            cabe = d.isValid();
            parte = cabe ? d.toString(QStringLiteral("ddMMyyyy")) : Espacos(c.largura);
            break;
        }
        case Formato::Par:
        case Formato::ParCnpjCei: {
            if (c.largura != 15)
                falhaDoLayout(c, "inscrição de outra largura");
            const QString numero = semControles(PreparaSefip(valor().toString()));
            if (numero.size() == 14)
                parte = QLatin1Char('1') + numero;
            else if (numero.size() == 12)
                parte = QStringLiteral("2  ") + numero;
            else if (numero.size() == 11 && c.formato == Formato::Par)
                parte = QStringLiteral("3   ") + numero;
            else
                cabe = false;
            break;
        }
        case Formato::Centavos:
        case Formato::CentavosCorta:
        case Formato::Milesimos:
        case Formato::MilesimosCorta:
        case Formato::Taxa: {
            const bool milesimos = c.formato == Formato::Milesimos || c.formato == Formato::MilesimosCorta;
            const bool corta = c.formato == Formato::CentavosCorta || c.formato == Formato::MilesimosCorta;
            QString digitos;
            cabe = inteiroEscalado(valor().toDouble(), milesimos ? 3 : 2, corta, digitos);
            parte = StrZero(digitos, c.largura);
            break;
        }
        }
        if (!cabe || parte.size() != c.largura) {
            r.naoCabem << c.fonte;
            parte = parte.left(c.largura).leftJustified(c.largura, QLatin1Char(' '));
        }
        r.texto += parte;
    }
    if (r.texto.size() != tamanho)
        throw std::logic_error(QStringLiteral("registro de %1 posições, esperado %2").arg(r.texto.size()).arg(tamanho)
                                   .toStdString());
    return r;
}

void gravaEditorTxt(const QStringList &registros, bool quebraNoUltimo)
{
    const QString path = kx::sys::programFile(QStringLiteral("Editor.txt"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
    for (int i = 0; i < registros.size(); ++i)
        if (f.write(kx::win1252::encode(registros.at(i))
                    + (quebraNoUltimo || i + 1 < registros.size() ? QByteArray("\r\n") : QByteArray()))
            < 0)
            throw EInOutError(("Não foi possível gravar " + path).toStdString());
    if (!f.flush())
        throw EInOutError(("Não foi possível gravar " + path).toStdString());
}

QString entregaEditorTxt(const QString &nome, const QString &pasta, const QString &filtro)
{
    const QString inicial = !pasta.isEmpty() && QDir(pasta).exists() ? QDir(pasta).filePath(nome) : nome;
    const QString origem = kx::sys::programFile(QStringLiteral("Editor.txt"));
    const QString destino = kx::ui::chooseDeliveryFile(
        QString(), inicial, filtro.isEmpty() ? QStringLiteral("Text Files (*.TXT)|*.TXT") : filtro, {}, origem);
    if (destino.isEmpty())
        return QString();
    if (QFileInfo(destino) != QFileInfo(origem) && !kx::ui::copyBeside(origem, destino)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Erro ao copiar arquivo Editor.TXT p/ ") + destino);
        return QString();
    }
    return destino;
}

} // namespace kx::arquivo
