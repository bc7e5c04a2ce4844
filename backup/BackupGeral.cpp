#include "backup/BackupGeral.h"

#include "common/KordexIni.h"
#include "data/UDados.h"
#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/sys/Process.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <filesystem>

namespace kx::backup {

namespace {

QString g_ferramentaFixup;

// Replaces target by source atomically; false when it could not.
bool renomeiaSobre(const QString &source, const QString &target)
{
    std::error_code ec;
    std::filesystem::rename(std::filesystem::path(source.toStdString()), std::filesystem::path(target.toStdString()), ec);
    return !ec;
}

// A copy written beside the target and renamed over it when complete.
bool copiaSobre(const QString &source, const QString &target)
{
    const QString temporario = target + QStringLiteral(".copia");
    QFile::remove(temporario);
    if (!QFile::copy(source, temporario))
        return false;
    if (!renomeiaSobre(temporario, target)) {
        QFile::remove(temporario);
        return false;
    }
    return true;
}

// "Kordex.bck" -> "Kordex.tmp.bck": the volumes of a split archive then
// carry the same temporary base ("Kordex.tmp.002").
QString nomeTemporario(const QString &destino)
{
    const QFileInfo info(destino);
    const QString suffix = info.suffix();
    QString base = info.fileName();
    if (!suffix.isEmpty())
        base.chop(suffix.size() + 1);
    return info.dir().filePath(base + QStringLiteral(".tmp") + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
}

void removeArquivo(const QString &arquivo, int volumes)
{
    QFile::remove(arquivo);
    for (int v = 2; v <= volumes; ++v)
        QFile::remove(volumeFileName(arquivo, v));
}

QString ferramentaFixup()
{
    if (!g_ferramentaFixup.isEmpty())
        return g_ferramentaFixup;
    // The installation's listed folders first, then where the engine's
    // packages put their tools.
    QStringList pastas = kx::KordexIni().programFolders();
    pastas << QStringLiteral("/usr/bin") << QStringLiteral("/opt/firebird/bin");
    return kx::sys::ProgramLocator(pastas).find(QStringLiteral("nbackup"));
}

void executa(Database *conexao, const QString &sql)
{
    Transaction t(conexao);
    t.start();
    try {
        Query q(conexao, &t);
        q.setSql(sql);
        q.exec();
        t.commit();
    } catch (...) {
        if (t.isActive())
            t.rollback();
        throw;
    }
}

} // namespace

QString nomeGeracao(int n)
{
    return n == 0 ? QStringLiteral("Kordex.bck") : QStringLiteral("Kordex%1.bck").arg(n);
}

void rodaGeracoes(const QString &pasta)
{
    const QDir dir(pasta);
    for (int n = 5; n >= 1; --n)
        if (QFileInfo::exists(dir.filePath(nomeGeracao(n))))
            renomeiaSobre(dir.filePath(nomeGeracao(n)), dir.filePath(nomeGeracao(n + 1)));
    if (QFileInfo::exists(dir.filePath(nomeGeracao(0))))
        copiaSobre(dir.filePath(nomeGeracao(0)), dir.filePath(nomeGeracao(1)));
}

QStringList arquivosDoSistema(const QString &pasta)
{
    const QDir dir(pasta);
    return {QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("kordex.gdb"))),
            QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("kordexc.sql"))),
            QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("TabTxtC.txt")))};
}

bool ehBancoDeDados(const QString &path)
{
    return QFileInfo(path).fileName().compare(QLatin1String("kordex.gdb"), Qt::CaseInsensitive) == 0;
}

void setFerramentaFixup(const QString &programa)
{
    g_ferramentaFixup = programa;
}

QString arquivoDaConexao(Database *conexao)
{
    if (!conexao || !conexao->isOpen())
        return QString();
    QString caminho = conexao->databaseName().trimmed();
    // "host:path" and "host/port:path" name the file after the first colon.
    const int doisPontos = caminho.indexOf(QLatin1Char(':'));
    if (doisPontos > 0 && !caminho.startsWith(QLatin1Char('/')))
        caminho = caminho.mid(doisPontos + 1);
    return QFileInfo(caminho).canonicalFilePath();
}

bool conexaoUsaArquivo(Database *conexao, const QString &banco)
{
    const QString a = arquivoDaConexao(conexao);
    return !a.isEmpty() && a == QFileInfo(banco).canonicalFilePath();
}

void copiaConsistente(Database *conexao, const QString &banco, const QString &copia)
{
    QFile::remove(copia);
    if (!conexaoUsaArquivo(conexao, banco)) {
        if (!QFile::copy(banco, copia))
            throw DbError(QStringLiteral("Não foi possível copiar o banco de dados %1.").arg(QDir::toNativeSeparators(banco)));
        return;
    }
    const QString fixup = ferramentaFixup();
    if (fixup.isEmpty())
        throw DbError(QStringLiteral("A ferramenta nbackup do banco de dados não foi encontrada."));

    executa(conexao, QStringLiteral("ALTER DATABASE BEGIN BACKUP"));
    const bool copiado = QFile::copy(banco, copia);
    // The lock goes whatever happened to the copy.
    executa(conexao, QStringLiteral("ALTER DATABASE END BACKUP"));
    if (!copiado) {
        QFile::remove(copia);
        throw DbError(QStringLiteral("Não foi possível copiar o banco de dados %1.").arg(QDir::toNativeSeparators(banco)));
    }
    const kx::sys::RunResult r = kx::sys::runAndWait(fixup, {QStringLiteral("-F"), copia});
    if (!r.started || r.crashed || r.exitCode != 0) {
        QFile::remove(copia);
        throw DbError(QStringLiteral("A cópia do banco de dados não pôde ser preparada (nbackup -F)."));
    }
}

QString copiaBancoPara(TBackupFile &arquivador, Database *conexao, const QStringList &arquivos, const QString &pastaCopia)
{
    arquivador.ReadFrom.clear();
    for (const QString &a : arquivos) {
        if (!ehBancoDeDados(a) || !QFileInfo::exists(a))
            continue;
        const QString copia = QDir(pastaCopia).filePath(QStringLiteral("kordex.gdb"));
        try {
            if (pastaCopia.isEmpty() || !QFileInfo(pastaCopia).isDir())
                throw DbError(QStringLiteral("Não foi possível criar a pasta da cópia do banco de dados."));
            copiaConsistente(conexao, a, copia);
        } catch (const DbError &e) {
            return e.message();
        }
        arquivador.ReadFrom.insert(QFileInfo(a).absoluteFilePath(), copia);
    }
    return QString();
}

bool ArquivoGeral::gera(const QStringList &arquivos, const QString &destino, const QString &pastaSistema)
{
    const QString temporario = nomeTemporario(destino);
    QTemporaryDir pastaCopia(QDir(pastaSistema).filePath(QStringLiteral("kordex-copia-XXXXXX")));
    m_erro = copiaBancoPara(arquivador, m_conexao, arquivos, pastaCopia.isValid() ? pastaCopia.path() : QString());
    if (!m_erro.isEmpty())
        return false;

    int volumes = 1;
    auto pedeDisco = arquivador.OnNeedDisk;
    arquivador.OnNeedDisk = [&](const QString &m) {
        ++volumes;
        return pedeDisco ? pedeDisco(m) : true;
    };
    const bool ok = arquivador.Backup(arquivos, temporario);
    arquivador.OnNeedDisk = pedeDisco;
    arquivador.ReadFrom.clear();
    if (!ok) {
        removeArquivo(temporario, volumes);
        return false;
    }

    rodaGeracoes(pastaSistema);
    bool renomeado = renomeiaSobre(temporario, destino);
    for (int v = 2; renomeado && v <= volumes; ++v)
        renomeado = renomeiaSobre(volumeFileName(temporario, v), volumeFileName(destino, v));
    if (!renomeado) {
        removeArquivo(temporario, volumes);
        m_erro = QStringLiteral("Não foi possível gravar o arquivo %1.").arg(QDir::toNativeSeparators(destino));
        return false;
    }
    return true;
}

bool copiaParaUnidade(const QString &arquivo, const QString &unidade)
{
    if (unidade.trimmed().isEmpty() || !QFileInfo::exists(arquivo))
        return false;
    const QString alvo = QDir(unidade).filePath(QStringLiteral("Kordex.bck"));
    return copiaSobre(arquivo, alvo);
}

QString mensagemBackupCompleto(int taxa, const QString &pastaSistema)
{
    return QStringLiteral("Backup completado com Taxa de compressão = ") + QString::number(taxa) + QStringLiteral(" %")
           + QStringLiteral("\r\n\r\n") + QStringLiteral("Feito na pasta: ") + pastaSistema;
}

QString mensagemBackupCopiado(int taxa, const QString &pastaSistema, const QString &unidade)
{
    return mensagemBackupCompleto(taxa, pastaSistema) + QStringLiteral("\r\n")
           + QStringLiteral("O Backup foi copiado também para unidade : ") + unidade;
}

void gravaDataBackup(TDM &dm)
{
    Dataset *v = dm.OS_Variavel;
    if (!v->isOpen())
        v->open();
    if (v->isEmpty())
        return;
    v->edit();
    v->setValue(QStringLiteral("DATA_BACKUP"), kx::clock::now());
    try {
        v->post();
    } catch (...) {
        v->cancel();
        throw;
    }
    dm.Tran_Main->commitRetaining();
}

// --- restore -----------------------------------------------------------------

namespace {

int outrasConexoes(Database *db)
{
    Transaction t(db);
    t.start();
    Query q(db, &t);
    q.setSql(QStringLiteral("select count(*) from MON$ATTACHMENTS "
                            "where MON$ATTACHMENT_ID <> CURRENT_CONNECTION and MON$SYSTEM_FLAG = 0"));
    q.open();
    const int n = q.value(0).toInt();
    q.close();
    t.commit();
    return n;
}

struct DatasetAberto
{
    Dataset *ds;
    QStringList chave;
    QVariantList valores;
};

} // namespace

RestauracaoGeral::Resultado RestauracaoGeral::restaura(const QString &arquivo, const QString &pastaSistema)
{
    if (arquivo.trimmed().isEmpty() || !QFileInfo::exists(arquivo))
        return Resultado::Falhou;

    Database *db = m_dm ? m_dm->DB_Main : nullptr;
    const bool conectado = db && db->isOpen();
    QList<DatasetAberto> abertos;
    if (conectado) {
        if (outrasConexoes(db) > 0)
            return Resultado::OutraConexao;
        for (Dataset *ds : m_dm->datasets()) {
            if (!ds->isOpen())
                continue;
            DatasetAberto a{ds, ds->keyFields(), {}};
            if (ds->hasCurrentRow())
                for (const QString &k : a.chave)
                    a.valores << ds->value(k);
            abertos << a;
        }
        db->close();
    }

    const bool ok = arquivador.Restore(arquivo, pastaSistema.trimmed());

    if (conectado) {
        db->open();
        m_dm->Tran_Main->start();
        for (const DatasetAberto &a : abertos) {
            a.ds->open();
            if (!a.valores.isEmpty() && a.valores.size() == a.chave.size())
                a.ds->locate(a.chave.join(QLatin1Char(';')), a.valores);
        }
    }
    return ok ? Resultado::Feito : Resultado::Falhou;
}

QString RestauracaoGeral::mensagem(Resultado r) const
{
    switch (r) {
    case Resultado::Feito:
        return QStringLiteral("Restauração realizada com sucesso, %1 arquivo de %2 foi restaurado")
            .arg(arquivador.FilesDone())
            .arg(arquivador.FileCount());
    case Resultado::OutraConexao:
        return QStringLiteral("Há outras estações conectadas ao banco de dados.\r"
                              "Feche o sistema nelas antes de restaurar; nada foi restaurado.");
    case Resultado::Falhou:
        break;
    }
    return QStringLiteral("Restauração falhou ou usuário cancelou");
}

// --- listing -----------------------------------------------------------------

ConteudoArquivo conteudoArquivo(TBackupFile &arquivador, const QString &arquivo)
{
    ConteudoArquivo c;
    QStringList ids;
    const QString titulo = arquivador.GetArchiveInfo(arquivo, &ids);
    if (titulo.isEmpty())
        return c;
    c.resumo = QString::number(arquivador.FileCount()) + QStringLiteral(" files, ")
               + QString::number(roundedRatio(arquivador.TotalSize(), 1024)) + QStringLiteral(" KB total");
    for (const QString &linha : ids) {
        // name TAB date "=" size
        const int tab = linha.indexOf(QLatin1Char('\t'));
        const int igual = linha.indexOf(QLatin1Char('='), tab + 1);
        if (tab < 0 || igual < 0)
            continue;
        const QDateTime quando = fromDosDateTime(linha.mid(tab + 1, igual - tab - 1).toInt());
        c.linhas << linha.left(tab) + QStringLiteral(" from ") + quando.date().toString(QStringLiteral("dd/MM/yyyy"))
                        + QStringLiteral(", ") + linha.mid(igual + 1) + QStringLiteral(" bytes");
    }
    if (c.linhas.isEmpty())
        c.linhas << QStringLiteral("Nenhuma informação estendida neste arquivo");
    return c;
}

bool extraiZip(const QString &pastaSistema, const QString &pastaDestino)
{
    const QString extrator = kx::sys::ProgramLocator(kx::KordexIni().programFolders()).find(QStringLiteral("unzip"));
    if (extrator.isEmpty())
        return false;
    // -n: a file already in the destination is never replaced.
    return kx::sys::startProgram(extrator, {QStringLiteral("-n"), QDir(pastaSistema).filePath(QStringLiteral("kordex.zip")),
                                            QStringLiteral("-d"), pastaDestino});
}

void ligaDialogos(TBackupFile &arquivador)
{
    using kx::ui::Button;
    arquivador.OnNeedDisk = [](const QString &m) {
        return kx::ui::dialogs().ask(kx::ui::MessageKind::Information, m, Button::Ok | Button::Cancel) == Button::Ok;
    };
    arquivador.OnError = [](int, const QString &m) { kx::ui::dialogs().message(kx::ui::MessageKind::Error, m); };
}

} // namespace kx::backup
