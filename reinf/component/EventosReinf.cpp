#include "reinf/component/EventosReinf.h"

#include "common/TextRoutines.h"
#include "esocial/model/eSocialEvento.h"
#include "platform/sys/Clock.h"
#include "reinf/component/KdxReinf.h"

#include <QDir>

namespace kx::reinf {

namespace {

template <class Lista, class Acesso>
void visitaLista(Lista &lista, TTipoEventoReinf tipo, Acesso evento,
                 const std::function<void(TTipoEventoReinf, int, TReinfEvento &)> &passo)
{
    for (int i = 0; i < lista.Count(); ++i)
        passo(tipo, i, evento(lista.Items(i)));
}

} // namespace

TReinfEventos::TReinfEventos(TKdxReinf *kdxReinf)
    : R1000(kdxReinf), R1050(kdxReinf), R1070(kdxReinf), R2010(kdxReinf), R2020(kdxReinf), R2030(kdxReinf),
      R2040(kdxReinf), R2050(kdxReinf), R2055(kdxReinf), R2060(kdxReinf), R2070(kdxReinf), R2098(kdxReinf),
      R2099(kdxReinf), R3010(kdxReinf), R4010(kdxReinf), R4020(kdxReinf), R4040(kdxReinf), R4080(kdxReinf),
      R4099(kdxReinf), R9000(kdxReinf), m_kdxReinf(kdxReinf)
{
}

int TReinfEventos::Count() const
{
    return R1000.Count() + R1050.Count() + R1070.Count() + R2010.Count() + R2020.Count() + R2030.Count()
           + R2040.Count() + R2050.Count() + R2055.Count() + R2060.Count() + R2070.Count() + R2098.Count()
           + R2099.Count() + R3010.Count() + R4010.Count() + R4020.Count() + R4040.Count() + R4080.Count()
           + R4099.Count() + R9000.Count();
}

void TReinfEventos::Clear()
{
    R1000.Clear(); R1050.Clear(); R1070.Clear(); R2010.Clear(); R2020.Clear(); R2030.Clear(); R2040.Clear();
    R2050.Clear(); R2055.Clear(); R2060.Clear(); R2070.Clear(); R2098.Clear(); R2099.Clear(); R3010.Clear();
    R4010.Clear(); R4020.Clear(); R4040.Clear(); R4080.Clear(); R4099.Clear(); R9000.Clear();
}

// Only the kinds with a writer hold events; the other lists stay empty and
// fall between them in the order without effect.
void TReinfEventos::ForEach(const std::function<void(TTipoEventoReinf, int, TReinfEvento &)> &passo)
{
    visitaLista(R1000, teR1000, [](TR1000CollectionItem &i) -> TReinfEvento & { return i.evtInfoContri; }, passo);
    visitaLista(R2010, teR2010, [](TR2010CollectionItem &i) -> TReinfEvento & { return i.evtServTom; }, passo);
    visitaLista(R2020, teR2020, [](TR2020CollectionItem &i) -> TReinfEvento & { return i.evtServPrest; }, passo);
    visitaLista(R2098, teR2098, [](TR2098CollectionItem &i) -> TReinfEvento & { return i.evtReabreEvPer; }, passo);
    visitaLista(R2099, teR2099, [](TR2099CollectionItem &i) -> TReinfEvento & { return i.evtFechaEvPer; }, passo);
}

void TReinfEventos::Generate()
{
    ForEach([](TTipoEventoReinf, int, TReinfEvento &e) { e.GerarXML(); });
}

void TReinfEventos::Sign()
{
    ForEach([](TTipoEventoReinf tipo, int, TReinfEvento &e) {
        e.LoadXml(e.Sign(e.XML, TipoEventoReinfParaRaiz(tipo)));
    });
}

void TReinfEventos::Validate()
{
    ForEach([](TTipoEventoReinf tipo, int, TReinfEvento &e) { e.Validate(TipoEventoReinfParaSchema(tipo)); });
}

void TReinfEventos::Save(TGeradosCollection &gerados)
{
    const TConfiguracoesReinf &conf = m_kdxReinf->Configuracoes;
    QString pasta = conf.Arquivos.PathSalvar().trimmed();
    if (pasta.isEmpty())
        pasta = conf.Arquivos.PathForContributor(conf.Geral.IdContribuinte, kx::clock::now().date());
    if (!pasta.endsWith(QLatin1Char('/')) && !pasta.endsWith(QDir::separator()))
        pasta += QLatin1Char('/');
    ForEach([&](TTipoEventoReinf tipo, int posicao, TReinfEvento &e) {
        const QString digitos = SoDigitos(e.Id);
        const QString nome = kx::esocial::NomeDoEventoSalvo(pasta, e.Id, TipoEventoReinfParaTexto(tipo), posicao);
        e.SaveToFile(nome + QStringLiteral(".xml"));
        TGeradosCollectionItem &gerado = gerados.New();
        gerado.EventKind = tipo;
        gerado.FileName = nome;
        gerado.EventDigits = digitos;
        gerado.XmlText = e.XML;
    });
}

void TEventos::ClearAll()
{
    EventLists.Clear();
    Generated.Clear();
}

void TEventos::GenerateSignValidate()
{
    GenerateXml();
    SignXml();
    ValidateXml();
}

void TEventos::SaveAll()
{
    Generated.Clear();
    EventLists.Save(Generated);
}

} // namespace kx::reinf
