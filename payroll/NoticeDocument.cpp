#include "payroll/NoticeDocument.h"

#include "common/DateRoutines.h"
#include "payroll/AgreementDocument.h"

#include <cmath>

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

namespace kx::payroll {

namespace {

ReportFont arial(int pt, bool negrito = false)
{
    return {QStringLiteral("Arial"), pt * 96 / 72, negrito, false};
}

constexpr double Esquerda = 50, Largura = 694, Direita = Esquerda + Largura;
constexpr double AlturaLinha = 16;
constexpr double AlturaVia = 530;
// characters of Arial 10 that surely fit across the letter
constexpr int CaracteresLinha = 95;

// The height the lines take once wrapped across the letter.
double alturaDe(const QStringList &linhas)
{
    int n = 0;
    for (const QString &l : linhas)
        n += std::max(1, int(std::ceil(double(l.size()) / CaracteresLinha)));
    return n * AlturaLinha;
}

void assinatura(ReportDocument &doc, double x0, double x1, double y, const QString &abaixo)
{
    doc.line({x0, y}, {x1, y});
    if (!abaixo.isEmpty())
        doc.text((x0 + x1) / 2, y + 3, abaixo, arial(10), TextAlign::Center);
}

void testemunhas(ReportDocument &doc, double y)
{
    doc.text(Esquerda, y - 14, QStringLiteral("Testemunha 1:"), arial(10));
    assinatura(doc, Esquerda + 90, 370, y, {});
    doc.text(400, y - 14, QStringLiteral("Testemunha 2:"), arial(10));
    assinatura(doc, 490, Direita, y, {});
}

// One copy of the letter, its frame's top at topo.
void via(ReportDocument &doc, const DadosAvisoPrevio &d, double topo)
{
    doc.box(QRectF(30, topo, 734, AlturaVia));
    doc.text(397, topo + 10, tituloAviso(d.item), arial(16, true), TextAlign::Center);
    doc.line({40, topo + 40}, {754, topo + 40});
    double y = topo + 50;
    doc.text(Esquerda, y, QStringLiteral("Sr (a) ") + d.empregado + QLatin1Char(','), arial(10));
    y += 2 * AlturaLinha;
    // a paragraph's lines up to an empty one go into one memo
    QStringList bloco;
    auto fechaBloco = [&] {
        if (bloco.isEmpty())
            return;
        const double h = alturaDe(bloco);
        doc.memo(QRectF(Esquerda, y, Largura, h), bloco, arial(10), TextAlign::Justify);
        y += h;
        bloco.clear();
    };
    for (const QString &p : paragrafosAviso(d)) {
        if (p.isEmpty()) {
            fechaBloco();
            y += AlturaLinha;
        } else {
            bloco << p;
        }
    }
    fechaBloco();
    y += 4;
    doc.text(Direita, y, localEData(d.cidade, d.estado, d.aviso), arial(10), TextAlign::Right);
    y += 40;
    assinatura(doc, 250, 544, y, d.razaoSocial);
    y += 24;
    doc.line({40, y}, {754, y});
    if (d.item == ItemAviso::Trabalhado) {
        y += 6;
        const QStringList declaracao = {QStringLiteral(
            "Declaro estar ciente do exposto acima e que, exercendo o meu direito de opção, cumprirei o Aviso Prévio "
            "com o afastamento do servico:")};
        const double h = alturaDe(declaracao);
        doc.memo(QRectF(Esquerda, y, Largura, h), declaracao, arial(10), TextAlign::Justify);
        y += h + 4;
        doc.box(QRectF(Esquerda + 10, y + 2, 10, 10));
        doc.text(Esquerda + 26, y, QStringLiteral("por 2(duas) horas diárias"), arial(10));
        doc.box(QRectF(330, y + 2, 10, 10));
        doc.text(346, y, QStringLiteral("por 7(sete) dias"), arial(10));
        y += 36;
        assinatura(doc, 250, 544, y, d.empregado);
        y += 42;
    } else {
        y += 30;
        doc.text(Esquerda, y - 14, QStringLiteral("Ciente:"), arial(10));
        assinatura(doc, Esquerda + 60, 400, y, d.empregado);
        y += 42;
    }
    testemunhas(doc, y);
}

} // namespace

QString tituloAviso(ItemAviso item)
{
    switch (item) {
    case ItemAviso::Indenizado:
        return QStringLiteral("Aviso Prévio Indenizado");
    case ItemAviso::Trabalhado:
        return QStringLiteral("Aviso Prévio Trabalhado");
    default:
        return QStringLiteral("Aviso Prévio");
    }
}

QStringList paragrafosAviso(const DadosAvisoPrevio &d)
{
    const QString artigo = QStringLiteral("      Nos termos do artigo 487 do Decreto-Lei nº 5.452, de 1º de Maio de 1943, da");
    if (d.item == ItemAviso::Indenizado)
        return {artigo
                    + QStringLiteral(" CLT, por não convir a esta empresa mantê-lo(a) em nosso quadro de empregados, "
                                     "vimos comunicar-lhe que decidimos rescindir, a partir desta data, seu contrato "
                                     "de trabalho em vigor desde ")
                    + DataPorExtenso(d.admissao) + QLatin1Char('.'),
                QString(),
                QStringLiteral("      Solicitamos entrar em contato com  nossa empresa no prazo de 10(dez) dias, a "
                               "contar da data de ")
                    + DataPorExtenso(d.inicio)
                    + QStringLiteral(", de posse da Carteira de Trabalho e Atestado Médico Demissional, para "
                                     "definirmos LOCAL e HORÁRIO."),
                QString(),
                QStringLiteral("Local previsto para acerto de contas:"),
                d.local.linha1,
                d.local.linha2};
    return {artigo
                + QStringLiteral("  CLT, fica V.Sª avisado(a) que será dispensado(a) por não serem mais necessários "
                                 "seus serviços nesta Empresa, devendo cumprir o Aviso Prévio que iniciará no dia ")
                + d.inicioDigitado + QStringLiteral(" e terminará em ") + d.fimDigitado
                + QStringLiteral(". Durante este período sua jornada diária de trabalho será reduzida em DUAS horas ou "
                                 "deixar de trabalhar durante 7(sete) dias, conforme opção."),
            QString(),
            QStringLiteral("      Notificamos que o mesmo deverá apresentar a Carteira Profissional e o Atestado Medico "
                           "Demissional para cumprimento das formalidades exigidas em Lei."),
            QString(),
            QStringLiteral("      Solicitamos seu comparecimento dia ") + DataPorExtenso(d.acerto)
                + QStringLiteral(" de posse da Carteira de Trabalho e Atestado Médico Demissional, no local abaixo:"),
            d.local.linha1,
            d.local.linha2};
}

ReportDocument documentoAvisoPrevio(const DadosAvisoPrevio &d)
{
    ReportDocument doc;
    doc.newPage();
    via(doc, d, 20);
    doc.line({20, 561}, {774, 561}, 1, true);
    via(doc, d, 575);
    return doc;
}

} // namespace kx::payroll
