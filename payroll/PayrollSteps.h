#pragma once

#include "payroll/PayrollRun.h"
#include "payroll/RunClosing.h"

class TDM;

// The calculation steps the personnel form's run uses: the salary of the
// month, the advance, the salary difference, the carried lines, the
// valuation of the inputs and the closing, each on what the run loaded for
// the employee.
namespace kx::payroll {

class PassosFolha : public PassosCalculo
{
public:
    // The closing calls the run's own tax routines unless others are given.
    explicit PassosFolha(RotinasImpostos *impostos = nullptr, RotinaMedias medias = {});

    bool disponivel(const QString &tipoCalc) const override;
    void salarioDoMes(ExecucaoFolha &x) override;
    void adiantamento(ExecucaoFolha &x) override;
    void diferencaSalarial(ExecucaoFolha &x) override;
    void linhasTransportadas(ExecucaoFolha &x) override;
    void avaliacao(ExecucaoFolha &x) override;
    void fechamento(ExecucaoFolha &x) override;
    void decimoTerceiro(ExecucaoFolha &x) override;
    void ferias(ExecucaoFolha &x) override;

    // What the last pass read and wrote.
    const Passagem &passagem() const { return m_p; }

private:
    void leLinhasDoMes(ExecucaoFolha &x);
    template <class Passo> void comImpostos(ExecucaoFolha &x, Passo passo);
    // The averages the steps call: the ones given, else the run's own.
    RotinaMedias medias(ExecucaoFolha &x);

    RotinasImpostos *m_impostos;
    RotinaMedias m_medias;
    Passagem m_p;
};

// The pass as read from the data module: PS_Folha on the employee, PS_Mov
// on his inputs, PS_Afast and PS_Ferias on his rows, OS_Piso where the run
// left it.
// Within a run (x given) the tables it does not change are read once.
Passagem lePassagem(TDM &dm, const EstadoCalculo &e, ExecucaoFolha *x = nullptr);

// The payroll items, read once within a run (x given), every call outside one.
TabelaItens itensDaExecucao(TDM &dm, ExecucaoFolha *x);

// The averages statement of the current employee outside a run: the worked
// days, the salary and the averages, as the lines of the report.
QStringList relatorioDeMedias(TDM &dm, EstadoCalculo &e);

} // namespace kx::payroll
