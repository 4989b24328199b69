/*
 * Builds the session in which the player tests run and the tools to act in it and wait for
 * results. The set-up installs network conditions, tables, templates and fakes; StartSession then
 * starts the server and joins clients, and SpawnRecord gives a peer its record. Tests call through
 * a peer's copy and step until all copies agree or a marker call has been handled. The peers share
 * one process, so the fakes, the log and the event bus are common to them and do not tell which
 * peer used them.
 */
#pragma once

// Real peers over the loopback with the player's record spawned per connection as the world spawn does, the
// content set's tables, and fakes of the account, sign-in, reservation and screens the record reaches.

#include "framework/debug/DebugPrint.h"
#include "match/core/backend/IAuthManager.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/session/players/DeckManager.h"
#include "match/core/session/players/RunnerSwitchingEvent.h"
#include "match/core/session/spawn/VTHeroSpawnEvent.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/players/IRunnerSwitchingScreen.h"
#include "session/players/ISingleGameBots.h"
#include "session/players/Player.h"
#include "tests/hero/model/ContentTables.h"
#include "tests/session/support/SessionTestSupport.h"

#include "definition/common.pb.h"

#include <algorithm>
#include <optional>

namespace Vantrel::Engine::Testing
{

// Holds the account in memory; the saving and option calls do nothing. Tests replace the account
// as a whole before they spawn the next record.
class FakeLocalAccount final : public IUserDataManager
{
public:
    Engine::UserData account;
    const Engine::UserData& UserData() const override { return account; }
    // The account is held by value: the pointer does not own it.
    std::shared_ptr<const Engine::UserData> UserDataPtr() const override
    {
        // An empty owner together with an address gives a pointer that is not null but has a use
        // count of zero. It stays valid as long as this fake lives and shows later changes of the
        // account.
        return {std::shared_ptr<void>{}, &account};
    }
    void SetUserData(std::shared_ptr<Engine::UserData> data) override
    {
        // The data is copied, so later changes through the caller's pointer have no effect here. A
        // null pointer resets the account to a default one.
        account = data ? *data : Engine::UserData{};
    }
    // Nothing of the account is kept on the device.
    void SaveUserData() override {}
    void LoadGameOptionData() override {}
    void SetGameQualitySetting() override {}
    int GameOptionInputType() const override { return 0; }
    void SetGameOptionInputType(int) override {}
    void SaveGameOptions() override {}
    std::int32_t GetHeroEquippedSkin(std::int32_t heroId) const override
    {
        for (const UserHero& hero : account.Heroes)
        {
            if (hero.HeroId == heroId)
            {
                return hero.SelectedSkinId;
            }
        }
        // A hero missing from the account still gets a skin number, by the pattern that the test
        // accounts mostly follow: hero 7 gives 701.
        return heroId * 100 + 1;
    }
};

// The two fields are independent: setting a uid does not sign anyone in.
class FakeUidAuth final : public IAuthManager
{
public:
    std::string uid;
    bool signedIn = false;
    std::string Uid() const override { return uid; }
    bool HasSignedInUser() const override { return signedIn; }
};

class ReservedPlayers final : public IOrchestratorServiceClient
{
public:
    // No value and an empty list are different answers: the first makes Players() return null, the
    // second a pointer to a list without entries.
    std::optional<std::vector<commons::PlayerEntry>> players;
    const std::vector<commons::PlayerEntry>* Players() const override
    {
        return players ? &*players : nullptr;
    }
    // A reserved player with its selected runner (ids as decimal text) and the deck of (id, level, count).
    commons::PlayerEntry& Reserve(const std::string& uid, const std::string& nickname, int heroId, int level,
                                  const std::string& skinId, std::vector<std::array<int, 3>> deck = {})
    {
        // The first reservation creates the list, which turns the answer of Players() from null
        // into a list.
        if (!players)
        {
            players.emplace();
        }
        // The returned reference points into the vector, so finish changing an entry before
        // reserving another player, as growth may move the entries.
        commons::PlayerEntry& entry = players->emplace_back();
        entry.set_userid(uid);
        entry.set_nickname(nickname);
        // Rating and ranked flag differ from the 900 and false of a test account, so a record
        // shows which of the two sources it was filled from.
        entry.set_mmr(1200.5f);
        entry.set_ranked(true);
        entry.set_battlepasstype(2);
        // Fill this hero completely before it is copied into the owned heroes below; a value set
        // later would be missing from that copy.
        commons::HeroEntry* hero = entry.mutable_selectedhero();
        hero->set_heroid(std::to_string(heroId));
        hero->set_level(level);
        hero->set_masterylevel(3);
        hero->set_masteryexp(40);
        hero->set_selectedskinid(skinId);
        *entry.add_ownedheroes() = *hero;
        // Entries are id, level and count, in that order.
        for (const auto& [id, itemLevel, count] : deck)
        {
            commons::DeckItemEntry* item = entry.add_deckitems();
            item->set_deckitemid(id);
            item->set_level(itemLevel);
            item->set_count(count);
        }
        return entry;
    }
};

class FakeSwitchingScreen final : public UI::IRunnerSwitchingScreen
{
public:
    int opened = 0;
    void Open() override { ++opened; }
};

// Stands in for the world spawn's bots of a single-player game: records the call and registers one entry per
// bot in the player list.
class FakeSingleGameBots final : public ISingleGameBots
{
public:
    // One inner list per call, so a test can check both how often bots were asked for and with
    // which ids.
    std::vector<std::vector<std::int32_t>> calls;
    void AddSingleGameBots(NetworkRunner&, GameManager& game, const std::vector<std::int32_t>& ids) override
    {
        calls.push_back(ids);
        for (std::int32_t id : ids)
        {
            PlayerInfoNetworkStruct bot;
            bot.Uid = "bot-" + std::to_string(id);
            bot.HostModePlayerRef = PlayerRef::FromPlayerId(id);
            // The current count serves as the next key and is read anew for each bot. With two
            // players listed, ids 7 and 8 go to keys 2 and 3, which relies on the keys in use
            // running from zero without gaps.
            game.AllPlayerInfo.Set(static_cast<std::int32_t>(game.AllPlayerInfo.Count()), bot);
        }
    }
};

// Listens from construction to destruction, so create it before the action whose events matter. It
// hears events raised on behalf of any peer, since the bus is shared.
template <class Event> class Recorder final : public Platform::EventListener<Event>
{
public:
    Recorder() { Platform::EventBus::Register<Event>(*this); }
    ~Recorder() override { Platform::EventBus::Unregister<Event>(*this); }
    void OnEvent(const Event& e) override
    {
        // Stored before the callback runs, so the callback finds the event already at the end of
        // the list.
        seen.push_back(e);
        if (onEvent)
        {
            onEvent(e);
        }
    }
    std::vector<Event> seen;
    // Optional; an empty function is skipped.
    std::function<void(const Event&)> onEvent;
};

// A state authority and its clients over a link with 50 ms delay and 5 % loss, the game manager spawned, and
// one player's record per connection spawned when asked.
class PlayerPeers : public LoopbackPeers
{
protected:
    // The base comes first, then network and tables, then the templates, all before a test starts
    // a peer. LoadTables is virtual so that a fixture can change the tables at this point.
    void SetUp() override
    {
        LoopbackPeers::SetUp();
        UseNetwork({0.05, 0.0, 0.05}, 21);
        Core::DebugPrint::Instance().Init(true, true);
        LoadTables();
        _gameTemplate = &SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR);
        _playerTemplate = &MakeTemplate<Player>("Player");
        _phaseTemplate = &MakeTemplate<FakePhaseManager>("PhaseManager");
        Core::VT::SetPlayerManager(_registry);
        // The deck manager is a single instance that outlives a test, so it is emptied here and
        // again at the end.
        DeckManager::Instance().Clear();
        // The default account: hero 2 is selected, at level 5 with skin 202.
        _account.account = Account("Mina", 2, {{1, 3, 101}, {2, 5, 202}, {3, 1, 301}, {4, 2, 401}});
    }

    void TearDown() override
    {
        // The base is torn down while the player manager is still set, so objects that ask for it
        // on their way out can find it. The global pointers are cleared after that and do not
        // reach the next test.
        LoopbackPeers::TearDown();
        Core::VT::SetPlayerManager(nullptr);
        Core::VT::SetGamePhaseManager(nullptr);
        DeckManager::Instance().Clear();
    }

    virtual void LoadTables() { LoadContentTables(); }

    // Each entry of heroes is id, level and skin. The selected hero is not checked against the
    // list.
    static UserData Account(const std::string& nickname, std::int32_t selectedHero,
                            std::vector<std::array<std::int32_t, 3>> heroes)
    {
        UserData account;
        account.SetNickname(nickname);
        account.SetSelectedHeroId(selectedHero);
        account.SetMmr(900.0f);
        account.SetRanked(false);
        account.BattlePass.Type = BattlePassType::None;
        for (const auto& [id, level, skin] : heroes)
        {
            account.Heroes.push_back(
                UserHero(id, level, level + 1, 12.5f, std::vector<std::int32_t>{skin}, skin));
        }
        account.EquippedDeckItems = {DeckItem(20001, true, 2, 3, 1), DeckItem(20002, true, 1, 1, 1)};
        return account;
    }

    // Call it once, before the helpers that use the server or the clients. Clients join one after
    // another, so _clients[0] is the first to have joined.
    void StartSession(GameMode authority, int clients, bool withGameManager = true)
    {
        _server = &StartPeer(authority);
        Step();
        for (int i = 0; i < clients; ++i)
        {
            _clients.push_back(&JoinClient());
        }
        if (withGameManager)
        {
            NetworkObject* game = _server->Spawn(*_gameTemplate);
            // A failed ASSERT leaves just this function; the test that called it goes on to its
            // next line.
            ASSERT_NE(game, nullptr);
            // Game() looks the manager up by this id on any peer, so it is set before the wait
            // that uses it.
            _gameId = game->Id();
            ASSERT_GE(
                StepUntil([&] { return Everywhere([&](NetworkRunner& r) { return Game(r) != nullptr; }); }),
                0);
        }
    }

    // The record of a peer's player, spawned as the world spawn does; steps until every peer has it.
    Player& SpawnRecord(NetworkRunner& peer, bool matchmaking = false)
    {
        NetworkObject* object =
            _server->Spawn(*_playerTemplate, std::nullopt, std::nullopt, peer.LocalPlayer(),
                           [matchmaking](NetworkRunner&, NetworkObject& o)
                           {
                               // Filled in by the spawn callback, so the values belong to the
                               // record from its spawn and are not a later change that clients
                               // would see separately.
                               auto* player = o.GetComponent<Player>();
                               player->IsMatchmakingProperty = matchmaking;
                               player->Standing.Life = Player::StartLives;
                           });
        // EXPECT is used because the fatal ASSERT macros need a function that returns nothing.
        EXPECT_NE(object, nullptr);
        // Ties the record to the peer's player on the server, beside the input authority given in
        // the spawn.
        _server->SetPlayerObject(peer.LocalPlayer(), object);
        const Platform::Net::NetworkId id = object->Id();
        EXPECT_GE(
            StepUntil([&]
                      { return Everywhere([&](NetworkRunner& r) { return On<Player>(r, id) != nullptr; }); }),
            0);
        return *object->GetComponent<Player>();
    }

    // A record's copy on a runner.
    Player& Copy(NetworkRunner& runner, const Player& record)
    {
        // The record must already exist on that runner, which SpawnRecord has waited for.
        return *On<Player>(runner, record.Object()->Id());
    }

    // Steps until every peer's copy of the record satisfies the condition.
    bool EveryCopy(const Player& record, const std::function<bool(const Player&)>& condition)
    {
        return StepUntil(
                   [&]
                   {
                       return Everywhere(
                           [&](NetworkRunner& r)
                           {
                               // Looked up again at each step, as a copy may appear or vanish in
                               // between; a missing copy counts as not there yet.
                               Player* copy = On<Player>(r, record.Object()->Id());
                               return copy != nullptr && condition(*copy);
                           });
                   }) >= 0;
    }

    // Sends a marker call from the peer's copy after earlier calls and steps until the state authority has
    // handled it: the calls are reliable and in order, so the earlier ones have been handled too.
    void Flush(Player& clientCopy)
    {
        // The marker is a deck update without a deck, which the server answers with this log line
        // and nothing that a test here looks at.
        const auto count = [&] { return LogCount("Failed to update deck... PlayerName"); };
        // The count has to be taken before the call. Earlier flushes leave their lines in the log,
        // so after two of them the wait is for a third and not for any such line.
        const std::size_t before = count();
        clientCopy.RPC_LobbyDeckUpdate(std::nullopt);
        ASSERT_GE(StepUntil([&] { return count() > before; }), 0);
    }

    std::size_t LogCount(const std::string& text) const
    {
        // Counts lines and not occurrences: a line that contains the text twice adds one.
        return static_cast<std::size_t>(std::count_if(_logs->begin(), _logs->end(),
                                                      [&](const std::string& line)
                                                      { return line.find(text) != std::string::npos; }));
    }

    bool Everywhere(const std::function<bool(NetworkRunner&)>& condition) const
    {
        const std::vector<NetworkRunner*> peers = Peers();
        return std::all_of(peers.begin(), peers.end(), [&](NetworkRunner* r) { return condition(*r); });
    }

    // The server comes first, then the clients in joining order. Before StartSession the server
    // pointer is null, so call this and its users afterwards.
    std::vector<NetworkRunner*> Peers() const
    {
        std::vector<NetworkRunner*> all{_server};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }

    // Null until the manager has reached that runner.
    GameManager* Game(NetworkRunner& runner) { return On<GameManager>(runner, _gameId); }

    std::shared_ptr<PlayerManager> _registry = std::make_shared<PlayerManager>();
    NetworkObject* _gameTemplate = nullptr;
    NetworkObject* _playerTemplate = nullptr;
    NetworkObject* _phaseTemplate = nullptr;
    NetworkRunner* _server = nullptr;
    std::vector<NetworkRunner*> _clients;
    Platform::Net::NetworkId _gameId;
    FakeSceneManager _scenes;
    // Each of these scopes follows the fake whose address it takes. Members are destroyed in
    // reverse order, so a scope is gone before its fake is.
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};
    FakeGameLauncher _launcher;
    ScopedInstance<IGameLauncher> _launcherInstance{&_launcher};
    FakeLocalAccount _account;
    ScopedInstance<IUserDataManager> _accountInstance{&_account};
    FakeUidAuth _auth;
    ScopedInstance<IAuthManager> _authInstance{&_auth};
    ReservedPlayers _reserved;
    ScopedInstance<IOrchestratorServiceClient> _reservedInstance{&_reserved};
};

} // namespace Vantrel::Engine::Testing
