#pragma once

#include "cash/CondominioRegras.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class Database;
class Transaction;

// A condominium's month without widgets: opening it (carrying the previous
// month's fixed items and fixed individual values), copying another month's
// budget into it, and the apportionment of its budget over the units into
// one line per unit and item and one receivable per unit.
namespace kx::cash {

// The calendar month before.
MesCondominio mesAnterior(const MesCondominio &mes);

// The building's parameters, columns of the company's row.
struct ParametrosCondominio
{
    double taxaFundo = 0;   // TRF, percent
    double pesoBotija = 0;  // PESOBOT, kg
    double valorBotija = 0; // VALORBOT
    double coeficiente = 0; // COEF_COND, kg per cubic metre
    int diaCobranca = 0;    // DIA_COBCOND
    bool perguntaVencimento = false; // EMI_COND_DFM "S"
    bool vencimentoNoMes = false;    // VENC_COND_MES "S"
};
ParametrosCondominio parametrosCondominio(Database *database, Transaction *transaction, int empresa);

// The receivables' due date as dd/mm/yyyy: the last day of the month, or,
// when it is asked, the proposal (the day of collection in the month or in the
// next one; six days after the month without a day).
QString vencimentoProposto(const MesCondominio &mes, const ParametrosCondominio &p);

// The price of a cubic metre of gas: cylinder price per kg times the
// coefficient (0 without a coefficient). Needs a cylinder weight above zero.
double precoGasM3(const ParametrosCondominio &p);

// The unit's gas reading of the month; nothing when it has none or its row
// has no value.
std::optional<double> leituraGas(Database *database, Transaction *transaction, int empresa, const QString &numapt,
                                 const MesCondominio &mes);

// Exact shares rounded to cents (ties to even), the cents the rounding lost or
// added given to the shares above zero in list order, so that the shares add
// up to the rounded sum of the exact ones.
QList<double> reparte(const QList<double> &exatas);

inline const QString MsgPesoBotija =
    QStringLiteral("Não foi preechido o campo Peso da Botija em Paramentros, Preecha e depois retorne");
inline const QString MsgDataVencimento = QStringLiteral("Entre com a data correta !");
inline const QString MsgMesEmOutraEstacao =
    QStringLiteral("O mês está sendo aberto em outra estação. Aguarde e abra o mês novamente.");
inline const QString MsgItensEmOutraEstacao =
    QStringLiteral("Outra estação está gravando os itens deste mês. Aguarde e tente novamente.");
inline const QString MsgItemSemCodigo = QStringLiteral("Informe o código do item.");
QString msgItemRepetido(const QString &item);
QString msgApartamentoEmOutraEstacao(const QString &numapt);
QString msgApartamentoOcupado(const QString &numapt);
// The units skipped because their receivable of the due month is paid.
QString msgApartamentosPagos(const QStringList &numapts);

class CondominioMes
{
public:
    CondominioMes(Database *database, Transaction *transaction, int empresa, const MesCondominio &mes,
                  const QVariant &usuario);

    // Another desk holding the month or a unit is waited for this many times,
    // this far apart, before the work gives up.
    void setEspera(int tentativas, int intervaloMs);

    struct Abertura
    {
        bool carregado = false; // the previous month was carried
        QString conflito;       // why nothing was done
    };
    // Makes sure the month's accumulation row exists and, the first time (or
    // while the budget is empty), carries the previous month into it. Two
    // desks opening the month at once carry it once.
    Abertura abre();

    bool temOrcamento() const;

    struct Copia
    {
        int itensNaOrigem = 0;      // fixed items of the source month
        int valoresNaOrigem = 0;    // fixed individual values of the source month
        int itensCopiados = 0;
        int valoresCopiados = 0;
        QString conflito; // why nothing was copied
    };
    // The fixed items and fixed individual values of the source month that
    // the month does not have yet. Nothing while another desk carries or
    // copies into the month past the waits.
    Copia copia(const MesCondominio &origem);

    // Why a budget item (its ID, null when new) cannot take this code in the
    // month: no code, or the code of another of its items; empty when it can.
    // Holds the month, as its opening does, until the caller commits the item.
    QString recusaItem(const QString &item, const QVariant &id);

    // The unit's value for an individual item (its last line of the item's
    // description, or a new line) or, for gas by reading, its reading of the
    // month. The unit is held while it is written: two desks typing it at
    // once leave one line. Empty, or why nothing was written.
    QString gravaValor(const QString &numapt, const QString &item, const QString &descricao, bool leitura,
                       double valor);

    // A reading row of the month, without a value, for each unit that has
    // none, when the budget has an item of gas by reading; how many were made.
    // A unit another desk holds past the waits is left to that desk.
    int criaLeituras(const QStringList &apartamentos);

    struct Pedido
    {
        QStringList apartamentos; // the units to calculate, in list order
        QDate vencimento;
        QDate emissao;
        QString codConta; // revenue account of the cash chart
        QString numConta; // bank account
        QVariant idCap;
    };
    struct Resultado
    {
        QStringList calculados;
        QStringList pagos; // left alone: their receivable of the due month is paid
        QString erro;      // what stopped the run before its end
    };
    // When the budget apportions an item by ideal fraction and the fractions
    // of the units that bear it do not make 100 %: their sum and, for each
    // such item, what the apportionment collects of it and the difference.
    // Empty otherwise.
    QString avisoFracoes() const;

    // Each unit is rebuilt and its open receivable of the due month replaced
    // in a transaction of its own: a stop leaves the units before it done and
    // the others untouched.
    Resultado calcula(const Pedido &pedido);

private:
    struct Item;
    struct Unidade;
    struct Fracao;

    void seguraMes();
    void carrega(const MesCondominio &origem, Copia *copia);
    QList<Item> itens() const;
    QList<Unidade> unidades() const;
    Fracao fracao(const QString &codFracao) const;
    // Each item's share per unit; `percentual`, when given, gets the sum of
    // the fractions of the units that bear the items apportioned by fraction.
    QHash<QString, QHash<QString, double>> cotasDoMes(const QList<Item> &lista, const QList<Unidade> &todas,
                                                      double *percentual = nullptr) const;
    void contaUnidadesDasFracoes(const QList<Unidade> &calcular);
    bool pago(const QString &numapt, const QDate &vencimento) const;
    void calculaUnidade(const Unidade &u, const QList<Item> &itens, const QHash<QString, QHash<QString, double>> &cotas,
                        const Pedido &pedido, const ParametrosCondominio &p);
    double consumoGas(const QString &numapt) const;
    void totalizaIndividuais();

    // Runs the work in a savepoint, again while another desk holds what it
    // needs; false when the other desk kept it past the waits.
    template <class Work>
    bool tentando(const QString &nome, Work work);

    Database *m_db;
    Transaction *m_tr;
    int m_empresa;
    MesCondominio m_mes;
    QVariant m_usuario;
    int m_tentativas = 30;
    int m_intervaloMs = 200;
};

} // namespace kx::cash
