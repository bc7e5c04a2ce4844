#pragma once

#include "data/UDados.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDateTime>

// The data module on a database of the test's own: company 7 keeps the ISS
// book and its receivables in the cash module, has a cash chart with a
// service revenue account, customers 1 to 3 and two products.
class ServicosTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("update O_EMPRESA set MISS = 'S', MJM_CONV_VAL = 'S', COD_TRIB = 'L', ALISS = 5, "
                            "CPF_CNPJ = '12.345.678/0001-90', INSCRICAO_MUNICIPAL = '123456', CIDADE = 'VITORIA', "
                            "ESTADO = 'ES', ENDERECO = 'RUA DAS FLORES', NUMERO = '10', COMPLEMENTO = 'SALA 2', "
                            "BAIRRO = 'CENTRO', CEP = '29000-000' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITÓRIO MODELO')"));
        dm->OS_Variavel->open();
        for (int mes = 1; mes <= 12; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES) values (2024, :p0)"), {mes});
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, DESCRICAO, REDUZ, ID_CAP) values "
                            "(:p0, '1.01.01', 'CAIXA', '0001', 11)"), {Company});
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, DESCRICAO, REDUZ, ID_CAP) values "
                            "(:p0, '3.01.02', 'RECEITA DE SERVICOS', '0002', 12)"), {Company});
        exec(QStringLiteral("insert into X_CAP (COD_EMP, COD_CONTA, DESCRICAO, REDUZ, ID_CAP) values "
                            "(:p0, '3.01.09', 'OUTRAS RECEITAS', '0003', 13)"), {Company});
        exec(QStringLiteral("insert into X_CON (COD_EMP, COD_BANCO, NUM_AGENCIA, NUM_CONTA) values "
                            "(:p0, '237', '1234', '99887')"), {Company});
        cliente(1, QStringLiteral("ABACAXI COMERCIO LTDA"), QStringLiteral("P01"));
        cliente(2, QStringLiteral("BANANA SERVICOS ME"), QStringLiteral("P02"));
        cliente(3, QStringLiteral("CAJU D'OURO EIRELI"), QStringLiteral("P01"));
        cliente(12, QStringLiteral("DOZE TRANSPORTES"), QStringLiteral("P01"));
        produto(QStringLiteral("P01"), QStringLiteral("HONORARIOS CONTABEIS"), 850.0);
        produto(QStringLiteral("P02"), QStringLiteral("ASSESSORIA FISCAL"), 420.5);
    }

    void cliente(int codigo, const QString &nome, const QString &servico, const QString &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into F_CLIENTE (COD_EMP, COD_CLIENTE, RAZAO_SOCIAL, COD_SERVICO, ATIVO, "
                            "CPF_CNPJ, ENDERECO, NUMERO, BAIRRO, CIDADE, ESTADO) values (:p0, :p1, :p2, :p3, :p4, "
                            "'11.222.333/0001-44', 'AV. BRASIL', '100', 'JARDIM', 'SERRA', 'ES')"),
             {Company, codigo, nome, servico, ativo});
    }

    void produto(const QString &codigo, const QString &descricao, double valor)
    {
        exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, DESCRICAO, UNIDADE, VALOR) "
                            "values (:p0, :p1, :p2, 'UN', :p3)"),
             {Company, codigo, descricao, valor});
    }

    // An invoice written straight into the table; its key.
    int notaGravada(int nota, const QDate &data, double valor, int cliente = 1, double rti = 0,
                    const QString &tomador = QString())
    {
        const int id = scalar(QStringLiteral("select gen_id(GEN_O_SERVICO, 1) from RDB$DATABASE")).toInt();
        exec(QStringLiteral("insert into O_SERVICO (COD_EMP, ID_SERVICO, NOTA, DATA, VALOR, VALORBC, ISS, BCIMP, "
                            "COD_CLIENTE, VALOR_RTI, COD_TOMADOR, COD_IR, OBS, VNTIS) values (:p0, :p1, :p2, :p3, "
                            ":p4, :p4, :p5, :p4, :p6, :p7, :p8, 'PCLI', 'OBS ANTERIOR', 1.5)"),
             {Company, id, nota, QDateTime(data, QTime(0, 0)), valor, valor * 0.05, cliente, rti,
              tomador.isEmpty() ? QVariant() : QVariant(tomador)});
        return id;
    }

    // The office server between the desks, this desk's company and user
    // opened again on it; false when this machine has no server.
    bool compartilha()
    {
        if (!shareThroughServer())
            return false;
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        return true;
    }

    int conta(const QString &sql, const QVariantList &valores = {})
    {
        return scalar(sql, valores).toInt();
    }

    kx::test::ScriptedDialogs dialogos;
};
