#pragma once

#include "payroll/CalculationState.h"

#include <QDate>
#include <QString>

#include <functional>

class TDM;

// The opening of a competence month, without widgets: the calendar and the
// suggested payment date, the service takers, the payment dates the month's
// lines lack, the month's row and its closed state, the tax tables and
// holidays of the month, the copy of the fixed inputs and the agreements,
// and the register migrations. The personnel form calls the steps in order
// and shows what they tell.
namespace kx::payroll {

class AberturaMes
{
public:
    AberturaMes(TDM &dm, EstadoCalculo &estado);

    // Calendar fields, bases reset, cp_informado "N" and the suggested
    // payment date (also returned). False when cp is no month.
    bool calendario(const QString &cp, int mesesDemitidos);

    // The active service takers; those without the flag become active.
    // True when the company has any.
    bool tomadores();

    // Fills the payment date of the month's lines that lack one; `aviso` is
    // called once before, when there is any. pgtoMensal is the date shown
    // for the monthly payment. Returns the lines dated.
    int datasDePagamento(const QString &cp, const QDate &pgtoMensal, const std::function<void()> &aviso = {});

    void abreRubricas();

    // The month's accumulation row, created when missing; true when the
    // month's payroll is closed.
    bool mesAcumulado();

    // The INSS and income-tax brackets valid for the month, in ascending order.
    void tabelasDoMes();

    // The municipal holidays of the company's city; then the month's indices.
    // False when the month has no indices row (the caller offers the form and
    // calls indices() again).
    void feriadosMunicipais();
    bool indices();

    void movimentoDoMes();

    // Pending agreements reopen the copy; the fixed inputs of the previous
    // month are copied once per company and month, and the agreements turn
    // into leaves. Returns the inputs copied.
    int copiaFixos();

    // The old register codes brought to the present ones.
    void migraCadastros();

private:
    QVariant empresa() const;
    int copiaDoEmpregado(const QString &mat);
    void acordoParaAfastamento(const QString &mat);
    void migraHorarios();

    TDM &m_dm;
    EstadoCalculo &m_e;
};

} // namespace kx::payroll
