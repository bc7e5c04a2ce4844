#include "fiscal/PedidoUsoSistema.h"

#include "common/DateRoutines.h"
#include "platform/report/ReportDocument.h"

namespace kx::fiscal {

void montaPedidoUso(kx::report::ReportDocument &doc, const DadosPedidoUso &d)
{
    using kx::report::ReportFont;
    using kx::report::TextAlign;
    const double esquerda = 60, largura = kx::report::kA4Width - 2 * esquerda;
    ReportFont titulo;
    titulo.height = 15;
    titulo.bold = true;
    ReportFont negrito;
    negrito.bold = true;
    const ReportFont normal;

    doc.newPage();
    double y = 50;
    doc.text(kx::report::kA4Width / 2, y, QStringLiteral("PEDIDO DE USO DE SISTEMA ELETRÔNICO DE PROCESSAMENTO DE DADOS"),
             titulo, TextAlign::Center);
    y += 24;
    doc.text(kx::report::kA4Width / 2, y,
             QStringLiteral("Convênio ICMS 57/95 - rascunho para conferência; o pedido é feito no site da Secretaria da Fazenda"),
             normal, TextAlign::Center);
    y += 40;

    doc.text(esquerda, y, QStringLiteral("1. IDENTIFICAÇÃO DO CONTRIBUINTE"), negrito);
    y += 22;
    const QString endereco = QStringList{d.endereco.trimmed(), d.numero.trimmed(), d.bairro.trimmed()}.join(QStringLiteral(", "));
    const QList<QPair<QString, QString>> campos{
        {QStringLiteral("Razão social:"), d.razaoSocial},
        {QStringLiteral("CNPJ:"), d.cnpj},
        {QStringLiteral("Inscrição estadual:"), d.inscricaoEstadual},
        {QStringLiteral("Endereço:"), endereco},
        {QStringLiteral("Município/UF:"), d.cidade.trimmed() + QStringLiteral(" / ") + d.estado.trimmed() +
                                              QStringLiteral("   CEP: ") + d.cep.trimmed()},
    };
    for (const auto &c : campos) {
        doc.text(esquerda + 10, y, c.first, negrito);
        doc.text(esquerda + 150, y, c.second.trimmed(), normal);
        y += 20;
    }
    doc.box(QRectF(esquerda, y - 20 * campos.size() - 6, largura, 20 * campos.size() + 8));
    y += 24;

    doc.text(esquerda, y, QStringLiteral("2. LIVROS FISCAIS A ESCRITURAR POR SISTEMA ELETRÔNICO"), negrito);
    y += 22;
    QStringList livros{QStringLiteral("Registro de Entradas - modelo %1").arg(d.ipi ? QStringLiteral("1") : QStringLiteral("1-A")),
                       QStringLiteral("Registro de Saídas - modelo %1").arg(d.ipi ? QStringLiteral("2") : QStringLiteral("2-A")),
                       QStringLiteral("Registro de Inventário - modelo 7"),
                       QStringLiteral("Registro de Apuração do ICMS - modelo 9")};
    if (d.ipi)
        livros << QStringLiteral("Registro de Apuração do IPI - modelo 8");
    if (d.ciap)
        livros << QStringLiteral("Controle de Crédito de ICMS do Ativo Permanente - CIAP - modelo D");
    for (const QString &l : livros) {
        doc.text(esquerda + 10, y, QStringLiteral("( X )  ") + l, normal);
        y += 20;
    }
    y += 16;
    doc.text(esquerda, y, QStringLiteral("3. DOCUMENTOS FISCAIS A EMITIR POR SISTEMA ELETRÔNICO"), negrito);
    y += 22;
    for (const QString &l : {QStringLiteral("Nota Fiscal - modelo 1 ou 1-A"), QStringLiteral("Nota Fiscal de Venda a Consumidor - modelo 2")}) {
        doc.text(esquerda + 10, y, QStringLiteral("(   )  ") + l, normal);
        y += 20;
    }
    y += 16;
    doc.text(esquerda, y, QStringLiteral("4. RESPONSÁVEL PELO SISTEMA"), negrito);
    y += 22;
    doc.text(esquerda + 10, y, d.escritorio.trimmed(), normal);
    y += 40;

    doc.memo(QRectF(esquerda, y, largura, 60),
             {QStringLiteral("O contribuinte acima identificado requer autorização para escriturar os livros e emitir os "
                             "documentos fiscais indicados por sistema eletrônico de processamento de dados, nos termos "
                             "do Convênio ICMS 57/95, comprometendo-se a observar as suas disposições.")},
             normal, TextAlign::Justify);
    y += 90;
    doc.text(esquerda, y, d.cidade.trimmed() + QStringLiteral(", ") + DataPorExtenso(d.data) + QLatin1Char('.'), normal);
    y += 110;
    const double meia = largura / 2;
    for (int i = 0; i < 2; ++i) {
        const double x = esquerda + i * meia + 10;
        doc.line(QPointF(x, y), QPointF(x + meia - 40, y));
        doc.text(x + (meia - 40) / 2, y + 6,
                 i == 0 ? QStringLiteral("Representante legal do contribuinte") : QStringLiteral("Responsável técnico / contabilista"),
                 normal, TextAlign::Center);
    }
}

} // namespace kx::fiscal
