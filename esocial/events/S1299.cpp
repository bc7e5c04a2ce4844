#include "esocial/events/S1299.h"

#include "esocial/model/GrupoXml.h"

#include <QRegularExpression>

namespace kx::esocial {

namespace s1299 {

using kx::xml::fkText;
using Ev = TEvtFechaEvPer;

bool sim(TSimNao valor)
{
    return SimNaoParaTexto(valor) == QLatin1String("S");
}

bool simFacultativo(TSimNaoFacultativo valor)
{
    return SimNaoFacultativoParaTexto(valor) == QLatin1String("S");
}

// A month without movement only when no periodic event of any kind was sent
// (evtPgtos counts even where it is not written).
bool semMovimento(const TInfoFech &r)
{
    return !sim(r.evtRemun) && !sim(r.evtPgtos) && !sim(r.evtAqProd) && !sim(r.evtComProd) && !sim(r.evtContratAvNP)
        && !sim(r.evtInfoComplPer);
}

// The S-1250 exclusion applies to monthly periods up to June 2021; the S-1
// layouts know only its "S".
bool excluiApuracao1250(const Ev &e, const TInfoFech &r)
{
    if (int(r.indExcApur1250) == 0 || (e.LayoutVersion >= kDesdeS1 && !simFacultativo(r.indExcApur1250)))
        return false;
    if (IndApuracaoParaTexto(e.ideEvento().indApuracao) != QLatin1String("1"))
        return false;
    return PeriodoAteJunho2021(e.ideEvento().perApur);
}

QVariant simNao(TSimNao valor)
{
    return SimNaoParaTexto(valor);
}

using IF = TInfoFech;
const ElementoXml<Ev, IF> kInfoFech[] = {
    {"evtRemun", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtRemun); }},
    {"evtPgtos", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtPgtos); }, nullptr, veS01_01_00},
    {"evtAqProd", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtAqProd); }, nullptr, ve02_04_01, kAteS0205},
    {"evtComProd", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtComProd); }},
    {"evtContratAvNP", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtContratAvNP); }},
    {"evtInfoComplPer", fkText, 1, 1, 1, [](const Ev &, const IF &r) { return simNao(r.evtInfoComplPer); }},
    {"compSemMovto", fkText, 1, 7, 0, [](const Ev &, const IF &r) -> QVariant { return r.compSemMovto; },
     [](const Ev &, const IF &r) { return semMovimento(r); }, ve02_04_01, kAteS0205},
    {"indExcApur1250", fkText, 1, 1, 1,
     [](const Ev &, const IF &r) -> QVariant { return SimNaoFacultativoParaTexto(r.indExcApur1250); }, excluiApuracao1250,
     ve02_05_00},
    {"transDCTFWeb", fkText, 1, 1, 1, [](const Ev &, const IF &) -> QVariant { return QStringLiteral("S"); },
     [](const Ev &, const IF &r) { return simFacultativo(r.transDCTFWeb); }, kDesdeS1},
    {"naoValid", fkText, 1, 1, 1, [](const Ev &, const IF &) -> QVariant { return QStringLiteral("S"); },
     [](const Ev &, const IF &r) { return simFacultativo(r.naoValid); }, kDesdeS1},
};

} // namespace s1299

bool PeriodoAteJunho2021(const QString &perApur)
{
    static const QRegularExpression formato(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const QRegularExpressionMatch m = formato.match(perApur);
    const int mes = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (mes < 1 || mes > 12)
        throw EKdxException(QStringLiteral("O período de apuração \"%1\" não está no formato AAAA-MM.").arg(perApur));
    return m.captured(1).toInt() * 12 + mes <= 2021 * 12 + 6;
}

bool TEvtFechaEvPer::BuildXml()
{
    const QString responsavel = QStringLiteral("Nome Resp.: ") + ideRespInf().nmResp + QStringLiteral("\r\n");
    return GerarEvento(
        teS1299, QStringLiteral("evtFechaEvPer"), ideEmpregador().nrInsc,
        [this] {
            WriteIdeEvento4(ideEvento(), true, true);
            WriteIdeEmpregador(ideEmpregador());
            if (LayoutVersion <= kAteS0205)
                WriteIdeRespInf(ideRespInf());
            EscreveGrupo(*this, QStringLiteral("infoFech"), s1299::kInfoFech, infoFech());
        },
        responsavel);
}

} // namespace kx::esocial
