#include "taxes/DirfArquivo.h"
#include "tests/taxes/dirf_fixture.h"
#include "tests/taxes/golden.h"

#include <QBuffer>

using namespace kx::taxes::dirf;

namespace {

// Company 1 with the partner who signs and MARIA SOUZA, taxable 2.000,00 in
// January to March.
class DirfArquivo : public DirfTest
{
protected:
    void SetUp() override
    {
        DirfTest::SetUp();
        empresa(1, "12.345.678/0001-90", "EMPRESA TESTE LTDA");
        socio(1, 1, "PEDRO SOCIO", "987.654.321-00", "S");
        item("001", "SM", "S", "R", "SALARIO");
        empregado({1, "00001", "MARIA SOUZA", "111.444.777-35", QDate(2020, 1, 1)});
        for (int mes = 1; mes <= 3; ++mes)
            linha(1, "00001", "001", 2000, mes);
    }

    OpcoesDirf opcoes(Inclusao i = Inclusao::Todos)
    {
        OpcoesDirf o;
        o.ano = *AnoBase::de(QStringLiteral("2023"));
        o.rendimento = Rendimento::Ambos;
        o.inclusao = i;
        o.limite = 30639.90;
        o.cpfResponsavel = QStringLiteral("123.456.789-09");
        o.nomeResponsavel = QStringLiteral("JOSÉ DA SILVA");
        return o;
    }

    QByteArray arquivo(GeracaoDirf &g, const EmpresaDirf &e, bool *seguiu = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        const bool ok = g.escreve(e, b);
        if (seguiu)
            *seguiu = ok;
        return b.data();
    }

    QByteArray arquivo(const OpcoesDirf &o, const EmpresaDirf &e = Empresa1)
    {
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, o);
        return arquivo(g, e);
    }

    static inline const EmpresaDirf Empresa1{1, QStringLiteral("12.345.678/0001-90"), QStringLiteral("EMPRESA TESTE LTDA")};
};

} // namespace

TEST_F(DirfArquivo, MinimalFile)
{
    EXPECT_EQ(arquivo(opcoes()),
              QByteArray("Dirf|2024|2023|N||B3VH8RQ|\r\n"
                         "RESPO|12345678909|JOSE DA SILVA|11|34567890|||contato@escritorio.com.br|\r\n"
                         "DECPJ|12345678000190|EMPRESA TESTE LTDA|0|98765432100|N|N|N|N|N|N|N|N||\r\n"
                         "IDREC|0561|\r\n"
                         "BPFDEC|11144477735|MARIA SOUZA||N|N|\r\n"
                         "RTRT|200000|200000|200000|0|0|0|0|0|0|0|0|0|0|\r\n"
                         "FIMDirf|\r\n"));
}

// The header of a rectifying return; a person as declarant; the office's
// phone by its digits.
TEST_F(DirfArquivo, HeaderDeclarantAndPhone)
{
    OpcoesDirf o = opcoes();
    o.retificadora = true;
    o.recibo = QStringLiteral(" 12.34.56.78.90-12 ");
    EXPECT_TRUE(arquivo(o).startsWith("Dirf|2024|2023|S|12.34.56.78.90-12|B3VH8RQ|\r\n"));

    empresa(2, "529.982.247-25", "JOÃO DA PADARIA");
    empregado({2, "00001", "ANA", "123.456.789-09", QDate(2020, 1, 1)});
    linha(2, "00001", "001", 100, 5);
    linha(2, "00001", "PS1", 10, 5);
    item("PS1", "PS", "N", "D", "PLANO", "11.111.111/0001-11", "OPERADORA", "123456");
    const QList<QByteArray> pf =
        arquivo(opcoes(), {2, QStringLiteral("529.982.247-25"), QStringLiteral("JOÃO DA PADARIA")}).split('\n');
    ASSERT_GE(pf.size(), 3);
    EXPECT_EQ(pf[2], QByteArray("DECPF|52998224725|JOAO DA PADARIA|N|N|N|N|N|||N|||||\r"));
    for (const QByteArray &l : pf)
        EXPECT_FALSE(l.startsWith("PSE") || l.startsWith("OPSE") || l.startsWith("TPSE")) << l.constData();

    const struct
    {
        const char *telefones, *ddd, *numero;
    } fones[] = {
        {"(11) 3456-7890", "11", "34567890"},
        {"(11) 98765-4321", "11", "987654321"},
        {"11 3456 7890", "11", "34567890"},
        {"", "", "00000000"},
    };
    for (const auto &f : fones) {
        const auto [ddd, numero] = telefoneDirf(QLatin1String(f.telefones));
        EXPECT_EQ(ddd, QLatin1String(f.ddd)) << f.telefones;
        EXPECT_EQ(numero, QLatin1String(f.numero)) << f.telefones;
    }
}

// A beneficiary without CPF is never written: he is listed with his company;
// "Yes" stops the run, "No" goes on without him.
TEST_F(DirfArquivo, BeneficiaryWithoutCpf)
{
    empregado({1, "00002", "SEM DOCUMENTO", nullptr, QDate(2020, 1, 1)});
    linha(1, "00002", "001", 500, 1);
    for (const Resposta r : {Resposta::Nao, Resposta::Sim}) {
        GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes());
        QStringList perguntas;
        g.pergunta = [&](const QString &t) {
            perguntas << t;
            return r;
        };
        bool seguiu = false;
        const QByteArray a = arquivo(g, Empresa1, &seguiu);
        EXPECT_EQ(seguiu, r == Resposta::Nao);
        EXPECT_FALSE(a.contains("SEM DOCUMENTO"));
        EXPECT_FALSE(a.contains("BPFDEC||"));
        EXPECT_EQ(a.contains("FIMDirf|"), r == Resposta::Nao);
        EXPECT_EQ(perguntas, QStringList{perguntaSemCpf(QStringLiteral("SEM DOCUMENTO"),
                                                        QStringLiteral("EMPRESA TESTE LTDA"))});
        EXPECT_EQ(perguntas.first(), QStringLiteral("CPF do empregado SEM DOCUMENTO não está preenchido.\r\n Empresa: "
                                                     "EMPRESA TESTE LTDA\r\nDeseja acertar agora ?"));
        EXPECT_EQ(g.inconsistencias(),
                  QStringList{QStringLiteral("CPF do empregado SEM DOCUMENTO não está preenchido. Empresa: EMPRESA "
                                             "TESTE LTDA")});
    }
}

// The companies in turn: a branch is passed over; the signing partner's
// question, answered Yes, keeps the company's file from being handed over.
TEST_F(DirfArquivo, CompanyWalk)
{
    empresa(2, "12.345.678/0002-71", "FILIAL TESTE");
    empresa(3, "98.765.432/0001-98", "SEM SOCIO LTDA");
    empresa(4, "11.222.333/0001-81", "OUTRA LTDA");
    socio(4, 1, "ANA", "111.444.777-35", "S");
    const QList<EmpresaDirf> empresas{Empresa1,
                                      {2, QStringLiteral("12.345.678/0002-71"), QStringLiteral("FILIAL TESTE")},
                                      {3, QStringLiteral("98.765.432/0001-98"), QStringLiteral("SEM SOCIO LTDA")},
                                      {4, QStringLiteral("11.222.333/0001-81"), QStringLiteral("OUTRA LTDA")}};
    EXPECT_TRUE(empresas[1].filial());
    EXPECT_FALSE(empresas[0].filial());
    GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes());
    QStringList perguntas, entregues;
    g.pergunta = [&](const QString &t) {
        perguntas << t;
        return Resposta::Sim;
    };
    g.entrega = [&](const EmpresaDirf &e, const QString &nome) {
        entregues << nome;
        QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains(("|" + e.razaoSocial + "|").toLatin1()));
    };
    EXPECT_TRUE(g.executa(empresas));
    EXPECT_EQ(entregues, (QStringList{QStringLiteral("DIRF_ASS_AUT2023_EMPRESA TESTE L.TXT"),
                                      QStringLiteral("DIRF_ASS_AUT2023_OUTRA LTDA.TXT")}));
    EXPECT_EQ(perguntas, QStringList{perguntaSemSocio(QStringLiteral("SEM SOCIO LTDA"))});
    // The last company's file stays in Editor.txt.
    QFile f(kx::sys::programFile(QStringLiteral("Editor.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("DECPJ|11222333000181|OUTRA LTDA|0|11144477735|"));
    // No partner at all: eleven zeros.
    EXPECT_TRUE(arquivo(opcoes(), empresas[2]).contains("DECPJ|98765432000198|SEM SOCIO LTDA|0|00000000000|"));
}

// A richer company, against its hand-checked file: dependants with income
// in March only, alimony with a dependant, a termination indemnity, two
// holders of one operator and one of a plan without CNPJ, a partner with
// profits and profits paid to an employee.
TEST_F(DirfArquivo, RicherCompanyGolden)
{
    exec(QStringLiteral("insert into O_IM (ANO, MES, VDIR) values (2023, 12, 189.59)"));
    itensDoExemplo();
    // Dependants, income in March only.
    empregado({1, "00002", "BRUNO ALVES", "222.333.444-05", QDate(2020, 1, 1)});
    dependente(1, "00002", "BIA ALVES", "333.444.555-06");
    dependente(1, "00002", "BETO ALVES", "444.555.666-07");
    linha(1, "00002", "001", 3000, 3);
    linha(1, "00002", "IN1", 330, 3);
    linha(1, "00002", "IR1", 45.67, 3);
    // Alimony with a dependant, and a plan of the operator.
    empregado({1, "00003", "CARLA DIAS", "333.444.555-06", QDate(2020, 1, 1)});
    dependente(1, "00003", "CAIO DIAS", "555.666.777-08");
    linha(1, "00003", "001", 2500, 1);
    linha(1, "00003", "PA1", 500, 1);
    linha(1, "00003", "PA1", 250, 12, "D");
    linha(1, "00003", "PS1", 200.5, 1);
    linha(1, "00003", "LD1", 1000, 2);
    // Termination indemnity, another holder of the same operator and one of
    // a plan without CNPJ.
    empregado({1, "00004", "DIEGO LIMA", "444.555.666-07", QDate(2020, 1, 1), QDate(2023, 4, 20)});
    linha(1, "00004", "001", 1800, 4, "R");
    linha(1, "00004", "AI1", 1800, 4, "R");
    linha(1, "00004", "PS1", 100, 4);
    linha(1, "00004", "PS9", 80, 4);
    // A partner with profits.
    empregado({1, "00005", "PEDRO SOCIO", "987.654.321-00", QDate(2015, 1, 1), {}, 722});
    linha(1, "00005", "PL1", 5000, 6);
    linha(1, "00005", "IA1", 550, 6);
    linha(1, "00005", "LD1", 20000, 6);

    GeracaoDirf g(dm->DB_Main, dm->Tran_Main, opcoes());
    const QByteArray a = arquivo(g, Empresa1);
    EXPECT_EQ(a, goldenTaxes(QStringLiteral("dirf_2023.txt")));
    EXPECT_EQ(g.inconsistencias(),
              QStringList{QStringLiteral("CNPJ plano de saude faltando, Provento: PS9 DIEGO LIMA")});
}
