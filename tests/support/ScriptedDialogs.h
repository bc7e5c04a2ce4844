#pragma once

#include "platform/ui/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace kx::test {

// The scripted dialog service wired to GoogleTest: a dialog or form without
// a scripted answer fails the running test, and so does an answer left over.
class ScriptedDialogs : public kx::ui::ScriptedDialogService
{
public:
    ScriptedDialogs()
    {
        setFailureHandler([](const QString &what) { ADD_FAILURE() << what.toStdString(); });
    }
    ~ScriptedDialogs() override
    {
        EXPECT_EQ(pending(), 0) << "respostas previstas que nenhum diálogo usou";
    }
};

} // namespace kx::test
