#include "esocial/events/S1298.h"

namespace kx::esocial {

bool TEvtReabreEvPer::BuildXml()
{
    return GerarEvento(teS1298, QStringLiteral("evtReabreEvPer"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento4(ideEvento(), true, true);
        WriteIdeEmpregador(ideEmpregador());
    });
}

} // namespace kx::esocial
