#include "cash/CashRegisters.h"

#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/Savepoint.h"
#include "data/TabTxtI.h"
#include "platform/db/Query.h"

#include <algorithm>

namespace kx::cash {

using kx::data::containsText;
using kx::data::equalsText;
using kx::data::SqlCondition;

namespace {

bool comecaComDigito(const QString &texto)
{
    return !texto.isEmpty() && texto.front().isDigit();
}

ConsultaSql comCondicao(const QString &inicio, const QVariantMap &params, const SqlCondition &condicao,
                        const QString &ordem)
{
    ConsultaSql c{inicio + QStringLiteral("\nAND ") + condicao.sql + QLatin1Char('\n') + ordem, params};
    c.params.insert(condicao.params);
    return c;
}

QVariant primeiroValor(Database *database, Transaction *transaction, const ConsultaSql &consulta)
{
    Query q(database, transaction);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    q.open();
    return q.eof() ? QVariant() : q.value(0);
}

} // namespace

// --- chart ------------------------------------------------------------------

NivelConta nivelConta(const QString &codConta)
{
    if (codConta.mid(2, 2).trimmed().isEmpty())
        return NivelConta::PrimeiroGrupo;
    if (codConta.mid(5, 2).trimmed().isEmpty())
        return NivelConta::SegundoGrupo;
    return NivelConta::Completa;
}

QString reduzGravado(const QString &codConta, const QString &reduz)
{
    return codConta.mid(5, 2).trimmed().isEmpty() ? QStringLiteral("    ") : reduz;
}

int grauMaximo(Database *database, Transaction *transaction, int empresa)
{
    const int grau = primeiroValor(database, transaction,
                                   {QStringLiteral("select max(grau) as ult from C_Plano\nWhere cod_emp = :emp"),
                                    {{QStringLiteral("emp"), empresa}}})
                         .toInt();
    return grau > 0 ? grau : 5;
}

ConsultaSql planoContabil(int empresa)
{
    return {QStringLiteral("select * from C_Plano\nwhere cod_emp = :emp\nORDER BY n_conta"),
            {{QStringLiteral("emp"), empresa}}};
}

ConsultaSql planoCaixa(int empresaCaixa)
{
    return {QStringLiteral("select * from X_CAP\nwhere cod_emp = :emp\nORDER BY cod_conta"),
            {{QStringLiteral("emp"), empresaCaixa}}};
}

ConsultaSql buscaPlanoCaixa(int empresaCaixa, const QString &texto)
{
    const QString t = texto.trimmed();
    const SqlCondition condicao = comecaComDigito(t)
                                      ? containsText(QStringLiteral("reduz"), QStringLiteral("texto"), t)
                                      : containsText(QStringLiteral("descricao"), QStringLiteral("texto"), t);
    return comCondicao(QStringLiteral("select * from X_CAP\nwhere cod_emp = :emp"),
                       {{QStringLiteral("emp"), empresaCaixa}}, condicao, QStringLiteral("ORDER BY cod_conta"));
}

void tomaNumeracaoPlano(Database *database, Transaction *transaction, int empresaCaixa)
{
    Query q(database, transaction);
    q.setSql(QStringLiteral("update O_EMPRESA set COD_EMP = COD_EMP where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), empresaCaixa);
    q.exec();
    if (q.rowsAffected() > 0)
        return;
    // The office's own chart has no company row: the parameters row stands for it.
    q.setSql(QStringLiteral("update O_VARIAVEL set COD_USU = COD_USU"));
    q.exec();
}

bool contaComMovimento(Database *database, Transaction *transaction, int empresaCaixa, const QString &codConta)
{
    return primeiroValor(database, transaction,
                         {QStringLiteral("select count(*) from X_CPR where COD_EMP = :emp and COD_CONTA = :conta"),
                          {{QStringLiteral("emp"), empresaCaixa}, {QStringLiteral("conta"), codConta}}})
               .toInt()
           > 0;
}

// --- standard descriptions --------------------------------------------------

const QStringList &lotesHistorico()
{
    static const QStringList lotes{QStringLiteral("NNN"), QStringLiteral("ENT"), QStringLiteral("SAI"),
                                   QStringLiteral("SER")};
    return lotes;
}

bool loteComCfop(const QString &lote)
{
    return lote == QLatin1String("ENT") || lote == QLatin1String("SAI");
}

ConsultaSql listaHistoricos(int empresa, const QString &lote)
{
    return {QStringLiteral("select * from X_CHI\nwhere cod_emp = :emp\nAND cod_lote = :lote\nORDER BY cod_hist"),
            {{QStringLiteral("emp"), empresa}, {QStringLiteral("lote"), lote}}};
}

ConsultaSql pesquisaHistoricos(int empresa, const QString &texto)
{
    const QString t = texto.trimmed();
    // A code typed as "1" is the description "001".
    const SqlCondition condicao = comecaComDigito(t)
                                      ? equalsText(QStringLiteral("cod_hist"), QStringLiteral("texto"), StrZero(t, 3))
                                      : containsText(QStringLiteral("historico"), QStringLiteral("texto"), t);
    return comCondicao(QStringLiteral("select * from X_CHI where cod_emp = :emp\nAND cod_lote = 'NNN'"),
                       {{QStringLiteral("emp"), empresa}}, condicao, QStringLiteral("ORDER BY cod_lote,cod_hist"));
}

ConsultaSql listaCfop(int empresa, const QString &codHist, const QString &lote)
{
    return {QStringLiteral("select * from X_CHI_cfop\nwhere cod_emp = :emp\nAND cod_hist = :hist\n"
                           "AND cod_lote = :lote\nORDER BY cfop"),
            {{QStringLiteral("emp"), empresa}, {QStringLiteral("hist"), codHist}, {QStringLiteral("lote"), lote}}};
}

ConsultaSql mapaCfop(int empresa)
{
    return {QStringLiteral("select * from X_CHI_cfop\nwhere cod_emp = :emp\nORDER BY cfop"),
            {{QStringLiteral("emp"), empresa}}};
}

QString proximoHistorico(Database *database, Transaction *transaction, int empresa, const QString &lote)
{
    const QVariant ultimo =
        primeiroValor(database, transaction,
                      {QStringLiteral("select max(cod_hist) from X_CHI where cod_emp = :emp and cod_lote = :lote"),
                       {{QStringLiteral("emp"), empresa}, {QStringLiteral("lote"), lote}}});
    return ProximoCodigo(ultimo.toString(), ultimo.isNull());
}

bool historicoNoMapa(Database *database, Transaction *transaction, int empresa, const QString &codHist,
                     const QString &lote)
{
    if (loteComCfop(lote))
        return false;
    return primeiroValor(database, transaction,
                         {QStringLiteral("select count(*) from X_CHI_CFOP where COD_EMP = :emp and COD_HIST = :hist "
                                         "and COD_LOTE = :lote"),
                          {{QStringLiteral("emp"), empresa},
                           {QStringLiteral("hist"), codHist},
                           {QStringLiteral("lote"), lote}}})
               .toInt()
           > 0;
}

void apagaCfopDoHistorico(Database *database, Transaction *transaction, int empresa, const QString &codHist,
                          const QString &lote)
{
    Query q(database, transaction);
    q.setSql(QStringLiteral("delete from X_CHI_CFOP where COD_EMP = :emp and COD_HIST = :hist and COD_LOTE = :lote"));
    q.setParams({{QStringLiteral("emp"), empresa}, {QStringLiteral("hist"), codHist}, {QStringLiteral("lote"), lote}});
    q.exec();
}

ImportaHistoricos::ImportaHistoricos(Database *database, Transaction *transaction, int empresa, int usuario)
    : m_database(database)
    , m_transaction(transaction)
    , m_empresa(empresa)
    , m_usuario(usuario)
{
}

int ImportaHistoricos::contagem(const QString &tabela) const
{
    // Table names are this class's own.
    return primeiroValor(m_database, m_transaction,
                         {QStringLiteral("select count(*) from %1 where COD_EMP = :emp").arg(tabela),
                          {{QStringLiteral("emp"), m_empresa}}})
        .toInt();
}

void ImportaHistoricos::apaga(const QString &tabela)
{
    Query q(m_database, m_transaction);
    q.setSql(QStringLiteral("delete from %1 where COD_EMP = :emp").arg(tabela));
    q.setParam(QStringLiteral("emp"), m_empresa);
    q.exec();
}

bool ImportaHistoricos::temHistoricos() const
{
    return contagem(QStringLiteral("X_CHI")) > 0;
}

bool ImportaHistoricos::temCfop() const
{
    return contagem(QStringLiteral("X_CHI_CFOP")) > 0;
}

int ImportaHistoricos::importaSecao(const QStringList &linhas, const QString &secao, const QString &tabela,
                                    const QList<Campo> &campos, const QStringList &esvaziar,
                                    const std::function<void(int)> &progresso)
{
    const QStringList dados = kx::tabtxt::sectionLines(linhas, secao, kx::tabtxt::NameMatch::IgnoreCase,
                                                       kx::tabtxt::EndMark::FirstChar, progresso);
    QStringList colunas{QStringLiteral("COD_EMP"), QStringLiteral("COD_USUARIO")};
    QStringList valores{QStringLiteral(":COD_EMP"), QStringLiteral(":COD_USUARIO")};
    for (const Campo &c : campos) {
        colunas << QString::fromLatin1(c.coluna);
        valores << QLatin1Char(':') + QString::fromLatin1(c.coluna);
    }
    int n = 0;
    // The emptying and the rows go together: a line refused leaves the table as it was.
    kx::data::inSavepoint(m_database, m_transaction, QStringLiteral("KX_CASH_IMPORT"), [&] {
        // One desk imports for the company at a time, and never on top of the
        // rows another desk imported since this one found the table empty.
        try {
            tomaNumeracaoPlano(m_database, m_transaction, m_empresa);
        } catch (const DbError &e) {
            if (!e.isLockConflict())
                throw;
            throw DbError(MsgImportacaoEmOutraEstacao, e.sqlCode(), e.gdsCodes());
        }
        if (esvaziar.isEmpty() && contagem(tabela) > 0)
            throw DbError(MsgImportacaoEmOutraEstacao);
        for (const QString &t : esvaziar)
            apaga(t);
        Query q(m_database, m_transaction);
        q.setSql(QStringLiteral("insert into %1 (%2) values (%3)")
                     .arg(tabela, colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
        for (const QString &linha : dados) {
            if (linha.trimmed().isEmpty())
                continue;
            QVariantMap params{{QStringLiteral("COD_EMP"), m_empresa}, {QStringLiteral("COD_USUARIO"), m_usuario}};
            for (const Campo &c : campos)
                params.insert(QString::fromLatin1(c.coluna), kx::tabtxt::field(linha, c.de, c.ate));
            q.setParams(params);
            q.exec();
            ++n;
        }
    });
    return n;
}

int ImportaHistoricos::importaHistoricos(const QStringList &linhas, bool apagar,
                                         const std::function<void(int)> &progresso)
{
    return importaSecao(linhas, QStringLiteral("X_CHI"), QStringLiteral("X_CHI"),
                        {{"COD_LOTE", 1, 3}, {"COD_HIST", 5, 7}, {"HISTORICO", 9, 38}, {"RP", 40, 40},
                         {"COD_CONTA", 42, 48}, {"DESCRICAO", 50, 59}},
                        apagar ? QStringList{QStringLiteral("X_CHI"), QStringLiteral("X_CHI_CFOP")} : QStringList{},
                        progresso);
}

int ImportaHistoricos::importaCfop(const QStringList &linhas, bool apagar)
{
    return importaSecao(linhas, QStringLiteral("X_CHI_Cfop"), QStringLiteral("X_CHI_CFOP"),
                        {{"COD_LOTE", 1, 3}, {"COD_HIST", 5, 7}, {"CFOP", 9, 13}},
                        apagar ? QStringList{QStringLiteral("X_CHI_CFOP")} : QStringList{}, {});
}

QStringList tabelasPadrao()
{
    return kx::tabtxt::readLines(kx::tabtxt::shippedFile(QStringLiteral("TABTXTI.TXT")));
}

} // namespace kx::cash
