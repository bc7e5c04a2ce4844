#pragma once

#include "fiscal/FU_XML.h"
#include "tests/support/TestPaths.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A file of tests/fixtures/fiscal/xml.
inline QString fixture(const char *nome)
{
    return (kx::test::fixturesDir() + QStringLiteral("/fiscal/xml/")) + QString::fromLatin1(nome);
}

// The XML form of March 2024 shown modally, acao run in its event loop; the
// form is closed when acao left it open.
inline void mostraFormXml(kx::test::ScriptedDialogs &dialogos, const std::function<void(TFF_XML *)> &acao)
{
    dialogos.form(QStringLiteral("TFF_XML"), [&](QDialog *d) {
        auto *f = qobject_cast<TFF_XML *>(d);
        ASSERT_NE(f, nullptr);
        acao(f);
        if (f->isVisible())
            f->btnFec->click();
    });
    TFF_XML form;
    form.setProperty("edtDataf", QStringLiteral("31/03/2024"));
    form.showModal();
}

// Company 7 (CNPJ 44.555.666/0001-72, São Paulo) with a folder for the
// files a test writes, and the rows of the fiscal tables as text.
class XmlTest : public FiscalTest
{
protected:
    void SetUp() override
    {
        FiscalTest::SetUp();
        exec(QStringLiteral("update O_EMPRESA set CPF_CNPJ = '44.555.666/0001-72' where COD_EMP = :p0"), {Company});
        dm->OS_Empresas->refresh();
    }

    QString grava(const QString &nome, const QByteArray &conteudo)
    {
        const QString arquivo = QDir(pasta.path()).filePath(nome);
        QFile f(arquivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return arquivo;
    }

    // The rows of a select as text, one per row, columns joined by "|".
    QStringList linhasDe(const QString &sql, const QVariantList &valores = {})
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(sql);
        for (int i = 0; i < valores.size(); ++i)
            q.setParam(QStringLiteral("p%1").arg(i), valores[i]);
        QStringList r;
        for (q.open(); !q.eof(); q.next()) {
            QStringList c;
            for (int i = 0; i < q.fieldCount(); ++i) {
                const QVariant v = q.value(i);
                c << (v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'f', 2)
                      : v.typeId() == QMetaType::QDateTime ? v.toDate().toString(QStringLiteral("dd/MM/yyyy"))
                                                            : v.toString().trimmed());
            }
            r << c.join(QLatin1Char('|'));
        }
        return r;
    }

    // The first row of a select read by a desk of its own, as whole numbers.
    static QList<int> naMesa(FirebirdServer &servidor, const QString &caminho, const QString &sql)
    {
        kx::test::Desk leitura(servidor.location(caminho), servidor.password());
        Query q(leitura.database.get(), leitura.transaction.get());
        q.setSql(sql);
        q.open();
        QList<int> r;
        for (int i = 0; !q.eof() && i < q.fieldCount(); ++i)
            r << q.value(i).toInt();
        return r;
    }

    // Runs acao while another desk holds the row of company 7.
    static void comEmpresaTravada(FirebirdServer &servidor, const QString &caminho, const std::function<void()> &acao)
    {
        kx::test::Desk outra(servidor.location(caminho), servidor.password());
        Query trava(outra.database.get(), outra.transaction.get());
        trava.setSql(QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = 7 with lock"));
        trava.open();
        ASSERT_FALSE(trava.eof());
        acao();
    }

    int contagem(const QString &tabela)
    {
        return scalar(QStringLiteral("select count(*) from %1 where COD_EMP = :p0").arg(tabela), {Company}).toInt();
    }

    QTemporaryDir pasta;
};
