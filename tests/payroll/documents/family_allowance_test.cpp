#include "payroll/documents/FamilyAllowance.h"
#include "platform/print/TextPrintJob.h"
#include "tests/payroll/documents/page_expect.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;

namespace {

Ficha firmaSf()
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SÃO JOÃO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), QStringLiteral("SALA 2")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("São Paulo")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha seguradoSf()
{
    return Ficha({{QStringLiteral("MAT"), QStringLiteral("00012")},
                  {QStringLiteral("EMPREGADO"), QStringLiteral("ANA PAULA")},
                  {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
                  {QStringLiteral("SCTPS"), QStringLiteral("00123")},
                  {QStringLiteral("ECTPS"), QStringLiteral("SP")},
                  {QStringLiteral("ADMISSAO"), QDate(2020, 6, 15)}});
}

Ficha filhoSf(const QString &nome, const QDate &nasc, const QVariant &cartorio = {})
{
    return Ficha({{QStringLiteral("MAT"), QStringLiteral("00012")},
                  {QStringLiteral("NOME"), nome},
                  {QStringLiteral("DT_NASC"), QDateTime(nasc, QTime(0, 0))},
                  {QStringLiteral("DT_ENTREGA"), QDateTime(QDate(2020, 6, 20), QTime(0, 0))},
                  {QStringLiteral("LOCAL_REG"), QStringLiteral("CAMPINAS")},
                  {QStringLiteral("CARTORIO"), cartorio},
                  {QStringLiteral("REGISTRO"), QStringLiteral("4567")},
                  {QStringLiteral("LIVRO"), QStringLiteral("A12")},
                  {QStringLiteral("FOLHA"), QStringLiteral("33")}});
}

FichaSalarioFamilia documentoSf(bool termo, const QList<Ficha> &filhos, int vias = 1)
{
    FichaSalarioFamilia d;
    d.termo = termo;
    d.vias = vias;
    d.referencia = QDate(2024, 3, 1);
    d.emissao = QDate(2024, 3, 5);
    d.dependentes.insert(QStringLiteral("00012"), filhos);
    return d;
}

TextPrintJob rodaSf(FichaSalarioFamilia &d)
{
    TextPrintJob job;
    d.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    escreveDocumentos(job, d, {seguradoSf()}, firmaSf());
    return job;
}

QString sfEsp(int n)
{
    return QString(n, QLatin1Char(' '));
}

QString sfTraco(int n, char c)
{
    return QString(n, QLatin1Char(c));
}

} // namespace

TEST(FamilyAllowance, ChildrenUnderFourteenByTheCalendar)
{
    const struct {
        QDate nasc;
        bool listado;
    } casos[] = {
        {QDate(2010, 3, 10), true},
        {QDate(2010, 3, 5), true}, // 13 by the calendar, though 5.110 days are 14 years of 365
        {QDate(2010, 3, 1), false},
        {QDate(2010, 2, 1), false},
        {QDate(2024, 2, 29), true},
        {QDate(), false},
    };
    for (const auto &c : casos) {
        const FichaSalarioFamilia d = documentoSf(false, {filhoSf(QStringLiteral("X"), c.nasc)});
        EXPECT_EQ(d.filhos(seguradoSf()).size(), c.listado ? 1 : 0) << c.nasc.toString().toStdString();
    }
}

TEST(FamilyAllowance, WholeRecordPage)
{
    FichaSalarioFamilia d = documentoSf(false, {filhoSf(QStringLiteral("LUCAS PAULA"), QDate(2015, 4, 2), QStringLiteral("1o OFICIO")),
                                               filhoSf(QStringLiteral("MAIOR DE IDADE"), QDate(2004, 1, 1)),
                                               filhoSf(QStringLiteral("MARIA PAULA"), QDate(2018, 9, 30))});
    const TextPrintJob job = rodaSf(d);
    auto cx = [](pagina::Textos t, QChar miolo = QLatin1Char(' ')) { return pagina::caixa(8, 129, t, miolo); };
    auto bars = [&](std::initializer_list<int> b) {
        QString s = cx({});
        for (int c : b)
            s[8 + c - 1] = QLatin1Char('|');
        return s;
    };
    auto regraTab = [&] {
        QString s = cx({}, QLatin1Char('-'));
        for (int c : {7, 50, 63, 76, 104})
            s[8 + c - 1] = QLatin1Char('|');
        return s;
    };
    QMap<int, QString> p;
    p[3] = sfEsp(8) + sfTraco(129, '-');
    p[4] = cx({{3, QStringLiteral("FICHA  DE  SALARIO-FAMILIA")}});
    p[5] = cx({}, QLatin1Char('-'));
    p[6] = cx({{2, QStringLiteral("  Empresa: PADARIA SÃO JOÃO LTDA       CNPJ/CEI: 11.222.333/0001-81")}});
    p[7] = cx({{2, QStringLiteral(" Endereco: RUA DAS FLORES, 120 SALA 2, CENTRO, São Paulo, SP")}});
    p[8] = p[5];
    p[9] = cx({{2, QStringLiteral(" Nome do Segurado: ANA PAULA (00012)       CTPS: 1234567/00123-SP  Admissao: 15/06/2020  Demissao: ")}});
    p[10] = cx({{2, sfTraco(127, '=')}});
    p[11] = cx({{10, QStringLiteral("FILHOS MENORES DE 14 ANOS OU INVALIDOS - (DADOS EXTRAIDOS DAS CERTIDOES)")}});
    p[12] = p[5];
    p[13] = cx({{2, QStringLiteral("ORDEM|")}, {13, QStringLiteral("NOME DO FILHO")}, {50, QStringLiteral("| NASCIMENTO")},
                {63, QStringLiteral("|DATA ENTREGA|")}, {81, QStringLiteral("LOCAL DE NASCIMENTO")},
                {104, QStringLiteral("| VISTO DA FISCALIZACAO")}});
    p[14] = regraTab();
    const struct {
        const char *nome, *nasc, *cartorio;
    } listados[] = {{"LUCAS PAULA", "02/04/2015", "1o OFICIO"}, {"MARIA PAULA", "30/09/2018", ""}};
    int l = 15;
    for (int i = 0; i < 9; ++i, l += 3) {
        if (i < 2) {
            p[l] = cx({{2, QStringLiteral(" 0%1  |").arg(i + 1) + QString::fromLatin1(listados[i].nome)},
                       {50, QStringLiteral("| ") + QString::fromLatin1(listados[i].nasc) + QStringLiteral(" | 20/06/2020 | CAMPINAS")},
                       {104, QStringLiteral("|")}});
            p[l + 1] = cx({{2, QStringLiteral("     | CARTORIO:") + QString::fromLatin1(listados[i].cartorio).leftJustified(14)
                                   + QStringLiteral(" REGISTRO:4567    | LIVRO:A12  | FOLHA:33   | DT.BAIXA:") + sfEsp(16)
                                   + QStringLiteral(" |")}});
        } else {
            p[l] = p[l + 1] = bars({7, 50, 63, 76, 104});
        }
        p[l + 2] = regraTab();
    }
    EXPECT_EQ(l, 42);
    p[42] = p[10];
    for (int i = 43; i <= 59; i += 2)
        p[i] = bars({50, 100});
    p[44] = cx({{2, QStringLiteral(" Valor do SF em ___/___/_____")}, {35, QStringLiteral("R$___________")}, {50, QStringLiteral("|")},
                {53, QStringLiteral("VALOR TOTAL DOS SALARIOS A PAGAR:")}, {100, QStringLiteral("| Observacoes")}});
    for (int i = 46; i <= 60; i += 2)
        p[i] = cx({{2, QStringLiteral(" Alterado")}, {15, QStringLiteral("em ___/___/_____")}, {35, QStringLiteral("R$___________")},
                   {50, QStringLiteral("|")}, {53, QStringLiteral("A partir de ___/___/_____")},
                   {82, QStringLiteral("R$___________")}, {100, QStringLiteral("|")}});
    p[61] = p[5];
    p[62] = p[63] = p[64] = p[66] = cx({});
    p[65] = cx({{2, QStringLiteral(" Sao Paulo - SP, 05 de Março de 2024")}, {83, sfTraco(45, '-')}});
    p[67] = cx({{109, QStringLiteral("Assinatura")}});
    p[68] = sfEsp(8) + sfTraco(129, '=');
    EXPECT_EQ(job.plainText(), kx::print::foldAccents(pagina::texto({p}, 88)));
    EXPECT_TRUE(job.plainText().contains(QStringLiteral("Sao Paulo - SP, 05 de Marco de 2024")));
}

TEST(FamilyAllowance, WholeTermPage)
{
    FichaSalarioFamilia d = documentoSf(true, {filhoSf(QStringLiteral("LUCAS PAULA"), QDate(2015, 4, 2))});
    const TextPrintJob job = rodaSf(d);
    auto cx = [](pagina::Textos t, QChar miolo = QLatin1Char(' ')) { return pagina::caixa(7, 88, t, miolo); };
    auto bars = [&](std::initializer_list<int> b, QChar miolo = QLatin1Char(' ')) {
        QString s = cx({}, miolo);
        for (int c : b)
            s[7 + c - 1] = QLatin1Char('|');
        return s;
    };
    QMap<int, QString> p;
    p[3] = sfEsp(7) + sfTraco(88, '-');
    p[4] = cx({{2, QStringLiteral(" TERMO DE RESPONSABILIDADE")}});
    p[5] = cx({{30, QStringLiteral("CONCESSAO DE SALARIO-FAMILIA PORTARIA No. MPAS - 3040/82)")}});
    p[6] = cx({}, QLatin1Char('-'));
    p[7] = cx({{2, QStringLiteral("  Empresa: PADARIA SAO JOAO LTDA       CNPJ/CEI: 11.222.333/0001-81")}});
    p[8] = cx({{2, QStringLiteral(" Endereco: RUA DAS FLORES, 120 SALA 2, CENTRO, Sao Paulo, SP")}});
    p[9] = p[6];
    p[10] = cx({{2, QStringLiteral(" Nome do Segurado:ANA PAULA(00012)         CTPS:1234567/00123-SP")}});
    p[11] = cx({{2, sfTraco(86, '=')}});
    p[12] = cx({{37, QStringLiteral("B E N E F I C I A R I O S")}});
    p[13] = p[6];
    p[14] = cx({{2, QStringLiteral(" Nome do Filho(a)")}, {70, QStringLiteral("| DATA NASCIMENTO")}});
    int l = 16;
    for (int i = 0; i < 9; ++i, l += 2) {
        p[l] = i == 0 ? cx({{2, QStringLiteral(" LUCAS PAULA")}, {70, QStringLiteral("|    02/04/2015")}}) : bars({70});
        p[l + 1] = bars({70}, QLatin1Char('-'));
    }
    p[15] = bars({70}, QLatin1Char('-'));
    EXPECT_EQ(l, 34);
    p[34] = p[11];
    const char *texto[] = {"      Pelo presente Termo de Responsabilidade, declaro estar ciente  de  que  deverei",
                           " comunicar de imediato a ocorrencia dos seguintes fatos ou ocorrencias que determinam",
                           " a perda do direito de salario-familia.", "", "  - Obito do filho;",
                           "  - Cessacao da invalidez de filho invalido;",
                           "  - Sentenca judicial que determine o  pagamento  a  outrem  (casos  de  desquite  ou",
                           "    separacao, abandono de filho ou perda do patrio poder)", "",
                           "      Estou ciente, ainda, de que a falta de cumprimento do compromisso ora assumido,",
                           " alem de obrigar a devolucao das importancias recebidas indevidamente, sujeitar-me as",
                           " as penalidades previstas no art. 171 do Codigo Penal e a  rescisao  do  contrato  de",
                           " trabalho,por justa causa,nos termos do art.482 da Consolidacao das Leis de Trabalho."};
    for (int i = 0; i < 13; ++i)
        p[35 + i] = cx({{2, QString::fromLatin1(texto[i])}});
    p[48] = p[6];
    for (int i : {49, 51, 52, 53, 54, 55})
        p[i] = bars({56});
    p[50] = cx({{2, QStringLiteral(" Sao Paulo - SP, 05 de Marco de 2024")}, {56, QStringLiteral("|")}});
    p[56] = cx({{2, QLatin1Char(' ') + sfTraco(52, '-') + QStringLiteral(" |")}});
    p[57] = cx({{22, QStringLiteral("Assinatura")}, {56, QStringLiteral("|")}, {65, QStringLiteral("Polegar Direito")}});
    p[58] = sfEsp(7) + sfTraco(88, '=');
    EXPECT_EQ(job.plainText(), pagina::texto({p}, 88));
}

TEST(FamilyAllowance, TheTenthChildOnGoesOnToAFurtherPageAndCopiesFollowOnNewPages)
{
    QList<Ficha> doze;
    for (int i = 1; i <= 12; ++i)
        doze << filhoSf(QStringLiteral("FILHO %1").arg(i, 2, 10, QLatin1Char('0')), QDate(2012, 1, i));
    for (const bool termo : {false, true}) {
        FichaSalarioFamilia d = documentoSf(termo, doze, 2);
        const TextPrintJob job = rodaSf(d);
        ASSERT_EQ(job.pageCount(), 4) << termo;
        const int primeira = termo ? 16 : 15, passo = termo ? 2 : 3;
        for (int pg : {1, 3}) {
            EXPECT_TRUE(job.lineText(pg, primeira).contains(QStringLiteral("FILHO 01"))) << termo;
            EXPECT_TRUE(job.lineText(pg, primeira + 8 * passo).contains(QStringLiteral("FILHO 09"))) << termo;
            EXPECT_TRUE(job.lineText(pg + 1, primeira).contains(QStringLiteral("FILHO 10"))) << termo;
            EXPECT_TRUE(job.lineText(pg + 1, primeira + 2 * passo).contains(QStringLiteral("FILHO 12"))) << termo;
            EXPECT_FALSE(job.lineText(pg + 1, primeira + 3 * passo).contains(QStringLiteral("FILHO"))) << termo;
        }
        if (!termo)
            EXPECT_TRUE(job.lineText(2, 15).contains(QStringLiteral("| 10  |")));
    }
    // no child under 14: nine empty slots, one page a copy
    FichaSalarioFamilia d = documentoSf(false, {filhoSf(QStringLiteral("VINTE ANOS"), QDate(2004, 1, 10))}, 2);
    const TextPrintJob job = rodaSf(d);
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("VINTE")));
}
