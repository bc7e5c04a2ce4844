#include "fiscal/GravacaoXml.h"

#include "data/ComandosSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "fiscal/CadastrosXml.h"
#include "platform/db/Transaction.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <cmath>
#include <memory>

namespace kx::fiscal {

ResultadoXml resultadoXml(ResultadoXml::Situacao s, const QString &mensagem)
{
    ResultadoXml r;
    r.situacao = s;
    r.mensagem = mensagem;
    return r;
}

qint64 centavos(double valor)
{
    return std::llround(valor * 100.0);
}

qint64 centavos(const std::optional<double> &valor)
{
    return valor ? centavos(*valor) : 0;
}

QVariant reais(qint64 c)
{
    return double(c) / 100.0;
}

QVariant opcional(const std::optional<double> &v)
{
    return v ? QVariant(*v) : QVariant();
}

QVariant diaXml(const QDate &d)
{
    return d.isValid() ? QVariant(QDateTime(d, QTime(0, 0))) : QVariant();
}

QDate primeiraData(const DocumentoEletronico &doc, std::initializer_list<const char *> tags)
{
    for (const char *tag : tags) {
        const QString v = doc.valor(QString::fromLatin1(tag));
        if (!v.isEmpty())
            return dataXml(v);
    }
    return {};
}

QString nomeArquivo(const DocumentoEletronico &doc)
{
    return QFileInfo(doc.arquivo).fileName();
}

std::optional<DocumentoEletronico> LeituraAParte::le(const QByteArray &conteudo, const QString &arquivo)
{
    if (m_cancelada)
        return std::nullopt;
    auto lido = std::make_shared<DocumentoEletronico>();
    QThread *trabalho = QThread::create([lido, conteudo, arquivo] { *lido = leDocumentoXml(conteudo, arquivo); });
    QEventLoop laco;
    QObject::connect(trabalho, &QThread::finished, &laco, &QEventLoop::quit);
    QObject::connect(trabalho, &QThread::finished, trabalho, &QObject::deleteLater);
    m_laco = &laco;
    m_lendo = true;
    trabalho->start();
    laco.exec();
    m_laco = nullptr;
    m_lendo = false;
    if (m_cancelada)
        return std::nullopt;
    return std::move(*lido);
}

void LeituraAParte::cancela()
{
    m_cancelada = true;
    if (m_laco)
        m_laco->quit();
}

QString motivoNaoImportavel(const DocumentoEletronico &doc)
{
    if (doc.grandeDemais)
        return QStringLiteral("Arquivo grande demais para a leitura de XML (") + doc.erro + QLatin1Char(')');
    if (!doc.lido())
        return QStringLiteral("Arquivo XML com erro (") + doc.erro + QLatin1Char(')');
    if (doc.tipo == TipoXml::Desconhecido)
        return QStringLiteral("Arquivo não é NF-e nem CT-e");
    return {};
}

void ImportaXml::gravaDocumento(TDM &dm, const QVariant &empresa, const QString &savepoint,
                                const std::function<void()> &grava)
{
    kx::data::inSavepointRetried(dm.DB_Main, dm.Tran_Main, savepoint, m_tentativas, m_esperaMs, [&] {
        kx::data::primeiro(dm, QStringLiteral("select COD_EMP from O_EMPRESA where COD_EMP = :emp with lock"),
                           {{QStringLiteral("emp"), empresa}});
        grava();
    });
    dm.Tran_Main->commitRetaining();
}

void gravaParcelasXml(TDM &dm, const QVariant &empresa, const char *tabela, const char *colunaId, const QVariant &id,
                      const QList<ParcelaXml> &parcelas)
{
    const QString sql = QStringLiteral("insert into %1 (ID, %2, COD_EMP, COD_USUARIO, DUP, DATAV, VALOR) "
                                       "values (gen_id(GEN_%1, 1), :id, :emp, :usu, :dup, :datav, :valor)")
                            .arg(QLatin1String(tabela), QLatin1String(colunaId));
    for (const ParcelaXml &p : parcelas)
        kx::data::executa(dm, sql,
                          {{QStringLiteral("id"), id},
                           {QStringLiteral("emp"), empresa},
                           {QStringLiteral("usu"), kx::data::usuarioAtual(dm)},
                           {QStringLiteral("dup"), textoColuna(p.numero, 8)},
                           {QStringLiteral("datav"), diaXml(QDate::fromString(p.vencimento, QStringLiteral("dd/MM/yyyy")))},
                           {QStringLiteral("valor"), opcional(p.valor)}});
}

void gravaLinhaXml(TDM &dm, const QVariant &empresa, const char *tabela, const char *colunaId, const QVariant &id,
                   const QString &st, const QString &cf, qint64 vap, const std::optional<double> &al,
                   const std::optional<double> &icm)
{
    kx::data::executa(dm,
                      QStringLiteral("insert into %1 (ID, %2, COD_EMP, COD_USUARIO, ST, CF, VAP, AL, ICM) values "
                                     "(gen_id(GEN_%1, 1), :id, :emp, :usu, :st, :cf, :vap, :al, :icm)")
                          .arg(QLatin1String(tabela), QLatin1String(colunaId)),
                      {{QStringLiteral("id"), id},
                       {QStringLiteral("emp"), empresa},
                       {QStringLiteral("usu"), kx::data::usuarioAtual(dm)},
                       {QStringLiteral("st"), st},
                       {QStringLiteral("cf"), cf.left(5)},
                       {QStringLiteral("vap"), reais(vap)},
                       {QStringLiteral("al"), opcional(al)},
                       {QStringLiteral("icm"), opcional(icm)}});
}

} // namespace kx::fiscal
