#pragma once

#include "payroll/PayrollPass.h"

#include <functional>

// The closing of a monthly, fortnightly or termination pass: the lines that
// depend on the month's totals, then the tax and net-pay routines in their
// fixed order, the rounding of the net pay and the FGTS deposit line.
namespace kx::payroll {

// The tax and net-pay routines the closing calls, in the personnel form's
// names. Each works on the shared state and writes its own lines.
class RotinasImpostos
{
public:
    virtual ~RotinasImpostos() = default;
    virtual void cal_sal_fam() = 0;
    virtual void cal_inss() = 0;
    virtual void cal_fgts_resc() = 0;
    virtual void liquido() = 0;
    virtual void cal_pensao() = 0;
    virtual void cal_ir() = 0;
};

// The averages of variable items (media_total); nothing when not given.
using RotinaMedias = std::function<void()>;

// The rounding of a positive net pay, in whole cents: "2" up to the next
// whole unit, "1" up to the next ten cents, anything else none; an amount
// already on the boundary gains nothing.
double arredondamentoLiquido(double liquido, const QString &arred);

// The informative FGTS deposit line, when the parameters ask for it: 2 % for
// apprentices, else the month's rate (8 % without one); the reference shows
// the rate taken, or always "2%" or "8%" when referenciaFixa.
void linhaDepositoFgts(EstadoCalculo &e, Passagem &p, bool referenciaFixa);

// The alimony of the month's input of group PA, when there is one and
// `calcula` holds.
void pensaoDoMes(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, bool calcula = true);

// The paid leave of the month's vacations needs an item of group "LR".
inline const QString MsgSemLicencaRemunerada =
    QStringLiteral("Não há no cadastro de proventos código do grupo Licença Remunerada (LR).\r\n"
                   "Cadastre o provento e calcule novamente.");

// Refuses (ErroEntrada) a paid leave without an item of group "LR".
void fechaPassagem(EstadoCalculo &e, Passagem &p, RotinasImpostos &impostos, const RotinaMedias &medias);

} // namespace kx::payroll
