#include "fiscal/EfdBlocoC.h"
#include "tests/support/TestPaths.h"
#include "fiscal/EfdDocumentos.h"
#include "fiscal/FiscalPeriodo.h"
#include "fiscal/ImportaXmlEntrada.h"
#include "tests/fiscal/efd_fixture.h"

#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Block C with the ICMS totals it leaves to the assessment.
class BlocoCObservado : public efd::BlocoC
{
public:
    explicit BlocoCObservado(double *debito, double *credito)
        : m_debito(debito)
        , m_credito(credito)
    {
    }
    void escreve(efd::Execucao &e) override
    {
        efd::BlocoC::escreve(e);
        *m_debito = e.debitoIcms;
        *m_credito = e.creditoIcms;
    }

private:
    double *m_debito, *m_credito;
};

class EfdBlocoC : public Efd
{
protected:
    // The run with block C observed; its totals in debito and credito.
    QByteArray geraObservado(const QString &inicio, const QString &fim)
    {
        avisos.clear();
        periodo(inicio, fim);
        efd::GeradorEfd g(opcoes(inicio, fim));
        auto blocos = efd::blocosPadrao();
        for (auto &b : blocos)
            if (b->letra() == QLatin1Char('C'))
                b = std::make_unique<BlocoCObservado>(&debito, &credito);
        g.setBlocos(std::move(blocos));
        g.onAviso = [this](const QString &l) { avisos << l; };
        g.onEtapa = [this](int v) { etapa = qMax(etapa, v); };
        if (!g.prepara())
            return {};
        g.gera();
        return leArquivo(QDir(program.path()).filePath("Editor.txt"));
    }

    double debito = -1, credito = -1;
    int etapa = 0;
};

} // namespace

// Every kind of document of a month, byte for byte: entries with their items
// and analytical lines, exits of model 55 and 65, a cancelled exit, an exit
// of value zero left out, a fiscal-printer day; the file sound, every code
// the documents use listed in block 0, the ICMS totals unrounded.
TEST_F(EfdBlocoC, GoldenMonth)
{
    mesCompleto();
    const QByteArray a = geraObservado("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(verificaReferencias(a), QStringList());
    EXPECT_EQ(trecho(a, "C001", "C990"), golden("efd_bloco_c.txt")) << trecho(a, "C001", "C990").toStdString();
    EXPECT_EQ(avisos, QStringList());
    // Exit debits 27 + 16,6668 + 5,40 and the day's 102; entry credits 60 + 14,40 + 3,60.
    EXPECT_DOUBLE_EQ(debito, 27 + 2 * 49.02 * 17 / 100 + 5.4 + 102);
    EXPECT_DOUBLE_EQ(credito, 78);
    for (const QString &l : doTipo(a, "C170"))
        EXPECT_EQ(campos(l).size(), 38) << s(l);
    // The overall gauge takes one step per record type, however the
    // documents interleave them (block 9 aside).
    QSet<QString> tipos;
    for (const QString &l : doTipo(a, "9900"))
        if (!campos(l).at(1).startsWith(QLatin1Char('9')))
            tipos.insert(campos(l).at(1));
    EXPECT_EQ(etapa, tipos.size());
}

// A record type written before 2019 has no VL_ABAT_NT in C170.
TEST_F(EfdBlocoC, ItemFieldsByLayoutYear)
{
    pequenaEmpresa();
    for (const auto &[inicio, fim, n] : {std::tuple{"31/12/2018", "31/12/2018", 37}, {"01/01/2019", "31/01/2019", 38}}) {
        exec("update F_ENTRADA set DATAE = :p0", {QDateTime(kx::fiscal::dataDoTexto(inicio), QTime(0, 0))});
        exec("update F_SAIDA set DATAS = :p0", {QDateTime(kx::fiscal::dataDoTexto(inicio), QTime(0, 0))});
        const QByteArray a = gera(inicio, fim);
        EXPECT_EQ(verificaEfd(a), QStringList()) << inicio;
        ASSERT_EQ(doTipo(a, "C170").size(), 4) << inicio;
        for (const QString &l : doTipo(a, "C170"))
            EXPECT_EQ(campos(l).size(), n) << inicio;
    }
}

// What is missing is listed and the documents are written all the same: the
// supplier or customer (error 1), an NF-e entry's key (error 11); documents
// without items are listed, an entry left out, an exit written without totals.
TEST_F(EfdBlocoC, NoticesOfMissingRegisters)
{
    pequenaEmpresa();
    serie("NFC", "1", "65", "65");
    exec("update F_ENTRADA set CHAVE = null");
    exec("update F_SAIDA set COD_CLI = 99");
    // An entry of value zero is written all the same.
    const int semFornecedor = documento(true, QDate(2024, 3, 6), "NF", "1", "77", 0, {{"COD_FOR", 99}, {"COD_NATU", 1}});
    item(true, semFornecedor, 1, "P001", 1, 0, 0, 0, "1.102");
    documento(true, QDate(2024, 3, 7), "NFE", "1", "78", 10, {{"COD_FOR", 1}, {"COD_NATU", 1}});
    documento(false, QDate(2024, 3, 11), "NFE", "1", "79", 10, {{"COD_CLI", 2}});
    documento(false, QDate(2024, 3, 12), "NFC", "1", "80", 10);

    const QByteArray a = gera("01/03/2024", "31/03/2024");
    // The two exits typed without items are the file's only departure: their
    // value has no analytical line (the notices tell them).
    EXPECT_EQ(verificaEfd(a), QStringList({"linha 31: C100 com VL_DOC 1000, soma dos C190 0",
                                           "linha 32: C100 com VL_DOC 1000, soma dos C190 0"}));
    const QString regua(56, QLatin1Char('-'));
    const QString s79 = QStringLiteral("É obrigatório cadastrar itens(produtos) p/NF saida: 79");
    const QString s80 = QStringLiteral("É obrigatório cadastrar itens(produtos) p/NF saida: 80");
    const QString participante = QStringLiteral("Participante não encontrado nas tabelas de CLIENTES e FORNECEDORES");
    EXPECT_EQ(avisos, QStringList({"Nota Fiscal de Entrada número 1001 sem a chave preenchida!", regua,
                                   participante, regua, "É obrigatório cadastrar itens(produtos) p/NF entrada: 78",
                                   participante, regua, s79, s79, s79, s80, s80}))
        << s(avisos.join(" / "));
    const QStringList c100 = doTipo(a, "C100");
    ASSERT_EQ(c100.size(), 5) << s(c100.join('\n'));
    EXPECT_EQ(s(c100.at(0)), "|C100|0|1|98765432000110|55|00||1001||05032024|05032024|500,00|0|0,00|0,00|500,00|0|0,00|"
                             "0,00|0,00|500,00|60,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(campos(c100.at(1)).at(3), QString()) << "unknown supplier";
    EXPECT_EQ(campos(c100.at(1)).at(11), "0,00");
    EXPECT_EQ(campos(c100.at(2)).at(3), QString()) << "unknown customer";
    EXPECT_EQ(s(c100.at(3)), "|C100|1|0|12345678901|55|00||79||11032024|11032024|10,00|0|0,00|0,00|0,00|0|0,00|0,00|"
                             "0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|0,00|");
    EXPECT_EQ(s(c100.at(4)), "|C100|1|0||65|00||80||12032024|12032024|10,00|0||||9|||||||||||||");
    EXPECT_EQ(doTipo(a, "C190").size(), 3) << "the three documents with items";
}

// A document whose kind and series have no series row stops the run with
// the record's message, before any save; what was written stays in Editor.txt.
TEST_F(EfdBlocoC, MissingSeriesStopsTheRun)
{
    pequenaEmpresa();
    situacao("1700", "TR");
    exec("delete from F_AIDF");
    serie("NF", "1", "01", "50"); // the NF-e exit finds no series of its own

    QTemporaryDir destino;
    mostraFormulario("01/03/2024", "31/03/2024", [&](TFF_SPED *f) {
        dialogos.answer(kx::ui::Button::Ok);
        f->SpeedButton2->click();
        EXPECT_FALSE(f->btnAbrir->isEnabled());
    });
    for (const auto &v : dialogos.shown())
        EXPECT_NE(v.kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_EQ(s(dialogos.shown().constLast().text),
              "ATENÇÃO!\nÉ obrigatorio cadastrar a AIDF para gerar o SPED C100.");
    const QByteArray parcial = leArquivo(QDir(program.path()).filePath("Editor.txt"));
    EXPECT_TRUE(parcial.contains("|C001|0|")) << parcial.toStdString();
    EXPECT_FALSE(parcial.contains("|C990|"));

    // The printer of the first day, then another day's printer.
    exec("delete from F_SAIDA_PRODUTOS");
    exec("delete from F_SAIDA");
    diaEcf(QDate(2024, 3, 30), "9", "1");
    diaEcf(QDate(2024, 3, 31), "1", "2");
    for (const char *registro : {"C400", "C460"}) {
        dialogos.answer(kx::ui::Button::Ok);
        EXPECT_THROW(gera("01/03/2024", "31/03/2024"), efd::Interrompido) << registro;
        EXPECT_EQ(dialogos.shown().constLast().kind, kx::ui::ScriptedDialogService::Kind::Message);
        EXPECT_EQ(s(dialogos.shown().constLast().text),
                  "ATENÇÃO!\nÉ obrigatorio cadastrar a AIDF para gerar o SPED " + std::string(registro) + ".");
        ecfSerie("9", "2D", "", "");
        exec("delete from F_AIDF where ESPECIE = 'ECF' and SERIE = '1'");
    }
}

// Cancelled exits, by their remark or by breakdown lines that are all
// cancellations, value or not: identification only, no items, no tax.
TEST_F(EfdBlocoC, CancelledExits)
{
    pequenaEmpresa();
    serie("NFC", "1", "65", "65");
    const int consumidor = documento(false, QDate(2024, 3, 10), "NFC", "1", "900", 10);
    item(false, consumidor, 1, "P001", 1, 10, 10, 18, "5.102");
    const int porLinhas = documento(false, QDate(2024, 3, 11), "NFE", "1", "61", 0, {{"COD_CLI", 2}});
    linha(false, porLinhas, "CANC", "5.949", 80);
    linha(false, porLinhas, "CANC", "5.949", 20);
    item(false, porLinhas, 1, "P001", 8, 10, 80, 18, "5.102");
    const int porObs = documento(false, QDate(2024, 3, 12), "NFE", "1", "62", 50, {{"COD_CLI", 2}, {"OBS", "CANCELADA"}});
    item(false, porObs, 1, "P001", 5, 10, 50, 18, "5.102");
    // One cancellation line among taxed lines does not cancel the invoice.
    const int parcial = documento(false, QDate(2024, 3, 13), "NFE", "1", "63", 100, {{"COD_CLI", 2}});
    linha(false, parcial, "1800", "5.102", 100, 18, 18);
    linha(false, parcial, "CANC", "5.949", 0);
    item(false, parcial, 1, "P001", 10, 10, 100, 18, "5.102");

    const QByteArray a = geraObservado("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    const QStringList c100 = doTipo(a, "C100");
    ASSERT_EQ(c100.size(), 6) << s(c100.join('\n'));
    EXPECT_EQ(s(c100.at(3)), "|C100|1|0||55|02||61|" + std::string(21, '|'));
    EXPECT_EQ(s(c100.at(4)), "|C100|1|0||55|02||62|" + std::string(21, '|'));
    EXPECT_EQ(campos(c100.at(5)).at(5), "00");
    EXPECT_EQ(doTipo(a, "C170").size(), 5) << "the entry's two, the first exit's two and the last one";
    EXPECT_EQ(doTipo(a, "C190").size(), 4);
    EXPECT_DOUBLE_EQ(debito, 27 + 1.8 + 18);
    EXPECT_TRUE(avisos.isEmpty()) << s(avisos.join(" / "));
}

// C001 tells whether the block carries records: a month of printer days
// only has data; a month whose invoices are all left out has none.
TEST_F(EfdBlocoC, IndicatorFollowsTheRecords)
{
    pequenaEmpresa();
    exec("delete from F_ENTRADA_PRODUTOS");
    exec("update F_SAIDA set VALORC = 0");
    QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(trecho(a, "C001", "C990"), QByteArray("|C001|1|\r\n|C990|2|\r\n"));

    exec("delete from F_SAIDA");
    exec("delete from F_ENTRADA");
    ecfSerie("1", "2D", "", "");
    situacao("1700", "TR");
    diaEcf(QDate(2024, 3, 31), "1", "5");
    a = geraObservado("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "C001"), QStringList{"|C001|0|"});
    // A printer registered without model text nor cash register.
    EXPECT_EQ(doTipo(a, "C400"), QStringList{"|C400|2D|ECF|BE0123456789|1|"});
    // F, DESC and CANC are not in the situations table: no totaliser of
    // their own, but they still make the untaxed line.
    EXPECT_EQ(doTipo(a, "C420"), QStringList{"|C420|T1700|600,00|1||"});
    EXPECT_EQ(doTipo(a, "C490"), QStringList({"|C490|000|5102|17,00|600,00|600,00|102,00||",
                                              "|C490|000|5405|0,00|400,00|0,00|0,00||"}));
    EXPECT_DOUBLE_EQ(debito, 102);
    EXPECT_DOUBLE_EQ(credito, 0);
}

// Printer days: a second printer's days under the first one's C400 with
// their own model; a day without items or without breakdown lines.
TEST_F(EfdBlocoC, PrinterDays)
{
    pequenaEmpresa();
    exec("delete from F_SAIDA");
    ecfSerie("1", "2D", "BEMATECH MP-4000 TH FI ECF", "03");
    ecfSerie("2", "2B", "", "");
    situacao("1700", "TR");
    diaEcf(QDate(2024, 3, 1), "1", "10");
    const int outro = diaEcf(QDate(2024, 3, 2), "2", "11");
    exec("delete from F_SAIDA_PRODUTOS where ID_SAIDA = :p0", {outro});
    const int semLinhas = diaEcf(QDate(2024, 3, 3), "1", "12");
    exec("delete from F_SAIDA_SITR where ID_SAIDA = :p0", {semLinhas});
    exec("update F_SAIDA set CRO = '12', ORDEMFIM = null where ID_SAIDA = :p0", {semLinhas});

    const QStringList opcoesCodSit[] = {{"0", "00"}, {"2", "02"}, {"-1", ""}};
    for (const QStringList &c : opcoesCodSit) {
        efd::Opcoes o = opcoes("01/03/2024", "31/03/2024");
        o.codSit = c.at(0).toInt();
        const QByteArray a = gera(o);
        EXPECT_EQ(verificaEfd(a), QStringList());
        EXPECT_EQ(doTipo(a, "C400"), QStringList{"|C400|2D|BEMATECH MP-4000 TH |BE0123456789|03|"});
        const QStringList c460 = doTipo(a, "C460");
        ASSERT_EQ(c460.size(), 3);
        EXPECT_EQ(c460.at(1), "|C460|2B|" + c.at(1) + "|11|02032024|1000,00|0,00|0,00|||");
        EXPECT_EQ(doTipo(a, "C405").at(2), "|C405|03032024|012|000012|000000000|1000,00|1000,00|");
        EXPECT_EQ(avisos, QStringList{"É obrigatório cadastrar itens(produtos) p/NF saida: 11"});
        // Days 1 and 3 have items; day 3 without breakdown has no CFOP.
        const QStringList c470 = doTipo(a, "C470");
        ASSERT_EQ(c470.size(), 4);
        EXPECT_EQ(campos(c470.at(3)).at(7), QString());
        EXPECT_EQ(doTipo(a, "C420").size(), 2);
        EXPECT_EQ(doTipo(a, "C490").size(), 4);
    }
}

// A purchase read from its NF-e (item 1: 1.000,00 at 18 % with 100,00 of IPI;
// item 2: 200,00 under tax substitution less 20,00 of discount; total
// 1.280,00) reaches the file as the document says: C100 carries the total,
// each item its own situation, and the C190 lines add up to the total.
TEST_F(EfdBlocoC, ImportedPurchaseAddsUpToItsDocument)
{
    exec("update O_EMPRESA set CPF_CNPJ = '44.555.666/0001-72', MIPI = 'N' where COD_EMP = 7");
    dm->OS_Empresas->refresh();
    insere("T_CFOP", {{"COD_CFOP", "1.102"}, {"DESCRICAO", "COMPRA PARA COMERCIALIZACAO"}});
    natureza(1, "COMPRA PARA COMERCIALIZAÇÃO", "1.102, 1.403");
    const kx::fiscal::ResultadoXml r = kx::fiscal::ImportaXmlEntrada(*dm).importa(
        (kx::test::fixturesDir() + QStringLiteral("/fiscal/xml/entrada_nfe_ipi_st_desconto.xml")));
    ASSERT_EQ(r.situacao, kx::fiscal::ResultadoXml::Situacao::Lancado) << r.mensagem.toStdString();

    // Worked out from the document: goods 1.000,00 + 200,00, discount 20,00,
    // IPI 100,00; the operation of item 1 is 1.000,00 + 100,00, of item 2
    // 200,00 - 20,00.
    const struct
    {
        const char *cst, *cfop, *aliquota, *operacao, *base, *icms;
    } grupos[] = {{"000", "1102", "18,00", "1100,00", "1000,00", "180,00"},
                  {"060", "1403", "0,00", "180,00", "0,00", "0,00"}};
    const QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    const QStringList c100 = doTipo(a, "C100");
    ASSERT_EQ(c100.size(), 1);
    const QStringList f = campos(c100.first());
    EXPECT_EQ(f.at(8), "35240312345678000190550010000012341304050606");
    EXPECT_EQ(f.at(11), "1280,00"); // VL_DOC
    EXPECT_EQ(f.at(13), "20,00");   // VL_DESC
    EXPECT_EQ(f.at(15), "1200,00"); // VL_MERC
    EXPECT_EQ(f.at(20), "1000,00"); // VL_BC_ICMS
    EXPECT_EQ(f.at(21), "180,00");  // VL_ICMS

    const QStringList c190 = doTipo(a, "C190");
    ASSERT_EQ(c190.size(), 2);
    qint64 soma = 0;
    for (int i = 0; i < 2; ++i) {
        const QStringList g = campos(c190.at(i));
        EXPECT_EQ(g.mid(1, 6), (QStringList{grupos[i].cst, grupos[i].cfop, grupos[i].aliquota, grupos[i].operacao,
                                            grupos[i].base, grupos[i].icms}));
        soma += QString(g.at(4)).remove(',').toLongLong();
    }
    EXPECT_EQ(soma, 128000);

    const QStringList c170 = doTipo(a, "C170");
    ASSERT_EQ(c170.size(), 2);
    EXPECT_EQ(campos(c170.at(0)).at(9), "000");
    EXPECT_EQ(campos(c170.at(1)).mid(6, 4), (QStringList{"200,00", "20,00", "0", "060"}));
    EXPECT_TRUE(efd::GeradorEfd(opcoes("01/03/2024", "31/03/2024")).documentosQueNaoSomam().isEmpty());
}

// An invoice whose analytical lines don't add up to it is listed before the
// file is written; the user decides whether to write it all the same.
TEST_F(EfdBlocoC, DocumentsThatDoNotAddUpAreListedFirst)
{
    pequenaEmpresa();
    fornecedor(3, "DISTRIBUIDORA PAULISTA", "33.444.555/0001-66", "123456789", "SP");
    const int e = documento(true, QDate(2024, 3, 12), "NFE", "1", "2002", 120,
                            {{"COD_FOR", 3}, {"COD_NATU", 1}, {"CHAVE", "35240333444555000166550010000020021000020023"}});
    item(true, e, 1, "P001", 10, 8, 80, 18, "1.102", {{"VALORIPI", 4}, {"FRETE", 6}});
    item(true, e, 2, "P003", 2, 15, 30, 12, "1.556", {{"DESCONTO", 1.5}});
    const int x = documento(false, QDate(2024, 3, 20), "NFE", "1", "58", 99,
                            {{"COD_CLI", 2}, {"COD_NATU", 2}, {"CHAVE", "35240312345678000195550010000000581000000582"}});
    item(false, x, 1, "P001", 1, 49.02, 49.02, 17, "5.102");
    item(false, x, 2, "P001", 1, 49.02, 49.02, 17, "5.102", {{"VALORIPI", 0.96}});
    periodo("01/03/2024", "31/03/2024");

    // Entry: 80 + 4 + 6 and 30 - 1,50 make 118,50, not 120; exit: 98,04 +
    // 0,96 make 99,00. The small company's two documents add up.
    efd::GeradorEfd g(opcoes("01/03/2024", "31/03/2024"));
    ASSERT_TRUE(g.prepara());
    EXPECT_EQ(g.documentosQueNaoSomam(),
              QStringList{"Entrada NFE 2002 de 12/03/2024: valor do documento 120,00, soma dos C190 118,50"});
    // The writer's own file is what the checker refuses.
    const QStringList faltas = verificaEfd(gera("01/03/2024", "31/03/2024"));
    ASSERT_EQ(faltas.size(), 1) << faltas.join('\n').toStdString();
    EXPECT_TRUE(faltas.first().endsWith("C100 com VL_DOC 12000, soma dos C190 11850")) << faltas.first().toStdString();

    mostraFormulario("01/03/2024", "31/03/2024", [&](TFF_SPED *f) {
        QFile::remove(QDir(program.path()).filePath("Editor.txt"));
        dialogos.answer(kx::ui::Button::No);
        f->SpeedButton2->click();
        EXPECT_TRUE(s(dialogos.shown().constLast().text).find("1 documento(s) com valor diferente") == 0);
        EXPECT_TRUE(s(f->MemoErros->toPlainText()).find("Entrada NFE 2002 de 12/03/2024") != std::string::npos);
        EXPECT_FALSE(QFileInfo::exists(QDir(program.path()).filePath("Editor.txt")));

        dialogos.answer(kx::ui::Button::Yes);
        dialogos.file(QString());
        f->SpeedButton2->click();
        EXPECT_TRUE(QFileInfo::exists(QDir(program.path()).filePath("Editor.txt")));
    });
}
