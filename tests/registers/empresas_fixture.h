#pragma once

#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

// The data module's test fixture with the global DM pointing at it, the
// office row, and user 3 logged with or without routine "10".
class EmpresasTest : public DmTest
{
protected:
    static constexpr int Usuario = User;

    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {Usuario});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITÓRIO')"));
    }

    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    void empresa(int cod, const QString &nome, const QString &ativa = QStringLiteral("S"),
                 const QString &estado = QStringLiteral("ES"), const QString &cidade = QStringLiteral("VITORIA"))
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, ATIVA, ESTADO, CIDADE, BAIRRO, ENDERECO, "
                            "NUMERO, COMPLEMENTO, CEP, TELEFONES, CONTATO, CPF_CNPJ, INSCRICAO_ESTADUAL) "
                            "values (:p0, :p1, :p2, :p3, :p4, 'CENTRO', 'RUA SETE', '10', 'SALA 2', '29000-000', "
                            "'(27)3222-1111', 'JOAO', '11.222.333/0001-81', '081234567')"),
             {cod, nome, ativa, estado, cidade});
    }

    // The logged user, with the register's routine "10" or without it.
    void loga(bool comRotina10)
    {
        if (comRotina10)
            exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, '10')"), {Usuario});
        dm->OS_Usuario->open();
        ASSERT_TRUE(dm->OS_Usuario->locate(QStringLiteral("COD_USUARIO"), Usuario));
        dm->OS_Permissao->close();
        dm->OS_Permissao->setSelectSql(QStringLiteral("select * from O_PERMISSOES where cod_usuario = :u"));
        dm->OS_Permissao->setParam(QStringLiteral("u"), Usuario);
        dm->OS_Permissao->open();
        dm->OS_Variavel->open();
    }

    // OS_Empresas on every company, the one given current.
    void trabalhaCom(int cod)
    {
        dm->OS_Empresas->close();
        dm->OS_Empresas->setSelectSql(QStringLiteral("select * from O_EMPRESA order by cod_emp"));
        dm->OS_Empresas->open();
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), cod));
    }

};
