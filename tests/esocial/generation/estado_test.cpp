#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/generation/ConstrutoreSocial.h"
#include "esocial/generation/EstadoeSocial.h"
#include "tests/esocial/generation/esocial_fixture.h"

#include <gtest/gtest.h>

using namespace kx::esocial;

namespace {

QString d(const QDate &data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// Each month around the competence, from the calendar: 2024 is a leap year.
TEST(DatasCompetencia, MesesEmVoltaDaCompetencia)
{
    const struct
    {
        const char *cp;
        const char *ini, *fim, *iniAnt, *fimAnt, *iniProx, *fimProx, *iniProx2, *fimProx2;
    } casos[] = {
        {"03/2024", "01/03/2024", "31/03/2024", "01/02/2024", "29/02/2024", "01/04/2024", "30/04/2024", "01/05/2024",
         "31/05/2024"},
        {"12/2024", "01/12/2024", "31/12/2024", "01/11/2024", "30/11/2024", "01/01/2025", "31/01/2025", "01/02/2025",
         "28/02/2025"},
        {"01/2025", "01/01/2025", "31/01/2025", "01/12/2024", "31/12/2024", "01/02/2025", "28/02/2025", "01/03/2025",
         "31/03/2025"},
        {"02/2023", "01/02/2023", "28/02/2023", "01/01/2023", "31/01/2023", "01/03/2023", "31/03/2023", "01/04/2023",
         "30/04/2023"},
        {"07/2024", "01/07/2024", "31/07/2024", "01/06/2024", "30/06/2024", "01/08/2024", "31/08/2024", "01/09/2024",
         "30/09/2024"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.cp);
        const auto datas = DatasCompetencia::daCompetencia(QLatin1String(c.cp));
        ASSERT_TRUE(datas);
        EXPECT_EQ(d(datas->DtIniComp), c.ini);
        EXPECT_EQ(d(datas->DtFimComp), c.fim);
        EXPECT_EQ(d(datas->DtIniAnt), c.iniAnt);
        EXPECT_EQ(d(datas->DtFimAnt), c.fimAnt);
        EXPECT_EQ(d(datas->DtIniProx), c.iniProx);
        EXPECT_EQ(d(datas->DtFimProx), c.fimProx);
        EXPECT_EQ(d(datas->DtIniProx2), c.iniProx2);
        EXPECT_EQ(d(datas->DtFimProx2), c.fimProx2);
    }
}

TEST(DatasCompetencia, TextosMesPrimeiroParaAsConsultas)
{
    TEstadoeSocial estado;
    ASSERT_TRUE(estado.defineCompetencia(QStringLiteral("03/2024")));
    EXPECT_EQ(estado.IniCompSQL, "03/01/2024");
    EXPECT_EQ(estado.FimCompSQL, "03/31/2024");
    EXPECT_EQ(estado.IniAntSQL, "02/01/2024");
    EXPECT_EQ(estado.FimAntSQL, "02/29/2024");
    EXPECT_EQ(estado.IniProxSQL, "04/01/2024");
    EXPECT_EQ(estado.FimProxSQL, "04/30/2024");
    EXPECT_EQ(estado.IniProx2SQL, "05/01/2024");
    EXPECT_EQ(estado.FimProx2SQL, "05/31/2024");
    EXPECT_EQ(estado.Competencia, "03/2024");
    EXPECT_EQ(estado.Espacos, QString(74, QLatin1Char(' ')));

    // A box that holds no month leaves the dates as they were.
    for (const char *ruim : {"  /    ", "13/2024", "", "3/24"}) {
        EXPECT_FALSE(estado.defineCompetencia(QLatin1String(ruim))) << ruim;
        EXPECT_EQ(estado.DtIniComp, QDate(2024, 3, 1));
    }
}

// Builders that only record what the run shares with them.
class ConstrutorEspiao : public TConstrutoreSocial
{
public:
    static inline QStringList vistos;
    void gera(TGeracaoeSocial &g) override
    {
        vistos << g.estado.EventoAtual + QLatin1Char('|') + QString::number(g.estado.Grupo) + QLatin1Char('|')
                      + g.estado.ChavesPendentes;
        g.estado.ChavesPendentes.clear();
    }
};

TEST(ConstrutoreSocial, InicioComumEGrupoDoLote)
{
    const struct
    {
        const char *evento;
        int grupo;
    } casos[] = {{"S-1000", 0}, {"S-1020", 0}, {"S-2200", 1}, {"S-3000", 1}, {"S-2399", 1},
                 {"S-1200", 2}, {"S-1210", 2}, {"S-1280", 2}, {"S-1298", 2}, {"S-1299", 2}};
    TEstadoeSocial estado;
    TKdxeSocial componente;
    TGeracaoeSocial geracao{estado, componente, 7, {}, {}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.evento);
        ConstrutorEspiao::vistos.clear();
        const ConstrutorDoTeste espiao(QLatin1String(c.evento), [] { return std::make_unique<ConstrutorEspiao>(); });
        estado.EventoAtual = QStringLiteral("S-9999");
        estado.ChavesSelecionadas = QStringLiteral("00012;00007;");
        ASSERT_TRUE(executaConstrutor(QLatin1String(c.evento), geracao));
        EXPECT_EQ(ConstrutorEspiao::vistos,
                  QStringList{QStringLiteral("%1|%2|00012;00007;").arg(QLatin1String(c.evento)).arg(c.grupo)});
        EXPECT_EQ(estado.ChavesSelecionadas, "00012;00007;") << "the builder consumes its own copy";
    }
    // Three groups past the last are the last; an unknown event has no builder.
    EXPECT_EQ(grupoDoConstrutor(QStringLiteral("S-1299")), 3);
    EXPECT_FALSE(executaConstrutor(QStringLiteral("S-9999"), geracao));
    EXPECT_EQ(ordemDosConstrutores().size(), 22);
    EXPECT_EQ(ordemDosConstrutores().mid(4, 5),
              (QStringList{"S-1200", "S-1210", "S-1298", "S-1280", "S-1299"}));
    EXPECT_EQ(ordemDosConstrutores().last(), "S-3000");
}

TEST(ChavesSelecionadas, ChavesDeLarguraFixaComSeparador)
{
    EXPECT_EQ(chavesDaLista(QStringLiteral("00012;00007;00100;"), 5), (QStringList{"00012", "00007", "00100"}));
    EXPECT_EQ(chavesDaLista(QStringLiteral("100;150;501;"), 3), (QStringList{"100", "150", "501"}));
    EXPECT_EQ(chavesDaLista(QStringLiteral("A1  |B2  |"), 4), (QStringList{"A1", "B2"}));
    EXPECT_TRUE(chavesDaLista(QString(), 5).isEmpty());

    QString pendentes = QStringLiteral("100;150;501;");
    EXPECT_EQ(tiraChave(pendentes, 3), "100");
    EXPECT_EQ(pendentes, "150;501;");
    EXPECT_EQ(tiraChave(pendentes, 3), "150");
    EXPECT_EQ(tiraChave(pendentes, 3), "501");
    EXPECT_TRUE(pendentes.isEmpty());
}
