#include "reinf/ws/ReinfConsulta.h"

#include <QStringList>

namespace kx::reinf {

namespace {

using kx::xml::fkDate;
using kx::xml::fkInteger;
using kx::xml::fkText;

const QString kDescricaoConsulta = QStringLiteral("XXX");

} // namespace

void TReinfConsulta::Derive()
{
    if (nrInsc.size() == 8 || nrInsc.size() == 14) {
        if (nrInsc.size() == 14)
            nrInscAdq = nrInsc;
        nrInsc = nrInsc.left(8);
        tpInsc = QStringLiteral("1");
    } else {
        tpInsc = QStringLiteral("2");
    }
    tpInscEstab = nrInscEstab.size() == 14 ? QStringLiteral("1") : QStringLiteral("4");
    tpInscTomador = nrInscTomador.size() == 14 ? QStringLiteral("1") : QStringLiteral("4");
    tpInscProd = nrInscEstab.size() == 14 ? QStringLiteral("1") : QStringLiteral("2");
}

bool TReinfConsulta::BuildXml()
{
    Gerador.ArquivoFormatoXML.clear();
    Gerador.ListaDeAlertas.clear();
    Derive();
    const QString codigo = TipoEventoReinfParaTexto(EventType).mid(2, 4);

    auto campo = [this](kx::xml::TFieldKind tipo, const char *id, const char *tag, int min, int max, const QVariant &valor) {
        Gerador.WriteField(tipo, QLatin1String(id), QLatin1String(tag), qint16(min), qint16(max), 1, valor,
                           kDescricaoConsulta);
    };
    auto periodo = [&] { campo(fkText, "C06", "perApur", 7, 7, perApur); };

    Gerador.Prefixo.clear();
    Gerador.WriteGroup(QStringLiteral("consultar ") + EnvelopeAttributes);
    Gerador.Prefixo = QStringLiteral("v1:");
    campo(fkText, "C02", "tipoEvento", 4, 4, codigo);
    campo(fkInteger, "C03", "tpInsc", 1, 1, tpInsc);
    campo(fkText, "C05", "nrInsc", 11, 14, nrInsc);

    switch (EventType) {
    case teR2098:
    case teR2099:
        periodo();
        break;
    case teR2010:
        periodo();
        campo(fkText, "C07", "tpInscEstab", 1, 1, tpInscEstab);
        campo(fkText, "C08", "nrInscEstab", 11, 14, nrInscEstab);
        campo(fkText, "C09", "cnpjPrestador", 11, 14, cnpjPrestador);
        break;
    case teR2020:
        periodo();
        campo(fkText, "C07", "nrInscEstabPrest", 11, 14, nrInscEstab);
        campo(fkText, "C07", "tpInscTomador", 1, 1, tpInscTomador);
        campo(fkText, "C09", "nrInscTomador", 11, 14, nrInscTomador);
        break;
    case teR2030:
    case teR2040:
    case teR2050:
        periodo();
        campo(fkText, "C07", "nrInscEstab", 11, 14, nrInscEstab);
        break;
    case teR2055:
        periodo();
        campo(fkInteger, "C07", "tpInscAdq", 1, 1, tpInsc);
        campo(fkText, "C08", "nrInscAdq", 11, 14, nrInscAdq);
        campo(fkText, "C09", "tpInscProd", 1, 1, tpInscProd);
        campo(fkText, "C10", "nrInscProd", 11, 14, nrInscEstab);
        break;
    case teR2060:
        periodo();
        campo(fkText, "C07", "tpInscEstab", 1, 1, tpInscEstab);
        campo(fkText, "C08", "nrInscEstab", 11, 14, nrInscEstab);
        break;
    case teR3010:
        campo(fkDate, "C06", "dtApur", 10, 10, dtApur);
        campo(fkText, "C08", "nrInscEstab", 11, 14, nrInscEstab);
        break;
    default:
        break;
    }

    Gerador.Prefixo.clear();
    Gerador.WriteGroup(QStringLiteral("/consultar"));
    return Gerador.ListaDeAlertas.isEmpty();
}

void TReinfConsulta::BuildRestPath(QString &url)
{
    url += QLatin1Char('/') + TipoEventoReinfParaTexto(EventType).remove(QLatin1Char('-'));
    Derive();
    QStringList segmentos;
    switch (EventType) {
    case teR1000:
    case teR1070:
    case teR1050:
        segmentos = {tpInsc, nrInsc};
        break;
    case teR2098:
    case teR2099:
    case teR4099:
        segmentos = {tpInsc, nrInsc, perApur};
        break;
    case teR2010:
        segmentos = {tpInsc, nrInsc, perApur, tpInscEstab, nrInscEstab, cnpjPrestador};
        break;
    case teR2020:
        segmentos = {tpInsc, nrInsc, perApur, nrInscEstab, tpInscTomador, nrInscTomador};
        break;
    case teR2030:
    case teR2040:
    case teR2050:
    case teR2060:
    case teR4040:
        segmentos = {tpInsc, nrInsc, perApur, tpInscEstab, nrInscEstab};
        break;
    case teR2055:
        segmentos = {tpInsc, nrInsc, perApur, tpInsc, nrInscAdq, tpInscProd, nrInscEstab};
        break;
    case teR3010:
        segmentos = {tpInsc, nrInsc, perApur, nrInscEstab};
        break;
    case teR4010:
    case teR4020:
        if (CpfBeneficiario.isEmpty())
            url += QStringLiteral("/semCpfBeneficiario");
        segmentos = {tpInsc, nrInsc, perApur, tpInscEstab, nrInscEstab};
        if (!CpfBeneficiario.isEmpty())
            segmentos.append(CpfBeneficiario);
        break;
    case teR4080:
        segmentos = {tpInsc, nrInsc, perApur, tpInscEstab, nrInscEstab, InscricaoAdicional};
        break;
    default:
        break;
    }
    for (const QString &s : std::as_const(segmentos))
        url += QLatin1Char('/') + s;
}

} // namespace kx::reinf
