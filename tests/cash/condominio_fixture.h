#pragma once

#include "tests/cash/registers_fixture.h"

#include "cash/CondominioRegras.h"

// The condominium (company 8) as the working company, with a few units,
// fractions and expense lines of its own.
class CondominioTest : public CashRegistersTest
{
protected:
    void SetUp() override
    {
        CashRegistersTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set ENDERECO = 'RUA DAS FLORES', NUMERO = '120', BAIRRO = 'CENTRO', "
                            "CIDADE = 'VITORIA', ESTADO = 'ES', CEP = '29000-000' where COD_EMP = 8"));
        openCompany(Condo);
    }

    // Ids above those the generator hands out to the units the forms create.
    void unit(int id, const QString &numapt, const QString &name, const QString &fracao = {}, int emp = Condo)
    {
        id += 1000;
        exec(QStringLiteral("insert into M_APARTAMENTO (ID, COD_EMP, NUMAPT, RAZAO_SOCIAL, COD_FRACAO) "
                            "values (:p0, :p1, :p2, :p3, :p4)"),
             {id, emp, numapt, name, fracao.isEmpty() ? QVariant() : QVariant(fracao)});
    }

    void fraction(const QString &code, const QString &text, double perc, int emp = Condo)
    {
        exec(QStringLiteral("insert into M_FRACAOIDEAL (COD_EMP, COD_FRACAO, DESCRICAO, PERC, QTD) "
                            "values (:p0, :p1, :p2, :p3, 0)"),
             {emp, code, text, perc});
    }

    void expense(const QString &fracao, const QString &code, const QString &text, double value)
    {
        exec(QStringLiteral("insert into M_RATEIO (COD_EMP, COD_FRACAO, COD_RATEIO, DESCRICAO, VALOR) "
                            "values (8, :p0, :p1, :p2, :p3)"),
             {fracao, code, text, value});
    }

    void receivable(int id, const QString &numapt, bool paid)
    {
        exec(QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_TIPO_LAN, NUMAPT, VALOR, VENCIMENTO, "
                            "DATA_PAGAMENTO) values (:p0, 8, 'R', :p1, 350.0, '2026-12-10', :p2)"),
             {id, numapt, paid ? QVariant(QDateTime(QDate(2026, 12, 9), QTime(0, 0))) : QVariant()});
    }

    // The unit numbers a select of the register finds, in order.
    QStringList numbers(const kx::data::ConsultaSql &q)
    {
        Query query(dm->DB_Main, dm->Tran_Main);
        query.setSql(q.sql);
        query.setParams(q.params);
        QStringList out;
        for (query.open(); !query.eof(); query.next())
            out << query.value(query.fieldIndex(QStringLiteral("NUMAPT"))).toString().trimmed();
        return out;
    }
};
