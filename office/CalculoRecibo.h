#pragma once

#include "common/Money.h"
#include "office/PeriodoRecibo.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class TDM;

// The receipt of a payment that a client company makes to someone who is
// not its employee (the office's fee, a partner's pro-labore, a
// self-employed person's service or freight): the legal withholdings, the
// posting into the company's payroll and the office's fee receivable.
namespace kx::office {

// The accounting office's own company code in the cash tables.
inline constexpr int CodEmpEscritorio = 99999;

enum class PaginaRecibo { Honorario = 0, ProLabore = 1, RpaFrete = 2, Avulso = 3 };

struct LinhaDesconto
{
    QString descricao;
    Money valor;
};

// The receipt as the form holds it: what the calculation reads, and the
// lines, totals and texts it writes back.
struct Recibo
{
    PaginaRecibo pagina = PaginaRecibo::Honorario;
    QString cp; // "MM/yyyy"
    std::array<Money, 5> rendimentos{};
    std::array<LinhaDesconto, 5> descontos{};
    bool descontaInss = false; // withhold INSS and post into the payroll
    bool frete = false;        // a freight: the carrier's rules
    QString nome;              // the payee
    QString inscricao;         // the payee's CPF, CNPJ or CEI
    QString pisNit;
    QString dependentes;       // income-tax dependants, as typed
    int codSocio = 0;          // the partner, on the pro-labore page

    Money totalRendimentos, totalDescontos, liquido;
    QString extenso;
    QString numero; // a freight receipt's number within the person's year
    QString titulo;
    int adiantamento = -1; // the deduction line offered for a freight's advance
};

// The figures of the last calculation.
struct Retencoes
{
    Money baseInss;
    Money retencao;  // INSS withheld
    Money terceiros; // other entities, on a freight
    Money baseIrrf;
    Money irrf;
    QString aliquotaIrrf;
};

// The person of the company's payroll register that a receipt posts into.
struct PessoaFolha
{
    QString mat;
    QString nome;
    int cat = 0;
    bool empregado() const { return cat < 700; }
};

class CalculoRecibo
{
public:
    explicit CalculoRecibo(TDM &dm);

    // The whole calculation of the working company's receipt; questions and
    // refusals go through the dialog service. What it writes to the
    // database is one step: a failure leaves nothing of it (DbError is
    // raised) and the deduction lines already on the receipt stay. False
    // when it stopped before computing (dependants that are no number).
    bool calcula(Recibo &r, const PeriodoRecibo &p, int codEmp);

    const Retencoes &retencoes() const { return m_ret; }
    // The office's receivable written or updated by the last calculation.
    std::optional<int> receberGravado() const { return m_receber; }

    // The next calculation is another receipt: the lines posted so far
    // belong to the person's month and are counted, not replaced.
    void novoRecibo();

    // The registration number a receipt's person has or gets: the partner's
    // code on the pro-labore page, else the PIS/NIT's last five digits.
    static QString matriculaDoRecibo(const Recibo &r);
    // The person by registration number and the same PIS/NIT, or else by
    // the exact name; nothing for a blank name or PIS/NIT.
    std::optional<PessoaFolha> localizaPessoa(int codEmp, const Recibo &r) const;
    // The item the receipt pays: 108 pro-labore, 113 freight, 110 service.
    static QString itemDoRecibo(const Recibo &r);

    // The due day of the fee of a month: DIA_COBRANCA of the following
    // month (its last day when shorter), else the 6th of the month.
    static QDate vencimentoHonorario(const PeriodoRecibo &p, int diaCobranca);

private:
    struct Lancados
    {
        Money rendimento; // earlier payments of the same item in the month
        Money retencao;
        Money terceiros;
        Money irrf;
    };
    struct Lancamento
    {
        bool novaPessoa = false;
        PessoaFolha pessoa;
    };

    Lancados lancadosNoMes(int codEmp, const QString &mat, const QString &item, const PeriodoRecibo &p) const;
    void escreveDesconto(Recibo &r, const QString &prefixo, const QString &texto, Money valor) const;
    std::optional<Lancamento> preparaLancamento(const Recibo &r, int codEmp, const std::optional<PessoaFolha> &pessoa);
    QString matriculaLivre(int codEmp, const QString &proposta) const;
    void lancaNaFolha(Recibo &r, const PeriodoRecibo &p, int codEmp, const Lancamento &l, QStringList &log);
    void gravaReceber(const Recibo &r, const PeriodoRecibo &p, int codEmp);

    TDM &m_dm;
    Retencoes m_ret;
    std::optional<int> m_receber;

    // The lines this receipt posted, replaced when it is calculated again.
    QString m_chave;
    QList<qint64> m_entradas;  // P_MOVIMENTACAO
    QList<qint64> m_linhas;    // P_PROVENTOS
};

} // namespace kx::office
