#pragma once

#include <QByteArray>
#include <QString>

struct evp_pkey_st;
struct x509_st;

namespace kx::xml {

// Where an enveloped signature goes and what it covers.
struct OpcoesAssinatura {
    // The element that receives the Signature as its last child; empty: the root.
    QString elementoPai;
    // The element whose identifier the reference points to ("#" + its value);
    // empty: the reference is URI="", the whole document.
    QString elementoAssinado;
    QString atributoId = QStringLiteral("Id");
};

// The declaration put in front of a signed document.
inline constexpr const char *kDeclaracaoAssinado = R"(<?xml version="1.0" encoding="UTF-8" standalone="no"?>)";

// Signs a UTF-8 document with an enveloped XML signature: RSA-SHA256 over
// the inclusive-C14N SignedInfo, a SHA-256 digest after the enveloped and
// C14N transforms, and the certificate in X509Data. The signed document is
// UTF-8 with kDeclaracaoAssinado in front. ErroXml when the document, the
// key or the signing fails.
QByteArray assinaEnvelopado(const QByteArray &documentoUtf8, evp_pkey_st *chave, x509_st *certificado,
                            const OpcoesAssinatura &opcoes);

} // namespace kx::xml
