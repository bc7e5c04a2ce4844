#include "esocial/events/S2200.h"

namespace kx::esocial {

bool TEvtAdmissao::BuildXml()
{
    return GerarEvento(teS2200, QStringLiteral("evtAdmissao"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        // The bond's initial-load flag decides whether the first-job question is asked.
        WriteTrabalhador(trabalhador(), vinculo().cadIni, QStringLiteral("trabalhador"), 2, 0);
        WriteVinculo(vinculo(), 2);
    });
}

} // namespace kx::esocial
