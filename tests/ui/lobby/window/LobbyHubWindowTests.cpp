// The lobby hub drawn by the GL renderer into a hidden window over the lobby's world camera: the play button,
// the entry columns and the open middle where the world shows through; then in a host's room with the room
// panel shown. Saves the pictures under <build>/screenshots.
#include "app/startup/OutOfGameUIRoot.h"
#include "platform/engine/Transform.h"
#include "tests/support/ui/ScreenWindowFixture.h"
#include "ui/lobby/LobbyRoomCodeUI.h"
#include "ui/lobby/LobbyUI.h"

#include <gtest/gtest.h>

namespace Vantrel::UI
{
namespace
{

using Testing::NearColour;

class LobbyHubWindow : public Testing::ScreenWindowFixture
{
protected:
    void Load()
    {
        LoadShippedPrefabs();
        // The lobby scene's world camera, which the hub leaves to be seen between its widgets.
        Engine::OutOfGameUIRoot::BuildLobbyCamera();
        hub = &screens->Load<LobbyUI>("ui/lobby/LobbyUI", "LobbyUI", Core::UILayerType::Bottom);
        engine.Step(0.016f);
        ASSERT_NE(Manager().OpenUI<LobbyUI>(), nullptr);
    }

    LobbyUI* hub = nullptr;
};

TEST_F(LobbyHubWindow, TheHubDrawsItsPlayButtonAndEntriesOverTheWorldAndTheRoomPanelInARoom)
{
    if (!OpenWindow("Vantrel lobby test"))
    {
        return;
    }
    Load();

    // The play button (400 x 120, #FFB300) in the middle 80 above the bottom; the daily puzzle panel
    // (#2B2B3A, 420 x 120) 20 above the middle; above it the hub is open and the world camera's backdrop
    // (#141826) shows, where the lobby's stage stands.
    auto hubPicture = Draw();
    Save("lobby_hub.png");
    EXPECT_TRUE(NearColour(hubPicture->GetPixel32(640, 80), 0xFF, 0xB3, 0x00)) << "the play button";
    EXPECT_TRUE(NearColour(hubPicture->GetPixel32(640, 560), 0x14, 0x18, 0x26))
        << "the world through the hub";
    EXPECT_TRUE(NearColour(hubPicture->GetPixel32(640 - 150, 380), 0x2B, 0x2B, 0x3A, 6))
        << "the daily puzzle";

    // A host's room: the room panel (720 x 220, #1E2233) 20 above the middle, over where the hidden puzzle
    // was.
    Platform::Transform* panelObject = hub->gameObject().Transform().Find("RoomCode");
    ASSERT_NE(panelObject, nullptr);
    auto* panel = panelObject->gameObject().GetComponent<Lobby::LobbyRoomCodeUI>();
    ASSERT_NE(panel, nullptr);
    panel->UpdateUI(true);
    panel->SetMapMode(Engine::Data::ModeType::Goal);
    hub->OnEvent(
        []
        {
            LobbySessionEvent e;
            e.EventType = LobbySessionEvent::E::MakeLobby;
            return e;
        }());
    auto roomPicture = Draw();
    Save("lobby_hub_room.png");
    EXPECT_TRUE(NearColour(roomPicture->GetPixel32(640 - 300, 360 + 20 - 50), 0x1E, 0x22, 0x33, 20))
        << "the room panel";
    EXPECT_TRUE(NearColour(roomPicture->GetPixel32(640 - 150, 380), 0x1E, 0x22, 0x33, 6))
        << "the puzzle is hidden";
}

} // namespace
} // namespace Vantrel::UI
