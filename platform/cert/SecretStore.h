#pragma once

#include <QString>

namespace kx::cert {

// Secrets the program must hand back to a server (the SMTP password, the
// passwords of the certificate files). They live in one file of the user's
// own configuration folder that only its owner may read (0600): never in
// kordex.ini, never in the database, never in a log.
class SecretStore
{
public:
    explicit SecretStore(QString filePath = defaultPath());

    static QString defaultPath();
    QString path() const { return m_path; }

    bool contains(const QString &key) const;
    QString value(const QString &key) const;
    // An empty secret removes the key.
    bool setValue(const QString &key, const QString &secret, QString *error = nullptr);
    bool remove(const QString &key, QString *error = nullptr);

private:
    QString m_path;
};

} // namespace kx::cert
