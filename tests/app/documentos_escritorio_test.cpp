#include "app/DocumentosEscritorio.h"
#include "platform/print/TextPrintJob.h"
#include "tests/data/dm_fixture.h"

#include <map>

using namespace kx::app;
using kx::print::TextPrintJob;

namespace {

Escritorio escritorio()
{
    Escritorio o;
    o.razaoSocial = QStringLiteral("ESCRITORIO EXATO");
    o.telefones = QStringLiteral("(27)3333-4444 (27)9999-0000");
    o.contador = QStringLiteral("ANTONIO CONTADOR");
    o.qualificacao = QStringLiteral("Contador");
    o.numCrc = QStringLiteral("012345");
    o.estadoCrc = QStringLiteral("ES");
    o.cpfCnpjContador = QStringLiteral("123.456.789-09");
    o.endereco = QStringLiteral("RUA DO CONTADOR");
    o.numero = QStringLiteral("100");
    o.complemento = QStringLiteral("SALA 2");
    o.bairro = QStringLiteral("CENTRO");
    o.cidade = QStringLiteral("VITORIA");
    o.estado = QStringLiteral("ES");
    return o;
}

EmpresaCarta empresa()
{
    EmpresaCarta e;
    e.codigo = 7;
    e.razaoSocial = QStringLiteral("PADARIA CENTRAL LTDA");
    e.natureza = QStringLiteral("Sociedade Empresária Limitada");
    e.cpfCnpj = QStringLiteral("22.333.444/0001-55");
    e.inscricaoEstadual = QStringLiteral("081.234.56-7");
    e.inscricaoMunicipal = QStringLiteral("12345");
    e.endereco = QStringLiteral("AV BRASIL");
    e.numero = QStringLiteral("10");
    e.bairro = QStringLiteral("CENTRO");
    e.cidade = QStringLiteral("SERRA");
    e.estado = QStringLiteral("ES");
    return e;
}

// Two signing partners (the second without identity card) and one who does not sign.
QList<SocioCarta> socios()
{
    return {{QStringLiteral("JOAO DA SILVA"), QStringLiteral("SOCIO ADMINISTRADOR"), QStringLiteral("111.222.333-44"),
             QStringLiteral("1.234.567"), true},
            {QStringLiteral("PEDRO NAO ASSINA"), QStringLiteral("SOCIO"), QStringLiteral("999.999.999-99"),
             QStringLiteral("9"), false},
            {QStringLiteral("MARIA SOUZA"), QStringLiteral("SOCIA"), QStringLiteral("555.666.777-88"), QString(), true}};
}

const QDate Data(2024, 3, 5);

QString b(int n)
{
    return QString(n, QLatin1Char(' '));
}

// Every line of a page against the lines expected (the others empty). A
// centred text of length n in 40 columns has 20 - n/2 blanks before it,
// truncated.
void confere(const TextPrintJob &job, int pagina, const std::map<int, QString> &esperado)
{
    for (int l = 1; l <= 88; ++l) {
        const auto it = esperado.find(l);
        EXPECT_EQ(job.lineText(pagina, l).toStdString(), (it == esperado.end() ? QString() : it->second).toStdString())
            << "page " << pagina << " line " << l;
    }
}

} // namespace

TEST(DocumentosEscritorio, TheCustodyRequestSignsForTheFirstSigningPartnerOnly)
{
    TextPrintJob job;
    documentos::requerimentoGuarda(job, escritorio(), empresa(), socios(), Data);
    ASSERT_EQ(job.pageCount(), 1);
    const QString m = b(12);
    confere(job, 1,
            {{3, m + QStringLiteral("      REQUERIMENTO DE AUTORIZACAO PARA MANUTENCAO DE LIVROS E")},
             {4, m + QStringLiteral("           DOCUMENTOS FISCAIS SOB A GUARDA DO CONTADOR")},
             {5, m + QStringLiteral("                     (Termo de Guarda)")},
             {8, m + QStringLiteral("      Sr Chefe da ARE de SERRA do Estado do ES.")},
             {11, m + QStringLiteral("PADARIA CENTRAL LTDA, Sociedade Empresaria Limitada,")},
             {13, m + QStringLiteral("registrado no CNPJ sob o No: 22.333.444/0001-55 e Insc. Est. No 081.234.56-7,")},
             {15, m + QStringLiteral("sito a AV BRASIL, 10 , CENTRO, SERRA, ES,")},
             {18, m + QStringLiteral("Na forma do art. 641, $3o, Inc. I do RICMS,  aprovado pelo dec. 1090-R/2002,  vem")},
             {20, m + QStringLiteral("requerer autorizacao para deixar seus livros e documentos fiscais sob a guarda do")},
             {22, m + QStringLiteral("contabilista ANTONIO CONTADOR, Contador,   No CRC: 012345-ES")},
             {24, m + QStringLiteral("sito a RUA DO CONTADOR, 100 SALA 2, CENTRO, VITORIA, ES,")},
             {26, m + QStringLiteral("registrado no CPF sob o No 123.456.789-09, e sob sua responsabilidade solidaria.")},
             {29, m + QStringLiteral("      Nestes Termos;")},
             {32, m + QStringLiteral("      Pede Deferimento")},
             {35, m + QStringLiteral("      SERRA - ES, 05 de Marco de 2024")},
             {41, m + QString(40, QLatin1Char('-'))},
             {42, m + b(13) + QStringLiteral("JOAO DA SILVA")},
             {43, m + b(10) + QStringLiteral("SOCIO ADMINISTRADOR")},
             {44, m + b(10) + QStringLiteral("CPF: 111.222.333-44")},
             {45, m + b(13) + QStringLiteral("CI: 1.234.567")},
             {49, m + QString(40, QLatin1Char('-'))},
             {50, m + b(12) + QStringLiteral("ANTONIO CONTADOR")},
             {51, m + b(6) + QStringLiteral("Contador  No CRC: 012345-ES")},
             {52, m + b(10) + QStringLiteral("CPF: 123.456.789-09")},
             {85, m + QStringLiteral("(Contribuinte e contabilista devem assinar o requerimento,")},
             {86, m + QStringLiteral(" com reconhecimento de firma em cartorio)")}});
}

TEST(DocumentosEscritorio, ThePowerOfAttorneyNamesAndSignsForEverySigningPartnerAndBreaksThePage)
{
    TextPrintJob job;
    documentos::procuracaoGuarda(job, escritorio(), empresa(), socios(), Data);
    const QString m = b(11);
    // Two signers: L = 22; a block of five lines and one of four (no identity
    // card), each followed by an empty line; the 34 lines after them would
    // end on line 91, so the closing line starts the next page.
    ASSERT_EQ(job.pageCount(), 2);
    confere(job, 1,
            {{5, m + QStringLiteral("                   INSTRUMENTO DE MANDATO DE PROCURACAO")},
             {10, m + QStringLiteral("PADARIA CENTRAL LTDA, Sociedade Empresaria Limitada,")},
             {12, m + QStringLiteral("registrado no CNPJ sob o No 22.333.444/0001-55 e Insc.Est. No 081.234.56-7,")},
             {14, m + QStringLiteral("sito a AV BRASIL, 10 , CENTRO, SERRA, ES,")},
             {16, m + QStringLiteral("Na forma do art. 641, $3o, Inc. I do RICMS, aprovado pelo dec. 1090-R/2002,")},
             {18, m + QStringLiteral("por meio de seu socio administrador")},
             {20, m + QStringLiteral("JOAO DA SILVA, SOCIO ADMINISTRADOR, CPF:111.222.333-44, CI:1.234.567,")},
             {21, m + QStringLiteral("MARIA SOUZA, SOCIA, CPF:555.666.777-88, CI:,")},
             {23, m + QStringLiteral("este instrumento de mandato nomeia e constitui seu bastante prucurador o")},
             {25, m + QStringLiteral("contabilista ANTONIO CONTADOR, Contador, No CRC: 012345-ES,")},
             {27, m + QStringLiteral("sito a RUA DO CONTADOR, 100 SALA 2, CENTRO, VITORIA, ES,")},
             {29, m + QStringLiteral("registrado no CPF sob o No 123.456.789-09,   outorgando-lhe  poderes  para")},
             {31, m + QStringLiteral("representar a empresa perante a Fazenda Publica Estadual, podendo  receber")},
             {33, m + QStringLiteral("notificacoes,  intimacoes e fazer a entrega dos Livros  e  dos  documentos")},
             {35, m + QStringLiteral("fiscais, quando solicitados pelo fisco.")},
             {40, m + QStringLiteral("      SERRA - ES, 05 de Marco de 2024")},
             {46, m + QString(40, QLatin1Char('-'))},
             {47, m + b(13) + QStringLiteral("JOAO DA SILVA")},
             {48, m + b(10) + QStringLiteral("SOCIO ADMINISTRADOR")},
             {49, m + b(10) + QStringLiteral("CPF: 111.222.333-44")},
             {50, m + b(13) + QStringLiteral("CI: 1.234.567")},
             {52, m + QString(40, QLatin1Char('-'))},
             {53, m + b(14) + QStringLiteral("MARIA SOUZA")},
             {54, m + b(17) + QStringLiteral("SOCIA")},
             {55, m + b(10) + QStringLiteral("CPF: 555.666.777-88")}});
    confere(job, 2, {{1, m + QStringLiteral("(So o contribuinte assina, com reconhecimento de firma em cartorio)")}});
}

TEST(DocumentosEscritorio, ThePermitRequestNamesTheLastSigningPartnersDocuments)
{
    TextPrintJob job;
    documentos::requerimentoAlvara(job, empresa(), socios(), Data);
    const QString m = b(12);
    // M = 24 with two signers.
    EXPECT_EQ(job.lineText(1, 22), m + QStringLiteral("neste ato representado pelo(a) SOCIO ADMINISTRADOR JOAO DA SILVA,"));
    EXPECT_EQ(job.lineText(1, 23), m + QStringLiteral("neste ato representado pelo(a) SOCIA MARIA SOUZA,"));
    EXPECT_EQ(job.lineText(1, 25), m + QStringLiteral("portador(a) da Cedula de Identidade RG no  e CPF no 555.666.777-88"));
    EXPECT_EQ(job.lineText(1, 27), m + QStringLiteral("vem respeitosamente requerer o Alvara do ano de 2024"));
    EXPECT_EQ(job.lineText(1, 40), m + b(20) + QStringLiteral("SERRA - ES, 05 de Marco de 2024"));
    EXPECT_EQ(job.lineText(1, 46), m + b(21) + QString(40, QLatin1Char('_')));
    EXPECT_EQ(job.lineText(1, 47), m + b(21) + QStringLiteral("PADARIA CENTRAL LTDA"));
}

TEST(DocumentosEscritorio, TheBlankFormsKeepTheirFrameWidth)
{
    struct Caso
    {
        const char *razao;
        QString linha6;
    };
    const QString longo = QStringLiteral("ESCRITORIO DE CONTABILIDADE COM UM NOME MUITO MAIS LONGO QUE O QUADRO");
    const Caso casos[] = {
        {"ESCRITORIO EXATO", (QStringLiteral("| ESCRITORIO EXATO  (27)3333-4444")).leftJustified(74) + QLatin1Char('|')},
        {"ESCRITORIO DE CONTABILIDADE COM UM NOME MUITO MAIS LONGO QUE O QUADRO",
         (QStringLiteral("| ") + longo + QStringLiteral("  (27)3333-4444")).left(74) + QLatin1Char('|')},
    };
    for (const Caso &c : casos) {
        Escritorio o = escritorio();
        o.razaoSocial = QString::fromLatin1(c.razao);
        TextPrintJob job;
        documentos::aberturaFirma(job, o);
        ASSERT_EQ(job.pageCount(), 1);
        EXPECT_EQ(job.lineText(1, 6), b(12) + c.linha6);
        EXPECT_EQ(job.lineText(1, 6).size(), 12 + 75);
        EXPECT_EQ(job.lineText(1, 5), b(12) + QStringLiteral("| ABERTURA DE FIRMAS").leftJustified(74) + QLatin1Char('|'));
        for (int l = 3; l <= 78; ++l)
            EXPECT_EQ(job.lineText(1, l).size(), 12 + 75) << l;
        EXPECT_EQ(job.lineText(1, 79), QString());
    }

    TextPrintJob job;
    documentos::admissaoEmpregados(job);
    ASSERT_EQ(job.pageCount(), 1);
    for (int l = 3; l <= 68; ++l)
        EXPECT_EQ(job.lineText(1, l).size(), 6 + 89) << l;
    // The second sheet under the cut line repeats the first.
    for (int l = 5; l <= 34; ++l)
        EXPECT_EQ(job.lineText(1, l + 33), job.lineText(1, l)) << l;
    EXPECT_EQ(job.lineText(1, 5), b(6) + QStringLiteral("| ADMISSAO DE EMPREGADOS        EMPRESA:")
                                         + QString(47, QLatin1Char('_')) + QStringLiteral(" |"));
    EXPECT_TRUE(job.lineText(1, 35).startsWith(b(6) + QStringLiteral("| - - - ")));
    EXPECT_EQ(job.lineText(1, 68), b(6) + QString(89, QLatin1Char('=')));
}

namespace {

EmpresaControle controle(const QString &nome, bool empregados, const char *micms, const char *mmepes, const char *miss,
                         const char *temps)
{
    return {nome, empregados, QLatin1String(micms), QLatin1String(mmepes), QLatin1String(miss), QLatin1String(temps)};
}

} // namespace

TEST(DocumentosEscritorio, TheControlSheetCrossesTheBoxesACompanyDoesNotOwe)
{
    struct Caso
    {
        EmpresaControle empresa;
        const char *pessoal; // the five boxes from column 55
        const char *fiscal;  // the boxes from column 51
    };
    const Caso casos[] = {
        {controle(QStringLiteral("SEM EMPREGADOS"), false, "N", "", "N", "1"), " |XXX| |   | |   | |XXX| |   |",
         " |   ||   ||   | |XXX| |XXX||   |   |   |   |"},
        {controle(QStringLiteral("MICRO ESTADUAL"), true, "S", "S", "S", "2"), " |   | |   | |   | |   | |   |",
         " |   ||XXX||   | |   | |   ||XXX|XXX|XXX|XXX|"},
        {controle(QStringLiteral("DEBITO E CREDITO"), true, "S", "N", "N", "1"), " |   | |   | |   | |   | |   |",
         " |XXX||   ||   | |XXX| |XXX||   |   |   |   |"},
    };
    QList<EmpresaControle> empresas;
    for (const Caso &c : casos)
        empresas << c.empresa;
    TextPrintJob job;
    documentos::controleExecucao(job, empresas, QDate(2024, 3, 5));
    ASSERT_EQ(job.pageCount(), 2);
    EXPECT_EQ(job.lineText(1, 2),
              b(4) + QStringLiteral("CONTROLE DE EXECUCAO DE SERVICOS     ** PESSOAL **            Mes: 03/2024"));
    EXPECT_EQ(job.lineText(2, 2),
              b(4) + QStringLiteral("CONTROLE DE EXECUCAO DE SERVICOS     ** FISCAL **            Mes: 03/2024"));
    for (int i = 0; i < 3; ++i) {
        const Caso &c = casos[i];
        EXPECT_EQ(job.lineText(1, 6 + 2 * i), b(4) + c.empresa.razaoSocial.leftJustified(50) + QLatin1String(c.pessoal));
        EXPECT_EQ(job.lineText(2, 6 + 2 * i), b(4) + c.empresa.razaoSocial.leftJustified(46) + QLatin1String(c.fiscal));
        // The boxes stand under the heading's boxes.
        EXPECT_EQ(job.lineText(1, 6 + 2 * i).indexOf(QLatin1Char('|')), job.lineText(1, 3).indexOf(QLatin1Char('|')));
        EXPECT_EQ(job.lineText(2, 6 + 2 * i).size(), job.lineText(2, 4).size());
    }
}

TEST(DocumentosEscritorio, TheControlSheetHoldsFortyOneCompaniesAPage)
{
    QList<EmpresaControle> empresas;
    for (int i = 1; i <= 42; ++i)
        empresas << controle(QStringLiteral("EMPRESA %1").arg(i, 2, 10, QLatin1Char('0')), true, "N", "", "S", "1");
    TextPrintJob job;
    documentos::controleExecucao(job, empresas, QDate(2024, 3, 5));
    ASSERT_EQ(job.pageCount(), 4); // two personnel pages, two fiscal
    EXPECT_TRUE(job.lineText(1, 6).startsWith(b(4) + QStringLiteral("EMPRESA 01 ")));
    EXPECT_TRUE(job.lineText(1, 86).startsWith(b(4) + QStringLiteral("EMPRESA 41 ")));
    EXPECT_TRUE(job.lineText(1, 87).startsWith(b(4) + QStringLiteral("-----")));
    EXPECT_EQ(job.lineText(1, 88), QString());
    EXPECT_TRUE(job.lineText(2, 2).contains(QStringLiteral("** PESSOAL **")));
    EXPECT_TRUE(job.lineText(2, 6).startsWith(b(4) + QStringLiteral("EMPRESA 42 ")));
    EXPECT_TRUE(job.lineText(3, 2).contains(QStringLiteral("** FISCAL **")));
    EXPECT_TRUE(job.lineText(3, 86).startsWith(b(4) + QStringLiteral("EMPRESA 41 ")));
    EXPECT_TRUE(job.lineText(4, 6).startsWith(b(4) + QStringLiteral("EMPRESA 42 ")));
}

// The documents' data from the database; the working company stays where it was.
class DocumentosEscritorioDb : public DmTest
{
};

TEST_F(DocumentosEscritorioDb, TheLettersReadTheLegalNatureOrSayEmpresa)
{
    openContext();
    exec(QStringLiteral("insert into T_NATUJ (COD_NATUJ, DESCRICAO) values ('206-2', 'Sociedade Empresária Limitada')"));
    struct Caso
    {
        const char *natuj;
        const char *esperado;
    };
    for (const Caso &c : {Caso{"206-2", "Sociedade Empresária Limitada"}, Caso{"999-9", "empresa"}, Caso{"", "empresa"}}) {
        exec(QStringLiteral("update O_EMPRESA set NATUJ = :p0 where COD_EMP = :p1"), {QString::fromLatin1(c.natuj), Company});
        dm->OS_Empresas->refresh();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), Company));
        EXPECT_EQ(leEmpresaCarta(*dm).natureza, QString::fromUtf8(c.esperado)) << c.natuj;
    }
}

TEST_F(DocumentosEscritorioDb, TheControlSheetFindsTheMonthsEmployeesAndLeavesTheWorkingCompany)
{
    // Companies 1 to 6 besides the working company 7 (its employee was admitted in 2020).
    struct Caso
    {
        int emp;
        const char *admissao;
        const char *demissao; // empty: still employed
        int cat;
        const char *ativo;
        bool temEmpregados;
    };
    const Caso casos[] = {
        {1, "2020-01-10", "", 101, "S", true},            // employed
        {2, "2020-01-10", "2024-02-29", 101, "S", false}, // dismissed before the month
        {3, "2020-01-10", "2024-03-01", 101, "S", true},  // dismissed on its first day
        {4, "2020-01-10", "", 701, "S", false},           // self-employed only
        {5, "2024-04-01", "", 101, "S", false},           // admitted after the month
        {6, "2020-01-10", "", 101, "N", false},           // marked inactive
    };
    for (const Caso &c : casos) {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA) values (:p0, :p1, 'S')"),
             {c.emp, QStringLiteral("EMPRESA %1").arg(c.emp)});
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, CAT, ATIVO) "
                            "values (:p0, '00001', 'FULANO', :p1, :p2, :p3, :p4)"),
             {c.emp, QString::fromLatin1(c.admissao),
              *c.demissao ? QVariant(QString::fromLatin1(c.demissao)) : QVariant(), c.cat, QString::fromLatin1(c.ativo)});
    }
    openContext();
    exec(QStringLiteral("update P_FOLHA set CAT = 101 where COD_EMP = :p0"), {Company});
    dm->OS_Empresas->refresh();
    ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), Company));
    const int antes = dm->OS_Empresas->recNo();

    const QList<EmpresaControle> lidas = leEmpresasControle(*dm, QDate(2024, 3, 5));

    EXPECT_EQ(dm->OS_Empresas->recNo(), antes);
    EXPECT_EQ(dm->OS_Empresas->value(QStringLiteral("COD_EMP")).toInt(), Company);
    ASSERT_EQ(lidas.size(), 7);
    for (const Caso &c : casos) {
        const auto it = std::find_if(lidas.cbegin(), lidas.cend(), [&c](const EmpresaControle &e) {
            return e.razaoSocial == QStringLiteral("EMPRESA %1").arg(c.emp);
        });
        ASSERT_NE(it, lidas.cend()) << c.emp;
        EXPECT_EQ(it->temEmpregados, c.temEmpregados) << c.emp;
    }
}
