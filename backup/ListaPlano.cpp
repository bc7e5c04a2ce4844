#include "backup/ListaPlano.h"

#include "common/DateRoutines.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

namespace kx::backup {

namespace {

// Columns from..ate (1-based) of the line; beyond its end, blanks.
QString colunasDaListagem(const QString &linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1).leftJustified(ate - de + 1);
}

bool vaziasNaListagem(const QString &linha, int de, int ate)
{
    return colunasDaListagem(linha, de, ate).trimmed().isEmpty();
}

} // namespace

ContaDaListagem contaDaListagem(const QString &linha)
{
    const QString n1 = colunasDaListagem(linha, 2, 2);
    const QString n2 = colunasDaListagem(linha, 4, 4);
    const QString n3 = colunasDaListagem(linha, 7, 7);
    const QString n4 = colunasDaListagem(linha, 9, 10);
    const QString n5 = colunasDaListagem(linha, 13, 15);
    auto titulo = [&](int de) { return colunasDaListagem(linha, de, de + 34).trimmed(); };
    if (vaziasNaListagem(linha, 3, 4))
        return {1, n1 + QStringLiteral(". . .  .   "), titulo(5)};
    if (vaziasNaListagem(linha, 5, 7))
        return {2, n1 + QLatin1Char('.') + n2 + QStringLiteral(". .  .   "), titulo(8)};
    if (vaziasNaListagem(linha, 8, 11))
        return {3, n1 + QLatin1Char('.') + n2 + QLatin1Char('.') + n3 + QStringLiteral(".  .   "), titulo(12)};
    if (vaziasNaListagem(linha, 11, 16))
        return {4, n1 + QLatin1Char('.') + n2 + QLatin1Char('.') + n3 + QLatin1Char('.') + n4 + QStringLiteral(".   "),
                titulo(17)};
    if (vaziasNaListagem(linha, 16, 22))
        return {5, n1 + QLatin1Char('.') + n2 + QLatin1Char('.') + n3 + QLatin1Char('.') + n4 + QLatin1Char('.') + n5,
                titulo(23)};
    return {};
}

void ImportacaoListagemPlano::importa(const QStringList &linhas)
{
    using kx::ui::dialogs;
    using kx::ui::MessageKind;
    m_naoReconhecidas.clear();
    auto gauge = [&](int v) {
        if (onGauge)
            onGauge(v);
    };
    const QVariant codigo = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    kx::data::reabre(m_dm.OS_Empresas, {QStringLiteral("SELECT * FROM O_Empresa\nWhere cod_emp = :emp"),
                                        {{QStringLiteral("emp"), codigo}}});
    gauge(0);
    Dataset *plano = m_dm.CS_Plano;
    kx::data::reabre(plano, {QStringLiteral("SELECT * FROM C_Plano where cod_emp = :emp\nORDER BY n_conta"),
                             {{QStringLiteral("emp"), codigo}}});
    bool segue = true;
    if (!plano->isEmpty()) {
        segue = dialogs().confirm(
            QStringLiteral("O arquivo Plano não está vazio. Deseja eliminar os registros para permitir a importação ? "));
        if (segue) {
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_LISTAGEM_PLANO"), [&] {
                while (!plano->isEmpty()) {
                    plano->first();
                    plano->remove();
                }
            });
            m_dm.Tran_Main->commitRetaining();
        }
    }
    if (segue) {
        QString reduzido;
        int n = 0;
        for (const QString &linha : linhas) {
            ++n;
            gauge(linhas.isEmpty() ? 0 : int(qint64(n) * 100 / linhas.size()));
            if (linha.trimmed().isEmpty())
                continue;
            const ContaDaListagem conta = contaDaListagem(linha);
            if (conta.grau == 0) {
                m_naoReconhecidas << linha;
                continue;
            }
            try {
                if (conta.grau == 1)
                    reduzido = conta.codigo.left(1) + QStringLiteral("000");
                if (conta.grau == 5) {
                    bool ok = false;
                    const int proximo = reduzido.trimmed().toInt(&ok) + 1;
                    if (!ok)
                        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(reduzido).toStdString());
                    reduzido = QString::number(proximo);
                }
                plano->append();
                plano->setValue(QStringLiteral("N_CONTA"), conta.codigo);
                plano->setValue(QStringLiteral("TITULO"), conta.titulo);
                plano->setValue(QStringLiteral("GRAU"), conta.grau);
                if (conta.grau == 5)
                    plano->setValue(QStringLiteral("REDUZ"), reduzido.trimmed());
                plano->post();
                m_dm.Tran_Main->commitRetaining();
            } catch (const std::runtime_error &) {
                if (plano->isOpen() && plano->state() == Dataset::State::Insert)
                    plano->cancel();
                dialogs().message(MessageKind::Error,
                                  QStringLiteral("Houve erro na gravação, favor verifique os dados\rLinha") + linha.trimmed());
            }
        }
        m_dm.Tran_Main->commitRetaining();
        plano->close();
        if (!m_naoReconhecidas.isEmpty())
            dialogs().message(MessageKind::Error,
                              QStringLiteral("Linhas fora do formato da listagem, não importadas:\r")
                                  + m_naoReconhecidas.join(QLatin1Char('\r')));
    }
    gauge(0);
    dialogs().message(MessageKind::Warning, QStringLiteral("Importaçao do PLANO Realizada com Sucesso"));
}

} // namespace kx::backup
