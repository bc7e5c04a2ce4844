#include "tests/payroll/net_pay_fixture.h"

#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"

using namespace kx::payroll::recibo;
using kx::arquivo::separa;
using kx::payroll::folha::ArquivoCredito;
using kx::payroll::folha::DadosCredito;
using kx::payroll::folha::geraCredito;

namespace {

using Campos = QHash<QString, QString>;
using ItensRecibo = kx::payroll::recibo::TabelaItens;

// The file's records read back through the layouts that wrote them: every
// line 180 characters and CR LF, one header, details numbered on from
// 000002, one trailer with the next number and the sum of the details.
QList<Campos> leArquivo(const QByteArray &bytes)
{
    QList<Campos> campos;
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> linhas = bytes.split('\n');
    linhas.removeLast(); // after the last CR LF
    qint64 soma = 0;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QByteArray linha = linhas.at(i);
        EXPECT_TRUE(linha.endsWith('\r')) << i;
        linha.chop(1);
        EXPECT_EQ(linha.size(), ArquivoCredito::Tamanho) << i;
        const QString r = kx::win1252::decode(linha);
        const bool ultima = i == linhas.size() - 1;
        const QString tipo = i == 0 ? QStringLiteral("1") : ultima ? QStringLiteral("9") : QStringLiteral("2");
        EXPECT_EQ(r.left(1), tipo) << i;
        EXPECT_EQ(r.mid(174), QStringLiteral("%1").arg(i + 1, 6, 10, QLatin1Char('0'))) << i;
        const auto &layout = i == 0 ? ArquivoCredito::header()
                             : ultima ? ArquivoCredito::trailer()
                                      : ArquivoCredito::detalhe();
        Campos c = separa(layout, r);
        if (i > 0 && !ultima)
            soma += c.value(QStringLiteral("liquido")).toLongLong();
        if (ultima && i > 0)
            EXPECT_EQ(c.value(QStringLiteral("total")).toLongLong(), soma);
        campos.append(c);
    }
    return campos;
}

QByteArray editorTxt()
{
    QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ItensRecibo tabela()
{
    ItensRecibo t;
    t.insere({QStringLiteral("001"), QStringLiteral("SALARIO"), QStringLiteral("R")});
    t.insere({QStringLiteral("501"), QStringLiteral("INSS"), QStringLiteral("D")});
    ItemFolha vale{QStringLiteral("900"), QStringLiteral("VALE"), QStringLiteral("R")};
    vale.informativo = true;
    t.insere(vale);
    return t;
}

PessoaFolha credor(const QString &mat, const QString &conta, const QList<std::pair<const char *, double>> &linhas,
                   const QString &tipo = QStringLiteral("M"))
{
    PessoaFolha p;
    p.mat = mat;
    p.empregado = QStringLiteral("FULANO ") + mat;
    p.cat = QStringLiteral("101");
    p.conta = conta;
    p.cpf = QStringLiteral("123.456.789-09");
    for (const auto &[codch, valor] : linhas) {
        LinhaResultado l;
        l.mat = mat;
        l.tipo = tipo;
        l.codch = QLatin1String(codch);
        l.valor = valor;
        p.linhas.append(l);
    }
    return p;
}

} // namespace

class BankFileTest : public NetPayDbTest
{
protected:
    QList<Campos> gera(const SelecaoFolha &s, const DadosCredito &d, const QString &golden)
    {
        const ItensRecibo t = itens();
        ArquivoCredito arquivo(d, t);
        const QStringList registros = geraCredito(execucao(s), arquivo);
        EXPECT_TRUE(arquivo.problemas().isEmpty()) << arquivo.problemas().join(QLatin1Char('\n')).toStdString();
        kx::arquivo::gravaEditorTxt(registros);
        const QByteArray bytes = editorTxt();
        goldenBytes(bytes, golden);
        return leArquivo(bytes);
    }
};

TEST_F(BankFileTest, OnePassWithIdentityCardWorkCardAndNeither)
{
    semTomadores();
    const QList<Campos> r = gera(mensal(), dados(), QStringLiteral("credito_um_passe.txt"));
    // The partner's pass writes no detail and no trailer of its own; the
    // negative net writes none.
    ASSERT_EQ(r.size(), 6);
    QStringList mats;
    for (const Campos &c : r.mid(1, 4))
        mats << c.value(QStringLiteral("mat"));
    EXPECT_EQ(mats, (QStringList{"000000011", "000000012", "000000013", "000000015"}));
    const Campos &h = r.at(0);
    EXPECT_EQ(h.value(QStringLiteral("cnpj")), QStringLiteral("11222333000181"));
    EXPECT_EQ(h.value(QStringLiteral("conta")), QStringLiteral("12345678   "));
    EXPECT_EQ(h.value(QStringLiteral("periodo")), QStringLiteral("032024"));
    EXPECT_EQ(h.value(QStringLiteral("credito")), QStringLiteral("20240405"));
    EXPECT_EQ(h.value(QStringLiteral("tipoRemessa")), QStringLiteral("1"));
    const Campos &ana = r.at(1);
    EXPECT_EQ(ana.value(QStringLiteral("conta")), QStringLiteral("00000123456"));
    EXPECT_EQ(ana.value(QStringLiteral("liquido")), QStringLiteral("00000227450")); // the informative item left out
    EXPECT_EQ(ana.value(QStringLiteral("documento")), QStringLiteral("1"));
    EXPECT_EQ(ana.value(QStringLiteral("numero")), QStringLiteral("MG-12.345.678  "));
    EXPECT_EQ(ana.value(QStringLiteral("emissao")), QStringLiteral("20100506"));
    const Campos &bruno = r.at(2);
    EXPECT_EQ(bruno.value(QStringLiteral("documento")), QStringLiteral("2"));
    EXPECT_EQ(bruno.value(QStringLiteral("numero")), QStringLiteral("000012012-021ES"));
    EXPECT_EQ(bruno.value(QStringLiteral("emissor")), QStringLiteral("MTPS      "));
    EXPECT_EQ(bruno.value(QStringLiteral("uf")), QStringLiteral("ES"));
    EXPECT_EQ(bruno.value(QStringLiteral("emissao")), QStringLiteral("20150302"));
    const Campos &celia = r.at(3);
    EXPECT_EQ(celia.value(QStringLiteral("liquido")), QStringLiteral("00000000500"));
    EXPECT_EQ(celia.value(QStringLiteral("cpf")), QStringLiteral("00122233396"));
    for (const char *campo : {"documento", "numero", "emissor", "uf", "emissao"})
        EXPECT_EQ(celia.value(QLatin1String(campo)).trimmed(), QString()) << campo;
}

TEST_F(BankFileTest, AllServiceTakersShareOneHeaderAndOneTrailer)
{
    comTomadores();
    exec(QStringLiteral("delete from P_PROVENTOS where COD_TOMADOR = 'T2'"));
    const QList<Campos> r = gera(mensal(), dados(), QStringLiteral("credito_todos_tomadores.txt"));
    ASSERT_EQ(r.size(), 6); // details 000002 to 000005, trailer 000006
    EXPECT_EQ(r.last().value(QStringLiteral("total")), QStringLiteral("707000").rightJustified(17, QLatin1Char('0')));
}

TEST_F(BankFileTest, SalaryCardAndRegistrationRemittance)
{
    semTomadores();
    const QList<Campos> r = gera(mensal(), dados(QStringLiteral("7"), QStringLiteral("7")),
                                 QStringLiteral("credito_cartao_cadastro.txt"));
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(r.at(0).value(QStringLiteral("tipoRemessa")), QStringLiteral("7"));
    for (const Campos &c : r.mid(1, 4)) {
        EXPECT_EQ(c.value(QStringLiteral("formaPagamento")), QStringLiteral("7"));
        EXPECT_EQ(c.value(QStringLiteral("conta")), QStringLiteral("00000000000"));
    }
}

TEST(BankFileRecords, NetsAndAccounts)
{
    const ItensRecibo t = tabela();
    struct Caso
    {
        const char *nome;
        PessoaFolha pessoa;
        QString forma;
        QString liquido;  // positions 71-81, empty for no detail
        QString conta;    // positions 46-56
        QString problema; // part of the message, empty for none
        QString fora = {}; // left out for want of an account
    };
    const QList<Caso> casos = {
        {"five reais", credor("1", "777", {{"001", 5}}), "3", "00000000500", "00000000777", {}},
        {"under half a cent", credor("2", "777", {{"001", 0.004}}), "3", {}, {}, {}},
        {"negative", credor("3", "777", {{"001", 100}, {"501", 150}}), "3", {}, {}, {}},
        {"informative left out", credor("4", "777", {{"001", 10}, {"900", 100}}), "3", "00000001000", "00000000777", {}},
        {"not monthly", credor("5", "777", {{"001", 10}}, QStringLiteral("P")), "3", {}, {}, {}},
        {"dash in account", credor("6", "12345-6", {{"001", 1}}), "3", "00000000100", "00000123456", {}},
        {"card ignores account", credor("7", "", {{"001", 1}}), "7", "00000000100", "00000000000", {}},
        {"account of 12 digits", credor("8", "123456789012", {{"001", 1}}), "3", {}, {},
         "8 - FULANO 8: conta bancária com mais de 11 dígitos"},
        // no account to credit: left out and listed, the file goes on
        {"account without digits", credor("9", "AB-C", {{"001", 1}}), "3", {}, {}, {}, "9 - FULANO 9"},
        {"no account", credor("10", "", {{"001", 1}}), "3", {}, {}, {}, "10 - FULANO 10"},
        {"net above the field", credor("11", "1", {{"001", 1e10}}), "3", {}, {},
         "11 - FULANO 11: líquido acima de 999.999.999,99"},
    };
    for (const Caso &c : casos) {
        DadosCredito d;
        d.formaPagamento = c.forma;
        d.tipoRemessa = QStringLiteral("1");
        d.cp = QStringLiteral("03/2024");
        ArquivoCredito arquivo(d, t);
        arquivo.passe({c.pessoa});
        const QStringList r = arquivo.registros();
        EXPECT_EQ(arquivo.semConta(), c.fora.isEmpty() ? QStringList{} : QStringList{c.fora}) << c.nome;
        if (!c.problema.isEmpty()) {
            EXPECT_TRUE(r.isEmpty()) << c.nome;
            EXPECT_EQ(arquivo.problemas(), QStringList{c.problema}) << c.nome;
            continue;
        }
        ASSERT_EQ(r.size(), c.liquido.isEmpty() ? 2 : 3) << c.nome;
        for (const QString &registro : r)
            EXPECT_EQ(registro.size(), 180) << c.nome;
        if (c.liquido.isEmpty()) {
            EXPECT_EQ(r.last().mid(7, 17), QString(17, QLatin1Char('0'))) << c.nome;
            EXPECT_EQ(r.last().mid(174), QStringLiteral("000002")) << c.nome;
            continue;
        }
        EXPECT_EQ(r.at(1).mid(70, 11), c.liquido) << c.nome;
        EXPECT_EQ(r.at(1).mid(45, 11), c.conta) << c.nome;
        EXPECT_EQ(r.at(1).mid(40, 1), c.forma) << c.nome;
        EXPECT_EQ(r.last().mid(7, 17).toLongLong(), c.liquido.toLongLong()) << c.nome;
    }
}

// The file pays what the list shows: its trailer is the sum of its credits,
// and both are the list's total, to the cent.
TEST(BankFileRecords, TrailerIsTheSumOfTheCreditsAndTheListsTotal)
{
    const ItensRecibo t = tabela();
    QRandomGenerator rng(86);
    for (int rodada = 0; rodada < 20; ++rodada) {
        QList<PessoaFolha> pessoas;
        const int n = rng.bounded(1, 40);
        for (int i = 0; i < n; ++i) {
            QList<std::pair<const char *, double>> linhas;
            static const char *const codigos[] = {"001", "501", "900"};
            const int k = rng.bounded(1, 5);
            for (int j = 0; j < k; ++j)
                linhas.append({codigos[rng.bounded(3)], rng.bounded(0, 500000) / 100.0 + rng.bounded(0, 9) / 1000.0});
            pessoas.append(credor(QString::number(i + 1), QString::number(rng.bounded(1, 999999)), linhas));
        }
        DadosCredito d;
        d.formaPagamento = QStringLiteral("3");
        d.cp = QStringLiteral("03/2024");
        ArquivoCredito arquivo(d, t);
        arquivo.passe(pessoas);
        const QStringList r = arquivo.registros();
        ASSERT_EQ(r.size(), arquivo.creditos() + 2);
        qint64 soma = 0;
        for (const QString &detalhe : r.mid(1, r.size() - 2))
            soma += detalhe.mid(70, 11).toLongLong();
        EXPECT_EQ(r.last().mid(7, 17).toLongLong(), soma) << rodada;
        EXPECT_EQ(arquivo.totalCentavos(), soma) << rodada;

        kx::print::TextPrintJob job;
        kx::payroll::folha::ListaLiquido::preparaJob(job);
        kx::payroll::folha::ListaLiquido lista(job, {QStringLiteral("03/2024"), kx::payroll::folha::Mensal, kx::payroll::folha::TodosTomadores}, EmpresaContraCheque{});
        const double total = lista.Corpo(pessoas, t, {});
        EXPECT_EQ(std::llround(total * 100), soma) << rodada;
    }
}

// With service takers the file takes employees only when separated, and
// everybody with a monthly net when not.
TEST_F(BankFileTest, ServiceTakersAndSeparation)
{
    comTomadores();
    credor("00027", "GIL SOCIO", 722, "1007", "555.666.777-30");
    linha("00027", "001", 3000, "T1");
    for (const bool separa : {true, false}) {
        SelecaoFolha s = mensal();
        s.separa = separa;
        const ItensRecibo t = itens();
        ArquivoCredito arquivo(dados(), t);
        const QStringList r = geraCredito(execucao(s), arquivo);
        EXPECT_EQ(arquivo.creditos(), separa ? 4 : 5);
        EXPECT_EQ(r.join(QString()).contains(QStringLiteral("GIL SOCIO")), !separa);
    }
}
