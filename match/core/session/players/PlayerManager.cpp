/*
 * Keeps two id-keyed maps per registry, one of everyone who took part and one of those still
 * present, plus a cached local player. AddPlayer enters a participant in both; RemovePlayer
 * empties the active entry and, in a match, puts a snapshot in the total entry, so rankings built
 * from TotalPlayers still include leavers. The maps hold plain pointers: a live participant must
 * be withdrawn through RemovePlayer or ForgetDestroyed before it dies, while snapshots belong to
 * the registry until reset. Queries depend on the runner in scope, so the scope must be right
 * before the call.
 */
#include "match/core/session/players/PlayerManager.h"

#include "framework/core/IGamePhaseManager.h"
#include "framework/tools/NetworkExtensions.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/MatchPhaseQuery.h"
#include "match/core/session/game/IGameManager.h"
#include "match/core/session/players/IMatchmakingParticipant.h"
#include "match/core/session/players/InactivePlayer.h"
#include "match/core/session/players/OrderedPlayerMap.h"
#include "match/core/session/players/PlayerDeathTimeComparer.h"
#include "match/core/ui/hud/RacePositionPlayerUIEvent.h"
#include "match/core/ui/hud/TobBarUIEvent.h"
#include "platform/engine/Debug.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/net/RunnerScope.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vantrel::Engine
{

namespace
{

// Declared ahead because the list of registries is used by the struct's own constructor and
// destructor.
struct Registry;

// Every registry that exists, so that a participant being destroyed leaves no entry behind in any of them.
std::vector<Registry*>& LiveRegistries()
{
    static std::vector<Registry*> registries;
    return registries;
}

// The participants of one peer: a runner's service, or the process's own registry for code of no runner.
struct Registry
{
    Registry() { LiveRegistries().push_back(this); }
    ~Registry() { std::erase(LiveRegistries(), this); }
    // The live list stores this object's address, so a copy would exist without being listed.
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    OrderedPlayerMap totalPlayers;
    OrderedPlayerMap activePlayers;
    // A cache that owns nothing; Local checks it before each use.
    IPlayer* local = nullptr;
    // The leavers' snapshots, owned here until the next reset.
    std::vector<std::unique_ptr<InactivePlayer>> snapshots;
};

Registry& RegistryOf(Platform::Net::NetworkRunner* runner)
{
    if (runner != nullptr)
    {
        return runner->Services().Get<Registry>();
    }
    // Made after LiveRegistries, so it is destroyed before it.
    LiveRegistries();
    static Registry processRegistry;
    return processRegistry;
}

// The registry of the runner in scope.
Registry& State()
{
    return RegistryOf(Platform::Net::RunnerScope::Current());
}

// The participant's own runner's registry; one without a runner goes to the registry of the runner in scope.
Registry& StateOf(const IPlayer& player)
{
    const Platform::Net::NetworkObject* object = player.NetObject();
    Platform::Net::NetworkRunner* runner = object != nullptr ? object->Runner() : nullptr;
    return runner != nullptr ? RegistryOf(runner) : State();
}

bool IsLobbyScene()
{
    IGameSceneManager* scenes = IGameSceneManager::Instance();
    if (scenes == nullptr)
    {
        // Without a scene manager a removal is handled as one in a match, with a snapshot.
        return false;
    }
    const SceneType scene = scenes->SceneType();
    return scene == SceneType::GAME_LOBBY || scene == SceneType::LOBBY;
}

// A matchmade player who leaves before its runner exists: the state authority hands every peer the leaver's
// record from the game manager's player list.
void SyncLeaverDuringLoading(const IPlayer& player)
{
    // Null for a participant that does not implement the matchmaking interface; such a leaver is
    // not synced.
    const auto* matchmade = dynamic_cast<const IMatchmakingParticipant*>(&player);
    IGameManager* game = IGameManager::Instance();
    if (matchmade != nullptr && matchmade->IsMatchmaking() && player.HeroID() == 0 && game != nullptr)
    {
        game->SyncLeaverInLoading(player.PlayerRef(), matchmade->Uid());
    }
}

bool HasInputAuthorityHere(const IPlayer& player)
{
    const Platform::Net::NetworkObject* object = player.NetObject();
    // A participant without a networked object, such as a snapshot, can never be the local one.
    return object != nullptr && object->HasInputAuthority();
}

} // namespace

IPlayer* PlayerManager::Local() const
{
    Registry& registry = State();
    const std::vector<IPlayer*> active = registry.activePlayers.Values();
    // The cached pointer is first only compared with the active entries, and is dereferenced once
    // it is known to be among them.
    const bool cachedIsActive =
        registry.local != nullptr && std::find(active.begin(), active.end(), registry.local) != active.end();
    if (cachedIsActive && registry.local->IsValid() && HasInputAuthorityHere(*registry.local))
    {
        return registry.local;
    }
    // The cache failed a check, so it is dropped and the first active participant that is valid
    // and has input authority here takes its place.
    registry.local = nullptr;
    for (IPlayer* player : active)
    {
        if (player->IsValid() && HasInputAuthorityHere(*player))
        {
            registry.local = player;
            return player;
        }
    }
    return nullptr;
}

void PlayerManager::SetLocal(IPlayer* player)
{
    // Works as a hint: Local discards it unless the player is active, valid and has input
    // authority here.
    State().local = player;
}

void PlayerManager::AddPlayer(IPlayer* player)
{
    if (player == nullptr)
    {
        return;
    }
    Platform::Debug::Log("Player Added " + player->PlayerRef().ToString());
    Registry& registry = StateOf(*player);
    const std::int32_t id = player->PlayerRef().PlayerId();
    // An id that returns after leaving replaces its snapshot in this map and keeps its old place
    // in the order; the snapshot itself stays owned until the reset.
    registry.totalPlayers.Set(id, player);
    registry.activePlayers.Set(id, player);
}

void PlayerManager::RemovePlayer(IPlayer* player)
{
    if (player == nullptr)
    {
        return;
    }
    Registry& registry = StateOf(*player);
    const std::int32_t id = player->PlayerRef().PlayerId();
    // Get returns null both for an unknown id and for an emptied entry, so Contains tells them
    // apart. An emptied entry means the removal has already happened, and going on would make a
    // second snapshot and a second leave event.
    if (registry.activePlayers.Contains(id) && registry.activePlayers.Get(id) == nullptr)
    {
        return;
    }
    Platform::Debug::Log("Player Removed " + std::to_string(id));
    if (registry.local == player)
    {
        registry.local = nullptr;
    }
    if (IsLobbyScene())
    {
        // Only the values are emptied; the ids stay as keys, so a player who rejoins the lobby
        // gets the same place back.
        registry.totalPlayers.Set(id, nullptr);
        registry.activePlayers.Set(id, nullptr);
        UI::TobBarUIEvent::Trigger(UI::TobBarUIEvent::E::UpdatePlayer, nullptr);
        return;
    }
    // Taken while the leaver can still be read, since the record copies everything it needs here.
    auto snapshot = std::make_unique<InactivePlayer>(*player);
    Core::IGamePhaseManager* phases = MatchPhaseQuery::ValidPhaseManager();
    // Leaving during play counts as an elimination at the current tick. Once the result phase has
    // begun, or with no valid phase manager, the copied lives and death time stand.
    if (phases != nullptr && phases->CurrentPhase() != GamePhase::GameResult)
    {
        snapshot->SetLife(0);
        snapshot->SetDeathTime(MatchPhaseQuery::SimulationTick(*phases));
    }
    const bool inPlay = phases != nullptr && phases->CurrentPhase() != GamePhase::GameResult;
    // The snapshot takes over the leaver's key and so its place in the total order, while the
    // active entry becomes null and is skipped by queries.
    registry.totalPlayers.Set(id, snapshot.get());
    registry.activePlayers.Set(id, nullptr);
    // Moving the unique_ptr does not move the snapshot, so the plain pointer registered above
    // stays valid, also when the vector grows.
    registry.snapshots.push_back(std::move(snapshot));
    if (inPlay)
    {
        // After the snapshot is registered: the call runs here at once and fills the snapshot.
        SyncLeaverDuringLoading(*player);
    }
    UI::RacePositionPlayerUIEvent::Trigger(UI::RacePositionPlayerUIEvent::E::Leave, player->PlayerRef(),
                                           0.0f);
}

void PlayerManager::ForgetDestroyed(const IPlayer* player)
{
    // Searches by address in every registry and never dereferences the player, so it does not
    // depend on the player's runner or id still being readable.
    for (Registry* registry : LiveRegistries())
    {
        for (OrderedPlayerMap* map : {&registry->totalPlayers, &registry->activePlayers})
        {
            for (const std::int32_t id : map->Keys())
            {
                if (map->Get(id) == player)
                {
                    // The key already exists, so Set changes only the value and the key list being
                    // walked stays as it is.
                    map->Set(id, nullptr);
                }
            }
        }
        if (registry->local == player)
        {
            registry->local = nullptr;
        }
    }
}

void PlayerManager::ResetPlayerManager()
{
    Platform::Debug::Log("Clearing Player Manager");
    Registry& registry = State();
    // Both maps are emptied before the snapshots are freed, so no entry points at a freed record.
    // Snapshot pointers obtained earlier must not be used after this.
    registry.totalPlayers.Clear();
    registry.activePlayers.Clear();
    registry.snapshots.clear();
    if (registry.local != nullptr)
    {
        registry.local = nullptr;
    }
}

std::vector<IPlayer*> PlayerManager::TotalPlayers()
{
    return State().totalPlayers.Values();
}

std::vector<IPlayer*> PlayerManager::ActivePlayers()
{
    return State().activePlayers.Values();
}

std::int32_t PlayerManager::ActivePlayerCount()
{
    return static_cast<std::int32_t>(ActivePlayers().size());
}

std::int32_t PlayerManager::GetAlivePlayerCount()
{
    const auto active = ActivePlayers();
    // Values has already left out null entries, so each pointer can be dereferenced.
    return static_cast<std::int32_t>(
        std::count_if(active.begin(), active.end(), [](const IPlayer* p) { return p->Life() > 0; }));
}

IPlayer* PlayerManager::Get(Platform::Net::PlayerRef player)
{
    // Looks among present participants only; a leaver is found through GetTotalPlayer.
    return player.IsNone() ? nullptr : State().activePlayers.Get(player.PlayerId());
}

IPlayer* PlayerManager::GetTotalPlayer(Platform::Net::PlayerRef player)
{
    return player.IsNone() ? nullptr : State().totalPlayers.Get(player.PlayerId());
}

IPlayer* PlayerManager::GetPlayerFromID(std::int32_t playerId)
{
    return State().activePlayers.Get(playerId);
}

std::int32_t PlayerManager::GetPlayOrder(Platform::Net::PlayerRef player)
{
    std::int32_t order = 0;
    for (const IPlayer* participant : ActivePlayers())
    {
        // Emptied entries do not count: with ids 4, 2 and 7 added in that order and 2 gone, player
        // 7 gets 1.
        if (participant->PlayerRef().PlayerId() == player.PlayerId())
        {
            return order;
        }
        ++order;
    }
    return 0;
}

std::map<std::int32_t, std::int32_t> PlayerManager::HeroComposition()
{
    std::map<std::int32_t, std::int32_t> composition;
    for (const IPlayer* participant : ActivePlayers())
    {
        // Participants with no reference or no networked object are left out. Heroes 3, 3 and 5
        // give {3: 2, 5: 1}.
        if (!participant->PlayerRef().IsNone() && participant->NetObject() != nullptr)
        {
            ++composition[participant->HeroID()];
        }
    }
    return composition;
}

std::optional<std::vector<IPlayer*>> PlayerManager::RankOrderedPlayers(Data::ModeType mode)
{
    switch (mode)
    {
    case Data::ModeType::Main:
    case Data::ModeType::FallingSky:
        return LifeOrderedPlayers();
    case Data::ModeType::TimeAttack:
    {
        std::vector<IPlayer*> players = TotalPlayers();
        // The stable sort keeps participants with equal wins in registry order.
        std::stable_sort(players.begin(), players.end(),
                         [](const IPlayer* a, const IPlayer* b) { return a->WinCount() > b->WinCount(); });
        return players;
    }
    case Data::ModeType::CrownChaser:
    {
        std::vector<IPlayer*> players = TotalPlayers();
        std::stable_sort(players.begin(), players.end(),
                         [](const IPlayer* a, const IPlayer* b) { return a->Score() > b->Score(); });
        return players;
    }
    default:
        // Differs from an empty list, which means a ranked mode without participants.
        return std::nullopt;
    }
}

std::vector<IPlayer*> PlayerManager::LifeOrderedPlayers()
{
    std::vector<IPlayer*> players = TotalPlayers();
    std::stable_sort(players.begin(), players.end(),
                     [](const IPlayer* a, const IPlayer* b)
                     {
                         // Lives decide first, so someone with 1 life ranks above anyone with 0,
                         // whatever their death times.
                         if (a->Life() != b->Life())
                         {
                             return a->Life() > b->Life();
                         }
                         if (const int death = PlayerDeathTimeComparer::Compare(*a, *b); death != 0)
                         {
                             // Compare sorts ascending, so a positive result puts a first: tick
                             // 500 ranks above tick 300, and a death time of 0 above both.
                             return death > 0;
                         }
                         // Runners still in the race when it ended (a finisher among them) by their last
                         // place in the race; a runner never ranked after them.
                         const auto place = [](const IPlayer* p)
                         { return p->LastRank() > 0 ? static_cast<int>(p->LastRank()) : 256; };
                         // Ranks fit in 8 bits and end at 255, so 256 puts the unranked last.
                         // Equal places return false both ways, which leaves registry order to the
                         // stable sort.
                         return place(a) < place(b);
                     });
    return players;
}

} // namespace Vantrel::Engine
