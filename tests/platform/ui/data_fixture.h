#pragma once

#include "platform/db/Database.h"
#include "platform/db/Dataset.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Form.h"
#include "tests/support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

inline std::string s(const QString &q) { return q.toStdString(); }

// A small register of our own over the test database.
class DataControls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        run("create table t_cad (cod integer not null primary key, nome varchar(20), cep char(9), "
            "dataf date, capital numeric(15,2), ativa char(1), trib char(1), obs blob sub_type 1)");
        db.transaction()->commitRetaining();
        run("insert into t_cad (cod, nome, cep, ativa, trib) values (1, 'Alfa', null, 'S', 'P')");
        run("insert into t_cad (cod, nome, cep, ativa, trib) values (2, 'Beta', '01001-000', 'N', 'Y')");
        run("insert into t_cad (cod, nome, cep, ativa, trib) values (3, 'Gama', null, null, null)");
        db.transaction()->commitRetaining();

        ds = std::make_unique<Dataset>(db.database(), db.transaction(), QStringLiteral("TS_Cad"));
        ds->setSelectSql(QStringLiteral("select * from t_cad order by cod"));
        ds->setTableName(QStringLiteral("T_CAD"));
        ds->setKeyFields({QStringLiteral("COD")});
        ds->open();

        layout = new QVBoxLayout(&form);
        other = add(new QLineEdit);
    }

    void run(const char *sql)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QString::fromUtf8(sql));
        q.exec();
    }

    QVariant stored(const char *column, int cod)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QStringLiteral("select %1 from t_cad where cod = :cod").arg(QString::fromLatin1(column)));
        q.setParam(QStringLiteral("cod"), cod);
        q.open();
        return q.eof() ? QVariant() : q.value(0);
    }

    template<class W> W *add(W *w)
    {
        layout->addWidget(w);
        return w;
    }

    void showForm()
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Types into a control as the user would, replacing what it shows.
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        edit->home(false);
        typeText(edit, text);
    }

    // Key events carrying the characters, accented ones included.
    static void typeText(QWidget *w, const QString &text)
    {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QApplication::sendEvent(w, &release);
        }
    }

    TestDatabase db{TestDatabase::Template::Empty};
    std::unique_ptr<Dataset> ds;
    kx::ui::Form form;
    QVBoxLayout *layout = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace
