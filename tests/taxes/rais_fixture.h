#pragma once

#include "taxes/RaisGeracao.h"
#include "tests/support/TestPaths.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

// Base year 2023 (the clock stands on 05/03/2024). The office; company 7
// (CNPJ, union "01" with the employers' band of capital 100.000,00, workers'
// union "02") and its three employees: ANA LIMA, monthly, dismissed on
// 10/03/2023; BRUNO ALVES, monthly, on leave from 10/11/2022 to 20/02/2023,
// with the 13th-salary advance in November; CARLA DIAS, hourly on the union's
// floor, with a disability and overtime.
class RaisTest : public DmTest
{
protected:
    static constexpr int Empresa = 7;

    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral(
            "insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, "
            "CIDADE, ESTADO, TELEFONES, EMAIL, CONTADOR, CPF_CNPJ_CONTADOR, DT_RESP) values (1, 'ESCRITÓRIO "
            "CONTÁBIL', '12.345.678/0001-95', 'RUA DAS PALMEIRAS', '100', 'SALA 5', 'CENTRO', '29000-000', "
            "'VITÓRIA', 'ES', '(27) 3222-1111', 'contato@escritorio.com.br', 'JOSÉ DA SILVA', '123.456.789-09', "
            "'1970-05-20')"));
        municipio("ES", "VITÓRIA", "3205309");
        municipio("ES", "ALTO SERRA", "3299999");
        municipio("ES", "SERRA", "3205002");
        municipio("SP", "SERRANA", "3551504");
        municipio("ES", "VILA VELHA", "3205200");
        empresa(Empresa, "11.222.333/0001-81", "PADARIA BOM PÃO LTDA");
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (7, 1, 'PEDRO')"));
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO) values (7, 2, 'PAULO')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, CNPJENT) values ('01', '33.444.555/0001-66')"));
        exec(QStringLiteral("insert into O_SIND (CDSIND, CNPJENT) values ('02', '44.555.666/0001-77')"));
        exec(QStringLiteral("insert into O_PISO (CDSIND, CDPISO, TIPOPG, VALOR) values ('01', '01', 'H', 7)"));
        faixa(1, 0, 50000, 0, 50);
        faixa(2, 50000.01, 500000, 0.5, 60);
        exec(QStringLiteral("insert into O_IM (ANO, MES, SM) values (2023, 12, 1320)"));
        item("001", "S", "R", "SM");
        item("002", "S", "R", "SH");
        item("010", "S", "R", "HE");
        item("020", "N", "D", "FA");
        item("3R1", "N", "R", "3R");
        item("013", "S", "R", "13");
        item("AI1", "S", "R", "AI");
        item("FI1", "S", "R", "FI");
        item("MF1", "N", "R", "MF");
        item("SD1", "N", "D", "SD");
        item("SA1", "N", "D", "SA");
        item("501", "N", "D", "IN");
        causa("01", "I1", "11");
        causa("P1", "P1", "40");

        empregado("00001", "ANA LIMA", "123.45678.90-1", "111.222.333-44", QDate(2020, 2, 1), QDate(1990, 5, 15));
        exec(QStringLiteral("update P_FOLHA set SB = 2500, SINDICALIZADO = 'S', CDSIND = '01', DEMISSAO = '2023-03-10', "
                            "CAUSA = '01', RACA = '2', SEXO = '2', GI = '7', CODA = '10', VINCULO = '10' "
                            "where MAT = '00001'"));
        for (int mes = 1; mes <= 3; ++mes) {
            linha("00001", "001", 2500, mes);
            linha("00001", "SD1", 25, mes);
            linha("00001", "501", 275, mes);
        }
        linha("00001", "AI1", 2500, 3, "R");
        linha("00001", "FI1", 1000, 3, "R");
        linha("00001", "MF1", 800, 3, "R");
        linha("00001", "SA1", 83.33, 3);
        entrada("00001", "010", 10, 2);

        empregado("00002", "BRUNO ALVES", "222.22222.22-2", "222.333.444-55", QDate(2022, 6, 1), QDate(1985, 8, 20));
        entrada("00002", "001", 1500, 1);
        exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF, AFICA) values (7, '00002', "
                            "'2022-11-10', '2023-02-20', 'P1')"));
        linha("00002", "001", 500, 2);
        for (int mes = 3; mes <= 12; ++mes)
            linha("00002", "001", 1500, mes);
        linha("00002", "020", 1600, 4); // absences above the month's earnings
        linha("00002", "3R1", 500, 11, "A");
        linha("00002", "013", 1000, 12, "D");

        empregado("00003", "CARLA DIAS", "333.33333.33-3", "333.444.555-66", QDate(2023, 5, 20), QDate(2000, 1, 1));
        exec(QStringLiteral("update P_FOLHA set COD_SALARIO = 'H', CDSIND = '01', CDPISO = '01', DFISICO = '1', "
                            "TIPO_CONTR = '4' where MAT = '00003'"));
        entrada("00003", "002", 180, 5);
        entrada("00003", "010", 1200, 6);
        entrada("00003", "010", 5, 7);
        entrada("00003", "010", 0, 8);
        linha("00003", "002", 1000, 5); // dated before the admission day, in its month
        linha("00003", "002", 1540, 6);
        for (int mes = 8; mes <= 12; ++mes)
            linha("00003", "002", 1540, mes);
    }

    void municipio(const char *uf, const char *cidade, const char *codigo)
    {
        exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values (:p0, :p1, :p2)"),
             {QLatin1String(uf), QString::fromUtf8(cidade), QLatin1String(codigo)});
    }

    void empresa(int cod, const char *cnpj, const char *nome)
    {
        exec(QStringLiteral(
                 "insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, "
                 "CIDADE, ESTADO, TELEFONES, ATIVI, NATUJ, COD_TRIB, ATIVA, PONTO, MESDISSIDIO, CDSIND, CDSIND_TRAB, "
                 "SINDICALIZADA, CAPITAL) values (:p0, :p1, :p2, 'AV. CENTRAL', '200', '', 'JARDIM', '29100-000', "
                 "'Vila Velha', 'ES', '27 3333-4444', '1091-1/02', '206-2', 'R', 'S', '02', 5, '01', '02', 'S', "
                 "100000)"),
             {cod, QString::fromUtf8(nome), QLatin1String(cnpj)});
    }

    void faixa(int n, double ri, double rs, double al, double adic)
    {
        exec(QStringLiteral("insert into T_GRCS (PERIODOI, FAIXA, RI, RS, AL, ADIC) values ('2000-01-01', :p0, :p1, "
                            ":p2, :p3, :p4)"),
             {n, ri, rs, al, adic});
    }

    void item(const char *codch, const char *rais, const char *rd, const char *gprov)
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, RAIS, RD, GPROV) values (:p0, :p1, :p2, :p3)"),
             {QLatin1String(codch), QLatin1String(rais), QLatin1String(rd), QLatin1String(gprov)});
    }

    void causa(const char *cod, const char *fgts, const char *rais)
    {
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS, CD_RAIS) values (:p0, :p1, :p2)"),
             {QLatin1String(cod), QLatin1String(fgts), QLatin1String(rais)});
    }

    void empregado(const char *mat, const char *nome, const char *pis, const char *cpf, const QDate &admissao,
                   const QDate &nascimento, int emp = Empresa)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DAT_NAS, PIS, CPF, CAT, NCTPS, "
                            "SCTPS, CBO, DFISICO, ATIVO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, 101, '1234567', "
                            "'00012', '7841-05', '2', 'S')"),
             {emp, QLatin1String(mat), QString::fromUtf8(nome), QDateTime(admissao, QTime(0, 0)),
              QDateTime(nascimento, QTime(0, 0)), QLatin1String(pis), QLatin1String(cpf)});
    }

    // A result line dated on the 15th of a month of 2023.
    void linha(const char *mat, const char *codch, double valor, int mes, const char *tipo = "N", int emp = Empresa)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5)"),
             {emp, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(QDate(2023, mes, 15), QTime(0, 0)),
              QLatin1String(tipo)});
    }

    // An input dated on the last day of a month of 2023.
    void entrada(const char *mat, const char *codch, double qtd, int mes, int emp = Empresa)
    {
        const QDate fim = QDate(2023, mes, 1).addMonths(1).addDays(-1);
        exec(QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, CODCH, QTD, DATAM) "
                            "values (gen_id(GEN_P_MOVIMENTACAO, 1), :p0, :p1, :p2, :p3, :p4)"),
             {emp, QLatin1String(mat), QLatin1String(codch), qtd, QDateTime(fim, QTime(0, 0))});
    }

    kx::taxes::rais::OpcoesRais opcoes(QList<int> empresas = {Empresa})
    {
        kx::taxes::rais::OpcoesRais o;
        o.ano = QStringLiteral("2023");
        o.empresas = empresas;
        return o;
    }

    QStringList gera(kx::taxes::rais::Leiaute l, const kx::taxes::rais::OpcoesRais &o)
    {
        kx::taxes::rais::GeracaoRais g(dm->DB_Main, dm->Tran_Main);
        const QStringList r = g.geraEditorTxt(l, o);
        inconsistencias = g.inconsistencias();
        ultimaEmpresa = g.ultimaEmpresa();
        return r;
    }

    QByteArray editorTxt() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QByteArray golden(const QString &nome)
    {
        QFile f((kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/")) + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Positions de..ate (from 1).
    static std::string pos(const QString &registro, int de, int ate)
    {
        return registro.mid(de - 1, ate - de + 1).toStdString();
    }

    QStringList inconsistencias;
    QString ultimaEmpresa;
};
