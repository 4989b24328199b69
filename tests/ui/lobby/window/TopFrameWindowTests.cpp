// The lobby's top frame drawn by the GL renderer over the hub into a hidden window: the bar along the top
// with the gold and gem counters (the runner-material one hidden) and the settings button, then the home
// button once a screen stands on the hub. Saves the pictures under <build>/screenshots.
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/JoinRoomPopupUI.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/lobby/TopFrameUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class TopFrameWindow : public Testing::ScreenWindowFixture
{
};

TEST_F(TopFrameWindow, TheBarDrawsItsCountersAndTheSettingsButtonThenHomeOverAnotherScreen)
{
    if (!OpenWindow("Vantrel top frame test"))
    {
        return;
    }
    LoadShippedPrefabs();
    screens->Load<LobbyUI>("ui/lobby/LobbyUI", "LobbyUI", Core::UILayerType::Bottom);
    screens->Load<TopFrameUI>("ui/lobby/TopFrameUI", "TopFrameUI", Core::UILayerType::Top);
    screens->Load<Lobby::JoinRoomPopupUI>("ui/lobby/JoinRoomPopupUI", "JoinRoomPopupUI",
                                          Core::UILayerType::Center);
    engine.Step(0.016f);
    ASSERT_NE(Manager().OpenUI<LobbyUI>(), nullptr);

    // The bar is 100 high along the top (its middle 50 below the top edge, y 670). The counters (160 wide,
    // 12 apart) stand right-aligned up to x 1150: the gem counter from x 990, the gold counter from x 818,
    // each with its 40 x 40 icon 30 in from its left edge. The settings button (84 x 84, #4A4F6A) stands
    // 70 in from the right edge.
    auto alone = Draw();
    Save("lobby_top_frame.png");
    EXPECT_TRUE(NearColour(alone->GetPixel32(990 + 30, 670), 0x56, 0xCC, 0xF2)) << "the gem icon";
    EXPECT_TRUE(NearColour(alone->GetPixel32(818 + 30, 670), 0xF2, 0xC9, 0x4C)) << "the gold icon";
    EXPECT_TRUE(NearColour(alone->GetPixel32(1210 - 36, 670 - 36), 0x4A, 0x4F, 0x6A))
        << "the settings button";
    EXPECT_FALSE(NearColour(alone->GetPixel32(646 + 30, 670), 0x8F, 0xD1, 0x4F, 30))
        << "the runner material is hidden";

    // A screen on the hub: home (#4A90E2) in the settings button's place.
    ASSERT_NE(Manager().OpenUI<Lobby::JoinRoomPopupUI>(), nullptr);
    auto covered = Draw();
    Save("lobby_top_frame_home.png");
    EXPECT_TRUE(NearColour(covered->GetPixel32(1210 - 36, 670 - 36), 0x4A, 0x90, 0xE2)) << "the home button";
}

} // namespace
} // namespace Vantrel::UI
