#pragma once

#include <QDate>
#include <QList>
#include <QString>

class TDM;

namespace kx::office {

struct TipoCertidao
{
    const char *nome; // UTF-8
    int validadeDias;
};

// The kinds a first opening creates, in this order.
const QList<TipoCertidao> &tiposCertidaoPadrao();

// Opens the kinds (rows "*" of O_CRIAREL, by name) on the data module's
// dataset and creates the six default ones when there is none. True when
// it created them.
bool abreTiposCertidao(TDM &dm);

// Issue date plus the kind's validity.
QDate vencimentoCertidao(const QDate &emissao, int validadeDias);

// The certificates of every company (kept or not among the active ones),
// with the active company's name and the days left, by expiry.
QString selecaoTodasCertidoes();
// The company's certificates, by expiry.
QString selecaoCertidoesEmpresa();

} // namespace kx::office
