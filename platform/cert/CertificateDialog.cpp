#include "platform/cert/CertificateDialog.h"

#include "platform/ui/DialogService.h"
#include "platform/ui/Form.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace kx::cert {

CertificateDialog::CertificateDialog(CertificateStore &store, QWidget *parent)
    : QDialog(parent)
    , m_store(store)
    , m_list(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Selecione o certificado digital"));
    m_list->setHeaderLabels({QStringLiteral("Titular"), QStringLiteral("CNPJ"), QStringLiteral("Número de série"),
                             QStringLiteral("Válido de"), QStringLiteral("Válido até")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Certificados da pasta %1").arg(store.folder()), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { choose(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { choose(); });
    fill();
    resize(720, 320);
}

void CertificateDialog::fill()
{
    m_infos = m_store.certificates();
    m_list->clear();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const CertificateInfo &info : m_infos) {
        auto *item = new QTreeWidgetItem(m_list);
        if (info.unlocked) {
            item->setText(0, info.holder);
            item->setText(1, info.cnpj);
            item->setText(2, info.serial);
            item->setText(3, info.validFrom.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
            item->setText(4, info.validTo.toLocalTime().toString(QStringLiteral("dd/MM/yyyy")));
            if (!info.isValidAt(now))
                item->setForeground(4, Qt::red);
        } else {
            item->setText(0, info.holder);
            item->setText(2, QStringLiteral("(informe a senha)"));
        }
    }
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
}

bool CertificateDialog::selectSerial(const QString &serial)
{
    for (int i = 0; i < m_infos.size(); ++i) {
        if (m_infos[i].unlocked && sameSerial(m_infos[i].serial, serial)) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            return true;
        }
    }
    return false;
}

bool CertificateDialog::selectFile(const QString &filePath)
{
    for (int i = 0; i < m_infos.size(); ++i) {
        if (m_infos[i].filePath == filePath) {
            m_list->setCurrentItem(m_list->topLevelItem(i));
            return true;
        }
    }
    return false;
}

bool CertificateDialog::choose()
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    if (row < 0 || row >= m_infos.size())
        return false;
    CertificateInfo info = m_infos[row];
    QString error;
    if (!info.unlocked) {
        const QString password = ui::dialogs().password(QStringLiteral("Certificado digital"),
                                                        QStringLiteral("Senha do certificado %1:").arg(info.holder));
        if (password.isEmpty())
            return false;
        if (!m_store.unlock(info.filePath, password, &error)) {
            ui::dialogs().message(ui::MessageKind::Error, error);
            return false;
        }
        fill();
        selectFile(info.filePath);
        info = m_infos[m_list->indexOfTopLevelItem(m_list->currentItem())];
    }
    LoadedCertificate loaded;
    if (!m_store.load(info.serial, &loaded, &error)) {
        ui::dialogs().message(ui::MessageKind::Error, error);
        return false;
    }
    m_chosen = loaded;
    accept();
    return true;
}

QString selectCertificate(CertificateStore &store, LoadedCertificate *loaded, QWidget *parent)
{
    CertificateDialog dialog(store, parent);
    if (kx::ui::execModal(&dialog) != QDialog::Accepted)
        return {};
    if (loaded)
        *loaded = dialog.selected();
    return dialog.selectedSerial();
}

} // namespace kx::cert
