#pragma once

#include "payroll/NetPayList.h"
#include "payroll/SalaryCreditFile.h"
#include "tests/payroll/payroll_sheet_fixture.h"

// Employees with identity card, work card only and neither, one with a
// negative net, one dismissed in the month and a partner; or three service
// takers of which the second has no monthly rows.
class NetPayDbTest : public PayrollSheetFormTest
{
protected:
    void SetUp() override
    {
        PayrollSheetFormTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set ENDERECO = 'RUA DAS FLORES', NUMERO = '120', COMPLEMENTO = 'SALA 2', "
                            "BAIRRO = 'CENTRO', CIDADE = 'VITÓRIA', ESTADO = 'ES' where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    }

    // A person with CPF and bank account; no documents unless given.
    void credor(const QString &mat, const QString &nome, int cat, const QString &conta, const QString &cpf,
                const QVariant &demissao = {})
    {
        pessoa(mat, nome, cat, QDate(2020, 1, 6), demissao);
        exec(QStringLiteral("update P_FOLHA set NCTPS = NULL, SCTPS = NULL, ECTPS = NULL, KORDEX = :p0, CPF = :p1 "
                            "where COD_EMP = :p2 and MAT = :p3"),
             {conta, cpf, Company, mat});
    }

    void identidade(const QString &mat)
    {
        exec(QStringLiteral("update P_FOLHA set CI = 'MG-12.345.678', CI_EMISSOR = 'SSP', CI_UF = 'MG', "
                            "CI_EMISSAO = '2010-05-06', NCTPS = '45678', SCTPS = '00123', ECTPS = 'MG' "
                            "where COD_EMP = :p0 and MAT = :p1"),
             {Company, mat});
    }

    void carteira(const QString &mat)
    {
        exec(QStringLiteral("update P_FOLHA set NCTPS = '12012', SCTPS = '0021ES', ECTPS = 'ES', "
                            "DCTPS = '2015-03-02' where COD_EMP = :p0 and MAT = :p1"),
             {Company, mat});
    }

    void semTomadores()
    {
        credor("00011", "ANA IDENTIDADE", 101, "12345-6", "123.456.789-09");
        identidade("00011");
        linha("00011", "001", 2500);
        linha("00011", "501", 225.5);
        linha("00011", "900", 100); // informative
        credor("00012", "BRUNO CARTEIRA", 101, "0098765", "987.654.321-00");
        carteira("00012");
        linha("00012", "001", 1328.69);
        linha("00012", "040", 94.13);
        credor("00013", "CÉLIA SEM DOCUMENTO", 101, "777", "1.222.333-96");
        linha("00013", "001", 5);
        credor("00014", "DANILO NEGATIVO", 101, "4321", "222.333.444-05");
        linha("00014", "001", 100);
        linha("00014", "501", 150);
        credor("00015", "ELZA DEMITIDA", 101, "9-X", "333.444.555-10", QDate(2024, 3, 10));
        carteira("00015");
        linha("00015", "001", 800);
        credor("00016", "DIRCEU SÓCIO", 722, "5555", "444.555.666-20");
        linha("00016", "600", 5000, {}, "P");
        linha("00016", "501", 550, {}, "P");
    }

    void comTomadores()
    {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, ATIVO) "
                            "values (:p0, 'T3', 'OBRA SUL', '33.444.555/0001-66', 'S')"),
             {Company});
        credor("00021", "ANA TOMADOR UM", 101, "1001", "123.456.789-09");
        linha("00021", "001", 2000, "T1");
        linha("00021", "501", 160, "T1");
        credor("00022", "BRUNO FERIAS", 101, "1002", "987.654.321-00");
        linha("00022", "001", 1000, "T2", "F");
        credor("00023", "CARLA TRES", 101, "1003", "111.222.333-96");
        identidade("00023");
        linha("00023", "001", 3000, "T3");
        linha("00023", "501", 270, "T3");
        credor("00024", "DIEGO TRES", 101, "1004", "222.333.444-05");
        linha("00024", "001", 1500, "T3");
        credor("00025", "EVA NEGATIVA", 101, "1005", "333.444.555-10");
        linha("00025", "001", 100, "T1");
        linha("00025", "501", 300, "T1");
        credor("00026", "FABIO UM", 101, "1006", "444.555.666-20");
        linha("00026", "001", 1000, "T1");
    }

    SelecaoFolha mensal()
    {
        SelecaoFolha s = selecao();
        s.tipo = Mensal;
        return s;
    }

    kx::payroll::folha::ExecucaoPassos execucao(const SelecaoFolha &s)
    {
        return kx::payroll::folha::ExecucaoPassos::doBanco(dm->DB_Main, dm->Tran_Main, s);
    }

    kx::payroll::recibo::TabelaItens itens()
    {
        return kx::payroll::recibo::TabelaItens::carrega(dm->DB_Main, dm->Tran_Main);
    }

    kx::payroll::folha::DadosCredito dados(const QString &forma = QStringLiteral("3"),
                                           const QString &remessa = QStringLiteral("1"))
    {
        kx::payroll::folha::DadosCredito d;
        d.codEmp = QString::number(Company);
        d.razaoSocial = QStringLiteral("PADARIA SÃO JOÃO LTDA");
        d.cnpj = Cnpj;
        d.conta = QStringLiteral("1.234.567-8");
        d.geracao = QDate(2024, 3, 20);
        d.tipoRemessa = remessa;
        d.formaPagamento = forma;
        d.cp = QStringLiteral("03/2024");
        d.credito = QDate(2024, 4, 5);
        return d;
    }
};
