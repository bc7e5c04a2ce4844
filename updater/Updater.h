#pragma once

#include "updater/Location.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Database;
class QLockFile;
class Transaction;

namespace kx::updater {

// The installer and updater without its window: the wizard and the headless
// command line drive the same steps.
//
// start() finds the database and decides the mode: install when the program
// folder holds no kordex.gdb (and the location is not the hosted server),
// update otherwise. run() then installs the whole structure script or brings
// the database to it, reloads the lookup tables whose stamp changed, records
// the shipped script and stamps as applied and makes sure the parameters row
// exists. Errors are thrown (DbError, ScriptError, LookupError, UpdaterError)
// with a message for the user.
class Updater
{
public:
    enum class Mode { Install, Update };

    static inline const QString LocationFile = QStringLiteral("kordex_ser.txt");
    static inline const QString DatabaseFile = QStringLiteral("kordex.gdb");
    static inline const QString TemplateFile = QStringLiteral("KORDEXV.gdb");
    static inline const QString ShippedScript = QStringLiteral("KORDEXV.SQL");
    static inline const QString AppliedScript = QStringLiteral("kordexc.sql");
    static inline const QString LockFile = QStringLiteral("ukordex.lck");
    static inline const QString NewOfficeName = QStringLiteral("Digite a Razão Social do usuario do Programa aqui");

    explicit Updater(const QString &programFolder);
    ~Updater();

    // Location, mode and, in install mode, the copy of the template; in
    // update mode the connection is opened. The folder is held for this
    // updater until it is destroyed: another one started on it meanwhile is
    // refused before it looks at anything.
    void start();
    // The whole run; may be repeated after a failure.
    void run();
    // Cancel: an install removes the database copied at start (and the
    // location file when this start created it), so that the next start is
    // an install again.
    void cancel();
    // The lookup reload, then the shipped script and stamps recorded as the
    // applied ones (a step of run(), published for the wizard).
    void importLookupTables();
    // Records the shipped script as the applied one (the way out of a
    // structure change the server keeps refusing). False when there was no
    // applied script to replace.
    bool recordShippedScript();

    // Progress of the current step, its status text, and a chance for the
    // window to process pending events.
    void setProgress(std::function<void(int position, int maximum)> f) { m_progress = std::move(f); }
    void setStatus(std::function<void(const QString &)> f) { m_status = std::move(f); }
    void setPump(std::function<void()> f) { m_pump = std::move(f); }

    // What the last run left undone for the office to correct (shown at its end).
    const QStringList &warnings() const { return m_warnings; }

    Mode mode() const { return m_mode; }
    const Location &location() const { return m_location; }
    QString folder() const { return m_folder; }
    QString file(const QString &name) const;
    bool createdLocationFile() const { return m_createdLocationFile; }
    Database *database() const { return m_database.get(); }

private:
    void connect();
    void stampUpdate();
    void ensureParameters();
    QStringList soundShippedScript();

    void holdFolder();
    void copyTemplate();

    QString m_folder;
    DatabaseSettings m_settings;
    std::unique_ptr<QLockFile> m_lock;
    Location m_location;
    Mode m_mode = Mode::Install;
    bool m_modeKnown = false;
    bool m_createdLocationFile = false;
    bool m_installTried = false;
    QStringList m_warnings;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Transaction> m_transaction;
    std::function<void(int, int)> m_progress;
    std::function<void(const QString &)> m_status;
    std::function<void()> m_pump;
};

// The notice shown by the wizard; January adds the new-year greeting.
QString noticeText(const QDate &today);

} // namespace kx::updater
