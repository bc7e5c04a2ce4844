#pragma once

#include "backup/BackupIndividual.h"
#include "common/Win1252.h"
#include "tests/data/dm_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>

namespace individual_test {

inline const kx::backup::SecaoIndividual &secaoDe(const char *nome)
{
    const kx::backup::SecaoIndividual *s = kx::backup::secaoPorNome(QString::fromLatin1(nome));
    if (!s)
        throw std::logic_error(nome);
    return *s;
}

inline QString linhaDe(const kx::backup::SecaoIndividual &secao, const QVariantMap &valores)
{
    return kx::backup::escreveLinha(secao, [&](const QString &c) { return valores.value(c); }).texto;
}

inline QString linhaDe(const char *secao, const QVariantMap &valores)
{
    return linhaDe(secaoDe(secao), valores);
}

// A field as the file holds it: padded or cut, then its separating blank.
inline QString campo(const QString &v, int largura)
{
    return v.leftJustified(largura, QLatin1Char(' '), true) + QLatin1Char(' ');
}

// The first column (1-based) of a field of the section's row; 0 when absent.
inline int inicioDoCampo(const kx::backup::SecaoIndividual &s, const QString &coluna)
{
    int col = 1;
    for (const kx::backup::CampoSecao &c : s.campos) {
        if (c.coluna == coluna)
            return col;
        col += c.largura + 1;
    }
    return 0;
}

// The lines of the section whose header is exactly `nome`, up to its end line.
inline QStringList daSecao(const QStringList &arquivo, const QString &nome)
{
    const int i = arquivo.indexOf(nome);
    QStringList r;
    if (i < 0)
        return r;
    for (int j = i + 1; j < arquivo.size() && arquivo[j] != QLatin1String("*"); ++j)
        r << arquivo[j];
    return r;
}

// A file of the company sections of company 5 and the given sections.
inline QStringList arquivoCom(const QList<std::pair<QString, QStringList>> &secoes)
{
    QStringList l{kx::backup::cabecalhoSecao(kx::backup::secaoEmpresas(), QStringLiteral("5")),
                  kx::backup::escreveLinha(kx::backup::secaoEmpresas(), [](const QString &) { return QVariant(); }).texto, QStringLiteral("*"),
                  QStringLiteral("*")};
    for (const auto &[nome, linhas] : secoes)
        l << nome << linhas << QStringLiteral("*");
    return l;
}

inline QVariant dia(int a, int m, int d)
{
    return QDateTime(QDate(a, m, d), QTime(0, 0));
}

// A fixed-position line: each text at its position (from 1), blanks between.
using Posicoes = QList<std::pair<int, QString>>;

inline QString comTextos(const Posicoes &t)
{
    QString l;
    for (const auto &[p, x] : t) {
        if (l.size() < p - 1 + x.size())
            l = l.leftJustified(p - 1 + x.size(), QLatin1Char(' '));
        l.replace(p - 1, x.size(), x);
    }
    return l;
}

inline QStringList textos(const kx::test::ScriptedDialogs &d)
{
    QStringList r;
    for (const auto &s : d.shown())
        r << s.text;
    return r;
}

// Company 5 with two partners, the fiscal option.
class Individual : public DmTest
{
protected:
    void SetUp() override
    {
        DmTest::SetUp();
        openContext(5);
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', CIDADE = 'VITÓRIA', ESTADO = 'ES', "
                            "DATAF = '2020-02-29', SMPG = 1500, MASCARA = '9.9.9.99.999' where COD_EMP = 5"));
        socio(5, 1, QStringLiteral("JOÃO DA SILVA"), QStringLiteral("123.456.789-01"), QStringLiteral("123.45678.90-1"));
        socio(5, 2, QStringLiteral("MARIA SOUZA"), QStringLiteral("987.654.321-00"), QString());
        dm->OS_Empresas->refresh();
        DM = dm.get();
    }
    void TearDown() override
    {
        DM = nullptr;
        DmTest::TearDown();
    }

    void socio(int emp, int n, const QString &nome, const QString &cpf, const QString &nit)
    {
        exec(QStringLiteral("insert into O_SOCIOS (COD_EMP, COD_SOCIO, NOME_SOCIO, CARGO, CPF, INSC_INSS) "
                            "values (:p0, :p1, :p2, 'SÓCIO', :p3, :p4)"),
             {emp, n, nome, cpf, nit.isEmpty() ? QVariant() : QVariant(nit)});
    }

    QByteArray editor() const
    {
        QFile f(QDir(program.path()).filePath(QStringLiteral("Editor.txt")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString arquivo(const QString &nome, const QByteArray &bytes)
    {
        const QString p = QDir(program.path()).filePath(nome);
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return p;
    }

    // A backup file of these lines, Windows-1252 with CR LF.
    QString arquivoDe(const QString &nome, const QStringList &linhas)
    {
        return arquivo(nome, kx::win1252::encode(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // Rows of a select as "a|b|c", as another desk sees them committed.
    QStringList linhas(const QString &sql)
    {
        QStringList r;
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(sql);
        for (q.open(); !q.eof(); q.next()) {
            QStringList v;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QVariant x = q.value(i);
                v << (x.typeId() == QMetaType::QDateTime ? x.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"))
                                                         : x.toString().trimmed());
            }
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }

    QStringList socios(int emp)
    {
        QStringList r;
        auto desk = otherDesk();
        Query q(desk->database.get(), desk->transaction.get());
        q.setSql(QStringLiteral("select NOME_SOCIO, CPF from O_SOCIOS where COD_EMP = :e order by COD_SOCIO"));
        q.setParam(QStringLiteral("e"), emp);
        for (q.open(); !q.eof(); q.next())
            r << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        return r;
    }
};

} // namespace individual_test
