#include "office/AgendaTelefonica.h"
#include "office/ContratoServicos.h"
#include "office/EtiquetaAvulsa.h"
#include "office/OQ_EtiqAvul.h"
#include "office/OU_Agenda.h"
#include "office/OU_ContSerCon.h"
#include "office/OU_RQR.h"
#include "office/RequerimentoLivros.h"
#include "platform/print/Printer.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/MaskedEdit.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace kx::office;

namespace {

QByteArray sp(int n)
{
    return QByteArray(n, ' ');
}

QByteArray cinquenta(const char *texto)
{
    return QByteArray(texto).leftJustified(50, ' ', true);
}

} // namespace

TEST(EtiquetaAvulsa, TheBytesOfARowOfLabels)
{
    // One label makes a full row: line 1 condensed, line 2 in normal print
    // (its condensed text empty), line 3 with both empty.
    const std::array<LinhaEtiqueta, 3> linhas{LinhaEtiqueta{QStringLiteral("ESCRITORIO EXATO"), QStringLiteral("ignorado")},
                                              LinhaEtiqueta{QString(), QStringLiteral("RUA DO CONTADOR, 100")},
                                              LinhaEtiqueta{}};
    const QByteArray esperado = QByteArray("\x0f") + "\x0f" + "\r" + sp(1) + cinquenta("ESCRITORIO EXATO") + "\r" + sp(59)
                                + cinquenta("ESCRITORIO EXATO") + "\x12" + "\r\r\n" + sp(1) + cinquenta("RUA DO CONTADOR, 100")
                                + "\r" + sp(35) + cinquenta("RUA DO CONTADOR, 100") + "\x12" + "\r\r\n" + sp(1) + sp(50)
                                + "\r" + sp(35) + sp(50);
    EXPECT_EQ(etiquetasAvulsas(linhas, 1), esperado);
    EXPECT_EQ(etiquetasAvulsas(linhas, 2), esperado);

    // A condensed text is cut to 50 characters.
    const QString longo = QStringLiteral("A").repeated(50) + QStringLiteral("CORTADO");
    const QByteArray cortado = etiquetasAvulsas({LinhaEtiqueta{longo, {}}, LinhaEtiqueta{}, LinhaEtiqueta{}}, 1);
    EXPECT_FALSE(cortado.contains("CORTADO"));
    EXPECT_EQ(cortado.count(QByteArray(50, 'A')), 2);
}

TEST(EtiquetaAvulsa, RowsByQuantity)
{
    const std::array<LinhaEtiqueta, 3> linhas{LinhaEtiqueta{QStringLiteral("X"), {}}, LinhaEtiqueta{QStringLiteral("Y"), {}},
                                              LinhaEtiqueta{QStringLiteral("Z"), {}}};
    struct Caso
    {
        int quantidade;
        int filas;
    };
    for (const Caso c : {Caso{192, 96}, Caso{3, 2}, Caso{2, 1}, Caso{1, 1}}) {
        const QByteArray b = etiquetasAvulsas(linhas, c.quantidade);
        // Six printer lines a row, the last row's third text line the last moved to.
        EXPECT_EQ(b.count('\n'), (c.filas - 1) * 6 + 2) << c.quantidade;
        EXPECT_EQ(b.count("X"), 2 * c.filas) << c.quantidade;
        EXPECT_EQ(b.count('\x0f'), 1 + 3 * c.filas) << c.quantidade;
    }
    for (int nada : {0, -4})
        EXPECT_EQ(etiquetasAvulsas(linhas, nada), QByteArray("\x0f")) << nada;
}

namespace {

RequerimentoLivros requerimento()
{
    RequerimentoLivros r;
    r.data = QStringLiteral("05/03/2024");
    r.ordem = QStringLiteral(" 02 ");
    r.paginasCaixa = QStringLiteral("100");
    r.razaoSocial = QStringLiteral("PADARIA CENTRAL LTDA");
    r.endereco = QStringLiteral("AV BRASIL");
    r.numero = QStringLiteral("10");
    r.bairro = QStringLiteral("CENTRO");
    r.cidade = QStringLiteral("SERRA");
    r.estado = QStringLiteral("ES");
    r.cpfCnpj = QStringLiteral("22.333.444/0001-55");
    r.inscricaoEstadual = QStringLiteral("081.234.56-7");
    return r;
}

} // namespace

TEST(RequerimentoLivros, TheBooksTickedAndTheClosingLines)
{
    const QString m(11, QLatin1Char(' '));
    {
        kx::print::TextPrintJob job;
        requerimento().escreve(job);
        EXPECT_EQ(job.lineText(1, 5), m + QStringLiteral("      Agencia da Fazenda do Municipio da(e) SERRA do Estado do ES."));
        EXPECT_EQ(job.lineText(1, 11), m + QStringLiteral("sito a AV BRASIL, 10 , CENTRO, SERRA, ES,"));
        EXPECT_EQ(job.lineText(1, 13), m + QStringLiteral("registrado no CNPJ No: 22.333.444/0001-55 e Insc. Est. No 081.234.56-7"));
        EXPECT_EQ(job.lineText(1, 17), m + QStringLiteral("numero de ordem 02 abaixo relacionados:"));
        EXPECT_EQ(job.lineText(1, 19), m + QStringLiteral("     01 Livro de Entradas de Mercadorias, contendo 50 folhas"));
        EXPECT_EQ(job.lineText(1, 27), m + QStringLiteral("     01 Livro de Utilizacao dos Livros Fiscais e Termo"));
        EXPECT_EQ(job.lineText(1, 28), m + QStringLiteral("        de Ocorrecias, contendo 50 folhas"));
        EXPECT_EQ(job.lineText(1, 30), m + QStringLiteral("     01 Livro de Registro de Caixa, contendo 100 folhas"));
        EXPECT_EQ(job.lineText(1, 31), QString());
        EXPECT_EQ(job.lineText(1, 37), m + QStringLiteral("      Nestes Termos;"));
        EXPECT_EQ(job.lineText(1, 40), m + QStringLiteral("      Pede Deferimento"));
        EXPECT_EQ(job.lineText(1, 44), m + QString(20, QLatin1Char(' ')) + QStringLiteral("SERRA - ES, 05 de Marco de 2024"));
        // Without the margin.
        EXPECT_EQ(job.lineText(1, 50), QString(30, QLatin1Char(' ')) + QString(40, QLatin1Char('-')));
        EXPECT_EQ(job.lineText(1, 51), QString(35, QLatin1Char(' ')) + QStringLiteral("PADARIA CENTRAL LTDA"));
    }
    {
        RequerimentoLivros r = requerimento();
        r.livros = {false, false, false, false, false, false};
        kx::print::TextPrintJob job;
        r.escreve(job);
        for (int l = 18; l <= 23; ++l)
            EXPECT_EQ(job.lineText(1, l), QString()) << l;
        EXPECT_EQ(job.lineText(1, 24), m + QStringLiteral("      Nestes Termos;"));
    }
    {
        RequerimentoLivros r = requerimento();
        r.livros = {false, true, false, false, false, true};
        kx::print::TextPrintJob job;
        r.escreve(job);
        EXPECT_EQ(job.lineText(1, 19), m + QStringLiteral("     01 Livro de Saidas de Mercadorias, contendo 50 folhas"));
        EXPECT_EQ(job.lineText(1, 21), m + QStringLiteral("     01 Livro de Registro de Caixa, contendo 100 folhas"));
        EXPECT_EQ(job.lineText(1, 28), m + QStringLiteral("      Nestes Termos;"));
    }
}

TEST(AgendaTelefonica, TheListByNameAndByPlace)
{
    const QString borda = QStringLiteral("    ") + QString(129, QLatin1Char('='));
    const QString regra = QStringLiteral("    |") + QString(127, QLatin1Char('-')) + QLatin1Char('|');
    const QStringList vazia = listaAgenda({}, false, QStringLiteral("ESCRITORIO EXATO"));
    ASSERT_EQ(vazia.size(), 7);
    EXPECT_EQ(vazia.at(0), QString());
    EXPECT_EQ(vazia.at(1), borda);
    EXPECT_EQ(vazia.at(2), QStringLiteral("    | AGENDA DE TELEFONE                       ESCRITORIO EXATO").leftJustified(132)
                               + QLatin1Char('|'));
    EXPECT_EQ(vazia.at(3), regra);
    EXPECT_TRUE(vazia.at(4).startsWith(QStringLiteral("    | NOME                        | LOCAL             |")));
    EXPECT_EQ(vazia.at(6), borda);
    for (const QString &l : vazia.mid(1))
        EXPECT_EQ(l.size(), 133) << l.toStdString();

    const QString nomeLongo = QStringLiteral("ANTONIO DE ALBUQUERQUE CAVALCANTI");
    const QString localLongo = QStringLiteral("PREFEITURA MUNICIPAL DA SERRA");
    const QList<EntradaAgenda> porNome{{nomeLongo, localLongo, QStringLiteral("(27)3333-4444"), QStringLiteral("a@b.com")},
                                       {QStringLiteral("ANA"), QStringLiteral("BANCO"), {}, {}},
                                       {QStringLiteral("BRUNO"), QStringLiteral("BANCO"), {}, {}}};
    const QStringList n = listaAgenda(porNome, false, {});
    ASSERT_EQ(n.size(), 7 + 3 + 1);
    EXPECT_EQ(n.at(6), QStringLiteral("    |") + nomeLongo.left(29) + QLatin1Char('|') + localLongo.left(19) + QLatin1Char('|')
                           + QStringLiteral("(27)3333-4444").leftJustified(38) + QLatin1Char('|')
                           + QStringLiteral("a@b.com").leftJustified(38) + QLatin1Char('|'));
    EXPECT_TRUE(n.at(7).startsWith(QStringLiteral("    |ANA ")));
    EXPECT_EQ(n.at(8), regra); // A to B
    EXPECT_TRUE(n.at(9).startsWith(QStringLiteral("    |BRUNO ")));
    EXPECT_EQ(n.at(10), borda);

    const QList<EntradaAgenda> porLocal{{QStringLiteral("ANA"), QStringLiteral("BANCO"), {}, {}},
                                        {QStringLiteral("ZECA"), QStringLiteral("BANCO"), {}, {}},
                                        {QStringLiteral("BRUNO"), QStringLiteral("CARTORIO"), {}, {}}};
    const QStringList l = listaAgenda(porLocal, true, {});
    ASSERT_EQ(l.size(), 7 + 3 + 1);
    EXPECT_TRUE(l.at(4).startsWith(QStringLiteral("    | LOCAL             | NOME ")));
    EXPECT_EQ(l.at(6).left(55), QStringLiteral("    |") + QStringLiteral("BANCO").leftJustified(19) + QLatin1Char('|')
                                     + QStringLiteral("ANA").leftJustified(29) + QLatin1Char('|'));
    EXPECT_TRUE(l.at(7).startsWith(QStringLiteral("    |BANCO              |ZECA ")));
    EXPECT_EQ(l.at(8), regra);
    EXPECT_TRUE(l.at(9).startsWith(QStringLiteral("    |CARTORIO           |BRUNO ")));
}

namespace {

ContratoServicos contrato()
{
    ContratoServicos c;
    c.cliente = {QStringLiteral("padaria são joão ltda"), QStringLiteral("AV BRASIL"), QStringLiteral("10"), QString(),
                 QStringLiteral("CENTRO"), QStringLiteral("SERRA"), QStringLiteral("ES"), QStringLiteral("22.333.444/0001-55"),
                 QString()};
    c.escritorio = {QStringLiteral("Escritorio Exato"), QStringLiteral("RUA DO CONTADOR"), QStringLiteral("100"),
                    QStringLiteral("SALA 2"), QStringLiteral("CENTRO"), QStringLiteral("VITORIA"), QStringLiteral("ES"),
                    QStringLiteral("123.456.789-09"), QStringLiteral("ES-012345")};
    c.honorario = QStringLiteral("2118");
    c.extenso = QStringLiteral("Dois Mil,  e Cento e Dezoito Reais. ");
    c.data = QDate(2024, 3, 5);
    return c;
}

} // namespace

TEST(ContratoServicos, TheFeeProposedFromTheMinimumWage)
{
    struct Caso
    {
        double sm, abono, percentual, honorario;
        const char *texto;
    };
    const Caso casos[] = {
        {1412.00, 0, 150, 2118, "2118"},  {1412.50, 0, 100, 1412, "1412"}, {1413.50, 0, 100, 1414, "1414"},
        {1412.00, 0, 0, 0, "0"},          {0, 0, 150, 0, "0"},             {1412.00, 100, 75, 1134, "1134"},
        {1412.00, 0, 33, 465.96, "465,96"}, {2119.00, 0, 50, 1059.50, "1059,5"},
    };
    for (const Caso &c : casos) {
        const double h = ContratoServicos::honorarioProposto(c.sm, c.abono, c.percentual);
        EXPECT_DOUBLE_EQ(h, c.honorario) << c.sm << " " << c.percentual;
        EXPECT_EQ(ContratoServicos::textoHonorario(h), QLatin1String(c.texto));
    }
    EXPECT_EQ(ContratoServicos::extensoHonorario(2118), QStringLiteral("Dois Mil,  e Cento e Dezoito Reais."));
    EXPECT_EQ(ContratoServicos::extensoHonorario(0), QString());
    EXPECT_EQ(ContratoServicos::extensoHonorario(1000000), QString());
}

TEST(ContratoServicos, ThePagesOfTheContract)
{
    ContratoServicos c = contrato();
    const kx::report::ReportDocument doc = c.documento();
    ASSERT_EQ(doc.pageCount(), 3);
    const QString p1 = doc.pageTexts(1).join(QLatin1Char('\n'));
    EXPECT_TRUE(p1.contains(QStringLiteral("de um lado PADARIA SãO JOãO LTDA, estabelecida na AV BRASIL, 10, , CENTRO, "
                                           "SERRA/ES, registrado no CNPJ sob o Nº 22.333.444/0001-55")));
    EXPECT_TRUE(p1.contains(QStringLiteral("CONTRATANTE, e ESCRITORIO EXATO, com escritório à RUA DO CONTADOR, 100, SALA 2, "
                                           "CENTRO, VITORIA/ES, inscrito CPF n° 123.456.789-09, registrado no CRC com o n° "
                                           "ES-012345, doravante")));
    EXPECT_TRUE(doc.pageTexts(1).contains(QStringLiteral("1/3")));
    const QString p2 = doc.pageTexts(2).join(QLatin1Char('\n'));
    EXPECT_TRUE(p2.contains(QStringLiteral("honorários mensais de R$ 2.118,00 (Dois Mil,  e Cento e Dezoito Reais.), com vencimento")));
    const QStringList p3 = doc.pageTexts(3);
    EXPECT_TRUE(p3.contains(QStringLiteral("SERRA - ES, 05 de Março de 2024.")));
    EXPECT_FALSE(p3.contains(QStringLiteral("CLÁUSULA DÉCIMA QUINTA -")));
    EXPECT_TRUE(p3.contains(QStringLiteral("Escritorio Exato")));
    EXPECT_TRUE(p3.contains(QStringLiteral("3/3")));

    c.escritorio.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    c.clausulaAdicional = QStringLiteral("  O escritório entrega a DIRPF dos sócios.  ");
    c.honorario = QStringLiteral("2.500,00");
    c.extenso = ContratoServicos::extensoHonorario(2500);
    const kx::report::ReportDocument outro = c.documento();
    EXPECT_TRUE(outro.pageTexts(1).join(QLatin1Char('\n')).contains(QStringLiteral("inscrito CNPJ n° 11.222.333/0001-81")));
    EXPECT_TRUE(outro.pageTexts(2).join(QLatin1Char('\n')).contains(QStringLiteral("R$ 2.500,00 (Dois Mil,  e Quinhentos Reais.),")));
    const QStringList q3 = outro.pageTexts(3);
    const int quinta = q3.indexOf(QStringLiteral("CLÁUSULA DÉCIMA QUINTA -"));
    ASSERT_GE(quinta, 0);
    EXPECT_EQ(q3.at(quinta + 1), QStringLiteral("O escritório entrega a DIRPF dos sócios."));
    EXPECT_GT(quinta, q3.indexOf(QStringLiteral("CLÁUSULA DÉCIMA QUARTA -")));
}

// The office's forms on company 7, with the parameters row and the monthly indices.
class DocumentosFormTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        openContext();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CPF_CNPJ, NUM_CRC) "
                            "values (1, 'ESCRITORIO EXATO', '123.456.789-09', '012345')"));
        exec(QStringLiteral("update O_EMPRESA set SMPG = 150, CIDADE = 'SERRA', ESTADO = 'ES' where COD_EMP = :p0"), {Company});
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM, ABONO) values (2023, 12, 1320, 0)"));
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM, ABONO) values (2024, 1, 1412, 0)"));
        dm->OS_Empresas->refresh();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        kx::print::setTextPreviewHandler([this](const kx::print::TextPrintJob &job) { previews << job.plainText(); });
        kx::print::setDefaultPrinterNameSource([] { return QStringLiteral("HP LaserJet"); });
    }

    void TearDown() override
    {
        kx::print::setTextPreviewHandler({});
        kx::print::setDefaultPrinterNameSource({});
        DM = nullptr;
        DmTest::TearDown();
    }

    QStringList previews;
    kx::test::ScriptedDialogs dialogos;
};

TEST_F(DocumentosFormTest, TheBookRequestChecksDateAndCopiesBeforeItOpensAReport)
{
    TOF_RQR form;
    form.FormShow();
    EXPECT_EQ(form.edtData->value(), QStringLiteral("05/03/2024"));
    form.edtData->setValue(QStringLiteral("31/02/2024"));
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    form.BitBtn4Click();
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_FALSE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text, QStringLiteral("'31/02/2024' não é uma data válida"));

    form.edtData->setValue(QStringLiteral("05/03/2024"));
    form.edtQtdViasD->setText(QStringLiteral("duas"));
    form.BitBtn4Click();
    EXPECT_TRUE(previews.isEmpty());
    ASSERT_EQ(dialogos.shown().size(), 2);

    form.edtQtdViasD->setText(QStringLiteral("2"));
    form.CheckBox[0]->setChecked(false);
    form.BitBtn4Click();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews.at(0).contains(QStringLiteral("      A empresa, PADARIA SAO JOAO LTDA,")));
    EXPECT_FALSE(previews.at(0).contains(QStringLiteral("Entradas de Mercadorias")));
    EXPECT_TRUE(QFile::exists(kx::sys::programFile(QStringLiteral("Editor.txt"))));
}

TEST_F(DocumentosFormTest, TheContractsWordsFollowTheFee)
{
    TOF_ContSerCon form;
    form.FormShow();
    EXPECT_EQ(form.edtHono->text(), QStringLiteral("2118"));
    EXPECT_EQ(form.edtExtenso->text(), QStringLiteral("Dois Mil,  e Cento e Dezoito Reais."));

    form.edtHono->clear();
    QTest::keyClicks(form.edtHono, QStringLiteral("2.500,00"));
    EXPECT_EQ(form.edtExtenso->text(), QStringLiteral("Dois Mil,  e Quinhentos Reais."));
    QTest::keyClicks(form.edtHono, QStringLiteral("x"));
    EXPECT_EQ(form.edtExtenso->text(), QString());

    form.edtHono->setText(QStringLiteral("1.000.000,00"));
    dialogos.answer(kx::ui::Button::Ok);
    ContratoServicos c;
    EXPECT_FALSE(form.contrato(c));
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text, QStringLiteral("O honorário deve ser maior ou igual a zero e menor que 1.000.000,00."));

    form.edtHono->setText(QStringLiteral("2118"));
    EXPECT_TRUE(form.contrato(c));
    EXPECT_EQ(c.cliente.cidade, QStringLiteral("SERRA"));
    EXPECT_EQ(c.escritorio.razaoSocial, QStringLiteral("ESCRITORIO EXATO"));
    EXPECT_EQ(c.data, QDate(2024, 3, 5));
}

TEST_F(DocumentosFormTest, ThePhoneBookGoesToTheEditorInTheGridsOrder)
{
    exec(QStringLiteral("insert into O_AGENDA (COD_AGENDA, NOME, LOCAL) values (1, 'ZECA', 'BANCO')"));
    exec(QStringLiteral("insert into O_AGENDA (COD_AGENDA, NOME, LOCAL) values (2, 'BRUNO', 'CARTORIO')"));
    exec(QStringLiteral("insert into O_AGENDA (COD_AGENDA, NOME, LOCAL) values (3, 'ANA', 'BANCO')"));
    QString fonte;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"), [&fonte](QWidget *, int, const QVariantMap &v) {
        fonte = v.value(QStringLiteral("FontSize")).toString();
    });
    TOF_Agenda form;
    form.FormShow();
    EXPECT_EQ(dm->OS_Agenda->value(QStringLiteral("NOME")).toString(), QStringLiteral("ANA"));
    form.RadioGroup1->setItemIndex(1);
    form.RadioGroup1Click();
    form.BitBtn1Click();
    kx::ui::ModuleRegistry::limpa();
    EXPECT_EQ(fonte, QStringLiteral("7"));
    QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(linhas.at(2).contains(QStringLiteral("ESCRITORIO EXATO")));
    EXPECT_TRUE(linhas.at(6).startsWith(QStringLiteral("    |BANCO              |ANA ")));
    EXPECT_TRUE(linhas.at(7).startsWith(QStringLiteral("    |BANCO              |ZECA ")));
    EXPECT_TRUE(linhas.at(9).startsWith(QStringLiteral("    |CARTORIO           |BRUNO ")));
}

TEST_F(DocumentosFormTest, TheLabelsQuantityIsCheckedBeforeAnythingReachesThePort)
{
    const QString porta = kx::sys::programFile(QStringLiteral("porta.prn"));
    QFile imp(kx::sys::programFile(QStringLiteral("kordex_imp.txt")));
    ASSERT_TRUE(imp.open(QIODevice::WriteOnly));
    imp.write(QFile::encodeName(porta) + "\r\n");
    imp.close();

    TOR_EtiqAvul form;
    form.Edit1->setText(QStringLiteral("12a"));
    dialogos.answer(kx::ui::Button::Ok);
    form.BitBtn1Click();
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(dialogos.shown().at(0).text, QStringLiteral("'12a' não é um valor inteiro válido."));
    EXPECT_FALSE(QFile::exists(porta));

    form.Edit1->setText(QStringLiteral("4"));
    form.Edit5->setText(QStringLiteral("IGNORADO"));
    form.BitBtn1Click();
    QFile saida(porta);
    ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
    EXPECT_EQ(saida.readAll(), etiquetasAvulsas({LinhaEtiqueta{form.Edit2->text(), QStringLiteral("IGNORADO")},
                                                 LinhaEtiqueta{form.Edit3->text(), {}}, LinhaEtiqueta{form.Edit4->text(), {}}},
                                                4));
}
