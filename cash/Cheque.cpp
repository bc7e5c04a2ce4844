#include "cash/Cheque.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/NumberWords.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::cash {

namespace {

QString preenche(const QString &texto, int largura)
{
    return (texto + QString(largura, QLatin1Char('*'))).left(largura);
}

} // namespace

QString chequeRecusado(double valor)
{
    return QStringLiteral("O cheque de %1 passa de 999.999,99 e não cabe no formulário: nenhum cheque foi impresso.")
        .arg(FloatToStrF(valor, FloatFormat::Number, 15, 2));
}

QString chequeValor(double valor)
{
    const QString numero = FloatToStrF(valor, FloatFormat::Number, 8, 2).left(10).trimmed();
    return (QString(15, QLatin1Char('*')) + numero).right(15);
}

QStringList chequeExtenso(double valor)
{
    QString palavras = extenso(valor);
    int largura = 54;
    if (palavras.startsWith(QLatin1String(" e "))) {
        palavras = palavras.mid(3);
        largura = 55;
    }
    QString resto;
    if (palavras.size() > largura) {
        int quebra = palavras.lastIndexOf(QLatin1Char(' '), largura);
        if (quebra <= 0)
            quebra = largura;
        resto = palavras.mid(quebra).trimmed();
        palavras = palavras.left(quebra);
    }
    return {preenche(palavras, largura), preenche(resto, 64)};
}

void preparaCheque(kx::print::TextPrintJob &job)
{
    job.setLinesPerPage(18);
    job.setColumns(69);
    job.setLinesPerInch(8);
    job.setCharsPerInch(10);
    job.setCopies(1);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("CHQUE"));
}

void imprimeCheques(kx::print::TextPrintJob &job, const QList<Cheque> &cheques, const QString &cidade)
{
    bool primeiro = true;
    for (const Cheque &c : cheques) {
        if (!primeiro)
            job.newPage();
        primeiro = false;
        job.print(1, 52, chequeValor(c.valor));
        const QStringList palavras = chequeExtenso(c.valor);
        job.print(3, 15, palavras.at(0));
        job.print(5, 5, palavras.at(1));
        job.print(7, 4, c.favorecido);
        // A city longer than the form's 14 places begins further left
        // instead of running under the date.
        const QString local = cidade + QStringLiteral(", ");
        job.print(9, std::max(1, std::min(30, 44 - int(local.size()))), local);
        job.print(9, 44, c.emissao.toString(QStringLiteral("dd")) + QString(5, QLatin1Char(' ')) + MostraMes(c.emissao)
                             + QString(7, QLatin1Char(' ')) + c.emissao.toString(QStringLiteral("yyyy")));
    }
}

} // namespace kx::cash
