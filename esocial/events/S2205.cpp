#include "esocial/events/S2205.h"

namespace kx::esocial {

bool TEvtAltCadastral::BuildXml()
{
    return GerarEvento(teS2205, QStringLiteral("evtAltCadastral"), ideEmpregador().nrInsc, [this] {
        WriteIdeEvento2(ideEvento(), true, true, false);
        WriteIdeEmpregador(ideEmpregador());
        WriteIdeTrabalhador(ideTrabalhador(), true);
        WriteAlteracao();
    });
}

// A registration change is only ever a change: no inclusion or exclusion form.
void TEvtAltCadastral::WriteAlteracao()
{
    WriteOperationOpen(opAlteracao);
    Gerador.WriteField(kx::xml::fkDate, QString(), QStringLiteral("dtAlteracao"), 10, 10, 1, dtAlteracao);
    WriteTrabalhador(dadosTrabalhador(), TSimNao(0), QStringLiteral("dadosTrabalhador"), 1, CodCategoria);
    WriteOperationClose(opAlteracao);
}

} // namespace kx::esocial
