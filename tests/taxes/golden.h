#pragma once

#include <gtest/gtest.h>
#include "tests/support/TestPaths.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The hand-checked files the writers of this folder are compared with.
inline QByteArray goldenTaxes(const QString &nome)
{
    QFile f((kx::test::sourceDir() + QStringLiteral("/tests/taxes/golden/")) + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return f.readAll();
}
