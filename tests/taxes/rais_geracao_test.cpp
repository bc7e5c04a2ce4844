#include "common/DateRoutines.h"
#include "tests/taxes/rais_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace kx::taxes::rais;

namespace {

// The record of the file whose type (position 23) is given, the n-th of them.
QString registro(const QStringList &arquivo, char tipo, int n = 0)
{
    for (const QString &r : arquivo)
        if (r.mid(22, 1) == QLatin1Char(tipo) && n-- == 0)
            return r;
    return QStringLiteral("(sem registro)");
}

} // namespace

// The fixture's file in both layouts, byte for byte: CR LF after every
// record, Windows-1252.
TEST_F(RaisTest, GoldenFiles)
{
    const struct
    {
        Leiaute leiaute;
        const char *arquivo;
    } casos[] = {{Leiaute::Rais, "rais_2023.DEC"}, {Leiaute::Generico, "rais_generico_2023.DEC"}};
    for (const auto &c : casos) {
        const QStringList registros = gera(c.leiaute, opcoes());
        ASSERT_EQ(registros.size(), 6) << c.arquivo;
        for (const QString &r : registros)
            EXPECT_EQ(r.size(), tamanhoRegistro(c.leiaute)) << c.arquivo;
        EXPECT_EQ(editorTxt(), golden(QLatin1String(c.arquivo))) << c.arquivo;
    }
}

// The fixture's figures where the file puts them.
TEST_F(RaisTest, EmployeeFigures)
{
    const QStringList f = gera(Leiaute::Rais, opcoes());
    // Employees come by name: ANA, BRUNO, CARLA.
    const QString ana = registro(f, '2', 0), bruno = registro(f, '2', 1), carla = registro(f, '2', 2);
    EXPECT_EQ(pos(ana, 35, 42), "ANA LIMA");
    // Dismissed on 10/03: the lines dated 15/03 count; cause "11", "1003".
    EXPECT_EQ(pos(ana, 157, 162), "111003");
    EXPECT_EQ(pos(ana, 163, 189), "000250000000250000000250000");
    EXPECT_EQ(pos(ana, 297, 305), "000250000");
    EXPECT_EQ(pos(ana, 340, 347), "00100000");
    EXPECT_EQ(pos(ana, 378, 385), "00080000");
    EXPECT_EQ(pos(ana, 386, 407), "33444555000166" "00007500");
    EXPECT_EQ(pos(ana, 430, 451), "44555666000177" "00008333");
    EXPECT_EQ(pos(ana, 503, 511), "000010000");
    EXPECT_EQ(pos(ana, 539, 539), "1");
    // The advance of November comes off the 13th of December.
    EXPECT_EQ(pos(bruno, 271, 292), "00005000011" "00005000012");
    EXPECT_EQ(pos(bruno, 137, 145), "000150000");
    // The leave from 10/11 of the year before to 20/02: 50 days.
    EXPECT_EQ(pos(bruno, 307, 339), "4001012002" + std::string(20, '0') + "050");
    EXPECT_EQ(pos(bruno, 163, 198), "000000000000050000000150000000000000") << "April's absences passed its pay";
    // Hourly on a floor of 7,00 without hours: 7,00 x 220.
    EXPECT_EQ(pos(carla, 137, 146), "0001540005");
    EXPECT_EQ(pos(carla, 199, 216), "000100000000154000") << "May's line dated before the admission day";
    EXPECT_EQ(pos(carla, 518, 526), "999000000");
    EXPECT_EQ(pos(carla, 294, 295), "11");
    EXPECT_EQ(pos(bruno, 294, 295), "20");
    EXPECT_EQ(pos(carla, 543, 543), "1");
    EXPECT_EQ(pos(carla, 496, 502), "3205200");
}

TEST_F(RaisTest, EstablishmentAndClosing)
{
    const QStringList f = gera(Leiaute::Rais, opcoes());
    const QString r0 = registro(f, '0'), r1 = registro(f, '1'), r9 = registro(f, '9');
    EXPECT_EQ(pos(r0, 1, 24), "000001112223330001810001");
    EXPECT_EQ(pos(r0, 174, 180), "3205309");
    EXPECT_EQ(pos(r1, 1, 23), "00000211222333000181001");
    EXPECT_EQ(pos(r1, 170, 176), "3205200");
    EXPECT_EQ(pos(r1, 276, 283), "00020510");
    // Capital 100.000,00 in the band of 0,5% plus 60,00.
    EXPECT_EQ(pos(r1, 344, 389), "33444555000166" + std::string(9, '0') + "33444555000166000056000");
    EXPECT_EQ(pos(r9, 1, 35), "00000611222333000181009000001000003");
}

// "&Individual" without any company: the closing record alone.
TEST_F(RaisTest, IndividualWithoutSelection)
{
    OpcoesRais o = opcoes({});
    o.individual = true;
    const QStringList f = gera(Leiaute::Rais, o);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.first(), QStringLiteral("000001") + QString(14, QLatin1Char('0')) + QStringLiteral("009000000000000") +
                             QString(549, QLatin1Char(' ')));
    EXPECT_EQ(editorTxt(), f.first().toLatin1() + "\r\n");
}

// A company identified by its CEI: "00" and the CEI in every record and in
// the closing record of the yearly layout; in the generic one two blanks
// and the CEI, and its CNPJ in the responsible and closing records.
TEST_F(RaisTest, CeiCompany)
{
    exec(QStringLiteral("update O_EMPRESA set CARTORIO = '12.345.67890/12' where COD_EMP = 7"));
    const QStringList f = gera(Leiaute::Rais, opcoes());
    for (const QString &r : f)
        EXPECT_EQ(pos(r, 7, 20), "00123456789012") << r.left(23).toStdString();
    EXPECT_EQ(pos(registro(f, '1'), 282, 282), "3");
    const QStringList g = gera(Leiaute::Generico, opcoes());
    EXPECT_EQ(pos(registro(g, '0'), 7, 20), "11222333000181");
    EXPECT_EQ(pos(registro(g, '1'), 7, 20), "  123456789012");
    EXPECT_EQ(pos(registro(g, '2'), 7, 20), "  123456789012");
    EXPECT_EQ(pos(registro(g, '9'), 7, 20), "11222333000181");
}

// Which companies are written: never one without a document; "Todas com
// Movimento" only those with employees, "Todas sem Movimento" only the others.
TEST_F(RaisTest, CompaniesTaken)
{
    empresa(8, "", "SEM DOCUMENTO LTDA");
    empresa(9, "99.888.777/0001-66", "SEM EMPREGADOS LTDA");
    const struct
    {
        Movimento movimento;
        const char *empresas; // identifications of the establishment records
    } casos[] = {
        {Movimento::Todas, "11222333000181,99888777000166"},
        {Movimento::ComMovimento, "11222333000181"},
        {Movimento::SemMovimento, "99888777000166"},
    };
    for (const auto &c : casos) {
        OpcoesRais o = opcoes({8, 7, 9});
        o.movimento = c.movimento;
        const QStringList f = gera(Leiaute::Rais, o);
        QStringList ids;
        for (const QString &r : f)
            if (r.mid(22, 1) == QLatin1String("1"))
                ids << r.mid(6, 14);
        EXPECT_EQ(ids.join(QLatin1Char(',')).toStdString(), c.empresas);
        EXPECT_EQ(pos(registro(f, '0'), 7, 20), ids.value(0).toStdString()) << "the first written";
        EXPECT_EQ(ultimaEmpresa, QStringLiteral("SEM EMPREGADOS LTDA"));
    }
    OpcoesRais o = opcoes({9});
    o.movimento = Movimento::SemMovimento;
    const QString r1 = registro(gera(Leiaute::Rais, o), '1');
    EXPECT_EQ(pos(r1, 283, 283), "1");
    EXPECT_EQ(pos(r1, 453, 454), "00");
}

// The municipality by state and city exactly: "SERRA" is not "ALTO SERRA"
// nor "SERRANA"; a city without a code is listed and left blank.
TEST_F(RaisTest, MunicipalityMatchedExactly)
{
    exec(QStringLiteral("update O_EMPRESA set CIDADE = 'Serra' where COD_EMP = 7"));
    EXPECT_EQ(pos(registro(gera(Leiaute::Rais, opcoes()), '1'), 170, 176), "3205002");
    EXPECT_FALSE(inconsistencias.join(QLatin1Char('\n')).contains(QStringLiteral("Município")));
    exec(QStringLiteral("update O_EMPRESA set CIDADE = 'SERR' where COD_EMP = 7"));
    const QStringList f = gera(Leiaute::Rais, opcoes());
    EXPECT_EQ(pos(registro(f, '1'), 170, 176), "       ");
    EXPECT_EQ(pos(registro(f, '2'), 496, 502), "       ");
    EXPECT_TRUE(inconsistencias.contains(
        QStringLiteral("0007 - Município não encontrado na tabela de municípios: SERR - ES")));
}

// Overlapping bands: the one of the lowest capital holds it, whatever order
// the table keeps them in.
TEST_F(RaisTest, UnionBandsWalkedByLowestCapital)
{
    exec(QStringLiteral("delete from T_GRCS"));
    faixa(1, 50000.01, 500000, 0.5, 60);
    faixa(2, 0, 150000, 0, 100);
    EXPECT_EQ(pos(registro(gera(Leiaute::Rais, opcoes()), '1'), 381, 389), "000010000");
    exec(QStringLiteral("update O_EMPRESA set CDSIND = '09' where COD_EMP = 7"));
    EXPECT_EQ(pos(registro(gera(Leiaute::Rais, opcoes()), '1'), 367, 389), std::string(23, '0')) << "union not found";
}

TEST_F(RaisTest, InconsistencyList)
{
    exec(QStringLiteral("update O_VARIAVEL set CPF_CNPJ_CONTADOR = '12345678909'"));
    exec(QStringLiteral("update O_EMPRESA set ATIVI = NULL, PONTO = NULL where COD_EMP = 7"));
    exec(QStringLiteral("update P_FOLHA set PIS = NULL, CPF = '', DAT_NAS = NULL where MAT = '00001'"));
    exec(QStringLiteral("update P_FOLHA set CAUSA = '77' where MAT = '00001'"));
    gera(Leiaute::Rais, opcoes());
    const QStringList esperadas{
        QStringLiteral("CPF do Responsável de envio inválido! - Acertar em Utilitários/Tabelas "),
        QStringLiteral("Parâmetros do Sistema / Responsável pela Contabilidade / Preecher com CPF."),
        QStringLiteral("0007 - Atividade Econômica(CNAE) não preenchida."),
        QStringLiteral("0007 - \"Tipo de Sistema de Controle de Ponto\" não preenchido! - Acertar em Cadastro de "
                       "Empresas / Aba PESSOAL"),
        QStringLiteral("0007 - ANA LIMA - O código PIS/PASEP é obrigatório."),
        QStringLiteral("0007 - ANA LIMA - A Data de Nascimento é obrigatória."),
        QStringLiteral("0007 - ANA LIMA - O código CPF é obrigatório."),
        QStringLiteral("0007 - ANA LIMA - Causa de desligamento 77 sem código RAIS na tabela de causas."),
        QStringLiteral("0007 - BRUNO ALVES - Remuneração de 04/2023 negativa (faltas maiores que os proventos): "
                       "gravada zerada."),
        QStringLiteral("0007 - CARLA DIAS - 31/08/2023 Cód 010 ->  com Valor Zerado na movimentação."),
    };
    EXPECT_EQ(inconsistencias, esperadas);

    // The generic file lists no CNAE, time-keeping or overtime lines.
    gera(Leiaute::Generico, opcoes());
    EXPECT_EQ(inconsistencias, (QStringList{esperadas[0], esperadas[1], esperadas[4], esperadas[5], esperadas[6],
                                            esperadas[7], esperadas[8]}));
}

// A year that makes no date stops the run before Editor.txt is touched.
TEST_F(RaisTest, InvalidYearStopsBeforeTheFile)
{
    OpcoesRais o = opcoes();
    o.ano = QStringLiteral("20x3");
    kx::taxes::rais::GeracaoRais g(dm->DB_Main, dm->Tran_Main);
    EXPECT_THROW(g.geraEditorTxt(Leiaute::Rais, o), EConvertError);
    EXPECT_TRUE(editorTxt().isEmpty());
}

TEST_F(RaisTest, ProposedFileNames)
{
    OpcoesRais o = opcoes();
    const QString nome = QStringLiteral("PADARIA BOM PÃO LTDA");
    EXPECT_EQ(GeracaoRais::nomeArquivo(Leiaute::Rais, o, nome), QStringLiteral("RAIS_2023_TODASEMPRESAS_CSMOV.DEC"));
    o.movimento = Movimento::ComMovimento;
    EXPECT_EQ(GeracaoRais::nomeArquivo(Leiaute::Generico, o, nome),
              QStringLiteral("RAIS_GEN_2023_TODASEMPRESAS_CMOV.DEC"));
    o.movimento = Movimento::SemMovimento;
    EXPECT_EQ(GeracaoRais::nomeArquivo(Leiaute::Rais, o, nome), QStringLiteral("RAIS_2023_TODASEMPRESAS_SMOV.DEC"));
    o.individual = true;
    EXPECT_EQ(GeracaoRais::nomeArquivo(Leiaute::Generico, o, nome), QStringLiteral("RAIS_2023_PADARIA BOM P.DEC"));
}

// A slash or another character a file name can't hold, in the company's name
// or in the typed year, stays inside the name: the proposed file is in the
// declarations folder, never in a folder the name would make up.
TEST_F(RaisTest, AProposedFileNameNeverLeavesItsFolder)
{
    const struct
    {
        const char *ano, *empresa, *esperado;
        bool individual;
    } casos[] = {
        {"2023", "PADARIA S/A", "RAIS_2023_PADARIA S_A.DEC", true},
        {"2023", "../../ETC/X LTDA", "RAIS_2023_.._.._ETC_X L.DEC", true},
        {"2023", "A\\B:C*D?E", "RAIS_2023_A_B_C_D_E.DEC", true},
        {"2023", "J.R. SILVA E. FILHOS", "RAIS_2023_J.R. SILVA E..DEC", true},
        {"/../", "PADARIA BOM PÃO LTDA", "RAIS__..__TODASEMPRESAS_CSMOV.DEC", false},
    };
    QTemporaryDir pasta;
    for (const auto &c : casos) {
        OpcoesRais o = opcoes();
        o.ano = QString::fromUtf8(c.ano);
        o.individual = c.individual;
        const QString nome = GeracaoRais::nomeArquivo(Leiaute::Rais, o, QString::fromUtf8(c.empresa));
        EXPECT_EQ(nome, QString::fromUtf8(c.esperado)) << c.empresa;
        EXPECT_EQ(QFileInfo(QDir(pasta.path()).filePath(nome)).absolutePath(), QDir(pasta.path()).absolutePath())
            << c.empresa;
    }
}
