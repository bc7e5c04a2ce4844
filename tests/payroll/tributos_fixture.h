#pragma once

#include "payroll/MonthOpening.h"
#include "tests/support/TestPaths.h"
#include "payroll/PayrollRun.h"
#include "tests/payroll/payroll_fixture.h"
#include "updater/lookup/LookupImport.h"

QT_BEGIN_NAMESPACE
// Lines read in a failure message.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

// Employee 00012 of company 7 in a month whose INSS and income-tax tables and
// indices are the shipped ones, with the payroll items the tax steps look
// up, and the run's state and line writer ready for one step.
class TributosTest : public PayrollTest
{
protected:
    void SetUp() override
    {
        PayrollTest::SetUp();
        const auto shipped = kx::lookup::LookupDataFile::read((kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt")));
        for (const char *t : {"T_INSS", "T_IRRF", "T_IRRF_REDUCAO", "O_IM"})
            kx::lookup::replaceTable(dm->DB_Main, QLatin1String(t), shipped.sectionsOf(QLatin1String(t)));
        employee(Employee, QStringLiteral("JOSÉ DA SILVA"), QDate(2020, 2, 1));
        rubrica("001", "SALARIO MENSAL", "SALARIO", "R", "SM", "S", "S");
        rubrica("020", "FALTAS", "FALTAS", "D", "FA", "N", "N");
        rubrica("501", "INSS", "INSS", "D", "IN", "N", "N");
        rubrica("503", "INSS 13 SALARIO", "13SAL  ", "D", "IN", "N", "N");
        rubrica("550", "IRRF", "IRRF", "D", "IR", "N", "N");
        rubrica("552", "IRRF 13 SALARIO", "13SAL  ", "D", "IR", "N", "N");
        x = std::make_unique<kx::payroll::ExecucaoFolha>(*dm, e, passos, kx::payroll::ExecucaoFolha::Pergunta{});
    }

    void TearDown() override
    {
        x.reset();
        PayrollTest::TearDown();
    }

    void rubrica(const QString &codch, const QString &descricao, const QString &descr, const QString &rd,
                 const QString &gprov, const QString &inss, const QString &ir, const QString &un = QStringLiteral("V"))
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV, INSS, IR, UN) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7)"),
             {codch, descricao, descr, rd, gprov, inss, ir, un});
    }

    // The competence month opened as the personnel form opens it, and a
    // monthly step of the employee with nothing written yet.
    void mes(const QString &cp, const QString &tipo = QStringLiteral("M"))
    {
        kx::payroll::AberturaMes abertura(*dm, e);
        ASSERT_TRUE(abertura.calendario(cp, 0));
        abertura.tabelasDoMes();
        ASSERT_TRUE(abertura.indices());
        empregado();
        e.tipo_calc = tipo;
        e.mat_atual = Employee;
        e.comp_linha.clear();
        e.linha_ferias = QStringLiteral("N");
        e.parte_ferias.clear();
        e.total_inss = e.total_faltas = e.base_inss = e.base_ir = e.valor_pensao = e.valor_sal_fam = 0;
        x->escritor().abreLinhasDoMes(e.mes_fim);
    }

    // The employee row again, after a column was changed.
    void empregado()
    {
        kx::data::reabre(dm->PS_Folha, {QStringLiteral("select * from P_FOLHA where cod_emp = 7"), {}});
        ASSERT_TRUE(dm->PS_Folha->locate(QStringLiteral("MAT"), Employee));
        kx::data::reabre(dm->PS_Depe, {QStringLiteral("select * from P_DEPENDENTE where cod_emp = 7 and mat = :m"),
                                       {{QStringLiteral("m"), Employee}}});
    }

    void folha(const QString &colunas, const QVariantList &valores)
    {
        exec(QStringLiteral("update P_FOLHA set %1 where COD_EMP = 7").arg(colunas), valores);
        empregado();
    }

    // A line of the month already written by an earlier step.
    void linha(const QString &codch, double valor, const QString &tipo = QStringLiteral("M"))
    {
        x->escritor().escreve({codch, valor, QString(), QString(), tipo, e.mes_fim, e.data_pagto});
    }

    // The lines of the month as "CODCH TIPO VALOR REFERENCIA|COMP", in order of writing.
    QStringList linhas(const QString &gprov = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select p.CODCH, p.TIPO, p.VALOR, p.REFERENCIA, p.COMP from P_PROVENTOS p "
                                "left join P_PTRD r on r.CODCH = p.CODCH where p.MAT = :m %1 order by p.COD_ID")
                     .arg(gprov.isEmpty() ? QString() : QStringLiteral("and r.GPROV = :g")));
        q.setParam(QStringLiteral("m"), Employee);
        if (!gprov.isEmpty())
            q.setParam(QStringLiteral("g"), gprov);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4|%5")
                     .arg(q.asString(QStringLiteral("CODCH")), q.asString(QStringLiteral("TIPO")),
                          QString::number(q.asDouble(QStringLiteral("VALOR")), 'f', 4),
                          q.asString(QStringLiteral("REFERENCIA")).trimmed(), q.asString(QStringLiteral("COMP")).trimmed());
        return r;
    }

    // DATAP/GPSP of the lines, in order of writing.
    QString datas()
    {
        return scalar(QStringLiteral("select list(cast(DATAP as date) || '/' || cast(GPSP as date), ' ') from "
                                     "(select * from P_PROVENTOS order by COD_ID)"))
            .toString();
    }

    // A dependant; baixa, when given, is the day his dependency ended.
    void dependente(const QString &nome, const QDate &nascimento, const QDate &baixa = {})
    {
        exec(QStringLiteral("insert into P_DEPENDENTE (COD_EMP, MAT, NOME, DT_NASC, DT_BAIXA) "
                            "values (7, :p0, :p1, :p2, :p3)"),
             {Employee, nome, nascimento, baixa.isValid() ? QVariant(baixa) : QVariant(QMetaType(QMetaType::QDate))});
        empregado();
    }

    void empresa(const QString &colunas)
    {
        exec(QStringLiteral("update O_EMPRESA set %1 where COD_EMP = 7").arg(colunas));
        dm->OS_Empresas->close();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    }

    // The month's indices changed, and read again.
    void indices(const QString &colunas, const QVariantList &valores)
    {
        exec(QStringLiteral("update O_IM set %1 where ANO = %2 and MES = %3")
                 .arg(colunas)
                 .arg(e.mes_ini.year())
                 .arg(e.mes_ini.month()),
             valores);
        kx::payroll::AberturaMes(*dm, e).indices();
    }

    kx::payroll::EstadoCalculo e;
    kx::payroll::PassosCalculo passos;
    std::unique_ptr<kx::payroll::ExecucaoFolha> x;
};
