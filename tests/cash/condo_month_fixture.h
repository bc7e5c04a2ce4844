#pragma once

#include "tests/cash/condo_form_fixture.h"

#include "cash/CondominioMes.h"

#include <QMap>

// The condominium's months of January and February 2025, its units with
// their areas, budget items, typed lines and gas readings.
class CondoMonthTest : public CondominioFormTest
{
protected:
    using Lines = QMap<QString, double>;
    const kx::cash::MesCondominio Jan{QDate(2025, 1, 1), QDate(2025, 1, 31)};
    const kx::cash::MesCondominio Feb{QDate(2025, 2, 1), QDate(2025, 2, 28)};

    void apt(int id, const QString &numapt, double area, const QString &fracao = {})
    {
        unit(id, numapt, QStringLiteral("CONDOMINO ") + numapt, fracao);
        exec(QStringLiteral("update M_APARTAMENTO set METRAGEM = :p0 where ID = :p1"), {area, id + 1000});
    }

    void item(const kx::cash::MesCondominio &mes, const QString &code, const QString &text, const QString &option,
              double total, bool fixed, bool composes)
    {
        exec(QStringLiteral("insert into M_ORCAMENTO (ID, DATAL, COD_EMP, ITEM, DESCRICAO, OPCAOC, VALORT, FIXO, "
                            "COMPOEFR) values (gen_id(GEN_M_ORCAMENTO, 1), :p0, 8, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {mes.ultimo.startOfDay(), code, text, option, total, QString(fixed ? "S" : "N"), QString(composes ? "S" : "N")});
    }

    void line(const kx::cash::MesCondominio &mes, const QString &numapt, const QString &code, const QString &text,
              double value)
    {
        exec(QStringLiteral("insert into M_ORCA_MES (ID, DATAL, COD_EMP, NUMAPT, ITEM, DESCRICAO, VALOR) "
                            "values (gen_id(GEN_M_ORCA_MES, 1), :p0, 8, :p1, :p2, :p3, :p4)"),
             {mes.ultimo.startOfDay(), numapt, code, text, value});
    }

    void reading(const kx::cash::MesCondominio &mes, const QString &numapt, double value)
    {
        exec(QStringLiteral("insert into M_GAS_MES (ID, DATAL, COD_EMP, NUMAPT, VALOR) "
                            "values (gen_id(GEN_M_GAS_MES, 1), :p0, 8, :p1, :p2)"),
             {mes.ultimo.startOfDay(), numapt, value});
    }

    void params(double rate) { exec(QStringLiteral("update O_EMPRESA set TRF = :p0 where COD_EMP = 8"), {rate}); }

    kx::cash::CondominioMes month(const kx::cash::MesCondominio &mes, Database *db = nullptr, Transaction *tr = nullptr)
    {
        kx::cash::CondominioMes m(db ? db : dm->DB_Main, tr ? tr : dm->Tran_Main, Condo, mes, User);
        m.setEspera(3, 10);
        return m;
    }

    static kx::cash::CondominioMes::Pedido request(const QStringList &units, const QDate &due)
    {
        return {units, due, QDate(2025, 3, 3), QStringLiteral("3010001"), QStringLiteral("CAIXA"), 77};
    }

    kx::cash::CondominioMes::Resultado calculate(const QStringList &units, const QDate &due)
    {
        return month(Feb).calcula(request(units, due));
    }

    // The unit's lines of February by item.
    Lines lines(const QString &numapt)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select ITEM, VALOR from M_ORCA_MES where COD_EMP = 8 and NUMAPT = :n "
                                "and DATAL = '2025-02-28' order by ITEM"));
        q.setParam(QStringLiteral("n"), numapt);
        Lines out;
        for (q.open(); !q.eof(); q.next())
            out.insert(q.asString(QStringLiteral("ITEM")), q.asDouble(QStringLiteral("VALOR")));
        return out;
    }

    // The unit's open receivables' values, by due date.
    QList<double> open(const QString &numapt)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select VALOR from X_CPR where COD_EMP = 8 and NUMAPT = :n and COD_TIPO_LAN = 'R' "
                                "and DATA_PAGAMENTO is null order by VENCIMENTO"));
        q.setParam(QStringLiteral("n"), numapt);
        QList<double> out;
        for (q.open(); !q.eof(); q.next())
            out << q.asDouble(QStringLiteral("VALOR"));
        return out;
    }

    QStringList budget(const kx::cash::MesCondominio &mes)
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select ITEM from M_ORCAMENTO where COD_EMP = 8 and DATAL = :d order by ITEM"));
        q.setParam(QStringLiteral("d"), mes.ultimo.startOfDay());
        QStringList out;
        for (q.open(); !q.eof(); q.next())
            out << q.asString(QStringLiteral("ITEM"));
        return out;
    }

    double total(const kx::cash::MesCondominio &mes, const QString &code)
    {
        return scalar(QStringLiteral("select VALORT from M_ORCAMENTO where COD_EMP = 8 and DATAL = :p0 and ITEM = :p1"),
                      {mes.ultimo.startOfDay(), code})
            .toDouble();
    }
};
