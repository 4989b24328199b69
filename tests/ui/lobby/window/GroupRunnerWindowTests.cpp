// The friends screen drawn by the GL renderer into a hidden window over the lobby's centre layer: its panel,
// the friends tab's toggle on and the search input, then its list filled with friends. Saves the pictures
// under <build>/screenshots.
#include "match/core/ui/lobby/GroupRunnerEvent.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/GroupRunnerManager.h"
#include "ui/lobby/GroupRunnerUI.h"

#include <string>
#include <vector>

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

// Six friends as a presence answer gives them (two online, one in a match, three offline): the list draws its
// rows from its top, one pitch (96 + 8) apart, and clips the fifth at its bottom edge.
TEST_F(GroupRunnerWindow, TheFriendsListDrawsItsRowsFromTheTopAndClipsThemAtItsEdge)
{
    if (!OpenWindow("Vantrel friends list test"))
    {
        return;
    }
    LoadShippedPrefabs();
    screens->Load<Lobby::GroupRunnerUI>("ui/lobby/GroupRunnerUI", "GroupRunnerUI", Core::UILayerType::Center);
    engine.Step(0.016f);
    ASSERT_NE(Manager().ActiveUI<Lobby::GroupRunnerUI>(true), nullptr);
    const std::vector<std::string> tags{"Ann#1001", "Bo#1002", "Cy#1003", "Dee#1004", "Eve#1005", "Fay#1006"};
    frontend::ListOnlineStatusesResponse presence;
    const frontend::ClientNotificationType states[] = {frontend::PING_ONLINE,  frontend::PING_OFFLINE,
                                                       frontend::PING_IN_GAME, frontend::PING_ONLINE,
                                                       frontend::PING_OFFLINE, frontend::PING_OFFLINE};
    for (std::size_t i = 0; i < tags.size(); ++i)
    {
        frontend::OnlineStatus& status = *presence.add_statuses();
        status.set_runnertag(tags[i]);
        status.set_status(states[i]);
    }
    Lobby::GroupRunnerManager& party = Lobby::GroupRunnerManager::Instance();
    party.FillRunnerData(tags, &presence);
    GroupRunnerEvent::Trigger(GroupRunnerEvent::E::AsyncNormal);
    for (int i = 0; i < 4; ++i)
    {
        engine.Step(0.016f);
    }
    auto picture = Draw();
    Save("lobby_friends_list.png");
    party.Clear();

    // The list (880 x 420) spans x 200..1080 and y 50..470 of the window; its rows (#33334A) stand at its
    // left edge from y 470 down, the fifth cut at y 50, the panel (#22222E) below it.
    EXPECT_TRUE(NearColour(picture->GetPixel32(210, 465), 0x33, 0x33, 0x4A)) << "the first row";
    EXPECT_TRUE(NearColour(picture->GetPixel32(210, 470 - 3 * 104 - 5), 0x33, 0x33, 0x4A))
        << "the fourth row";
    EXPECT_TRUE(NearColour(picture->GetPixel32(210, 470 - 4 * 104 - 2), 0x33, 0x33, 0x4A))
        << "the fifth row inside the list";
    EXPECT_TRUE(NearColour(picture->GetPixel32(210, 40), 0x22, 0x22, 0x2E)) << "clipped below the list";
}

} // namespace
} // namespace Vantrel::UI
