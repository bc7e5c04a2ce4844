#include "payroll/documents/ProxyLetter.h"

#include "platform/report/ArialFont.h"

#include <QFont>
#include <QFontMetricsF>

namespace kx::payroll::documentos {

QString CartaPreposto::lNome() const
{
    return nome.trimmed() + QStringLiteral(", CI: ") + ci.trimmed() + QStringLiteral(", CPF: ") + cpf.trimmed();
}

QString CartaPreposto::lEndereco(const Ficha &empresa)
{
    auto e = [&empresa](const char *c) { return empresa.aparado(QLatin1String(c)); };
    return e("ENDERECO") + QStringLiteral(", ") + e("NUMERO") + QLatin1Char(' ') + e("COMPLEMENTO") + QStringLiteral(", ")
           + e("BAIRRO") + QStringLiteral(", ") + e("CIDADE") + QStringLiteral(", ") + e("ESTADO") + QLatin1Char(',');
}

QString CartaPreposto::lNomeEmpre(const Ficha &empregado)
{
    auto f = [&empregado](const char *c) { return empregado.aparado(QLatin1String(c)); };
    return f("EMPREGADO") + QStringLiteral(", CTPS Nº ") + f("NCTPS") + QLatin1Char('/') + f("SCTPS") + QLatin1Char('-')
           + f("ECTPS") + QLatin1Char('.');
}

QString CartaPreposto::lData(const Ficha &empresa) const
{
    return empresa.aparado(QStringLiteral("CIDADE")) + QStringLiteral(" - ") + empresa.aparado(QStringLiteral("ESTADO"))
           + QStringLiteral(", ") + data;
}

kx::report::ReportDocument CartaPreposto::documento(const Ficha &empregado, const Ficha &empresa) const
{
    using kx::report::arial;
    kx::report::ReportDocument doc;
    doc.newPage();
    const kx::report::ReportFont normal = arial(13);
    // The report layer has no underlined face: a rule under the text's width.
    auto sublinhado = [&doc, &normal](double x, double y, const QString &t) {
        doc.text(x, y, t, normal);
        QFont fonte(normal.family);
        fonte.setPixelSize(normal.height);
        const double largura = QFontMetricsF(fonte).horizontalAdvance(t);
        doc.line(QPointF(x, y + normal.height + 2), QPointF(x + largura, y + normal.height + 2));
    };
    const QString razao = empresa.texto(QStringLiteral("RAZAO_SOCIAL"));
    const QString linha(44, QLatin1Char('_'));
    doc.text(353, 85, QStringLiteral("CARTA DE PREPOSTO"), arial(15, true));
    doc.text(130, 161, QStringLiteral("Por este instrumento, a empresa"), normal);
    doc.text(329, 162, razao, arial(13, true));
    doc.text(94, 183, QStringLiteral("situada a"), normal);
    doc.text(158, 183, lEndereco(empresa), normal);
    doc.text(94, 205, QStringLiteral("inscrita no CNPJ/CEI/CPF sob o no.:"), normal);
    doc.text(319, 205, empresa.texto(QStringLiteral("CPF_CNPJ")), normal);
    doc.text(94, 226, QStringLiteral("nomeia como preposto o Sr(a)"), normal);
    sublinhado(94, 250, lNome());
    doc.text(94, 278, QStringLiteral("para nos representar na homologação da rescisão de contrato do empregado(a)"), normal);
    sublinhado(94, 307, lNomeEmpre(empregado));
    doc.text(380, 367, lData(empresa), normal);
    doc.text(57, 442, linha, normal);
    doc.text(56, 465, razao, normal);
    doc.text(424, 442, linha, normal);
    doc.text(424, 465, assina.trimmed(), normal);
    return doc;
}

} // namespace kx::payroll::documentos
