#include <gtest/gtest.h>
#include "tests/support/TestPaths.h"

#include "cash/ReciboBaixa.h"
#include "platform/sys/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

using kx::cash::ItemRecibo;
using kx::cash::ReciboBaixa;

namespace {

QByteArray readReceiptFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ReciboBaixa recibo(int itens, bool cabecalho)
{
    ReciboBaixa r;
    r.cabecalho = cabecalho;
    kx::cash::partesRecibo(r, false, {QStringLiteral("MERCEARIA BOA VISTA LTDA"), QStringLiteral("12.345.678/0001-95")},
                           {QStringLiteral("PADARIA SÃO JOÃO LTDA"), QStringLiteral("98.765.432/0001-10")});
    r.hoje = QDate(2024, 3, 5);
    for (int i = 1; i <= itens; ++i)
        r.itens.append({QStringLiteral("%1-%2").arg(1500 + i).arg(i), QDate(2024, 3, i), 1234.5 * i});
    r.valorPago = 0;
    for (const ItemRecibo &i : std::as_const(r.itens))
        r.valorPago += i.valor;
    return r;
}

} // namespace

// The receipt in Editor.txt byte for byte: one row and its ten empty item
// lines; twelve rows and none; a first row without counterpart and no head.
TEST(CashSettlementReceipt, GoldenFiles)
{
    QTemporaryDir program;
    kx::sys::setProgramFolder(program.path());
    const struct
    {
        ReciboBaixa recibo;
        const char *golden;
    } cases[] = {
        {recibo(1, true), "recibo_baixa_um.txt"},
        {recibo(12, true), "recibo_baixa_doze.txt"},
        {recibo(2, false), "recibo_baixa_sem_cabecalho.txt"},
    };
    for (const auto &c : cases) {
        kx::cash::gravaReciboBaixa(c.recibo);
        const QByteArray got = readReceiptFile(program.filePath(QStringLiteral("Editor.txt")));
        const QString golden = (kx::test::sourceDir() + QStringLiteral("/tests/fixtures/cash/")) + QLatin1String(c.golden);
        const QByteArray want = readReceiptFile(golden);
        if (got != want) {
            QFile out(golden + QStringLiteral(".actual"));
            if (out.open(QIODevice::WriteOnly))
                out.write(got);
        }
        EXPECT_EQ(got, want) << c.golden;
        for (const QByteArray &line : got.split('\n').mid(c.recibo.cabecalho ? 1 : 0))
            if (!line.isEmpty())
                EXPECT_EQ(line.size(), 95) << c.golden << ": " << line.toStdString();
    }
    kx::sys::setProgramFolder(QString());
}

// In the payables view the company is the one that pays.
TEST(CashSettlementReceipt, ThePayablesViewNamesTheCompanyAsPayer)
{
    ReciboBaixa r;
    kx::cash::partesRecibo(r, true, {QStringLiteral("FORNECEDOR"), QStringLiteral("1")},
                           {QStringLiteral("EMPRESA"), QStringLiteral("2")});
    EXPECT_EQ(r.fontePagadora.razaoSocial, QStringLiteral("EMPRESA"));
    EXPECT_EQ(r.favorecido.razaoSocial, QStringLiteral("FORNECEDOR"));
    kx::cash::partesRecibo(r, false, {QStringLiteral("CLIENTE"), QStringLiteral("1")},
                           {QStringLiteral("EMPRESA"), QStringLiteral("2")});
    EXPECT_EQ(r.fontePagadora.razaoSocial, QStringLiteral("CLIENTE"));
    EXPECT_EQ(r.favorecido.cpfCnpj, QStringLiteral("2"));
    EXPECT_EQ(kx::cash::linhaItemSelecionado({QStringLiteral("1501-1  "), QDate(2024, 3, 1), 1234567.891}),
              QStringLiteral("1501-1   01/03/2024   1.234.567,89"));
    EXPECT_EQ(kx::cash::valorRecibo(123456789012.34), QStringLiteral("123.456.789.01"));
}
