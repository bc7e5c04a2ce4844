#include "services/DadosArquivos.h"

#include "common/TextRoutines.h"
#include "data/LiteralSearch.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>

namespace kx::services {

namespace {

QString texto(const Query &q, const char *coluna)
{
    return q.asString(QLatin1String(coluna)).trimmed();
}

QString daEmpresa(const char *coluna)
{
    return DM->OS_Empresas->field(QLatin1String(coluna))->asString().trimmed();
}

} // namespace

Municipio municipio(const QString &uf, const QString &cidade)
{
    Municipio m;
    const auto condUf = kx::data::containsText(QStringLiteral("uf"), QStringLiteral("uf"),
                                               PreparaSefip(uf.trimmed()).toUpper());
    const auto condCidade = kx::data::containsText(QStringLiteral("cidade"), QStringLiteral("cidade"),
                                                   PreparaSefip(cidade.trimmed()).toUpper());
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select COD_MUNIP, COD_MUNIR from T_MUNI\nwhere ") + condUf.sql + QStringLiteral("\nand ")
             + condCidade.sql + QStringLiteral("\norder by uf, cidade"));
    q.setParams(condUf.params);
    q.setParams(condCidade.params);
    q.open();
    if (!q.eof()) {
        m.achado = true;
        m.codMunip = PreparaSefip(texto(q, "COD_MUNIP")).trimmed();
        m.codMunir = PreparaSefip(texto(q, "COD_MUNIR")).trimmed();
    }
    return m;
}

EmpresaArquivo empresaArquivo()
{
    EmpresaArquivo e;
    e.codEmp = DM->OS_Empresas->field(QStringLiteral("COD_EMP"))->asInteger();
    e.razaoSocial = daEmpresa("RAZAO_SOCIAL");
    e.cpfCnpj = daEmpresa("CPF_CNPJ");
    e.inscricaoMunicipal = daEmpresa("INSCRICAO_MUNICIPAL");
    e.inscMunicipalVitoria = daEmpresa("INSC_MUNICIPAL_VITORIA");
    e.ativi = daEmpresa("ATIVI");
    e.codServ = daEmpresa("COD_SERV");
    e.estado = daEmpresa("ESTADO");
    e.cidade = daEmpresa("CIDADE");
    e.codTrib = daEmpresa("COD_TRIB");
    e.aliss = DM->OS_Empresas->field(QStringLiteral("ALISS"))->asDouble();
    const Municipio m = municipio(e.estado, e.cidade);
    e.codMunip = m.codMunip;
    e.codMunir = m.codMunir;
    return e;
}

std::vector<NotaArquivo> notasDoPeriodo(int codEmp, const QDate &inicio, const QDate &fim, int ordem,
                                        bool municipioCliente)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    const QVariantMap emp{{QStringLiteral("emp"), codEmp}};

    QHash<QString, QString> produtos;
    q.setSql(QStringLiteral("select COD_PRODUTO, DESCRICAO from F_PRODUTO where COD_EMP = :emp"));
    q.setParams(emp);
    for (q.open(); !q.eof(); q.next())
        produtos.insert(texto(q, "COD_PRODUTO"), q.asString(QStringLiteral("DESCRICAO")));

    QHash<int, ClienteArquivo> clientes;
    QHash<QString, QString> municipios;
    q.setSql(QStringLiteral("select * from F_CLIENTE where COD_EMP = :emp"));
    q.setParams(emp);
    for (q.open(); !q.eof(); q.next()) {
        ClienteArquivo c;
        c.existe = true;
        c.cpfCnpj = texto(q, "CPF_CNPJ");
        c.razaoSocial = texto(q, "RAZAO_SOCIAL");
        c.cep = texto(q, "CEP");
        c.endereco = texto(q, "ENDERECO");
        c.numero = texto(q, "NUMERO");
        c.complemento = texto(q, "COMPLEMENTO");
        c.bairro = texto(q, "BAIRRO");
        c.cidade = texto(q, "CIDADE");
        c.estado = texto(q, "ESTADO");
        c.email = texto(q, "EMAIL");
        c.inscricaoEstadual = texto(q, "INSCRICAO_ESTADUAL");
        c.inscricaoMunicipal = texto(q, "INSCRICAO_MUNICIPAL");
        clientes.insert(q.asInteger(QStringLiteral("COD_CLIENTE")), c);
    }
    if (municipioCliente)
        for (ClienteArquivo &c : clientes) {
            const QString chave = c.estado + QLatin1Char('|') + c.cidade;
            if (!municipios.contains(chave))
                municipios.insert(chave, municipio(c.estado, c.cidade).codMunir);
            c.codMunir = municipios.value(chave);
        }

    static const char *const ordens[] = {"data, nota, id_servico", "nota, id_servico", "cod_cliente, id_servico"};
    q.setSql(QStringLiteral("select * from O_SERVICO where COD_EMP = :emp and DATA >= :inicio and DATA <= :fim\n"
                            "order by ")
             + QLatin1String(ordens[ordem >= 0 && ordem <= 2 ? ordem : 2]));
    q.setParams(emp);
    q.setParam(QStringLiteral("inicio"), inicio.startOfDay());
    q.setParam(QStringLiteral("fim"), fim.startOfDay());
    std::vector<NotaArquivo> notas;
    for (q.open(); !q.eof(); q.next()) {
        NotaArquivo n;
        auto v = [&q](const char *c) { return q.asDouble(QLatin1String(c)); };
        n.id = q.asInteger(QStringLiteral("ID_SERVICO"));
        n.nota = texto(q, "NOTA");
        n.data = q.asDate(QStringLiteral("DATA"));
        n.codCliente = q.asInteger(QStringLiteral("COD_CLIENTE"));
        n.tomada = texto(q, "TOM_PRE") == QLatin1String("T");
        n.valor = v("VALOR");
        n.vmater = v("VMATER");
        n.iss = v("ISS");
        n.issRetido = v("ISS_RETIDO");
        n.valord = v("VALORD");
        n.valorRti = v("VALOR_RTI");
        n.valorbc = v("VALORBC");
        n.bcimp = v("BCIMP");
        n.valorIra = v("VALOR_IRA");
        n.codIr = texto(q, "COD_IR");
        n.obs = texto(q, "OBS");
        n.cliente = clientes.value(n.codCliente);
        notas.push_back(n);
    }

    Query qi(DM->DB_Main, DM->Tran_Main);
    qi.setSql(QStringLiteral("select * from O_SERVICO_ITEM where COD_EMP = :emp and ID_SERVICO = :id order by ITEM"));
    Query qf(DM->DB_Main, DM->Tran_Main);
    qf.setSql(QStringLiteral("select DATAV, VALOR from O_SERVICO_FATU where COD_EMP = :emp and ID_SERVICO = :id "
                             "order by ID"));
    for (NotaArquivo &n : notas) {
        qi.setParams(emp);
        qi.setParam(QStringLiteral("id"), n.id);
        for (qi.open(); !qi.eof(); qi.next()) {
            ItemArquivo i;
            i.item = qi.asInteger(QStringLiteral("ITEM"));
            i.codProduto = texto(qi, "COD_PRODUTO");
            i.unidade = texto(qi, "UNIDADE");
            i.quantidade = qi.asDouble(QStringLiteral("QUANTIDADE"));
            i.valorUnitario = qi.asDouble(QStringLiteral("VALOR_UNITARIO"));
            i.subTotal = qi.asDouble(QStringLiteral("SUB_TOTAL"));
            const auto p = produtos.constFind(i.codProduto);
            i.produtoExiste = p != produtos.cend();
            if (i.produtoExiste)
                i.descricao = *p;
            n.itens.push_back(i);
        }
        qf.setParams(emp);
        qf.setParam(QStringLiteral("id"), n.id);
        for (qf.open(); !qf.eof(); qf.next())
            n.parcelas.push_back({qf.asDate(QStringLiteral("DATAV")), qf.asDouble(QStringLiteral("VALOR"))});
    }
    return notas;
}

std::vector<NotaDmed> notasDmed(int codEmp, int ano)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral(
        "select F_CLIENTE.CPF_CNPJ, F_CLIENTE.RAZAO_SOCIAL, O_SERVICO.VALOR from O_SERVICO\n"
        "join F_CLIENTE on F_CLIENTE.COD_EMP = O_SERVICO.COD_EMP and F_CLIENTE.COD_CLIENTE = O_SERVICO.COD_CLIENTE\n"
        "where O_SERVICO.COD_EMP = :emp and O_SERVICO.DATA >= :inicio and O_SERVICO.DATA <= :fim\n"
        "and (O_SERVICO.TOM_PRE is null or O_SERVICO.TOM_PRE <> 'T')\n"
        "order by F_CLIENTE.CPF_CNPJ, O_SERVICO.ID_SERVICO"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("inicio"), QDate(ano, 1, 1).startOfDay());
    q.setParam(QStringLiteral("fim"), QDate(ano, 12, 31).startOfDay());
    std::vector<NotaDmed> notas;
    for (q.open(); !q.eof(); q.next())
        notas.push_back({q.asString(QStringLiteral("CPF_CNPJ")), q.asString(QStringLiteral("RAZAO_SOCIAL")),
                         q.asDouble(QStringLiteral("VALOR"))});
    return notas;
}

QString cpfSocioResponsavel(int codEmp)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select CPF from O_SOCIOS where COD_EMP = :emp and CPF is not null and CPF <> ''\n"
                            "order by case when ASSINA = 'S' then 0 else 1 end, COD_SOCIO"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.open();
    return q.eof() ? QString() : q.asString(QStringLiteral("CPF")).trimmed();
}

std::vector<NotaLivro> notasLivro(int codEmp, const QDate &inicio, const QDate &fim)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select * from O_SERVICO where COD_EMP = :emp and DATA between :inicio and :fim\n"
                            "and (TOM_PRE is null or TOM_PRE <> 'T')\norder by DATA, NOTA"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("inicio"), inicio.startOfDay());
    q.setParam(QStringLiteral("fim"), fim.startOfDay());
    std::vector<NotaLivro> notas;
    for (q.open(); !q.eof(); q.next()) {
        auto v = [&q](const char *c) { return q.asDouble(QLatin1String(c)); };
        notas.push_back({q.asDate(QStringLiteral("DATA")), texto(q, "NOTA"), texto(q, "NOTAF"), texto(q, "OBS"),
                         v("VALOR"), v("VNTIS"), v("VMATER"), v("ISS_RETIDO"), v("VALORBC")});
    }
    return notas;
}

std::vector<NotaDesdobramento> notasDesdobramento(int codEmp, const std::vector<std::pair<QDate, QDate>> &meses)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral(
        "select O_SERVICO.*, F_CLIENTE.COD_CLIENTE as CLIENTE, F_CLIENTE.ESTADO as UF, F_CLIENTE.CIDADE as MUNICIPIO\n"
        "from O_SERVICO left join F_CLIENTE on F_CLIENTE.COD_EMP = O_SERVICO.COD_EMP\n"
        "and F_CLIENTE.COD_CLIENTE = O_SERVICO.COD_CLIENTE\n"
        "where O_SERVICO.COD_EMP = :emp and O_SERVICO.DATA between :inicio and :fim\n"
        "and (O_SERVICO.TOM_PRE is null or O_SERVICO.TOM_PRE <> 'T')"));
    std::vector<NotaDesdobramento> notas;
    for (const auto &[inicio, fim] : meses) {
        q.setParam(QStringLiteral("emp"), codEmp);
        q.setParam(QStringLiteral("inicio"), inicio.startOfDay());
        q.setParam(QStringLiteral("fim"), fim.startOfDay());
        for (q.open(); !q.eof(); q.next()) {
            auto v = [&q](const char *c) { return q.asDouble(QLatin1String(c)); };
            NotaDesdobramento n;
            n.semCliente = q.isNull(QStringLiteral("CLIENTE"));
            n.estado = q.asString(QStringLiteral("UF"));
            n.cidade = q.asString(QStringLiteral("MUNICIPIO"));
            n.valor = v("VALOR");
            n.valorbc = v("VALORBC");
            n.bcimp = v("BCIMP");
            n.iss = v("ISS");
            n.issRetido = v("ISS_RETIDO");
            n.vntis = v("VNTIS");
            notas.push_back(n);
        }
    }
    std::stable_sort(notas.begin(), notas.end(), [](const NotaDesdobramento &a, const NotaDesdobramento &b) {
        return std::make_pair(a.estado, a.cidade) < std::make_pair(b.estado, b.cidade);
    });
    return notas;
}

} // namespace kx::services
