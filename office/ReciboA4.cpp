#include "office/ReciboA4.h"

#include "common/DateRoutines.h"
#include "common/TextRoutines.h"
#include "platform/report/ReportDocument.h"

namespace kx::office {

using kx::report::ReportFont;
using kx::report::TextAlign;

namespace {

ReportFont fonte(int altura, bool negrito = false, bool italico = false)
{
    ReportFont f;
    f.height = altura;
    f.bold = negrito;
    f.italic = italico;
    return f;
}

} // namespace

QString ReciboA4::linhaData(const Timbre &t, const QDate &data)
{
    return t.cidade.trimmed() + QLatin1Char('/') + t.estado.trimmed() + QStringLiteral(", ")
           + data.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(data) + QStringLiteral(" de ")
           + data.toString(QStringLiteral("yyyy"));
}

void ReciboA4::monta(kx::report::ReportDocument &doc, const Timbre &t, const ReciboFolha &r)
{
    doc.newPage();
    // letterhead
    doc.box(QRectF(57, 38, 681, 102));
    ReportFont nome = fonte(24, true);
    doc.text(103, 41, t.escritorio.trimmed(), nome);
    doc.memo(QRectF(411, 54, 116, 70),
             {QStringLiteral("Abertura de Firmas"), QStringLiteral("Alteração de Contratos"),
              QStringLiteral("Baixa de Empresas"), QStringLiteral("Imposto de Renda"),
              QStringLiteral("Contabilidade em Geral")},
             fonte(11));
    doc.text(142, 68, t.contador.trimmed().toUpper(), fonte(13));
    doc.text(93, 90, t.contato, fonte(12));
    doc.text(137, 106, t.rua, fonte(12));
    doc.text(137, 122, t.bairro, fonte(12));
    // number
    doc.box(QRectF(568, 38, 170, 102));
    doc.text(625, 48, QStringLiteral("RECIBO"), fonte(13));
    doc.text(629 + 22, 92, StrZero(QString::number(r.numero), 5), fonte(15, true), TextAlign::Center);
    // payer
    doc.box(QRectF(57, 142, 681, 59));
    doc.text(64, 144, QStringLiteral("Recebemos de :"), fonte(13, true));
    for (int i = 0; i < 3; ++i)
        doc.text(170, 144 + 19 * i, r.pagador.value(i), fonte(13, false, true));
    // items
    doc.box(QRectF(57, 203, 681, 22));
    doc.box(QRectF(515, 203, 112, 22));
    doc.text(286, 205, QStringLiteral("DISCRIMINAÇÃO DOS SERVIÇOS"), fonte(13), TextAlign::Center);
    doc.text(529, 205, QStringLiteral("PROVENTOS"), fonte(13));
    doc.text(640, 205, QStringLiteral("DESCONTOS"), fonte(13));
    for (int k = 0; k < 9; ++k) {
        const double topo = 224 + 21 * k;
        doc.box(QRectF(57, topo, 681, 22));
        doc.box(QRectF(515, topo, 112, 22));
        if (k >= r.itens.size())
            continue;
        const ReciboFolha::Item &item = r.itens.at(k);
        doc.text(61, topo + 3, item.descricao.trimmed().left(100), fonte(12, false, true));
        doc.text(item.desconto ? 736 : 625, topo + 3, item.valor.left(20), fonte(12, false, true), TextAlign::Right);
    }
    // totals
    doc.box(QRectF(57, 413, 681, 76));
    doc.text(61, 417, QStringLiteral("Observações:"), fonte(13));
    doc.text(65, 419, QString(27, QLatin1Char(' ')) + r.observacao, fonte(12, false, true));
    doc.box(QRectF(515, 413, 112, 44));
    doc.box(QRectF(626, 413, 112, 44));
    doc.line(QPointF(515, 427), QPointF(738, 427));
    doc.text(525, 414, QStringLiteral("Total de Proventos"), fonte(9));
    doc.text(638, 414, QStringLiteral("Total de Descontos"), fonte(9));
    doc.text(625, 435, r.totalRendimentos, fonte(12, false, true), TextAlign::Right);
    doc.text(736, 435, r.totalDescontos, fonte(12, false, true), TextAlign::Right);
    doc.box(QRectF(515, 456, 223, 33));
    doc.text(522, 463, QStringLiteral("Líquido a Receber"), fonte(13));
    doc.text(729, 463, r.liquido, fonte(13, true), TextAlign::Right);
    // signature
    doc.box(QRectF(57, 488, 681, 49));
    doc.text(75, 504, linhaData(t, r.data), fonte(13));
    doc.text(480, 505, QString(34, QLatin1Char('_')), fonte(13));
    doc.text(516, 522, t.contador.trimmed() + QStringLiteral(" - ") + t.registro, fonte(11));
}

} // namespace kx::office
