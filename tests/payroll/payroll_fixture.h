#pragma once

#include "common/Win1252.h"
#include "data/UDados.h"
#include "tests/data/dm_fixture.h"

#include <QFile>
#include <QMap>

// The data module on a database of the test's own, company 7 (a CNPJ,
// FPAS 515) current with user 3 and the parameters row, and a
// TABTXTI.TXT of the test's making in the program folder.
class PayrollTest : public DmTest
{
protected:
    static inline const QString Cnpj = QStringLiteral("11.222.333/0001-81");

    void SetUp() override
    {
        DmTest::SetUp();
        exec(QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, FPAS, EMAIL) "
                            "values (:p0, 'PADARIA SAO JOAO LTDA', :p1, '515', 'padaria@exemplo.com.br')"),
             {Company, Cnpj});
        exec(QStringLiteral("insert into O_USUARIO (COD_USUARIO, LOGON) values (:p0, 'MARIA')"), {User});
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL) values (1, 'ESCRITORIO MODELO')"));
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->open();
    }

    // Only what was committed, with the context datasets open again.
    void committedOnly()
    {
        onlyCommitted();
        openOn(dm->OS_Empresas, QStringLiteral("COD_EMP"), Company);
        openOn(dm->OS_Usuario, QStringLiteral("COD_USUARIO"), User);
        dm->OS_Variavel->open();
    }

    // The user's rights: the routines given.
    void rights(const QStringList &routines)
    {
        exec(QStringLiteral("delete from O_PERMISSOES"));
        for (const QString &r : routines)
            exec(QStringLiteral("insert into O_PERMISSOES (COD_USUARIO, COD_ROTINA) values (:p0, :p1)"), {User, r});
        dm->OS_Permissao->close();
        dm->OS_Permissao->setSelectSql(QStringLiteral("select * from O_PERMISSOES where cod_usuario = :u"));
        dm->OS_Permissao->setParam(QStringLiteral("u"), User);
        dm->OS_Permissao->open();
    }

    // One line of the payroll-item section, each value at its columns.
    static QString ptrdLine(const QMap<QString, QString> &values)
    {
        static const QMap<QString, std::pair<int, int>> cols = {
            {"codch", {1, 3}},    {"descricao", {5, 32}}, {"descr", {34, 40}},  {"rd", {42, 42}},
            {"perc", {46, 48}},   {"un", {50, 50}},       {"inss", {54, 54}},   {"ir", {58, 58}},
            {"fgts", {62, 62}},   {"FE13", {74, 74}},     {"MOV", {94, 94}},    {"GPROV", {116, 117}},
            {"RUBRICA", {122, 125}}, {"VERBAS_INFO", {127, 127}}};
        QString line(127, QLatin1Char(' '));
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            const auto [from, to] = cols.value(it.key());
            line.replace(from - 1, to - from + 1, it.value().leftJustified(to - from + 1, QLatin1Char(' '), true));
        }
        return line;
    }

    static QString item(const QString &codch, const QString &descricao, const QString &rd, const QString &gprov,
                        const QString &extra = {}, const QString &descr = {})
    {
        QMap<QString, QString> v = {{"codch", codch}, {"descricao", descricao},
                                    {"descr", descr.isEmpty() ? descricao.left(7) : descr},
                                    {"rd", rd}, {"un", "V"}, {"inss", "S"}, {"ir", "S"}, {"fgts", "S"},
                                    {"GPROV", gprov}, {"RUBRICA", extra}};
        return ptrdLine(v);
    }

    // A file carrying the items the opening looks for, and a few others.
    QStringList standardFile() const
    {
        return {QStringLiteral("P_Ptrd"),
                item("001", "SALARIO MENSAL", "R", "SM", "1000"),
                item("110", "HORAS EXTRAS 50%", "R", "HE", "1003"),
                item("113", "HORAS EXTRAS 100%", "R", "HE", "1003"),
                item("251", "DIFERENCA 13 SALARIO ARQ", "R", "OR", "5001", "DIF13SL"),
                item("314", "LICENCA REMUNERADA", "R", "LR", "1099"),
                item("316", "AFAST.ACID.TRABALHO", "R", "AA", ""),
                item("317", "AFAST.LICENCA", "R", "AO", ""),
                item("405", "AUXILIO CRECHE", "R", "AC", ""),
                item("916", "AFAST.LICENCA SEM REM", "D", "AB", ""),
                item("501", "INSS", "D", "IN", "9201"),
                QStringLiteral("*")};
    }

    void writeFile(const QStringList &lines) const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("TABTXTI.TXT")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(kx::win1252::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    QString tabtxti() const { return QDir(program.path()).filePath(QStringLiteral("TABTXTI.TXT")); }

    QString column(const QString &codch, const QString &col)
    {
        return scalar(QStringLiteral("select %1 from P_PTRD where CODCH = :p0").arg(col), {codch}).toString().trimmed();
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return scalar(sql, values).toInt();
    }

    void insertItem(const QString &codch, const QString &descricao, const QString &descr, const QString &rd,
                    const QString &gprov, const QString &extraCols = {}, const QString &extraVals = {})
    {
        exec(QStringLiteral("insert into P_PTRD (CODCH, DESCRICAO, DESCR, RD, GPROV%1) values (:p0, :p1, :p2, :p3, :p4%2)")
                 .arg(extraCols, extraVals),
             {codch, descricao, descr, rd, gprov});
    }

    void employee(const QString &mat, const QString &name, const QDate &admissao, const QVariant &demissao = {},
                  const QVariant &ativo = QStringLiteral("S"))
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, DEMISSAO, ATIVO) "
                            "values (:p0, :p1, :p2, :p3, :p4, :p5)"),
             {Company, mat, name, admissao, demissao.isValid() ? demissao : QVariant(QMetaType(QMetaType::QDate)),
              ativo});
    }

    // Another desk holding rows until it lets go: it runs the statement (an
    // update, or a select ... with lock) and does not commit.
    std::unique_ptr<kx::test::Desk> holdElsewhere(const QString &sql)
    {
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(sql);
        if (sql.trimmed().startsWith(QLatin1String("select"), Qt::CaseInsensitive))
            q.open();
        else
            q.exec();
        return desk;
    }
};
