#include "platform/xml/LeituraDeclarada.h"

namespace kx::xml::leitura {

void LeCampos(const TLeitor &l, void *r, const std::vector<CampoLido> &campos, int versao)
{
    for (const CampoLido &c : campos) {
        if (c.faixa.contem(versao))
            c.le(l, r);
    }
}

void LeGrupos(Leitura &leitura, void *r, const std::vector<NoLido> &grupos)
{
    for (const NoLido &g : grupos)
        g.le(leitura, r);
}

void LeGrupoDeclarado(Leitura &leitura, void *r, const std::vector<CampoLido> &campos,
                      const std::vector<NoLido> &filhos)
{
    LeCampos(leitura.leitor, r, campos, leitura.versao);
    LeGrupos(leitura, r, filhos);
}

} // namespace kx::xml::leitura
