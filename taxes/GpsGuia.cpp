#include "taxes/GpsGuia.h"

#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "platform/print/TextPrintJob.h"
#include "platform/report/ReportDocument.h"
#include "platform/sys/ProgramFolder.h"

#include <QFileInfo>
#include <QImage>

namespace kx::taxes {

namespace {

qint64 outrosGuia(const CamposGuia &c)
{
    return c.outVr1 + c.outVr2 + c.outEnt + c.multa + c.juros;
}

// Padded with blanks and cut: "first n of" a text.
QString primeiros(const QString &texto, int n)
{
    return texto.leftJustified(n, QLatin1Char(' '), true);
}

} // namespace

QString competenciaImpressa(const QString &cp, int tipo)
{
    const QString texto = cp.trimmed();
    if (tipo == DecimoTerceiro && texto.left(2) == QLatin1String("12"))
        return QStringLiteral("13/") + texto.mid(3);
    return texto;
}

double campo6(const CamposGuia &c)
{
    return deMoeda(c.vrInssRet - c.compRest);
}

double campo10(const CamposGuia &c)
{
    return deMoeda(c.multa + c.juros);
}

QString codigoOutrasEntidades(qint64 total, qint64 outrasEntidades, const QString &documento, const QString &codigo)
{
    if (total != outrasEntidades)
        return codigo;
    switch (documento.trimmed().size()) {
    case 18:
        return QStringLiteral("2119");
    case 16:
        return QStringLiteral("2216");
    default:
        return codigo;
    }
}

// The INSS after retention is counted once: adding the INSS before retention
// as well, whenever the two differ, would pay the retained month twice.
qint64 totalCampo7(const CamposGuia &c)
{
    return c.vrInssRet + outrosGuia(c) - c.compRest;
}

TotalCodigo totalCampo9(const CamposGuia &c, const EmpresaGps &empresa)
{
    const qint64 total = totalCampo7(c);
    if (total < 0 && c.outEnt > 0)
        return {outrosGuia(c), QStringLiteral("2119")};
    QString codigo = empresa.codGps;
    if (codigo.isEmpty())
        codigo = empresa.codTrib == QLatin1String("Y") ? QStringLiteral("2003") : QStringLiteral("2100");
    return {total, codigo};
}

CalculoPessoa calculaPessoa(const QList<LinhaPessoa> &linhas, const QHash<QString, ItemGps> &itens, const QString &cat,
                            const EmpresaGps &empresa, const TaxasFpas &fpas, bool calculaEmpresa)
{
    CalculoPessoa p;
    const QString categoria = cat.trimmed();
    // Compared as text, as the register keeps it: "701" to "779" are self-employed.
    const bool autonomo = categoria > QLatin1String("700") && categoria < QLatin1String("780");
    for (const LinhaPessoa &l : linhas) {
        p.temLinhas = true;
        const auto item = itens.constFind(l.codch.trimmed());
        if (item == itens.cend())
            continue;
        if (item->inss == QLatin1String("S") && autonomo && l.tipo.trimmed() != QLatin1String("D"))
            p.baseAutonomos += l.valor;
        if (item->gprov == QLatin1String("IN") || item->gprov == QLatin1String("IA"))
            p.segurado += l.valor;
    }
    if (fpas.encontrado && calculaEmpresa)
        p.parteEmpresa = RoundHalfEven(p.baseAutonomos * fpas.percEmp / 100, 2);
    if (empresa.perDesfol > 99)
        p.parteEmpresa = 0;
    return p;
}

// ---------------------------------------------------------------------------
// "Contínuo"

namespace {

constexpr int ColunasContinuo = 96;

void poe(kx::print::TextPrintJob &job, int linha, int coluna, const QString &texto)
{
    const QString cabe = texto.left(ColunasContinuo - coluna + 1);
    if (!cabe.isEmpty())
        job.print(linha, coluna, cabe);
}

void valorContinuo(kx::print::TextPrintJob &job, int linha, double valor)
{
    poe(job, linha, 68, FormatStr(QStringLiteral("%18s"), FormatFloat(QStringLiteral("###,###,###,##0.00;;0.00"), valor)));
}

} // namespace

void escreveGpsContinuo(kx::print::TextPrintJob &job, const GuiaGps &g)
{
    job.setLinesPerPage(24);
    job.setColumns(ColunasContinuo);
    job.setCharsPerInch(12);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("GPS"));
    job.open();
    const bool tomador = g.tomador == TomadorGuia::Marcado;
    poe(job, 1, 79, g.codigo);
    poe(job, 3, 72, g.competencia);
    poe(job, 5, 67, g.identificador);
    poe(job, 7, 31, g.fone);
    valorContinuo(job, 7, g.campo6);
    poe(job, 8, 5, g.nome);
    poe(job, 9, 5, g.endereco);
    poe(job, 9, 47, g.descricao7);
    valorContinuo(job, 9, g.valor7);
    poe(job, 10, 5, g.bairro);
    poe(job, 11, 5, g.cidade + QLatin1Char('-') + g.estado);
    poe(job, 11, 47, g.descricao8);
    valorContinuo(job, 11, g.valor8);
    if (tomador)
        poe(job, 12, 5, g.razaoTomador);
    valorContinuo(job, 13, g.valor9);
    valorContinuo(job, 15, g.campo10);
    valorContinuo(job, 17, g.total);
    poe(job, 18, 34, QStringLiteral("VENC: ") + g.vencimento.left(10));
    poe(job, 19, 5, g.observacao);
    if (tomador)
        poe(job, 20, 34, QStringLiteral("Tomador : ") + g.codTomador.trimmed());
}

// ---------------------------------------------------------------------------
// "Avulso Editor"

namespace {

QString valorAvulso(double valor)
{
    return NumberField(valor, 16, 18);
}

QString regra()
{
    return QLatin1Char('|') + Replica(QLatin1Char('-'), 69) + QLatin1Char('|') + Replica(QLatin1Char('-'), 39) +
           QLatin1Char('|') + Replica(QLatin1Char('-'), 20) + QLatin1Char('|');
}

QString moldura()
{
    return QLatin1Char('|') + Brancos(69) + QLatin1Char('|') + Brancos(60) + QLatin1Char('|');
}

QString linhaTomador(const GuiaGps &g, const QString &texto)
{
    switch (g.tomador) {
    case TomadorGuia::Nenhum:
        return QLatin1Char('|') + Brancos(130) + QLatin1Char('|');
    case TomadorGuia::Marcado:
        return QStringLiteral("| ") + primeiros(texto, 67) + QStringLiteral(" |") + Brancos(60) + QLatin1Char('|');
    case TomadorGuia::NaoMarcado:
        break;
    }
    return moldura();
}

QStringList linhasAvulso(const GuiaGps &g)
{
    QStringList l;
    l << QStringLiteral(" ");
    l << QStringLiteral("Autorizamos ao banco:______________________________, agencia no.:____________(Nome):"
                        "___________________________, a proceder debito ");
    l << QStringLiteral("na Conta Corrente no.:___________________________, do valor total desta GPS, indicado no "
                        "campo 11, para quitacao desta.            ");
    l << QString();
    l << Replica(QLatin1Char('-'), 132);
    l << QStringLiteral("|         MINISTERIO DA PREVIDENCIA SOCIAL - MPS                      |                    "
                        "                   |                    |");
    l << primeiros(QStringLiteral("|      INSTITUTO NACIONAL DE SEGURO SOCIAL - INSS                     | 03 - Codigo "
                                  "de Pagamento              |       ") + g.codigo, 130) + QStringLiteral(" |");
    l << QStringLiteral("|      SECRETARIA DA RECEITA PREVIDENCIARIA - SRP                     |-------------------"
                        "--------------------|--------------------|");
    l << primeiros(QStringLiteral("|      GUIA DA PREVIDENCIA SOCIAL  - GPS                              | 04 - Competencia"
                                  "                      |      ") + g.competencia, 130) + QStringLiteral(" |");
    l << regra();
    l << primeiros(QStringLiteral("| 01 - Nome ou Razao Social / Fone / Endereco                         | 05 - "
                                  "Identificacao                    | ") + g.identificador, 130) + QStringLiteral(" |");
    l << QStringLiteral("|      ") + primeiros(g.nome + QStringLiteral("  ") + primeiros(g.fone, 13), 62) +
             QStringLiteral(" | --------------------------------------|--------------------|");
    l << QStringLiteral("|      ") + primeiros(g.endereco, 62) + QStringLiteral(" | 06 - Valor do INSS                    | ") +
             valorAvulso(g.campo6) + QStringLiteral(" |");
    l << QStringLiteral("|      ") + primeiros(g.bairro + QStringLiteral(" - ") + g.cidade + QStringLiteral(" - ") + g.estado, 62) +
             QStringLiteral(" |---------------------------------------|--------------------|");
    l << QStringLiteral("|---------------------------------------------------------------------| 07 - ") +
             primeiros(g.descricao7, 32) + QStringLiteral(" | ") + valorAvulso(g.valor7) + QStringLiteral(" |");
    l << QStringLiteral("| 02 - VENCIMENTO             |                                       |-------------------"
                        "--------------------|--------------------|");
    l << QStringLiteral("| (Uso Exclusivo do INSS)     |                                       | 08 - ") +
             primeiros(g.descricao8, 32) + QStringLiteral(" | ") + valorAvulso(g.valor8) + QStringLiteral(" |");
    l << regra();
    l << QStringLiteral("| ATENCAO: E vedada a utilizacao de GPS para recolhimento de  receita | 09 - Valor de Outras "
                        "Entidades        | ") + valorAvulso(g.valor9) + QStringLiteral(" |");
    l << QStringLiteral("| de valor inferior ao estipulado em resolucao publicada  pelo  INSS. |-------------------"
                        "--------------------|--------------------|");
    l << QStringLiteral("| A receita que resultar valor inferior, devera ser adicionada a con- | 10 - ATM / Multa / "
                        "Juros              | ") + valorAvulso(g.campo10) + QStringLiteral(" |");
    l << QStringLiteral("| tribuicao ou importancia correspondente nos meses subsequentes, ate |-------------------"
                        "--------------------|--------------------|");
    l << QStringLiteral("| que o total seja igual ou superior ao valor minimo fixado.          | 11 - T O T A L     "
                        "                   | ") + valorAvulso(g.total) + QStringLiteral(" |");
    l << regra();
    l << QStringLiteral("| ") + primeiros(QStringLiteral("Data de Vencimento: ") + g.vencimento, 67) +
             QStringLiteral(" | 12 - Autenticacao Bancaria                                 |");
    l << moldura();
    l << QStringLiteral("| ") + primeiros(g.observacao, 67) +
             QStringLiteral(" |                                                            |");
    l << linhaTomador(g, QStringLiteral("Tomador : ") + g.codTomador);
    l << linhaTomador(g, Brancos(10) + g.razaoTomador);
    return l;
}

void slipAvulso(kx::print::TextPrintJob &job, int primeiraLinha, const QStringList &linhas)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (!linhas[i].isEmpty())
            job.print(primeiraLinha + i, 1, QStringLiteral("  ") + linhas[i]);
}

} // namespace

void escreveGpsAvulso(kx::print::TextPrintJob &job, const GuiaGps &g)
{
    job.setLinesPerPage(66);
    job.setColumns(160);
    job.setCharsPerInch(20);
    job.setLinesPerInch(6);
    job.setFoldAccents(true);
    job.setTitle(QStringLiteral("GPS"));
    job.open();
    const QStringList linhas = linhasAvulso(g);
    slipAvulso(job, 1, linhas);
    // The cut line stands at half the page; the second slip two lines below.
    const int corte = job.linesPerPage() / 2;
    job.print(corte, 1, QStringLiteral("  >") + QString(QStringLiteral(" -")).repeated(64) + QStringLiteral(" <"));
    slipAvulso(job, corte + 2, linhas);
}

// ---------------------------------------------------------------------------
// "Avulso c/Logotipo"

QString arquivoLogoGps()
{
    for (const char *nome : {"LogoGps.png", "LogoGps.bmp", "LogoGps.jpg"}) {
        const QString caminho = kx::sys::programFile(QLatin1String(nome));
        if (QFileInfo::exists(caminho))
            return caminho;
    }
    return {};
}

namespace {

using kx::report::ReportDocument;
using kx::report::ReportFont;
using kx::report::TextAlign;

ReportFont fonte(int altura, bool negrito = false)
{
    ReportFont f;
    f.height = altura;
    f.bold = negrito;
    return f;
}

QString valorA4(double valor)
{
    return NumberField(valor, 12, 14);
}

// Fields 7, 8 and 10 leave their boxes empty unless they hold something.
QString valorSeHouver(double valor)
{
    return valor > 0 ? valorA4(valor) : QString();
}

// One copy; dy moves it down the page. The lower copy's few positions that
// differ from the upper's by other than 568 points are given as they are.
void copiaA4(ReportDocument &doc, const GuiaGps &g, double dy, bool inferior, const QImage &logo)
{
    const ReportFont fixo = fonte(11);
    const ReportFont preenchido = fonte(11, true);
    const ReportFont pequeno = fonte(8);
    auto t = [&](double x, double y, const QString &texto, const ReportFont &f) { doc.text(x, y + dy, texto, f); };
    auto direita = [&](double y, const QString &texto, double fim = 738) {
        if (!texto.isEmpty())
            doc.text(fim, y + dy, texto, preenchido, TextAlign::Right);
    };

    if (!logo.isNull()) {
        const QRectF caixa(64, 83 + dy, 116, 91);
        doc.image(QRectF(caixa.center().x() - 109.0 / 2, caixa.center().y() - 73.0 / 2, 109, 73), logo);
    }
    t(239, 93, QStringLiteral("MINISTÉRIO DA PREVIDÊNCIA SOCIAL - MPS"), fixo);
    t(215, 105, QStringLiteral("INSTITUTO NACIONAL DO SEGURO SOCIAL - INSS "), fixo);
    t(inferior ? 215 : 216, 117, QStringLiteral("SECRETARIA DA RECEITA PREVIDENCIÁRIA - SRP"), fixo);
    doc.text(inferior ? 216 : 217, inferior ? 714 : 145, QStringLiteral("GUIA DA PREVIDÊNCIA SOCIAL - GPS"), fonte(13, true));
    t(514, 78, QStringLiteral("3 - CÓDIGO DE "), fixo);
    t(514, 91, QStringLiteral("PAGAMENTO"), fixo);
    t(514, 120, QStringLiteral("4 - COMPETÊNCIA"), fixo);
    t(514, 159, QStringLiteral("5 - IDENTIFICADOR"), fixo);
    t(514, 191, QStringLiteral("6 - VALOR DO INSS"), fixo);
    t(514, 225, QStringLiteral("7 - ") + g.descricao7, fixo);
    t(514, 258, QStringLiteral("8 - ") + g.descricao8, fixo);
    t(514, 286, QStringLiteral("9 - VALOR OUTRAS"), fixo);
    t(514, 299, QStringLiteral("ENTIDADES"), fixo);
    t(514, 319, QStringLiteral("10 - ATM/MULTA E"), fixo);
    t(514, 332, QStringLiteral("JUROS"), fixo);
    t(514, 359, QStringLiteral("11 - TOTAL"), fixo);
    t(61, 188, QStringLiteral("1 - NOME OURAZÃO SOCIAL / FONE / ENDEREÇO"), pequeno);
    t(74, 200, QStringLiteral("CPF/CNPJ :"), fixo);
    const double x = inferior ? -1 : 0; // the lower copy's data stand one point to the left
    t(132 + x, 200, g.cpfCnpj, preenchido);
    t(74 + x, 216, g.nome, preenchido);
    t(75 + x, 232, g.endereco, preenchido);
    t(75 + x, 249, g.bairro, preenchido);
    t(227 + x, 249, g.cidade, preenchido);
    doc.text(inferior ? 349 : 382, (inferior ? 816 : 248), g.estado, preenchido);
    t(437 + x, 247, g.cep, preenchido);
    t(75 + x, 266, QStringLiteral("FONE :"), fixo);
    t(115 + x, 266, g.fone, preenchido);
    t(61, 284, QStringLiteral("2 - VENCIMENTO"), pequeno);
    t(61, 298, QStringLiteral("(Uso exclusivo INSS)"), pequeno);
    if (!g.vencimento.isEmpty())
        doc.text(377, 292 + dy, g.vencimento, fonte(13, true), TextAlign::Right);
    const ReportFont aviso = fonte(9);
    t(60, 324, QStringLiteral("ATENÇÃO: É vedada a utilização de GPS para recolhimento de receita de valor inferior ao "
                              "estipulado em"), aviso);
    t(60, 338, QStringLiteral("Resolução publicada pelo INSS. A receita que resultar valor inferior deverá ser "
                              "adicionada à contribuição"), aviso);
    t(60, 351, QStringLiteral("ou importância correspondente nos meses subseqüentes, até que o total seja igual ou "
                              "superior ao valor"), aviso);
    t(60, 364, QStringLiteral("mínimo fixado. "), aviso);
    t(59, 385, g.observacao, fonte(13, true));
    t(626, 388, QStringLiteral("12 - AUTENTICAÇÃO MECÂNICA"), pequeno);
    direita(87, g.codigo, 716);
    direita(120, g.competencia, 708);
    direita(157, g.identificador, 740);
    direita(189, valorA4(g.campo6));
    direita(224, valorSeHouver(g.valor7));
    direita(259, valorSeHouver(g.valor8));
    direita(292, valorA4(g.valor9), 739);
    direita(325, valorSeHouver(g.campo10));
    direita(357, valorA4(g.total));

    // The boxes.
    doc.box(QRectF(57, 76 + dy, 754 - 57, 451 - 76));
    for (double y : {179.0, 282.0, 315.0, 383.0, 451.0})
        doc.line(QPointF(57, y + dy), QPointF(754, y + dy));
    doc.line(QPointF(510, 77 + dy), QPointF(510, 384 + dy));
    doc.line(QPointF(623, 76 + dy), QPointF(623, 384 + dy));
    for (double y : {110.0, 144.0, 214.0, 248.0, 349.0})
        doc.line(QPointF(510, y + dy), QPointF(755, y + dy));
    doc.line(QPointF(208, 282 + dy), QPointF(208, 316 + dy));
}

} // namespace

void escreveGpsA4(ReportDocument &doc, const GuiaGps &g)
{
    doc.newPage();
    const QString arquivo = arquivoLogoGps();
    const QImage logo = arquivo.isEmpty() ? QImage() : QImage(arquivo);
    copiaA4(doc, g, 0, false, logo);
    doc.text(57, 559, QStringLiteral(">") + QString(QStringLiteral(" -")).repeated(64) + QStringLiteral(" <"), fonte(11));
    copiaA4(doc, g, 568, true, logo);
}

} // namespace kx::taxes
