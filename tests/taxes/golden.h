#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

// The hand-checked files the writers of this folder are compared with.
inline QByteArray goldenTaxes(const QString &nome)
{
    QFile f(QStringLiteral(KORDEX_SOURCE_DIR "/tests/taxes/golden/") + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}
