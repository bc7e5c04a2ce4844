#pragma once

#include "data/UDados.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDateTime>

// Client companies of every regime, head offices and branches, the DARF
// codes and the presumed-profit table. The working company is 7 (presumed
// profit).
class DarfTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("update O_EMPRESA set ATIVA = 'S', COD_TRIB = 'P', CNPJ1 = '07.000.000', CNPJ2 = '0001' "
                            "where COD_EMP = :p0"),
             {Company});
        dm->OS_Empresas->refresh();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, ORDEM_EMPRESA) values (1, 'ESCRITÓRIO', 0)"));
        empresa(10, QStringLiteral("SILVA & FILHOS COMERCIO"), "Y", "10.000.000", "0001");
        empresa(11, QStringLiteral("MERCADO DA SILVA"), "Y", "10.000.000", "0002");
        empresa(12, QStringLiteral("DOZE TRANSPORTES"), "R", "12.000.000", "0002");
        empresa(13, QStringLiteral("INSTITUTO SILVEIRA"), "C", "13.000.000", "0001");
        empresa(14, QStringLiteral("DESONERADA LTDA"), "P", "14.000.000", "0001", "S", 50);
        empresa(15, QStringLiteral("FOLHA CHEIA LTDA"), "R", "15.000.000", "0001", "S", 100);
        empresa(16, QStringLiteral("INATIVA DA SILVA"), "Y", "16.000.000", "0001", "N");
        empresa(17, QStringLiteral("D'ÁVILA CONSULTORIA"), "P", "17.000.000", "0001");
        empresa(18, QStringLiteral("FILIAL INATIVA SILVA"), "Y", "10.000.000", "0003", "N");
        codigo("6106", "SIMPLES", 20, "Y");
        codigo("2089", "IRPJ", 30, "P");
        codigo("2372", "CSLL", 30, "P");
        codigo("5952", "CONTRIBUICAO RETIDA", 20, "R");
        codigo("2985", "CONTRIB PREV RECEITA", 20, "F");
        codigo("2991", "CONTRIB PREV RECEITA BRUTA", 20, "F");
        exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, ALBC_CSLL, COD_DARF) values "
                            "('01', 'COMERCIO', 8, 12, '2089')"));
        exec(QStringLiteral("insert into T_LP (COD_LP, DESCRICAO, ALBC, ALBC_CSLL, COD_DARF) values "
                            "('02', 'SERVICOS', 32, 32, '2089')"));
        dm->OS_Variavel->open();
    }

    void empresa(int cod, const QString &nome, const char *trib, const char *cnpj1, const char *cnpj2,
                 const char *ativa = "S", double desfol = 0, const char *irpjm = "01", const char *irpjs = "02")
    {
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, COD_TRIB, CNPJ1, CNPJ2, ATIVA, PER_DESFOL, "
                            "CODIRPJM, CODIRPJS) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {cod, nome, QLatin1String(trib), QLatin1String(cnpj1), QLatin1String(cnpj2), QLatin1String(ativa), desfol,
              QLatin1String(irpjm), QLatin1String(irpjs)});
    }

    void codigo(const char *cod, const char *descricao, int dvc, const char *trib)
    {
        exec(QStringLiteral("insert into T_CRDARF (COD_DARF, DESCRICAO, DVC, COD_TRIB, AL_COM, AL_SER) "
                            "values (:p0, :p1, :p2, :p3, 1, 2)"),
             {QLatin1String(cod), QLatin1String(descricao), dvc, QLatin1String(trib)});
    }

    void saida(int emp, const QDateTime &data, const char *enf, double bcimp, const char *codIr, double valorc = 0)
    {
        const int id = scalar(QStringLiteral("select gen_id(GEN_F_SAIDA, 1) from RDB$DATABASE")).toInt();
        exec(QStringLiteral("insert into F_SAIDA (ID_SAIDA, COD_EMP, ENF, SNF, NNF, DATAS, BCIMP, COD_IR, VALORC) "
                            "values (:p0, :p1, :p2, '1', :p3, :p4, :p5, :p6, :p7)"),
             {id, emp, QLatin1String(enf), QString::number(id), data, bcimp, QLatin1String(codIr), valorc});
    }

    void servico(int emp, const QDateTime &data, const QVariant &tomPre, double bcimp, const char *codIr,
                 double valor = 0, double valord = 0, double valorIra = 0)
    {
        const int id = scalar(QStringLiteral("select gen_id(GEN_O_SERVICO, 1) from RDB$DATABASE")).toInt();
        exec(QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, NOTA, DATA, TOM_PRE, BCIMP, COD_IR, VALOR, "
                            "VALORD, VALOR_IRA) values (:p0, :p1, :p0, :p2, :p3, :p4, :p5, :p6, :p7, :p8)"),
             {id, emp, data, tomPre, bcimp, QLatin1String(codIr), valor, valord, valorIra});
    }

    static QDateTime dia(int d, int m, int a, int h = 0, int min = 0)
    {
        return QDateTime(QDate(a, m, d), QTime(h, min));
    }

    // The company codes of a dataset, in its order.
    static QList<int> codigos(Dataset *ds, const char *coluna = "COD_EMP")
    {
        QList<int> r;
        if (!ds->isOpen())
            return r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->value(QLatin1String(coluna)).toInt();
        ds->first();
        return r;
    }

    static QStringList textos(Dataset *ds, const char *coluna)
    {
        QStringList r;
        if (!ds->isOpen())
            return r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->value(QLatin1String(coluna)).toString().trimmed();
        ds->first();
        return r;
    }

    kx::test::ScriptedDialogs dialogos;
};
