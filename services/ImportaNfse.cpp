#include "services/ImportaNfse.h"

#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "services/ServicoSql.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <climits>

namespace kx::services {

namespace {

// A file's text cut to its column, empty as null.
QVariant coluna(const QString &t, int tamanho)
{
    const QString c = t.trimmed().left(tamanho);
    return c.isEmpty() ? QVariant() : QVariant(c);
}

QString documentoDigitos(const QString &t)
{
    return PreparaSefip(t).trimmed();
}

// Thrown through the savepoint to undo a run the user stopped.
struct ImportacaoCancelada
{
};

} // namespace

ImportaNfse::ImportaNfse(TDM &dm)
    : m_dm(dm), m_emp(dm.OS_Empresas->value(QStringLiteral("COD_EMP")))
{
}

ImportacaoArquivo ImportaNfse::importa(const QString &arquivo, LayoutNfse layout)
{
    return importa(QStringList{arquivo}, layout, {}).constFirst();
}

QList<ImportacaoArquivo> ImportaNfse::importa(const QStringList &arquivos, LayoutNfse layout,
                                              const ProgressoImportacao &progresso, bool *cancelada)
{
    if (cancelada)
        *cancelada = false;
    QList<ImportacaoArquivo> resultados;
    QList<LeituraNfse> leituras;
    int total = 0;
    for (const QString &arquivo : arquivos) {
        ImportacaoArquivo r;
        const QString nome = QFileInfo(arquivo).fileName();
        QFile f(arquivo);
        LeituraNfse leitura;
        if (!f.open(QIODevice::ReadOnly)) {
            r.resumo = QStringLiteral("%1: não foi possível abrir o arquivo; nada foi lançado.").arg(nome);
        } else {
            leitura = leNfse(f.readAll(), layout);
            if (!leitura.erro.isEmpty()) {
                r.resumo = QStringLiteral("%1: o arquivo não é um XML válido (%2); nada foi lançado.")
                               .arg(nome, leitura.erro);
                leitura.notas.clear();
            } else {
                r.texto = leitura.texto;
                if (!leitura.notas.isEmpty())
                    r.ultimaNota = leitura.notas.last().texto;
            }
        }
        total += int(leitura.notas.size());
        resultados << r;
        leituras << leitura;
    }
    if (progresso && !progresso(0, total)) {
        if (cancelada)
            *cancelada = true;
        return resultados;
    }

    // One desk at a time records the company's notes, so that the duplicate
    // test of the second sees what the first committed.
    try {
        kx::data::inSavepointRetried(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("IMPORTA_NFSE"), 40, 250, [&] {
            primeiro(m_dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"),
                     {{QStringLiteral("emp"), m_emp}});
            int feitas = 0;
            for (qsizetype i = 0; i < leituras.size(); ++i) {
                ImportacaoArquivo &r = resultados[i];
                r.gravadas.clear();
                r.jaLancadas.clear();
                r.mensagens.clear();
                for (const NotaNfse &nota : std::as_const(leituras[i].notas)) {
                    gravaNota(nota, layout, r);
                    if (progresso && !progresso(++feitas, total))
                        throw ImportacaoCancelada();
                }
            }
        });
    } catch (const ImportacaoCancelada &) {
        if (cancelada)
            *cancelada = true;
        for (ImportacaoArquivo &r : resultados) {
            r.gravadas.clear();
            r.jaLancadas.clear();
            r.mensagens.clear();
        }
        return resultados;
    }
    m_dm.Tran_Main->commitRetaining();
    for (qsizetype i = 0; i < resultados.size(); ++i) {
        ImportacaoArquivo &r = resultados[i];
        if (r.resumo.isEmpty())
            r.resumo = QStringLiteral("%1: %2 nota(s) lançada(s), %3 já lançada(s), %4 recusada(s).")
                           .arg(QFileInfo(arquivos[i]).fileName())
                           .arg(r.gravadas.size())
                           .arg(r.jaLancadas.size())
                           .arg(r.mensagens.size());
    }
    return resultados;
}

bool ImportaNfse::gravaNota(const NotaNfse &nota, LayoutNfse layout, ImportacaoArquivo &r)
{
    if (nota.numero.isEmpty()) {
        const QDate data = QDate::fromString(nota.data.left(10), QStringLiteral("yyyy-MM-dd"));
        r.mensagens << QStringLiteral("Nota%1 sem o seu número; a nota não foi lançada.")
                           .arg(data.isValid() ? QStringLiteral(" de ") + data.toString(QStringLiteral("dd/MM/yyyy"))
                                               : QString());
        return false;
    }
    const QString rotulo = QStringLiteral("Nota %1: ").arg(nota.numero.left(20));
    bool ok = false;
    const qlonglong numero = nota.numero.toLongLong(&ok);
    if (!ok || numero < INT_MIN || numero > INT_MAX) {
        r.mensagens << rotulo + QStringLiteral("número inválido; a nota não foi lançada.");
        return false;
    }
    const QDate data = QDate::fromString(nota.data.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!data.isValid()) {
        r.mensagens << rotulo + QStringLiteral("data de emissão inválida; a nota não foi lançada.");
        return false;
    }
    if (!nota.erro.isEmpty()) {
        r.mensagens << rotulo + nota.erro + QStringLiteral("; a nota não foi lançada.");
        return false;
    }
    if (layout == LayoutNfse::Abrasf204) {
        const QString empresa = documentoDigitos(m_dm.OS_Empresas->value(QStringLiteral("CPF_CNPJ")).toString());
        const bool daEmpresa = !empresa.isEmpty() && (nota.documentoPrestador == empresa ||
                                                      documentoDigitos(nota.tomador.documento) == empresa);
        if (!daEmpresa) {
            r.mensagens << rotulo + QStringLiteral("nem o prestador nem o tomador é a empresa %1; "
                                                   "a nota não foi lançada.")
                                        .arg(m_emp.toString());
            return false;
        }
    }

    const QDateTime dia(data, QTime(0, 0));
    Query dup(m_dm.DB_Main, m_dm.Tran_Main);
    dup.setSql(QStringLiteral("select DATA, NOTA from O_SERVICO where COD_EMP = :emp and DATA = :data "
                              "and NOTA = :nota and (TOM_PRE is null or TOM_PRE <> 'T')"));
    dup.setParams({{QStringLiteral("emp"), m_emp}, {QStringLiteral("data"), dia}, {QStringLiteral("nota"), numero}});
    dup.open();
    if (!dup.eof()) {
        r.jaLancadas << QStringLiteral("NFS    Data: ") + dup.asDate(QStringLiteral("DATA")).toString(QStringLiteral("dd/MM/yyyy")) +
                            QStringLiteral(" Nota: ") + dup.asString(QStringLiteral("NOTA")).trimmed();
        return false;
    }
    dup.close();

    const QVariant tomador = nota.valorRti > 0 ? QVariant(codigoTomador(nota, layout)) : QVariant();
    const int cliente = codigoCliente(nota.cliente, layout);
    QVariant codIr;
    if (!nota.cancelada)
        codIr = m_dm.OS_Empresas->value(QStringLiteral("COD_TRIB")).toString().trimmed() == QLatin1String("Y")
                    ? QStringLiteral("S")
                    : QStringLiteral("PCLI");
    const int id = geraChave(m_dm, "GEN_O_SERVICO");
    executa(m_dm,
            QStringLiteral("insert into O_SERVICO (ID_SERVICO, COD_EMP, COD_USUARIO, NOTA, DATA, VALOR, VALORBC, "
                           "BCIMP, VMATER, ISS, ISS_RETIDO, VALORD, VALOR_IRA, VALOR_RTI, COD_IR, COD_TOMADOR, "
                           "COD_CLIENTE, TOM_PRE) values (:id, :emp, :usu, :nota, :data, :valor, :valorbc, :bcimp, "
                           ":vmater, :iss, :issret, :valord, :ira, :rti, :codir, :tomador, :cliente, 'P')"),
            {{QStringLiteral("id"), id},
             {QStringLiteral("emp"), m_emp},
             {QStringLiteral("usu"), usuarioAtual(m_dm)},
             {QStringLiteral("nota"), numero},
             {QStringLiteral("data"), dia},
             {QStringLiteral("valor"), nota.valor},
             {QStringLiteral("valorbc"), nota.valorBc},
             {QStringLiteral("bcimp"), nota.bcImp},
             {QStringLiteral("vmater"), nota.vmater},
             {QStringLiteral("iss"), nota.iss},
             {QStringLiteral("issret"), nota.issRetido},
             {QStringLiteral("valord"), nota.valord},
             {QStringLiteral("ira"), nota.valorIra},
             {QStringLiteral("rti"), nota.valorRti},
             {QStringLiteral("codir"), codIr},
             {QStringLiteral("tomador"), tomador},
             {QStringLiteral("cliente"), cliente}});
    if (!nota.cancelada) {
        executa(m_dm,
                QStringLiteral("insert into O_SERVICO_ITEM (COD_EMP, ID, ID_SERVICO, ITEM, COD_PRODUTO, UNIDADE, "
                               "QUANTIDADE, VALOR_UNITARIO, SUB_TOTAL) values (:emp, :id, :s, 1, :prod, 'UN', 1, "
                               ":vu, :vu)"),
                {{QStringLiteral("emp"), m_emp},
                 {QStringLiteral("id"), geraChave(m_dm, "GEN_O_SERVICO_ITEM")},
                 {QStringLiteral("s"), id},
                 {QStringLiteral("prod"), coluna(nota.codServico, 14)},
                 {QStringLiteral("vu"), nota.valorItem}});
        gravaProduto(nota);
    }
    r.gravadas << id;
    return true;
}

// The taker code: five letters of the name and five digits of the document.
// When another taker already has it, a number at its end tells them apart.
QString ImportaNfse::codigoTomador(const NotaNfse &nota, LayoutNfse layout)
{
    const PessoaNfse &t = nota.tomador;
    const QString base = t.nome.toUpper().left(5) + documentoDigitos(t.documento).left(5);
    const QString razao = t.nome.isEmpty() ? QStringLiteral("TOMADORES DIVERSOS") : t.nome.toUpper();
    const QVariantMap dados{{QStringLiteral("emp"), m_emp},
                            {QStringLiteral("usu"), usuarioAtual(m_dm)},
                            {QStringLiteral("doc"), coluna(t.documento, 18)},
                            {QStringLiteral("razao"), razao.left(40)},
                            {QStringLiteral("end"), coluna(t.endereco, 50)},
                            {QStringLiteral("num"), coluna(t.numero, 6)},
                            {QStringLiteral("bairro"), coluna(t.bairro, 30)},
                            {QStringLiteral("cidade"), coluna(cidade(t, layout), 30)},
                            {QStringLiteral("uf"), coluna(t.uf, 2)}};
    for (int i = 0; i < 100; ++i) {
        const QString sufixo = i == 0 ? QString() : QString::number(i);
        const QString codigo = base.left(10 - int(sufixo.size())) + sufixo;
        QVariantMap valores = dados;
        valores.insert(QStringLiteral("cod"), codigo);
        const QVariant existente = primeiro(m_dm,
                                            QStringLiteral("select coalesce(CEI_CNPJ, '') from P_TOMADOR "
                                                           "where COD_EMP = :emp and COD_TOMADOR = :cod"),
                                            {{QStringLiteral("emp"), m_emp}, {QStringLiteral("cod"), codigo}});
        if (existente.isNull()) {
            executa(m_dm,
                    QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_USUARIO, COD_TOMADOR, CEI_CNPJ, "
                                   "RAZAO_SOCIAL, ATIVO, ENDERECO, NUMERO, BAIRRO, CIDADE, UF) values (:emp, :usu, "
                                   ":cod, :doc, :razao, 'S', :end, :num, :bairro, :cidade, :uf)"),
                    valores);
            return codigo;
        }
        const QString seu = documentoDigitos(existente.toString());
        if (!seu.isEmpty() && seu != documentoDigitos(t.documento))
            continue; // another taker's code
        if (layout == LayoutNfse::Abrasf204)
            executa(m_dm,
                    QStringLiteral("update P_TOMADOR set COD_USUARIO = :usu, CEI_CNPJ = :doc, RAZAO_SOCIAL = :razao, "
                                   "ATIVO = 'S', ENDERECO = :end, NUMERO = :num, BAIRRO = :bairro, "
                                   "CIDADE = :cidade, UF = :uf where COD_EMP = :emp and COD_TOMADOR = :cod"),
                    valores);
        return codigo;
    }
    return base; // a hundred namesakes: the first one stands
}

int ImportaNfse::codigoCliente(const PessoaNfse &c, LayoutNfse layout)
{
    const QVariant achado = primeiro(m_dm,
                                     QStringLiteral("select COD_CLIENTE from F_CLIENTE where COD_EMP = :emp and "
                                                    "position(cast(:doc as varchar(20)) in upper(CPF_CNPJ)) > 0 "
                                                    "order by COD_CLIENTE"),
                                     {{QStringLiteral("emp"), m_emp}, {QStringLiteral("doc"), c.documento.left(20)}});
    if (!achado.isNull())
        return achado.toInt();
    Dataset *ds = m_dm.FS_Cliente;
    kx::data::reabre(ds, {QStringLiteral("select * from F_Cliente where cod_emp = :emp"),
                          {{QStringLiteral("emp"), m_emp}}});
    ds->append();
    ds->setValue(QStringLiteral("CPF_CNPJ"), coluna(c.documento, 20));
    ds->setValue(QStringLiteral("RAZAO_SOCIAL"),
                 (c.nome.isEmpty() ? QStringLiteral("CLIENTES DIVERSOS") : c.nome.toUpper()).left(50));
    ds->setValue(QStringLiteral("ENDERECO"), coluna(c.endereco, 40));
    ds->setValue(QStringLiteral("NUMERO"), coluna(c.numero, 6));
    ds->setValue(QStringLiteral("BAIRRO"), coluna(c.bairro, 30));
    ds->setValue(QStringLiteral("CIDADE"), coluna(cidade(c, layout), 30));
    ds->setValue(QStringLiteral("ESTADO"), coluna(c.uf, 2));
    ds->post();
    return ds->value(QStringLiteral("COD_CLIENTE")).toInt();
}

// By the municipality code when the file has one, else the file's own name.
QString ImportaNfse::cidade(const PessoaNfse &p, LayoutNfse)
{
    if (p.codMunicipio.isEmpty())
        return p.cidade.toUpper();
    return primeiro(m_dm,
                    QStringLiteral("select first 1 CIDADE from T_MUNI "
                                   "where position(cast(:cod as varchar(7)) in COD_MUNIR) > 0"),
                    {{QStringLiteral("cod"), p.codMunicipio.left(7)}})
        .toString()
        .trimmed()
        .toUpper();
}

void ImportaNfse::gravaProduto(const NotaNfse &nota)
{
    const QVariant codigo = coluna(nota.codServico, 14);
    if (codigo.isNull())
        return;
    const QVariantMap chave{{QStringLiteral("emp"), m_emp}, {QStringLiteral("cod"), codigo}};
    if (!primeiro(m_dm, QStringLiteral("select 1 from F_PRODUTO where COD_EMP = :emp and COD_PRODUTO = :cod"), chave)
             .isNull())
        return;
    QVariantMap valores = chave;
    valores.insert(QStringLiteral("usu"), usuarioAtual(m_dm));
    valores.insert(QStringLiteral("descr"), coluna(nota.descricao, 530));
    valores.insert(QStringLiteral("valor"), nota.valorProduto);
    executa(m_dm,
            QStringLiteral("insert into F_PRODUTO (COD_PRODUTO, COD_EMP, COD_USUARIO, DESCRICAO, UNIDADE, VALOR) "
                           "values (:cod, :emp, :usu, :descr, 'UN', :valor)"),
            valores);
}

} // namespace kx::services
