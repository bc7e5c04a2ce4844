#include "taxes/GuiaGrcs.h"

#include "platform/report/ReportDocument.h"

namespace kx::taxes {

namespace {

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

constexpr double Esquerda = 30;
constexpr double Largura = 734;
const QString Arial = QStringLiteral("Arial");

ReportFont fonteGrcs(int altura, bool negrito = false)
{
    ReportFont f;
    f.family = Arial;
    f.height = altura;
    f.bold = negrito;
    return f;
}

// A captioned box: the caption small at the top, the content under it.
void campo(ReportDocument &doc, double x, double y, double w, double h, const QString &titulo, const QString &conteudo,
           TextAlign alinha = TextAlign::Left)
{
    doc.box(QRectF(x, y, w, h), 0.5);
    doc.text(x + 3, y + 2, titulo, fonteGrcs(8));
    if (alinha == TextAlign::Right)
        doc.text(x + w - 4, y + h - 15, conteudo, fonteGrcs(11), TextAlign::Right);
    else
        doc.text(x + 4, y + h - 15, conteudo, fonteGrcs(11));
}

void tituloBloco(ReportDocument &doc, double y, const QString &titulo)
{
    doc.fill(QRectF(Esquerda, y, Largura, 15), QColor(220, 220, 220));
    doc.text(Esquerda + 4, y + 1, titulo, fonteGrcs(10, true));
}

void marca(ReportDocument &doc, double x, double y, bool marcado, const QString &titulo)
{
    doc.box(QRectF(x, y, 12, 12), 0.5);
    doc.text(x + 2, y, marcado ? QStringLiteral("X") : QStringLiteral(" "), fonteGrcs(10, true));
    doc.text(x + 16, y, titulo, fonteGrcs(9));
}

} // namespace

QString enderecoSacado1(const ContribuinteGrcs &c)
{
    return c.endereco.trimmed() + QStringLiteral(", ") + c.numero.trimmed() + QLatin1Char(' ') + c.complemento.trimmed();
}

QString enderecoSacado2(const ContribuinteGrcs &c)
{
    return c.cep.trimmed() + QString(7, QLatin1Char(' ')) + c.bairro.trimmed() + QStringLiteral(" - ") +
           c.cidade.trimmed() + QStringLiteral(" - ") + c.estado.trimmed();
}

void escreveGuiaGrcs(ReportDocument &doc, const GuiaGrcs &g)
{
    doc.newPage();
    const double x = Esquerda;
    const double w = Largura;
    const EntidadeGrcs &e = g.entidade;
    const ContribuinteGrcs &c = g.contribuinte;
    double y = 24;

    // Heading.
    doc.text(x, y, QStringLiteral("GRCS - Guia de Recolhimento de Contribuição Sindical"), fonteGrcs(14, true));
    doc.text(x, y + 18, QStringLiteral("Urbana - GRCSU"), fonteGrcs(14, true));
    campo(doc, x + w - 220, y, 110, 34, QStringLiteral("Vencimento"), g.vencimento);
    campo(doc, x + w - 110, y, 110, 34, QStringLiteral("Exercício"), g.exercicio);
    y += 44;

    tituloBloco(doc, y, QStringLiteral("Dados da Entidade Sindical"));
    y += 15;
    campo(doc, x, y, w - 200, 34, QStringLiteral("Nome da Entidade"), e.nomEnt);
    campo(doc, x + w - 200, y, 200, 34, QStringLiteral("Código da Entidade Sindical"), e.codEnt);
    y += 34;
    campo(doc, x, y, w - 300, 34, QStringLiteral("Endereço"), e.rua);
    campo(doc, x + w - 300, y, 80, 34, QStringLiteral("Número"), e.numero);
    campo(doc, x + w - 220, y, 220, 34, QStringLiteral("Complemento"), e.complemento);
    y += 34;
    campo(doc, x, y, 160, 34, QStringLiteral("CNPJ da Entidade"), e.cnpjEnt);
    campo(doc, x + 160, y, 180, 34, QStringLiteral("Bairro/Distrito"), e.bairro);
    campo(doc, x + 340, y, 100, 34, QStringLiteral("CEP"), e.cep);
    campo(doc, x + 440, y, w - 490, 34, QStringLiteral("Cidade/Município"), e.cidade);
    campo(doc, x + w - 50, y, 50, 34, QStringLiteral("UF"), e.estado);
    y += 44;

    tituloBloco(doc, y, QStringLiteral("Dados do Contribuinte"));
    y += 15;
    campo(doc, x, y, w - 200, 34, QStringLiteral("Nome/Razão Social/Denominação Social"), c.razaoSocial);
    campo(doc, x + w - 200, y, 200, 34, QStringLiteral("CPF/CNPJ/Código do Contribuinte"), c.cpfCnpj);
    y += 34;
    campo(doc, x, y, w - 300, 34, QStringLiteral("Endereço"), c.endereco);
    campo(doc, x + w - 300, y, 80, 34, QStringLiteral("Número"), c.numero);
    campo(doc, x + w - 220, y, 220, 34, QStringLiteral("Complemento"), c.complemento);
    y += 34;
    campo(doc, x, y, 100, 34, QStringLiteral("CEP"), c.cep);
    campo(doc, x + 100, y, 180, 34, QStringLiteral("Bairro/Distrito"), c.bairro);
    campo(doc, x + 280, y, w - 460, 34, QStringLiteral("Cidade/Município"), c.cidade);
    campo(doc, x + w - 180, y, 50, 34, QStringLiteral("UF"), c.estado);
    campo(doc, x + w - 130, y, 130, 34, QStringLiteral("Código Atividade"), c.ativi);
    y += 44;

    tituloBloco(doc, y, QStringLiteral("Dados de Referência da Contribuição"));
    y += 15;
    doc.box(QRectF(x, y, w / 2, 102), 0.5);
    doc.text(x + 3, y + 2, QStringLiteral("Categoria"), fonteGrcs(8));
    marca(doc, x + 10, y + 20, g.categoria == 0, QStringLiteral("Patronal/Empregador"));
    marca(doc, x + 10, y + 40, g.categoria == 1 || g.categoria == 2, QStringLiteral("Empregados"));
    marca(doc, x + 10, y + 60, g.categoria == 3, QStringLiteral("Prof. Liberal"));
    marca(doc, x + 10, y + 80, g.categoria == 4, QStringLiteral("Autônomos"));
    const double xr = x + w / 2;
    const double wr = w / 2;
    campo(doc, xr, y, wr / 2, 34, QStringLiteral("Capital Social - Empresa"), g.capitalEmpresa, TextAlign::Right);
    campo(doc, xr + wr / 2, y, wr / 2, 34, QStringLiteral("Nº Empregados Contribuintes"), g.empregadosContribuintes,
          TextAlign::Right);
    campo(doc, xr, y + 34, wr / 2, 34, QStringLiteral("Capital Social - Estabelecimento"), g.capitalEstabelecimento,
          TextAlign::Right);
    campo(doc, xr + wr / 2, y + 34, wr / 2, 34, QStringLiteral("Total Remuneração - Contribuintes"),
          g.remuneracaoContribuintes, TextAlign::Right);
    campo(doc, xr, y + 68, wr / 2, 34, QStringLiteral("Total Empregados - Estabelecimento"), g.totalEmpregados,
          TextAlign::Right);
    doc.box(QRectF(xr + wr / 2, y + 68, wr / 2, 34), 0.5);
    y += 112;

    tituloBloco(doc, y, QStringLiteral("Dados da Contribuição"));
    y += 15;
    const struct
    {
        const char *titulo;
        const QString &valor;
    } valores[] = {{"(=) Valor do Documento", g.valorDocumento}, {"(-) Desconto/Abatimento", g.desconto},
                   {"(-) Outras Deduções", g.deducoes},         {"(+) Mora/Multa", g.multa},
                   {"(+) Outros Acréscimos", g.acrescimos},     {"(=) Valor Cobrado", g.valorCobrado}};
    const double wv = w / 6;
    for (int i = 0; i < 6; ++i)
        campo(doc, x + i * wv, y, wv, 34, QString::fromUtf8(valores[i].titulo), valores[i].valor, TextAlign::Right);
    y += 44;

    // Receipt strip.
    doc.text(x, y, QStringLiteral("104-0"), fonteGrcs(14, true));
    campo(doc, x + 70, y, 140, 34, QStringLiteral("Código do Cedente"), e.codEnt);
    campo(doc, x + 210, y, 130, 34, QStringLiteral("Nosso Número"), QString());
    campo(doc, x + 340, y, 130, 34, QStringLiteral("Valor do Documento"), g.valorCobrado, TextAlign::Right);
    campo(doc, x + 470, y, 110, 34, QStringLiteral("Data Vencimento"), g.vencimento);
    campo(doc, x + 580, y, 70, 34, QStringLiteral("Exercício"), g.exercicio);
    y += 36;
    doc.text(x + w, y, QStringLiteral("|  Autenticação mecânica"), fonteGrcs(8), TextAlign::Right);
    y += 30;
    doc.line(QPointF(x, y), QPointF(x + w, y), 0.5, true);
    y += 12;

    // Bank block.
    doc.text(x, y, QStringLiteral("104-0"), fonteGrcs(16, true));
    y += 24;
    const double wb = w - 180;
    const double xb = x + wb;
    campo(doc, x, y, wb, 30, QStringLiteral("Local de Pagamento"), QString());
    campo(doc, xb, y, 180, 30, QStringLiteral("Vencimento"), g.vencimento, TextAlign::Right);
    y += 30;
    campo(doc, x, y, wb, 30, QStringLiteral("Cedente"), e.nomEnt);
    campo(doc, xb, y, 180, 30, QStringLiteral("Agência/Código Cedente"), QString());
    y += 30;
    campo(doc, x, y, 110, 30, QStringLiteral("Data do Documento"), g.dataDocumento);
    campo(doc, x + 110, y, 140, 30, QStringLiteral("Número do Documento"), QString());
    campo(doc, x + 250, y, 80, 30, QStringLiteral("Esp. Docum."), QStringLiteral("GRCS"));
    campo(doc, x + 330, y, 50, 30, QStringLiteral("Aceite"), QStringLiteral("N"));
    campo(doc, x + 380, y, wb - 380, 30, QStringLiteral("Data processamento"), g.dataDocumento);
    campo(doc, xb, y, 180, 30, QStringLiteral("Nosso Número"), QString());
    y += 30;
    campo(doc, x, y, 110, 30, QStringLiteral("Uso do Banco"), QString());
    campo(doc, x + 110, y, 80, 30, QStringLiteral("Carteira"), QStringLiteral("SIND"));
    campo(doc, x + 190, y, 60, 30, QStringLiteral("Espécie"), QStringLiteral("R$"));
    campo(doc, x + 250, y, 130, 30, QStringLiteral("Quantidade"), QString());
    campo(doc, x + 380, y, wb - 380, 30, QStringLiteral("Valor"), QString());
    campo(doc, xb, y, 180, 30, QStringLiteral("(=) Valor do Documento"), g.valorCobrado, TextAlign::Right);
    y += 30;
    doc.box(QRectF(x, y, wb, 150), 0.5);
    doc.text(x + 3, y + 2, QStringLiteral("Instruções"), fonteGrcs(8));
    doc.text(x + 10, y + 40, QStringLiteral("BLOQUETO DE CONTRIBUIÇÃO SINDICAL URBANA"), fonteGrcs(12, true));
    for (const char *t : {"(-) Desconto/Abatimento", "(-) Outras Deduções", "(+) Mora/Multa", "(+) Outros Acréscimos",
                          "(=) Valor Cobrado"}) {
        campo(doc, xb, y, 180, 30, QString::fromUtf8(t), QString());
        y += 30;
    }
    doc.box(QRectF(x, y, w, 64), 0.5);
    doc.text(x + 3, y + 2, QStringLiteral("Sacado"), fonteGrcs(8));
    doc.text(x + 50, y + 4, c.razaoSocial, fonteGrcs(10));
    doc.text(x + w - 230, y + 4, QStringLiteral("CPF / CNPJ:"), fonteGrcs(10));
    doc.text(x + w - 160, y + 4, c.cpfCnpj, fonteGrcs(10));
    doc.text(x + 50, y + 22, enderecoSacado1(c), fonteGrcs(10));
    doc.text(x + 50, y + 40, enderecoSacado2(c), fonteGrcs(10));
    y += 66;
    doc.text(x, y, QStringLiteral("Código de Barras"), fonteGrcs(8));
}

} // namespace kx::taxes
