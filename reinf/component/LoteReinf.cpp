#include "reinf/component/LoteReinf.h"

#include "common/TextRoutines.h"
#include "reinf/component/EventosReinf.h"
#include "reinf/component/KdxReinf.h"

#include <QRegularExpression>

namespace kx::reinf {

namespace {

QString semDeclaracaoXml(QString documento)
{
    static const QRegularExpression declaracao(QStringLiteral("^\\s*<\\?xml[^>]*\\?>"));
    return documento.remove(declaracao);
}

} // namespace

QString TItemLoteEventos::EventId() const
{
    const qsizetype p = XmlText.indexOf(QLatin1String("id="));
    if (p < 0)
        return QString();
    return QStringLiteral("ID") + SoDigitos(XmlText.mid(p + 4, 38));
}

bool TLoteEventos::AddFromText(const QString &texto)
{
    static const QString fim = QStringLiteral("</Reinf>");
    QString resto = texto;
    qsizetype p = resto.indexOf(fim);
    while (p >= 0) {
        NewItem().XmlText = resto.left(p + fim.size());
        resto = resto.mid(p + fim.size()).trimmed();
        p = resto.indexOf(fim);
    }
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
        lote += abre + item.EventId() + QStringLiteral("\"> ") + semDeclaracaoXml(item.XmlText) + QStringLiteral("</evento>");
    }
    lote += assincrono ? QStringLiteral("</eventos></envioLoteEventos></Reinf>") : QStringLiteral("</loteEventos></Reinf>");
    XmlText = lote.toUtf8();
}

} // namespace kx::reinf
