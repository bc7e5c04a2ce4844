#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/SafetyReceipt.h"
#include "payroll/documents/WarningLetter.h"
#include "payroll/documents/WorkCardReceipt.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;
using pagina::caixa;

namespace {

const QString NomeLongo = QStringLiteral("MARIA APARECIDA DOS SANTOS FIGUEIREDO DE ALBUQUERQUE CAVALCANTI FONSEC"); // 70

Ficha empresa()
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SÃO JOÃO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("CIDADE"), QStringLiteral(" São Paulo ")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha empregado(const QString &nome, const QDate &admissao, const QString &nctps, const QString &sctps,
                const QString &ectps = QStringLiteral("SP"), const QString &cargo = QStringLiteral("PADEIRO"))
{
    return Ficha({{QStringLiteral("EMPREGADO"), nome},
                  {QStringLiteral("ADMISSAO"), admissao},
                  {QStringLiteral("NCTPS"), nctps},
                  {QStringLiteral("SCTPS"), sctps},
                  {QStringLiteral("ECTPS"), ectps},
                  {QStringLiteral("CARGO"), cargo}});
}

// The run as the forms make it, its hand-over text.
QString roda(DocumentoTexto &doc, const QList<Ficha> &empregados)
{
    TextPrintJob job;
    doc.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    escreveDocumentos(job, doc, empregados, empresa());
    return job.plainText();
}

// --- warning letter: margin 2, box 93 -------------------------------------------

QMap<int, QString> carta(const QString &nome, const QString &ctps, const QStringList &ocorrencias,
                         const QString &localData)
{
    auto c = [](int l, pagina::Textos t) { return std::pair{l, caixa(2, 93, t)}; };
    auto s = [](int l, pagina::Textos t = {}) { return std::pair{l, caixa(2, 93, t, QLatin1Char('-'))}; };
    const QString linha40(40, QLatin1Char('_'));
    QMap<int, QString> p;
    for (int l = 3; l <= 73; ++l)
        p[l] = caixa(2, 93, {});
    p[2] = p[74] = pagina::regra(2, 93);
    for (const auto &[l, t] : {c(3, {{12, QStringLiteral("A D V E R T E N C I A")}}), s(4), s(6),
                               c(7, {{4, QStringLiteral("Empresa")}, {67, QStringLiteral("| CNPJ/CEI")}}),
                               c(9, {{3, QStringLiteral("PADARIA SAO JOAO LTDA")}, {67, QStringLiteral("| 11.222.333/0001-81")}}),
                               s(10, {{67, QStringLiteral("|")}}),
                               c(11, {{4, QStringLiteral("Nome do Segurado")}, {67, QStringLiteral("| Cart. Prof. / Serie")}}),
                               c(13, {{3, nome.left(64)}, {67, QStringLiteral("| ") + ctps}}), s(14), s(16),
                               c(18, {{8, QStringLiteral("Fica o empregado submetido a uma pena de:")}}),
                               c(20, {{4, QStringLiteral("|__| Advertencia Disciplinar")}}),
                               c(22, {{4, QStringLiteral("|__| Suspensao Disciplinar")}}),
                               c(24, {{4, QStringLiteral("Em razao da seguinte ocorrencia:")}}),
                               c(26, {{4, ocorrencias.value(0)}}), c(28, {{4, ocorrencias.value(1)}}),
                               c(30, {{4, ocorrencias.value(2)}}),
                               c(32, {{9, QStringLiteral("Esclarecemos, tambem, que a repeticao de procedimentos como este podera ser consi-")}}),
                               c(34, {{4, QStringLiteral("derado como ato faltoso, passivel de dispensa por justa causa.")}}),
                               c(36, {{9, QStringLiteral("Solicitamos-lhe observar as normas reguladoras da relacao de emprego,  para que no")}}),
                               c(38, {{4, QStringLiteral("futuro, nao tenhamos de tomar medidas que nos facultam a legislacao vigente.")}}),
                               c(40, {{9, QStringLiteral("Favor dar Ciente na copia deste.")}}), s(42), s(44),
                               c(46, {{33, localData}}), c(50, {{4, linha40}}),
                               c(51, {{4, QStringLiteral("PADARIA SAO JOAO LTDA")}}), s(52), s(54),
                               c(56, {{4, QStringLiteral("Ciente em")}, {16, QStringLiteral("____/____/_______")}}),
                               c(60, {{4, linha40}}), c(61, {{4, nome}}), c(65, {{4, linha40}}),
                               c(66, {{4, QStringLiteral("Testemunha 1")}}), c(70, {{4, linha40}}),
                               c(71, {{4, QStringLiteral("Testemunha 2")}})})
        p[l] = t;
    return p;
}

} // namespace

TEST(WarningLetter, TwoEmployeesEachOnLines2To74OfTheirPage)
{
    CartaAdvertencia doc;
    const QString motivo = QStringLiteral("Faltou ao servico nos dias 02, 03 e 04 sem justificativa e sem aviso previo ao seu encarregado."); // 95
    ASSERT_EQ(motivo.size(), 95);
    doc.ocorrencia1 = motivo;
    doc.ocorrencia3 = QStringLiteral("Reincidência.");
    doc.emissao = QDate(2025, 1, 31);
    const QString texto = roda(doc, {empregado(NomeLongo, QDate(2023, 2, 1), QStringLiteral(" 1234567 "), QStringLiteral("00123")),
                                     empregado(QStringLiteral("JOSÉ LIMA"), QDate(2024, 6, 15), QStringLiteral("7654321"),
                                               QStringLiteral("00999"))});
    const QString data = QStringLiteral("Sao Paulo - SP, 31 de Janeiro de 2025");
    const QString esperado = pagina::texto(
        {carta(NomeLongo, QStringLiteral("1234567/00123"), {motivo.left(89), QString(), QStringLiteral("Reincidencia.")}, data),
         carta(QStringLiteral("JOSE LIMA"), QStringLiteral("7654321/00999"), {motivo.left(89), QString(), QStringLiteral("Reincidencia.")},
               data)},
        88);
    EXPECT_EQ(texto, esperado);
    // the long name: 64 characters in the header, whole over the signature
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.at(12).mid(4, 64), NomeLongo.left(64));
    EXPECT_EQ(linhas.at(12).at(68), QLatin1Char('|'));
    EXPECT_EQ(linhas.at(60).mid(5, 70), NomeLongo);
    EXPECT_EQ(linhas.at(25).size(), 95); // the reason cut at box column 92, closed in 93
}

// --- safety-equipment receipt: margin 5, box 84, copies 42 lines apart ---------

namespace {

void recibo(QMap<int, QString> &p, int s, const QString &nome, const QString &admissao, const QString &localData)
{
    auto c = [](pagina::Textos t) { return caixa(5, 84, t); };
    for (int l = s + 1; l <= s + 36; ++l)
        p[l] = c({});
    p[s] = p[s + 37] = pagina::regra(5, 84);
    p[s + 1] = c({{4, QStringLiteral("RECIBO DE ENTREGA DE EQUIPAMENTOS DE SEGURANCA")}});
    p[s + 3] = c({{8, QStringLiteral("Eu, ") + nome + QStringLiteral(", Admitido em ") + admissao + QLatin1Char(',')}});
    p[s + 4] = c({{3, QStringLiteral("ocupando o cargo de PADEIRO, CTPS no. 1234567-00123-SP,")}});
    p[s + 5] = c({{3, QStringLiteral("recebi da empresa PADARIA SAO JOAO LTDA,")}});
    p[s + 6] = c({{3, QStringLiteral("o uniforme abaixo discriminado, conforme determina a NR.18 (item 18.37.3),  para")}});
    p[s + 7] = c({{3, QStringLiteral("utilizacao exclusiva a servico da empresa, comprometendo-me a zelar pelo seu bom")}});
    p[s + 8] = c({{3, QStringLiteral("uso e sua inteira conservacao, estando ciente de que e proibido  modificacao  na")}});
    p[s + 9] = c({{3, QStringLiteral("sua forma original.")}});
    p[s + 11] = c({{8, QStringLiteral("No caso de rescisao  de  contrato,  torna-se  obrigatoria  a  devolucao  do")}});
    p[s + 12] = c({{3, QStringLiteral("uniforme devidamente limpo, nao havendo devolucao, sera cobrado o valor do custo")}});
    p[s + 13] = c({{3, QStringLiteral("deste(s) uniforme(s).")}});
    p[s + 15] = c({{3, QStringLiteral("EQUIPAMENTO -------------- QTDE  CA No    EQUIPAMENTO ------------- QTDE  CA No")}});
    p[s + 17] = c({{3, QStringLiteral("UNIFORME(CALCA/CAMISA)...:|____| _____    CAMISA MANGA COMPRIDA...:|____| _____")}});
    p[s + 19] = c({{3, QStringLiteral("CAPACETE.................:|____| _____    PAR DE BOTINAS..........:|____| _____")}});
    p[s + 21] = c({{3, QStringLiteral("PAR DE LUVAS.............:|____| _____    PROTETOR AURICULAR......:|____| _____")}});
    p[s + 23] = c({{3, QStringLiteral("OCULOS...................:|____| _____    AVENTAL.................:|____| _____")}});
    p[s + 25] = c({{3, QStringLiteral("PERNEIRA.................:|____| _____    MASCARAS................:|____| _____")}});
    p[s + 27] = c({{3, QStringLiteral("BLUSAO...................:|____| _____    LENTES P/ MASCARA.......:|____| _____")}});
    p[s + 29] = c({{3, QStringLiteral("CRACHA...................:|____| _____    ........................:|____| _____")}});
    p[s + 32] = c({{28, localData}});
    p[s + 35] = c({{3, QString(39, QLatin1Char('_')) + QStringLiteral("  ") + QString(39, QLatin1Char('_'))}});
    p[s + 36] = c({{3, QStringLiteral("PADARIA SAO JOAO LTDA")}, {45, nome}});
}

const QString Corte = QStringLiteral("     >") + QStringLiteral("- ").repeated(41) + QLatin1Char('<');

} // namespace

TEST(SafetyReceipt, CopiesTwoToAPageWithTheCutLineBetween)
{
    const Ficha ana = empregado(QStringLiteral("ANA"), QDate(2023, 2, 1), QStringLiteral("1234567"), QStringLiteral("00123"));
    const QString fev = QStringLiteral("Sao Paulo - SP, 01 de Fevereiro de 2023");
    const struct {
        int vias;
        QList<QMap<int, QString>> paginas;
    } casos[] = {
        {1, {[&] { QMap<int, QString> p; recibo(p, 2, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev); return p; }()}},
        {2, {[&] {
             QMap<int, QString> p;
             recibo(p, 2, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev);
             p[42] = Corte;
             recibo(p, 44, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev);
             return p;
         }()}},
        {3, {[&] {
                 QMap<int, QString> p;
                 recibo(p, 2, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev);
                 p[42] = Corte;
                 recibo(p, 44, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev);
                 return p;
             }(),
             [&] { QMap<int, QString> p; recibo(p, 2, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), fev); return p; }()}},
    };
    for (const auto &c : casos) {
        ReciboEquipamento doc;
        doc.vias = c.vias;
        EXPECT_EQ(roda(doc, {ana}), pagina::texto(c.paginas, 88)) << c.vias;
    }
}

TEST(SafetyReceipt, EachReceiptCarriesItsOwnEmployeesAdmission)
{
    ReciboEquipamento doc;
    doc.vias = 1;
    const QString texto = roda(doc, {empregado(QStringLiteral("ANA"), QDate(2023, 2, 1), QStringLiteral("1234567"), QStringLiteral("00123")),
                                     empregado(QStringLiteral("BIA"), QDate(2024, 6, 15), QStringLiteral("1234567"), QStringLiteral("00123"))});
    QMap<int, QString> p1, p2;
    recibo(p1, 2, QStringLiteral("ANA"), QStringLiteral("01/02/2023"), QStringLiteral("Sao Paulo - SP, 01 de Fevereiro de 2023"));
    recibo(p2, 2, QStringLiteral("BIA"), QStringLiteral("15/06/2024"), QStringLiteral("Sao Paulo - SP, 15 de Junho de 2024"));
    EXPECT_EQ(texto, pagina::texto({p1, p2}, 88));
}

// --- work-card receipt: 66 lines, margin 4, box 88, one page per copy -----------

namespace {

QMap<int, QString> ctps(const QString &numero, const QString &serieUf, const QString &nome, const QString &localData)
{
    auto c = [](pagina::Textos t) { return caixa(4, 88, t); };
    auto s = [] { return caixa(4, 88, {}, QLatin1Char('-')); };
    const QString titulos =
        QStringLiteral("|---- CTPS No. ----+--- SERIE / UF ---+---------- NOME DO EMPREGADO -------------------|");
    const QString carteira = caixa(4, 88, {{5, numero.leftJustified(12, QLatin1Char(' '), true)}, {20, QStringLiteral("|")},
                                           {25, serieUf.leftJustified(10, QLatin1Char(' '), true)}, {39, QStringLiteral("|")},
                                           {41, nome.left(44)}},
                                   QLatin1Char(' '), 86);
    QMap<int, QString> p;
    for (int l = 5; l <= 59; ++l)
        if (l < 31 || l > 34)
            p[l] = c({});
    p[4] = p[30] = p[35] = p[60] = pagina::regra(4, 88);
    p[6] = c({{6, QStringLiteral("RECIBO DE ENTREGA DE CARTEIRA DE TRABALHO E PREVIDENCIA SOCIAL PARA ANOTACOES")}});
    p[8] = p[39] = c({{2, QString(86, QLatin1Char('='))}});
    p[9] = c({{13, QStringLiteral("(ARTIGO 29 DA LEI 5.452 - CLT ALTERADO PELO DECRETO No. 229 DE 28/02/1967)")}});
    p[11] = p[41] = QStringLiteral("    ") + titulos;
    p[12] = p[42] = c({{20, QStringLiteral("|")}, {39, QStringLiteral("|")}});
    p[13] = p[43] = carteira;
    p[14] = p[17] = p[44] = p[47] = s();
    p[16] = c({{3, QStringLiteral("Empresa: PADARIA SAO JOAO LTDA")}});
    p[18] = c({{10, QStringLiteral("Recebi a Carteira de Trabalho e  Previdencia  Social  acima,  para  anotacoes")}});
    p[19] = c({{3, QStringLiteral("necessarias e que sera devolvida dentro de 48 horas, de acordo com a Lei em vigor.")}});
    p[21] = c({{9, localData}});
    p[27] = p[57] = c({{28, QString(44, QLatin1Char('-'))}});
    p[28] = c({{28, QStringLiteral("PADARIA SAO JOAO LTDA")}});
    p[37] = c({{4, QStringLiteral("COMPROVANTE DE DEVOLUCAO DA CARTEIRA DE TRABALHO E PREVIDENCIA SOCIAL")}});
    p[46] = c({{3, QStringLiteral("Empresa: PADARIA SAO JOAO LTDA,")}});
    p[48] = c({{10, QStringLiteral("Recebi a Devolucao da Carteira de Trabalho e Previdencia Social acima, com as")}});
    p[49] = c({{3, QStringLiteral("respectivas anotacoes.")}});
    p[51] = c({{9, QStringLiteral("Sao Paulo - SP,  ____ de ______________________ de _______")}});
    p[58] = c({{38, nome}});
    return p;
}

} // namespace

TEST(WorkCardReceipt, TwoEmployeesTwoCopiesFourPagesAndTheSeriesCutToTen)
{
    ReciboCtps doc;
    doc.vias = 2;
    doc.emissao = QDate(2024, 3, 5);
    const QString texto = roda(doc, {empregado(NomeLongo, QDate(2023, 2, 1), QStringLiteral("1234567"), QStringLiteral("0012345")),
                                     empregado(QStringLiteral("BIA"), QDate(2024, 6, 15), QStringLiteral("12345678901234"),
                                               QStringLiteral("001"), QStringLiteral("MG"))});
    const QString data = QStringLiteral("Sao Paulo - SP, 05 de Marco de 2024");
    const QMap<int, QString> a = ctps(QStringLiteral("1234567"), QStringLiteral("0012345 / "), NomeLongo, data);
    const QMap<int, QString> b = ctps(QStringLiteral("123456789012"), QStringLiteral("001 / MG"), QStringLiteral("BIA"), data);
    // every copy is followed by a new page, the last one too
    EXPECT_EQ(texto, pagina::texto({a, a, b, b, {}}, 66));
    const QStringList linhas = texto.split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.at(12).mid(4 + 40, 44), NomeLongo.left(44));
    EXPECT_EQ(linhas.at(12).right(2), QStringLiteral(" |"));
    EXPECT_EQ(linhas.size(), 4 * 66 + 2); // four pages, the empty one and the split's tail
}
