// The check that refuses coroutine calls with temporary arguments inside co_await, run on small source trees.

#include "ScriptRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

using Result = Vantrel::Testing::ScriptRun;

// Gives each test its own source tree under the temporary folder and runs the real script on it as
// a separate process.
class CoroutineCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The random suffix keeps tests that run in parallel out of each other's folders.
        _root = fs::temp_directory_path() / ("vantrel-cocheck-" + std::to_string(std::random_device()()));
        fs::create_directories(_root / "session");
    }
    void TearDown() override
    {
        // With an error code, a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }
    Result Check(const std::string& body) const
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the script reads it.
        std::ofstream(_root / "session" / "Sample.cpp") << "Task<void> Sample()\n{\n" << body << "\n}\n";
        return Result::Of(VANTREL_COROUTINE_CHECK, _root.string());
    }

    fs::path _root;
};

TEST_F(CoroutineCheckTest, RefusesTemporariesAndPassesNamedTasks)
{
    struct Case
    {
        const char* body;
        bool refused;
    };
    // Nearly identical calls mark the boundary: a lambda with a capture is refused and one without
    // passes, and strings are refused while plain numbers, casts and std::move pass. Text in
    // comments or string literals must not count.
    const std::vector<Case> cases = {
        {"co_await WaitUntil([self] { return self.Get() == nullptr; });", true},
        {"co_await RunOnThreadPool([&] { return 1; }, token);", true},
        {"co_await Load(std::string(\"tiles\"));", true},
        {"co_await Load(\"a long text that needs the heap\");", true},
        {"co_await storage->GetBytes(url, MAX_BYTES, {});", true},
        {"co_await LoadMap(remote, CancellationToken::None());", true},
        {"co_yield m.LoadAsset(std::string(\"tiles\"));", true},
        {"auto bytes =\n    co_await Platform::RunOnThreadPool(\n        [path]\n        { return "
         "Read(path); });",
         true},
        // The safe forms.
        {"Task<void> wait = WaitUntil([self] { return self.Get() == nullptr; });\nco_await wait;", false},
        {"co_await wait;", false},
        {"co_await NextFrame();", false},
        {"co_await Delay(static_cast<float>(delay) / 1000.0f, token);", false},
        {"co_await Detail::WaitAllDone(state, tasks.size());", false},
        {"co_await Run(std::move(task), this, -1, 2.5f, true);", false},
        {"co_await WaitUntil([] { return ready; });", false},
        {"// co_await WaitUntil([self] { return true; });\nco_await done;", false},
        {"Log(\"co_await Load(std::string(x))\");", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.body);
        const Result result = Check(c.body);
        // A script that could not be started reports -1, so it matches neither expectation.
        EXPECT_EQ(result.status, c.refused ? 1 : 0) << result.output;
        if (c.refused)
        {
            EXPECT_NE(result.output.find("session/Sample.cpp:"), std::string::npos) << result.output;
            EXPECT_NE(result.output.find("name the task first"), std::string::npos) << result.output;
        }
    }
}

TEST_F(CoroutineCheckTest, ReportsTheLineOfEveryOffence)
{
    const Result result = Check("co_await NextFrame();\nco_await WaitUntil([x] { return x; });\n"
                                "Task<void> a = A([x] {});\nco_await a;\nco_await B(\"b\");");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Sample.cpp:4: WaitUntil(...)"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("Sample.cpp:7: B(...)"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("2 coroutine call(s)"), std::string::npos) << result.output;
}

} // namespace
