#include "common/RegistroFixo.h"
#include "tests/support/TestPaths.h"
#include "platform/sys/ProgramFolder.h"
#include "taxes/GrrfArquivo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace kx::taxes::grrf;

namespace {

QByteArray golden(const QString &nome)
{
    QFile f((kx::test::fixturesDir() + QStringLiteral("/taxes/")) + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}

// The records as written to Editor.txt.
QByteArray gravado(const Arquivo &a)
{
    QTemporaryDir pasta;
    kx::sys::setProgramFolder(pasta.path());
    kx::arquivo::gravaEditorTxt(a.registros, false);
    QFile f(pasta.filePath(QStringLiteral("Editor.txt")));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    kx::sys::setProgramFolder(QString());
    return bytes;
}

QString pos(const QString &registro, int de, int ate)
{
    return registro.mid(de - 1, ate - de + 1);
}

// A CNPJ company sent by the office: a simulation, movement "L ", alimony.
Dados padaria()
{
    Dados d;
    d.remetente = remetenteEscritorio(
        QStringLiteral("04.252.011/0001-10"), QStringLiteral("MARIA CONTADORA DE SOUZA"), QStringLiteral("ESCRITORIO X"),
        QStringLiteral("MARIA"), QStringLiteral("AV. JERONIMO MONTEIRO"), QStringLiteral("1000"), QStringLiteral("SALA 5"),
        QStringLiteral("CENTRO"), QStringLiteral("29010-002"), QStringLiteral("VITÓRIA"), QStringLiteral("ES"),
        QStringLiteral("(27)3222-1111 (27)99999-0000"));
    Empresa &e = d.empresa;
    e.razaoSocial = QStringLiteral("PADARIA BOM PÃO LTDA");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.endereco = QStringLiteral("RUA DAS FLORES");
    e.numero = QStringLiteral("10");
    e.bairro = QStringLiteral("JARDIM DA PENHA");
    e.cep = QStringLiteral("29060-110");
    e.cidade = QStringLiteral("VITÓRIA");
    e.estado = QStringLiteral("ES");
    e.telefones = QStringLiteral("(27) 3325-4455");
    e.ativi = QStringLiteral("1091-1/02");
    e.codTrib = QStringLiteral("R");
    e.fpas = QStringLiteral("515");
    Empregado &f = d.empregado;
    f.pis = QStringLiteral("120.12345.67-8");
    f.nome = QStringLiteral("JOSÉ DA SILVA");
    f.nctps = QStringLiteral("12345");
    f.sctps = QStringLiteral("00012");
    f.sexo = QStringLiteral("M");
    f.cbo = QStringLiteral("7841-05");
    f.cpf = QStringLiteral("123.456.789-09");
    f.aviso = QStringLiteral("I");
    f.admissao = QDate(2015, 3, 10);
    f.nascimento = QDate(1980, 7, 1);
    f.demissao = QDate(2019, 4, 15);
    f.dataAviso = QDate(2019, 4, 1);
    f.cat = 101;
    f.exp1 = 45;
    f.exp2 = 45;
    d.causa = Causa{QStringLiteral("L "), QStringLiteral("01")};
    d.categoria = QStringLiteral("01");
    d.pensao = 30;
    d.campos.tipoRemessa = QStringLiteral("7 - Simular Cálculo GRRF");
    d.campos.dataPagamento = QDate(2019, 4, 20);
    d.campos.remAnterior = 2000;
    d.campos.remMes = 1234.56;
    d.campos.remAviso = 2500;
    d.campos.saldo = 10000;
    return d;
}

// A CEI company that sends its own file: a worker without a work card, a
// service taker, a worked notice.
Dados construtora()
{
    Dados d;
    Empresa &e = d.empresa;
    e.razaoSocial = QStringLiteral("CONSTRUTORA OBRA CERTA LTDA");
    e.cpfCnpj = QStringLiteral("12.345.67890/12");
    e.contato = QStringLiteral("CARLOS");
    e.endereco = QStringLiteral("RUA SETE");
    e.numero = QStringLiteral("200");
    e.bairro = QStringLiteral("PRAIA DO CANTO");
    e.cep = QStringLiteral("29055-220");
    e.cidade = QStringLiteral("VITORIA");
    e.estado = QStringLiteral("ES");
    e.telefones = QStringLiteral("3222-1111");
    e.ativi = QStringLiteral("4120-4/00");
    e.codTrib = QStringLiteral("Y");
    e.codSn = QStringLiteral("AX IV");
    e.fpas = QStringLiteral("507");
    d.remetente = remetenteEmpresa(e);
    Empregado &f = d.empregado;
    f.pis = QStringLiteral("12345678");
    f.nome = QStringLiteral("ANA MARIA PEREIRA");
    f.nctps = QStringLiteral("99999");
    f.sctps = QStringLiteral("001");
    f.sexo = QStringLiteral("F");
    f.gi = QStringLiteral("07");
    f.cbo = QStringLiteral("7152-10");
    f.aviso = QStringLiteral("T");
    f.admissao = QDate(2023, 1, 2);
    f.nascimento = QDate(1990, 5, 15);
    f.demissao = QDate(2024, 3, 2);
    f.dataAviso = QDate(2024, 2, 1);
    f.cat = 701;
    d.causa = Causa{QStringLiteral("I1"), QStringLiteral("01")};
    d.categoria = QStringLiteral("13");
    d.inscricaoTomador = QStringLiteral("22.333.444/0001-90");
    d.campos.estabelecimento = true;
    d.campos.tipoRemessa = QStringLiteral("  2 - GRRF");
    d.campos.dataPagamento = QDate(2024, 3, 8);
    d.campos.remMes = 1500.5;
    d.campos.saldo = 3456.785; // half a cent: to the even one
    return d;
}

} // namespace

TEST(GrrfFile, GoldenFilesByteForByte)
{
    const struct
    {
        const char *golden;
        Dados dados;
    } casos[] = {
        {"grrf_cnpj_responsavel.RE", padaria()},
        {"grrf_cei_estabelecimento.RE", construtora()},
    };
    for (const auto &c : casos) {
        const Arquivo a = monta(c.dados);
        ASSERT_TRUE(a.ok()) << c.golden << ": " << a.erro.toStdString();
        ASSERT_EQ(a.registros.size(), 4);
        for (const QString &r : a.registros) {
            EXPECT_EQ(r.size(), TamanhoRegistro) << c.golden;
            EXPECT_TRUE(r.endsWith(QLatin1Char('*'))) << c.golden;
        }
        const QByteArray bytes = gravado(a);
        EXPECT_EQ(bytes, golden(QLatin1String(c.golden))) << c.golden;
        EXPECT_FALSE(bytes.endsWith("\r\n")) << "no line break after the trailer";
        EXPECT_EQ(bytes.count("\r\n"), 3);
    }
}

TEST(GrrfFile, FieldCases)
{
    const QString r40 = monta(padaria()).registros.value(2);
    EXPECT_EQ(pos(r40, 163, 164), "0L");
    EXPECT_EQ(pos(r40, 224, 238), "000000000123456");
    EXPECT_EQ(pos(r40, 254, 259), "P03000");
    EXPECT_EQ(pos(r40, 137, 138), "05") << "no education code";
    EXPECT_EQ(pos(r40, 18, 32), "000000000000000") << "no service taker";
    EXPECT_EQ(pos(monta(padaria()).registros.value(0), 54, 54), "7");

    const struct
    {
        const char *nome;
        std::function<void(Dados &)> muda;
        int de, ate;
        const char *esperado;
    } casos[] = {
        {"I1 stays", [](Dados &d) { d.causa->cdFgts = QStringLiteral("I1"); }, 163, 164, "I1"},
        {"category 700: no work card",
         [](Dados &d) { d.empregado.cat = 700; }, 124, 135, "            "},
        {"category 699: the work card", [](Dados &d) { d.empregado.cat = 699; }, 124, 135, "001234500012"},
        {"series: its last five", [](Dados &d) { d.empregado.sctps = QStringLiteral("1234567"); }, 131, 135, "34567"},
        {"notice within the experience", [](Dados &d) { d.empregado.exp1 = 4000; }, 176, 184, "3        "},
        {"notice within the second period",
         [](Dados &d) {
             d.empregado.exp1 = 30;
             d.empregado.exp2 = 4000;
         },
         176, 184, "3        "},
        {"notice deducted: 3 and the date", [](Dados &d) { d.empregado.aviso = QStringLiteral(" "); }, 176, 184,
         "301042019"},
        {"worked notice: 1 and the date", [](Dados &d) { d.empregado.aviso = QStringLiteral("T"); }, 176, 184,
         "101042019"},
        {"no alimony", [](Dados &d) { d.pensao.reset(); }, 254, 259, "N00000"},
        {"alimony 33,335: half to even", [](Dados &d) { d.pensao = 33.335; }, 255, 259, "03334"},
        {"no CPF", [](Dados &d) { d.empregado.cpf.clear(); }, 275, 285, "           "},
        {"service taker's CEI", [](Dados &d) { d.inscricaoTomador = QStringLiteral("123456789012"); }, 18, 32,
         "200123456789012"},
        {"company's CEI from the registry office",
         [](Dados &d) { d.empresa.cartorio = QStringLiteral("123456789012"); }, 3, 17, "200123456789012"},
        {"no birth date: blanks", [](Dados &d) { d.empregado.nascimento = QDate(); }, 139, 146, "        "},
    };
    for (const auto &c : casos) {
        Dados d = padaria();
        c.muda(d);
        const Arquivo a = monta(d);
        ASSERT_TRUE(a.ok()) << c.nome << ": " << a.erro.toStdString();
        EXPECT_EQ(pos(a.registros.value(2), c.de, c.ate), QLatin1String(c.esperado)) << c.nome;
    }

    // The company's registration in record 10 follows the registry office too.
    Dados cei = padaria();
    cei.empresa.cartorio = QStringLiteral("12.345.67890/12");
    EXPECT_EQ(pos(monta(cei).registros.value(1), 3, 17), "200123456789012");
    // Every remittance kind writes the same file but for position 54.
    Dados gera = padaria();
    gera.campos.tipoRemessa = QStringLiteral("  2 - GRRF");
    const Arquivo a2 = monta(gera), a7 = monta(padaria());
    EXPECT_EQ(pos(a2.registros.value(0), 54, 54), "2");
    EXPECT_EQ(a2.registros.value(0).left(53) + a2.registros.value(0).mid(54), a7.registros.value(0).left(53) + a7.registros.value(0).mid(54));
    EXPECT_EQ(a2.registros.mid(1), a7.registros.mid(1));
}

TEST(GrrfFile, ValuesWiderThanTheirPositionsWriteNothing)
{
    const struct
    {
        const char *nome;
        std::function<void(Dados &)> muda;
        const char *campo;
    } casos[] = {
        {"work card of 8 digits", [](Dados &d) { d.empregado.nctps = QStringLiteral("12345678"); }, "número da CTPS"},
        {"PIS of 12 digits", [](Dados &d) { d.empregado.pis = QStringLiteral("120123456789"); }, "PIS"},
        {"CPF of 10 digits", [](Dados &d) { d.empregado.cpf = QStringLiteral("1234567890"); }, "CPF"},
        {"CNAE of 8 digits", [](Dados &d) { d.empresa.ativi = QStringLiteral("10911020"); }, "CNAE"},
        {"FPAS of 2", [](Dados &d) { d.empresa.fpas = QStringLiteral("51"); }, "FPAS"},
        {"sender's CPF", [](Dados &d) { d.remetente.inscricao = QStringLiteral("123.456.789-09"); },
         "inscrição do remetente"},
        {"company of 11 digits", [](Dados &d) { d.empresa.cpfCnpj = QStringLiteral("12345678909"); },
         "inscrição da empresa"},
        {"taker of 5 digits", [](Dados &d) { d.inscricaoTomador = QStringLiteral("12345"); }, "inscrição do tomador"},
        {"no admission", [](Dados &d) { d.empregado.admissao = QDate(); }, "data de admissão"},
        {"no payment date", [](Dados &d) { d.campos.dataPagamento = QDate(); }, "data de pagamento da GRRF"},
        {"balance of a trillion", [](Dados &d) { d.campos.saldo = 1e13; }, "saldo para fins rescisórios"},
        {"negative remuneration", [](Dados &d) { d.campos.remMes = -1; }, "remuneração do mês da rescisão"},
        {"education of 3", [](Dados &d) { d.empregado.gi = QStringLiteral("123"); }, "grau de instrução"},
    };
    for (const auto &c : casos) {
        Dados d = padaria();
        c.muda(d);
        const Arquivo a = monta(d);
        EXPECT_FALSE(a.ok()) << c.nome;
        EXPECT_TRUE(a.registros.isEmpty()) << c.nome;
        EXPECT_TRUE(a.erro.contains(QString::fromUtf8(c.campo))) << c.nome << ": " << a.erro.toStdString();
    }

    // Codes the file needs and the tables do not hold.
    Dados semCausa = padaria();
    semCausa.causa.reset();
    EXPECT_TRUE(monta(semCausa).erro.contains("causa")) << monta(semCausa).erro.toStdString();
    Dados semCategoria = padaria();
    semCategoria.categoria.reset();
    EXPECT_TRUE(monta(semCategoria).erro.contains("categoria"));
}

TEST(GrrfFile, RefusalsBeforeWriting)
{
    Empresa e = padaria().empresa;
    EXPECT_TRUE(recusa(e, Causa{QStringLiteral("I1"), {}}).isEmpty());
    EXPECT_TRUE(recusa(e, std::nullopt).isEmpty()) << "a cause without a row does not stop";
    for (const char *codigo : {"J ", " J1", "H", "H1"})
        EXPECT_EQ(recusa(e, Causa{QLatin1String(codigo), {}}), MsgJustaCausa) << codigo;
    e.codTrib = QStringLiteral("Y");
    EXPECT_EQ(recusa(e, Causa{QStringLiteral("I1"), {}}), MsgAnexoSimples);
    e.codSn = QStringLiteral("AX I");
    EXPECT_TRUE(recusa(e, Causa{QStringLiteral("I1"), {}}).isEmpty());
    EXPECT_EQ(MsgJustaCausa,
              QString::fromUtf8("ATENÇÃO !!\r\n\r\nNão é possível gerar GRRF para Pedido de Demissão ou Dispensa por Justa-Causa !"));

    // The sender's name: the accountant's, else the office's.
    EXPECT_EQ(remetenteEscritorio({}, QStringLiteral("  "), QStringLiteral("ESCRITORIO"), {}, {}, {}, {}, {}, {}, {},
                                  {}, {})
                  .nome,
              "ESCRITORIO");
}
