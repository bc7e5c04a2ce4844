#include "backup/LancamentosDos.h"

#include "backup/ImportacaoDos.h"
#include "bookkeeping/Ledger.h"
#include "bookkeeping/MonthlyBalances.h"
#include "bookkeeping/Savepoint.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/Win1252.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

#include <QFile>
#include <QHash>
#include <QMap>

using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace kx::backup::dos {

LancamentoDos leLancamento(const QString &linha)
{
    LancamentoDos l;
    const QString debito = trecho(linha, 1, 15).trimmed();
    const QString credito = trecho(linha, 16, 15).trimmed();
    l.data = StrToDate((trecho(linha, 31, 2) + QLatin1Char('/') + trecho(linha, 34, 2) + QLatin1Char('/') + trecho(linha, 37, 4)).trimmed());
    // The amount ends two positions after the rightmost comma at 43-47.
    int virgula = 0;
    for (int p = 43; p <= 47; ++p)
        if (trecho(linha, p, 1) == QLatin1String(","))
            virgula = p;
    if (virgula > 0) {
        const QString texto = trecho(linha, 42, virgula + 3 - 42).trimmed();
        double v = 0;
        if (texto.contains(QLatin1Char('.')) || !TryStrToFloat(texto, v))
            throw EConvertError(QStringLiteral("'%1' não é um valor numérico válido").arg(texto).toStdString());
        l.valor = v;
    }
    l.historico = trecho(linha, 51, 201).trimmed().left(200);
    if (!credito.isEmpty()) {
        l.conta = credito;
        l.credito = true;
    } else {
        l.conta = debito;
    }
    return l;
}

bool ehFimDosLancamentos(const QString &linha)
{
    return linha.endsWith(QLatin1Char('*'));
}

int LancamentosDos::importa(const QString &arquivo)
{
    const std::optional<QStringList> linhas = linhasDoArquivo(arquivo);
    if (!linhas)
        return -1;
    const int empresa = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP")).toInt();
    QHash<int, int> ultimo;                     // year -> last number given
    QMap<int, kx::bookkeeping::TouchedMonths> tocados; // year -> accounts and months
    int gravados = 0;
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_LANCAMENTOS"), [&] {
        for (const QString &linha : *linhas) {
            if (ehFimDosLancamentos(linha))
                break;
            try {
                kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_DOS_LANCAMENTO"), [&] {
                    const LancamentoDos l = leLancamento(linha);
                    const kx::bookkeeping::Ledger ledger{m_dm.DB_Main, m_dm.Tran_Main, empresa, l.data.year()};
                    if (!ultimo.contains(ledger.year))
                        ultimo.insert(ledger.year, kx::bookkeeping::takeEntryNumbering(ledger));
                    const kx::bookkeeping::ChartAccount conta = kx::bookkeeping::findAccount(ledger, l.conta);
                    Query q(m_dm.DB_Main, m_dm.Tran_Main);
                    q.setSql(QStringLiteral(
                        "insert into C_LANCAMENTOS (ID, COD_EMP, COD_USUARIO, DATAL, LOTE, N_LANCE, HISTORICO, CPARTI, "
                        "N_CONTA, VR_DEBITO, VR_CREDITO, ID_PLANO) values (gen_id(GEN_C_LANCA, 1), :emp, :usu, :data, '   ', "
                        ":n, :hist, null, :conta, :deb, :cred, :plano)"));
                    q.setParam(QStringLiteral("emp"), empresa);
                    q.setParam(QStringLiteral("usu"), m_dm.OS_Usuario->value(QStringLiteral("COD_USUARIO")));
                    q.setParam(QStringLiteral("data"), QDateTime(l.data, QTime(0, 0)));
                    q.setParam(QStringLiteral("n"), ultimo.value(ledger.year) + 1);
                    q.setParam(QStringLiteral("hist"), l.historico.isEmpty() ? QVariant() : QVariant(l.historico));
                    q.setParam(QStringLiteral("conta"), l.conta.isEmpty() ? QVariant() : QVariant(l.conta));
                    const QVariant zero = l.conta.isEmpty() ? QVariant() : QVariant(0.0);
                    q.setParam(QStringLiteral("deb"), l.credito ? zero : (l.conta.isEmpty() ? QVariant() : l.valor));
                    q.setParam(QStringLiteral("cred"), l.credito ? l.valor : zero);
                    q.setParam(QStringLiteral("plano"), conta.found ? QVariant(conta.idPlano) : QVariant());
                    q.exec();
                    ultimo[ledger.year] += 1;
                    tocados[ledger.year].add(l.conta, l.data.month());
                    ++gravados;
                });
            } catch (const std::exception &) {
                dialogs().message(MessageKind::Error, QStringLiteral("Houve erro na gravação, favor verifique os dados\r")
                                                          + QStringLiteral("Linha") + linha.trimmed());
            }
        }
        for (auto it = tocados.cbegin(); it != tocados.cend(); ++it)
            kx::bookkeeping::MonthlyBalances({m_dm.DB_Main, m_dm.Tran_Main, empresa, it.key()}).recompute(it.value());
    });
    m_dm.Tran_Main->commitRetaining();
    return gravados;
}

} // namespace kx::backup::dos
