#include "esocial/component/KdxeSocial.h"
#include "esocial/events/S1000.h"
#include "esocial/events/S1280.h"
#include "esocial/events/S1298.h"
#include "esocial/events/S1299.h"
#include "esocial/generation/ArquivosGerados.h"
#include "platform/sys/Clock.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

// An event id as the component makes it: "ID", type 1, the CNPJ root padded
// to 14, the moment and the sequence.
const QString kId = QStringLiteral("ID1") + QStringLiteral("12345678000000") + QStringLiteral("20240315143005")
                    + QStringLiteral("00001");

} // namespace

TEST(ArquivosGerados, LinhaDaRubricaColunaPorColuna)
{
    ASSERT_EQ(kId.size(), 36);
    const QString nome = nomeArquivoEvento(kId, QStringLiteral("S-1010"), 0);
    EXPECT_EQ(nome, QStringLiteral("1123456780000002024031514300500001-S-1010-0.xml"));
    ASSERT_EQ(nome.size(), 47);

    const QString linha = escreveLinhaArquivo({nome, QStringLiteral("100"), QStringLiteral("100 - SALARIO")});
    const QString esperada = QStringLiteral("1123456780000002024031514300500001-S-1010-0.xml") + QStringLiteral("  ")
                             + QStringLiteral("100") + QString(47, QLatin1Char(' ')) + QStringLiteral("100 - SALARIO");
    EXPECT_EQ(linha, esperada);
    // Columns 1-47 the name, 48-49 blank, the code at 50, the data from 100.
    EXPECT_EQ(linha.mid(0, 47), nome);
    EXPECT_EQ(linha.mid(47, 2), "  ");
    EXPECT_EQ(linha.mid(49, 3), "100");
    EXPECT_EQ(linha.mid(99), "100 - SALARIO");

    const LinhaArquivoGerado lida = leLinhaArquivo(linha);
    EXPECT_EQ(lida.nomeArquivo, nome);
    EXPECT_EQ(lida.identificador, "100");
    EXPECT_EQ(lida.dados, "100 - SALARIO");
}

TEST(ArquivosGerados, IdentificadorLongoIndiceDeDoisDigitosESemDados)
{
    const struct
    {
        int indice;
        const char *identificador, *dados;
        const char *identificadorLido;
    } casos[] = {
        {12, "00012", "00012-ANA DA SILVA 123.456.789-09", "00012"},
        {49, "03/2024", "", "03/2024"},
        // 55 characters: the line keeps 50.
        {3, "1234567890123456789012345678901234567890123456789012345", "X",
         "12345678901234567890123456789012345678901234567890"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.indice);
        const QString nome = nomeArquivoEvento(kId, QStringLiteral("S-1200"), c.indice);
        const QString linha =
            escreveLinhaArquivo({nome, QLatin1String(c.identificador), QLatin1String(c.dados)});
        EXPECT_EQ(linha.size(), nome.size() + 2 + 50 + qstrlen(c.dados));
        EXPECT_EQ(linha.mid(nome.size() + 2, 50).trimmed(), c.identificadorLido);
        const LinhaArquivoGerado lida = leLinhaArquivo(linha);
        EXPECT_EQ(lida.nomeArquivo, nome);
        EXPECT_EQ(lida.identificador, c.identificadorLido);
        EXPECT_EQ(lida.dados, c.dados);
        if (qstrlen(c.dados) >= 14)
            EXPECT_EQ(linha.right(14), "123.456.789-09");
    }
}

TEST(ArquivosGerados, IdentificadorDaCompetenciaOuDoDecimoTerceiro)
{
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("12/2023"), true), "13/2023");
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("12/2023"), false), "12/2023");
    EXPECT_EQ(identificadorDaCompetencia(QStringLiteral("03/2024"), false), "03/2024");
}

namespace {

void rubrica(TEvtTabRubrica &e, int sequencial, const char *codigo, const char *descricao)
{
    e.Sequencial = sequencial;
    e.ideEmpregador().tpInsc = TTpInsc(0);
    e.ideEmpregador().nrInsc = QStringLiteral("12345678000195");
    e.ideEvento().procEmi = TProcEmi(0);
    e.ideEvento().verProc = QStringLiteral("1.0");
    TIdeRubrica &ide = e.infoRubrica().ideRubrica();
    ide.codRubr = QLatin1String(codigo);
    ide.ideTabRubr = QStringLiteral("KDX");
    ide.iniValid = QStringLiteral("2024-03");
    TDadosRubrica &d = e.infoRubrica().dadosRubrica();
    d.dscRubr = QLatin1String(descricao);
    d.natRubr = 1000;
}

} // namespace

// The lines of the files the component has just saved, of the event chosen:
// the first rubric's line column by column.
TEST(ArquivosGerados, ListaDosArquivosSalvosDoEventoAtual)
{
    kx::clock::FixedClock relogio(QDateTime(QDate(2024, 3, 15), QTime(14, 30, 5)));
    QTemporaryDir pasta;
    TKdxeSocial comp;
    comp.Configuracoes.Geral.VersaoDF = veS01_02_00;
    comp.Configuracoes.Geral.IdEmpregador = QStringLiteral("12345678000195");
    comp.Configuracoes.Arquivos.PatheSocial = pasta.path();
    rubrica(comp.Eventos.Tabelas.S1010.Add().evtTabRubrica, 1, "100", "SALARIO");
    rubrica(comp.Eventos.Tabelas.S1010.Add().evtTabRubrica, 2, "150", "HORAS EXTRAS");
    TevtTabLotacao &lotacao = comp.Eventos.Tabelas.S1020.Add().evtTabLotacao;
    lotacao.ideEmpregador().nrInsc = QStringLiteral("12345678000195");
    lotacao.infoLotacao().ideLotacao().codLotacao = QStringLiteral("TOM7");
    lotacao.infoLotacao().dadosLotacao().tpLotacao = QStringLiteral("01");
    comp.Eventos.Generate();
    comp.Eventos.SaveAll();

    const QStringList linhas = linhasArquivosGerados(comp, QStringLiteral("S-1010"), {});
    ASSERT_EQ(linhas.size(), 2);
    const QString nome = QStringLiteral("1123456780000002024031514300500001-S-1010-0.xml");
    EXPECT_EQ(linhas[0], nome + QStringLiteral("  ") + QStringLiteral("100") + QString(47, QLatin1Char(' '))
                             + QStringLiteral("100 - SALARIO"));
    EXPECT_TRUE(QFile::exists(pasta.filePath(nome))) << "the line names the file saved";
    EXPECT_EQ(leLinhaArquivo(linhas[1]).identificador, "150");
    EXPECT_EQ(leLinhaArquivo(linhas[1]).dados, "150 - HORAS EXTRAS");
    EXPECT_TRUE(leLinhaArquivo(linhas[1]).nomeArquivo.endsWith(QStringLiteral("-S-1010-1.xml")));

    const QStringList tomadores = linhasArquivosGerados(comp, QStringLiteral("S-1020"), {});
    ASSERT_EQ(tomadores.size(), 1);
    EXPECT_EQ(leLinhaArquivo(tomadores[0]).dados, "Código Tomador: TOM7");
    // A kind with no events gives no line.
    EXPECT_TRUE(linhasArquivosGerados(comp, QStringLiteral("S-2220"), {}).isEmpty());
}

TEST(ArquivosGerados, IdentificacaoPorTipoDeEvento)
{
    TKdxeSocial comp;
    TEvtAdmPrelim preliminar(&comp);
    preliminar.infoRegPrelim().cpfTrab = QStringLiteral("12345678909");
    auto l = identificacaoDoEvento(preliminar, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "12345678909");
    EXPECT_EQ(l->dados, "CPF: 123.456.789-09");

    TEvtTabEstab estab(&comp);
    estab.infoEstab().ideEstab().nrInsc = QStringLiteral("12345678000276");
    l = identificacaoDoEvento(estab, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->dados, "CNPJ/CEI: 12.345.678/0002-76");

    TEvtAdmissao admissao(&comp);
    admissao.vinculo().matricula = QStringLiteral("00012");
    admissao.trabalhador().nmTrab = QStringLiteral("ANA DA SILVA");
    l = identificacaoDoEvento(admissao, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "00012");
    EXPECT_EQ(l->dados, "00012 - ANA DA SILVA");

    TEvtExclusao exclusao(&comp);
    exclusao.infoExclusao().tpEvento = teS2200;
    exclusao.infoExclusao().nrRecEvt = QStringLiteral("1.1.0000000000000000066");
    exclusao.infoExclusao().ideTrabalhador().cpfTrab = QStringLiteral("12345678909");
    l = identificacaoDoEvento(exclusao, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "12345678909");
    EXPECT_EQ(l->dados, "S-2200 1.1.0000000000000000066 12345678909");

    // The employer and the period events.
    TevtInfoEmpregador empregador(&comp);
    empregador.ideEmpregador().nrInsc = QStringLiteral("12345678000195");
    l = identificacaoDoEvento(empregador, {});
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "12345678000195");
    EXPECT_EQ(l->dados, QString()) << "an exclusion has no register data";
    empregador.infoEmpregador().infoCadastro().nmRazao = QStringLiteral("PADARIA SAO JOAO LTDA");
    EXPECT_EQ(identificacaoDoEvento(empregador, {})->dados, "PADARIA SAO JOAO LTDA");

    const ContextoLinhas decimo{QStringLiteral("12/2023"), true, {}};
    TEvtReabreEvPer reabertura(&comp);
    reabertura.ideEvento().perApur = QStringLiteral("2023-12");
    l = identificacaoDoEvento(reabertura, decimo);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "12/2023");
    EXPECT_EQ(l->dados, "Período de Apuração - Reabertura: 2023-12");
    TEvtInfoComplPer complementar(&comp);
    complementar.ideEvento().perApur = QStringLiteral("2023-12");
    EXPECT_EQ(identificacaoDoEvento(complementar, decimo)->identificador, "12/2023");
    TEvtFechaEvPer fechamento(&comp);
    fechamento.ideEvento().perApur = QStringLiteral("2023");
    l = identificacaoDoEvento(fechamento, decimo);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->identificador, "13/2023");
    EXPECT_EQ(l->dados, "Período de Apuração: 2023");
}
