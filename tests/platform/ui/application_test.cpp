#include "platform/db/Dataset.h"
#include "platform/db/DatasetRegistry.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestDatabase.h"

#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest/QTest>

#include <gtest/gtest.h>

using kx::ui::Button;
using kx::ui::MessageKind;
using Shown = kx::ui::ScriptedDialogService::Shown;

namespace {

// A register with one row and a form whose buttons throw out of their slots,
// as a handler that lets an error through does.
class UncaughtErrors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(dynamic_cast<kx::ui::Application *>(QCoreApplication::instance()), nullptr);
        run("create table t_err (cod integer not null primary key, nome varchar(10))");
        db.transaction()->commitRetaining();
        run("insert into t_err (cod, nome) values (1, 'Alfa')");
        db.transaction()->commitRetaining();
        ds = std::make_unique<Dataset>(db.database(), db.transaction(), QStringLiteral("TS_Err"));
        ds->setSelectSql(QStringLiteral("select * from t_err order by cod"));
        ds->setTableName(QStringLiteral("T_ERR"));
        ds->setKeyFields({QStringLiteral("COD")});
        ds->open();
        form.setObjectName(QStringLiteral("Cadastro"));
        auto *layout = new QVBoxLayout(&form);
        save = new QPushButton(QStringLiteral("Gravar"));
        other = new QPushButton(QStringLiteral("Outro"));
        layout->addWidget(save);
        layout->addWidget(other);
    }

    void run(const char *sql)
    {
        Query q(db.database(), db.transaction());
        q.setSql(QString::fromUtf8(sql));
        q.exec();
    }

    // A new row with the key that already exists: the database refuses the post.
    void appendDuplicate()
    {
        ds->append();
        ds->setValue(QStringLiteral("COD"), 1);
        ds->setValue(QStringLiteral("NOME"), QStringLiteral("Repetida"));
        try {
            ds->post();
        } catch (const DbError &e) {
            refused = e.message();
            throw;
        }
    }

    TestDatabase db{TestDatabase::Template::Empty};
    std::unique_ptr<Dataset> ds;
    kx::ui::Form form;
    QPushButton *save = nullptr;
    QPushButton *other = nullptr;
    QString refused;
};

TEST_F(UncaughtErrors, AClickThatFailsShowsTheDatabaseErrorGivesUpTheRowAndTheProgramGoesOn)
{
    kx::test::ScriptedDialogs dialogs;
    QObject::connect(save, &QPushButton::clicked, &form, [this] { appendDuplicate(); });
    int otherClicks = 0;
    QObject::connect(other, &QPushButton::clicked, &form, [&otherClicks] { ++otherClicks; });
    bool stayedOpen = false;
    dialogs.form(QStringLiteral("Cadastro"), [&](QDialog *shown) {
        QTest::mouseClick(save, Qt::LeftButton);
        stayedOpen = shown->isVisible();
        QTest::mouseClick(other, Qt::LeftButton);
        shown->accept();
    });
    dialogs.answer(Button::Ok);

    EXPECT_EQ(form.showModal(), QDialog::Accepted);

    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(otherClicks, 1);
    ASSERT_FALSE(refused.isEmpty());
    ASSERT_EQ(dialogs.shown().size(), 2);
    const Shown &error = dialogs.shown().at(1);
    EXPECT_EQ(error.kind, kx::ui::ScriptedDialogService::Kind::Message);
    EXPECT_EQ(error.messageKind, MessageKind::Error);
    EXPECT_EQ(error.text, QStringLiteral("Houve um erro no banco de dados e a operação foi interrompida.\r\r") + refused);
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("Alfa"));
}

TEST_F(UncaughtErrors, AQueuedCallThatFailsCancelsAnEditAndShowsItsMessage)
{
    kx::test::ScriptedDialogs dialogs;
    dialogs.answer(Button::Ok);
    ds->edit();
    ds->setValue(QStringLiteral("NOME"), QStringLiteral("Mudado"));
    bool ran = false;
    QMetaObject::invokeMethod(
        &form, [&ran] {
            ran = true;
            throw std::runtime_error("Arquivo não encontrado");
        },
        Qt::QueuedConnection);
    QCoreApplication::processEvents();
    ASSERT_TRUE(ran);

    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.shown().at(0).text,
              QStringLiteral("Houve um erro e a operação foi interrompida.\r\rArquivo não encontrado"));
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(ds->value(QStringLiteral("NOME")).toString(), QStringLiteral("Alfa"));
}

// Abort is the silent stop: no message, and the row being typed stays.
TEST_F(UncaughtErrors, AbortStopsSilentlyAndKeepsTheRow)
{
    kx::test::ScriptedDialogs dialogs;
    QObject::connect(save, &QPushButton::clicked, &form, [] { throw Abort(); });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ds->append();
    QTest::mouseClick(save, Qt::LeftButton);

    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(ds->state(), Dataset::State::Insert);
    EXPECT_TRUE(form.isVisible());
    ds->cancel();
}

TEST_F(UncaughtErrors, TheRegistryKnowsTheLiveDatasetsAndCancelsOnlyThoseHalfWay)
{
    Dataset second(db.database(), db.transaction(), QStringLiteral("TS_Err2"));
    second.setSelectSql(QStringLiteral("select * from t_err"));
    second.setTableName(QStringLiteral("T_ERR"));
    second.open();
    const void *goneAt = nullptr;
    {
        Dataset gone;
        goneAt = &gone;
        EXPECT_TRUE(DatasetRegistry::live().contains(&gone));
    }
    for (Dataset *live : DatasetRegistry::live())
        EXPECT_NE(static_cast<const void *>(live), goneAt);
    EXPECT_TRUE(DatasetRegistry::live().contains(ds.get()));
    EXPECT_TRUE(DatasetRegistry::live().contains(&second));
    ds->append();
    EXPECT_EQ(DatasetRegistry::cancelPending(), 1);
    EXPECT_EQ(ds->state(), Dataset::State::Browse);
    EXPECT_EQ(second.state(), Dataset::State::Browse);
    EXPECT_EQ(DatasetRegistry::cancelPending(), 0);
}

} // namespace

// Qt's own buttons and dialogs (the print dialog among them) speak Portuguese.
TEST(ApplicationTranslations, QtsOwnTextsComeInPortuguese)
{
    ASSERT_TRUE(kx::ui::installPortugueseTranslations(QCoreApplication::instance()))
        << "Qt's translations (qt6-translations-l10n) are missing";
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    for (QTranslator *t : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}
