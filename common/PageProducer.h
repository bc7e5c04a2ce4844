#pragma once

#include <QHash>
#include <QString>

#include <functional>

// Fills a template: every tag "<#name param=value ...>" gives way to the
// text its handler returns; the rest of the template is copied unchanged.
// A parameter's value may be quoted ("...") to hold blanks; a parameter
// without "=" has an empty value. A "<#" never closed is plain text.
using PageTagHandler = std::function<QString(const QString &name, const QHash<QString, QString> &params)>;

QString producePage(const QString &templateText, const PageTagHandler &handler);
