// The web view screen as the lobby scene loads it: the page loaded and shown on the platform's view with the
// top frame hidden, a close button that ignores presses before its enable time, the opener's callback once
// at the close, the view's margins from its rectangle, and the one-frame wait of a scene without the screen.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "match/core/ui/IWebViewUI.h"
#include "platform/services/RecordingWebView.h"
#include "platform/ui/Button.h"
#include "ui/lobby/TopFrameUI.h"
#include "ui/lobby/WebViewUI.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

constexpr const char* kWebView = "Top/WebViewUI";
constexpr const char* kWebViewClose = "Top/WebViewUI/CloseButton";
constexpr const char* kWebViewFrame = "Top/TopFrameUI";
constexpr const char* kWebViewRect = "Top/WebViewUI/View";

class WebViewScreen : public LobbyScreenFixture
{
protected:
    void EnterWithRecordingView()
    {
        EnterLobby();
        screen = ScreenManager().GetUI<UI::WebViewUI>();
        ASSERT_NE(screen, nullptr) << "the lobby's screen list holds the web view";
        screen->SetWebView(view);
    }

    UI::WebViewUI* screen = nullptr;
    std::shared_ptr<Platform::Services::RecordingWebView> view =
        std::make_shared<Platform::Services::RecordingWebView>();
};

TEST_F(WebViewScreen, TheCloseButtonIgnoresEarlyPressesAndTheCallbackRunsOnceAtTheClose)
{
    EnterWithRecordingView();
    ASSERT_NE(UI::IWebViewUI::Instance(), nullptr);
    ASSERT_TRUE(Screens().Shown(kWebViewFrame));
    int closed = 0;
    UI::IWebViewUI::Instance()->Open("https://example.org/notice", [&] { ++closed; });
    Step();
    EXPECT_TRUE(Screens().Shown(kWebView));
    EXPECT_FALSE(Screens().Shown(kWebViewFrame)) << "the frame is hidden while the page shows";
    EXPECT_EQ(view->Loaded(), std::vector<std::string>{"https://example.org/notice"});
    EXPECT_TRUE(view->Visible());

    // Presses within the first second do nothing: at once, at half a second, at about 0.85 s.
    for (float wait : {0.0f, 0.5f, 0.3f})
    {
        StepSeconds(wait);
        Screens().Click(kWebViewClose);
        Step();
        EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::WebViewUI>()) << "after " << wait << " s more";
    }
    EXPECT_EQ(closed, 0);

    StepSeconds(0.3f);
    Screens().Click(kWebViewClose);
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::WebViewUI>());
    EXPECT_FALSE(Screens().Shown(kWebView));
    EXPECT_FALSE(view->Visible());
    EXPECT_TRUE(Screens().Shown(kWebViewFrame));
    EXPECT_EQ(closed, 1);

    // A second opening without a callback: its close does not run the first one again.
    Platform::Task<void> usable = UI::WebViewUI::Open("https://example.org/second", {});
    EXPECT_FALSE(usable.IsCompleted());
    ASSERT_TRUE(StepUntilTrue([&] { return usable.IsCompleted(); }));
    EXPECT_TRUE(Screens().Get<Platform::Button>(kWebViewClose).Interactable());
    Screens().Click(kWebViewClose);
    Step();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::WebViewUI>());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(view->Shows(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(WebViewScreen, AReopeningKeepsTheButtonDisabledForItsOwnTime)
{
    EnterWithRecordingView();
    Platform::Task<void> first = UI::WebViewUI::Open("https://example.org/a", {});
    StepSeconds(0.6f);
    Platform::Task<void> second = UI::WebViewUI::Open("https://example.org/b", {});
    ASSERT_TRUE(StepUntilTrue([&] { return first.IsCompleted(); }));
    Step();
    EXPECT_FALSE(Screens().Get<Platform::Button>(kWebViewClose).Interactable())
        << "the first opening's wait does not free the second's button";
    ASSERT_TRUE(StepUntilTrue([&] { return second.IsCompleted(); }));
    EXPECT_TRUE(Screens().Get<Platform::Button>(kWebViewClose).Interactable());
    ScreenManager().CloseUI<UI::WebViewUI>();
    Step();
}

struct WebViewMarginCase
{
    const char* name;
    Platform::Vector2 offsetMin;
    Platform::Vector2 offsetMax;
    // Left, top, right, bottom.
    std::array<int, 4> margins;
};

class WebViewMargins : public WebViewScreen, public ::testing::WithParamInterface<WebViewMarginCase>
{
};

TEST_P(WebViewMargins, TheMarginsAreTheRectanglesOffsetsInWholePixelsWithTheFractionDropped)
{
    EnterLobby();
    screen = ScreenManager().GetUI<UI::WebViewUI>();
    ASSERT_NE(screen, nullptr);
    auto& rect = Screens().Get<Platform::RectTransform>(kWebViewRect);
    rect.SetOffsetMin(GetParam().offsetMin);
    rect.SetOffsetMax(GetParam().offsetMax);
    screen->SetWebView(view);
    EXPECT_EQ(view->Inits(), 1);
    EXPECT_EQ(view->Margins(), GetParam().margins);
    // The page's messages go to the development log; the callback is in place.
    EXPECT_TRUE(view->Post("ready"));
}

INSTANTIATE_TEST_SUITE_P(
    Rectangles, WebViewMargins,
    ::testing::Values(WebViewMarginCase{"Shipped", {40.0f, 40.0f}, {-40.0f, -120.0f}, {40, 120, 40, 40}},
                      WebViewMarginCase{"Fractions", {12.9f, 7.6f}, {-3.7f, -20.2f}, {12, 20, 3, 7}},
                      WebViewMarginCase{"PastTheEdges", {-10.5f, -2.5f}, {6.8f, 1.2f}, {-10, -1, -6, -2}},
                      WebViewMarginCase{"Full", {0.0f, 0.0f}, {0.0f, 0.0f}, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WebViewScreen, WithoutAScreenManagerTheOpeningWaitsOneFrameAndCallsNothing)
{
    ASSERT_FALSE(Core::UIManager::HasInstance());
    int closed = 0;
    Platform::Task<void> opened = UI::WebViewUI::Open("https://example.org", [&] { ++closed; });
    EXPECT_FALSE(opened.IsCompleted());
    Step(2);
    EXPECT_TRUE(opened.IsCompleted());
    EXPECT_EQ(closed, 0);
}

} // namespace
} // namespace Vantrel::Testing
