#include "reinf/events/FechamentoReinf.h"
#include "reinf/events/InfoContribuinte.h"
#include "reinf/events/ServicosRetidos.h"

#include "tests/reinf/ReinfTeste.h"

#include <stdexcept>

using namespace kx::reinf;

namespace {

using ListaReinf = kx::reinf::teste::EventoReinfTeste;

} // namespace

TEST_F(ListaReinf, EntradasCriamOEventoDoComponente)
{
    TR1000Collection r1000(&reinf);
    TR2010Collection r2010(&reinf);
    TR2020Collection r2020(&reinf);
    TR2098Collection r2098(&reinf);
    TR2099Collection r2099(&reinf);
    const TReinfEvento *eventos[] = {
        &r1000.Add().evtInfoContri, &r2010.Add().evtServTom, &r2020.Add().evtServPrest,
        &r2098.Add().evtReabreEvPer, &r2099.Add().evtFechaEvPer,
    };
    for (const TReinfEvento *e : eventos)
        EXPECT_EQ(e->KdxReinf(), &reinf);
    EXPECT_EQ(r1000.Items(0).TipoEvento, teR1000);
    EXPECT_EQ(r2010.Items(0).TipoEvento, teR2010);
    EXPECT_EQ(r2020.Items(0).TipoEvento, teR2020);
    EXPECT_EQ(r2098.Items(0).TipoEvento, teR2098);
    EXPECT_EQ(r2099.Items(0).TipoEvento, teR2099);

    // New is Add; entries keep their order and go with the list.
    r2010.New().evtServTom.Sequencial = 2;
    r2010.Add().evtServTom.Sequencial = 3;
    ASSERT_EQ(r2010.Count(), 3);
    EXPECT_EQ(r2010.Items(1).evtServTom.Sequencial, 2);
    EXPECT_EQ(r2010.Items(2).evtServTom.Sequencial, 3);
    EXPECT_THROW(r2010.Items(3), std::out_of_range);
    r2010.Clear();
    EXPECT_EQ(r2010.Count(), 0);
    EXPECT_EQ(r2010.KdxReinf(), &reinf);

    // The kinds this system writes no event of: empty, read only.
    TR1050Collection r1050(&reinf);
    TR9000Collection r9000(&reinf);
    EXPECT_EQ(r1050.Count(), 0);
    EXPECT_EQ(r9000.KdxReinf(), &reinf);
    EXPECT_THROW(r9000.Items(0), std::out_of_range);
}
