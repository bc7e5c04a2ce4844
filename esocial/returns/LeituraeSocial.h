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

// The layout version named after path in the document's namespace ("…/evt/
// evtCS/v_S_01_02_00"): up to 16 characters, cut at the closing quote. A
// path missing or a version outside the table throws EKdxException.
TVersaoeSocial VersaoDoNamespace(const QString &xml, const QString &caminho);

} // namespace kx::esocial
