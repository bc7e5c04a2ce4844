#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <memory>

struct evp_pkey_st;
struct x509_st;

namespace kx::cert {

class SecretStore;

struct CertificateInfo {
    QString filePath;
    QString holder;  // subject common name, without the ":CNPJ" suffix of e-CNPJ certificates
    QString cnpj;    // digits, when the common name carries one
    QString serial;  // upper-case hex, two digits per byte
    QDateTime validFrom;
    QDateTime validTo;
    bool unlocked = false; // false: no valid password known yet, only the file is listed

    bool isValidAt(const QDateTime &when) const { return unlocked && validFrom <= when && when <= validTo; }
};

// A certificate opened for signing or for a client TLS connection.
struct LoadedCertificate {
    CertificateInfo info;
    QByteArray pkcs12;
    QString password;
    std::shared_ptr<evp_pkey_st> key;
    std::shared_ptr<x509_st> certificate;
};

// A serial as given by a person or another system: blanks removed, upper case.
QString normalizeSerial(const QString &serial);
bool sameSerial(const QString &a, const QString &b);

// Opens a PKCS#12 bundle; a wrong password or a damaged file gives false and a message.
bool openPkcs12(const QByteArray &pkcs12, const QString &password, LoadedCertificate *out, QString *error);

// The A1 certificates of the office: PKCS#12 files (.pfx, .p12) in one folder,
// each unlocked with its password, which is kept in the secret store.
class CertificateStore
{
public:
    CertificateStore(QString folder, SecretStore *secrets);

    QString folder() const { return m_folder; }
    QList<CertificateInfo> certificates() const;

    // Checks the password against the file and keeps it for later use.
    bool unlock(const QString &filePath, const QString &password, QString *error = nullptr);
    // The certificate with that serial (normalised before comparing).
    bool load(const QString &serial, LoadedCertificate *out, QString *error = nullptr) const;

    static QString secretKey(const QString &filePath);

private:
    QString m_folder;
    SecretStore *m_secrets;
};

} // namespace kx::cert
