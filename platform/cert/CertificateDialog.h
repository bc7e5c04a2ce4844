#pragma once

#include "platform/cert/CertificateStore.h"

#include <QDialog>

class QTreeWidget;

namespace kx::cert {

// Lists the store's certificates by holder, serial and validity and lets the
// user pick one. A certificate whose password is not known yet asks for it.
class CertificateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CertificateDialog(CertificateStore &store, QWidget *parent = nullptr);

    QTreeWidget *list() const { return m_list; }
    // Picks the row of that serial, as a click would; false when none has it.
    bool selectSerial(const QString &serial);
    // Picks the row of that file (a certificate not unlocked yet).
    bool selectFile(const QString &filePath);
    QString selectedSerial() const { return m_chosen.info.serial; }
    const LoadedCertificate &selected() const { return m_chosen; }

    // Confirms the current row: unlocks it if needed, loads it, closes with Accepted.
    // False (and the dialog stays open) when nothing usable is chosen.
    bool choose();

private:
    void fill();

    CertificateStore &m_store;
    QTreeWidget *m_list;
    QList<CertificateInfo> m_infos;
    LoadedCertificate m_chosen;
};

// The selection as the signing layer offers it: the serial of the chosen
// certificate, loaded into *loaded, or an empty text when the user cancels.
QString selectCertificate(CertificateStore &store, LoadedCertificate *loaded = nullptr, QWidget *parent = nullptr);

} // namespace kx::cert
