#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

class TDM;

namespace kx::taxes {
class Feriados;
struct DadosDarf;
} // namespace kx::taxes

// The DARF of the income tax the client companies withheld at source
// (revenue code 0561): per company and payment month the tax of the period.
namespace kx::office {

inline const QString CodigoIrFonte = QStringLiteral("0561");

struct IrFonteEmpresa
{
    int codEmp = 0;
    QString razaoSocial, cpfCnpj, telefones;
    int ano = 0, mes = 0; // the payment month
    double total = 0;
};

struct IrFonteLinha
{
    int codEmp = 0;
    QString mat, empregado, cargo;
    QDate admissao, datap, gpsp;
    double valor = 0;
};

class DarfIrFonte
{
public:
    explicit DarfIrFonte(TDM &dm);

    // The period proposed: the previous month.
    static QDate inicioProposto(const QDate &hoje);
    static QDate fimDoPeriodo(const QDate &inicio);

    // Every result line of an item of group "IR" whose payment date lies in
    // the period counts, whatever its employee's register row says.
    QList<IrFonteEmpresa> empresas(const QDate &inicio, const QDate &fim) const;
    QList<IrFonteLinha> linhas(const QDate &inicio, const QDate &fim) const;

    // The due day of code 0561 in the code table; nothing (and a message
    // naming the code) when the table lacks it.
    std::optional<int> diaVencimento() const;
    // The due day of the month after the period's end, moved back to the
    // working day before when it falls on a weekend or a national holiday.
    static QDate vencimento(const QDate &fim, int dia, const kx::taxes::Feriados &feriados);

private:
    TDM &m_dm;
};

// A typed amount ("1.000,00", "   0,00"): its value, or nothing when it is
// no number.
std::optional<double> valorDigitado(const QString &texto);

} // namespace kx::office
