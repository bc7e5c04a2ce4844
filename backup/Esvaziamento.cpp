#include "backup/Esvaziamento.h"

#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/DocumentoFiscal.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"
#include "services/ServicoGravacao.h"

#include <QDateTime>

namespace kx::backup {

namespace {

enum class Exclusao { Linha, Entrada, Saida, Servico };

struct TabelaEsvaziada
{
    Dataset *TDM::*dataset;
    QString nome; // as the messages name it
    QString select; // :ini and :fim (:anoIni and :anoFim for the balances)
    Exclusao exclusao = Exclusao::Linha;
};

const QList<TabelaEsvaziada> &tabelasEsvaziadas()
{
    static const QList<TabelaEsvaziada> t{
        {&TDM::PS_Mov, QStringLiteral("P_MOVIMENTACAO"),
         QStringLiteral("select * from P_MOVIMENTACAO\nwhere datam >= :ini\nAND datam < :fim\n")},
        {&TDM::PS_Prov, QStringLiteral("P_PROVENTOS"),
         QStringLiteral("select * from P_PROVENTOS\nwhere datap >= :ini\nAND datap < :fim\n")},
        {&TDM::FS_Entrada, QStringLiteral("FS_ENTRADA"),
         QStringLiteral("SELECT * FROM F_Entrada\nwhere datae >= :ini\nAND datae < :fim\nORDER BY datae"), Exclusao::Entrada},
        {&TDM::FS_Saida, QStringLiteral("FS_SAIDA"),
         QStringLiteral("SELECT * FROM F_Saida\nwhere datas >= :ini\nAND datas < :fim\nORDER BY datas"), Exclusao::Saida},
        {&TDM::CS_LANCAR, QStringLiteral("C_LANCAMENTOS"),
         QStringLiteral("SELECT * FROM C_Lancamentos\nwhere datal >= :ini\nAND datal < :fim\nORDER BY datal,n_lance")},
        {&TDM::CS_PlanoAux, QStringLiteral("C_PLANOAUX"),
         QStringLiteral("SELECT * FROM C_PlanoAux\nwhere Ano >= :anoIni\nAND Ano <= :anoFim\nORDER BY ano, n_conta")},
        {&TDM::OS_Servico, QStringLiteral("O_SERVICO"),
         QStringLiteral("SELECT * FROM O_Servico\nwhere data >= :ini\nAND data < :fim\n"
                        "AND (TOM_PRE <> 'T' OR TOM_PRE IS NULL\n)\nORDER BY data"),
         Exclusao::Servico},
        {&TDM::XS_CPR, QStringLiteral("X_CPR"),
         QStringLiteral("SELECT X_CPR.*, F_cliente.cpf_cnpj, F_cliente.razao_social, F_cliente.endereco, "
                        "F_cliente.numero, F_cliente.complemento, F_cliente.bairro, F_cliente.cidade, "
                        "F_cliente.estado, F_cliente.cep FROM X_CPR\n"
                        "LEFT OUTER JOIN F_cliente\nON X_CPR.cod_cliente = F_cliente.cod_cliente\n"
                        "LEFT OUTER JOIN F_fornecedor\nON X_CPR.cod_fornecedor = F_fornecedor.cod_fornecedor\n"
                        "LEFT OUTER JOIN M_Apartamento\nON X_CPR.numapt = M_Apartamento.numapt\n"
                        "Where (X_CPR.vencimento >= :ini\nAND X_CPR.vencimento < :fim\n)\n"
                        "OR (X_CPR.data_pagamento >= :ini\nAND X_CPR.data_pagamento < :fim\n)\n"
                        "ORDER BY X_CPR.data_pagamento")},
    };
    return t;
}

// The detail lists of the document pages, emptied so that they follow no
// header while the headers go.
void esvaziaDetalhes(TDM &dm, const QList<Dataset *> &detalhes, const QString &chave)
{
    for (Dataset *d : detalhes)
        kx::data::reabre(d, {QStringLiteral("SELECT * FROM %1\nwhere %2 = 0").arg(d->tableName(), chave), {}});
}

} // namespace

PeriodoEsvaziamento periodoSugerido(const QDate &hoje)
{
    PeriodoEsvaziamento p;
    p.inicio = QDate(hoje.addDays(-20000).year(), 1, 1);
    const QDate base = QDate(hoje.year(), hoje.month(), 15).addDays(-3650);
    p.fim = base.addDays(-base.day());
    return p;
}

QDate fimMaisRecentePermitido(const QDate &hoje)
{
    return hoje.addYears(-5);
}

QString mensagemFimRecusado(const QDate &hoje)
{
    return QStringLiteral("Não será permitido excluir dados com datas até 5 anos.\rInforme uma data até ")
           + fimMaisRecentePermitido(hoje).toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(".");
}

QStringList opcoesEsvaziamento()
{
    return {QStringLiteral("Todas tabelas abaixo"),     QStringLiteral("Pessoal - Movimentação"),
            QStringLiteral("Pessoal - Proventos"),      QStringLiteral("Fiscal - Entradas"),
            QStringLiteral("Fiscal - Saidas"),          QStringLiteral("Contabil - Lançamentos"),
            QStringLiteral("Contabil - Plano Auxiliar"), QStringLiteral("Serviços"),
            QStringLiteral("Financeiro")};
}

void Esvaziamento::gauge(int valor)
{
    if (onGauge)
        onGauge(valor);
}

bool Esvaziamento::executa(int opcao, const QDate &inicio, const QDate &fim)
{
    if (!inicio.isValid() || !fim.isValid() || opcao < 0 || opcao > 8)
        return false;
    if (fim > fimMaisRecentePermitido(kx::clock::today())) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Warning, mensagemFimRecusado(kx::clock::today()));
        return false;
    }
    for (int item = 1; item <= 8; ++item)
        if ((opcao == 0 || opcao == item) && !esvazia(item, inicio, fim))
            return false;
    return true;
}

bool Esvaziamento::esvazia(int item, const QDate &inicio, const QDate &fim)
{
    using kx::ui::dialogs;
    const TabelaEsvaziada &t = tabelasEsvaziadas().at(item - 1);
    Dataset *ds = m_dm.*t.dataset;

    gauge(0);
    if (t.exclusao == Exclusao::Entrada)
        esvaziaDetalhes(m_dm, {m_dm.FS_Entrada_Sitr, m_dm.FS_Entrada_Dupl, m_dm.FS_Entrada_Produtos},
                        QStringLiteral("ID_ENTRADA"));
    else if (t.exclusao == Exclusao::Saida)
        esvaziaDetalhes(m_dm, {m_dm.FS_Saida_Sitr, m_dm.FS_Saida_Fatu, m_dm.FS_Saida_Produtos}, QStringLiteral("ID_SAIDA"));
    else if (t.exclusao == Exclusao::Servico)
        esvaziaDetalhes(m_dm, {m_dm.OS_Servico_Fatu}, QStringLiteral("ID_SERVICO"));
    if (ds == m_dm.CS_LANCAR)
        m_dm.CS_LANCA->close();

    // A balance row holds a whole year: only years that end by the end date go.
    const int anoFim = fim == QDate(fim.year(), 12, 31) ? fim.year() : fim.year() - 1;
    const QVariantMap valores{{QStringLiteral("ini"), QDateTime(inicio, QTime(0, 0))},
                              {QStringLiteral("fim"), QDateTime(fim.addDays(1), QTime(0, 0))},
                              {QStringLiteral("anoIni"), inicio.year()},
                              {QStringLiteral("anoFim"), anoFim}};
    QVariantMap params;
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        if (t.select.contains(QLatin1Char(':') + it.key() + QLatin1Char('\n')))
            params.insert(it.key(), it.value());
    kx::data::reabre(ds, {t.select, params});
    const int total = ds->recordCount();
    ds->first();

    if (total == 0) {
        dialogs().message(kx::ui::MessageKind::Warning,
                          QStringLiteral("Não existe registro p/ tabela ") + t.nome + QStringLiteral(" p/ ser esvaziada !!!"));
        gauge(0);
        return true;
    }
    if (!dialogs().confirm(QStringLiteral("O tabela ") + t.nome
                           + QStringLiteral(" não está vazia. Deseja eliminar os registros ? "))) {
        gauge(0);
        return true;
    }

    int feitos = 0;
    auto avanca = [&](int n) {
        feitos = n;
        gauge(int(qint64(feitos) * 100 / total));
    };
    try {
        if (t.exclusao == Exclusao::Entrada || t.exclusao == Exclusao::Saida) {
            kx::fiscal::excluiDocumentosListados(
                m_dm, t.exclusao == Exclusao::Entrada ? kx::fiscal::Lado::Entrada : kx::fiscal::Lado::Saida, ds, avanca);
        } else {
            m_dm.holdLog();
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_ESVAZIA"), [&] {
                int n = 0;
                while (!ds->isEmpty()) {
                    ds->first();
                    if (t.exclusao == Exclusao::Servico)
                        kx::services::excluiItensEParcelas(m_dm, ds->value(QStringLiteral("ID_SERVICO")));
                    ds->remove();
                    avanca(++n);
                }
                // A log line that can't be written undoes the table.
                m_dm.writeHeldLog();
            });
            m_dm.Tran_Main->commitRetaining();
        }
    } catch (const DbError &e) {
        m_dm.dropHeldLog();
        if (ds->isOpen())
            ds->refresh();
        gauge(0);
        dialogs().message(kx::ui::MessageKind::Error, QStringLiteral("A tabela ") + t.nome
                                                          + QStringLiteral(" não foi esvaziada; nada dela foi excluído.\r")
                                                          + e.message());
        return false;
    }
    dialogs().message(kx::ui::MessageKind::Warning,
                      QStringLiteral("tabela ") + t.nome + QStringLiteral(" esvaziada com sucesso !!!"));
    gauge(0);
    return true;
}

} // namespace kx::backup
