#include "fiscal/ParceirosRegras.h"

#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QHash>
#include <QVariantList>

namespace kx::fiscal {

const TabelaParceiro &tabelaFornecedor()
{
    static const TabelaParceiro t{QStringLiteral("F_FORNECEDOR"),
                                  QStringLiteral("COD_FORNECEDOR"),
                                  {QStringLiteral("ORDER BY cod_fornecedor"), QStringLiteral("ORDER BY razao_social"),
                                   QStringLiteral("ORDER BY cpf_cnpj"), QStringLiteral("ORDER BY cidade,bairro")},
                                  {QStringLiteral("X_CPR")}};
    return t;
}

const TabelaParceiro &tabelaCliente()
{
    static const TabelaParceiro t{
        QStringLiteral("F_CLIENTE"),
        QStringLiteral("COD_CLIENTE"),
        {QStringLiteral("ORDER BY cod_cliente"), QStringLiteral("ORDER BY razao_social"),
         QStringLiteral("ORDER BY cpf_cnpj"), QStringLiteral("ORDER BY estado,cidade,bairro,endereco")},
        {QStringLiteral("X_CPR"), QStringLiteral("O_SERVICO")}};
    return t;
}

kx::data::ConsultaSql consultaParceiros(const TabelaParceiro &t, const QVariant &codEmp, const QString &pesquisa,
                                        Situacao situacao, int ordem)
{
    const kx::data::SqlCondition filtro = kx::data::codeOrName(t.codigo, QStringLiteral("razao_social"), pesquisa);
    kx::data::ConsultaSql c;
    c.sql = QStringLiteral("select * from %1\nwhere cod_emp = :emp").arg(t.tabela);
    if (!filtro.sql.isEmpty())
        c.sql += QStringLiteral("\nand ") + filtro.sql;
    switch (situacao) {
    case Situacao::Ativos:
        c.sql += QStringLiteral("\nand ") + CondicaoAtivo;
        break;
    case Situacao::Inativos:
        c.sql += QStringLiteral("\nand ativo = 'N'");
        break;
    case Situacao::Todos:
        break;
    }
    c.sql += QLatin1Char('\n') + t.ordens.value(ordem, t.ordens.value(1));
    c.params = filtro.params;
    c.params.insert(QStringLiteral("emp"), codEmp);
    return c;
}

int retiraDuplicidade(TDM &dm, Dataset *ds, const TabelaParceiro &t)
{
    if (!ds->isOpen())
        ds->open();
    ds->checkBrowseMode();
    // First row of each name and document, and the later rows to remove.
    QHash<QString, QVariant> primeiro;
    QVariantList repetidos, mantidos;
    for (ds->first(); !ds->eof(); ds->next()) {
        const QString documento = PreparaSefip(ds->field(QStringLiteral("CPF_CNPJ"))->asString()).trimmed();
        if (documento.isEmpty())
            continue;
        const QString chave = ds->field(QStringLiteral("RAZAO_SOCIAL"))->asString() + QChar(0) + documento;
        const QVariant codigo = ds->value(t.codigo);
        if (primeiro.contains(chave)) {
            repetidos << codigo;
            mantidos << primeiro.value(chave);
        } else {
            primeiro.insert(chave, codigo);
        }
    }
    if (repetidos.isEmpty()) {
        ds->first();
        return 0;
    }
    const QVariant empresa = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    Query q(dm.DB_Main, dm.Tran_Main);
    for (int i = 0; i < repetidos.size(); ++i) {
        for (const QString &ref : t.referencias) {
            q.setSql(QStringLiteral("update %1 set %2 = :novo where cod_emp = :emp and %2 = :velho").arg(ref, t.codigo));
            q.setParams({{QStringLiteral("novo"), mantidos.at(i)},
                         {QStringLiteral("emp"), empresa},
                         {QStringLiteral("velho"), repetidos.at(i)}});
            q.exec();
        }
        if (ds->locate(t.codigo, repetidos.at(i)))
            ds->remove();
    }
    dm.Tran_Main->commitRetaining();
    ds->first();
    return int(repetidos.size());
}

} // namespace kx::fiscal
