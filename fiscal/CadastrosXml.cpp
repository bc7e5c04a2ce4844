#include "fiscal/CadastrosXml.h"

#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

namespace kx::fiscal {

using kx::data::executa;
using kx::data::primeiro;

QVariant textoColuna(const QString &texto, int largura)
{
    const QString t = texto.trimmed().left(largura).trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

ParceiroXml ParceiroXml::de(const GrupoXml &grupo)
{
    ParceiroXml p;
    p.documento = cnpjOuCpf(grupo);
    p.razao = grupo.valor(QStringLiteral("xNome"));
    p.endereco = grupo.valor(QStringLiteral("xLgr"));
    p.numero = grupo.valor(QStringLiteral("nro"));
    p.bairro = grupo.valor(QStringLiteral("xBairro"));
    p.cidade = grupo.valor(QStringLiteral("xMun"));
    p.uf = grupo.valor(QStringLiteral("UF"));
    const QString cep = grupo.valor(QStringLiteral("CEP"));
    if (!cep.isEmpty())
        p.cep = formataCep(cep);
    const QString fone = grupo.valor(QStringLiteral("fone"));
    if (!fone.isEmpty())
        p.fone = formataFone(fone);
    p.ie = grupo.valor(QStringLiteral("IE"));
    return p;
}

QString ParceiroXml::digitos() const
{
    return SoNumeros(documento);
}

ProdutoXml ProdutoXml::de(const ItemXml &item)
{
    ProdutoXml p;
    p.codigo = codigoProduto(item.valor(QStringLiteral("cProd")));
    p.descricao = item.valor(QStringLiteral("xProd"));
    p.ncm = item.valor(QStringLiteral("NCM"));
    p.unidade = unidadeItem(item.valor(QStringLiteral("uCom")));
    p.valor = ValorVirgula(item.valor(QStringLiteral("vProd")));
    const QString cst = item.valor(QStringLiteral("CST"));
    p.situacao = cstItem(cst);
    return p;
}

CadastrosXml::CadastrosXml(TDM &dm)
    : m_dm(dm), m_emp(dm.OS_Empresas->value(QStringLiteral("COD_EMP")))
{
}

QString CadastrosXml::estadoEmpresa() const
{
    return m_dm.OS_Empresas->value(QStringLiteral("ESTADO")).toString().trimmed();
}

QString CadastrosXml::documentoEmpresa() const
{
    return SoNumeros(m_dm.OS_Empresas->value(QStringLiteral("CPF_CNPJ")).toString());
}

// The registers are typed by hand, with or without punctuation: the digits
// are compared here rather than the text in SQL.
QVariant CadastrosXml::localiza(const TabelaParceiro &tabela, const QString &digitos) const
{
    if (digitos.isEmpty())
        return {};
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select %1, CPF_CNPJ from %2 where COD_EMP = :emp and CPF_CNPJ is not null order by %1")
                 .arg(tabela.codigo, tabela.tabela));
    q.setParam(QStringLiteral("emp"), m_emp);
    for (q.open(); !q.eof(); q.next())
        if (SoNumeros(q.value(1).toString()) == digitos)
            return q.value(0);
    return {};
}

// What sets the supplier and customer registers apart.
struct CadastrosXml::Regras
{
    const TabelaParceiro &tabela;
    Dataset *TDM::*dataset;
    QString telefone;
    int documento, endereco;
    QString semNome;
    bool estadoDaEmpresa; // a state the file lacks is the company's
};

Parceiro CadastrosXml::fornecedor(const ParceiroXml &p)
{
    static const Regras regras{tabelaFornecedor(), &TDM::FS_Fornecedor, QStringLiteral("TELEFONES"), 18, 50,
                               QStringLiteral("XML-Importação"), true};
    return parceiro(regras, p, false);
}

Parceiro CadastrosXml::cliente(const ParceiroXml &p, bool atualiza)
{
    static const Regras regras{tabelaCliente(), &TDM::FS_Cliente, QStringLiteral("TELEFONE"), 20, 40,
                               QStringLiteral("Clientes Diversos"), false};
    return parceiro(regras, p, atualiza);
}

// The register's dataset is left on the partner, as the forms expect.
Parceiro CadastrosXml::parceiro(const Regras &regras, const ParceiroXml &p, bool atualiza)
{
    Parceiro r;
    const QString digitos = p.digitos();
    if (digitos.isEmpty())
        return r;
    const QVariant achado = localiza(regras.tabela, digitos);
    Dataset *ds = m_dm.*regras.dataset;
    kx::data::reabre(ds, {QStringLiteral("select * from %1 where cod_emp = :emp and %2 = :cod")
                              .arg(regras.tabela.tabela, regras.tabela.codigo),
                          {{QStringLiteral("emp"), m_emp}, {QStringLiteral("cod"), achado.isNull() ? -1 : achado}}});
    const bool novo = achado.isNull() || ds->eof();
    if (!novo && !atualiza) {
        r.codigo = ds->value(regras.tabela.codigo);
        r.estado = ds->value(QStringLiteral("ESTADO")).toString().trimmed();
        return r;
    }
    const QList<std::pair<QString, QVariant>> valores = {
        {QStringLiteral("RAZAO_SOCIAL"), textoColuna(p.razao, 50)},
        {QStringLiteral("ENDERECO"), textoColuna(p.endereco, regras.endereco)},
        {QStringLiteral("NUMERO"), textoColuna(p.numero, 6)},
        {QStringLiteral("BAIRRO"), textoColuna(p.bairro, 30)},
        {QStringLiteral("CIDADE"), textoColuna(p.cidade, 30)},
        {QStringLiteral("ESTADO"), textoColuna(p.uf, 2)},
        {QStringLiteral("CEP"), textoColuna(p.cep, 9)},
        {regras.telefone, textoColuna(p.fone, 30)},
        {QStringLiteral("INSCRICAO_ESTADUAL"), textoColuna(p.ie, 20)},
    };
    if (novo) {
        ds->append();
        ds->setValue(QStringLiteral("CPF_CNPJ"), textoColuna(p.documento, regras.documento));
        for (const auto &[coluna, valor] : valores)
            ds->setValue(coluna, valor);
        if (valores.at(0).second.isNull())
            ds->setValue(QStringLiteral("RAZAO_SOCIAL"), regras.semNome);
        if (regras.estadoDaEmpresa && ds->value(QStringLiteral("ESTADO")).isNull())
            ds->setValue(QStringLiteral("ESTADO"), estadoEmpresa());
    } else {
        // What the file does not carry stays as registered.
        ds->edit();
        for (const auto &[coluna, valor] : valores)
            if (!valor.isNull())
                ds->setValue(coluna, valor);
    }
    ds->post();
    r.codigo = ds->value(regras.tabela.codigo);
    r.estado = ds->value(QStringLiteral("ESTADO")).toString().trimmed();
    return r;
}

void CadastrosXml::gravaProduto(const ProdutoXml &p, bool atualiza)
{
    const QVariantMap chave{{QStringLiteral("emp"), m_emp}, {QStringLiteral("cod"), textoColuna(p.codigo, 14)}};
    const bool existe =
        !primeiro(m_dm, QStringLiteral("select 1 from F_PRODUTO where COD_EMP = :emp and COD_PRODUTO = :cod"), chave)
             .isNull();
    if (existe && !atualiza)
        return;
    QVariantMap v = chave;
    v.insert(QStringLiteral("usu"), kx::data::usuarioAtual(m_dm));
    v.insert(QStringLiteral("descr"), textoColuna(p.descricao, 530));
    v.insert(QStringLiteral("ncm"), textoColuna(p.ncm, 8));
    v.insert(QStringLiteral("un"), textoColuna(p.unidade, 6));
    v.insert(QStringLiteral("valor"), p.valor ? QVariant(*p.valor) : QVariant());
    v.insert(QStringLiteral("situ"), textoColuna(p.situacao, 3));
    if (!existe) {
        executa(m_dm,
                QStringLiteral("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, COD_USUARIO, DESCRICAO, COD_NCM, UNIDADE, "
                               "VALOR, COD_SITU) values (:cod, :emp, :usu, :descr, :ncm, :un, :valor, :situ)"),
                v);
        return;
    }
    // A value the file does not carry leaves the register's.
    executa(m_dm,
            QStringLiteral("update F_PRODUTO set COD_USUARIO = coalesce(cast(:usu as integer), COD_USUARIO), "
                           "DESCRICAO = coalesce(cast(:descr as varchar(530)), DESCRICAO), "
                           "COD_NCM = coalesce(cast(:ncm as varchar(8)), COD_NCM), "
                           "UNIDADE = coalesce(cast(:un as varchar(6)), UNIDADE), "
                           "VALOR = coalesce(cast(:valor as double precision), VALOR), "
                           "COD_SITU = coalesce(cast(:situ as varchar(3)), COD_SITU) "
                           "where COD_EMP = :emp and COD_PRODUTO = :cod"),
            v);
}

bool CadastrosXml::cfopExiste(const QString &cfop)
{
    const auto it = m_cfops.constFind(cfop);
    if (it != m_cfops.constEnd())
        return *it;
    const bool existe =
        !cfop.isEmpty()
        && !primeiro(m_dm, QStringLiteral("select 1 from T_CFOP where COD_CFOP = :cfop"),
                     {{QStringLiteral("cfop"), cfop.left(5)}})
                .isNull();
    m_cfops.insert(cfop, existe);
    return existe;
}

QVariant CadastrosXml::natureza(const QString &cfop)
{
    if (cfop.trimmed().isEmpty())
        return {};
    return primeiro(m_dm,
                    QStringLiteral("select COD_NATU from F_NATU where COD_EMP = :emp "
                                   "and position(cast(:cfop as varchar(5)) in upper(CFOP)) > 0 order by COD_NATU"),
                    {{QStringLiteral("emp"), m_emp}, {QStringLiteral("cfop"), cfop.trimmed().left(5)}});
}

} // namespace kx::fiscal
