#pragma once

#include "taxes/SefipGeracao.h"
#include "tests/support/TestPaths.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QTemporaryDir>

// The office, company 7 (real profit, FPAS 515, code 115) with its payroll
// items, categories and motives, and employee 00001 (salary 2.000,00 and
// absences of 100,00 are added by the tests that want them).
class SefipTest : public DmTest
{
protected:
    static constexpr int Empresa = 7;

    void SetUp() override
    {
        DmTest::SetUp();
        ASSERT_TRUE(unidade.isValid());
        exec(QStringLiteral(
            "insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTATO, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, "
            "CIDADE, ESTADO, TELEFONES, CONTADOR, CPF_CNPJ_CONTADOR) values (1, 'ESCRITÓRIO CONTÁBIL', 'MARIA', "
            "'RUA DAS PALMEIRAS', '100', 'SALA 5', 'CENTRO', '29000-000', 'VITÓRIA', 'ES', '(27) 3222-1111', "
            "'JOSÉ DA SILVA', '123.456.789-09')"));
        empresa(Empresa, "11.222.333/0001-81", "115");
        item("001", "S", "S", "P", "SA");
        item("013", "S", "S", "P", "13");
        item("020", "N", "N", "D", "FA");
        item("030", "N", "N", "P", "SF");
        item("040", "N", "N", "P", "AM");
        item("3R1", "N", "S", "P", "3R");
        item("3D1", "N", "N", "D", "3D");
        item("501", "N", "N", "D", "IN");
        exec(QStringLiteral("insert into T_CAT (COD_CAT, COD_CAT_ANT) values (101, 1)"));
        exec(QStringLiteral("insert into T_CAT (COD_CAT, COD_CAT_ANT) values (701, 13)"));
        motivo("01", "I1", "01");
        motivo("02", "I5", "");
        motivo("P1", "P1", "");
        motivo("Z5", "Z5", "");
        empregado("00001", "JOÃO PEREIRA", "123.45678.90-1", QDate(2020, 2, 1), QDate(1990, 5, 15), "1234567", "00012",
                  "7841-05");
    }

    void empresa(int cod, const char *cnpj, const char *codRec, const char *nome = "PADARIA BOM PÃO LTDA")
    {
        exec(QStringLiteral(
                 "insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, ENDERECO, NUMERO, COMPLEMENTO, BAIRRO, CEP, "
                 "CIDADE, ESTADO, TELEFONES, ATIVI, COD_TRIB, CODGPS, FPAS, CODTER, CODREC, PAT, SAT, ATIVA) values "
                 "(:p0, :p1, :p2, 'AV. CENTRAL', '200', '', 'JARDIM', '29100-000', 'VILA VELHA', 'ES', '27 3333-4444', "
                 "'1091102', 'R', '2100', '515', '0115', :p3, 2, 'N', 'S')"),
             {cod, QString::fromUtf8(nome), QLatin1String(cnpj), QLatin1String(codRec)});
    }

    void item(const char *codch, const char *inss, const char *fgts, const char *rd, const char *gprov)
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, INSS, FGTS, RD, GPROV) values (:p0, :p1, :p2, :p3, :p4)"),
             {QLatin1String(codch), QLatin1String(inss), QLatin1String(fgts), QLatin1String(rd), QLatin1String(gprov)});
    }

    void motivo(const char *cod, const char *fgts, const char *saque)
    {
        exec(QStringLiteral("insert into T_CAF (COD_CAF, CD_FGTS, CODSAQUE) values (:p0, :p1, :p2)"),
             {QLatin1String(cod), QLatin1String(fgts), QLatin1String(saque)});
    }

    void empregado(const char *mat, const char *nome, const char *pis, const QDate &admissao, const QDate &nascimento,
                   const char *nctps, const char *sctps, const char *cbo, int emp = Empresa, int cat = 101)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DAT_NAS, PIS, CAT, NCTPS, SCTPS, "
                            "CBO, ATIVO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9, 'S')"),
             {emp, QLatin1String(mat), QString::fromUtf8(nome), QDateTime(admissao, QTime(0, 0)),
              nascimento.isValid() ? QVariant(QDateTime(nascimento, QTime(0, 0))) : QVariant(), QLatin1String(pis),
              cat, QLatin1String(nctps), QLatin1String(sctps), QLatin1String(cbo)});
    }

    void ana()
    {
        empregado("00002", "ANA SOUZA", "222.22222.22-2", QDate(2021, 3, 1), QDate(1995, 8, 20), "7654321", "00034",
                  "4110-10");
    }

    void rui()
    {
        empregado("00003", "RUI COSTA", "333.33333.33-3", QDate(2021, 3, 1), QDate(1980, 1, 1), "1", "1", "1");
    }

    void demite(const char *mat, const QDate &data, const char *causa, int emp = Empresa)
    {
        exec(QStringLiteral("update P_FOLHA set DEMISSAO = :p0, CAUSA = :p1 where COD_EMP = :p2 and MAT = :p3"),
             {QDateTime(data, QTime(0, 0)), QLatin1String(causa), emp, QLatin1String(mat)});
    }

    // A result line dated on the 15th.
    void linha(const char *mat, const char *codch, double valor, int mes, int ano, const char *tipo = "N",
               const QVariant &tomador = {}, int emp = Empresa)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO, COD_TOMADOR) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {emp, QLatin1String(mat), QLatin1String(codch), valor, QDateTime(QDate(ano, mes, 15), QTime(0, 0)),
              QLatin1String(tipo), tomador});
    }

    // Salary 2.000,00 less absences of 100,00 for the month.
    void folha(const char *mat, int mes, int ano, const QVariant &tomador = {}, int emp = Empresa)
    {
        linha(mat, "001", 2000, mes, ano, "N", tomador, emp);
        linha(mat, "020", 100, mes, ano, "N", tomador, emp);
    }

    void tomador(const char *cod, const char *nome, const char *inscricao, const char *tipo, const char *endereco,
                 const char *numero, const char *bairro, const char *cep, const char *cidade, int emp = Empresa)
    {
        exec(QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, CEI_CNPJ, TIP_INSCT, ENDERECO, "
                            "NUMERO, BAIRRO, CEP, CIDADE, UF, ATIVO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, "
                            ":p8, :p9, 'ES', 'S')"),
             {emp, QLatin1String(cod), QString::fromUtf8(nome), QLatin1String(inscricao), QLatin1String(tipo),
              QLatin1String(endereco), QLatin1String(numero), QLatin1String(bairro), QLatin1String(cep),
              QLatin1String(cidade)});
    }

    // The CNPJ taker T1.
    void alfa(int emp = Empresa)
    {
        tomador("T1", "CONSTRUTORA ALFA S/A", "33.444.555/0001-66", "1", "RUA UM", "1", "BAIRRO A", "29200-000", "SERRA",
                emp);
    }

    // The retention of T1's slip of 03/2024.
    void retencao(double gps, int emp = Empresa)
    {
        exec(QStringLiteral("insert into P_TOMADOR_RET (COD_EMP, COD_TOMADOR, DATAT, GPS) values (:p0, 'T1', :p1, :p2)"),
             {emp, QDate(2024, 3, 31), gps});
    }

    void compensacao(int emp, const QDate &fim, double valor)
    {
        exec(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA, GPS_COMP) values (:p0, :p1, :p2)"),
             {emp, QDateTime(fim, QTime(0, 0)), valor});
    }

    kx::taxes::sefip::OpcoesGeracao opcoes(const QString &cp, const QString &codRec = QStringLiteral("115"))
    {
        kx::taxes::sefip::OpcoesGeracao o;
        o.cp = cp;
        o.codRecolhimento = codRec;
        o.empresasMarcadas = {Empresa};
        o.unidade = unidade.path();
        return o;
    }

    struct Passada
    {
        QString marca;
        QByteArray bytes;
    };

    // Runs the generation; each pass's copied file is kept as the read-back found it.
    QList<Passada> gera(const kx::taxes::sefip::OpcoesGeracao &o)
    {
        QList<Passada> passadas;
        kx::taxes::sefip::GeracaoSefip g(dm->DB_Main, dm->Tran_Main);
        g.jogaMemos = [&](const QString &marca) {
            QFile f(marca == QLatin1String("1") ? kx::taxes::sefip::GeracaoSefip::sefipReModalidade1(o.unidade)
                                                : kx::taxes::sefip::GeracaoSefip::sefipRe(o.unidade));
            passadas.push_back({marca, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)")});
        };
        g.geraRE = [&](int ultima) { ultimaEmpresa = ultima; };
        g.executa(o);
        recusas = g.recusas();
        return passadas;
    }

    static QByteArray golden(const QString &nome)
    {
        QFile f((kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/")) + nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static QList<QByteArray> linhas(const QByteArray &arquivo) { return arquivo.split('\n'); }

    // The record types of the file, in order.
    static QList<QByteArray> tipos(const QByteArray &arquivo)
    {
        QList<QByteArray> t;
        for (const QByteArray &l : linhas(arquivo))
            t << l.left(2);
        return t;
    }

    // Positions from..to (from 1) of the file's line that begins with the type.
    static QByteArray campo(const QByteArray &arquivo, const char *tipo, int de, int ate, int ocorrencia = 0)
    {
        for (const QByteArray &l : linhas(arquivo))
            if (l.startsWith(tipo) && ocorrencia-- == 0)
                return l.mid(de - 1, ate - de + 1);
        return QByteArray("(sem registro)");
    }

    QTemporaryDir unidade;
    kx::test::ScriptedDialogs dialogos;
    QList<kx::taxes::sefip::Recusa> recusas;
    int ultimaEmpresa = 0;
};
