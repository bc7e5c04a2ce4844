#pragma once

#include "fiscal/ApuracaoIcms.h"
#include "tests/fiscal/fiscal_fixture.h"

// Company 7 (state SP) with the books, payroll and closing rows the annual
// summary reads, written row by row.
class ResumoAnualTest : public FiscalTest
{
protected:
    static QDateTime dia(const QDate &d) { return QDateTime(d, QTime(0, 0)); }

    void sitr(const QString &cod, const QString &op)
    {
        exec(QStringLiteral("update or insert into T_SITR (COD_SITR, OP) values (:p0, :p1) matching (COD_SITR)"),
             {cod, op});
    }

    // An entry or exit document with its breakdown lines; its id.
    int documento(bool entrada, const QDate &data, const QString &enf, const QString &uf, const QVariant &valorc,
                  const QList<kx::fiscal::LinhaLivro> &linhas, const QVariant &bcimp = QVariant(),
                  int empresa = Company)
    {
        const QString t = entrada ? QStringLiteral("F_ENTRADA") : QStringLiteral("F_SAIDA");
        const QString id = entrada ? QStringLiteral("ID_ENTRADA") : QStringLiteral("ID_SAIDA");
        const int n = scalar(QStringLiteral("select gen_id(GEN_%1, 1) from RDB$DATABASE").arg(t)).toInt();
        if (entrada)
            exec(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, DATAE, ENF, SNF, NNF, VALORC, UF) "
                                "values (:p0, :p1, :p2, :p3, '1', :p4, :p5, :p6)"),
                 {empresa, n, dia(data), enf, QString::number(n), valorc, uf});
        else
            exec(QStringLiteral("insert into F_SAIDA (COD_EMP, ID_SAIDA, DATAS, ENF, SNF, NNF, VALORC, UF, BCIMP) "
                                "values (:p0, :p1, :p2, :p3, '1', :p4, :p5, :p6, :p7)"),
                 {empresa, n, dia(data), enf, QString::number(n), valorc, uf, bcimp});
        for (const kx::fiscal::LinhaLivro &l : linhas)
            exec(QStringLiteral("insert into %1_SITR (COD_EMP, ID, %2, ST, CF, VAP, ICM) "
                                "values (:p0, gen_id(GEN_%1_SITR, 1), :p1, :p2, :p3, :p4, :p5)")
                     .arg(t, id),
                 {empresa, n, l.st, l.cf, l.vap, l.icm});
        return n;
    }

    void servico(const QDate &data, const QVariant &valor, const QVariant &valorbc, const QVariant &bcimp,
                 const QVariant &tomPre, int empresa = Company)
    {
        exec(QStringLiteral("insert into O_SERVICO (COD_EMP, ID_SERVICO, DATA, NOTA, VALOR, VALORBC, BCIMP, TOM_PRE) "
                            "values (:p0, gen_id(GEN_O_SERVICO, 1), :p1, 1, :p2, :p3, :p4, :p5)"),
             {empresa, dia(data), valor, valorbc, bcimp, tomPre});
    }

    void empregado(const QString &mat, const QDate &admissao, const QDate &demissao, const QVariant &ativo,
                   int empresa = Company)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {empresa, mat, QStringLiteral("EMPREGADO ") + mat, dia(admissao),
              demissao.isValid() ? QVariant(dia(demissao)) : QVariant(), ativo});
    }

    void provento(const QString &codch, const QDate &data, double valor, const QString &tipo, int empresa = Company)
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, VALOR, COD_ID, DATAP, TIPO) "
                            "values (:p0, '00900', :p1, :p2, gen_id(GEN_P_PROVENTOS, 1), :p3, :p4)"),
             {empresa, codch, valor, dia(data), tipo});
    }

    void lancamento(const QString &lote, const QDate &data, const QString &conta, const QVariant &credito)
    {
        ++m_lancamento;
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, COD_EMP, DATAL, N_CONTA, VR_CREDITO, N_LANCE, LOTE, "
                            "ID_PLANO) values (:p0, :p1, :p2, :p3, :p4, :p0, :p5, 1)"),
             {m_lancamento, Company, dia(data), conta, credito, lote});
    }

    void socio(int cod, const QString &nome, const QString &cpf, double perc, const QString &cargo,
               const QString &assina)
    {
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, PERC_CAPITAL, CARGO, ASSINA) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {Company, cod, nome, cpf, perc, cargo, assina});
    }

private:
    int m_lancamento = 0;
};
