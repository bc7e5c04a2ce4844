#include "cash/CondominioRegras.h"

#include "cash/CashList.h"
#include "cash/CashSearch.h"
#include "cash/CashYearOpening.h"
#include "common/NumberFormat.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace kx::cash {

namespace {

const QString IndiceNumero = QStringLiteral("UQ_M_APARTAMENTO_NUMAPT");

QString texto(Dataset *ds, const QString &coluna)
{
    return ds->field(coluna)->asString();
}

// The select of a unit's rows of the month.
ConsultaSql doMes(const QString &select, int empresa, const QString &numapt, const MesCondominio &mes,
                  const QString &ordem)
{
    ConsultaSql q{select
                      + QStringLiteral("\nWhere cod_emp = :emp\nAND numapt = :numapt\nAND datal >= :vmesi\n"
                                       "AND datal <= :vmesf"),
                  {{QStringLiteral("emp"), empresa},
                   {QStringLiteral("numapt"), numapt},
                   {QStringLiteral("vmesi"), mes.primeiro.startOfDay()},
                   {QStringLiteral("vmesf"), mes.ultimo.startOfDay()}}};
    if (!ordem.isEmpty())
        q.sql += QLatin1Char('\n') + ordem;
    return q;
}

int conta(Database *database, Transaction *transaction, const QString &sql, const QVariantMap &params)
{
    Query q(database, transaction);
    q.setSql(sql);
    q.setParams(params);
    q.open();
    return q.eof() ? 0 : q.value(0).toInt();
}

} // namespace

// --- the open month -------------------------------------------------------------

QString mesProposto(const QDate &hoje)
{
    return hoje.addDays(-12).toString(QStringLiteral("MM/yyyy"));
}

std::optional<MesCondominio> mesDigitado(const QString &texto)
{
    static const QRegularExpression mesAno(QStringLiteral("^\\s*(\\d{1,2})/(\\d{4})\\s*$"));
    const auto m = mesAno.match(texto);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate primeiro(m.captured(2).toInt(), m.captured(1).toInt(), 1);
    if (!primeiro.isValid())
        return std::nullopt;
    return MesCondominio{primeiro, primeiro.addMonths(1).addDays(-1)};
}

// --- selects -----------------------------------------------------------------------

ConsultaSql apartamentos(int empresa, const QString &pesquisa)
{
    return apartmentSearch(empresa, pesquisa, QStringLiteral("ORDER BY numapt"));
}

ConsultaSql fracoes(int empresa)
{
    return {QStringLiteral("select * from M_FracaoIdeal\nWhere cod_emp = :emp\nORDER BY cod_fracao"),
            {{QStringLiteral("emp"), empresa}}};
}

ConsultaSql rateios(int empresa, const QString &codFracao)
{
    return {QStringLiteral("select * from M_Rateio\nwhere cod_emp = :emp\nAND cod_fracao = :fracao\n"
                           "ORDER BY cod_rateio"),
            {{QStringLiteral("emp"), empresa}, {QStringLiteral("fracao"), codFracao}}};
}

ConsultaSql orcamentoDoMes(int empresa, const MesCondominio &mes)
{
    return {QStringLiteral("select * from M_Orcamento\nwhere cod_emp = :emp\nAND datal BETWEEN :vmesi AND :vmesf\n"
                           "ORDER BY item"),
            {{QStringLiteral("emp"), empresa},
             {QStringLiteral("vmesi"), mes.primeiro.startOfDay()},
             {QStringLiteral("vmesf"), mes.ultimo.startOfDay()}}};
}

ConsultaSql linhasDoApartamento(int empresa, const QString &numapt, const MesCondominio &mes)
{
    return doMes(QStringLiteral("select * from M_Orca_Mes"), empresa, numapt, mes, QStringLiteral("ORDER BY item"));
}

ConsultaSql leituraDoApartamento(int empresa, const QString &numapt, const MesCondominio &mes)
{
    return doMes(QStringLiteral("select * from M_Gas_Mes"), empresa, numapt, mes, QString());
}

ConsultaSql leiturasDoMes(int empresa, const MesCondominio &mes)
{
    return {QStringLiteral("select * from M_Gas_Mes\nWhere cod_emp = :emp\nAND datal >= :vmesi\nAND datal <= :vmesf\n"
                           "ORDER BY numapt"),
            {{QStringLiteral("emp"), empresa},
             {QStringLiteral("vmesi"), mes.primeiro.startOfDay()},
             {QStringLiteral("vmesf"), mes.ultimo.startOfDay()}}};
}

ConsultaSql receberDoApartamento(int empresa, const QString &numapt)
{
    return {counterpartSelect(QStringLiteral("M_Apartamento"))
                + QStringLiteral("\nLEFT OUTER JOIN M_Apartamento\nON X_CPR.numapt = M_Apartamento.numapt\n"
                                 "AND M_Apartamento.cod_emp = X_CPR.cod_emp\n"
                                 "WHERE X_CPR.cod_emp = :emp\nAND X_CPR.numapt = :numapt\n"
                                 "AND X_CPR.data_pagamento IS NULL\nAND X_CPR.cod_tipo_lan = 'R'\n"
                                 "ORDER BY X_CPR.vencimento"),
            {{QStringLiteral("emp"), empresa}, {QStringLiteral("numapt"), numapt}}};
}

ConsultaSql contasBancarias(int empresa)
{
    return {QStringLiteral("select * from X_CON\nWHERE cod_emp = :emp\nORDER BY COD_BANCO,NUM_AGENCIA,NUM_CONTA"),
            {{QStringLiteral("emp"), empresa}}};
}

void formataCondominio(Dataset *dataset)
{
    static const struct
    {
        const char *tabela;
        const char *coluna;
        const char *formato;
    } formatos[] = {
        {"M_APARTAMENTO", "METRAGEM", "###,###,###0.00"}, {"M_ORCAMENTO", "VALORT", "###,###,###0.00"},
        {"M_ORCA_MES", "VALOR", "###,###,###0.00"},       {"M_GAS_MES", "VALOR", "###,###,###0.000"},
        {"M_FRACAOIDEAL", "PERC", "###,###,###0.0000"},   {"M_FRACAOIDEAL", "QTD", "###,###,###0.00"},
        {"M_FRACAOIDEAL", "VALOR", "###,###0.000"},       {"M_RATEIO", "VALOR", "###,###,###0.00"},
    };
    for (const auto &f : formatos)
        if (dataset->tableName().compare(QLatin1String(f.tabela), Qt::CaseInsensitive) == 0)
            if (Field *campo = dataset->findField(QLatin1String(f.coluna)))
                campo->setDisplayFormat(QLatin1String(f.formato));
}

// --- budget items -------------------------------------------------------------------

const QList<OpcaoOrcamento> &opcoesOrcamento()
{
    static const QList<OpcaoOrcamento> opcoes{
        {QStringLiteral("I"), QStringLiteral("Individual        (p/ Apartamento)")},
        {QStringLiteral("M"), QStringLiteral("Metragem     - Rateado p/ todos apart.")},
        {QStringLiteral("D"), QStringLiteral("Fração Ideal - Rateado p/ todos apart.")},
        {QStringLiteral("R"), QStringLiteral("Rateado p/ todos apartamentos")},
        {QStringLiteral("U"), QStringLiteral("Unico para todos apartamentos")},
        {QStringLiteral("F"), QStringLiteral("Fundo de Reserva")},
        {QStringLiteral("L"), QStringLiteral("Leitura de Gás")},
    };
    return opcoes;
}

const QStringList &tiposDaLista()
{
    static const QStringList tipos{QStringLiteral("Individual por Apartamento"),
                                   QStringLiteral("Metragem - Rateado p/ todos apartamentos"),
                                   QStringLiteral("Rateado p/ todos apartamentos"),
                                   QStringLiteral("Unico para todos apartamentos")};
    return tipos;
}

EfeitoOpcao efeitoOpcao(const QString &codigo)
{
    // Items shared over every unit are carried and make up the reserve
    // fund's base; the fund itself, the individual values and the gas
    // readings are neither.
    const QString c = codigo.trimmed().toUpper();
    const bool rateado = c == QLatin1String("M") || c == QLatin1String("D") || c == QLatin1String("R")
                         || c == QLatin1String("U");
    const QString marca = rateado ? QStringLiteral("S") : QStringLiteral("N");
    return {marca, marca, c == QLatin1String("F")};
}

std::optional<double> taxaDigitada(const QString &texto)
{
    double valor = 0;
    if (!TryStrToFloat(texto, valor))
        return std::nullopt;
    return valor;
}

QString msgTaxaInvalida(const QString &texto)
{
    return QStringLiteral("'%1' não é um valor numérico válido.").arg(texto.trimmed());
}

// --- individual values and readings ---------------------------------------------------

QString tituloCondomino(const QString &razaoSocial, const QString &numapt)
{
    return QStringLiteral("Condôminio: %1 (%2)").arg(razaoSocial.trimmed(), numapt.trimmed());
}

QString propostaValor(const QVariant &valor)
{
    return valor.isNull() ? QStringLiteral("0,00") : FloatToStr(valor.toDouble());
}

std::optional<double> valorDigitado(const QString &texto)
{
    if (texto.trimmed().isEmpty())
        return 0.0;
    return taxaDigitada(texto);
}

// --- revenue account -------------------------------------------------------------------

void posicionaContaReceita(Dataset *plano, const QString &codContar)
{
    if (!plano->isOpen() || plano->isEmpty())
        return;
    if (!codContar.trimmed().isEmpty()) {
        if (!plano->locate(QStringLiteral("COD_CONTA"), codContar.trimmed()))
            plano->first();
        return;
    }
    for (plano->first(); !plano->eof(); plano->next())
        if (texto(plano, QStringLiteral("COD_IMP_NOTA")).trimmed() == QLatin1String("RECEITA"))
            return;
    for (plano->first(); !plano->eof(); plano->next())
        if (CashYearOpening::isPostingAccount(texto(plano, QStringLiteral("COD_CONTA"))))
            return;
    plano->last();
}

// --- units ------------------------------------------------------------------------

QString msgNumeroRepetido(const QString &numapt)
{
    return QStringLiteral("O apartamento %1 já está cadastrado neste condomínio.").arg(numapt.trimmed());
}

QString msgApartamentoComReceber(const QString &numapt)
{
    return QStringLiteral("O apartamento %1 tem contas a receber em aberto e não pode ser eliminado.")
        .arg(numapt.trimmed());
}

QString msgNumeroComReceber(const QString &numapt)
{
    return QStringLiteral("O apartamento %1 tem contas a receber em aberto e seu número não pode ser alterado.")
        .arg(numapt.trimmed());
}

QString msgFracaoEmUso(const QString &codFracao, int apartamentos, int despesas)
{
    return QStringLiteral("A fração ideal %1 não pode ser eliminada: é usada por %2 apartamento(s) e %3 despesa(s).")
        .arg(codFracao.trimmed())
        .arg(apartamentos)
        .arg(despesas);
}

void copiaEnderecoDoPredio(Dataset *empresa, Dataset *apartamento)
{
    if (!empresa->isOpen() || !empresa->hasCurrentRow())
        return;
    for (const char *c : {"ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "ESTADO", "CEP"}) {
        const QString coluna = QLatin1String(c);
        apartamento->setValue(coluna, empresa->value(coluna));
    }
}

bool numeroEmUso(Database *database, Transaction *transaction, int empresa, const QString &numapt,
                 const QVariant &idProprio)
{
    return conta(database, transaction,
                 QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = :emp and NUMAPT = :numapt "
                                "and ID is distinct from :id"),
                 {{QStringLiteral("emp"), empresa},
                  {QStringLiteral("numapt"), numapt.trimmed()},
                  {QStringLiteral("id"), idProprio}})
           > 0;
}

QString postaApartamento(Dataset *apartamento)
{
    const QString numapt = texto(apartamento, QStringLiteral("NUMAPT")).trimmed();
    if (numapt.isEmpty())
        return MsgNumeroEmBranco;
    if (texto(apartamento, QStringLiteral("NUMAPT")) != numapt)
        apartamento->setValue(QStringLiteral("NUMAPT"), numapt);
    if (numeroEmUso(apartamento->database(), apartamento->transaction(),
                    apartamento->value(QStringLiteral("COD_EMP")).toInt(), numapt,
                    apartamento->value(QStringLiteral("ID"))))
        return msgNumeroRepetido(numapt);
    const bool novo = apartamento->state() == Dataset::State::Insert;
    if (!novo) {
        // Open receivables name the unit by its number: renamed, they would
        // belong to no unit and never reach a slip or a remittance again.
        Query q(apartamento->database(), apartamento->transaction());
        q.setSql(QStringLiteral("select NUMAPT from M_APARTAMENTO where ID = :id"));
        q.setParam(QStringLiteral("id"), apartamento->value(QStringLiteral("ID")));
        q.open();
        const QString gravado = q.eof() ? QString() : q.value(0).toString().trimmed();
        if (!gravado.isEmpty() && gravado != numapt
            && !recusaExclusaoApartamento(apartamento->database(), apartamento->transaction(),
                                          apartamento->value(QStringLiteral("COD_EMP")).toInt(), gravado)
                    .isEmpty())
            return msgNumeroComReceber(gravado);
    }
    try {
        apartamento->post();
    } catch (const DbError &e) {
        // Another desk saved the number between the check and the post, or is
        // saving it now (its row holds the unique key until it commits).
        if (e.isDuplicateKey(IndiceNumero) || (novo && e.isLockConflict()))
            return msgNumeroRepetido(numapt);
        throw;
    }
    return {};
}

QString recusaExclusaoApartamento(Database *database, Transaction *transaction, int empresa, const QString &numapt)
{
    const int abertos = conta(database, transaction,
                              QStringLiteral("select count(*) from X_CPR where COD_EMP = :emp and NUMAPT = :numapt "
                                             "and DATA_PAGAMENTO is null and COD_TIPO_LAN = 'R'"),
                              {{QStringLiteral("emp"), empresa}, {QStringLiteral("numapt"), numapt.trimmed()}});
    return abertos > 0 ? msgApartamentoComReceber(numapt) : QString();
}

QString recusaExclusaoFracao(Database *database, Transaction *transaction, int empresa, const QString &codFracao)
{
    const QVariantMap params{{QStringLiteral("emp"), empresa}, {QStringLiteral("fracao"), codFracao}};
    const int apartamentos = conta(
        database, transaction,
        QStringLiteral("select count(*) from M_APARTAMENTO where COD_EMP = :emp and COD_FRACAO = :fracao"), params);
    const int despesas = conta(database, transaction,
                               QStringLiteral("select count(*) from M_RATEIO where COD_EMP = :emp and COD_FRACAO = :fracao"),
                               params);
    return apartamentos + despesas > 0 ? msgFracaoEmUso(codFracao, apartamentos, despesas) : QString();
}

} // namespace kx::cash
