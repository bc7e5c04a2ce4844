#pragma once

#include "esocial/model/ConversaoeSocial.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/xml/LeituraDeclarada.h"

#include <climits>
#include <exception>

// What every reader of the government's eSocial answers shares: codes read
// back through their tables, the layout versions a field or group exists
// in, and the message a failed reading keeps.
namespace kx::xml::leitura {

// Every eSocial code table: an unknown or empty code gives the first value.
template <class E>
    requires requires(E e) { kx::esocial::codigos(e); }
struct CodigoLido<E> {
    static E de(const QString &texto)
    {
        bool ok = false;
        return E(kx::esocial::posicaoDoCodigo(kx::esocial::codigos(E{}), texto, ok));
    }
};

template <>
struct CodigoLido<kx::esocial::TSimNao> {
    static kx::esocial::TSimNao de(const QString &texto)
    {
        bool ok = false;
        return kx::esocial::TextoParaSimNao(ok, texto);
    }
};

} // namespace kx::xml::leitura

namespace kx::esocial {

using kx::xml::TLeitor;
using kx::xml::leitura::Faixa;

inline constexpr Faixa kLeAte0205{INT_MIN, ve02_05_00};
inline constexpr Faixa kLeDesdeS100{veS01_00_00, INT_MAX};
inline constexpr Faixa kLeAteS101{INT_MIN, veS01_01_00};
inline constexpr Faixa kLeDesdeS101{veS01_01_00, INT_MAX};
inline constexpr Faixa kLeSoS101{veS01_01_00, veS01_01_00};
inline constexpr Faixa kLeDesdeS102{veS01_02_00, INT_MAX};

// What a failed reading keeps for the office to see.
QString MensagemDaFalha(const std::exception &erro);
QString MensagemDaFalha();
// A text without the document's root: a SOAP fault, an error page.
QString RaizAusente(const QString &raiz);

// A reading that never raises: what corpo throws ends it with false, the
// message kept in erro (emptied first); what was read before stays.
template <class F>
bool LeituraProtegida(QString &erro, F corpo)
{
    erro.clear();
    try {
        return corpo();
    } catch (const std::exception &falha) {
        erro = MensagemDaFalha(falha);
    } catch (...) {
        erro = MensagemDaFalha();
    }
    return false;
}

// A government answer: its root, then the declared groups. False without
// the root (a SOAP fault, an error page) or when a value does not convert.
template <class R>
bool LeRetorno(R &r, const QString &raiz, const std::vector<kx::xml::leitura::No<R>> &grupos)
{
    return LeituraProtegida(r.ErroLeitura, [&] {
        r.Leitor.Grupo = r.Leitor.Arquivo;
        if (r.Leitor.ExtractGroup(1, raiz).isEmpty()) {
            r.ErroLeitura = RaizAusente(raiz);
            return false;
        }
        kx::xml::leitura::Leitura leitura{r.Leitor, veS01_02_00};
        kx::xml::leitura::LeGrupos(leitura, r, grupos);
        return true;
    });
}

// The layout version named after path in the document's namespace ("…/evt/
// evtCS/v_S_01_02_00"): up to 16 characters, cut at the closing quote. A
// path missing or a version outside the table throws EKdxException.
TVersaoeSocial VersaoDoNamespace(const QString &xml, const QString &caminho);

} // namespace kx::esocial
