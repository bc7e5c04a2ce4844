#pragma once

#include "office/CalculoRecibo.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestPaths.h"
#include "updater/lookup/LookupImport.h"

// The office's receipts on company 7 in 2024, with the shipped INSS and IRRF
// tables, the payroll items of the withholdings and the accountant in the
// parameters row. The clock stands on 05/03/2024.
class ReciboTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        DM = dm.get();
        openContext();
        const auto shipped =
            kx::lookup::LookupDataFile::read(kx::test::sourceDir() + QStringLiteral("/updater/files/TabTxtD.txt"));
        for (const char *t : {"T_INSS", "T_IRRF", "T_IRRF_REDUCAO"})
            kx::lookup::replaceTable(dm->DB_Main, QLatin1String(t), shipped.sectionsOf(QLatin1String(t)));
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTADOR, CPF_CNPJ, CPF_CNPJ_CONTADOR, IINSS, "
                            "NUM_RECIBO, ENDERECO, NUMERO, BAIRRO, CIDADE, ESTADO, TELEFONES, EMAIL, NUM_CRC, ESTADO_CRC) "
                            "values (1, 'ESCRITORIO EXATO', 'ANTONIO CONTADOR', '11.222.333/0001-81', '123.456.789-09', "
                            "'120.12345.67-8', 7, 'RUA DO CONTADOR', '100', 'CENTRO', 'VITORIA', 'ES', '(27)3333-4444', "
                            "'exato@exato.com.br', '012345', 'ES')"));
        for (const auto &[codch, gprov] : {std::pair{"501", "IA"}, {"550", "IR"}, {"108", "PL"}, {"110", "AU"},
                                           {"113", "TA"}})
            exec(QStringLiteral("insert into P_PTRD (CODCH, GPROV, DESCRICAO) values (:p0, :p1, :p0)"),
                 {QLatin1String(codch), QLatin1String(gprov)});
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '22.333.444/0001-55', SMPG = 50, ENDERECO = 'AV BRASIL', "
                            "NUMERO = '10', BAIRRO = 'CENTRO', CIDADE = 'SERRA', ESTADO = 'ES' where COD_EMP = :p0"),
             {Company});
        for (int mes = 1; mes <= 12; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES, SM, VDIR) values (2024, :p0, 1412, 189.59)"), {mes});
        dm->OS_Empresas->refresh();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
    }

    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    static kx::office::PeriodoRecibo mes(const QString &cp)
    {
        return *kx::office::PeriodoRecibo::de(cp);
    }

    // A receipt of the page with one income line, INSS withheld.
    static kx::office::Recibo recibo(kx::office::PaginaRecibo pagina, double valor, const QString &nome,
                                     const QString &pis, bool frete = false)
    {
        kx::office::Recibo r;
        r.pagina = pagina;
        r.cp = QStringLiteral("03/2024");
        r.rendimentos[0] = kx::Money::of(valor);
        r.descontaInss = true;
        r.frete = frete;
        r.nome = nome;
        r.pisNit = pis;
        r.inscricao = QStringLiteral("123.456.789-09");
        return r;
    }

    // A person of the register.
    void pessoa(const char *mat, const char *nome, const char *pis, const QVariant &cat)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, PIS, CAT) "
                            "values (:p0, :p1, :p2, '2020-01-01', :p3, :p4)"),
             {Company, QLatin1String(mat), QLatin1String(nome), QLatin1String(pis), cat});
    }

    void linha(const char *mat, const char *codch, double valor, const QVariant &comp = {})
    {
        exec(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, COMP, DATAP, TIPO) "
                            "values (gen_id(GEN_P_PROVENTOS, 1), :p0, :p1, :p2, :p3, :p4, '2024-03-31', 'P')"),
             {Company, QLatin1String(mat), QLatin1String(codch), valor, comp});
    }

    // The person's lines of March 2024, "CODCH VALOR COMP|REFERENCIA", in code order.
    QStringList linhas(const QString &mat)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select CODCH, VALOR, COMP, REFERENCIA from P_PROVENTOS where COD_EMP = :e and MAT = :m "
                                "order by CODCH, COMP nulls first, VALOR"));
        q.setParam(QStringLiteral("e"), Company);
        q.setParam(QStringLiteral("m"), mat);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << QStringLiteral("%1 %2 %3|%4")
                     .arg(q.asString(QStringLiteral("CODCH")).trimmed())
                     .arg(q.asDouble(QStringLiteral("VALOR")), 0, 'f', 2)
                     .arg(q.asString(QStringLiteral("COMP")).trimmed(), q.asString(QStringLiteral("REFERENCIA")).trimmed());
        return l;
    }

    static double reais(kx::Money m) { return m.centavos(); }

    kx::test::ScriptedDialogs dialogos;
};
