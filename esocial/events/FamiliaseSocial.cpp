#include "esocial/events/FamiliaseSocial.h"

#include "common/TextRoutines.h"
#include "esocial/component/KdxeSocial.h"
#include "platform/sys/Clock.h"

namespace kx::esocial {

namespace {

// One row: the family's list and the event inside each of its items.
template <class Familia, auto Lista, auto Evento>
constexpr TMembroFamilia membro(TFamiliaId familia, TTipoEvento tipo, const char *raiz, TeSocialSchema schema)
{
    return TMembroFamilia{
        familia, tipo, raiz, schema,
        [](const TFamiliaeSocial &f) { return (static_cast<const Familia &>(f).*Lista).Count(); },
        [](TFamiliaeSocial &f) { (static_cast<Familia &>(f).*Lista).Clear(); },
        [](TFamiliaeSocial &f, int i) -> TeSocialEvento & { return (static_cast<Familia &>(f).*Lista).Items(i).*Evento; },
    };
}

using I = TIniciais;
using T = TTabelas;
using N = TNaoPeriodicos;
using P = TPeriodicos;

// The government's grouping of events. The kinds without a writer here
// (S-1035, S-1040, S-1070, S-1080, S-2221, S-2231, S-2245, S-2298, S-2400 to
// S-2420, S-2500, S-2501, S-3500, S-1202, S-1207, S-1220, S-1250 to S-1270,
// S-1295) would only ever be empty lists, so they are left out.
constexpr TMembroFamilia kMembrosDasFamilias[] = {
    membro<I, &I::S1000, &TS1000CollectionItem::evtInfoEmpregador>(famIniciais, teS1000, "evtInfoEmpregador", schevtInfoEmpregador),
    membro<I, &I::S1005, &TS1005CollectionItem::evtTabEstab>(famIniciais, teS1005, "evtTabEstab", schevtTabEstab),
    membro<T, &T::S1010, &TS1010CollectionItem::evtTabRubrica>(famTabelas, teS1010, "evtTabRubrica", schevtTabRubrica),
    membro<T, &T::S1020, &TS1020CollectionItem::evtTabLotacao>(famTabelas, teS1020, "evtTabLotacao", schevtTabLotacao),
    membro<T, &T::S1030, &TS1030CollectionItem::evtTabCargo>(famTabelas, teS1030, "evtTabCargo", schevtTabCargo),
    membro<T, &T::S1050, &TS1050CollectionItem::evtTabHorTur>(famTabelas, teS1050, "evtTabHorTur", schevtTabHorTur),
    membro<T, &T::S1060, &TS1060CollectionItem::evtTabAmbiente>(famTabelas, teS1060, "evtTabAmbiente", schevtTabAmbiente),
    membro<N, &N::S2190, &TS2190CollectionItem::evtAdmPrelim>(famNaoPeriodicos, teS2190, "evtAdmPrelim", schevtAdmPrelim),
    membro<N, &N::S2200, &TS2200CollectionItem::evtAdmissao>(famNaoPeriodicos, teS2200, "evtAdmissao", schevtAdmissao),
    membro<N, &N::S2205, &TS2205CollectionItem::evtAltCadastral>(famNaoPeriodicos, teS2205, "evtAltCadastral", schevtAltCadastral),
    membro<N, &N::S2206, &TS2206CollectionItem::evtAltContratual>(famNaoPeriodicos, teS2206, "evtAltContratual", schevtAltContratual),
    membro<N, &N::S2210, &TS2210CollectionItem::evtCAT>(famNaoPeriodicos, teS2210, "evtCAT", schevtCAT),
    membro<N, &N::S2220, &TS2220CollectionItem::evtMonit>(famNaoPeriodicos, teS2220, "evtMonit", schevtMonit),
    membro<N, &N::S2230, &TS2230CollectionItem::evtAfastTemp>(famNaoPeriodicos, teS2230, "evtAfastTemp", schevtAfastTemp),
    membro<N, &N::S2240, &TS2240CollectionItem::evtExpRisco>(famNaoPeriodicos, teS2240, "evtExpRisco", schevtExpRisco),
    membro<N, &N::S2250, &TS2250CollectionItem::evtAvPrevio>(famNaoPeriodicos, teS2250, "evtAvPrevio", schevtAvPrevio),
    membro<N, &N::S2260, &TS2260CollectionItem::evtConvInterm>(famNaoPeriodicos, teS2260, "evtConvInterm", schevtConvInterm),
    membro<N, &N::S2299, &TS2299CollectionItem::evtDeslig>(famNaoPeriodicos, teS2299, "evtDeslig", schevtDeslig),
    membro<N, &N::S2300, &TS2300CollectionItem::evtTSVInicio>(famNaoPeriodicos, teS2300, "evtTSVInicio", schevtTSVInicio),
    membro<N, &N::S2306, &TS2306CollectionItem::evtTSVAltContr>(famNaoPeriodicos, teS2306, "evtTSVAltContr", schevtTSVAltContr),
    membro<N, &N::S2399, &TS2399CollectionItem::evtTSVTermino>(famNaoPeriodicos, teS2399, "evtTSVTermino", schevtTSVTermino),
    membro<N, &N::S3000, &TS3000CollectionItem::evtExclusao>(famNaoPeriodicos, teS3000, "evtExclusao", schevtExclusao),
    membro<P, &P::S1200, &TS1200CollectionItem::evtRemun>(famPeriodicos, teS1200, "evtRemun", schevtRemun),
    membro<P, &P::S1210, &TS1210CollectionItem::evtPgtos>(famPeriodicos, teS1210, "evtPgtos", schevtPgtos),
    membro<P, &P::S1280, &TS1280CollectionItem::evtInfoComplPer>(famPeriodicos, teS1280, "evtInfoComplPer", schevtInfoComplPer),
    membro<P, &P::S1298, &TS1298CollectionItem::evtReabreEvPer>(famPeriodicos, teS1298, "evtReabreEvPer", schevtReabreEvper),
    membro<P, &P::S1299, &TS1299CollectionItem::evtFechaEvPer>(famPeriodicos, teS1299, "evtFechaEvPer", schevtFechaEvPer),
    membro<P, &P::S1300, &TS1300CollectionItem::evtContrSindPatr>(famPeriodicos, teS1300, "evtContrSindPatr", schevtContrSindPatr),
};

} // namespace

std::span<const TMembroFamilia> MembrosDasFamilias()
{
    return kMembrosDasFamilias;
}

int GrupoDaFamilia(TFamiliaId familia)
{
    switch (familia) {
    case famIniciais:
    case famTabelas:
        return 1;
    case famNaoPeriodicos:
        return 2;
    case famPeriodicos:
        return 3;
    }
    return 0;
}

int GrupoDoTipoEvento(TTipoEvento tipo)
{
    for (const TMembroFamilia &m : kMembrosDasFamilias) {
        if (m.TipoEvento == tipo)
            return GrupoDaFamilia(m.Familia);
    }
    return 0;
}

std::span<const TMembroFamilia> TFamiliaeSocial::Membros() const
{
    const std::span<const TMembroFamilia> todos = kMembrosDasFamilias;
    std::size_t inicio = 0;
    while (inicio < todos.size() && todos[inicio].Familia != m_familia)
        ++inicio;
    std::size_t fim = inicio;
    while (fim < todos.size() && todos[fim].Familia == m_familia)
        ++fim;
    return todos.subspan(inicio, fim - inicio);
}

int TFamiliaeSocial::Count() const
{
    int total = 0;
    for (const TMembroFamilia &m : Membros())
        total += m.Contar(*this);
    return total;
}

void TFamiliaeSocial::Clear()
{
    for (const TMembroFamilia &m : Membros())
        m.Limpar(*this);
}

void TFamiliaeSocial::ForEach(const std::function<void(const TMembroFamilia &, int, TeSocialEvento &)> &passo)
{
    for (const TMembroFamilia &m : Membros()) {
        const int quantos = m.Contar(*this);
        for (int i = 0; i < quantos; ++i)
            passo(m, i, m.Evento(*this, i));
    }
}

void TFamiliaeSocial::Generate()
{
    ForEach([](const TMembroFamilia &, int, TeSocialEvento &e) { e.BuildXml(); });
}

void TFamiliaeSocial::Sign()
{
    ForEach([](const TMembroFamilia &m, int, TeSocialEvento &e) {
        e.LoadXml(e.Sign(e.Xml, QLatin1String(m.Raiz)));
    });
}

void TFamiliaeSocial::Validate()
{
    ForEach([](const TMembroFamilia &m, int, TeSocialEvento &e) { e.Validate(m.Schema); });
}

void TFamiliaeSocial::Save()
{
    const TConfiguracoeseSocial &conf = m_owner->Configuracoes;
    QString pasta = conf.Arquivos.GetPatheSocial(conf.Geral.IdEmpregador, kx::clock::now()).trimmed();
    if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/')))
        pasta += QLatin1Char('/');
    TGeradosCollection &gerados = m_owner->Eventos.Gerados;
    ForEach([&](const TMembroFamilia &m, int posicao, TeSocialEvento &e) {
        const QString nome = NomeDoEventoSalvo(pasta, e.Id, TipoEventoParaTexto(m.TipoEvento), posicao);
        e.SaveToFile(nome + QStringLiteral(".xml"));
        TGeradosCollectionItem &gerado = gerados.New();
        gerado.TipoEvento = m.TipoEvento;
        gerado.NomeArquivo = nome;
        gerado.IdDigitos = SoDigitos(e.Id);
        gerado.Xml = e.Xml;
    });
}

TIniciais::TIniciais(TKdxeSocial *owner)
    : TFamiliaeSocial(owner, famIniciais), S1000(owner), S1005(owner)
{
}

TTabelas::TTabelas(TKdxeSocial *owner)
    : TFamiliaeSocial(owner, famTabelas), S1010(owner), S1020(owner), S1030(owner), S1050(owner), S1060(owner)
{
}

TNaoPeriodicos::TNaoPeriodicos(TKdxeSocial *owner)
    : TFamiliaeSocial(owner, famNaoPeriodicos), S2190(owner), S2200(owner), S2205(owner), S2206(owner), S2210(owner),
      S2220(owner), S2230(owner), S2240(owner), S2250(owner), S2260(owner), S2299(owner), S2300(owner),
      S2306(owner), S2399(owner), S3000(owner)
{
}

TPeriodicos::TPeriodicos(TKdxeSocial *owner)
    : TFamiliaeSocial(owner, famPeriodicos), S1200(owner), S1210(owner), S1280(owner), S1298(owner), S1299(owner),
      S1300(owner)
{
}

} // namespace kx::esocial
