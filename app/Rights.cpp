#include "app/Rights.h"

#include "data/GravacaoComum.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

namespace kx::app {

const QStringList &listaRotinas()
{
    static const QStringList list{
        QStringLiteral("Pessoal - Consulta"),
        QStringLiteral("Pessoal - Alteração"),
        QStringLiteral("Fiscal - Consulta"),
        QStringLiteral("Fiscal - Alteração"),
        QStringLiteral("Contabil - Consulta"),
        QStringLiteral("Contabil - Alteração"),
        QStringLiteral("Financeiro - Consulta"),
        QStringLiteral("Financeiro - Alteração"),
        QStringLiteral("Financeiro Escritório Contábil"),
        QStringLiteral("Financeiro Baixa Boleto"),
        QStringLiteral("Serviços - Consulta"),
        QStringLiteral("Serviços - Alteração"),
        QStringLiteral("Condomínio - Consulta"),
        QStringLiteral("Condomínio - Alteração"),
        QStringLiteral("Igreja - Consulta "),
        QStringLiteral("Igreja - Alteração"),
        QStringLiteral("Cadastro de Empresas - Consulta"),
        QStringLiteral("Cadastro de Empresas - Alteração"),
        QStringLiteral("Atualização do Sistema"),
        QStringLiteral("Parâmetros do Sistema"),
        QStringLiteral("Pessoal - Inclusão"),
        QStringLiteral("Pessoal - Exclusão"),
        QStringLiteral("Relatórios Diversos"),
        QStringLiteral("Utilitários e Tabelas"),
        QStringLiteral("fim"),
    };
    return list;
}

void recriaRotinas(TDM &dm)
{
    Dataset *ds = dm.OS_Rotina;
    ds->close();
    ds->setSelectSql(QStringLiteral("select * from O_Rotinas"));
    ds->open();
    // Only what differs from the list is written: desks starting together
    // would otherwise each rewrite every row and fail on each other's, and
    // a row another desk is writing at this moment is left to it.
    const QStringList &list = listaRotinas();
    QSet<QString> present;
    for (ds->first(); !ds->eof();) {
        const QString code = ds->value(QStringLiteral("COD_ROTINA")).toString();
        bool ok = false;
        const int n = code.toInt(&ok);
        if (!ok || n < 1 || n > list.size() || code != QString::number(n)) {
            if (!kx::data::apagaComoAsOutrasMesas(ds))
                ds->next();
            continue;
        }
        present << code;
        if (ds->value(QStringLiteral("DESCRICAO")).toString() != list[n - 1])
            kx::data::gravaComoAsOutrasMesas(ds, {{QStringLiteral("DESCRICAO"), list[n - 1]}});
        ds->next();
    }
    for (int i = 0; i < list.size(); ++i) {
        const QString code = QString::number(i + 1);
        if (!present.contains(code))
            kx::data::incluiComoAsOutrasMesas(ds, {{QStringLiteral("COD_ROTINA"), code}, {QStringLiteral("DESCRICAO"), list[i]}});
    }
    dm.Tran_Main->commitRetaining();
    ds->first();
    ds->last();
}

const std::vector<Direito> &tabelaDireitos()
{
    static const std::vector<Direito> table{
        {"btnPessoal", {QStringLiteral("1"), QStringLiteral("2")}},
        {"btnFiscal", {QStringLiteral("3"), QStringLiteral("4")}},
        {"btnContabil", {QStringLiteral("5"), QStringLiteral("6")}},
        {"btnFinanceiro", {QStringLiteral("7"), QStringLiteral("8")}},
        {"btnServicos", {QStringLiteral("11"), QStringLiteral("12")}},
        {"btnCondominio", {QStringLiteral("13"), QStringLiteral("14")}},
        {"btnEmpresas", {QStringLiteral("17"), QStringLiteral("18")}},
        {"SpeedButton32", {QStringLiteral("17"), QStringLiteral("18")}},
        {"btnAtualizar", {QStringLiteral("19")}},
        {"SpeedButton48", {QStringLiteral("20")}},
        {"btnRelatorios", {QStringLiteral("23")}},
        {"btnTabelas", {QStringLiteral("24")}},
    };
    return table;
}

const std::vector<Direito> &tabelaDireitosUsuarios()
{
    static const std::vector<Direito> table(tabelaDireitos().begin(), tabelaDireitos().begin() + 10);
    return table;
}

namespace {

void direitos(TDM &dm, const QString &sql, const QVariant &usuario, const QVariant &rotina = {})
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParam(QStringLiteral("usu"), usuario);
    if (rotina.isValid())
        q.setParam(QStringLiteral("rotina"), rotina);
    q.exec();
}

} // namespace

void apagaDireitos(TDM &dm, const QVariant &usuario)
{
    direitos(dm, QStringLiteral("delete from O_PERMISSOES where COD_USUARIO = :usu"), usuario);
}

void fixaDireitosDoNovo(TDM &dm, const QVariant &codigoSorteado, const QVariant &codigoFinal,
                        const QStringList &concedidas)
{
    if (codigoSorteado != codigoFinal)
        retiraConcedidas(dm, codigoSorteado, concedidas);
    apagaDireitos(dm, codigoFinal);
    for (const QString &rotina : concedidas)
        direitos(dm, QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:usu, :rotina)"),
                 codigoFinal, rotina);
}

void retiraConcedidas(TDM &dm, const QVariant &codigoSorteado, const QStringList &concedidas)
{
    for (const QString &rotina : concedidas)
        direitos(dm, QStringLiteral("delete from O_PERMISSOES where COD_USUARIO = :usu and COD_ROTINA = :rotina"),
                 codigoSorteado, rotina);
}

} // namespace kx::app
