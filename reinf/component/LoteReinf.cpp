#include "reinf/component/LoteReinf.h"

#include "common/TextRoutines.h"
#include "esocial/model/eSocialEvento.h"
#include "reinf/component/EventosReinf.h"
#include "reinf/component/KdxReinf.h"

namespace kx::reinf {

QString TItemLoteEventos::EventId() const
{
    return kx::esocial::IdDoEventoNoLote(XmlText, QStringLiteral("id="));
}

bool TLoteEventos::AddFromText(const QString &texto)
{
    for (const QString &documento : kx::esocial::DocumentosDoTexto(texto, QStringLiteral("</Reinf>")))
        NewItem().XmlText = documento;
    return Count() > 0;
}

void TLoteEventos::CollectEvents()
{
    Clear();
    KdxReinf()->Events.EventLists.ForEach([this](TTipoEventoReinf, int, TReinfEvento &e) { AddFromText(e.XML); });
}

void TLoteEventos::BuildLotXml()
{
    CollectEvents();
    const TGeralConfReinf &geral = KdxReinf()->Configuracoes.Geral;
    const QString schemas = QLatin1String(kRaizNamespaceReinf) + QStringLiteral("/schemas/");
    const bool assincrono = geral.VersaoDF >= v2_01_01;
    QString lote;
    if (assincrono) {
        const bool cnpj = geral.IdContribuinte.size() == 14;
        lote = QStringLiteral("<Reinf xmlns=\"") + schemas + QStringLiteral("envioLoteEventosAssincrono/v1_00_00\">")
               + QStringLiteral("<envioLoteEventos><ideContribuinte><tpInsc>") + (cnpj ? QLatin1Char('1') : QLatin1Char('2'))
               + QStringLiteral("</tpInsc><nrInsc>") + (cnpj ? geral.IdContribuinte.left(8) : geral.IdContribuinte)
               + QStringLiteral("</nrInsc></ideContribuinte><eventos>");
    } else {
        lote = QStringLiteral("<Reinf xmlns=\"") + schemas + QStringLiteral("envioLoteEventos/v")
               + VersaoReinfParaTexto(geral.VersaoDF) + QStringLiteral("\"><loteEventos>");
    }
    const QString abre = assincrono ? QStringLiteral("<evento Id=\"") : QStringLiteral("<evento id=\"");
    for (int i = 0; i < Count(); ++i) {
        const TItemLoteEventos &item = Items(i);
        lote += abre + item.EventId() + QStringLiteral("\"> ") + kx::esocial::SemPrimeiraDeclaracao(item.XmlText) + QStringLiteral("</evento>");
    }
    lote += assincrono ? QStringLiteral("</eventos></envioLoteEventos></Reinf>") : QStringLiteral("</loteEventos></Reinf>");
    XmlText = lote.toUtf8();
}

} // namespace kx::reinf
