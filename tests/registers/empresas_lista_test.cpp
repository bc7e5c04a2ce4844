#include "registers/OQ_EmpresasLista.h"
#include "tests/support/TestPaths.h"
#include "platform/print/TextPrintJob.h"
#include "tests/registers/empresas_fixture.h"

#include <QDir>
#include <QFile>

using namespace kx::registers;

namespace {

// On a mismatch the bytes produced are left in the temporary folder for review.
void guardaObtido(const QString &name, const QByteArray &bytes)
{
    QFile f(QDir::temp().filePath(name + QStringLiteral(".obtido")));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray fixture(const QString &name)
{
    QFile f(QDir((kx::test::fixturesDir() + QStringLiteral("/registers/empresas"))).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "sem o arquivo " << name.toStdString();
    return f.readAll();
}

EmpresaLista umaEmpresa(const QString &cod, const QString &nome)
{
    EmpresaLista e;
    e.codEmp = cod;
    e.razaoSocial = nome;
    e.telefones = QStringLiteral("(27)3222-1111");
    e.contato = QStringLiteral("JOÃO");
    e.cpfCnpj = QStringLiteral("11.222.333/0001-81");
    e.inscricaoEstadual = QStringLiteral(" 081234567 ");
    e.endereco = QStringLiteral("RUA SETE DE SETEMBRO ");
    e.numero = QStringLiteral("10");
    e.complemento = QStringLiteral("SALA 2");
    e.bairro = QStringLiteral("CENTRO");
    e.cidade = QStringLiteral("VITÓRIA");
    e.estado = QStringLiteral("ES");
    e.cep = QStringLiteral("29010-000");
    return e;
}

EscritorioLista escritorio()
{
    return {QStringLiteral(" CONTÁBIL SÃO JOSÉ "), QStringLiteral("(27)3333-4444"), QStringLiteral("AV. PRINCESA ISABEL"),
            QStringLiteral("500"), QStringLiteral("SL 101"), QStringLiteral("CENTRO"), QStringLiteral("VITÓRIA"),
            QStringLiteral("ES"), QStringLiteral("29010-360")};
}

QList<EmpresaLista> tresEmpresas()
{
    QList<EmpresaLista> l{umaEmpresa(QStringLiteral("1"), QStringLiteral("PADARIA PÃO QUENTE LTDA")),
                          umaEmpresa(QStringLiteral("12"), QStringLiteral("MERCADO D'OESTE LTDA")),
                          umaEmpresa(QStringLiteral("305"), QStringLiteral("OFICINA BOA VIAGEM ME"))};
    l[1].socios << SocioLista{QStringLiteral("MARIA DAS GRAÇAS"), QStringLiteral("SÓCIO-ADMINISTRADOR"),
                              QStringLiteral("529.982.247-25"), QStringLiteral("1234567"), 60}
                << SocioLista{QStringLiteral("JOSÉ CARLOS"), QStringLiteral("SÓCIO"), QStringLiteral("111.444.777-35"),
                              QStringLiteral("7654321"), 40};
    l[2].cep = QStringLiteral("29100-123 ");
    return l;
}

} // namespace

TEST(EmpresasLista, TextoIgualAoModelo)
{
    kx::print::TextPrintJob job;
    escreveListaEmpresas(job, escritorio(), tresEmpresas(), true);
    EXPECT_EQ(job.pageCount(), 1);
    const QByteArray esperado = fixture(QStringLiteral("lista_empresas.txt"));
    EXPECT_EQ(job.plainTextBytes(), esperado);
    if (job.plainTextBytes() != esperado)
        guardaObtido(QStringLiteral("lista_empresas.txt"), job.plainTextBytes());
}

TEST(EmpresasLista, SemSociosESemEmpresas)
{
    kx::print::TextPrintJob job;
    escreveListaEmpresas(job, escritorio(), tresEmpresas(), false);
    EXPECT_FALSE(job.plainText().contains(QStringLiteral("NOME DO SOCIO")));
    // Two blank lines after every company without partner lines.
    EXPECT_TRUE(job.lineText(1, 12).isEmpty());
    EXPECT_TRUE(job.lineText(1, 13).isEmpty());
    EXPECT_TRUE(job.lineText(1, 14).startsWith(QStringLiteral("       12    MERCADO")));

    kx::print::TextPrintJob vazio;
    escreveListaEmpresas(vazio, escritorio(), {}, true);
    const QString total = vazio.lineText(1, 10);
    EXPECT_EQ(total, QString(82, QLatin1Char(' ')) + QStringLiteral("0 empresa(s)"));
    EXPECT_EQ(total.size(), 94);
    EXPECT_EQ(vazio.lineText(1, 9).size(), 94);
}

TEST(EmpresasLista, QuebraDePaginaRepeteCabecalho)
{
    QList<EmpresaLista> muitas;
    for (int i = 1; i <= 40; ++i)
        muitas << umaEmpresa(QString::number(i), QStringLiteral("EMPRESA %1").arg(i));
    kx::print::TextPrintJob job;
    escreveListaEmpresas(job, escritorio(), muitas, true);
    ASSERT_EQ(job.pageCount(), 3);
    // Header on rows 2-8, companies every 5 rows from row 9: the 16th begins
    // at row 84, past 83, so it opens page 2 under a header from row 1; page
    // 2 holds companies at rows 8 to 83, 16 of them.
    EXPECT_TRUE(job.lineText(1, 79).startsWith(QStringLiteral("       15    EMPRESA 15")));
    EXPECT_TRUE(job.lineText(2, 1).startsWith(QStringLiteral("       LISTA DE EMPRESAS    CONTABIL SAO JOSE")));
    EXPECT_TRUE(job.lineText(2, 8).startsWith(QStringLiteral("       16    EMPRESA 16")));
    const QString texto = job.plainText();
    EXPECT_TRUE(job.lineText(2, 83).startsWith(QStringLiteral("       31    EMPRESA 31")));
    EXPECT_TRUE(job.lineText(3, 8).startsWith(QStringLiteral("       32    EMPRESA 32")));
    EXPECT_EQ(texto.count(QStringLiteral("LISTA DE EMPRESAS")), 3);
    EXPECT_TRUE(texto.contains(QString(74, QLatin1Char(' ')) + QStringLiteral("40 empresa(s)")));
}

TEST(EmpresasLista, SociosAlemDaPaginaContinuamNaSeguinte)
{
    QList<EmpresaLista> l;
    for (int i = 1; i <= 15; ++i)
        l << umaEmpresa(QString::number(i), QStringLiteral("EMPRESA %1").arg(i));
    for (int s = 0; s < 12; ++s)
        l.last().socios << SocioLista{QStringLiteral("PARCEIRO %1").arg(s), QStringLiteral("SÓCIO"), {}, {}, 1};
    kx::print::TextPrintJob job;
    ASSERT_NO_THROW(escreveListaEmpresas(job, escritorio(), l, true));
    // The 15th company begins at row 79, its partner heading is row 82: the
    // partners fill the page to row 88 and go on under the header of page 2.
    EXPECT_EQ(job.plainText().count(QStringLiteral("PARCEIRO ")), 12);
    EXPECT_EQ(job.pageCount(), 2);
    EXPECT_TRUE(job.lineText(1, 88).contains(QStringLiteral("PARCEIRO 5")));
    EXPECT_TRUE(job.lineText(2, 1).contains(QStringLiteral("LISTA DE EMPRESAS")));
    EXPECT_TRUE(job.lineText(2, 8).contains(QStringLiteral("PARCEIRO 6")));
}

TEST(EmpresasEtiquetas, NumeroImparDeEmpresas)
{
    QList<EmpresaLista> l = tresEmpresas();
    l[0].razaoSocial = QStringLiteral("PADARIA E CONFEITARIA PÃO QUENTE DO BAIRRO DE JARDIM DA PENHA LTDA");
    const QByteArray bytes = etiquetasEmpresas(l);
    const QByteArray esperado = fixture(QStringLiteral("etiquetas_3.prn"));
    EXPECT_EQ(bytes, esperado);
    if (bytes != esperado)
        guardaObtido(QStringLiteral("etiquetas_3.prn"), bytes);
    EXPECT_EQ(bytes.count('\x12'), 2);
    EXPECT_EQ(bytes.count('\x0f'), 3);
    // The odd one out has no right label: its row holds one name only.
    const QList<QByteArray> linhas = bytes.split('\n');
    EXPECT_TRUE(linhas.at(6).contains("OFICINA BOA VIAGEM"));
    EXPECT_FALSE(linhas.at(6).contains('\r' + QByteArray(59, ' ')));
    EXPECT_EQ(etiquetasEmpresas({}), QByteArray("\x0f"));
}

TEST(EmpresasEtiquetas, NomeCortadoEDireitaNaColuna60)
{
    QList<EmpresaLista> l = tresEmpresas();
    l[0].razaoSocial = QString(70, QLatin1Char('A'));
    const QByteArray primeira = etiquetasEmpresas(l).split('\n').first();
    const QList<QByteArray> partes = primeira.split('\r');
    // condensed print, the left name at column 2, the right one at column 60
    ASSERT_GE(partes.size(), 3);
    EXPECT_EQ(partes.at(1), ' ' + QByteArray(50, 'A'));
    EXPECT_EQ(partes.at(2), QByteArray(59, ' ') + "MERCADO D'OESTE LTDA" + QByteArray(30, ' '));
}

class EmpresasListaBanco : public EmpresasTest
{
};

TEST_F(EmpresasListaBanco, SelecaoPorEstadoEAtividade)
{
    empresa(1, QStringLiteral("ALFA"), QStringLiteral("S"), QStringLiteral("ES"));
    empresa(2, QStringLiteral("BETA"), QStringLiteral("N"), QStringLiteral("ES"));
    empresa(3, QStringLiteral("GAMA"), QStringLiteral("S"), QStringLiteral("MG"));
    empresa(4, QStringLiteral("D'AVILA"), QStringLiteral("S"), QStringLiteral("ES"), QStringLiteral("SERRA"));
    exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (4, 1, 'ANA')"));

    struct Caso
    {
        int atividade, ordem;
        QString estado, cidade;
        QStringList nomes;
    } casos[] = {
        {1, 0, QStringLiteral("ES"), {}, {QStringLiteral("ALFA"), QStringLiteral("D'AVILA")}},
        {0, 0, QStringLiteral("ES"), {}, {QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("D'AVILA")}},
        {2, 0, {}, {}, {QStringLiteral("BETA")}},
        {0, 1, {}, {}, {QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA"), QStringLiteral("D'AVILA")}},
        {0, 0, QStringLiteral("ES"), QStringLiteral("SERRA"), {QStringLiteral("D'AVILA")}},
    };
    for (const Caso &c : casos) {
        SelecaoLista s;
        s.atividade = c.atividade;
        s.ordem = c.ordem;
        s.estado = c.estado;
        s.cidade = c.cidade;
        QStringList nomes;
        const auto lista = leEmpresas(dm->DB_Main, dm->Tran_Main, consultaListaEmpresas(s), true);
        for (const auto &e : lista)
            nomes << e.razaoSocial;
        EXPECT_EQ(nomes, c.nomes) << c.atividade << c.estado.toStdString();
        for (const auto &e : lista)
            EXPECT_EQ(e.socios.size(), e.codEmp.trimmed() == QLatin1String("4") ? 1 : 0);
    }
}

TEST_F(EmpresasListaBanco, EtiquetasDeTodasOuDaEmpresaDeTrabalho)
{
    empresa(1, QStringLiteral("ALFA"), QStringLiteral("S"));
    empresa(2, QStringLiteral("BETA"), QStringLiteral("N"));
    empresa(3, QStringLiteral("GAMA"), QStringLiteral("S"), QStringLiteral("MG"));
    auto nomes = [this](const SelecaoLista &s) {
        QStringList n;
        for (const auto &e : leEmpresas(dm->DB_Main, dm->Tran_Main, consultaEtiquetas(s), false))
            n << e.razaoSocial;
        return n;
    };
    SelecaoLista todas;
    todas.opcao = 0;
    todas.empresaTrabalho = 2;
    EXPECT_EQ(nomes(todas), (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA"), QStringLiteral("GAMA")}));
    SelecaoLista uma = todas;
    uma.opcao = 2;
    EXPECT_EQ(nomes(uma), QStringList{QStringLiteral("BETA")});
    SelecaoLista porEstado = todas;
    porEstado.opcao = 1;
    porEstado.estado = QStringLiteral("ES");
    EXPECT_EQ(nomes(porEstado), (QStringList{QStringLiteral("ALFA"), QStringLiteral("BETA")}));
}
