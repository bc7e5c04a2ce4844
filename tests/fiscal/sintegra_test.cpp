#include "common/Win1252.h"
#include "tests/support/TestPaths.h"
#include "data/ConsultaSql.h"
#include "fiscal/FU_Sintegra.h"
#include "fiscal/GeradorSintegra.h"
#include "fiscal/SintegraLayout.h"
#include "platform/sys/Process.h"
#include "platform/ui/DataChoice.h"
#include "platform/ui/ModuleRegistry.h"
#include "tests/fiscal/livros_fixture.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

using kx::arquivo::Valores;
using kx::fiscal::ArquivoSintegra;
using kx::fiscal::OpcoesSintegra;
namespace sintegra = kx::fiscal::sintegra;

namespace {

// Positions as the layout gives them: from 1, inclusive.
QString pos(const QString &registro, int inicio, int fim)
{
    return registro.mid(inicio - 1, fim - inicio + 1);
}

// Every value a layout names, filled with something that fits.
Valores valoresDe(const kx::arquivo::Layout &layout)
{
    Valores v;
    for (const auto &c : layout)
        if (c.formato != kx::arquivo::Formato::Fixo && c.formato != kx::arquivo::Formato::Brancos)
            v.insert(c.fonte, c.formato == kx::arquivo::Formato::DataAmd ? QVariant(QDate(2024, 3, 5)) : QVariant(1));
    return v;
}

} // namespace

// Every record type is 126 characters, its type where the layout says, and
// the field rules of the file hold: the participant's CPF, the document
// number, the series, amounts, quantities and the exempt registration.
TEST(SintegraLayout, EveryRecordIs126AndTheFieldRulesHold)
{
    for (const QString &tipo : sintegra::tipos()) {
        const auto r = sintegra::registro(tipo, valoresDe(sintegra::layout(tipo)));
        EXPECT_EQ(r.texto.size(), 126) << s(tipo);
        EXPECT_TRUE(r.texto.startsWith(tipo)) << s(tipo);
        EXPECT_TRUE(r.cabe()) << s(tipo);
    }
    EXPECT_THROW(sintegra::layout(QStringLiteral("53")), std::out_of_range);

    Valores v = valoresDe(sintegra::layout(QStringLiteral("50")));
    v[QStringLiteral("CPF_CNPJ")] = QStringLiteral("123.456.789-01");
    v[QStringLiteral("INSCRICAO_ESTADUAL")] = QString();
    v[QStringLiteral("NNF")] = QStringLiteral("123456789");
    v[QStringLiteral("SNF")] = QStringLiteral("1A ");
    v[QStringLiteral("VALOR_CONTABIL")] = 1234.56;
    const QString r50 = sintegra::registro(QStringLiteral("50"), v).texto;
    EXPECT_EQ(s(pos(r50, 3, 16)), "00012345678901");
    EXPECT_EQ(s(pos(r50, 17, 30)), "ISENTO        ");
    EXPECT_EQ(s(pos(r50, 43, 45)), "1  ");
    EXPECT_EQ(s(pos(r50, 46, 51)), "456789");
    EXPECT_EQ(s(pos(r50, 57, 69)), "0000000123456");
    v[QStringLiteral("NNF")] = QStringLiteral("57");
    EXPECT_EQ(s(pos(sintegra::registro(QStringLiteral("50"), v).texto, 46, 51)), "000057");

    Valores v51 = valoresDe(sintegra::layout(QStringLiteral("51")));
    v51[QStringLiteral("SNF")] = QStringLiteral("1A ");
    EXPECT_EQ(s(pos(sintegra::registro(QStringLiteral("51"), v51).texto, 41, 43)), "1A ");

    Valores v54 = valoresDe(sintegra::layout(QStringLiteral("54")));
    v54[QStringLiteral("SNF")] = QStringLiteral("1A ");
    v54[QStringLiteral("QTD")] = 2.5;
    const QString r54 = sintegra::registro(QStringLiteral("54"), v54).texto;
    EXPECT_EQ(s(pos(r54, 19, 21)), "1  ");
    EXPECT_EQ(s(pos(r54, 52, 62)), "00000002500");

    // A value longer than its field is cut to it and named, never written longer.
    Valores v11 = valoresDe(sintegra::layout(QStringLiteral("11")));
    v11[QStringLiteral("NUMERO")] = QStringLiteral("123456");
    const auto r11 = sintegra::registro(QStringLiteral("11"), v11);
    EXPECT_EQ(r11.texto.size(), 126);
    EXPECT_EQ(r11.naoCabem, QStringList{QStringLiteral("NUMERO")});
}

// Nine totals fit in one 90 record; with a tenth piece ("99") a second 90
// follows, both carry the number of 90 records, and "99" counts them both.
TEST(SintegraLayout, TotalsRunOverToASecond90)
{
    const QString cnpj = QStringLiteral("12.345.678/0001-95");
    const auto um = sintegra::registros90(cnpj, QString(), {{"50", 3}, {"54", 4}, {"75", 2}}, 11);
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(s(pos(um[0], 1, 30)), "9012345678000195ISENTO        ");
    EXPECT_EQ(s(pos(um[0], 31, 70)), "5000000003540000000475000000029900000012");
    EXPECT_EQ(pos(um[0], 71, 125), QString(55, QLatin1Char(' ')));
    EXPECT_EQ(s(pos(um[0], 126, 126)), "1");

    QList<QPair<QString, int>> todos;
    int soma = 0;
    for (const QString &t : sintegra::tiposTotalizados()) {
        todos.append({t, 1});
        ++soma;
    }
    const auto dois = sintegra::registros90(cnpj, QString(), todos, soma + 2);
    ASSERT_EQ(dois.size(), 2);
    EXPECT_EQ(s(pos(dois[0], 111, 120)), "7500000001");
    EXPECT_EQ(s(pos(dois[0], 126, 126)), "2");
    EXPECT_EQ(s(pos(dois[1], 31, 40)), "99" + QStringLiteral("%1").arg(soma + 4, 8, 10, QLatin1Char('0')).toStdString());
    EXPECT_EQ(s(pos(dois[1], 126, 126)), "2");
    // Eight types and "99" still fit in one.
    todos.removeLast();
    EXPECT_EQ(sintegra::registros90(cnpj, QString(), todos, 10).size(), 1);
}

namespace {

class Sintegra : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        exec("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', INSCRICAO_ESTADUAL = '110.042.490.114', "
             "CIDADE = 'SÃO PAULO', TELEFONES = '(11)3333-4444', ENDERECO = 'RUA DAS FLORES', NUMERO = '120', "
             "COMPLEMENTO = 'SALA 2', BAIRRO = 'CENTRO', CEP = '01001-000', MIPI = 'N', MPROD = 'S' "
             "where COD_EMP = 7");
        dm->OS_Empresas->refresh();
        exec("update O_VARIAVEL set CONTATO = 'ANA PAULA', TELEFONES = '(11)98765-4321 (11)3232-1010'");
        dm->OS_Variavel->refresh();
        for (const char *st : {"1200", "1700", "1800"})
            situacao(st, "TR");
        situacao("IS", "IS");
        situacao("OU", "OU");
        situacao("F", "OU");
        situacao("CANC", "OU");
        produto("P001", "FARINHA DE TRIGO 5KG", "UN", "11010010", 18, 0, 0, 0);
        produto("P002", "FERMENTO BIOLÓGICO", "KG", "21021090", 12, 5, 33.33, 10.50);
    }

    ArquivoSintegra gera(const OpcoesSintegra &opcoes = {})
    {
        kx::fiscal::LivrosSintegra livros;
        livros.dataInicial = fiscal->edtDatai->text();
        livros.dataFinal = fiscal->edtDataf->text();
        livros.atualizaEntrada = [this] { fiscal->Atualiza_E(); };
        livros.atualizaSaida = [this] { fiscal->Atualiza_S(); };
        return kx::fiscal::GeradorSintegra(livros, opcoes).gera();
    }

    static QStringList doTipo(const ArquivoSintegra &a, const QString &tipo)
    {
        QStringList r;
        for (const QString &reg : a.registros)
            if (reg.startsWith(tipo))
                r << reg;
        return r;
    }

    // Clicks "Gerar Sintegra" in the form and saves the file as `nome`
    // (answering first the answers given); the saved bytes.
    QByteArray geraPeloFormulario(const QList<kx::ui::Button> &respostas = {})
    {
        QTemporaryDir destino;
        const QString arquivo = QDir(destino.path()).filePath(QStringLiteral("sintegra.txt"));
        dialogos.mostra<TFF_Sintegra>(0, [&](TFF_Sintegra *f) {
            EXPECT_FALSE(f->BitBtn4->isEnabled());
            for (kx::ui::Button b : respostas)
                dialogos.answer(b);
            dialogos.file(arquivo);
            f->BitBtn1->click();
            EXPECT_TRUE(f->BitBtn4->isEnabled());
            EXPECT_EQ(f->arquivoSalvo(), arquivo);
            EXPECT_EQ(f->Gauge1->value(), 100);
        });
        return leArquivo(arquivo);
    }

};

QByteArray golden(const char *nome)
{
    return leArquivo((kx::test::fixturesDir() + QStringLiteral("/fiscal/")) + QLatin1String(nome));
}

} // namespace

// A month of entries and exits of NF-e with their items: records 10, 11,
// 50, 54, 75 and one 90, the last without a line break.
TEST_F(Sintegra, GoldenFileOfDocumentsItemsAndProducts)
{
    serie("NFE", "1", "55", "50");
    fornecedor(1, "MOINHO BOM GRÃO LTDA", "98.765.432/0001-10", QVariant(), "PR");
    cliente(1, "JOSÉ DA SILVA", "123.456.789-01", QVariant(), "SP");
    const int e = documento(true, QDate(2024, 3, 5), "NFE", "1", "123456789", 1000.00, {{"UF", "PR"}, {"COD_FOR", 1}});
    linha(true, e, "1200", "1.102", 800, 12, 96);
    linha(true, e, "IS", "1.102", 200);
    item(true, e, 1, "P001", 100, 8.00, 800, 12, "1.102");
    item(true, e, 2, "P002", 2.5, 80.00, 0, 0, "1.102", {{"VALORIPI", 10.00}});
    const int x = documento(false, QDate(2024, 3, 5), "NFE", "1", "57", 150.00, {{"UF", "SP"}, {"COD_CLI", 1}});
    linha(false, x, "1800", "5.102", 100, 18, 18);
    linha(false, x, "OU", "5.405", 50);
    item(false, x, 1, "P001", 10, 10.00, 100, 18, "5.102");
    item(false, x, 2, "P002", 0, 50.00, 0, 0, "5.405");
    periodo("01/03/2024", "31/03/2024");

    const QByteArray esperado = golden("sintegra_50_54_75.txt");
    ASSERT_FALSE(esperado.isEmpty());
    const QByteArray gerado = geraPeloFormulario();
    EXPECT_EQ(gerado, esperado) << gerado.toStdString();
    EXPECT_EQ(leArquivo(QDir(program.path()).filePath("Editor.txt")), esperado);
    EXPECT_FALSE(gerado.endsWith("\r\n"));
}

// A December with every record type and the inventory: the question is
// asked, the 90 runs over two records, a negative inventory quantity is
// listed instead of written and a fourth decimal rounds half to even.
TEST_F(Sintegra, GoldenFileOfEveryTypeWithInventory)
{
    chave("MIPI", "S");
    serie("NF", "1A", "01", "50");
    serie("NF", "D", "02", "61");
    serie("ECF", "1", "2D", "60", "BE0123456789012");
    serie("CTE", "1", "57", "70");
    produto("P003", "SAL REFINADO", "KG", "25010020", 18, 0, 0, 0);
    fornecedor(2, "IND. MÁQUINAS BETA S/A", "11.222.333/0001-81", "123.456.789.110", "MG");
    cliente(2, "TRANSPORTADORA GAMA LTDA", "44.555.666/0001-77", QVariant(), "RJ");

    const int e = documento(true, QDate(2024, 12, 3), "NF", "1A", "000001234", 1150,
                            {{"UF", "MG"}, {"COD_FOR", 2}, {"BCIPI", 1000}, {"ICIPI", 150}, {"ISIPI", 0}, {"OUIPI", 0}});
    linha(true, e, "1200", "2.101", 1000, 12, 120);
    linha(true, e, "OU", "2.101", 150);
    item(true, e, 1, "P002", 4, 250, 1000, 12, "2.101", {{"VALORIPI", 150}});

    const int ecf = documento(false, QDate(2024, 12, 2), "ECF", "1", "1234", 300,
                              {{"ORDEMINI", "000100"}, {"ORDEMFIM", "000150"}, {"CRO", "002"}});
    linha(false, ecf, "1800", "5.102", 200, 18, 36);
    linha(false, ecf, "F", "5.405", 100);
    item(false, ecf, 1, "P001", 2, 100, 200, 18, "5.102", {{"SITR", "1800"}});

    const int nfc = documento(false, QDate(2024, 12, 20), "NF", "2", "5001", 80);
    linha(false, nfc, "1800", "5.102", 50, 18, 9);
    linha(false, nfc, "IS", "5.102", 30);

    const int cte = documento(false, QDate(2024, 12, 15), "CTE", "1", "777", 500,
                              {{"UF", "SP"}, {"COD_CLI", 2}, {"CIF_FOB", "1"}, {"NNF_AC", "4321"}, {"SNF_AC", "1"},
                               {"DATAE_AC", QDateTime(QDate(2024, 12, 10), QTime(0, 0))}, {"VALORC_AC", 4000},
                               {"UF_RD", "MG"}, {"CNPJ_RD", "11222333000181"}, {"IE_RD", "0623079040081"}});
    linha(false, cte, "1200", "5.353", 500, 12, 60);

    insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2024}, {"COD_PROD", "P001"}, {"QTD_ENT", 10},
                            {"QTD_SAI", 4}, {"QTD_ATU", 0}, {"VALOR", 8.00}});
    insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2024}, {"COD_PROD", "P002"}, {"QTD_ATU", 7.0005},
                            {"VALOR", 2.00}});
    insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2024}, {"COD_PROD", "P003"}, {"QTD_ENT", 2},
                            {"QTD_SAI", 5}, {"VALOR", 1.00}});
    insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2023}, {"COD_PROD", "P001"}, {"QTD_ATU", 99},
                            {"VALOR", 1.00}});
    periodo("01/12/2024", "31/12/2024");

    const QByteArray gerado = geraPeloFormulario({kx::ui::Button::Yes, kx::ui::Button::Ok});
    EXPECT_EQ(gerado, golden("sintegra_todos_os_tipos.txt")) << gerado.toStdString();
    const auto &vistos = dialogos.shown();
    ASSERT_GE(vistos.size(), 3);
    EXPECT_EQ(s(vistos.at(1).text), "Gerar o registro de Inventário (Registro 74) ?");
    EXPECT_TRUE(vistos.at(2).text.contains(QStringLiteral("P003"))) << s(vistos.at(2).text);
    EXPECT_TRUE(vistos.at(2).text.contains(QStringLiteral("Registro 74"))) << s(vistos.at(2).text);
}

// Pass 50: lines grouped by CFOP in situation order, both accounting-value
// rules, a cancelled document, entries before exits on the same day, and no
// 51 for a company that keeps no IPI.
TEST_F(Sintegra, DocumentRecordsByCfopGroup)
{
    serie("NF", "1A", "01", "50");
    cliente(1, "CLIENTE UM", "11.222.333/0001-81", "ISENTO", "SP");
    const int x = documento(false, QDate(2024, 3, 10), "NF", "1A", "10", 1000, {{"UF", "SP"}, {"COD_CLI", 1}});
    linha(false, x, "1700", "5.102", 600, 17, 102);
    linha(false, x, "IS", "5.102", 300);
    linha(false, x, "OU", "5.405", 100);
    const int c = documento(false, QDate(2024, 3, 11), "NF", "1A", "11", 0, {{"UF", "SP"}, {"COD_CLI", 1}});
    linha(false, c, "CANC", "5.102", 0);
    const int e = documento(true, QDate(2024, 3, 10), "NF", "1A", "900", 50, {{"UF", "SP"}});
    linha(true, e, "OU", "1.949", 50);
    periodo("01/03/2024", "31/03/2024");

    const struct
    {
        int regra;
        const char *primeiro, *segundo;
    } regras[] = {{0, "0000000090000", "0000000010000"}, {1, "0000000100000", "0000000000000"}};
    for (const auto &r : regras) {
        OpcoesSintegra o;
        o.valorContabil = r.regra;
        const QStringList r50 = doTipo(gera(o), "50");
        ASSERT_EQ(r50.size(), 4) << r.regra;
        // The entry of the same day first.
        EXPECT_EQ(s(pos(r50[0], 46, 55)), "0009001949");
        EXPECT_EQ(s(pos(r50[1], 52, 55)), "5102");
        EXPECT_EQ(s(pos(r50[1], 57, 69)), r.primeiro);
        EXPECT_EQ(s(pos(r50[1], 70, 82)), "0000000060000");
        EXPECT_EQ(s(pos(r50[1], 83, 95)), "0000000010200");
        EXPECT_EQ(s(pos(r50[1], 96, 108)), "0000000030000");
        EXPECT_EQ(s(pos(r50[1], 122, 126)), "1700N");
        EXPECT_EQ(s(pos(r50[2], 52, 55)), "5405");
        EXPECT_EQ(s(pos(r50[2], 57, 69)), r.segundo);
        EXPECT_EQ(s(pos(r50[2], 109, 121)), "0000000010000");
        EXPECT_EQ(s(pos(r50[2], 17, 30)), "ISENTO        ");
        // Under rule 0 the two groups add up to base + exempt + other.
        if (r.regra == 0)
            EXPECT_EQ(pos(r50[1], 57, 69).toLongLong() + pos(r50[2], 57, 69).toLongLong(), 100000);
        EXPECT_EQ(s(pos(r50[3], 57, 126)), std::string(65, '0') + "0000S");
    }
    EXPECT_TRUE(doTipo(gera(), "51").isEmpty());
    chave("MIPI", "S");
    const QStringList r51 = doTipo(gera(), "51");
    ASSERT_EQ(r51.size(), 3);
    EXPECT_EQ(s(pos(r51[1], 41, 53)), "1A 0000105102");
    EXPECT_EQ(s(pos(r51[2], 126, 126)), "S");
}

// A customer without CNPJ is told about in pass 50 and again in pass 71; a
// cash-register day never.
TEST_F(Sintegra, ParticipantWithoutCnpjIsToldAndTheRunGoesOn)
{
    serie("NF", "1", "01", "50");
    serie("ECF", "1", "2D", "60", "X1");
    cliente(1, "MERCADO SEM CNPJ", "", QVariant(), "SP");
    const int x = documento(false, QDate(2024, 3, 10), "NF", "1", "10", 10, {{"COD_CLI", 1}});
    linha(false, x, "1700", "5.102", 10, 17, 1.7);
    documento(false, QDate(2024, 3, 11), "ECF", "1", "11", 10, {{"COD_CLI", 1}});
    periodo("01/03/2024", "31/03/2024");
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    const ArquivoSintegra a = gera();
    ASSERT_EQ(dialogos.shown().size(), 2);
    for (const auto &m : dialogos.shown())
        EXPECT_EQ(s(m.text), "O Cliente MERCADO SEM CNPJ\r\n não possui CNPJ e é campo obrigatório, corrija e retorne");
    ASSERT_EQ(doTipo(a, "50").size(), 1);
    EXPECT_EQ(s(pos(doTipo(a, "50")[0], 3, 16)), "00000000000000");
}

// Pass 54: one record per item however many breakdown lines its document
// has, product value cut to the cent, a missing quantity written as 1, the
// second of two consecutive items of one product skipped, the item's own
// CFOP when the document has it.
TEST_F(Sintegra, ItemRecords)
{
    serie("NFE", "1", "55", "50");
    cliente(1, "CLIENTE", "11.222.333/0001-81", "1234", "SP");
    const int x = documento(false, QDate(2024, 3, 10), "NFE", "1", "20", 100, {{"COD_CLI", 1}});
    linha(false, x, "1700", "5.102", 60, 17, 10.2);
    linha(false, x, "OU", "5.405", 40);
    item(false, x, 1, "P001", 3, 1.235, 0, 0, "5.102");
    item(false, x, 2, "P002", 0, 10.00, 0, 0, "5.405");
    item(false, x, 3, "P002", 1, 1.00, 0, 0, "5.405");
    item(false, x, 4, "P003", 1, 1.00, 5, 0, "5.102");
    const int sem = documento(false, QDate(2024, 3, 11), "NFE", "1", "21", 10, {{"COD_CLI", 1}});
    item(false, sem, 1, "P001", 1, 1.00, 0, 0, "5.102");
    periodo("01/03/2024", "31/03/2024");
    dialogos.answer(kx::ui::Button::Ok);
    const QStringList r54 = doTipo(gera(), "54");
    ASSERT_EQ(r54.size(), 3) << s(r54.join("\n"));
    EXPECT_EQ(s(pos(r54[0], 28, 37)), "5102000001");
    EXPECT_EQ(s(pos(r54[0], 52, 74)), "00000003000000000000370");
    EXPECT_EQ(s(pos(r54[1], 28, 37)), "5405000002");
    EXPECT_EQ(s(pos(r54[1], 52, 74)), "00000001000000000001000");
    EXPECT_EQ(s(pos(r54[2], 35, 51)), "004P003          ");
    ASSERT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(s(dialogos.shown().at(0).text),
              "O campo \"ALÍQUOTA DE ICMS\" do produto P003 não está preenchido\r\nIsso impedirá a validação !!");
}

// Pass 60: a cash-register day gives 60M, its 60A, its 60D and its 60I in
// that order; a series without serial is told once and written with blanks.
TEST_F(Sintegra, CashRegisterRecordsInOrder)
{
    serie("ECF", "1", "2D", "60");
    for (int dia : {10, 11}) {
        const int x = documento(false, QDate(2024, 3, dia), "ECF", "1", QByteArray::number(dia).constData(), 30);
        linha(false, x, "1700", "5.102", 20, 17, 3.4);
        linha(false, x, "XX", "5.102", 10); // not a registered situation
        item(false, x, 1, "P001", 1, 20, 20, 17, "5.102", {{"SITR", "1700"}});
        item(false, x, 2, "P002", 1, 10, 0, 0, "5.405", {{"SITR", "F"}});
    }
    periodo("01/03/2024", "31/03/2024");
    dialogos.answer(kx::ui::Button::Ok);
    const ArquivoSintegra a = gera();
    const QStringList r60 = doTipo(a, "60");
    QStringList tipos;
    for (const QString &r : r60)
        tipos << r.left(3);
    EXPECT_EQ(tipos.join(' '), QStringLiteral("60M 60A 60D 60D 60I 60I 60M 60A 60D 60D 60I 60I"));
    for (const QString &r : r60)
        EXPECT_EQ(pos(r, 12, 31), QString(20, QLatin1Char(' ')));
    EXPECT_EQ(a.contagem.value("60"), 12);
    EXPECT_EQ(s(pos(r60[2], 91, 107)), "17000000000000340");
    EXPECT_EQ(dialogos.shown().size(), 1);
    EXPECT_EQ(s(dialogos.shown().at(0).text),
              "Não possui Número de Série da ECF\r\ne é campo obrigatório, corrija e retorne");
}

// Pass 74: the quantity from entries less exits, replaced by the count at
// the end of the year; no inventory without the answer.
TEST_F(Sintegra, InventoryQuantity)
{
    const struct
    {
        QVariant ent, sai, atu;
        const char *quantidade;
    } casos[] = {{10, 4, 0, "0000000006000"},
                 {10, 4, 7, "0000000007000"},
                 {10, QVariant(), QVariant(), "0000000010000"},
                 {QVariant(), QVariant(), QVariant(), "0000000000000"}};
    periodo("01/12/2024", "31/12/2024");
    for (const auto &c : casos) {
        exec("delete from F_INVENTARIO");
        insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2024}, {"COD_PROD", "P001"}, {"QTD_ENT", c.ent},
                                {"QTD_SAI", c.sai}, {"QTD_ATU", c.atu}, {"VALOR", 1.5}});
        OpcoesSintegra o;
        o.inventario = true;
        const ArquivoSintegra a = gera(o);
        const QStringList r74 = doTipo(a, "74");
        ASSERT_EQ(r74.size(), 1);
        EXPECT_EQ(s(pos(r74[0], 25, 37)), c.quantidade);
        EXPECT_EQ(doTipo(a, "75").size(), 1);
    }
    EXPECT_TRUE(doTipo(gera(), "74").isEmpty());
}

// The inventory question only for a period ending on 31 December.
TEST_F(Sintegra, InventoryQuestionOnlyAtTheEndOfTheYear)
{
    EXPECT_TRUE(kx::fiscal::perguntaInventario("31/12/2024"));
    EXPECT_FALSE(kx::fiscal::perguntaInventario("30/11/2024"));
    periodo("01/11/2024", "30/11/2024");
    // No question: the only dialog is the save dialog, cancelled.
    dialogos.mostra<TFF_Sintegra>(0, [&](TFF_Sintegra *f) {
        dialogos.file(QString());
        f->BitBtn1->click();
        EXPECT_TRUE(f->BitBtn4->isEnabled());
        EXPECT_EQ(s(f->arquivoSalvo()), "sintegra.txt");
    });
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown().at(1).kind, kx::ui::ScriptedDialogService::Kind::SaveFile);
    EXPECT_EQ(s(dialogos.shown().at(1).value), "sintegra.txt");
}

// A company number of six characters: record 11 keeps its width and the
// user is told the value was cut.
TEST_F(Sintegra, OverlongValueIsCutAndListed)
{
    exec("update O_EMPRESA set NUMERO = '123456' where COD_EMP = 7");
    dm->OS_Empresas->refresh();
    periodo("01/03/2024", "31/03/2024");
    const ArquivoSintegra a = gera();
    for (const QString &r : a.registros)
        EXPECT_EQ(r.size(), 126);
    EXPECT_EQ(s(pos(a.registros[1], 37, 41)), "12345");
    ASSERT_EQ(a.erros.size(), 1);
    EXPECT_TRUE(a.erros[0].contains(QStringLiteral("NUMERO \"123456\""))) << s(a.erros[0]);
}

// The validator is looked for in the folders kordex.ini lists, the program
// of 2014 first and then that of the year before the period's, waited for;
// without one the message names the period's year.
TEST_F(Sintegra, ValidatorFromTheConfiguredFolders)
{
    periodo("01/03/2016", "31/03/2016");
    QStringList rodados;
    kx::sys::setProgramRunner([&](const QString &p, const QStringList &, const QString &) {
        rodados << QFileInfo(p).fileName();
        return kx::sys::RunResult{true, 0, false};
    });
    const auto clica = [&](const QList<kx::ui::Button> &respostas = {}) {
        dialogos.mostra<TFF_Sintegra>(0, [](TFF_Sintegra *f) { f->BitBtn7->click(); }, respostas);
    };

    clica({kx::ui::Button::Ok});
    EXPECT_TRUE(rodados.isEmpty());
    ASSERT_EQ(dialogos.shown().size(), 2);
    EXPECT_EQ(dialogos.shown().at(1).messageKind, kx::ui::MessageKind::Error);
    EXPECT_EQ(s(dialogos.shown().at(1).text),
              "Não Existe o Programa Sintegra do ano 2016 instalado neste Computador,\r\nInstale e Retorne");

    QDir(program.path()).mkpath("validador");
    QFile ini(QDir(program.path()).filePath("kordex.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Programas]\nPasta1=validador\n");
    ini.close();
    QFile v2015(QDir(program.path()).filePath("validador/ValidadorSintegra2015.exe"));
    ASSERT_TRUE(v2015.open(QIODevice::WriteOnly));
    v2015.close();
    clica();
    QFile v2014(QDir(program.path()).filePath("validador/ValidadorSintegra2014.exe"));
    ASSERT_TRUE(v2014.open(QIODevice::WriteOnly));
    v2014.close();
    clica();
    kx::sys::setProgramRunner({});
    EXPECT_EQ(rodados, QStringList({"ValidadorSintegra2015.exe", "ValidadorSintegra2014.exe"}));
}

// The form: its design values, the import tab showing the product advice
// only to a company that keeps products, either "Fechar" closing it, and the
// generated file shown in the editor.
TEST_F(Sintegra, FormOptionsTabsAndClosing)
{
    kx::ui::ModuleRegistry::limpa();
    kx::fiscal::registraFiscal();
    EXPECT_TRUE(kx::ui::ModuleRegistry::registrado("TFF_Sintegra"));
    for (const char *mprod : {"S", "N"}) {
        chave("MPROD", mprod);
        dialogos.mostra<TFF_Sintegra>(0, [&](TFF_Sintegra *f) {
            EXPECT_EQ(f->RadioGroup1->itemIndex(), 2);
            EXPECT_EQ(f->RadioGroup2->itemIndex(), 2);
            EXPECT_EQ(f->RadioGroup3->itemIndex(), 0);
            EXPECT_EQ(f->RadioGroup4->itemIndex(), 0);
            EXPECT_EQ(f->PageControl1->currentWidget(), f->TabGer);
            // The mouse over a button gives it the keyboard focus.
            QEvent entra(QEvent::Enter);
            QCoreApplication::sendEvent(f->BitBtn7, &entra);
            EXPECT_TRUE(f->BitBtn7->hasFocus());
            f->PageControl1->setCurrentWidget(f->TabImp);
            EXPECT_EQ(f->Memo3->isVisible(), QString(mprod) == "S");
            EXPECT_TRUE(f->Memo3->toPlainText().startsWith("Devido a constantes erros gerados no Sintegra "));
            EXPECT_EQ(f->pastaImportacao(), QDir::drives().constFirst().absolutePath());
            (QString(mprod) == "S" ? f->BitBtn2 : f->BitBtn3)->click();
            EXPECT_FALSE(f->isVisible());
        });
    }

    periodo("01/03/2024", "31/03/2024");
    QTemporaryDir destino;
    const QString arquivo = QDir(destino.path()).filePath("s.txt");
    QString mostrado;
    kx::ui::ModuleRegistry::registra(QStringLiteral("TFEditor"), [&](QWidget *, int tag, const QVariantMap &v) {
        EXPECT_EQ(tag, 1);
        mostrado = v.value("arquivo").toString();
    });
    dialogos.mostra<TFF_Sintegra>(0, [&](TFF_Sintegra *f) {
        dialogos.file(arquivo);
        f->BitBtn1->click();
        f->BitBtn4->click();
    });
    EXPECT_EQ(mostrado, arquivo);
    kx::ui::ModuleRegistry::limpa();
}

// Pass 70 and 71: a transport document without freight terms is told about
// and written with a blank; one without a covering invoice number gives no
// 71; the record carries the last breakdown line and the customer's state.
TEST_F(Sintegra, TransportDocuments)
{
    serie("CTE", "1", "57", "70");
    cliente(1, "TRANSPORTES", "44.555.666/0001-77", "1234", "RJ");
    const struct
    {
        const char *nnf;
        QVariant nnfAc;
        bool temRegistro71;
    } casos[] = {{"1", QVariant(), false}, {"2", "0", false}, {"3", "12", true}};
    for (const auto &c : casos) {
        const int x = documento(false, QDate(2024, 3, 5), "CTE", "1", c.nnf, 100,
                                {{"UF", "SP"}, {"COD_CLI", 1}, {"NNF_AC", c.nnfAc}});
        linha(false, x, "1200", "5.353", 60, 12, 7.2);
        linha(false, x, "IS", "5.354", 40);
    }
    periodo("01/03/2024", "31/03/2024");
    dialogos.answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok).answer(kx::ui::Button::Ok);
    const ArquivoSintegra a = gera();
    ASSERT_EQ(dialogos.shown().size(), 3);
    EXPECT_EQ(s(dialogos.shown().at(0).text),
              "É necessário escolher a forma de pagamento(CIF ou FOB), é campo obrigatório, corrija e retorne");
    const QStringList r70 = doTipo(a, "70");
    ASSERT_EQ(r70.size(), 3);
    EXPECT_EQ(s(pos(r70[0], 39, 40)), "RJ");
    EXPECT_EQ(s(pos(r70[0], 52, 55)), "5354");
    EXPECT_EQ(s(pos(r70[0], 69, 110)), std::string(28, '0') + "00000000004000");
    EXPECT_EQ(s(pos(r70[0], 125, 126)), " N");
    const QStringList r71 = doTipo(a, "71");
    ASSERT_EQ(r71.size(), 1);
    EXPECT_EQ(s(pos(r71[0], 46, 53)), "000003RJ");
    EXPECT_EQ(s(pos(r71[0], 95, 100)), "000012");
}

// Records 75: without the inventory, the products moved in the period; with
// it, only the inventory's; a company that keeps no products writes neither
// 54 nor 75.
TEST_F(Sintegra, ProductRecordsFollowTheInventoryAnswer)
{
    serie("NFE", "1", "55", "50");
    cliente(1, "CLIENTE", "11.222.333/0001-81", "1234", "SP");
    const int x = documento(false, QDate(2024, 12, 5), "NFE", "1", "1", 10, {{"COD_CLI", 1}});
    linha(false, x, "1700", "5.102", 10, 17, 1.7);
    item(false, x, 1, "P002", 1, 10, 10, 17, "5.102");
    insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", 2024}, {"COD_PROD", "P001"}, {"QTD_ATU", 3}, {"VALOR", 1}});
    periodo("01/12/2024", "31/12/2024");
    const auto codigos75 = [](const ArquivoSintegra &a) {
        QStringList r;
        for (const QString &reg : doTipo(a, "75"))
            r << pos(reg, 19, 32).trimmed();
        return r;
    };
    EXPECT_EQ(codigos75(gera()), QStringList{"P002"});
    OpcoesSintegra com;
    com.inventario = true;
    EXPECT_EQ(codigos75(gera(com)), QStringList{"P001"});
    chave("MPROD", "N");
    const ArquivoSintegra sem = gera();
    EXPECT_TRUE(doTipo(sem, "54").isEmpty());
    EXPECT_TRUE(doTipo(sem, "75").isEmpty());
    EXPECT_EQ(doTipo(sem, "50").size(), 1);
}
