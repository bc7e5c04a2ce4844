#pragma once

#include "tests/data/dm_fixture.h"

#include <QDate>

// Base year 2023 (the clock stands on 15/01/2024). The office and its
// accountant; the company data the tests add through the helpers.
class DirfTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        kx::clock::setFixed(QDateTime(QDate(2024, 1, 15), QTime(9, 0)));
        exec(QStringLiteral(
            "insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, TELEFONES, EMAIL, CONTADOR, CPF_CNPJ_CONTADOR) values "
            "(1, 'ESCRITORIO CONTABIL', '(11) 3456-7890', 'contato@escritorio.com.br', 'JOSÉ DA SILVA', "
            "'123.456.789-09')"));
    }

    void empresa(int cod, const char *cnpj, const char *nome, const char *ativa = "S")
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ATIVA) values (:p0, :p1, :p2, :p3)"),
             {cod, QString::fromUtf8(nome), QLatin1String(cnpj), ativa ? QVariant(QLatin1String(ativa)) : QVariant()});
    }

    struct Empregado
    {
        int emp;
        const char *mat;
        const char *nome;
        const char *cpf;
        QDate admissao;
        QDate demissao = {};
        int cat = 101;
        const char *ativo = "S";
    };

    void empregado(const Empregado &e)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CPF, ADMISSAO, DEMISSAO, CAT, ATIVO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {e.emp, QLatin1String(e.mat), QString::fromUtf8(e.nome), e.cpf ? QVariant(QLatin1String(e.cpf)) : QVariant(),
              QDateTime(e.admissao, QTime(0, 0)),
              e.demissao.isValid() ? QVariant(QDateTime(e.demissao, QTime(0, 0))) : QVariant(), e.cat,
              e.ativo ? QVariant(QLatin1String(e.ativo)) : QVariant()});
    }

    // A payroll item: its class, taxable flag ("S"), earning ("R") or
    // discount ("D"), description.
    void item(const char *codch, const char *gprov, const char *ir, const char *rd, const char *descricao = "",
              const char *cnpjPs = nullptr, const char *razaoPs = nullptr, const char *ansPs = nullptr)
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV, IR, RD, DESCRICAO, CNPJ_PS, RAZAO_SOCIAL_PS, ANS_PS) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {QLatin1String(codch), QLatin1String(gprov), QLatin1String(ir), QLatin1String(rd),
              QString::fromUtf8(descricao), cnpjPs ? QVariant(QLatin1String(cnpjPs)) : QVariant(),
              razaoPs ? QVariant(QString::fromUtf8(razaoPs)) : QVariant(),
              ansPs ? QVariant(QLatin1String(ansPs)) : QVariant()});
    }

    // The items of the example companies: tax, INSS, alimony, indemnity,
    // profits, pro-labore and its INSS, a plan with its operator and one
    // without.
    void itensDoExemplo()
    {
        item("IR1", "IR", "N", "D", "IRRF");
        item("IN1", "IN", "N", "D", "INSS");
        item("PA1", "PA", "N", "D", "PENSAO");
        item("AI1", "AI", "N", "R", "AVISO INDENIZADO");
        item("LD1", "LD", "N", "R", "LUCROS");
        item("PL1", "SM", "S", "R", "PRO-LABORE");
        item("IA1", "IA", "N", "D", "INSS PRO-LABORE");
        item("PS1", "PS", "N", "D", "UNIMED", "11.111.111/0001-11", "UNIMED COOPERATIVA", "123456");
        item("PS9", "PS", "N", "D", "PLANO SEM CNPJ");
    }

    // A result line dated on the 15th of a month of the year.
    void linha(int emp, const char *mat, const char *codch, double valor, int mes, const char *tipo = "N",
               int ano = 2023)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5)"),
             {emp, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(QDate(ano, mes, 15), QTime(0, 0)),
              QLatin1String(tipo)});
    }

    void dependente(int emp, const char *mat, const char *nome, const char *cpf)
    {
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, CPF) values (:p0, :p1, :p2, :p3)"),
             {emp, QLatin1String(mat), QString::fromUtf8(nome), QLatin1String(cpf)});
    }

    void socio(int emp, int cod, const char *nome, const char *cpf, const char *assina)
    {
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, ASSINA) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             {emp, cod, QString::fromUtf8(nome), QLatin1String(cpf), QLatin1String(assina)});
    }

    void trabalhaEm(int emp)
    {
        kx::data::reabre(dm->OS_Empresas, {QStringLiteral("select * from O_EMPRESA order by COD_EMP"), {}});
        ASSERT_TRUE(dm->OS_Empresas->locate(QStringLiteral("COD_EMP"), emp));
    }
};
