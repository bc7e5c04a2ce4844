#include "platform/cert/CertificateStore.h"

#include "platform/cert/SecretStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <openssl/err.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

namespace kx::cert {

namespace {

QDateTime toDateTime(const ASN1_TIME *t)
{
    struct tm tm {};
    if (!t || ASN1_TIME_to_tm(t, &tm) != 1)
        return {};
    return QDateTime(QDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday), QTime(tm.tm_hour, tm.tm_min, tm.tm_sec), Qt::UTC);
}

QString commonName(X509 *cert)
{
    X509_NAME *name = X509_get_subject_name(cert);
    const int idx = X509_NAME_get_index_by_NID(name, NID_commonName, -1);
    if (idx < 0)
        return {};
    unsigned char *utf8 = nullptr;
    const int len = ASN1_STRING_to_UTF8(&utf8, X509_NAME_ENTRY_get_data(X509_NAME_get_entry(name, idx)));
    if (len < 0)
        return {};
    const QString cn = QString::fromUtf8(reinterpret_cast<const char *>(utf8), len);
    OPENSSL_free(utf8);
    return cn;
}

QString serialOf(X509 *cert)
{
    const ASN1_INTEGER *serial = X509_get0_serialNumber(cert);
    const QByteArray bytes(reinterpret_cast<const char *>(ASN1_STRING_get0_data(serial)), ASN1_STRING_length(serial));
    return QString::fromLatin1(bytes.toHex()).toUpper();
}

QStringList pkcs12Files(const QString &folder)
{
    QStringList out;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.pfx"), QStringLiteral("*.p12")}, QDir::Files, QDir::Name))
        out.append(dir.filePath(name));
    return out;
}

} // namespace

bool sameSerial(const QString &a, const QString &b)
{
    // Some tools keep the DER sign byte ("00A1..."), others drop it.
    static const QRegularExpression leadingZeros(QStringLiteral("^0+"));
    QString x = normalizeSerial(a), y = normalizeSerial(b);
    x.remove(leadingZeros);
    y.remove(leadingZeros);
    return !x.isEmpty() && x == y;
}

QString normalizeSerial(const QString &serial)
{
    QString s = serial;
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s.toUpper();
}

bool openPkcs12(const QByteArray &pkcs12, const QString &password, LoadedCertificate *out, QString *error)
{
    auto failed = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const unsigned char *p = reinterpret_cast<const unsigned char *>(pkcs12.constData());
    std::unique_ptr<PKCS12, decltype(&PKCS12_free)> bundle(d2i_PKCS12(nullptr, &p, long(pkcs12.size())), &PKCS12_free);
    if (!bundle)
        return failed(QStringLiteral("O arquivo não é um certificado digital válido (PKCS#12)."));
    const QByteArray pass = password.toUtf8();
    if (PKCS12_verify_mac(bundle.get(), pass.constData(), int(pass.size())) != 1) {
        ERR_clear_error();
        return failed(QStringLiteral("Senha do certificado inválida."));
    }
    EVP_PKEY *key = nullptr;
    X509 *cert = nullptr;
    if (PKCS12_parse(bundle.get(), pass.constData(), &key, &cert, nullptr) != 1 || !cert || !key) {
        ERR_clear_error();
        EVP_PKEY_free(key);
        X509_free(cert);
        return failed(QStringLiteral("O certificado não pôde ser aberto com esta senha."));
    }
    if (out) {
        out->pkcs12 = pkcs12;
        out->password = password;
        out->key.reset(key, &EVP_PKEY_free);
        out->certificate.reset(cert, &X509_free);
        CertificateInfo &info = out->info;
        info.unlocked = true;
        info.serial = serialOf(cert);
        info.validFrom = toDateTime(X509_get0_notBefore(cert));
        info.validTo = toDateTime(X509_get0_notAfter(cert));
        info.holder = commonName(cert);
        // e-CNPJ certificates name their holder "RAZAO SOCIAL:CNPJ".
        static const QRegularExpression cnpjSuffix(QStringLiteral("^(.*):(\\d{14})$"));
        const auto m = cnpjSuffix.match(info.holder);
        if (m.hasMatch()) {
            info.holder = m.captured(1);
            info.cnpj = m.captured(2);
        }
    } else {
        EVP_PKEY_free(key);
        X509_free(cert);
    }
    return true;
}

CertificateStore::CertificateStore(QString folder, SecretStore *secrets)
    : m_folder(std::move(folder))
    , m_secrets(secrets)
{
}

QString CertificateStore::secretKey(const QString &filePath)
{
    return QStringLiteral("certificado:") + QFileInfo(filePath).fileName();
}

QList<CertificateInfo> CertificateStore::certificates() const
{
    QList<CertificateInfo> out;
    for (const QString &path : pkcs12Files(m_folder)) {
        LoadedCertificate loaded;
        QFile f(path);
        const bool opened = f.open(QIODevice::ReadOnly) && m_secrets && m_secrets->contains(secretKey(path))
                            && openPkcs12(f.readAll(), m_secrets->value(secretKey(path)), &loaded, nullptr);
        if (!opened) {
            loaded.info = {};
            loaded.info.holder = QFileInfo(path).completeBaseName();
        }
        loaded.info.filePath = path;
        out.append(loaded.info);
    }
    return out;
}

bool CertificateStore::unlock(const QString &filePath, const QString &password, QString *error)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("Certificado não encontrado: %1").arg(filePath);
        return false;
    }
    if (!openPkcs12(f.readAll(), password, nullptr, error))
        return false;
    if (!m_secrets)
        return true;
    return m_secrets->setValue(secretKey(filePath), password, error);
}

bool CertificateStore::load(const QString &serial, LoadedCertificate *out, QString *error) const
{
    const QString wanted = normalizeSerial(serial);
    for (const QString &path : pkcs12Files(m_folder)) {
        if (!m_secrets || !m_secrets->contains(secretKey(path)))
            continue;
        QFile f(path);
        LoadedCertificate loaded;
        if (f.open(QIODevice::ReadOnly) && openPkcs12(f.readAll(), m_secrets->value(secretKey(path)), &loaded, nullptr)
            && sameSerial(loaded.info.serial, wanted)) {
            loaded.info.filePath = path;
            if (out)
                *out = loaded;
            return true;
        }
    }
    if (error)
        *error = wanted.isEmpty() ? QStringLiteral("Nenhum certificado informado.")
                                  : QStringLiteral("Certificado de número de série %1 não encontrado.").arg(wanted);
    return false;
}

} // namespace kx::cert
