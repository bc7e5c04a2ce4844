// Feeds arbitrary bytes to the NFS-e readers of every layout; any crash or
// sanitizer report fails.
#include "services/LeituraNfse.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    using kx::services::LayoutNfse;
    for (LayoutNfse layout : {LayoutNfse::Pmv, LayoutNfse::Pmc, LayoutNfse::Aracruz, LayoutNfse::Abrasf204}) {
        const kx::services::LeituraNfse l = kx::services::leNfse(bytes, layout);
        for (const kx::services::NotaNfse &n : l.notas)
            (void)(n.valor + n.valorIra + n.valorItem + double(n.codServico.size()));
    }
    return 0;
}
