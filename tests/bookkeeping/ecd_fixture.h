#pragma once

#include "tests/bookkeeping/sped_fixture.h"

#include "bookkeeping/EcdFile.h"

using namespace kx::bookkeeping;

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// ACME in Vitória (ES) with its accountant and a signing partner; the chart
// and balance rows of the allocation fixture (year 2024).
class EcdTest : public SpedTest
{
protected:
    void SetUp() override
    {
        SpedTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set RAZAO_SOCIAL = 'ACME COMERCIO DE TECIDOS LTDA', "
                            "CPF_CNPJ = '11.222.333/0001-81', ESTADO = 'ES', CIDADE = 'VITORIA', "
                            "INSCRICAO_ESTADUAL = '082.123.45-6', INSCRICAO_MUNICIPAL = '12345', "
                            "RJUNTA = ' 32200012345 ' where COD_EMP = 7"));
        exec(QStringLiteral("insert into O_VARIAVEL (COD_USU, RAZAO_SOCIAL, CONTADOR, CPF_CNPJ_CONTADOR, QUALIFICACAO, "
                            "ESTADO_CRC, NUM_CRC, EMAIL, TELEFONES) values (1, 'ESCRITORIO', 'MARIA CONTADORA', "
                            "'123.456.789-09', 'Contador', 'ES', '1234', ' maria@contabil.com.br ', "
                            "'(27)99999-8888 (27)3333-4444')"));
        partner(1, QStringLiteral("JOSE NAO ASSINA"), QStringLiteral("529.982.247-25"), QStringLiteral("N"));
        partner(2, QStringLiteral("JOAO DA SILVA"), QStringLiteral("111.444.777-35"), QStringLiteral("S"));
        partner(3, QStringLiteral("ANA SEGUNDA"), QStringLiteral("390.533.447-05"), QStringLiteral("S"));
        const struct { const char *uf, *cidade, *cod; } munis[] = {
            {"ES", "VILA VELHA", "3205200"}, {"ES", "VITÓRIA", "3205309"}, {"SP", "SALTO GRANDE", "3545100"},
            {"SP", "SALTO", "3545209"}, {"SP", "SALTO DE PIRAPORA", "3545159"},
            {"SP", "SANTA BARBARA D'OESTE", "3545803"}, {"RJ", "SALTO", "9999999"}};
        for (const auto &m : munis)
            exec(QStringLiteral("insert into T_MUNI (UF, CIDADE, COD_MUNIR) values (:p0, :p1, :p2)"),
                 {QString::fromLatin1(m.uf), QString::fromUtf8(m.cidade), QString::fromLatin1(m.cod)});
        openCompany(Company);
    }

    void partner(int code, const QString &name, const QString &cpf, const QString &signs)
    {
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CPF, CARGO, ASSINA) "
                            "values (7, :p0, :p1, :p2, 'SOCIO ADMINISTRADOR', :p3)"),
             {code, name, cpf, signs});
    }

    void setCompany(const QString &column, const QVariant &value)
    {
        exec(QStringLiteral("update O_EMPRESA set %1 = :p0 where COD_EMP = 7").arg(column), {value});
        openCompany(Company);
    }

    static EcdInputs inputs(const QString &year = QStringLiteral("2019"))
    {
        EcdInputs in;
        in.periodStart = QStringLiteral("01/01/") + year;
        in.periodEnd = QStringLiteral("31/12/") + year;
        in.orderNumber = QStringLiteral("10");
        in.eCnpj = QStringLiteral("11.222.333/0001-81");
        in.startSituation = QStringLiteral("0");
        in.referentialChart = QStringLiteral("2");
        return in;
    }

    static EcdBookkeeping book(const QString &year = QStringLiteral("2019"))
    {
        EcdBookkeeping b;
        b.company = Company;
        b.year = year;
        b.highestGrade = QStringLiteral("5");
        b.highestGradeHeld = 5;
        return b;
    }

    // The completed file's lines, decoded; the error list in `errors`.
    QStringList write(EcdGeneration g, const EcdInputs &in, const EcdBookkeeping &b = book(),
                      QStringList *errors = nullptr, Dataset *accounts = nullptr, const EcdSections &sections = {})
    {
        EcdRun run(dm.get(), g, in, b, accounts);
        QStringList found;
        run.onError = [&found](const QString &line) { found << line; };
        run.write(sections);
        if (errors)
            *errors = found;
        QStringList lines = kx::win1252::decode(completed()).split(QStringLiteral("\r\n"));
        EXPECT_TRUE(lines.last().isEmpty()) << "the last line ends with CR LF too";
        lines.removeLast();
        return lines;
    }

    // A journal row of company 7.
    void entry(int number, const char *date, int lot, const char *origin, const char *account, double debit,
               double credit, const QString &history = QStringLiteral("VENDA A VISTA"))
    {
        exec(QStringLiteral("insert into C_LANCAMENTOS (ID, ID_PLANO, COD_EMP, N_LANCE, DATAL, N_CONTA, LOTED, LOTE, "
                            "HISTORICO, VR_DEBITO, VR_CREDITO) values (gen_id(GEN_C_LANCA, 1), 0, 7, :p0, :p1, "
                            ":p2, :p3, :p4, :p5, :p6, :p7)"),
             {number, QDateTime(QDate::fromString(QString::fromLatin1(date), QStringLiteral("dd/MM/yyyy")), QTime(0, 0)),
              QString::fromLatin1(account), lot, QString::fromLatin1(origin), history, debit, credit});
    }

    QByteArray completed() const { return readAll(QDir(program.path()).filePath(QStringLiteral("Editor2.txt"))); }
    QByteArray editorTxt() const { return readAll(QDir(program.path()).filePath(QStringLiteral("Editor.txt"))); }

    // The fields of the first line of the record, its code first.
    static QStringList record(const QStringList &lines, const QString &code, int nth = 0)
    {
        for (const QString &l : lines)
            if (l.startsWith(QLatin1Char('|') + code + QLatin1Char('|')) && nth-- == 0)
                return l.mid(1, l.size() - 2).split(QLatin1Char('|'));
        return {};
    }

    static int count(const QStringList &lines, const QString &code)
    {
        int n = 0;
        for (const QString &l : lines)
            n += l.startsWith(QLatin1Char('|') + code + QLatin1Char('|'));
        return n;
    }
};

