/*
 * Asks the launcher's generator for two tutorial bots and checks what each one leaves behind: a
 * ref in the caller's list, a loaded-player entry, a Bot record and a spawn request. HostLobby has
 * to run first, because the bots' ids are counted on from the host's local player. SpawnRequests
 * listens on the event bus for as long as the fixture lives, so the requests can be compared in
 * order with the refs. The session is then shut down and the same call is made once more, which
 * must add nothing.
 */
#include "tests/session/launcher/WorldSpawnTestSupport.h"

#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

// The runner spawns asked for, by player.
class SpawnRequests final : public Platform::EventListener<VTHeroSpawnEvent>
{
public:
    SpawnRequests() { Platform::EventBus::Register<VTHeroSpawnEvent>(*this); }
    ~SpawnRequests() override { Platform::EventBus::Unregister<VTHeroSpawnEvent>(*this); }
    // A copy would never have registered itself, yet its destructor would still unregister, so
    // copying is ruled out.
    SpawnRequests(const SpawnRequests&) = delete;
    SpawnRequests& operator=(const SpawnRequests&) = delete;
    void OnEvent(const VTHeroSpawnEvent& e) override
    {
        if (e.EventType == VTHeroSpawnEvent::E::Spawn)
        {
            players.push_back(e.PlayerRef);
        }
    }
    std::vector<PlayerRef> players;
};

// The tutorial's bots in the host's own session with the launcher's world.
class TutorialBotTest : public WorldSpawnPeers
{
protected:
    NetworkRunner& HostLobby()
    {
        UI::LobbySessionEvent::Trigger(UI::LobbySessionEvent::E::MakeLobby,
                                       Room("tutorial", LobbySessionState::HostInLobby));
        // A fatal assertion needs a function that returns void, so the wait is checked with
        // EXPECT. StepUntil gives a negative value when the condition is not met in time.
        EXPECT_GE(StepUntil(
                      [&] {
                          return !_events.seen.empty() &&
                                 _events.seen.back() == UI::LobbySessionEvent::E::SuccessMakeLobby;
                      }),
                  0);
        return *SessionRunner();
    }

    SpawnRequests _spawns;
};

TEST_F(TutorialBotTest, BotsTakeThePlayerIdsAfterTheLocalPlayersWithItsDeckAndGetRecordsAndRunners)
{
    NetworkRunner& host = HostLobby();
    const GameManager& gm = *Own<GameManager>(host);
    const IPlayer* local = PlayerManager::Get(host.LocalPlayer());
    ASSERT_NE(local, nullptr);
    const std::vector<DeckItemNetworkStruct> deck = local->DeckItems();
    // Bots continue the id sequence: with a local player id of 0 they get 1 and 2.
    const std::int32_t first = host.LocalPlayer().PlayerId() + 1;

    // The entry already in the list shows that the generator appends and neither clears nor
    // overwrites.
    std::vector<PlayerRef> refs{PlayerRef::FromPlayerId(9)};
    // Hero and level differ between the two requests, so a record built from the wrong one is
    // caught below.
    _generator->MakeTutorialBot(refs, {BotGenerateData{2, 3, "Coach", {}}, BotGenerateData{1, 1, "", {}}});
    const std::vector<PlayerRef> bots{PlayerRef::FromPlayerId(first), PlayerRef::FromPlayerId(first + 1)};
    EXPECT_EQ(refs, (std::vector<PlayerRef>{PlayerRef::FromPlayerId(9), bots[0], bots[1]}))
        << "appended after what the list held";
    EXPECT_EQ(BotIdsUnderLauncher(), (std::vector<std::int32_t>{first, first + 1}));
    EXPECT_EQ(_spawns.players, bots) << "each bot's runner is asked for once";
    for (PlayerRef bot : bots)
    {
        ASSERT_TRUE(gm.LoadedPlayers().contains(bot));
        // rfind from position 0 is a starts-with test; what follows the prefix is left open.
        EXPECT_EQ(gm.LoadedPlayers().at(bot).rfind("bot-Easy-0.", 0), 0u) << gm.LoadedPlayers().at(bot);
    }
    const std::vector<Bot*> records = AllOwn<Bot>(host);
    ASSERT_EQ(records.size(), 2u);
    for (const Bot* record : records)
    {
        // The order of the records is not assumed; each is matched to its request by player ref.
        const bool coach = record->PlayerRef() == bots[0];
        EXPECT_EQ(record->HeroID(), coach ? 2 : 1);
        EXPECT_EQ(record->HeroLevel(), coach ? 3 : 1);
        if (coach)
        {
            EXPECT_EQ(record->PlayerName(), "Coach");
        }
        else
        {
            EXPECT_FALSE(record->PlayerName().empty()) << "a drawn name";
        }
        // Stops at the shorter of the deck and six slots: a deck of four compares slots 0 to 3.
        for (std::size_t i = 0; i < deck.size() && i < 6; ++i)
        {
            EXPECT_EQ(record->Profile.DeckItems[i].ItemId, deck[i].ItemId) << "the local player's deck";
            EXPECT_EQ(record->Profile.DeckItems[i].Level, deck[i].Level);
        }
    }
    ShutDownSession();

    std::vector<PlayerRef> none;
    _generator->MakeTutorialBot(none, {BotGenerateData{1, 1, "", {}}});
    EXPECT_TRUE(none.empty()) << "no session, no bots";
}

} // namespace
} // namespace Vantrel::Engine::Testing
