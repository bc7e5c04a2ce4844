#include "fiscal/DocumentoFiscal.h"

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

void executaDocumento(TDM &dm, const QString &sql, const QVariantMap &params)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(sql);
    q.setParams(params);
    q.exec();
}

QVariant empresa(TDM &dm)
{
    return dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

} // namespace

const TabelasDocumento &tabelasDocumento(Lado lado)
{
    static const TabelasDocumento entrada{
        QStringLiteral("F_ENTRADA"), QStringLiteral("ID_ENTRADA"),
        {QStringLiteral("F_ENTRADA_SITR"), QStringLiteral("F_ENTRADA_DUPL"), QStringLiteral("F_ENTRADA_PRODUTOS"),
         QStringLiteral("F_ENTRADA_BEM")},
        QStringLiteral("DATAE"), QStringLiteral("COD_FOR")};
    static const TabelasDocumento saida{
        QStringLiteral("F_SAIDA"), QStringLiteral("ID_SAIDA"),
        {QStringLiteral("F_SAIDA_SITR"), QStringLiteral("F_SAIDA_FATU"), QStringLiteral("F_SAIDA_PRODUTOS")},
        QStringLiteral("DATAS"), QStringLiteral("COD_CLI")};
    return lado == Lado::Entrada ? entrada : saida;
}

namespace {

// The document's children by its id: only ever after its header was found
// as read, or for a document this desk itself started.
void excluiFilhos(TDM &dm, Lado lado, const QVariant &id)
{
    const TabelasDocumento &t = tabelasDocumento(lado);
    for (const QString &filho : t.filhos)
        executaDocumento(dm, QStringLiteral("delete from %1 where %2 = :id").arg(filho, t.chave), {{QStringLiteral("id"), id}});
}

// A new document of this desk, undone: nobody else has seen it.
void apagaProprio(TDM &dm, Lado lado, const QVariant &id)
{
    const TabelasDocumento &t = tabelasDocumento(lado);
    kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("APAGA_DOCUMENTO"), [&] {
        excluiFilhos(dm, lado, id);
        executaDocumento(dm, QStringLiteral("delete from %1 where %2 = :id").arg(t.cabecalho, t.chave),
                {{QStringLiteral("id"), id}});
    });
}

void releLista(Dataset *ds)
{
    if (ds && ds->isOpen())
        ds->refresh();
}

} // namespace

void excluiDocumento(TDM &dm, Lado lado, Dataset *documentos, Dataset *linhas)
{
    const TabelasDocumento &t = tabelasDocumento(lado);
    const QVariant id = documentos->value(t.chave);
    const bool mostraLinhas = linhas && linhas->isOpen() && linhas->param(QStringLiteral("id")) == id;
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("EXCLUI_DOCUMENTO"), [&] {
            // The header first, as listed: a document another desk changed
            // stops here with nothing deleted.
            documentos->remove();
            if (mostraLinhas) {
                // The lines as shown (a cancelled document shows other lines),
                // and none added meanwhile.
                while (!linhas->isEmpty()) {
                    linhas->first();
                    linhas->remove();
                }
                Query q(dm.DB_Main, dm.Tran_Main);
                q.setSql(QStringLiteral("select count(*) from %1 where %2 = :id").arg(t.filhos.first(), t.chave));
                q.setParam(QStringLiteral("id"), id);
                q.open();
                if (q.value(0).toInt() > 0)
                    throw RecordConflict(RecordConflict::Kind::Changed);
            }
            excluiFilhos(dm, lado, id);
        });
    } catch (...) {
        releLista(documentos);
        if (mostraLinhas)
            releLista(linhas);
        throw;
    }
}

void excluiComFilhos(TDM &dm, Lado lado, Dataset *documentos)
{
    const QVariant id = documentos->value(tabelasDocumento(lado).chave);
    documentos->remove();
    excluiFilhos(dm, lado, id);
}

int excluiDocumentosListados(TDM &dm, Lado lado, Dataset *documentos, const std::function<void(int)> &aoExcluir)
{
    int n = 0;
    try {
        kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("EXCLUI_LISTADOS"), [&] {
            while (!documentos->isEmpty()) {
                documentos->first();
                excluiComFilhos(dm, lado, documentos);
                ++n;
                if (aoExcluir)
                    aoExcluir(n);
            }
        });
    } catch (...) {
        releLista(documentos);
        throw;
    }
    dm.Tran_Main->commitRetaining();
    documentos->close();
    documentos->open();
    return n;
}

void travaEmpresa(TDM &dm)
{
    executaDocumento(dm, QStringLiteral("update O_EMPRESA set COD_EMP = COD_EMP where COD_EMP = :emp"),
            {{QStringLiteral("emp"), empresa(dm)}});
}

// --- a recording ------------------------------------------------------------

RegistroDocumento::RegistroDocumento(TDM &dm, Lado lado)
    : m_dm(dm)
    , m_lado(lado)
{
}

void RegistroDocumento::inicia(const QVariant &idExistente)
{
    m_id = idExistente.isValid() && !idExistente.isNull() ? idExistente : QVariant();
    m_existente = !m_id.isNull();
}

RegistroDocumento::Linhas RegistroDocumento::le(Transaction *transacao, const QString &tabela,
                                                const QString &chave) const
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    Query q(m_dm.DB_Main, transacao);
    q.setSql(QStringLiteral("select * from %1 where %2 = :id").arg(tabela, t.chave));
    q.setParam(QStringLiteral("id"), m_id);
    Linhas r;
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap linha;
        for (int i = 0; i < q.fieldCount(); ++i)
            linha.insert(q.fieldName(i), q.value(i));
        r.insert(q.value(chave).toLongLong(), linha);
    }
    return r;
}

void RegistroDocumento::insere(const QString &tabela, const QVariantMap &linha) const
{
    const QStringList colunas = linha.keys();
    QStringList marcas;
    QVariantMap params;
    for (int i = 0; i < colunas.size(); ++i) {
        marcas << QStringLiteral(":c%1").arg(i);
        params.insert(QStringLiteral("c%1").arg(i), linha.value(colunas[i]));
    }
    executaDocumento(m_dm,
            QStringLiteral("insert into %1 (%2) values (%3)")
                .arg(tabela, colunas.join(QLatin1Char(',')), marcas.join(QLatin1Char(','))),
            params);
}

QList<Dataset *> RegistroDocumento::datasets() const
{
    if (m_lado == Lado::Entrada)
        return {m_dm.FS_Entrada, m_dm.FS_Entrada_Sitr, m_dm.FS_Entrada_Dupl, m_dm.FS_Entrada_Produtos,
                m_dm.FS_Entrada_Bem};
    return {m_dm.FS_Saida, m_dm.FS_Saida_Sitr, m_dm.FS_Saida_Fatu, m_dm.FS_Saida_Produtos};
}

void RegistroDocumento::desfaz()
{
    for (Dataset *ds : datasets())
        if (ds->isOpen())
            ds->cancel();
    if (!m_id.isNull()) {
        if (m_existente)
            voltaAoConfirmado();
        else
            apagaProprio(m_dm, m_lado, m_id);
    }
    m_dm.Tran_Main->commitRetaining();
    conclui();
}

// The committed rows are read through a transaction of their own, which
// does not see this desk's pending changes; the rows that differ from them
// are exactly those changes, and only they are written back. Another desk's
// saves are in both readings and stay untouched.
void RegistroDocumento::voltaAoConfirmado()
{
    const TabelasDocumento &t = tabelasDocumento(m_lado);
    QStringList tabelas{t.cabecalho};
    tabelas << t.filhos;
    auto chave = [&](int i) { return i == 0 ? t.chave : QStringLiteral("ID"); };
    QList<Linhas> confirmadas, pendentes;
    {
        Transaction leitura(m_dm.DB_Main);
        leitura.setParams({QStringLiteral("read_committed"), QStringLiteral("rec_version"), QStringLiteral("nowait"),
                           QStringLiteral("read")});
        leitura.start();
        for (int i = 0; i < tabelas.size(); ++i)
            confirmadas << le(&leitura, tabelas[i], chave(i));
        leitura.commit();
    }
    for (int i = 0; i < tabelas.size(); ++i)
        pendentes << le(m_dm.Tran_Main, tabelas[i], chave(i));
    auto mudou = [](const Linhas &de, const Linhas &em, qint64 k) {
        return !em.contains(k) || em.value(k) != de.value(k);
    };
    for (int i = int(tabelas.size()) - 1; i >= 0; --i)
        for (auto it = pendentes[i].cbegin(); it != pendentes[i].cend(); ++it)
            if (mudou(pendentes[i], confirmadas[i], it.key()))
                executaDocumento(m_dm, QStringLiteral("delete from %1 where %2 = :k").arg(tabelas[i], chave(i)),
                        {{QStringLiteral("k"), it.key()}});
    for (int i = 0; i < tabelas.size(); ++i)
        for (auto it = confirmadas[i].cbegin(); it != confirmadas[i].cend(); ++it)
            if (mudou(confirmadas[i], pendentes[i], it.key()))
                insere(tabelas[i], it.value());
}

void RegistroDocumento::conclui()
{
    m_id = QVariant();
    m_existente = false;
}

// --- CIAP assets ------------------------------------------------------------

void salvaBem(TDM &dm, Dataset *bens)
{
    if (bens->state() == Dataset::State::Insert) {
        // Until the commit below a second desk drawing its number is
        // refused instead of repeating it.
        travaEmpresa(dm);
        Query q(dm.DB_Main, dm.Tran_Main);
        q.setSql(QStringLiteral("select max(ORDEM) from F_ENTRADA_BEM where COD_EMP = :emp"));
        q.setParam(QStringLiteral("emp"), empresa(dm));
        q.open();
        const int proximo = (q.eof() || q.value(0).isNull() ? 0 : q.value(0).toInt()) + 1;
        q.close();
        const int atual = bens->value(QStringLiteral("ORDEM")).toInt();
        if (proximo != atual) {
            bens->setValue(QStringLiteral("ORDEM"), proximo);
            const QString codigo = bens->field(QStringLiteral("COD_BEM"))->asString().trimmed();
            const int traco = codigo.lastIndexOf(QLatin1Char('-'));
            if (traco >= 0) {
                const QString dia = codigo.left(2);
                const QString mes = codigo.mid(codigo.indexOf(QLatin1Char('/')) + 1, 2);
                bens->setValue(QStringLiteral("COD_BEM"), codigoBem(dia, mes, proximo));
            } else {
                bens->setValue(QStringLiteral("COD_BEM"),
                               QString::number(proximo).rightJustified(5, QLatin1Char('0')));
            }
        }
    }
    bens->post();
    dm.Tran_Main->commitRetaining();
}

// --- tools of the listing -----------------------------------------------------

QStringList verificaDocumentos(TDM &dm, Dataset *entradas, Dataset *saidas, bool mipi, bool fiscalStImp)
{
    QStringList relatorio;
    const QVariant emp = empresa(dm);
    auto confere = [&](Dataset *docs, Lado lado) {
        if (!docs || !docs->isOpen())
            return;
        const bool saida = lado == Lado::Saida;
        const TabelasDocumento &t = tabelasDocumento(lado);
        const QString dataCol = saida ? QStringLiteral("DATAS") : QStringLiteral("DATAE");
        for (docs->first(); !docs->eof(); docs->next()) {
            const QVariant id = docs->value(t.chave);
            struct Linha
            {
                QVariant id;
                QString st;
                double vap;
                double icm;
            };
            QList<Linha> linhas;
            {
                Query q(dm.DB_Main, dm.Tran_Main);
                q.setSql(QStringLiteral("select ID, ST, VAP, ICM from %1 where COD_EMP = :emp and %2 = :id")
                             .arg(t.filhos.first(), t.chave));
                q.setParam(QStringLiteral("emp"), emp);
                q.setParam(QStringLiteral("id"), id);
                for (q.open(); !q.eof(); q.next())
                    linhas << Linha{q.value(0), q.asString(QStringLiteral("ST")), q.asDouble(QStringLiteral("VAP")),
                                    q.asDouble(QStringLiteral("ICM"))};
            }
            QList<LinhaVerificada> verificadas;
            for (Linha &l : linhas) {
                // Only amounts above zero are rounded; an empty one stays empty.
                if (l.vap > 0) {
                    l.vap = RoundHalfEven(l.vap);
                    executaDocumento(dm, QStringLiteral("update %1 set VAP = :v where ID = :id").arg(t.filhos.first()),
                            {{QStringLiteral("v"), l.vap}, {QStringLiteral("id"), l.id}});
                }
                if (l.icm > 0)
                    executaDocumento(dm, QStringLiteral("update %1 set ICM = :v where ID = :id").arg(t.filhos.first()),
                            {{QStringLiteral("v"), RoundHalfEven(l.icm)}, {QStringLiteral("id"), l.id}});
                verificadas << LinhaVerificada{l.st, l.vap};
            }
            dm.Tran_Main->commitRetaining();

            const double valorc = docs->field(QStringLiteral("VALORC"))->asDouble();
            const Verificacao v = verifica(valorc, verificadas, saida, fiscalStImp);
            if (saida && v.excluido > 0) {
                docs->edit();
                docs->setValue(QStringLiteral("BCIMP"), RoundHalfEven(valorc - v.excluido));
                docs->post();
            }
            const QDate data = docs->value(dataCol).toDate();
            const QString enf = docs->field(QStringLiteral("ENF"))->asString();
            const QString nnf = docs->field(QStringLiteral("NNF"))->asString();
            if (v.difere()) {
                const bool corrige = !saida && linhas.size() == 1;
                relatorio << linhaVerificacao(saida ? QStringLiteral("SAI ")
                                                    : corrige ? QStringLiteral("ENT CORRIGIDO ")
                                                              : QStringLiteral("ENT "),
                                              data, enf, nnf, v);
                if (corrige)
                    executaDocumento(dm, QStringLiteral("update F_ENTRADA_SITR set VAP = :vap where ID = :id"),
                            {{QStringLiteral("vap"), valorc}, {QStringLiteral("id"), linhas.first().id}});
            }
            if (!saida && !docs->value(QStringLiteral("BCIPI")).isNull() && !mipi) {
                relatorio << QStringLiteral("ZERADO IPI ") + data.toString(QStringLiteral("dd/MM/yyyy"))
                                 + QLatin1Char(' ') + enf + QLatin1Char(' ') + nnf + QLatin1Char(' ')
                                 + FloatToStr(docs->field(QStringLiteral("BCIPI"))->asDouble());
                docs->edit();
                for (const char *c : {"BCIPI", "ICIPI", "ISIPI", "OUIPI"})
                    docs->setValue(QLatin1String(c), QVariant());
                docs->post();
            }
        }
        docs->first();
    };
    confere(entradas, Lado::Entrada);
    confere(saidas, Lado::Saida);
    dm.Tran_Main->commitRetaining();
    return relatorio;
}

void marcaSimples(TDM &dm, Dataset *saidas)
{
    for (saidas->first(); !saidas->eof(); saidas->next()) {
        saidas->edit();
        saidas->setValue(QStringLiteral("COD_IR"), QStringLiteral("S"));
        saidas->post();
    }
    saidas->first();
    dm.Tran_Main->commitRetaining();
}

} // namespace kx::fiscal
