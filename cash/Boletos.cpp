#include "cash/Boletos.h"

#include "cash/CalculaBol.h"
#include "cash/CashList.h"
#include "cash/CashState.h"
#include "cash/XF_CAIXA.h"
#include "common/NumberFormat.h"
#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"

namespace kx::cash {

kx::data::ConsultaSql selecaoBoletos(PagadorBoleto pagador, int company, const QDate &inicio, const QDate &fim)
{
    QString table = QStringLiteral("F_cliente");
    QString on = QStringLiteral("X_CPR.cod_cliente = F_cliente.cod_cliente");
    QString order = QStringLiteral("ORDER BY X_CPR.vencimento");
    if (pagador == PagadorBoleto::Escritorio) {
        table = QStringLiteral("O_Empresa");
        on = QStringLiteral("X_CPR.cod_cliente = O_Empresa.cod_emp");
    } else if (pagador == PagadorBoleto::Condominio) {
        table = QStringLiteral("M_Apartamento");
        on = QStringLiteral("X_CPR.numapt = M_Apartamento.numapt");
        order = QStringLiteral("ORDER BY X_CPR.numapt");
    }
    QStringList lines{counterpartSelect(table), QStringLiteral("LEFT OUTER JOIN ") + table, QStringLiteral("ON ") + on,
                      QStringLiteral("WHERE X_CPR.cod_emp = :emp")};
    kx::data::ConsultaSql q;
    if (pagador == PagadorBoleto::Escritorio) {
        q.params.insert(QStringLiteral("emp"), COD_EMP_ESCRITORIO);
    } else {
        // Receivables without a payer of the company are not listed.
        lines << QStringLiteral("AND %1.cod_emp = :emp").arg(table);
        q.params.insert(QStringLiteral("emp"), company);
    }
    // Due dates are timestamps: the whole of the last day counts.
    lines << QStringLiteral("AND X_CPR.data_pagamento IS NULL") << QStringLiteral("AND X_CPR.vencimento >= :inicio")
          << QStringLiteral("AND X_CPR.vencimento < :fim") << QStringLiteral("AND X_CPR.cod_tipo_lan = 'R'") << order;
    q.params.insert(QStringLiteral("inicio"), inicio.startOfDay());
    q.params.insert(QStringLiteral("fim"), fim.addDays(1).startOfDay());
    q.sql = lines.join(QLatin1Char('\n'));
    return q;
}

namespace {

QString textOf(Dataset *ds, const char *column)
{
    return ds->isOpen() && ds->hasCurrentRow() ? ds->field(QLatin1String(column))->asString() : QString();
}

} // namespace

PagadorBoleto CaixaAberto::pagador()
{
    if (XF_CAIXA && XF_CAIXA->ModoEscritorio())
        return PagadorBoleto::Escritorio;
    if ((XF_CAIXA && XF_CAIXA->Tag() == 2) || textOf(DM->OS_Empresas, "MCONDO").trimmed() == QLatin1String("S"))
        return PagadorBoleto::Condominio;
    return PagadorBoleto::Cliente;
}

bool CaixaAberto::modoCondominio()
{
    return XF_CAIXA && XF_CAIXA->Tag() == 2 && !XF_CAIXA->ModoEscritorio();
}

int CaixaAberto::empresaDeTrabalho()
{
    Dataset *e = DM->OS_Empresas;
    return e->isOpen() && e->hasCurrentRow() ? e->value(QStringLiteral("COD_EMP")).toInt() : 0;
}

int CaixaAberto::empresaDoCaixa()
{
    return pagador() == PagadorBoleto::Escritorio ? COD_EMP_ESCRITORIO : empresaDeTrabalho();
}

void CaixaAberto::abreContas(const QString &codBanco)
{
    kx::data::reabre(DM->XS_CON, {QStringLiteral("select * from X_CON\nwhere cod_emp = :emp\nAND cod_banco = :banco\n"
                                                 "ORDER BY NUM_AGENCIA,NUM_CONTA"),
                                  {{QStringLiteral("emp"), empresaDoCaixa()}, {QStringLiteral("banco"), codBanco}}});
}

ContaBoleto CaixaAberto::contaAtual()
{
    ContaBoleto conta;
    conta.agencia = textOf(DM->XS_CON, "NUM_AGENCIA");
    conta.conta = textOf(DM->XS_CON, "NUM_CONTA");
    conta.dvConta = textOf(DM->XS_CON, "DV_CONTA");
    conta.carteira = textOf(DM->XS_CON, "CODIGOCARTEIRA");
    conta.cedente = textOf(DM->XS_CON, "COD_CEDENTE");
    return conta;
}

QDate ultimoDiaDoMes(const QDate &date)
{
    return QDate(date.year(), date.month(), 1).addMonths(1).addDays(-1);
}

QStringList lotesBoleto(int tamanho, int total)
{
    QStringList lotes;
    if (tamanho < 1)
        return lotes;
    const int largura = std::max(3, int(QString::number(total).size()));
    for (int primeiro = 1; primeiro <= total; primeiro += tamanho) {
        const int ultimo = std::min(primeiro + tamanho - 1, total);
        lotes << StrZero(QString::number(primeiro), largura) + QStringLiteral(" a ")
                     + StrZero(QString::number(ultimo), largura);
    }
    return lotes;
}

Lote loteDoTexto(const QString &texto)
{
    const QStringList bounds = texto.split(QStringLiteral(" a "));
    if (bounds.size() != 2)
        return {};
    bool ok1 = false;
    bool ok2 = false;
    Lote lote{bounds.at(0).toInt(&ok1), bounds.at(1).toInt(&ok2)};
    return ok1 && ok2 && lote.primeiro > 0 && lote.ultimo >= lote.primeiro ? lote : Lote{};
}

TransfereBoletos::TransfereBoletos(TDM &dm, QString estacao)
    : m_dm(dm)
    , m_estacao(std::move(estacao))
{
}

kx::data::ConsultaSql TransfereBoletos::slipsDaEstacao() const
{
    // The slips keep the receivables' list order.
    return {QStringLiteral("SELECT * FROM X_BOL\nWHERE ESTACAO = :estacao\nORDER BY ORDEM"),
            {{QStringLiteral("estacao"), m_estacao}}};
}

namespace {

// Text cut to its column; required columns take an empty text for none.
void poe(Dataset &bol, const char *column, const QString &text)
{
    Field *f = bol.field(QLatin1String(column));
    f->setValue(f->size() > 0 ? text.left(f->size()) : text);
}

void copia(Dataset &bol, Dataset &cpr, const char *column)
{
    poe(bol, column, cpr.field(QLatin1String(column))->asString());
}

} // namespace

QStringList TransfereBoletos::executa(Dataset &cpr, const QList<int> &posicoes, const CabecalhoBoleto &cab)
{
    Query clear(m_dm.DB_Main, m_dm.Tran_Main);
    clear.setSql(QStringLiteral("DELETE FROM X_BOL WHERE ESTACAO = :estacao"));
    clear.setParam(QStringLiteral("estacao"), m_estacao);
    clear.exec();

    Dataset bol(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("X_BOL"));
    bol.setTableName(QStringLiteral("X_BOL"));
    bol.setKeyFields({QStringLiteral("ESTACAO"), QStringLiteral("ORDEM")});
    kx::data::reabre(&bol, slipsDaEstacao());

    const std::unique_ptr<RegraBanco> regra = regraDoBanco(cab.codBanco, cab.conta);
    QStringList deixados;
    int posicao = 0;
    for (cpr.first(); !cpr.eof(); cpr.next()) {
        if (!posicoes.contains(++posicao))
            continue;
        const QString barras = cpr.field(QStringLiteral("LINHA_DIG"))->asString().trimmed();
        // A code left from another bank or account, or from an amount or
        // due date since changed, would send the payment elsewhere.
        const Recebivel r{cpr.field(QStringLiteral("ID_CPR"))->asLargeInt(),
                          cpr.field(QStringLiteral("VENCIMENTO"))->asDate(), cpr.field(QStringLiteral("VALOR"))->asDouble()};
        if (!regra || !codigoBarrasValido(barras) || regra->codigos(r, cab.conta, cab.codEmp).barras != barras) {
            deixados << QStringLiteral("Doc. %1, vencimento %2")
                            .arg(cpr.field(QStringLiteral("NUM_DOCUMENTO"))->asString().trimmed(),
                                 cpr.field(QStringLiteral("VENCIMENTO"))->asDate().toString(QStringLiteral("dd/MM/yyyy")));
            continue;
        }
        bol.append();
        bol.field(QStringLiteral("VENCIMENTO"))->setAsDate(cpr.field(QStringLiteral("VENCIMENTO"))->asDate());
        copia(bol, cpr, "NUM_DOCUMENTO");
        copia(bol, cpr, "NOSSO_NUM");
        poe(bol, "LINHA_DIG", barras);
        poe(bol, "COD_BANCO", cab.codBanco);
        poe(bol, "DV_BANCO", cab.dvBanco);
        poe(bol, "NUM_AGENCIA", StrZero(cab.conta.agencia, 4));
        poe(bol, "NUM_CONTA", cab.conta.conta);
        poe(bol, "DV_CONTA", cab.conta.dvConta);
        poe(bol, "CODIGOCARTEIRA", cab.conta.carteira);
        poe(bol, "ESPECIEDOCUMENTO", cab.especieDocumento);
        poe(bol, "ACEITE", cab.aceite);
        poe(bol, "CODIGOCEDENTE", cab.codigoCedente);
        const QDate emissao = cpr.field(QStringLiteral("EMISSAO"))->asDate();
        bol.field(QStringLiteral("EMISSAO"))->setValue(emissao.isValid() ? QVariant(emissao) : QVariant());
        bol.field(QStringLiteral("VALOR"))->setValue(cpr.field(QStringLiteral("VALOR"))->value());
        poe(bol, "COMENT1", cab.coment1);
        poe(bol, "COMENT2", cab.coment2);
        poe(bol, "SACADO", cab.sacado);
        poe(bol, "CPF_CNPJ_SAC", cab.cpfCnpjSac);
        for (const char *column : {"OBSREC", "RAZAO_SOCIAL", "CPF_CNPJ", "ENDERECO", "NUMERO", "COMPLEMENTO", "BAIRRO",
                                   "CIDADE", "ESTADO", "CEP", "COD_BARRA"})
            copia(bol, cpr, column);
        poe(bol, "LOCAL_PAG1", cab.localPag1);
        poe(bol, "LOCAL_PAG2", cab.localPag2);
        poe(bol, "ESTACAO", m_estacao);
        bol.field(QStringLiteral("ORDEM"))->setValue(posicao);
        bol.post();
    }
    return deixados;
}

} // namespace kx::cash
