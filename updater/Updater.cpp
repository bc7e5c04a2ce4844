#include "updater/Updater.h"
#include "updater/DataFixups.h"

#include "data/ScriptInstaller.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "updater/lookup/LookupImport.h"
#include "updater/ProgramFolder.h"
#include "data/SchemaCatalog.h"
#include "updater/SchemaUpdate.h"
#include "updater/ScriptTables.h"
#include "updater/UpdaterError.h"

#include <QDir>
#include <QFile>
#include <QLockFile>

namespace kx::updater {

QString noticeText(const QDate &today)
{
    QString text = QStringLiteral(" >> TODO INÍCIO DE CADA MÊS EXISTE UMA NOVA VERSÃO DE ATUALIZAÇÃO <<");
    if (today.month() == 1) {
        text += QStringLiteral("\nDesejamos a todos nossos clientes um feliz ano ")
                + QString::number(today.addDays(90).year()) + QLatin1Char('.');
        text += QStringLiteral("\nE a paz de Deus, que excede todo o entendimento, guardará o vosso coração e a "
                               "vossa mente em Cristo Jesus.(Filipenses 4:7)");
    }
    return text;
}

Updater::Updater(const QString &programFolder)
    : m_folder(QDir(programFolder.trimmed()).absolutePath() + QLatin1Char('/'))
    , m_settings(readDatabaseSettings(m_folder))
{
}

Updater::~Updater()
{
    if (m_database && m_database->isOpen())
        m_database->close();
}

QString Updater::file(const QString &name) const
{
    return programFile(m_folder, name);
}

// Two updaters on one folder would each take the other's database for their
// own: one could install over it, or cancel and remove it while the other
// goes on and reports success on a file no longer there.
void Updater::holdFolder()
{
    if (m_lock)
        return;
    auto lock = std::make_unique<QLockFile>(m_folder + LockFile);
    lock->setStaleLockTime(0); // a lock left by a stopped updater is taken over by its process id
    if (lock->tryLock(0)) {
        m_lock = std::move(lock);
        return;
    }
    if (lock->error() == QLockFile::LockFailedError)
        throw UpdaterError(QStringLiteral("Outra instalação ou atualização do sistema está em andamento na pasta %1. "
                                          "Aguarde o seu término e execute novamente.")
                               .arg(QDir::toNativeSeparators(m_folder)));
    throw UpdaterError(QStringLiteral("Não foi possível criar o arquivo %1 na pasta %2.")
                           .arg(LockFile, QDir::toNativeSeparators(m_folder)));
}

void Updater::start()
{
    holdFolder();
    const QString locationPath = file(LocationFile);
    if (QFile::exists(locationPath)) {
        m_location = readLocation(locationPath, m_settings);
    } else {
        // A new installation keeps its database beside the program and opens
        // it in-process; "F" keeps the main program from replacing the path
        // with this host's address, which only a database server could serve.
        m_location = Location{QLatin1Char('F'), m_folder + DatabaseFile, false};
        writeLocation(locationPath, m_location.mode, m_location.name);
        m_createdLocationFile = true;
    }

    m_mode = (m_location.hosted || QFile::exists(file(DatabaseFile))) ? Mode::Update : Mode::Install;
    m_modeKnown = true;
    if (m_mode == Mode::Install) {
        try {
            copyTemplate();
        } catch (const UpdaterError &) {
            if (m_createdLocationFile) // the next start begins from scratch
                QFile::remove(locationPath);
            throw;
        }
    } else {
        connect();
    }
}

void Updater::connect()
{
    if (m_database && m_database->isOpen())
        m_database->close();
    m_transaction.reset();
    m_database = std::make_unique<Database>();
    m_database->setDatabaseName(m_location.name);
    m_database->setUserName(m_settings.user);
    m_database->setPassword(m_settings.password);
    m_database->open();
    m_transaction = std::make_unique<Transaction>(m_database.get());
    m_database->setDefaultTransaction(m_transaction.get());
    m_transaction->start();
}

void Updater::copyTemplate()
{
    if (!copyOver(file(TemplateFile), m_folder + DatabaseFile))
        throw UpdaterError(QStringLiteral("Não foi possível copiar o banco de dados modelo %1 para %2")
                               .arg(QDir::toNativeSeparators(file(TemplateFile)),
                                    QDir::toNativeSeparators(m_folder + DatabaseFile)));
}

void Updater::run()
{
    m_warnings.clear();
    // An install that failed half way left part of the structure behind; the
    // next try starts again from the template rather than on top of it.
    if (m_mode == Mode::Install && m_installTried) {
        if (m_database && m_database->isOpen())
            m_database->close();
        copyTemplate();
    }
    m_installTried = m_mode == Mode::Install;
    connect();
    const auto progress = [this](int position, int maximum) {
        if (m_progress)
            m_progress(position, maximum);
        if (m_pump)
            m_pump();
    };

    const auto status = [this](const QString &text) {
        if (m_status)
            m_status(text);
    };
    const QStringList shipped = soundShippedScript();
    status(m_mode == Mode::Install ? QStringLiteral("Criando as tabelas do banco de dados...")
                                   : QStringLiteral("Atualizando a estrutura do banco de dados..."));
    if (m_mode == Mode::Install) {
        ScriptInstaller installer(m_database.get(), m_transaction.get(), m_folder);
        installer.install(file(ShippedScript));
    } else {
        std::optional<QStringList> applied;
        // Without the applied script the database's own structure tells what
        // is missing; taking the shipped script in its place would hide every change.
        if (QFile::exists(file(AppliedScript)))
            applied = ScriptInstaller::readScript(file(AppliedScript));
        SchemaUpdate update(m_database.get(), m_transaction.get(), m_folder);
        update.setProgress(progress);
        update.run(shipped, applied);
        m_warnings = update.warnings();
    }
    applyDataFixups(m_database.get(), m_transaction.get());

    status(QStringLiteral("Carregando as tabelas oficiais..."));
    importLookupTables();
    if (m_mode == Mode::Update)
        stampUpdate();
    ensureParameters();
    m_transaction->commit();
    m_database->close();
    status(QStringLiteral("Banco de dados pronto."));
}

void Updater::importLookupTables()
{
    if (!m_database || !m_database->isOpen())
        connect();
    lookup::LookupImport import(m_database.get(), m_folder);
    import.setProgress([this](int position, int maximum) {
        if (m_progress)
            m_progress(position, maximum);
        if (m_pump)
            m_pump();
    });
    import.setStatus(m_status);
    import.run(lookup::LookupImport::Scope::ChangedStamps);

    if (!copyOver(file(ShippedScript), file(AppliedScript)))
        throw UpdaterError(QStringLiteral("Não foi possível copiar %1 para %2").arg(ShippedScript, AppliedScript));
    if (!copyOver(file(lookup::LookupImport::ShippedStamps), file(lookup::LookupImport::AppliedStamps)))
        throw UpdaterError(QStringLiteral("Não foi possível copiar %1 para %2")
                               .arg(lookup::LookupImport::ShippedStamps, lookup::LookupImport::AppliedStamps));
}

void Updater::stampUpdate()
{
    Query q(m_database.get(), m_transaction.get());
    q.setSql(QStringLiteral("UPDATE O_Variavel SET dataat=:vdataat"));
    q.setParam(QStringLiteral("vdataat"), kx::clock::now());
    q.exec();
    m_transaction->commitRetaining();
}

void Updater::ensureParameters()
{
    {
        Query q(m_database.get(), m_transaction.get());
        q.setSql(QStringLiteral("SELECT COD_USU FROM O_Variavel"));
        q.open();
        if (!q.eof())
            return;
    }
    Query insert(m_database.get(), m_transaction.get());
    insert.setSql(QStringLiteral("INSERT INTO O_VARIAVEL (COD_USU, RAZAO_SOCIAL, DATAAT) VALUES (1, :razao, :dataat)"));
    insert.setParam(QStringLiteral("razao"), NewOfficeName);
    insert.setParam(QStringLiteral("dataat"), kx::clock::now());
    insert.exec();
    m_transaction->commitRetaining();
}

void Updater::cancel()
{
    if (m_database && m_database->isOpen())
        m_database->close();
    // only a database this start copied from the template is removed
    if (!m_modeKnown || m_mode != Mode::Install)
        return;
    QFile::remove(m_folder + DatabaseFile);
    if (m_createdLocationFile)
        QFile::remove(file(LocationFile));
}

// A damaged script (empty, cut short, not text) would install half a
// database or, recorded as applied, hide every later change: it is refused
// before any statement runs. An update also refuses a script that lacks
// tables the database already has.
QStringList Updater::soundShippedScript()
{
    const QStringList lines = ScriptInstaller::readScript(file(ShippedScript));
    QString fault = schema::scriptFault(lines);
    if (fault.isEmpty() && m_mode == Mode::Update && m_database && m_database->isOpen()) {
        const QStringList missing = schema::tablesMissingFrom(schema::parseTableBlocks(lines),
                                                              schema::SchemaCatalog(m_database.get(), m_transaction.get()).tables());
        if (!missing.isEmpty())
            fault = QStringLiteral("não contém as tabelas %1 do banco de dados instalado")
                        .arg(missing.mid(0, 10).join(QStringLiteral(", ")) + (missing.size() > 10 ? QStringLiteral(", ...") : QString()));
    }
    if (!fault.isEmpty())
        throw ScriptError(QStringLiteral("O arquivo %1 não pode ser aplicado: %2. Nada foi alterado no banco de dados; "
                                         "instale novamente a atualização.")
                              .arg(ShippedScript, fault));
    return lines;
}

bool Updater::recordShippedScript()
{
    const QString applied = file(AppliedScript);
    if (!QFile::exists(applied))
        return false;
    soundShippedScript();
    if (!copyOver(file(ShippedScript), applied))
        throw UpdaterError(QStringLiteral("Não foi possível copiar %1 para %2").arg(ShippedScript, AppliedScript));
    return true;
}

} // namespace kx::updater
