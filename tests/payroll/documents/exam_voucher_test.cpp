#include "payroll/documents/DocumentRun.h"
#include "payroll/documents/ExamRequest.h"
#include "payroll/documents/VoucherStatement.h"
#include "platform/print/TextPrintJob.h"
#include "tests/common/FakeDialogs.h"
#include "tests/payroll/documents/page_expect.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;
using pagina::caixa;

namespace {

Ficha firma()
{
    return Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SÃO JOÃO LTDA")},
                  {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES ")},
                  {QStringLiteral("NUMERO"), QStringLiteral("120")},
                  {QStringLiteral("COMPLEMENTO"), QStringLiteral("")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                  {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                  {QStringLiteral("ESTADO"), QStringLiteral("SP")}});
}

Ficha pessoa(const QString &nome, const QString &tomador = {})
{
    return Ficha({{QStringLiteral("EMPREGADO"), nome},
                  {QStringLiteral("MAT"), QStringLiteral("00012")},
                  {QStringLiteral("CARGO"), QStringLiteral("ATENDENTE")},
                  {QStringLiteral("ADMISSAO"), QDate(2024, 6, 15)},
                  {QStringLiteral("NCTPS"), QStringLiteral("1234567")},
                  {QStringLiteral("SCTPS"), QStringLiteral("00123")},
                  {QStringLiteral("ECTPS"), QStringLiteral("SP")},
                  {QStringLiteral("ENDERECO"), QStringLiteral("RUA A 10")},
                  {QStringLiteral("BAIRRO"), QStringLiteral("VILA NOVA")},
                  {QStringLiteral("CIDADE"), QStringLiteral("CAMPINAS")},
                  {QStringLiteral("UF"), QStringLiteral("SP")},
                  {QStringLiteral("COD_TOMADOR"), tomador}});
}

QString rodaExame(DocumentoTexto &doc, const QList<Ficha> &empregados)
{
    TextPrintJob job;
    doc.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    escreveDocumentos(job, doc, empregados, firma());
    return job.plainText();
}

// --- medical-examination request: 66 lines, margin 5, box 88 ---------------------

// One copy; `quantia` is line 34's and line 56's tail after "R$", a second
// line of words when the amount's words do not fit.
QMap<int, QString> exame(const QString &nome, const QStringList &quantia34, const QStringList &quantia56)
{
    auto c = [](pagina::Textos t) { return caixa(5, 88, t); };
    const QString data = QStringLiteral("Campinas - SP, 05 de Marco de 2024");
    const QString razao = QStringLiteral("PADARIA SAO JOAO LTDA");
    QMap<int, QString> p;
    int l = 3;
    p[l++] = pagina::regra(5, 88);
    p[l++] = c({{28, QStringLiteral("SOLICITACAO DE EXAME MEDICO")}});
    p[l++] = c({{28, QString(27, QLatin1Char('-'))}});
    p[l++] = c({});
    p[l++] = c({{4, QStringLiteral("Att. Sr(a).:")}});
    p[l++] = c({});
    p[l++] = c({{4, QStringLiteral("Favor dirigir-se a clinica CLINICA BOA SAUDE")}});
    p[l++] = c({{4, QStringLiteral("sito a AV. BRASIL, 500")}});
    p[l++] = c({{4, QStringLiteral("para realizacao de exame(s) medico conforme assinalado(s) abaixo:")}});
    p[l++] = c({});
    for (const char *t : {"|__| Admissional              |__| Demissional          |__| Periodico",
                          "|__| Retorno ao Trabalho      |__| Mudanca de Funcao    |__| Pericia Medica",
                          "|__| Sanidade                 |__| Doenca               |__| _____________________"}) {
        p[l++] = c({{4, QString::fromLatin1(t)}});
        p[l++] = c({});
    }
    p[l++] = c({{32, QStringLiteral("E X A M E S")}});
    for (const char *t : {"|__| Exame Clinico e Atestado |__| Hemograma-Plaquetas  |__| Acido Hipurico",
                          "|__| Audiometria              |__| Tip. Sang. (GS+RH)   |__| Acido Metil Hipurico",
                          "|__| Optometria               |__| VDRL                 |__| Carboxi-Hemoglobina",
                          "|__| Espirometria             |__| Glicose              |__| Colesterol + Fracoes",
                          "|__| Rx-Torax                 |__| Urina-EAS            |__| _____________________",
                          "|__| Rx-Coluna                |__| Fezes-Parasitologico |__| _____________________",
                          "|__| Eletroencefalograma      |__| Triglicerideos       |__| _____________________"}) {
        p[l++] = c({{4, QString::fromLatin1(t)}});
        p[l++] = c({});
    }
    EXPECT_EQ(l, 34);
    p[l++] = c({{4, QStringLiteral("Em Anexo estamos entregando-lhe a quantia de R$") + quantia34.value(0)}});
    if (quantia34.size() > 1)
        p[l++] = c({{4, quantia34.value(1)}});
    p[l++] = c({{4, QStringLiteral("para pagamento do(s) exame(s) acima assinalado(s).")}});
    p[l++] = c({{4, QStringLiteral("Favor solicitar o recibo em nome de: ") + razao}});
    p[l++] = c({});
    p[l++] = c({{23, data}});
    p[l++] = c({});
    p[l++] = c({});
    p[l++] = c({{25, QString(47, QLatin1Char('-'))}});
    p[l++] = c({{32, razao}});
    p[l++] = c({});
    p[l++] = c({{31, QStringLiteral("DADOS PARA ATESTADO MEDICO")}});
    p[l++] = c({{31, QString(26, QLatin1Char('-'))}});
    p[l++] = c({{15, QStringLiteral("Empresa: ") + razao}});
    p[l++] = c({{14, QStringLiteral("CNPJ/CEI: 11.222.333/0001-81")}});
    p[l++] = c({{3, QStringLiteral("Nome do Funcionario: ") + nome}});
    p[l++] = c({{16, QStringLiteral("Funcao: ATENDENTE")}});
    p[l++] = c({{2, QString(86, QLatin1Char('='))}});
    p[l++] = c({});
    p[l++] = c({{12, QStringLiteral("Declaro que recebi do(a) ") + razao}});
    p[l++] = c({});
    p[l++] = c({});
    p[l++] = c({{4, QStringLiteral("encaminhamento para realizacao de exame medico ___________________________________")}});
    p[l++] = c({{4, QStringLiteral("e a quantia de R$") + quantia56.value(0)}});
    if (quantia56.size() > 1)
        p[l++] = c({{4, quantia56.value(1)}});
    p[l++] = c({{4, QStringLiteral("para pagamento do exame medico acima citado.")}});
    p[l++] = c({});
    p[l++] = c({{4, QStringLiteral("Ciente: ") + data}});
    p[l++] = c({});
    p[l++] = c({});
    p[l++] = c({{25, QString(47, QLatin1Char('-'))}});
    p[l++] = c({{32, nome}});
    p[l] = pagina::regra(5, 88);
    return p;
}

SolicitacaoExame pedido(double valor, int vias = 1)
{
    SolicitacaoExame doc;
    doc.vias = vias;
    doc.emissao = QDate(2024, 3, 5);
    doc.clinica = QStringLiteral(" CLÍNICA BOA SAÚDE ");
    doc.endereco = QStringLiteral("AV. BRASIL, 500");
    doc.valor = valor;
    return doc;
}

} // namespace

TEST(ExamRequest, AmountAndItsWordsPrintedWhole)
{
    const QString branco = QString(6, QLatin1Char('_')) + QLatin1Char('(') + QString(22, QLatin1Char('_')) + QLatin1Char(')');
    const struct {
        const char *caso;
        double valor;
        QStringList linha34, linha56;
        int ultima; // the copy's closing rule
    } casos[] = {
        {"nothing handed over", 0, {branco}, {branco}, 64},
        {"150,00", 150, {QStringLiteral("150,00(Cento e Cinquenta Reais.)")}, {QStringLiteral("150,00(Cento e Cinquenta Reais.)")}, 64},
        // longer words break at a blank and go on to one added line
        {"1.234,56", 1234.56,
         {QStringLiteral("1.234,56(Um Mil, Duzentos e Trinta e"), QStringLiteral("Quatro Reais, e Cinquenta e Seis Centavos)")},
         {QStringLiteral("1.234,56(Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e"), QStringLiteral("Seis Centavos)")},
         66},
        {"999.999,99", 999999.99,
         {QStringLiteral("999.999,99(Novecentos e Noventa e"),
          QStringLiteral("Nove Mil, Novecentos e Noventa e Nove Reais, e Noventa e Nove Centavos)")},
         {QStringLiteral("999.999,99(Novecentos e Noventa e Nove Mil, Novecentos e Noventa e"),
          QStringLiteral("Nove Reais, e Noventa e Nove Centavos)")},
         66},
    };
    for (const auto &c : casos) {
        SolicitacaoExame doc = pedido(c.valor);
        const QMap<int, QString> esperada = exame(QStringLiteral("ANA"), c.linha34, c.linha56);
        EXPECT_EQ(esperada.lastKey(), c.ultima) << c.caso;
        EXPECT_EQ(rodaExame(doc, {pessoa(QStringLiteral("ANA"))}), pagina::texto({esperada}, 66)) << c.caso;
    }
}

TEST(ExamRequest, TwoEmployeesTwoCopiesFourPages)
{
    SolicitacaoExame doc = pedido(150, 2);
    const QStringList q{QStringLiteral("150,00(Cento e Cinquenta Reais.)")};
    const QMap<int, QString> ana = exame(QStringLiteral("ANA"), q, q);
    const QMap<int, QString> bia = exame(QStringLiteral("BIA"), q, q);
    EXPECT_EQ(rodaExame(doc, {pessoa(QStringLiteral("ANA")), pessoa(QStringLiteral("BIA"))}),
              pagina::texto({ana, ana, bia, bia}, 66));
}

TEST(ExamRequest, TypedAmountIsReadOrRefusedBeforeAnyJob)
{
    FakeDialogs dialogs;
    const struct {
        const char *digitado;
        std::optional<double> valor;
    } casos[] = {
        {"      0,00", 0.0}, {"", 0.0}, {"150,00", 150.0}, {"1.234,56", 1234.56}, {"999.999,99", 999999.99},
        {"abc", std::nullopt}, {"1.000.000,00", std::nullopt}, {"999.999,995", std::nullopt}, {"-5,00", std::nullopt},
    };
    for (const auto &c : casos) {
        QString erro;
        const std::optional<double> v = SolicitacaoExame::leValor(QString::fromLatin1(c.digitado), erro);
        EXPECT_EQ(v, c.valor) << c.digitado;
        EXPECT_EQ(erro.isEmpty(), c.valor.has_value()) << c.digitado;
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()); // the form shows the refusal, not the words routine
}

// --- transport-voucher statement: margin 7, box 81 ---------------------------------

namespace {

QMap<int, QString> vale(int s, bool dispensa, bool comTomador, const QString &data)
{
    auto c = [](pagina::Textos t, int ultima = 0) { return caixa(7, 81, t, QLatin1Char(' '), ultima); };
    auto sep = [] { return caixa(7, 81, {}, QLatin1Char('-')); };
    QMap<int, QString> p;
    int l = s;
    p[l++] = pagina::regra(7, 81);
    p[l++] = dispensa ? c({{17, QStringLiteral("DECLARACAO DE NAO BENEFICIARIO DO VALE TRANSPORTE")}})
                      : c({{18, QStringLiteral("CADASTRAMENTO PARA CONCESSAO DE VALE TRANSPORTE")}});
    p[l++] = c({{2, QString(79, QLatin1Char('='))}});
    p[l++] = c({{3, QStringLiteral("PADARIA SAO JOAO LTDA")}});
    p[l++] = c({{45, QStringLiteral("CNPJ/CEI: 11.222.333/0001-81")}});
    p[l++] = c({{3, QStringLiteral("Endereco: RUA DAS FLORES, 120 , CENTRO, Campinas - SP")}});
    p[l++] = sep();
    p[l++] = c({{3, QStringLiteral("Empregado: ANA")}, {59, QStringLiteral(" Mat: 00012")}});
    p[l++] = c({});
    if (comTomador)
        p[l++] = c({{3, QStringLiteral("Tomador(Setor).: OBRA1     CNPJ/CEI do Tomador: 22.333.444/0001-55")}});
    p[l++] = c({{3, QStringLiteral("Data de Admissao: 15/06/2024              Cargo: ATENDENTE")}});
    p[l++] = c({{3, QStringLiteral("Carteira de Trabalho No.: 1234567/00123-SP")}});
    p[l++] = c({{3, QStringLiteral("Endereco: RUA A 10,VILA NOVA,CAMPINAS-SP")}});
    p[l++] = sep();
    if (!dispensa) {
        p[l++] = c({{8, QStringLiteral("Requeiro a concessao do beneficio do Vale-Transporte conforme o previsto")}});
        p[l++] = c({{3, QStringLiteral("na alinea \"a\" do artigo 2o. da Lei n. 7418/85.")}});
        p[l++] = c({{8, QStringLiteral("Comprometo-me a  utilizacao  deste  beneficio  exclusivamente  aos  meus")}});
        p[l++] = c({{3, QStringLiteral("deslocamentos residencia-trabalho e vice-versa,sujeitando-se  as  penalidades")}});
        p[l++] = c({{3, QStringLiteral("da lei.")}});
        p[l++] = c({});
        p[l++] = c({{3, QStringLiteral("Data de Inicio do Beneficio: ") + data.trimmed()}});
    } else {
        p[l++] = c({{8, QStringLiteral("Declaro, para os devidos fins, que nao desejo usufruir dos beneficios do")}});
        p[l++] = c({{3, QStringLiteral("Vale-Transporte, instituido pela Lei n. 7418/85 e alteracoes da  Lei 7619/87,")}});
        p[l++] = c({{3, QStringLiteral("conforme motivo(s) abaixo  assinalado(s),  comprometendo-me  a  comunicar  a")}});
        p[l++] = c({{3, QStringLiteral("empresa se houver, no futuro, qualquer modificacao nas razoes que determinam")}});
        p[l++] = c({{3, QStringLiteral("esta minha decisao.")}});
        p[l++] = c({});
        p[l++] = c({{3, QStringLiteral("MOTIVO(S) DESTA DECLARACAO")}});
        p[l++] = c({{3, QStringLiteral("|_| 01 - Residencia proxima ao local de trabalho")}});
        p[l++] = c({{3, QStringLiteral("|_| 02 - Meio de transporte proprio")}});
        p[l++] = c({{3, QStringLiteral("|_| 03 - Custo de transporte inferior a 6% do salario base")}});
        p[l++] = c({{3, QStringLiteral("|_| 04 - Outros, especificar:")}});
    }
    p[l++] = sep();
    p[l++] = c({});
    p[l++] = c({});
    p[l++] = c({{3, QStringLiteral("Campinas - SP, ") + data + QString(17, QLatin1Char(' ')) + QString(39, QLatin1Char('_'))}}, 79);
    p[l++] = c({{51, QStringLiteral("ASSINATURA DO EMPREGADO")}});
    p[l] = pagina::regra(7, 81);
    return p;
}

const QString CorteVale = QString(7, QLatin1Char(' ')) + QLatin1Char('>') + QStringLiteral("- ").repeated(39) + QLatin1Char('<');

Ficha tomadorObra(const QString &codigo)
{
    if (codigo != QLatin1String("OBRA1"))
        return {};
    return Ficha({{QStringLiteral("COD_TOMADOR"), QStringLiteral("OBRA1")},
                  {QStringLiteral("CEI_CNPJ"), QStringLiteral("22.333.444/0001-55")}});
}

} // namespace

TEST(VoucherStatement, RequestAndWaiverWithAndWithoutServiceTaker)
{
    const struct {
        bool dispensa, tomador;
        int ultima;
    } casos[] = {{false, false, 27}, {false, true, 28}, {true, false, 31}, {true, true, 32}};
    for (const auto &c : casos) {
        DeclaracaoValeTransporte doc;
        doc.vias = 1;
        doc.dispensa = c.dispensa;
        doc.dataDigitada = QStringLiteral("15/06/2024");
        doc.tomador = &tomadorObra;
        const QMap<int, QString> p = vale(2, c.dispensa, c.tomador, QStringLiteral("15/06/2024"));
        EXPECT_EQ(p.lastKey(), c.ultima);
        EXPECT_EQ(rodaExame(doc, {pessoa(QStringLiteral("ANA"), c.tomador ? QStringLiteral("OBRA1") : QString())}),
                  pagina::texto({p}, 88))
            << c.dispensa << c.tomador;
    }
}

TEST(VoucherStatement, CopiesTwoToAPageAndTheEmptiedDateAsTyped)
{
    const QString vazia = QStringLiteral("  /  /    ");
    const struct {
        int vias;
        bool dispensa;
        QString data;
    } casos[] = {{2, false, QStringLiteral("01/07/2024")}, {2, true, QStringLiteral("01/07/2024")}, {3, false, vazia}};
    for (const auto &c : casos) {
        DeclaracaoValeTransporte doc;
        doc.vias = c.vias;
        doc.dispensa = c.dispensa;
        doc.dataDigitada = c.data;
        QMap<int, QString> p1 = vale(2, c.dispensa, false, c.data);
        p1[45] = CorteVale;
        const QMap<int, QString> segunda = vale(48, c.dispensa, false, c.data);
        for (auto it = segunda.cbegin(); it != segunda.cend(); ++it)
            p1[it.key()] = it.value();
        QList<QMap<int, QString>> paginas{p1};
        if (c.vias == 3)
            paginas << vale(2, c.dispensa, false, c.data);
        EXPECT_EQ(rodaExame(doc, {pessoa(QStringLiteral("ANA"))}), pagina::texto(paginas, 88)) << c.vias << c.dispensa;
    }
    // the emptied date: its leftovers in the place line, "/  /" as the start date
    DeclaracaoValeTransporte doc;
    doc.vias = 1;
    doc.dataDigitada = vazia;
    const QString t = rodaExame(doc, {pessoa(QStringLiteral("ANA"))});
    EXPECT_TRUE(t.contains(QStringLiteral("| Data de Inicio do Beneficio: /  /  "))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("| Campinas - SP, ") + vazia + QString(17, QLatin1Char(' ')) + QStringLiteral("___")))
        << t.toStdString();
}
