#include "platform/ui/Application.h"
#include "tests/support/FirebirdServer.h"

#include <gtest/gtest.h>

// Forms need an application object; tests run it offscreen so no display is
// needed. It is the program's own, so errors that escape a slot are handled
// as the program handles them.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    kx::ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    FirebirdServer::stopShared(); // while the application still runs
    return failed;
}
