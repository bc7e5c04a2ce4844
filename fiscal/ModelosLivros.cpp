#include "fiscal/ModelosLivros.h"

#include "platform/print/TextPrintJob.h"

namespace kx::fiscal {

namespace {

constexpr int LarguraModelo = 157;

struct Marcador
{
    QString texto;
    QList<int> colunas; // tested in this order, from 1
};

// The first column of the list where the line holds the placeholder gets
// the value instead.
QString troca(const QString &linha, const Marcador &m, const QString &valor)
{
    for (int coluna : m.colunas) {
        if (linha.mid(coluna - 1, m.texto.size()) == m.texto)
            return (linha.left(coluna - 1) + valor + linha.mid(coluna - 1 + m.texto.size())).left(LarguraModelo);
    }
    return linha;
}

// The model a line opens, from its columns 94 to 97; empty for none.
QString modeloDaLinha(const QString &linha)
{
    const QString tag = linha.mid(93, 4);
    for (const char *t : {"P1  ", "P2  ", "P1/A", "P2/A"})
        if (tag == QLatin1String(t))
            return tag;
    return {};
}

bool deOutroModelo(const QString &linha, Modelos modelos)
{
    const QString tag = modeloDaLinha(linha);
    if (tag.isEmpty())
        return false;
    const bool comA = tag.endsWith(QLatin1String("/A"));
    return modelos == Modelos::P1P2 ? comA : !comA;
}

} // namespace

QString preencheModelo(const QString &linha, const EmpresaModelo &e)
{
    static const Marcador nome{QStringLiteral("MODELO DE LIVROS FISCAIS") + QString(24, QLatin1Char(' ')),
                               {14, 16, 22, 20, 28}};
    static const Marcador inscricao{QStringLiteral("000.000.00-0") + QString(6, QLatin1Char(' ')),
                                    {36, 43, 87, 128, 92}};
    static const Marcador cnpj{QStringLiteral("00.000.000/0000-00"), {61, 68, 114, 80}};
    QString r = troca(linha, nome, e.razaoSocial.trimmed().left(48));
    r = troca(r, inscricao, e.inscricaoEstadual.trimmed().left(18));
    return troca(r, cnpj, e.cpfCnpj.trimmed().left(18));
}

void escreveModelosLivros(kx::print::TextPrintJob &job, const QStringList &linhas, Modelos modelos,
                          const EmpresaModelo &empresa, int vias)
{
    job.setLinesPerPage(66);
    job.setColumns(160);
    job.setLinesPerInch(6);
    job.setCharsPerInch(20);
    job.setFoldAccents(true);
    job.open();

    // A page is started only for a line that goes on it, so that a closing
    // "*" leaves no blank sheet behind.
    bool paginaUsada = false, novaPagina = false;
    for (int via = 1; via <= vias; ++via) {
        novaPagina = paginaUsada;
        int linhaPagina = 1;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            // A section of the other models is dropped up to and including
            // the "*" that ends it; the line after it is tested again, so that
            // two such sections in a row both go.
            while (i < linhas.size() && deOutroModelo(linhas.at(i), modelos)) {
                while (i < linhas.size() && !linhas.at(i).startsWith(QLatin1Char('*')))
                    ++i;
                ++i;
            }
            if (i >= linhas.size())
                break;
            const QString &linha = linhas.at(i);
            if (linha.startsWith(QLatin1Char('*'))) {
                novaPagina = paginaUsada;
                linhaPagina = 1;
                continue;
            }
            if (novaPagina) {
                job.newPage();
                novaPagina = false;
            }
            // Lines past the page's end stay on its last line rather than fail.
            job.print(qMin(linhaPagina, job.linesPerPage()), 1, preencheModelo(linha, empresa));
            paginaUsada = true;
            ++linhaPagina;
        }
    }
}

void escreveModeloControleEstoque(kx::print::TextPrintJob &job, const EmpresaModelo &e, const QString &pagina,
                                  const QString &inicio, const QString &fim)
{
    job.setLinesPerPage(88);
    job.setColumns(160);
    job.setLinesPerInch(8);
    job.setCharsPerInch(20);
    job.setMode(kx::print::PrinterMode::Graphic);
    job.setFoldAccents(true);
    job.open();

    job.box(1, 2, 8, 159);
    job.box(8, 2, 13, 159);
    job.verticalRule(126, 1, 8);
    job.horizontalRule(3, 126, 159);
    job.horizontalRule(10, 2, 112);
    for (int c : {41, 61, 112, 126})
        job.verticalRule(c, 8, 13);
    for (int c : {12, 23, 32, 47, 67, 73, 86, 99})
        job.verticalRule(c, 10, 13);

    struct Texto
    {
        int linha, coluna;
        QString texto;
    };
    const QList<Texto> textos = {
        {2, 113, QStringLiteral("Pág.: ") + pagina},
        {2, 129, QStringLiteral("CÓDIGO DE ENTRADAS E SAÍDAS")},
        {4, 129, QStringLiteral("1. NO PRÓPRIO ESTABELECIMENTO")},
        {5, 129, QStringLiteral("2. EM OUTRO ESTABELECIMENTO")},
        {6, 129, QStringLiteral("3. DIVERSAS")},
        {4, 5, QStringLiteral("EMPRESA: ") + e.razaoSocial.trimmed()},
        {4, 81, QStringLiteral("CNPJ: ") + e.cpfCnpj.trimmed()},
        {5, 5, QStringLiteral("INSC. EST.: ") + e.inscricaoEstadual.trimmed()},
        {5, 81, QStringLiteral("MÊS OU PERÍODO/ANO: ") + inicio + QStringLiteral(" a ") + fim},
        {6, 5, QStringLiteral("PRODUTO: XXXXXXXXXXXXXXXXXXXX")},
        {7, 5, QStringLiteral("CLASSIFICAÇÃO FISCAL: XXXXX")},
        {7, 81, QStringLiteral("UNIDADE: XX")},
        {9, 18, QStringLiteral("DOCUMENTO")},
        {9, 47, QStringLiteral("LANÇAMENTO")},
        {9, 81, QStringLiteral("ENTRADAS E SAÍDAS")},
        {11, 15, QStringLiteral("SÉRIE")},
        {11, 49, QStringLiteral("CODIFICAÇÃO")},
        {11, 69, QStringLiteral("CÓD")},
        {16, 64, QStringLiteral("E")},
        {16, 77, QStringLiteral("9999")},
        {17, 27, QStringLiteral("SUBTOTAL -->")},
        {17, 44, QStringLiteral("99")},
        {17, 64, QStringLiteral("S")},
        {17, 77, QStringLiteral("9999")},
        {17, 116, QStringLiteral("9999")},
        {18, 2, QString(158, QLatin1Char('-'))},
        {20, 64, QStringLiteral("E")},
        {20, 77, QStringLiteral("9999")},
        {21, 19, QStringLiteral("TOTAL DO PERÍODO -->")},
        {21, 64, QStringLiteral("S")},
        {21, 77, QStringLiteral("9999")},
        {21, 116, QStringLiteral("9999")},
    };
    job.printBold(2, 5, QStringLiteral("LIVRO REGISTRO DE CONTROLE DA PRODUÇÃO E DO ESTOQUE"));
    for (const Texto &t : textos)
        job.print(t.linha, t.coluna, t.texto);
    const int colunas12[] = {4, 14, 25, 35, 43, 51, 63, 69, 75, 91, 104, 116, 137};
    const char *titulos12[] = {"ESPÉCIE", "SUBSÉRIE", "NÚMERO", "DATA", "DIA", "FISCAL", "E/S",
                               "(a)",     "QUANTIDADE", "VALOR", "IPI", "ESTOQUE", "OBSERVAÇÕES"};
    for (int k = 0; k < 13; ++k)
        job.print(12, colunas12[k], QString::fromUtf8(titulos12[k]));
    const int colunas14[] = {4, 15, 26, 34, 44, 52, 64, 70, 77, 84, 98, 116};
    const char *exemplo[] = {"XXXXX", "XXX", "999", "99/9999", "99", "9.999", "E", "9", "9999", "       0,00",
                             "         0,00", "9999"};
    for (int k = 0; k < 12; ++k)
        job.print(14, colunas14[k], QString::fromLatin1(exemplo[k]));
    // Row 15 repeats row 14 up to column 98, with "S" in place of "E".
    for (int k = 0; k < 11; ++k)
        job.print(15, colunas14[k], k == 6 ? QStringLiteral("S") : QString::fromLatin1(exemplo[k]));
}

} // namespace kx::fiscal
