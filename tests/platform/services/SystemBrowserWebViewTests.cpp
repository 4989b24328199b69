// The desktop web view hands its page to the system browser: only once shown, once per loaded address, and
// a refused address reaches the message callback instead of the browser.
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/services/SystemBrowserWebView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vantrel::Platform::Services
{
namespace
{

// Swaps the real browser for an opener that records addresses in opened, and collects what the
// view reports in messages, so a test can compare both lists.
class SystemBrowserWebViewTest : public ::testing::Test
{
protected:
    SystemBrowserWebViewTest()
    {
        // SetUrlOpener is static, so the opener belongs to the process and not to this fixture; it
        // has to be in place before a test shows the view.
        Application::SetUrlOpener(
            [this](const std::string& url)
            {
                opened.push_back(url);
                return true;
            });
        view.Init([this](const std::string& message) { messages.push_back(message); });
    }
    // The opener captures this. Clearing it keeps later tests from calling into a destroyed
    // fixture.
    ~SystemBrowserWebViewTest() override { Application::SetUrlOpener({}); }

    Engine engine;
    SystemBrowserWebView view;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
};

TEST_F(SystemBrowserWebViewTest, ThePageOpensInTheBrowserOnlyWhenShownAndOncePerLoadedAddress)
{
    view.SetMargins(10, 20, 30, 40);
    view.LoadURL("https://example.org/news");
    EXPECT_TRUE(opened.empty()) << "a hidden view opens nothing";

    view.SetVisibility(true);
    EXPECT_TRUE(view.Visible());
    // Hiding and showing again must not open the address a second time, so opened still holds one
    // entry.
    view.SetVisibility(false);
    view.SetVisibility(true);
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/news"});

    // While shown, a new address goes to the browser at once.
    view.LoadURL("http://example.org/next");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/news", "http://example.org/next"}));
    EXPECT_TRUE(messages.empty());
}

struct RefusedAddressCase
{
    // Becomes the suffix of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* url;
};

class SystemBrowserRefusal : public SystemBrowserWebViewTest,
                             public ::testing::WithParamInterface<RefusedAddressCase>
{
};

TEST_P(SystemBrowserRefusal, AnAddressTheOpenerRefusesIsReportedAndNotOpened)
{
    // Loads while hidden and then shows, as for an ordinary page. The expected message is the
    // prefix followed by the address unchanged.
    view.LoadURL(GetParam().url);
    view.SetVisibility(true);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages,
              std::vector<std::string>{std::string(SystemBrowserWebView::kRefusedPrefix) + GetParam().url});
}

// A file scheme, an address with no scheme, a script scheme, and text that begins like a
// command-line option.
INSTANTIATE_TEST_SUITE_P(Addresses, SystemBrowserRefusal,
                         ::testing::Values(RefusedAddressCase{"File", "file:///etc/passwd"},
                                           RefusedAddressCase{"Relative", "news/today.html"},
                                           RefusedAddressCase{"Script", "javascript:alert(1)"},
                                           RefusedAddressCase{"OptionLike", "--new-window"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace Vantrel::Platform::Services
