// The gallery in the player's own lobby session: the runner it shows goes to the host's record of the player,
// unless the preset looks at the runners one by one (the runners screen's); the record's change brings the
// own runner to the social platform of the player's team order.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "framework/core/IPlayerManager.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/session/records/NetworkRoomInfo.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/net/LoopbackNetwork.h"
#include "platform/net/NetworkPrefabTable.h"
#include "session/game/GameManager.h"
#include "session/launcher/GameLauncher.h"
#include "session/launcher/NetworkConnectionSettings.h"
#include "session/players/Player.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/shop/GalleryControlData.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/SocialPlatformsHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Drives the gallery against a real launcher that hosts a room over a loopback network. SetUp
// creates the launcher and then the lobby; the test hands templates, network and prefab table to
// the launcher and the shared settings, and only then triggers MakeLobby. From there each choice
// made in the gallery is read back from the local player's record, with stepped waits because the
// answer need not come in the same frame. The destructor leaves the room before the settings are
// reset.
class GalleryLobbySession : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        // As in the game, the launcher is older than the lobby.
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        EnterLobby();
    }
    ~GalleryLobbySession() override
    {
        // Also runs after a failed ASSERT, so the launcher or the game manager may not exist; then
        // no exit is triggered.
        if (launcher != nullptr && Engine::GameManager::Instance() != nullptr)
        {
            UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ExitRoom);
            Step(4);
        }
        // The settings outlive the fixture and were given the address of its table. Resetting them
        // in the destructor's body comes before the members are destroyed.
        Engine::NetworkConnectionSettings::Instance().Reset();
    }

    // Null without a player manager, without a local player, or when that player is of another
    // type; the test's first wait checks for null before it reads the record.
    static Engine::Player* LocalPlayer()
    {
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        return dynamic_cast<Engine::Player*>(players != nullptr ? players->Local() : nullptr);
    }

    Engine::GameLauncher* launcher = nullptr;
    // A member and not a local of the test, so that it still exists while the destructor steps the
    // room's exit.
    Platform::Net::NetworkPrefabTable table;
};

TEST_F(GalleryLobbySession, TheShownRunnerGoesToTheHostOnlyOutsideARunnerFocusedPreset)
{
    UI::GalleryController* gallery = UI::GalleryController::Current();
    ASSERT_NE(gallery, nullptr);
    launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
    Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
    Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
    Engine::NetworkRoomInfo room;
    room.RoomName = "12345";
    room.MapName = "first-steps";
    room.MapCreatorId = "Vantrel";
    room.MatchType = Engine::MatchType::HostJoin;
    room.LobbySessionState = Engine::LobbySessionState::HostInLobby;
    // The social platforms, two places apart.
    Platform::GameObject& holder = Platform::GameObject::Create("SocialPlatforms");
    std::vector<Platform::Ref<Platform::Transform>> places;
    for (int i = 0; i < 4; ++i)
    {
        Platform::GameObject& place = Platform::GameObject::Create("Place" + std::to_string(i));
        // x runs -3, -1, 1, 3 for i = 0 to 3, so the position compared later fits one place only.
        place.transform().SetPosition({-3.0f + 2.0f * static_cast<float>(i), 0.0f, 4.0f});
        places.emplace_back(&place.transform());
    }
    // These places stand in for any the lobby scene holds.
    UI::Lobby::ISocialPlatformsHolder::SetInstance(nullptr);
    auto& platforms = holder.AddComponent<UI::SocialPlatformsHolder>();
    platforms.SetSocialPlatforms(std::move(places));
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::MakeLobby, room);
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            return launcher->LobbySessionState() == Engine::LobbySessionState::HostInLobby &&
                   LocalPlayer() != nullptr && LocalPlayer()->HeroID() != 0;
        }))
        << "the player hosts the own lobby";
    // The session announces the local player's runner, as the player's record does on a change.
    UI::LobbyPlayerInfo info;
    // The record's own runner is announced, so the event itself brings no new choice.
    info.HeroId = LocalPlayer()->HeroID();
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ChangeHero, true, LocalPlayer()->PlayerRef(),
                                   info, LocalPlayer()->SkinID());
    ASSERT_TRUE(gallery->LocalPlayerRef().has_value());
    EXPECT_EQ(*gallery->LocalPlayerRef(), LocalPlayer()->PlayerRef());
    EXPECT_TRUE(gallery->LockRotation()) << "the social lobby's view does not turn";
    Step(2);

    // Only the gallery is told; the wait reads the player, so 3/302 must have travelled to the
    // record.
    gallery->SetHero(3, 302);
    ASSERT_TRUE(StepUntilTrue([&] { return LocalPlayer()->HeroID() == 3 && LocalPlayer()->SkinID() == 302; }))
        << "the host's record holds the runner shown";
    ASSERT_NE(Core::VT::TeamManager(), nullptr) << "the session's teams";
    Platform::Transform* own =
        platforms.GetSocialPlatform(Core::VT::TeamManager()->GetTeamOrder(LocalPlayer()->PlayerRef()));
    ASSERT_TRUE(StepUntilTrue([&] { return gallery->SocialPlatform() == own; }))
        << "the record's change names the player's platform";
    ASSERT_NE(gallery->SelectedHero(), nullptr);
    EXPECT_EQ(gallery->SelectedHero()->transform().Position(), own->Position())
        << "the own runner stands on it";

    // A copy of the current preset with one flag changed, so the flag alone accounts for the
    // different outcome.
    UI::GalleryControlData focused = gallery->CurrentGalleryControlData();
    focused.IsRunnerFocused = true;
    gallery->SetGalleryControlData(focused);
    gallery->SetHero(2, 201);
    // An absent report gives nothing to wait for, so a fixed run of steps leaves it time to
    // arrive. 2/201 differs from 3/302 in both numbers, and either would show it.
    Step(20);
    EXPECT_EQ(LocalPlayer()->HeroID(), 3) << "a runner-focused preset reports nothing";
    EXPECT_EQ(LocalPlayer()->SkinID(), 302);
}

} // namespace
} // namespace Vantrel::Testing
