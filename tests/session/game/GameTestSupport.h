/*
 * Provides the fakes and the fixture for game session tests, in which a state authority and its
 * clients run in one process over a simulated link. StartSession registers the templates, starts
 * the authority, joins the clients, spawns the game manager and one participant per human player,
 * and steps until they have arrived. From then on a test reaches any peer's copy of the game
 * manager or loading barrier through the one network id they share. Participants enter and leave
 * the process-wide player registry as they are spawned and despawned. Scene switches of all peers
 * land in a single fake.
 */
#pragma once

#include "framework/tools/NetworkExtensions.h"
#include "match/core/backend/IOrchestratorServiceClient.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "session/game/GameManager.h"
#include "session/game/SessionPrefabs.h"
#include "session/game/SyncedLoadingManager.h"
#include "tests/session/support/SessionTestSupport.h"

#include <deque>

namespace Vantrel::Engine::Testing
{

// A networked participant that registers itself with the player registry on every peer, as the player and
// bot records do. Bots have no input authority and carry their reference in a property.
class NetParticipant final : public Platform::Cloneable<NetParticipant, Platform::Net::NetworkBehaviour>,
                             public IPlayer,
                             public IMatchmakingParticipant
{
public:
    // Both must be set while the object is being spawned, as SpawnBot does, because Spawned reads
    // them once and keeps the result.
    Platform::Net::Networked<bool> BotFlag{this, "BotFlag"};
    Platform::Net::Networked<Platform::Net::PlayerRef> BotRef{this, "BotRef"};

    NetParticipant() = default;
    // Used when a template is cloned. Only the networked base is copied: the properties are bound
    // anew to this object, and the plain members below start from their defaults, so values set on
    // a template do not reach its copies.
    NetParticipant(const NetParticipant& other) : Cloneable(other), IPlayer(), IMatchmakingParticipant() {}

    // The reference is worked out before AddPlayer, which is handed this object and may ask for it
    // at once. A human's comes from the input authority, a bot's from BotRef. Plain copies are
    // kept, so later calls need not read networked state.
    void Spawned() override
    {
        _bot = BotFlag;
        _ref = _bot ? BotRef.Get() : Object()->InputAuthority();
        PlayerManager::AddPlayer(this);
    }
    void Despawned(Platform::Net::NetworkRunner&, bool) override { PlayerManager::RemovePlayer(this); }

    Platform::Net::NetworkObject* NetObject() const override { return Object(); }
    Platform::Net::PlayerRef PlayerRef() const override { return _ref; }
    std::int32_t HeroID() const override { return hero; }
    void SetHeroID(std::int32_t v) override { hero = v; }
    std::int32_t HeroLevel() const override { return heroLevel; }
    void SetHeroLevel(std::int32_t v) override { heroLevel = v; }
    std::int32_t SkinID() const override { return skin; }
    void SetSkinID(std::int32_t v) override { skin = v; }
    std::int32_t MasteryLevel() const override { return 0; }
    void SetMasteryLevel(std::int32_t) override {}
    float MasteryExp() const override { return 0; }
    void SetMasteryExp(float) override {}
    std::vector<DeckItemNetworkStruct> DeckItems() const override { return {}; }
    std::string PlayerName() const override { return name; }
    void SetPlayerName(const std::string& v) override { name = v; }
    float Mmr() const override { return 0; }
    void SetMmr(float) override {}
    bool Ranked() const override { return false; }
    void SetRanked(bool) override {}
    std::uint8_t WinCount() const override { return winCount; }
    void SetWinCount(std::uint8_t v) override { winCount = v; }
    std::uint8_t LastRank() const override { return lastRank; }
    void SetLastRank(std::uint8_t v) override { lastRank = v; }
    // Fixed, and SetLife is ignored, so a test that reads another value knows it is looking at a
    // different record.
    std::uint8_t Life() const override { return 2; }
    void SetLife(std::uint8_t) override {}
    float Score() const override { return 0; }
    void SetScore(float) override {}
    double Rtt() const override { return 0; }
    Platform::Vector3 LastPosition() const override { return {}; }
    void SetLastPosition(const Platform::Vector3&) override {}
    bool Ready() const override { return ready; }
    void SetReady(bool v) override { ready = v; }
    bool RoundWin() const override { return false; }
    void SetRoundWin(bool) override {}
    std::int32_t DeathTime() const override { return 0; }
    void SetDeathTime(std::int32_t) override {}
    double AliveTime() const override { return 0; }
    void SetAliveTime(double) override {}
    std::shared_ptr<PlayerPlayData> PlayData() const override { return nullptr; }
    void SetPlayData(std::shared_ptr<PlayerPlayData>) override {}
    // Participants start out ready, so a test that needs one unready has to reset it or set it so.
    void ResetReady() override { ready = false; }
    bool IsBot() const override { return _bot; }
    bool IsValid() const override { return Tools::NetworkExtensions::IsValidBehaviour(this); }
    bool IsMatchmaking() const override { return matchmaking; }
    std::string Uid() const override { return uid; }

    // Ordinary members, not networked ones: a value set on one peer's copy stays there and never
    // reaches the other peers.
    std::int32_t hero = 0, heroLevel = 0, skin = 0;
    std::uint8_t winCount = 0, lastRank = 0;
    bool ready = true;
    bool matchmaking = false;
    std::string name = "p";
    std::string uid;

private:
    bool _bot = false;
    Platform::Net::PlayerRef _ref;
};

// Holds the reserved players in memory. An unset list and an empty one are different answers: null
// from Players() against a list with no entries.
class FakeOrchestrator final : public IOrchestratorServiceClient
{
public:
    std::optional<std::vector<commons::PlayerEntry>> players;
    // Points into the stored list, so the pointer must not be kept across a call to Reserve, which
    // replaces that list.
    const std::vector<commons::PlayerEntry>* Players() const override
    {
        return players ? &*players : nullptr;
    }
    // Starts a new list each time, so the ids of an earlier call are dropped, not added to.
    void Reserve(std::initializer_list<const char*> uids)
    {
        players.emplace();
        for (const char* uid : uids)
        {
            players->emplace_back().set_userid(uid);
        }
    }
};

// A state authority (host or dedicated server) and its clients over a link with 50 ms delay and 5 % loss,
// with the game manager (carrying the loading barrier) and one participant per player.
class GamePeers : public LoopbackPeers
{
protected:
    // Call once per test, before anything that uses _server, _clients or the game manager. Its
    // assertions leave only this method, so a test goes on after a failed start unless it checks
    // for that.
    void StartSession(GameMode authority, int clients)
    {
        UseNetwork({0.05, 0.0, 0.05}, 17);
        _gameTemplate = &SessionPrefabs::RegisterGameManager(_templates, VANTREL_CONTENT_DIR);
        _participantTemplate = &MakeTemplate<NetParticipant>("Participant");
        _phaseTemplate = &MakeTemplate<FakePhaseManager>("PhaseManager");
        _server = &StartPeer(authority);
        if (despawnLeaversRecords)
        {
            // First of the server's callbacks, as the session launcher's is.
            _server->AddCallbacks(_leavers);
        }
        Step();
        for (int i = 0; i < clients; ++i)
        {
            _clients.push_back(&JoinClient());
        }
        NetworkObject* game = _server->Spawn(*_gameTemplate);
        ASSERT_NE(game, nullptr);
        // The object has the same id on every peer, which is how Game and Barrier find a given
        // peer's copy.
        _gameId = game->Id();
        for (NetworkRunner* runner : Peers())
        {
            // A dedicated server is not a player and gets no participant. With three clients it
            // makes three; a host with one client makes two.
            if (runner->IsPlayer())
            {
                _server->Spawn(*_participantTemplate, std::nullopt, std::nullopt, runner->LocalPlayer());
            }
        }
        // Waits for each client's game manager and for one registered player per human. The
        // registry is shared by the process, so the count alone does not show that a given client
        // has its participants.
        ASSERT_GE(StepUntil(
                      [&]
                      {
                          return std::all_of(_clients.begin(), _clients.end(),
                                             [&](NetworkRunner* r)
                                             { return On<GameManager>(*r, _gameId) != nullptr; }) &&
                                 PlayerManager::ActivePlayerCount() == static_cast<int>(Humans());
                      }),
                  0);
    }

    // Spawns a participant without input authority. The callback fills in the bot properties
    // before Spawned reads them; set after the spawn, they would come too late and the bot would
    // be registered as a human without a reference.
    void SpawnBot(std::int32_t playerId)
    {
        _server->Spawn(*_participantTemplate, std::nullopt, std::nullopt, PlayerRef::None(),
                       [playerId](NetworkRunner&, NetworkObject& o)
                       {
                           auto* p = o.GetComponent<NetParticipant>();
                           p->BotFlag = true;
                           p->BotRef = PlayerRef::FromPlayerId(playerId);
                       });
    }

    std::size_t Humans() const
    {
        std::size_t count = 0;
        for (NetworkRunner* runner : Peers())
        {
            count += runner->IsPlayer() ? 1 : 0;
        }
        return count;
    }

    // Lists the server first, then the clients in the order they joined. Before StartSession the
    // list would hold a null server.
    std::vector<NetworkRunner*> Peers() const
    {
        std::vector<NetworkRunner*> all{_server};
        all.insert(all.end(), _clients.begin(), _clients.end());
        return all;
    }

    // The runner must still hold the session's objects, because the result of the lookup is
    // dereferenced directly. StartSession waits until that is so on every client.
    GameManager& Game(NetworkRunner& runner) { return *On<GameManager>(runner, _gameId); }
    SyncedLoadingManager& Barrier(NetworkRunner& runner)
    {
        // The same id serves here because the loading barrier is a component of the game manager's
        // object.
        return *On<SyncedLoadingManager>(runner, _gameId);
    }

    // The session launcher's part of a player's leave: the state authority despawns the leaver's record
    // before the other callbacks hear of the leave.
    class LeaversRecords final : public Platform::Net::INetworkRunnerCallbacks
    {
    public:
        void OnPlayerLeft(NetworkRunner& runner, PlayerRef player) override
        {
            for (NetworkObject* object : runner.SpawnedObjects())
            {
                // Bots have no input authority and so never match a leaving player. The component
                // check spares other objects the leaver may have authority over.
                if (object->InputAuthority() == player && object->GetComponent<NetParticipant>() != nullptr)
                {
                    runner.Despawn(*object);
                }
            }
        }
    };
    // Set before StartSession: the state authority despawns a leaver's record as the launcher does.
    bool despawnLeaversRecords = false;
    LeaversRecords _leavers;

    NetworkObject* _gameTemplate = nullptr;
    NetworkObject* _participantTemplate = nullptr;
    NetworkObject* _phaseTemplate = nullptr;
    NetworkRunner* _server = nullptr;
    std::vector<NetworkRunner*> _clients;
    Platform::Net::NetworkId _gameId;
    // One fake serves every peer, so a switch made by all of them is recorded once per peer. It
    // must be declared before the scoped instance that points to it.
    FakeSceneManager _scenes;
    ScopedInstance<IGameSceneManager> _scenesInstance{&_scenes};
};

} // namespace Vantrel::Engine::Testing
