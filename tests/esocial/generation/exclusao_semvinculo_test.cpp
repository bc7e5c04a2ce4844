#include "esocial/events/S2306.h"
#include "esocial/events/S2399.h"
#include "esocial/events/S3000.h"
#include "esocial/generation/ListaChaves.h"
#include "tests/esocial/generation/trabalhador_support.h"

using namespace kx::esocial;

namespace {

class Exclusao3000 : public ConstrutorTrabalhadorTest
{
protected:
    QString xml(int i)
    {
        return xmlValido(eventos().S3000.Items(i).evtExclusao, i + 1, QStringLiteral("evtExclusao"), schevtExclusao);
    }
};

// The entries of the selection, each its own exclusion in the dialog's order,
// the worker and the period by the kind excluded.
TEST_F(Exclusao3000, UmEventoPorEntradaNaOrdem)
{
    const QString recibo1200 = QStringLiteral("1.2.0000000000123456789");
    const QString chaves =
        entradaS3000(QStringLiteral("S-2230"), QStringLiteral("1.1.0000000000111111111"),
                     QStringLiteral("123.456.789-09"), QStringLiteral("120.54321.98-7"))
        + entradaS3000(QStringLiteral("S-1280"), QStringLiteral("1.3.0000000000222222222"), QString(), QString())
        + entradaS3000(QStringLiteral("S-1200"), recibo1200, QStringLiteral("123.456.789-09"), QString());
    ASSERT_EQ(chaves.size(), 3 * 74);
    const auto ideEvento = [] {
        return QStringLiteral("<ideEvento><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc></ideEvento>"
                              "<ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>");
    };

    ASSERT_TRUE(gera(QStringLiteral("S-3000"), QStringLiteral("12/2023"), chaves));
    ASSERT_EQ(eventos().S3000.Count(), 3);
    confereXml(xml(0), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                                      "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtExclusao/v_S_01_02_00\">"
                                      "<evtExclusao Id=\"ID1123456780000002024031514300500001\">")
                           + ideEvento()
                           + QStringLiteral("<infoExclusao><tpEvento>S-2230</tpEvento>"
                                            "<nrRecEvt>1.1.0000000000111111111</nrRecEvt>"
                                            "<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                            "</infoExclusao></evtExclusao></eSocial>"));
    const QString s1280 = xml(1);
    EXPECT_TRUE(s1280.contains(QLatin1String("<infoExclusao><tpEvento>S-1280</tpEvento><nrRecEvt>1.3.0000000000222222222"
                                             "</nrRecEvt><ideFolhaPagto><indApuracao>1</indApuracao>"
                                             "<perApur>2023-12</perApur></ideFolhaPagto></infoExclusao>")))
        << s1280.toStdString();
    EXPECT_TRUE(xml(2).contains(QLatin1String("<ideTrabalhador><cpfTrab>12345678909</cpfTrab></ideTrabalhador>"
                                              "<ideFolhaPagto><indApuracao>1</indApuracao><perApur>2023-12</perApur>")));
    EXPECT_TRUE(estado.ChavesPendentes.isEmpty());

    // The remuneration of the 13th salary is excluded by the year.
    comp.Eventos.ClearAll();
    estado.DecimoTerceiro = true;
    ASSERT_TRUE(gera(QStringLiteral("S-3000"), QStringLiteral("12/2023"), chaves.mid(2 * 74)));
    ASSERT_EQ(eventos().S3000.Count(), 1);
    EXPECT_TRUE(xml(0).contains(QLatin1String("<ideFolhaPagto><indApuracao>2</indApuracao><perApur>2023</perApur>")));
    EXPECT_TRUE(mensagens().isEmpty());
}

// Directors and self-employed workers, category 721 and 701.
class SemVinculo : public ConstrutorTrabalhadorTest
{
protected:
    void SetUp() override
    {
        ConstrutorTrabalhadorTest::SetUp();
        empregado(QStringLiteral("00030"), QStringLiteral("CARLOS DIRETOR"), 721);
        empregado(QStringLiteral("00031"), QStringLiteral("PAULO AUTONOMO"), 701);
        exec(QStringLiteral("update P_FOLHA set CARGO = 'DIRETOR', CBO = '1210-10', SB = 5000, COD_SALARIO = 'M', "
                            "DEMISSAO = '2024-03-25' where MAT in ('00030', '00031')"));
    }

    void salario(const char *mat, const char *data, double valor)
    {
        exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA, VALOR) values (:p0, :p1, :p2, :p3)"),
             {Company, QLatin1String(mat), QLatin1String(data), valor});
    }
};

// The change of the month is its latest: the 20th's date and salary.
TEST_F(SemVinculo, AlteracaoPelaUltimaDoMes)
{
    salario("00030", "2024-03-05", 6000);
    salario("00030", "2024-03-20", 6500);
    salario("00030", "2024-04-01", 7000);
    salario("00031", "2024-03-31", 0);
    ASSERT_TRUE(gera(QStringLiteral("S-2306"), QStringLiteral("03/2024"), QStringLiteral("00031;00030;")));
    ASSERT_EQ(eventos().S2306.Count(), 2);
    confereXml(
        xmlValido(eventos().S2306.Items(0).evtTSVAltContr, 1, QStringLiteral("evtTSVAltContr"), schevtTSVAltContr),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVAltContr/v_S_01_02_00\">"
                       "<evtTSVAltContr Id=\"ID1123456780000002024031514300500001\">"
                       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                       "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                       "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>00030</matricula>"
                       "</ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2024-03-20</dtAlteracao>"
                       "<infoComplementares><cargoFuncao><nmCargo>DIRETOR</nmCargo><CBOCargo>121010</CBOCargo>"
                       "</cargoFuncao><remuneracao><vrSalFx>6500.00</vrSalFx><undSalFixo>5</undSalFixo>"
                       "<dscSalVar>Autonomo em geral</dscSalVar></remuneracao><localTrabGeral><tpInsc>1</tpInsc>"
                       "<nrInsc>12345678000195</nrInsc><descComp>Sede da empresa</descComp></localTrabGeral>"
                       "</infoComplementares></infoTSVAlteracao></evtTSVAltContr></eSocial>"));
    // A row without value keeps the register's salary.
    const QString autonomo =
        xmlValido(eventos().S2306.Items(1).evtTSVAltContr, 2, QStringLiteral("evtTSVAltContr"), schevtTSVAltContr);
    EXPECT_TRUE(autonomo.contains(QLatin1String("<dtAlteracao>2024-03-31</dtAlteracao>"))) << autonomo.toStdString();
    EXPECT_TRUE(autonomo.contains(QLatin1String("<vrSalFx>5000.00</vrSalFx>"))) << autonomo.toStdString();

    // No change in the month: no event, a line.
    comp.Eventos.ClearAll();
    ASSERT_TRUE(gera(QStringLiteral("S-2306"), QStringLiteral("02/2024"), QStringLiteral("00030;")));
    EXPECT_EQ(eventos().S2306.Count(), 0);
    EXPECT_EQ(processamento, QStringList{QStringLiteral("S-2306: 00030 - CARLOS DIRETOR sem alteração salarial em "
                                                        "02/2024; nenhum evento gerado.")});
}

// The end of a director's mandate carries its motive and no alimony; a
// self-employed worker's end neither.
TEST_F(SemVinculo, TerminoConformeACategoria)
{
    ASSERT_TRUE(gera(QStringLiteral("S-2399"), QStringLiteral("03/2024"), QStringLiteral("00030;00031;")));
    ASSERT_EQ(eventos().S2399.Count(), 2);
    confereXml(
        xmlValido(eventos().S2399.Items(0).evtTSVTermino, 1, QStringLiteral("evtTSVTermino"), schevtTSVTermino),
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<eSocial xmlns=\"http://www.esocial.gov.br/schema/evt/evtTSVTermino/v_S_01_02_00\">"
                       "<evtTSVTermino Id=\"ID1123456780000002024031514300500001\">"
                       "<ideEvento><indRetif>1</indRetif><tpAmb>2</tpAmb><procEmi>1</procEmi><verProc>1.0</verProc>"
                       "</ideEvento><ideEmpregador><tpInsc>1</tpInsc><nrInsc>12345678</nrInsc></ideEmpregador>"
                       "<ideTrabSemVinculo><cpfTrab>12345678909</cpfTrab><matricula>00030</matricula>"
                       "</ideTrabSemVinculo><infoTSVTermino><dtTerm>2024-03-25</dtTerm>"
                       "<mtvDesligTSV>02</mtvDesligTSV><pensAlim>0</pensAlim></infoTSVTermino></evtTSVTermino>"
                       "</eSocial>"));
    const QString autonomo =
        xmlValido(eventos().S2399.Items(1).evtTSVTermino, 2, QStringLiteral("evtTSVTermino"), schevtTSVTermino);
    EXPECT_TRUE(autonomo.contains(QLatin1String("<infoTSVTermino><dtTerm>2024-03-25</dtTerm></infoTSVTermino>")))
        << autonomo.toStdString();
}

} // namespace
