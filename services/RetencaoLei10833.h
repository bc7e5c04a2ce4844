#pragma once

#include <QtGlobal>

// PIS, COFINS and CSLL withheld at source on a payment for services (Lei
// 10.833/2003, arts. 30 and 31): 0,65 %, 3 % and 1 % of the amount paid,
// each rounded to the cent, whatever rate was typed; a total of R$ 10,00 or
// less is not withheld (art. 31 § 3, as Lei 13.137/2015 worded it). The
// invoice entry, the RPS batch, the DARF and the journal lot all take the
// shares from here, so that they agree to the cent.
namespace kx::services {

struct RetencaoLei10833
{
    qint64 pis = 0, cofins = 0, csll = 0; // cents

    qint64 total() const { return pis + cofins + csll; }
    double valorPis() const { return double(pis) / 100; }
    double valorCofins() const { return double(cofins) / 100; }
    double valorCsll() const { return double(csll) / 100; }
    double valor() const { return double(total()) / 100; }
};

// What is withheld on a payment of that amount.
RetencaoLei10833 retencaoLei10833(double valorPago);

// The shares of an amount already withheld (an invoice's stored VALOR_IRA, a
// month's sum). When it is what the rates give on the payment, those very
// shares; otherwise (typed over, read from a municipal note, a sum) it is
// shared 0,65 : 3 : 1 with PIS and CSLL to the cent and COFINS taking the
// rest, so that the three always make the amount.
RetencaoLei10833 parcelasDoRetido(double retido, double valorPago = 0);

} // namespace kx::services
