// The matchmaking wait drawn by the GL renderer into a hidden window: the searching view with its cancel
// button, then the joining view once the launcher reports the match. Saves the pictures under
// <build>/screenshots.
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/GameObject.h"
#include "session/launcher/GameLauncher.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/MatchMakingUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class MatchMakingWindow : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        // A party member's wait: it shows the search without asking any service.
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        engine.Step(0.016f);
        launcher->SetLobbySessionState(Engine::LobbySessionState::GroupMemberInLobby);
        LoadShippedPrefabs();
        wait = &screens->Load<Lobby::MatchMakingUI>("ui/lobby/MatchMakingUI", "MatchMakingUI",
                                                    Core::UILayerType::Center);
        engine.Step(0.016f);
        ASSERT_NE(Manager().OpenUI<Lobby::MatchMakingUI>(), nullptr);
    }

    Engine::GameLauncher* launcher = nullptr;
    Lobby::MatchMakingUI* wait = nullptr;
};

TEST_F(MatchMakingWindow, TheWaitDrawsItsSearchingViewWithTheCancelButtonThenItsJoiningView)
{
    if (!OpenWindow("Vantrel matchmaking test"))
    {
        return;
    }
    Load();

    // The cancel button (280 x 84, #7A7A8A) 70 above the bottom in the middle; the wait's ground (#14141E)
    // in the corners.
    auto searching = Draw();
    Save("matchmaking_searching.png");
    EXPECT_TRUE(NearColour(searching->GetPixel32(640, 70), 0x7A, 0x7A, 0x8A)) << "the cancel button";
    EXPECT_TRUE(NearColour(searching->GetPixel32(20, 20), 0x14, 0x14, 0x1E, 6)) << "the ground";
    EXPECT_TRUE(NearColour(searching->GetPixel32(1260, 700), 0x14, 0x14, 0x1E, 6)) << "the ground";

    // A match found: the cancel button goes, the ground shows where it stood.
    LobbySessionEvent::Trigger(LobbySessionEvent::E::GameMatched);
    auto joining = Draw();
    Save("matchmaking_joining.png");
    EXPECT_TRUE(NearColour(joining->GetPixel32(640, 70), 0x14, 0x14, 0x1E, 6)) << "no cancel button";

    ASSERT_TRUE(Manager().CloseUI<Lobby::MatchMakingUI>());
    engine.Step(0.016f);
}

} // namespace
} // namespace Vantrel::UI
