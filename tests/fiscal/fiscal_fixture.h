#pragma once

#include "data/UDados.h"
#include "fiscal/FU_FISCAL.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/FirebirdServer.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

// A whole file; empty when it cannot be read.
inline QByteArray leArquivo(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The data module on a database of the test's own, company 7 keeping ICMS
// books, the parameters row open and the monthly indices of early 2024.
class FiscalTest : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext();
        exec(QStringLiteral("update O_EMPRESA set MICMS = 'S', ESTADO = 'SP' where COD_EMP = :p0"), {Company});
        dm->OS_Empresas->refresh();
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITÓRIO MODELO')"));
        dm->OS_Variavel->open();
        for (int mes = 1; mes <= 12; ++mes)
            exec(QStringLiteral("insert into O_IM (ANO, MES) values (2024, :p0)"), {mes});
    }

    void TearDown() override
    {
        kx::sys::setProgramFolder(QString());
        DmTest::TearDown();
    }

    // What was left uncommitted is dropped, and with it the open datasets:
    // the company, the user and the parameters row are opened again.
    void soOConfirmado()
    {
        onlyCommitted();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->close();
        dm->OS_Variavel->open();
    }

    // A company switch (MIPI, MPROD, MCIAP, MICMS...) as the form reads it.
    void chave(const QString &coluna, const QString &valor)
    {
        exec(QStringLiteral("update O_EMPRESA set %1 = :p0 where COD_EMP = :p1").arg(coluna), {valor, Company});
        dm->OS_Empresas->refresh();
    }

    // An entry (or exit) document with one line and one instalment; its id.
    int documento(bool entrada, const QDate &data, const QString &nnf, double valor, int empresa = Company)
    {
        const int id = scalar(entrada ? QStringLiteral("select gen_id(GEN_F_ENTRADA, 1) from RDB$DATABASE")
                                      : QStringLiteral("select gen_id(GEN_F_SAIDA, 1) from RDB$DATABASE"))
                           .toInt();
        if (entrada) {
            exec(QStringLiteral("insert into F_ENTRADA (COD_EMP, ID_ENTRADA, DATAE, ENF, SNF, NNF, VALORC) "
                                "values (:p0, :p1, :p2, 'NF', '1', :p3, :p4)"),
                 {empresa, id, QDateTime(data, QTime(0, 0)), nnf, valor});
            exec(QStringLiteral("insert into F_ENTRADA_SITR (COD_EMP, ID, ID_ENTRADA, ST, CF, VAP) "
                                "values (:p0, gen_id(GEN_F_ENTRADA_SITR, 1), :p1, '1700', '1.102', :p2)"),
                 {empresa, id, valor});
            exec(QStringLiteral("insert into F_ENTRADA_DUPL (COD_EMP, ID, ID_ENTRADA, DUP, VALOR) "
                                "values (:p0, gen_id(GEN_F_ENTRADA_DUPL, 1), :p1, :p2, :p3)"),
                 {empresa, id, nnf + QStringLiteral("-1"), valor});
        } else {
            exec(QStringLiteral("insert into F_SAIDA (COD_EMP, ID_SAIDA, DATAS, ENF, SNF, NNF, VALORC) "
                                "values (:p0, :p1, :p2, 'NF', '1', :p3, :p4)"),
                 {empresa, id, QDateTime(data, QTime(0, 0)), nnf, valor});
            exec(QStringLiteral("insert into F_SAIDA_SITR (COD_EMP, ID, ID_SAIDA, ST, CF, VAP) "
                                "values (:p0, gen_id(GEN_F_SAIDA_SITR, 1), :p1, '1700', '5.102', :p2)"),
                 {empresa, id, valor});
        }
        return id;
    }

    // The values of a column of an open dataset, walked from its first row.
    static QStringList coluna(Dataset *ds, const QString &nome)
    {
        QStringList r;
        for (ds->first(); !ds->eof(); ds->next())
            r << ds->field(nome)->asString().trimmed();
        ds->first();
        return r;
    }

    // The test's database copied onto a private office server, the test's own
    // data module let go: path is the copy's place on the server.
    bool noServidor(FirebirdServer &server, QString &path)
    {
        if (!server.start()) {
            ADD_FAILURE() << server.errorString().toStdString();
            return false;
        }
        path = server.dataDir() + QStringLiteral("/kordex.gdb");
        dm.reset();
        return QFile::copy(db.path(), path);
    }

    // A desk's data module on the office server, on the company and the user.
    static std::unique_ptr<TDM> mesa(FirebirdServer &server, const QString &path)
    {
        return deskModule(server, path);
    }

    // Shows a form of type F with the tag given, runs acao on it once its
    // window has the focus, and closes it when acao left it open.
    template <class F>
    void mostra(int tag, const std::function<void(F *)> &acao)
    {
        dialogos.mostra<F>(tag, acao);
    }

    kx::test::ScriptedDialogs dialogos;
};
