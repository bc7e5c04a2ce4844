#pragma once

#include "common/SpedFile.h"
#include "taxes/EfdContribuicoes.h"
#include "tests/taxes/manad_fixture.h"

#include <QBuffer>

// The company, office and municipalities of the MANAD tests, with the
// accountant named and the office's city; exits, services, customers and
// products as the tests add them.
class EfdContribuicoesTest : public ManadTest
{
protected:
    void SetUp() override
    {
        ManadTest::SetUp();
        exec(QStringLiteral("update O_VARIAVEL set CONTADOR = 'JOSE CONTADOR', CIDADE = 'VITORIA'"));
        exec(QStringLiteral("update or insert into T_MUNI (UF, CIDADE, COD_MUNIR) values ('SP', "
                            "'SANTA BARBARA D''OESTE', '3545803') matching (UF, CIDADE)"));
    }

    void regime(const char *codTrib, const char *miss = "N", const char *codServ = "")
    {
        exec(QStringLiteral("update O_EMPRESA set COD_TRIB = :p0, MISS = :p1, COD_SERV = :p2 where COD_EMP = :p3"),
             {QLatin1String(codTrib), QLatin1String(miss), QLatin1String(codServ), Company});
    }

    struct Cliente
    {
        int codigo;
        const char *nome;
        const char *cpfCnpj;
        const char *ie = "";
        const char *estado = "ES";
        const char *cidade = "";
        const char *endereco = "";
        const char *numero = "";
        const char *complemento = "";
        const char *bairro = "";
    };

    void cliente(const Cliente &c)
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, "
                            "ESTADO, CIDADE, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO) values (:p0, :p1, :p2, :p3, :p4, "
                            ":p5, :p6, :p7, :p8, :p9, :p10)"),
             {Company, c.codigo, QString::fromUtf8(c.nome), QLatin1String(c.cpfCnpj), QLatin1String(c.ie),
              QLatin1String(c.estado), QString::fromUtf8(c.cidade), QString::fromUtf8(c.endereco),
              QLatin1String(c.numero), QString::fromUtf8(c.complemento), QString::fromUtf8(c.bairro)});
    }

    void produto(const char *codigo, const char *descricao, const char *unidade)
    {
        exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, UNIDADE) values (:p0, :p1, :p2, "
                            ":p3)"),
             {Company, QLatin1String(codigo), QString::fromUtf8(descricao), QLatin1String(unidade)});
    }

    void cfop(const char *codigo, const char *descricao)
    {
        exec(QStringLiteral("update or insert into T_CFOP (COD_CFOP, DESCRICAO) values (:p0, :p1) matching (COD_CFOP)"),
             {QLatin1String(codigo), QString::fromUtf8(descricao)});
    }

    // An exit of one item and one tax line with the whole value.
    void saida(int id, const QDateTime &quando, int cliente, double valor, const char *produto, const char *cf,
               const char *serie = "1")
    {
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, COD_CLI, VALORC) values "
                            "(:p0, :p1, 'NF', :p2, :p3, :p4, :p5, :p6)"),
             {id, Company, QLatin1String(serie), id, quando, cliente, valor});
        exec(QStringLiteral("insert into F_SAIDA_PRODUTOS (ID, COD_EMP, ID_SAIDA, ITEM, COD_PRODUTO) values "
                            "((select coalesce(max(ID), 0) + 1 from F_SAIDA_PRODUTOS), :p0, :p1, 1, :p2)"),
             {Company, id, QLatin1String(produto)});
        exec(QStringLiteral("insert into F_SAIDA_SITR (ID, COD_EMP, ID_SAIDA, ST, CF, VAP) values ((select "
                            "coalesce(max(ID), 0) + 1 from F_SAIDA_SITR), :p0, :p1, '000', :p2, :p3)"),
             {Company, id, QLatin1String(cf), valor});
    }

    // A service of one item; tomPre null for one never marked.
    void servico(int id, const QDateTime &quando, int cliente, double bcimp, const char *produto,
                 const QVariant &tomPre = {})
    {
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, DATA, NOTA, COD_CLIENTE, VALOR, BCIMP, "
                            "TOM_PRE) values (:p0, :p1, :p2, :p3, :p4, :p5, :p5, :p6)"),
             {id, Company, quando, id, cliente, bcimp, tomPre});
        exec(QStringLiteral("insert into O_SERVICO_ITEM (ID, COD_EMP, ID_SERVICO, ITEM, COD_PRODUTO) values "
                            "((select coalesce(max(ID), 0) + 1 from O_SERVICO_ITEM), :p0, :p1, 1, :p2)"),
             {Company, id, QLatin1String(produto)});
    }

    static QDateTime em(int dia, int mes, int ano, int hora = 0)
    {
        return QDateTime(QDate(ano, mes, dia), QTime(hora, 0));
    }

    kx::taxes::efdcontrib::Opcoes opcoes(const char *ini = "01/03/2024", const char *fim = "31/03/2024")
    {
        kx::taxes::efdcontrib::Opcoes o;
        o.codEmp = Company;
        o.dataInicial = QLatin1String(ini);
        o.dataFinal = QLatin1String(fim);
        return o;
    }

    QByteArray arquivo(const kx::taxes::efdcontrib::Opcoes &o, QStringList *avisos = nullptr)
    {
        kx::taxes::efdcontrib::GeracaoEfdContribuicoes g(dm->DB_Main, dm->Tran_Main, o);
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        g.escreve(b);
        if (avisos)
            *avisos = g.avisos();
        return b.data();
    }

    // Block 0 from 0120 on alone, over the given revenue.
    QByteArray bloco0(const kx::taxes::efdcontrib::Opcoes &o, const kx::taxes::efdcontrib::Receitas &r = {},
                      QStringList *avisos = nullptr)
    {
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        kx::sped::Escritor e(b);
        kx::taxes::efdcontrib::Bloco0 bloco(dm->DB_Main, dm->Tran_Main, o, r, e);
        bloco.escreve();
        if (avisos)
            *avisos = bloco.avisos();
        return b.data();
    }

    static QList<QByteArray> registros(const QByteArray &arquivo, const char *registro)
    {
        QList<QByteArray> r;
        for (const QByteArray &l : arquivo.split('\n'))
            if (l.startsWith(QByteArray("|") + registro + '|'))
                r << l.chopped(1);
        return r;
    }
};
