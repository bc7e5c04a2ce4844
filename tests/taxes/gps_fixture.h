#pragma once

#include "taxes/ProtocoloGps.h"
#include "tests/support/TestPaths.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "updater/lookup/LookupImport.h"

#include <functional>

// Company 20 (real profit, FPAS 515 at 20 % + 5,8 %, RAT 2 %, FAP 1) with
// its payroll items, the monthly indices of 2024 (GPS minimum 10,00, FGTS
// 8 %) and the shipped national holidays. The clock stands on 05/03/2024.
class GpsTest : public DmTest
{
protected:
    static constexpr int Empresa = 20;

    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        prepara();
    }

    void prepara()
    {
        const auto shipped =
            kx::lookup::LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
        kx::lookup::replaceTable(dm->DB_Main, QStringLiteral("T_FERIADO"), shipped.sectionsOf(QStringLiteral("T_FERIADO")));
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, ORDEM_EMPRESA) values (1, 'ESCRITÓRIO', 0)"));
        empresa(Empresa, "R", "515", "2100");
        exec(QStringLiteral("insert into T_FPAS (COD_FPAS, PERC_EMP, PERC_TERC) values ('515', 20, 5.8)"));
        exec(QStringLiteral("insert into T_CRINSS (COD_RINSS, DESCRICAO) values ('2100', 'EMPRESAS EM GERAL')"));
        item("001", "S", "S", "SA");
        item("020", "N", "N", "FA");
        item("030", "N", "N", "SF");
        item("040", "N", "N", "AM");
        item("501", "N", "N", "IN");
        for (int mes = 1; mes <= 12; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES, LIGPS, ALFGTS, ADFGTS) values (2024, :p0, 10, 8, 0)"), {mes});
        empregado(Empresa, "00001", 101, QDate(2020, 1, 1));
        dm->OS_Variavel->open();
    }

    void empresa(int cod, const char *trib, const char *fpas, const char *codGps, double pat = 2, double fap = 1)
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, COD_TRIB, FPAS, CODGPS, PAT, FAP, ATIVA, "
                            "CPF_CNPJ, ENDERECO, NUMERO, COMPLEMENTO, CIDADE, ESTADO) values (:p0, :p1, :p2, :p3, :p4, :p5, "
                            ":p6, 'S', '20.000.000/0001-20', 'RUA DAS FLORES ', '10', 'SALA 2', 'CAMPINAS', 'SP')"),
             {cod, QStringLiteral("GUIA & FILHOS LTDA"), QLatin1String(trib), QLatin1String(fpas),
              QLatin1String(codGps), pat, fap});
    }

    void item(const char *codch, const char *inss, const char *fgts, const char *gprov)
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, INSS, FGTS, GPROV, DESCRICAO) values (:p0, :p1, :p2, :p3, :p0)"),
             {QLatin1String(codch), QLatin1String(inss), QLatin1String(fgts), QLatin1String(gprov)});
    }

    void empregado(int emp, const char *mat, int cat, const QDate &admissao, const QVariant &demissao = {},
                   const char *ativo = "S")
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, CAT, ATIVO) "
                            "values (:p0, :p1, 'TRABALHADOR', :p2, :p3, :p4, :p5)"),
             {emp, QLatin1String(mat), QDateTime(admissao, QTime(0, 0)),
              demissao.isNull() ? QVariant() : QVariant(QDateTime(demissao.toDate(), QTime(0, 0))), cat,
              QLatin1String(ativo)});
    }

    // A payroll line dated on the 15th of the month.
    void linha(int emp, const char *mat, const char *codch, double valor, int mes, int ano, const char *tipo = "N",
               const QVariant &tomador = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {emp, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(QDate(ano, mes, 15), QTime(0, 0)),
              QLatin1String(tipo), tomador});
    }

    // The month's salary of employee 00001 and the INSS withheld.
    void folha(int mes, double salario, double inss, int ano = 2024, const QVariant &tomador = {})
    {
        linha(Empresa, "00001", "001", salario, mes, ano, "N", tomador);
        linha(Empresa, "00001", "501", inss, mes, ano, "N", tomador);
    }

    void acumulado(int emp, const QDate &fim, double gpsa, const char *marca, double comp = 0)
    {
        exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GPSA, GPSA1, GPS_COMP) values (:p0, :p1, :p2, :p3, :p4)"),
             {emp, QDateTime(fim, QTime(0, 0)), gpsa, QLatin1String(marca), comp});
    }

    QVariant acm(const char *coluna, const QDate &fim, int emp = Empresa)
    {
        return scalar(QStringLiteral("select %1 from O_ACM_MES where COD_EMP = :p0 and DATAA = :p1").arg(QLatin1String(coluna)),
                      {emp, QDateTime(fim, QTime(0, 0))});
    }

    // The service protocol: Tag, cp, show, cp again, Pesquisa, click.
    void servico(kx::taxes::ProtocoloGps &g, const QString &cp)
    {
        g.Tag = Empresa;
        g.cp = cp;
        g.FormShow();
        g.cp = cp;
        g.Pesquisa();
        g.btnCalcularClick();
    }

    // Interactive use: the company chosen in the list, the competence typed and left.
    // escolha runs after the company is found (a service taker chosen, say).
    void interativo(kx::taxes::ProtocoloGps &g, const QString &cp, int calculaEmpresa = 0,
                    const std::function<void()> &escolha = {})
    {
        g.FormShow();
        g.RadioGroup1 = 1;
        g.edtPesEmp = QString::number(Empresa);
        g.Pesquisa();
        if (escolha)
            escolha();
        g.empresaEscolhida = true;
        g.Rd_calemp = calculaEmpresa;
        g.cp = cp;
        g.cpExit();
        g.btnCalcularClick();
    }

    static double reais(const kx::taxes::ProtocoloGps &g, const char *edit)
    {
        return g.valor(QLatin1String(edit)) / 10000.0;
    }

    kx::test::ScriptedDialogs dialogos;
};
