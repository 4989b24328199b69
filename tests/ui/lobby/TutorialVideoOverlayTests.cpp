// The tutorial video overlay as the lobby scene loads it from its screen list: shown, it plays the video
// into a render texture of its own that its raw image shows, with the top frame hidden; closed, the texture
// is released and the top frame shown; the delayed interaction holds the back key for the overlay's lock
// time on the game clock.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "match/core/ui/ITopFrameUI.h"
#include "platform/anim/Animator.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoPlayer.h"
#include "platform/ui/RawImage.h"
#include "ui/lobby/TutorialVideoUI_Old.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Lobby::TutorialVideoUI_Old;

constexpr const char* kVideoPanel = "Top/TutorialVideoUI_Old/Panel";

class VideoOverlayTopFrame final : public UI::ITopFrameUI
{
public:
    void Refresh() override {}
    void SetShown(bool shown) override { shows.push_back(shown); }
    std::vector<bool> shows;
};

class TutorialVideoOverlay : public LobbyScreenFixture
{
protected:
    TutorialVideoOverlay() { UI::ITopFrameUI::SetInstance(&topFrame); }
    ~TutorialVideoOverlay() override { UI::ITopFrameUI::SetInstance(nullptr); }

    TutorialVideoUI_Old& Open()
    {
        auto* overlay = ScreenManager().OpenUI<TutorialVideoUI_Old>();
        if (overlay == nullptr)
        {
            throw std::runtime_error("the lobby's screen list holds no tutorial video overlay");
        }
        Step();
        return *overlay;
    }
    bool InState(const char* state)
    {
        return Screens().Get<Platform::Animator>(kVideoPanel).GetCurrentAnimatorStateInfo(0).IsName(state);
    }

    VideoOverlayTopFrame topFrame;
};

TEST_F(TutorialVideoOverlay, PlaysIntoItsOwnTextureWhileShownAndReleasesItWhenClosed)
{
    EnterLobby(false);
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TutorialVideoUI_Old>());
    TutorialVideoUI_Old& overlay = Open();
    const std::shared_ptr<Platform::RenderTexture> texture = overlay.VideoTexture();
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->IsCreated());
    const auto& image = Screens().Get<Platform::RawImage>(std::string(kVideoPanel) + "/Video");
    const auto& video = Screens().Get<Platform::VideoPlayer>(std::string(kVideoPanel) + "/Video");
    EXPECT_EQ(image.TargetTexture(), texture);
    EXPECT_EQ(video.TargetTexture(), texture);
    EXPECT_EQ(video.StillsShown(), 1) << "the video played into the texture";
    ASSERT_FALSE(topFrame.shows.empty());
    EXPECT_FALSE(topFrame.shows.back());
    EXPECT_TRUE(InState(TutorialVideoUI_Old::kInteractImmediately));
    EXPECT_TRUE(Screens().Shown(std::string(kVideoPanel) + "/CloseButton"));

    Screens().Click(std::string(kVideoPanel) + "/CloseButton");
    EXPECT_FALSE(ScreenManager().IsOpenedUI<TutorialVideoUI_Old>());
    EXPECT_FALSE(texture->IsCreated()) << "closing releases the texture";
    EXPECT_EQ(overlay.VideoTexture(), nullptr);
    EXPECT_EQ(image.TargetTexture(), nullptr);
    EXPECT_EQ(video.TargetTexture(), nullptr);
    EXPECT_TRUE(topFrame.shows.back());

    // Shown again, it plays into a new texture.
    Open();
    ASSERT_NE(overlay.VideoTexture(), nullptr);
    EXPECT_NE(overlay.VideoTexture(), texture);
    EXPECT_EQ(video.StillsShown(), 2);
}

TEST_F(TutorialVideoOverlay, TheDelayedInteractionHoldsTheBackKeyForTheLockTime)
{
    EnterLobby(false);
    TutorialVideoUI_Old& overlay = Open();
    overlay.SetDelay();
    Step();
    EXPECT_TRUE(InState(TutorialVideoUI_Old::kDelayInteract));
    EXPECT_FALSE(Screens().Shown(std::string(kVideoPanel) + "/CloseButton")) << "no close while it waits";
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    StepSeconds(2.8f);
    EXPECT_TRUE(ScreenManager().IsEscapeLocked()) << "the lock time is 3 s";
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    EXPECT_TRUE(overlay.EscapeLockTask().IsCompleted());
    EXPECT_TRUE(StepUntilTrue([&] { return InState(TutorialVideoUI_Old::kInteractImmediately); }));
    EXPECT_TRUE(Screens().Shown(std::string(kVideoPanel) + "/CloseButton"));

    // A back key locked by another keeps its lock: no timer of the overlay releases it.
    ScreenManager().SetIsEscapeLocked(true);
    overlay.SetDelay();
    StepSeconds(4.0f);
    EXPECT_TRUE(ScreenManager().IsEscapeLocked());
    ScreenManager().SetIsEscapeLocked(false);
}

} // namespace
} // namespace Vantrel::Testing
