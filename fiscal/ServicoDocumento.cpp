#include "fiscal/ServicoDocumento.h"

#include "common/NumberFormat.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/RegrasLancamento.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"

#include <QDateTime>

namespace kx::fiscal {

namespace {

// Two desks saving documents of one company take turns: this many tries,
// this far apart, before the other desk is said to be saving.
constexpr int TentativasTrava = 3;
constexpr int EsperaTravaMs = 150;

// The invoice was stored before: carries its date out of the savepoint.
struct Repetido
{
    QDate data;
};

bool vazio(const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return true;
    return v.typeId() == QMetaType::QString && v.toString().trimmed().isEmpty();
}

bool numerico(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

bool data(const QVariant &v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

QString texto(const QVariantMap &m, const QString &coluna)
{
    return m.value(coluna).toString().trimmed();
}

ResultadoGravacao recusa(const QString &mensagem, CampoDocumento campo, bool erro = false)
{
    return {ResultadoGravacao::Situacao::Recusado, mensagem, campo, erro};
}

} // namespace

ServicoDocumento::ServicoDocumento(TDM &dm, Lado lado)
    : m_dm(dm)
    , m_lado(lado)
{
}

void ServicoDocumento::inicia(const QVariantMap &original)
{
    m_original = original;
}

Dataset *ServicoDocumento::cabecalho() const
{
    return m_lado == Lado::Entrada ? m_dm.FS_Entrada : m_dm.FS_Saida;
}

Dataset *ServicoDocumento::linhas() const
{
    return m_lado == Lado::Entrada ? m_dm.FS_Entrada_Sitr : m_dm.FS_Saida_Sitr;
}

bool ServicoDocumento::mesmoValor(const QVariant &a, const QVariant &b)
{
    const bool va = vazio(a), vb = vazio(b);
    if (numerico(a) || numerico(b))
        return RoundHalfEven(va ? 0 : a.toDouble()) == RoundHalfEven(vb ? 0 : b.toDouble());
    if (va || vb)
        return va == vb;
    if (data(a) || data(b))
        return a.toDate() == b.toDate();
    return a.toString().trimmed() == b.toString().trimmed();
}

QVariantMap ServicoDocumento::linhaAtual(Dataset *ds)
{
    QVariantMap r;
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return r;
    for (int i = 0; i < ds->fieldCount(); ++i)
        r.insert(ds->fieldAt(i)->fieldName().toUpper(), ds->fieldAt(i)->value());
    return r;
}

QString ServicoDocumento::nomeDoCampo(const QString &coluna)
{
    static const QHash<QString, QString> nomes = {
        {QStringLiteral("ENF"), QStringLiteral("Espécie")},
        {QStringLiteral("SNF"), QStringLiteral("Série")},
        {QStringLiteral("SSNF"), QStringLiteral("Sub-série")},
        {QStringLiteral("NNF"), QStringLiteral("Número NF")},
        {QStringLiteral("NNFF"), QStringLiteral("NF Fim")},
        {QStringLiteral("DATAE"), QStringLiteral("Data Entrada")},
        {QStringLiteral("DATAS"), QStringLiteral("Data Saída")},
        {QStringLiteral("DATAD"), QStringLiteral("Data Emissão")},
        {QStringLiteral("COD_FOR"), QStringLiteral("Fornecedor")},
        {QStringLiteral("COD_CLI"), QStringLiteral("Cliente")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
        {QStringLiteral("VALORC"), QStringLiteral("Valor Contábil")},
        {QStringLiteral("OBS"), QStringLiteral("Obs")},
        {QStringLiteral("BCIPI"), QStringLiteral("Base do IPI")},
        {QStringLiteral("ICIPI"), QStringLiteral("Imposto do IPI")},
        {QStringLiteral("IDIPI"), QStringLiteral("Imposto do IPI")},
        {QStringLiteral("ISIPI"), QStringLiteral("Isentas do IPI")},
        {QStringLiteral("OUIPI"), QStringLiteral("Outras do IPI")},
        {QStringLiteral("CIF_FOB"), QStringLiteral("Mod.do Frete")},
        {QStringLiteral("COD_CCUSTO"), QStringLiteral("Centro de Custo")},
        {QStringLiteral("BCIMP"), QStringLiteral("Base de Cálculo")},
        {QStringLiteral("COD_IR"), QStringLiteral("Imposto Federal")},
        {QStringLiteral("ORDEMINI"), QStringLiteral("Ordem Dia(Inicio)")},
        {QStringLiteral("ORDEMFIM"), QStringLiteral("Ordem Dia(Fim)")},
        {QStringLiteral("CRO"), QStringLiteral("CRO")},
        {QStringLiteral("CNPJ_RD"), QStringLiteral("CNPJ/CPF da NF que acoberta a carga")},
        {QStringLiteral("IE_RD"), QStringLiteral("IE da NF que acoberta a carga")},
        {QStringLiteral("UF_RD"), QStringLiteral("UF da NF que acoberta a carga")},
        {QStringLiteral("DATAE_AC"), QStringLiteral("Emissão da NF que acoberta a carga")},
        {QStringLiteral("ENF_AC"), QStringLiteral("Espécie da NF que acoberta a carga")},
        {QStringLiteral("SNF_AC"), QStringLiteral("Série da NF que acoberta a carga")},
        {QStringLiteral("NNF_AC"), QStringLiteral("Número da NF que acoberta a carga")},
        {QStringLiteral("VALORC_AC"), QStringLiteral("Valor da NF que acoberta a carga")},
    };
    return nomes.value(coluna.toUpper(), coluna);
}

QStringList ServicoDocumento::alterados(const QVariantMap &digitado) const
{
    QStringList r;
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
        if (m_original.isEmpty() || !mesmoValor(it.value(), m_original.value(it.key())))
            r << it.key();
    return r;
}

void ServicoDocumento::gravaCabecalhoNovo(const QVariantMap &digitado)
{
    Dataset *cab = cabecalho();
    if (cab->state() == Dataset::State::Browse)
        cab->edit();
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it)
        cab->setValue(it.key(), it.value());
    cab->post();
}

QVariant ServicoDocumento::repetido(const QVariantMap &digitado, const QVariant &id) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    QString sql = QStringLiteral("select first 1 %1 from %2 where COD_EMP = :emp and NNF = :nnf and ENF = :enf "
                                 "and SNF = :snf and %3 <> :id")
                      .arg(t.data, t.cabecalho, t.chave);
    QVariantMap p{{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                  {QStringLiteral("nnf"), texto(digitado, QStringLiteral("NNF"))},
                  {QStringLiteral("enf"), texto(digitado, QStringLiteral("ENF"))},
                  {QStringLiteral("snf"), texto(digitado, QStringLiteral("SNF"))},
                  {QStringLiteral("id"), id}};
    // An entry is the supplier's invoice: another supplier's of the same number is another document.
    if (m_lado == Lado::Entrada) {
        sql += QStringLiteral(" and COD_FOR = :part");
        p.insert(QStringLiteral("part"), digitado.value(t.participante));
    }
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(sql);
    q.setParams(p);
    q.open();
    if (q.eof())
        return {};
    // A document stored without a date still counts.
    return q.value(0).isNull() ? QVariant(QDate()) : q.value(0);
}

QString ServicoDocumento::conferelinhas(double valorc, const QVariant &id) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    const bool entrada = m_lado == Lado::Entrada;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select l.CF, l.VAP, (select count(*) from T_CFOP c where c.COD_CFOP = l.CF) "
                            "from %1 l where l.%2 = :id order by l.ID")
                 .arg(t.filhos.first(), t.chave));
    q.setParam(QStringLiteral("id"), id);
    double soma = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QString cf = q.value(0).toString().trimmed();
        // Lines without a CFOP are dropped by the save; they count for nothing.
        if (cf.isEmpty())
            continue;
        const double vap = q.value(1).toDouble();
        if (vap < 0)
            return MsgValorNegativo;
        if (!cfopValido(cf, entrada))
            return MsgCfopInvalido;
        if (q.value(2).toInt() == 0)
            return MsgCfopInexistente.arg(cf);
        soma += vap;
    }
    return mensagemDiferenca(valorc, soma);
}

QString ServicoDocumento::confereItens(const QVariant &id) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select ITEM, QTD, VALOR from %1 where %2 = :id order by ITEM").arg(t.filhos.at(2), t.chave));
    q.setParam(QStringLiteral("id"), id);
    for (q.open(); !q.eof(); q.next()) {
        if (q.value(0).isNull())
            break;
        if (q.value(1).isNull())
            return MsgQuantidade;
        if (q.value(2).isNull())
            return MsgValorUnitario;
    }
    return {};
}

QStringList ServicoDocumento::alteradosPorOutro(const QVariantMap &digitado, const QVariant &id) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select * from %1 where %2 = :id").arg(t.cabecalho, t.chave));
    q.setParam(QStringLiteral("id"), id);
    q.open();
    QStringList nomes;
    if (q.eof())
        return nomes;
    for (auto it = digitado.cbegin(); it != digitado.cend(); ++it) {
        const QString nome = nomeDoCampo(it.key());
        if (!mesmoValor(q.value(it.key()), m_original.value(it.key())) && !nomes.contains(nome))
            nomes << nome;
    }
    return nomes;
}

ResultadoGravacao ServicoDocumento::confereIdentificacao(const QVariantMap &digitado) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    Dataset *cab = cabecalho();
    if (texto(digitado, QStringLiteral("NNF")).isEmpty() || !cab->isOpen() || !cab->hasCurrentRow()
        || cab->value(t.chave).isNull())
        return recusa(MsgNfObrigatorio, CampoDocumento::Numero);
    if (texto(digitado, QStringLiteral("ENF")).isEmpty())
        return recusa(MsgSerieObrigatoria, CampoDocumento::Serie);
    if (m_lado == Lado::Entrada && digitado.value(t.participante).toLongLong() <= 0)
        return recusa(MsgSemFornecedor, CampoDocumento::Participante);
    return {};
}

ResultadoGravacao ServicoDocumento::salva(const QVariantMap &digitado, const Opcoes &opcoes)
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    const bool entrada = m_lado == Lado::Entrada;
    Dataset *cab = cabecalho();
    const ResultadoGravacao identificacao = confereIdentificacao(digitado);
    if (!identificacao.salvo())
        return identificacao;
    if (vazio(digitado.value(t.data)))
        return recusa(MsgDiaObrigatorio, CampoDocumento::Data);
    const double valorc = digitado.value(QStringLiteral("VALORC")).toDouble();
    if (valorc < 0)
        return recusa(MsgValorNegativo, CampoDocumento::Valor);
    const QVariant id = cab->value(t.chave);

    try {
        // What the page still holds unposted belongs to the document checked below.
        linhas()->checkBrowseMode();
        if (opcoes.itens)
            (entrada ? m_dm.FS_Entrada_Produtos : m_dm.FS_Saida_Produtos)->checkBrowseMode();
        Dataset *parcelas = entrada ? m_dm.FS_Entrada_Dupl : m_dm.FS_Saida_Fatu;
        if (opcoes.parcelas)
            parcelas->checkBrowseMode();
        else
            parcelas->cancel();
        if (entrada && opcoes.bens && m_dm.FS_Entrada_Bem->isOpen())
            m_dm.FS_Entrada_Bem->checkBrowseMode();
    } catch (const DbError &e) {
        return {ResultadoGravacao::Situacao::Falha, e.message(), CampoDocumento::Nenhum, true};
    }
    if (opcoes.itens) {
        const QString falta = confereItens(id);
        if (!falta.isEmpty())
            return recusa(falta, CampoDocumento::Itens, true);
    }
    const QString linhasErradas = conferelinhas(valorc, id);
    if (!linhasErradas.isEmpty())
        return recusa(linhasErradas, CampoDocumento::Linhas);

    try {
        kx::data::inSavepointRetried(
            m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("SALVA_DOCUMENTO"), TentativasTrava, EsperaTravaMs, [&] {
                // Held until the commit: a desk recording the same invoice at
                // the same moment waits, then finds this one stored.
                travaEmpresa(m_dm);
                const QVariant anterior = repetido(digitado, id);
                if (anterior.isValid())
                    throw Repetido{anterior.toDate()};
                const QStringList colunas = alterados(digitado);
                if (!colunas.isEmpty()) {
                    if (cab->state() == Dataset::State::Browse)
                        cab->edit();
                    for (const QString &c : colunas)
                        cab->setValue(c, digitado.value(c));
                }
                cab->checkBrowseMode();
                Query sem(m_dm.DB_Main, m_dm.Tran_Main);
                sem.setSql(QStringLiteral("delete from %1 where %2 = :id and (CF is null or trim(CF) = '')")
                               .arg(t.filhos.first(), t.chave));
                sem.setParam(QStringLiteral("id"), id);
                sem.exec();
            });
        m_dm.Tran_Main->commitRetaining();
    } catch (const Repetido &r) {
        return recusa((entrada ? MsgEntradaRepetida : MsgSaidaRepetida)
                          .arg(r.data.isValid() ? r.data.toString(QStringLiteral("dd/MM/yyyy")) : QStringLiteral("?")),
                      CampoDocumento::Numero);
    } catch (const RecordConflict &e) {
        QString mensagem = e.message();
        if (e.kind() == RecordConflict::Kind::Changed) {
            const QStringList outros = alteradosPorOutro(digitado, id);
            if (!outros.isEmpty())
                mensagem += QLatin1Char('\n') + MsgCamposAlterados.arg(outros.join(QStringLiteral(", ")));
            // The next save writes this desk's changes over the row as it is
            // now, knowingly; the other desk's other changes stay.
            cab->cancel();
            cab->refresh();
        }
        return {ResultadoGravacao::Situacao::Conflito, mensagem, CampoDocumento::Nenhum, true};
    } catch (const DbError &e) {
        if (e.isLockConflict())
            return recusa(MsgDocumentoEmUso, CampoDocumento::Nenhum, true);
        // The savepoint took the writes back: the lists show the rows as stored.
        if (cab->state() == Dataset::State::Browse)
            cab->refresh();
        linhas()->refresh();
        return {ResultadoGravacao::Situacao::Falha, e.message(), CampoDocumento::Nenhum, true};
    }
    return {};
}

} // namespace kx::fiscal
