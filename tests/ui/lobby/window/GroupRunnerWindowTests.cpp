// The friends screen drawn by the GL renderer into a hidden window over the lobby's centre layer: its panel,
// the friends tab's toggle on and the search input. Saves the picture under <build>/screenshots.
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/GroupRunnerUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class GroupRunnerWindow : public Testing::ScreenWindowFixture
{
};

TEST_F(GroupRunnerWindow, TheFriendsScreenDrawsItsPanelTheFriendsTabOnAndTheSearchInput)
{
    if (!OpenWindow("Vantrel friends test"))
    {
        return;
    }
    LoadShippedPrefabs();
    screens->Load<Lobby::GroupRunnerUI>("ui/lobby/GroupRunnerUI", "GroupRunnerUI", Core::UILayerType::Center);
    engine.Step(0.016f);
    // Shown without its open, which would ask the backend for the lists.
    ASSERT_NE(Manager().ActiveUI<Lobby::GroupRunnerUI>(true), nullptr);
    auto picture = Draw();
    Save("lobby_friends.png");

    // The panel (960 x 680, #22222E) in the middle; the friends tab (280 x 64) 300 left of and 220 above
    // the middle shows its on mark (#4A90E2), the others their ground (#44445A); the search input (white)
    // 110 left of and 155 above the middle.
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 + 460, 360 - 300), 0x22, 0x22, 0x2E)) << "the panel";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 - 300 - 120, 360 + 220), 0x4A, 0x90, 0xE2))
        << "friends tab";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 + 300 - 120, 360 + 220), 0x44, 0x44, 0x5A))
        << "requests tab";
    EXPECT_TRUE(NearColour(picture->GetPixel32(640 - 110 - 300, 360 + 155), 0xFF, 0xFF, 0xFF))
        << "the search";
    EXPECT_TRUE(NearColour(picture->GetPixel32(20, 20), 0, 0, 0, 40)) << "nothing outside the panel";
}

} // namespace
} // namespace Vantrel::UI
