#include "cash/ReciboAvulso.h"

#include "common/NumberWords.h"
#include "common/Win1252.h"

#include <QDir>
#include <QFile>

namespace kx::cash {

namespace {

// Padded with blanks on the right, never cut.
QString pad(const QString &text, int n)
{
    return text.leftJustified(n, QLatin1Char(' '));
}

const QString MargemRecibo = QStringLiteral("          ");
const QString Borda = MargemRecibo + QStringLiteral("=========================================================================");
const QString Divisa = MargemRecibo + QStringLiteral("|-----------------------------------------------------------------------|");
const QString Vazia = MargemRecibo + QStringLiteral("|                                                                       |");

// The amount in words without the joining " e " the routine leaves before
// amounts under a thousand.
QString porExtenso(double valor)
{
    QString s = extenso(valor);
    if (s.startsWith(QLatin1String(" e ")))
        s = s.mid(3);
    return s;
}

} // namespace

QString reciboAvulso(const EmitenteRecibo &emitente, const RecebivelRecibo &recebivel)
{
    QStringList l;
    l << pad(Borda, 85);
    l << pad(MargemRecibo + QStringLiteral("| RECIBO                N.º DOC.: "), 40) + pad(recebivel.numDocumento, 8)
             + pad(QStringLiteral("      Vencimento: "), 15) + pad(recebivel.vencimento.toString(QStringLiteral("dd/MM/yyyy")), 10)
             + QStringLiteral("  |");
    l << pad(Divisa, 85);
    l << pad(MargemRecibo + QStringLiteral("| Emitente: ") + emitente.razaoSocial, 82) + QLatin1Char('|');
    l << pad(MargemRecibo + QStringLiteral("| CPF/CNPJ: ") + emitente.cpfCnpj, 82) + QLatin1Char('|');
    l << pad(Vazia, 85);
    l << pad(MargemRecibo + QStringLiteral("| Sito na: ") + emitente.endereco + QStringLiteral(" - ") + emitente.bairro
                 + QStringLiteral(" - ") + emitente.estado,
             82)
             + QLatin1Char('|');
    l << pad(Divisa, 85) << pad(Vazia, 85) << QStringLiteral("|") << pad(Divisa, 85);
    l << pad(MargemRecibo + QStringLiteral("| A importancia de: "), 30)
             + QStringLiteral("                                      |").rightJustified(39, QLatin1Char(' '));
    l << pad(MargemRecibo + QStringLiteral("| ") + porExtenso(recebivel.valor), 82) + QLatin1Char('|');
    l << pad(MargemRecibo + QStringLiteral("|=======================================================================|"), 85);
    l << pad(MargemRecibo + QStringLiteral("| Declaro ter recebido a importancia liquida discriminada neste recibo. |"), 85);
    l << pad(MargemRecibo + QStringLiteral("| Para maior clareza e devidos fins de direito firmo o presente.        |"), 85);
    l << pad(Vazia, 85) << pad(Vazia, 85) << pad(Vazia, 85);
    l << pad(MargemRecibo + QStringLiteral("| Recebido Em:____/____/______          ______________________________  |"), 85);
    l << pad(MargemRecibo + QStringLiteral("|                                                 ASSINATURA            |"), 85);
    l << pad(Vazia, 85) << pad(Vazia, 85) << pad(Borda, 85);
    l << QString() << QString() << QString() << QString();
    l << pad(QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -"), 85);
    l << QString();
    return l.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QByteArray recibosAvulsos(const EmitenteRecibo &emitente, const QList<RecebivelRecibo> &recebiveis)
{
    QString out(QChar(18));
    for (const RecebivelRecibo &r : recebiveis)
        out += reciboAvulso(emitente, r);
    return kx::win1252::encode(out);
}

QString portaDosRecibos(const QString &pastaPrograma)
{
    QFile file(QDir(pastaPrograma).filePath(QStringLiteral("impressora.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return kx::win1252::decode(file.readLine()).trimmed();
}

} // namespace kx::cash
