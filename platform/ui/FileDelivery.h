#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Files handed to the user (reports, government files, PDFs): a file that is
// there already is replaced only when the user says so, and only by a
// complete file, so a failed write leaves last month's file as it was.
namespace kx::ui {

// "O arquivo … já existe. Deseja substituí-lo?"
QString replaceQuestion(const QString &path);

// The save dialog offering `fileName`, then, when the chosen file exists,
// the question before replacing it. `adjust` turns the chosen name into the
// one that will be written (an extension added) before that is looked at.
// Choosing `source` itself asks nothing: it holds the delivery already.
// Empty when the dialog was cancelled or the replacement declined.
QString chooseDeliveryFile(const QString &caption, const QString &fileName, const QString &filter,
                           const std::function<QString(const QString &)> &adjust = {},
                           const QString &source = {});

// Writes `path` through `write` into a file beside it that is renamed over
// it only once complete. False, with `path` untouched, when the file could
// not be written or `write` gave false; an exception from `write` leaves
// `path` untouched too and goes on to the caller.
bool writeBeside(const QString &path, const std::function<bool(QIODevice &)> &write);
// A copy of `source` onto `path`, written the same way.
bool copyBeside(const QString &source, const QString &path);

} // namespace kx::ui
