// The process's id and the question whether a process runs, which the logger's history folders rest on.

#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Vantrel::Platform::Application;

TEST(ApplicationProcessTest, ThisProcessRunsAndAnEndedOneDoesNot)
{
    EXPECT_EQ(Application::ProcessId(), static_cast<long>(::getpid()));
    EXPECT_TRUE(Application::IsProcessAlive(Application::ProcessId()));
    // The first process of the machine runs, though it is not ours to signal.
    EXPECT_TRUE(Application::IsProcessAlive(1));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_FALSE(Application::IsProcessAlive(child));
    EXPECT_FALSE(Application::IsProcessAlive(0));
    EXPECT_FALSE(Application::IsProcessAlive(-1));
}

} // namespace
