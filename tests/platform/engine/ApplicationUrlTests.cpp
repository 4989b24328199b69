/*
 * Checks which addresses may be opened and how an accepted one travels to the program that opens
 * it. The table test asks the filter alone, and the engine tests put a recording opener or a fixed
 * reachability in place of the system's. The last test starts a real process: a script named like
 * the system's opener, placed first on PATH, writes down the arguments it received.
 */
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/NetworkInterfaces.h"
#include "platform/engine/SystemUrlOpener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace Vantrel::Platform;

namespace
{

struct UrlCase
{
    const char* url;
    bool openable;
};

class OpenableUrlTest : public ::testing::TestWithParam<UrlCase>
{
};

TEST_P(OpenableUrlTest, OnlyWebAddressesWithAHostAndNoControlCharactersAreOpened)
{
    EXPECT_EQ(SystemUrlOpener::IsOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, OpenableUrlTest,
    ::testing::Values(
        UrlCase{"https://store.example/app?platform=Linux", true}, UrlCase{"http://store.example", true},
        UrlCase{"HTTPS://Store.Example/A", true}, UrlCase{"https://store.example/a;b$(id)`x`", true},
        UrlCase{"", false}, UrlCase{"https://", false}, UrlCase{"https:///etc/passwd", false},
        UrlCase{"file:///etc/passwd", false}, UrlCase{"javascript:alert(1)", false}, UrlCase{"--help", false},
        UrlCase{"store.example", false}, UrlCase{"https://store.example/a b", false},
        UrlCase{"https://store.example/\n--x", false}, UrlCase{"https://store.example/\x7f", false}));

TEST(ApplicationUrlTest, TheEnginesOpenerGetsOnlyTheAddressesItMayOpen)
{
    Engine engine;
    std::vector<std::string> opened;
    Application::SetUrlOpener(
        [&](const std::string& url)
        {
            opened.push_back(url);
            return true;
        });
    EXPECT_TRUE(Application::OpenURL("https://store.example/v"));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(Application::OpenURL("-a https://x"));
    // One recorded entry shows that the two other addresses were turned away before the opener was
    // asked, since this opener accepts everything.
    EXPECT_THAT(opened, ::testing::ElementsAre("https://store.example/v"));
}

TEST(ApplicationUrlTest, ReachabilityCanBeFixedForAnEngine)
{
    Engine engine;
    Application::SetInternetReachabilityOverride(NetworkReachability::NotReachable);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::NotReachable);
    Application::SetInternetReachabilityOverride(NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(Application::InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    // An empty optional removes the override, and the answer comes from the network interfaces
    // again.
    Application::SetInternetReachabilityOverride(std::nullopt);
    EXPECT_EQ(Application::InternetReachability(), NetworkInterfaces::Reachability());
}

// The opener is started directly with the address as its one argument: a shell would have run the
// command substitution in it.
TEST(SystemUrlOpenerTest, TheAddressReachesXdgOpenAsOneArgumentWithoutAShell)
{
    std::random_device random;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantrel-url-opener-" + std::to_string(random()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path script = folder / "xdg-open";
    const std::filesystem::path out = folder / "argument";
    {
        // The block closes the stream before the script is started: its text must be flushed, and
        // Linux refuses to execute a file that is still open for writing.
        std::ofstream file(script);
        // The script writes the argument count and the first argument to another file and then
        // renames it, so the awaited file appears with its full content.
        file << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > '" << (folder / "partial").string() << "'\nmv '"
             << (folder / "partial").string() << "' '" << out.string() << "'\n";
    }
    ::chmod(script.c_str(), 0755);
    const char* previous = std::getenv("PATH");
    // Copied before PATH is changed, because setenv may invalidate the pointer getenv returned.
    const std::string saved = previous != nullptr ? previous : "";
    ::setenv("PATH", (folder.string() + ":" + saved).c_str(), 1);

    const std::string url = "https://store.example/a;b$(id)`id`&c=1|x";
    // The result is kept and asserted only after PATH is restored; a failed assertion leaves the
    // test at once and would pass the changed PATH on to later tests.
    const bool started = SystemUrlOpener::Open(url);
    ::setenv("PATH", saved.c_str(), 1);
    ASSERT_TRUE(started);
    // Open does not wait for the script to finish, so the file is polled for about 10 seconds at
    // least (5000 times 2 ms).
    for (int i = 0; i < 5000 && !std::filesystem::exists(out); ++i)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::ifstream in(out);
    std::string argument((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(argument, "1|" + url);
    EXPECT_FALSE(SystemUrlOpener::Open("file:///etc/passwd"));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
