#pragma once

#include <QString>
#include <stdexcept>

namespace kx::updater {

// A failure of the updater itself (a file it cannot read, copy or write).
class UpdaterError : public std::runtime_error
{
public:
    explicit UpdaterError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

} // namespace kx::updater
