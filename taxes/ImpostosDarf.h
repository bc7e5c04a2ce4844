#pragma once

#include "taxes/CalculoDarf.h"
#include "taxes/ProtocoloDas.h"

#include <QString>
#include <QStringList>

#include <functional>

class TDM;

// The DARF amounts that are no presumed-profit tax: PIS on the payroll
// (8301), the income tax withheld on the payroll (0561, 0588), the
// contribution on gross revenue ("CONTR PREV") and the Simples branch.
namespace kx::taxes {

// The Simples Nacional amount of the DARF's company and month, with the DAS
// working.
struct SimplesDoMes
{
    double valor = 0;
    QStringList linhas;
};
using DasDoMes = std::function<SimplesDoMes(const EntradaDarf &e)>;
// Through the DAS protocol on the DARF's company (Tag 2).
DasDoMes dasPeloServico(TDM &dm, GpsMensal gps = {});

// The IRPJ additional of a Simples company whose revenue of the year passed
// the limit: the quarter's revenue above it at 8 % presumption and 10 %.
inline constexpr double LimiteAdicionalSimples = 750000.0;

class BlocosImpostos : public BlocosNaoConstruidos
{
public:
    explicit BlocosImpostos(TDM &dm, DasDoMes das = {});

    double folha(const EntradaDarf &e, ResultadoDarf &r) override;
    double receitaBruta(const EntradaDarf &e, ResultadoDarf &r) override;
    double simples(const EntradaDarf &e, ResultadoDarf &r) override;

private:
    TDM &m_dm;
    DasDoMes m_das;
};

} // namespace kx::taxes
