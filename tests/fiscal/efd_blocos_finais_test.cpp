#include "fiscal/EfdBlocoE.h"
#include "fiscal/EfdBlocoH.h"
#include "fiscal/FiscalPeriodo.h"
#include "tests/fiscal/efd_fixture.h"

#include <QFile>

namespace {

// Block C replaced by the ICMS totals it would leave to the assessment.
class TotaisIcms : public efd::Bloco
{
public:
    TotaisIcms(double debito, double credito)
        : m_debito(debito)
        , m_credito(credito)
    {
    }
    QChar letra() const override { return QLatin1Char('C'); }
    QStringList registros() const override { return {QStringLiteral("C001")}; }
    void escreve(efd::Execucao &e) override
    {
        e.escreve(efd::registro("C001", {"IND_MOV"}), {{QStringLiteral("IND_MOV"), QStringLiteral("1")}});
        e.debitoIcms = m_debito;
        e.creditoIcms = m_credito;
    }

private:
    double m_debito, m_credito;
};

class EfdBlocosFinais : public Efd
{
protected:
    void SetUp() override
    {
        Efd::SetUp();
        serie("CTE", "1", "57", "70");
    }

    // A transport document of the period with its breakdown lines (VAP, AL, ICM).
    int transporte(bool entrada, const QDate &data, const char *nnf, double valorc, QVariantMap outras,
                   std::initializer_list<std::tuple<const char *, double, double, double>> linhas)
    {
        const int d = documento(entrada, data, "CTE", "1", nnf, valorc, outras);
        for (const auto &[cf, vap, al, icm] : linhas)
            linha(entrada, d, QStringLiteral("%1").arg(int(al * 100), 4, 10, QLatin1Char('0')).toLatin1().constData(),
                  cf, vap, al, icm);
        return d;
    }

    void saldoAnterior(const QDate &fim, double saldo)
    {
        insere("F_RAP", {{"COD_EMP", Company}, {"PERIODOI", QDateTime(QDate(fim.year(), fim.month(), 1), QTime(0, 0))},
                         {"PERIODOF", QDateTime(fim, QTime(0, 0))}, {"SCRED", saldo}});
    }

    // The file of a run whose block C leaves the totals given.
    QByteArray geraComTotais(const efd::Opcoes &o, double debito, double credito)
    {
        avisos.clear();
        periodo(o.dataInicial, o.dataFinal);
        efd::GeradorEfd g(o);
        auto blocos = efd::blocosPadrao();
        for (auto &b : blocos)
            if (b->letra() == QLatin1Char('C'))
                b = std::make_unique<TotaisIcms>(debito, credito);
        g.setBlocos(std::move(blocos));
        g.onAviso = [this](const QString &l) { avisos << l; };
        if (!g.prepara())
            return {};
        g.gera();
        return leArquivo(QDir(program.path()).filePath("Editor.txt"));
    }

    void inventario(int ano, const char *produto, double quantidade, double unitario)
    {
        insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", ano}, {"COD_PROD", produto}, {"QTD_ATU", quantidade},
                                {"VALOR", unitario}});
    }
};

} // namespace

// The month of block C with a CT-e taken in two lines and a CT-e issued:
// blocks D to 1 byte for byte, the transport ICMS in the assessment with the
// balance carried in, the IPI of the entries; the file sound and every code
// the records use listed in block 0.
TEST_F(EfdBlocosFinais, GoldenMonth)
{
    mesCompleto();
    saldoAnterior(QDate(2024, 2, 29), 10);
    transporte(true, QDate(2024, 3, 8), "4411", 150,
               {{"COD_FOR", 3}, {"CIF_FOB", "2"}, {"CHAVE", "35240333444555000166570010000044111000044110"}},
               {{"1.353", 100, 12, 12}, {"1.353", 50, 7, 3.5}});
    transporte(false, QDate(2024, 3, 18), "77", 80,
               {{"COD_CLI", 1}, {"CIF_FOB", "1"}, {"CHAVE", "35240312345678000195570010000000771000000774"}},
               {{"6.353", 80, 12, 9.6}});
    // Of value zero: not written.
    transporte(true, QDate(2024, 3, 9), "4412", 0, {{"COD_FOR", 3}}, {});

    const QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(verificaReferencias(a), QStringList());
    EXPECT_EQ(trecho(a, "D001", "1990"), golden("efd_blocos_finais.txt")) << trecho(a, "D001", "1990").toStdString();
    EXPECT_EQ(avisos, QStringList());
    // The lines of each D100 add up to it.
    const QStringList d100 = doTipo(a, "D100"), d190 = doTipo(a, "D190");
    ASSERT_EQ(d100.size(), 2);
    ASSERT_EQ(d190.size(), 3);
    EXPECT_EQ(campos(d100.at(0)).at(14), "150,00");
    EXPECT_EQ(campos(d100.at(0)).at(18), "150,00");
    EXPECT_EQ(campos(d100.at(0)).at(19), "15,50");
    // In the order of their situation codes.
    EXPECT_EQ(campos(d190.at(0)).at(4), "50,00");
    EXPECT_EQ(campos(d190.at(1)).at(4), "100,00");
    // Debits: block C's 151,0668 and the CT-e's 9,60; credits: 78 and 15,50.
    EXPECT_EQ(doTipo(a, "E110"), QStringList{"|E110|160,67|0|0|0|93,50|0|0|0|10,00|57,17|0|57,17|0|0|"});
    EXPECT_EQ(doTipo(a, "E116"), QStringList{"|E116|000|57,17|01042024|121-0|||||032024|"});
}

// E110 for debits D, credits C and the previous balance P, which only a
// company outside the simplified regime carries in.
TEST_F(EfdBlocosFinais, IcmsAssessment)
{
    saldoAnterior(QDate(2024, 2, 29), 10);
    const struct
    {
        const char *caso, *mmepes;
        double debito, credito;
        const char *e110, *vlOr;
    } casos[] = {
        {"only entries", "N", 0, 78, "|E110|0,00|0|0|0|78,00|0|0|0|10,00|0|0|0|88,00|0|", "0"},
        {"between C and C + P", "N", 80, 78, "|E110|80,00|0|0|0|78,00|0|0|0|10,00|0|0|0|8,00|0|", "0"},
        {"equal to C + P", "N", 88, 78, "|E110|88,00|0|0|0|78,00|0|0|0|10,00|0|0|0|0|0|", "0"},
        {"above C + P", "N", 100.004, 78, "|E110|100,00|0|0|0|78,00|0|0|0|10,00|12,00|0|12,00|0|0|", "12,00"},
        {"simplified regime", "S", 80, 78, "|E110|80,00|0|0|0|78,00|0|0|0|0,00|2,00|0|2,00|0|0|", "2,00"},
        // Unrounded totals: the balance is that of the figures written.
        {"cents", "N", 20.005, 10.004, "|E110|20,01|0|0|0|10,00|0|0|0|10,00|0,01|0|0,01|0|0|", "0,01"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        chave("MMEPES", c.mmepes);
        const QByteArray a = geraComTotais(opcoes("01/03/2024", "31/03/2024"), c.debito, c.credito);
        EXPECT_EQ(verificaEfd(a), QStringList());
        EXPECT_EQ(doTipo(a, "E110"), QStringList{c.e110});
        ASSERT_EQ(doTipo(a, "E116").size(), 1);
        EXPECT_EQ(campos(doTipo(a, "E116").at(0)).at(2), c.vlOr);
    }
    for (const auto &[d, c, p] : {std::tuple{12.345, 3.333, 1.111}, {0.0, 0.0, 0.0}, {5.0, 7.5, 0.0}}) {
        const efd::ApuracaoEfd r = efd::apuraSaldo(d, c, p);
        // What is paid or carried closes the written figures to the cent.
        EXPECT_NEAR(r.debitos - r.creditos - r.saldoAnterior - r.apurado + r.transportar, 0, 1e-9);
        EXPECT_TRUE(r.apurado == 0 || r.transportar == 0);
    }
}

// The due date and reference month follow the start date; E100 the period.
TEST_F(EfdBlocosFinais, PaymentDueDate)
{
    const QByteArray a = gera("15/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "E100"), QStringList{"|E100|15032024|31032024|"});
    EXPECT_EQ(doTipo(a, "E116"), QStringList{"|E116|000|0|01042024|121-0|||||032024|"});
    const QByteArray dezembro = gera("01/12/2024", "31/12/2024");
    EXPECT_EQ(campos(doTipo(dezembro, "E116").at(0)).at(3), "01012025");
    EXPECT_EQ(campos(doTipo(dezembro, "E116").at(0)).at(9), "122024");
}

// The IPI assessment: entry items for resale count in VL_CONT_IPI without
// credit; exits debit; no items with IPI, no E510 and E520 all 0; nothing
// of it outside the industrial activity.
TEST_F(EfdBlocosFinais, IpiAssessment)
{
    pequenaEmpresa();
    QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "E500"), QStringList{"|E500|0|01032024|31032024|"});
    EXPECT_TRUE(doTipo(a, "E510").isEmpty());
    EXPECT_TRUE(doTipo(a, "9900").filter("|E510|").isEmpty());
    EXPECT_EQ(doTipo(a, "E520"), QStringList{"|E520|0|0|0|0|0|0|0|"});

    // Each invoice's value is its goods plus IPI: 50 + 5, 10 + 0,50 and
    // 40 + 4,005 make 109,505, written by CFOP as 65,50 and 44,01; the exit's
    // 40 + 6 and 30 make 76,00.
    const int e = documento(true, QDate(2024, 3, 6), "NFE", "1", "5005", 109.51, {{"COD_FOR", 1}, {"COD_NATU", 1}});
    item(true, e, 1, "P001", 10, 5, 50, 12, "1.102", {{"VALORIPI", 5}});
    item(true, e, 2, "P001", 1, 10, 10, 12, "1.102", {{"VALORIPI", 0.5}});
    item(true, e, 3, "P002", 4, 10, 40, 12, "1.101", {{"VALORIPI", 4.005}});
    const int x = documento(false, QDate(2024, 3, 7), "NFE", "1", "90", 76, {{"COD_CLI", 2}, {"COD_NATU", 2}});
    item(false, x, 1, "P001", 2, 20, 40, 18, "5.101", {{"VALORIPI", 6}});
    item(false, x, 2, "P002", 1, 30, 30, 18, "5.101", {{"VALORIPI", 0}});
    a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "E510"), QStringList({"|E510|1101|00|40,00|40,00|4,01|", "|E510|1102|00|60,00|0,00|0,00|",
                                              "|E510|5101|00|40,00|40,00|6,00|"}));
    EXPECT_EQ(doTipo(a, "E520"), QStringList{"|E520|0|6,00|4,01|0|0|0|1,99|"});

    efd::Opcoes outra = opcoes("01/03/2024", "31/03/2024");
    outra.atividade = 1;
    a = gera(outra);
    EXPECT_EQ(verificaEfd(a), QStringList());
    for (const char *r : {"E500", "E510", "E520"})
        EXPECT_TRUE(doTipo(a, r).isEmpty()) << r;
    EXPECT_EQ(doTipo(a, "E990"), QStringList{"|E990|5|"});
}

// The inventory by the form's option: none in an ordinary month, the year's
// rows when asked, the notice and February's empty inventory when the year
// has none.
TEST_F(EfdBlocosFinais, Inventory)
{
    pequenaEmpresa();
    QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(doTipo(a, "H001"), QStringList{"|H001|0|"});
    EXPECT_EQ(doTipo(a, "H005"), QStringList{"|H005|31012024|0|01|"});
    EXPECT_TRUE(doTipo(a, "H010").isEmpty());
    EXPECT_EQ(doTipo(gera("01/02/2024", "29/02/2024"), "H005"), QStringList{"|H005|31122023|0|01|"});

    inventario(2023, "P001", 12.5, 8.123456);
    inventario(2023, "P002", 0, 3);
    inventario(2023, "P003", 3, 1.005);
    inventario(2023, "P999", 4, 10); // not a product of the company
    inventario(2022, "P001", 1, 1);
    // Moved by no document of the period: block 0 lists it for H010.
    produto("P004", "ACUCAR CRISTAL", "SC", "17019900", 18, 0, 0, 0);
    inventario(2023, "P004", 2, 50);
    EXPECT_TRUE(doTipo(gera("01/03/2024", "31/03/2024"), "0200").filter("|P004|").isEmpty());
    efd::Opcoes o = opcoes("01/03/2024", "31/03/2024");
    o.inventario = true;
    o.anoInventario = QStringLiteral("2023");
    a = gera(o);
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(verificaReferencias(a), QStringList());
    EXPECT_EQ(avisos, QStringList());
    EXPECT_EQ(doTipo(a, "H001"), QStringList{"|H001|0|"});
    // 101,54 + 3,02 + 100,00: the total of the lines as written.
    EXPECT_EQ(doTipo(a, "H005"), QStringList{"|H005|31122023|204,56|01|"});
    EXPECT_EQ(doTipo(a, "H010"), QStringList({"|H010|P001|UN|12,500|8,123456|101,54|0|||1110101001||",
                                              "|H010|P002|kg|0,000|3,000000|0,00|0|||1110101001||",
                                              "|H010|P003|LATA|3,000|1,005000|3,02|0|||1110101001||",
                                              "|H010|P004|SC|2,000|50,000000|100,00|0|||1110101001||"}));
    EXPECT_EQ(doTipo(a, "0200").filter("|P004|"),
              QStringList{"|0200|P004|ACUCAR CRISTAL|||SC|00|17019900||17||18,00||"});
    EXPECT_EQ(doTipo(a, "0190").filter("|SC|").size(), 1);

    // A year without rows: the notice; February carries an empty inventory.
    const QString aviso = QStringLiteral("É obrigatório cadastrar itens no Inventario do ano: 2021 e epresentar "
                                         "junto com o mes 02 de cada ano");
    o.anoInventario = QStringLiteral("2021");
    a = gera(o);
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(avisos, QStringList{aviso});
    EXPECT_EQ(doTipo(a, "H001"), QStringList{"|H001|1|"});
    EXPECT_TRUE(doTipo(a, "H005").isEmpty());
    efd::Opcoes fevereiro = opcoes("01/02/2024", "29/02/2024");
    fevereiro.inventario = true;
    fevereiro.anoInventario = QStringLiteral("2021");
    a = gera(fevereiro);
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(avisos, QStringList{aviso});
    EXPECT_EQ(doTipo(a, "H001"), QStringList{"|H001|0|"});
    EXPECT_EQ(doTipo(a, "H005"), QStringList{"|H005|31122023|0,00|01|"});

    // A year that is not a number stops before anything is written.
    QFile::remove(QDir(program.path()).filePath("Editor.txt"));
    o.anoInventario = QStringLiteral("20x3");
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_TRUE(gera(o).isEmpty());
    EXPECT_EQ(s(dialogos.shown().constLast().text), "'20x3' não é um valor inteiro válido.");
    EXPECT_FALSE(QFile::exists(QDir(program.path()).filePath("Editor.txt")));
}

TEST(EfdInventario, DateOfTheEmptyInventory)
{
    for (const auto &[fim, data] : {std::pair{QDate(2024, 3, 31), QDate(2024, 1, 31)},
                                    {QDate(2024, 1, 31), QDate(2023, 11, 30)},
                                    {QDate(2024, 2, 29), QDate(2023, 12, 31)},
                                    {QDate(2023, 5, 31), QDate(2023, 3, 31)}})
        EXPECT_EQ(efd::dataInventarioVazio(fim), data) << fim.toString().toStdString();
}

// Transport documents: the municipality of each end, the participant, the
// type of the CT-e, documents without lines; the series that must exist.
TEST_F(EfdBlocosFinais, TransportDocuments)
{
    pequenaEmpresa();
    serie("CTRC", "1", "08", "70");
    fornecedor(4, "TRANSPORTES DO VALE", "44.555.666/0001-77", "987654321", "MG");
    endereco("F_FORNECEDOR", "COD_FORNECEDOR", 4, "JUIZ DE FORA", "RUA HALFELD");
    transporte(true, QDate(2024, 3, 3), "10", 40, {{"COD_FOR", 4}}, {{"2.353", 40, 12, 4.8}});
    // An unknown supplier, a model 08 document, and one without lines.
    const int ctrc = documento(true, QDate(2024, 3, 4), "CTRC", "1", "11", 25, {{"COD_FOR", 99}});
    linha(true, ctrc, "0000", "1.353", 25);
    transporte(false, QDate(2024, 3, 5), "12", 60, {{"COD_CLI", 2}}, {});

    QByteArray a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(verificaReferencias(a), QStringList());
    EXPECT_EQ(avisos, QStringList());
    const QStringList d100 = doTipo(a, "D100");
    ASSERT_EQ(d100.size(), 3);
    EXPECT_EQ(s(d100.at(0)), "|D100|0|1|44555666000177|57|00|||10||03032024|03032024|0||40,00|0,00|0|40,00|40,00|"
                             "4,80|0,00|||0000000|3550308|");
    EXPECT_EQ(s(d100.at(1)), "|D100|0|1||08|00|||11||04032024|04032024|||25,00|0,00|0|25,00|25,00|0,00|0,00|||"
                             "0000000|3550308|");
    EXPECT_EQ(s(d100.at(2)), "|D100|1|0|12345678901|57|00|||12||05032024|05032024|0||60,00|0,00|0|60,00|0,00|0,00|"
                             "0,00|||3550308|3545803|");
    EXPECT_EQ(doTipo(a, "D190"), QStringList({"|D190|000|2353|12,00|40,00|40,00|4,80|0,00||",
                                              "|D190|000|1353|0,00|25,00|25,00|0,00|0,00||"}));

    // Entries credit every line's ICMS; exits debit every line's, not only the first.
    EXPECT_EQ(doTipo(a, "E110"), QStringList{"|E110|27,00|0|0|0|64,80|0|0|0|0,00|0|0|0|37,80|0|"});
    transporte(false, QDate(2024, 3, 6), "13", 150, {{"COD_CLI", 2}}, {{"5.353", 100, 12, 12}, {"5.353", 50, 7, 3.5}});
    EXPECT_EQ(doTipo(gera("01/03/2024", "31/03/2024"), "E110"),
              QStringList{"|E110|42,50|0|0|0|64,80|0|0|0|0,00|0|0|0|22,30|0|"});

    // Without the form's situation the field is empty.
    efd::Opcoes o = opcoes("01/03/2024", "31/03/2024");
    o.codSit = -1;
    EXPECT_EQ(campos(doTipo(gera(o), "D100").at(0)).at(5), QString());

    // Only a document of value zero: no record follows, and D001 says so.
    exec("delete from F_ENTRADA_SITR");
    exec("delete from F_SAIDA_SITR where ID_SAIDA in (select ID_SAIDA from F_SAIDA where ENF = 'CTE')");
    exec("delete from F_ENTRADA where ENF <> 'NFE'");
    exec("delete from F_SAIDA where ENF = 'CTE'");
    transporte(true, QDate(2024, 3, 9), "14", 0, {{"COD_FOR", 4}}, {});
    a = gera("01/03/2024", "31/03/2024");
    EXPECT_EQ(verificaEfd(a), QStringList());
    EXPECT_EQ(trecho(a, "D001", "D990"), QByteArray("|D001|1|\r\n|D990|2|\r\n"));
    documento(true, QDate(2024, 3, 4), "CTRC", "1", "11", 25, {{"COD_FOR", 99}});

    // A kind and series without a series row stops the run with D100's message.
    exec("delete from F_AIDF where ESPECIE = 'CTRC'");
    dialogos.answer(kx::ui::Button::Ok);
    EXPECT_THROW(gera("01/03/2024", "31/03/2024"), efd::Interrompido);
    EXPECT_EQ(s(dialogos.shown().constLast().text), "ATENÇÃO!\nÉ obrigatorio cadastrar a AIDF para gerar o SPED D100.");
}
