// The equipped deck in the player's own lobby session: after an equip the host's record of the player holds
// the equipped items in slot order, once each.
#include "tests/ui/shop/deck/DeckScreenFixture.h"

#include "app/startup/WorldPrefabs.h"
#include "framework/core/IPlayerManager.h"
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

#include <gtest/gtest.h>

#include <vector>

namespace Vantrel::Testing
{
namespace
{

// Adds a hosted session to the deck fixture. The launcher is made first, the lobby comes up around
// it, and the test then starts a room over a loopback network, so that an equip on the deck screen
// can be followed into the host's Player object.
class DeckLobbySession : public DeckScreenFixture
{
protected:
    void SetUp() override
    {
        // As in the game, the launcher is older than the lobby's screens.
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        // Runs last, so the launcher has already had a step when the lobby is entered. A fatal
        // failure inside the base SetUp returns from that function alone, and nothing here follows
        // that would depend on its success.
        DeckScreenFixture::SetUp();
    }
    // The body of this destructor runs before the members and the base fixture are destroyed, so
    // the session can still be stepped to its end while the table and the lobby exist.
    ~DeckLobbySession() override
    {
        // The launcher is null when SetUp did not get as far as creating it, and without a
        // GameManager there is no session to leave.
        if (launcher != nullptr && Engine::GameManager::Instance() != nullptr)
        {
            UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::ExitRoom);
            // Triggering the event does not step anything by itself; these steps let the exit be
            // worked off before the objects it touches go away.
            Step(4);
        }
        // The settings are a singleton that outlives the test and were handed the address of the
        // table member, so they are reset while that member still exists.
        Engine::NetworkConnectionSettings::Instance().Reset();
    }

    // Null when there is no player manager, no local player yet, or a player of another type,
    // because dynamic_cast passes a null pointer through. Callers can therefore poll it while the
    // session comes up.
    static Engine::Player* LocalPlayer()
    {
        Core::IPlayerManager* players = Core::VT::PlayerManager();
        return dynamic_cast<Engine::Player*>(players != nullptr ? players->Local() : nullptr);
    }
    // Ids of the filled entries in array order. Entries with id 0 are left out, so a gap between
    // two items does not show in the result: 20017, 0, 20008 reads as two ids.
    static std::vector<std::int32_t> DeckIds(const Engine::Player& player)
    {
        std::vector<std::int32_t> ids;
        for (const Engine::DeckItemNetworkStruct& item : player.Profile.DeckItems.ToVector())
        {
            if (item.ItemId != 0)
            {
                ids.push_back(item.ItemId);
            }
        }
        return ids;
    }

    Engine::GameLauncher* launcher = nullptr;
    // The connection settings keep a pointer to this table, hence a member and not a local of the
    // test: it has to last until the destructor has left the room.
    Platform::Net::NetworkPrefabTable table;
};

TEST_F(DeckLobbySession, AnEquipInTheOwnLobbyGivesTheHostTheDeckInSlotOrder)
{
    // Registration fills the table and yields the templates for the launcher. The settings get the
    // same table below, and both are in place before MakeLobby starts the session that uses them.
    launcher->SetWorldTemplates(Engine::WorldPrefabs::Register(table, VANTREL_CONTENT_DIR));
    Engine::NetworkConnectionSettings::Instance().SetLoopback(Platform::Net::LoopbackNetwork::Create());
    Engine::NetworkConnectionSettings::Instance().SetTemplates(&table);
    Engine::NetworkRoomInfo room;
    room.RoomName = "12345";
    room.MapName = "first-steps";
    room.MapCreatorId = "Vantrel";
    room.MatchType = Engine::MatchType::HostJoin;
    room.LobbySessionState = Engine::LobbySessionState::HostInLobby;
    UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::MakeLobby, room);
    // Both conditions are needed: the launcher's state says nothing about whether the local player
    // object is there yet, and the rest of the test reads that object.
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            return launcher->LobbySessionState() == Engine::LobbySessionState::HostInLobby &&
                   LocalPlayer() != nullptr;
        }))
        << "the player hosts the own lobby";
    Step(2);

    Open();
    UI::DeckSlotUI* card = CardOf(20008);
    ASSERT_NE(card, nullptr);
    Tap(card->gameObject().transform());
    ASSERT_TRUE(ExpandedSoon(*card));
    TapMenu(*card, "EquipButton");
    // The queued answer is what the account becomes after the call. It puts 20008 in slot 1 in
    // place of 20001, matching the tap on Slot(1), and must be queued before that tap sends the
    // request.
    frontend::UpdateEquippedDeckItemsResponse answer;
    *answer.mutable_userstate() = State(OwnedCards(), {20017, 20008, 20011});
    server.Enqueue(kUpdateEquippedCall, CallScript().Answer(answer));
    Tap(Slot(1).gameObject().transform());
    // The record follows the answer some steps later, so it is polled. The player is looked up
    // anew in each round instead of being held across steps.
    ASSERT_TRUE(StepUntilTrue(
        [&]
        {
            Engine::Player* player = LocalPlayer();
            return player != nullptr && DeckIds(*player) == std::vector<std::int32_t>{20017, 20008, 20011};
        }))
        << "the host's record holds the equipped deck in slot order";
    const Engine::Player::DeckArray deck = LocalPlayer()->Profile.DeckItems.ToVector();
    // Level 3 belongs to 20008 alone among the owned cards; 20017 has 2 and 20011 has 1. A level
    // taken from a neighbouring slot would therefore be noticed.
    EXPECT_EQ(deck[1].Level, 3) << "each card with its level";
}

} // namespace
} // namespace Vantrel::Testing
