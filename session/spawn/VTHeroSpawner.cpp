/*
 * Turns spawn requests into networked heroes, in order, on the peer that has state authority.
 * Requests come from events or direct SpawnHero calls and wait in _spawnQueue until a network tick
 * in a game scene moves them to _taken, which one routine works off. Each request is resolved to a
 * place, a hero and an asset address. If the pool already has the template the hero is spawned at
 * once, otherwise from an action given to MakePool. Both ways meet in SpawnAt.
 */
#include "session/spawn/VTHeroSpawner.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "hero/VTNetworkObjectController.h"
#include "match/core/session/IGameSceneManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/session/spawn/ILevelSpawnPoints.h"
#include "platform/async/Routines.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/toolkit/EventBus.h"
#include "session/pools/NetworkObjectPool.h"

#include <memory>
#include <utility>

namespace Vantrel::Engine
{

using Platform::Net::NetworkObject;
using Platform::Net::PlayerRef;

// Registration is paired with OnDisable, so spawn events reach this object only while it is
// enabled; requests already queued are not affected by either call.
void VTHeroSpawner::OnEnable()
{
    Platform::EventBus::Register<VTHeroSpawnEvent>(*this);
}

void VTHeroSpawner::OnDisable()
{
    Platform::EventBus::Unregister<VTHeroSpawnEvent>(*this);
}

void VTHeroSpawner::OnEvent(const VTHeroSpawnEvent& event)
{
    switch (event.EventType)
    {
    case VTHeroSpawnEvent::E::Spawn:
        // The null point leaves the choice to SpawnObject, which asks the level. An event with a
        // position whose transform has gone ends up the same way.
        SpawnHero(event.HeroId, event.SkinId, event.PlayerRef, nullptr);
        break;
    case VTHeroSpawnEvent::E::SpawnAtPosition:
        SpawnHero(event.HeroId, event.SkinId, event.PlayerRef, event.SpawnPosition.Get());
        break;
    }
}

// Only queues the request; nothing is spawned during the call. Without state authority the request
// is dropped, and the callback runs only after a successful spawn, so a caller must not count on
// it being called.
void VTHeroSpawner::SpawnHero(std::int32_t heroId, std::int32_t skinId, PlayerRef player,
                              Platform::Transform* spawnPoint, std::function<void(NetworkObject&)> callback)
{
    if (!HasStateAuthority())
    {
        return;
    }
    SpawnInfo info;
    info.DataId = heroId;
    info.SubId = skinId;
    info.SpawnPoint = spawnPoint;
    info.PlayerRef = player;
    info.Callback = std::move(callback);
    _spawnQueue.push_back(std::move(info));
}

void VTHeroSpawner::FixedUpdateNetwork()
{
    if (!HasStateAuthority() || _spawnQueue.empty())
    {
        return;
    }
    const IGameSceneManager* scenes = IGameSceneManager::Instance();
    // Outside a game scene the requests stay in _spawnQueue and are looked at again on the next
    // tick, so asking for a hero before the scene is ready loses nothing.
    if (scenes == nullptr || !scenes->IsGameScene())
    {
        return;
    }
    // Each request is its own step; a step may start further requests, which wait for the next tick.
    for (SpawnInfo& entry : _spawnQueue)
    {
        // Appending keeps the order of arrival: with C still waiting in _taken and A, B in the
        // queue, the routine sees C, A, B.
        _taken.push_back(std::move(entry));
    }
    _spawnQueue.clear();
    // A routine stopped with its object (made inactive) leaves its requests for the next one.
    if (!Platform::IsRoutineRunning(_spawning))
    {
        _spawning = Platform::StartRoutine(*this, SpawnInOrder());
    }
}

Platform::Routine VTHeroSpawner::SpawnInOrder()
{
    while (!_taken.empty())
    {
        // The request leaves _taken before its step runs. If the routine is stopped during the
        // step, that request is not repeated, while those behind it stay for the next routine. The
        // entry has to be moved out before pop_front destroys it.
        SpawnInfo entry = std::move(_taken.front());
        _taken.pop_front();
        std::optional<Platform::Routine> step = Spawn(std::move(entry));
        // An empty result means there is nothing to wait for, and the loop goes straight to the
        // next request. Otherwise the step is waited for, which keeps one spawn from overtaking
        // another.
        if (step)
        {
            Platform::Routine spawning = std::move(*step);
            co_yield std::move(spawning);
        }
    }
}

void VTHeroSpawner::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    VTNetworkSpawner::Despawned(runner, hasState);
    // Both lists are emptied so that requests from this session do not run if the object is
    // spawned again, and the routine working on them is stopped as well.
    _spawnQueue.clear();
    _taken.clear();
    Platform::StopAllRoutines(*this);
}

Platform::Routine VTHeroSpawner::SpawnObject(SpawnInfo info)
{
    // The point is held as a reference that can go empty, so a transform destroyed while the
    // request waited falls back to the level's own spawn point. If the level has none either, the
    // request ends without a message.
    Platform::Transform* point = info.SpawnPoint.Get();
    if (point == nullptr)
    {
        point = GetSpawnPoint(info.PlayerRef.PlayerId());
    }
    if (point == nullptr)
    {
        co_return;
    }
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(info.DataId);
    // The row is fetched only to prove that the hero id exists; an unknown id ends the request
    // before its skins are searched.
    if (hero == nullptr)
    {
        co_return;
    }
    const std::string address = GetHeroAssetPath(info.DataId, info.SubId);
    if (address.empty())
    {
        Platform::Debug::LogError("Hero " + std::to_string(info.DataId) +
                                  " has no skin; the spawn request of player " + info.PlayerRef.ToString() +
                                  " is dropped");
        co_return;
    }
    Platform::Net::NetworkRunner* runner = Runner();
    auto* pool = runner != nullptr ? dynamic_cast<NetworkObjectPool*>(&runner->ObjectProvider()) : nullptr;
    if (pool == nullptr)
    {
        Platform::Debug::LogError("The session runner has no network object pool; the runner " + address +
                                  " of player " + info.PlayerRef.ToString() + " is not spawned");
        co_return;
    }
    // Position and rotation are copied now, because the template may take several frames to arrive
    // and the point could move or vanish before the spawn.
    const Platform::Vector3 position = point->Position();
    const Platform::Quaternion rotation = point->Rotation();
    if (pool->Get(address) != nullptr)
    {
        SpawnAt(info, address, *pool, position, rotation);
        co_return;
    }
    // The pool is held weakly: the spawn action runs only while both the spawner and the pool live.
    Platform::Ref<VTHeroSpawner> self(this);
    Platform::Ref<NetworkObjectPool> poolRef(pool);
    // The captures are copies, so the action does not depend on this routine's locals when it
    // runs.
    auto action = [self, poolRef, info, address, position, rotation]
    {
        VTHeroSpawner* spawner = self.Get();
        NetworkObjectPool* livePool = poolRef.Get();
        if (spawner != nullptr && livePool != nullptr)
        {
            spawner->SpawnAt(info, address, *livePool, position, rotation);
        }
    };
    // The routine waits here for the pool, and so does the next request in SpawnInOrder.
    co_yield pool->MakePool(address, std::move(action), 1);
}

void VTHeroSpawner::SpawnAt(const SpawnInfo& entry, const std::string& address, NetworkObjectPool& pool,
                            const Platform::Vector3& position, const Platform::Quaternion& rotation)
{
    // The template is looked up again because the delayed path gets here after a wait; if the pool
    // still has none, neither a hero nor a callback follows.
    Platform::GameObject* templateObject = pool.Get(address);
    if (templateObject == nullptr)
    {
        return;
    }
    // The hero's row only supplies the name for the log; without it the number is printed, such as
    // "12" for hero 12.
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(entry.DataId);
    Platform::Debug::Log("Player " + entry.PlayerRef.ToString() + " spawns " +
                         (hero != nullptr ? hero->FullName() : std::to_string(entry.DataId)) + " | " +
                         position.ToString() + " | " + rotation.ToString());
    const PlayerRef player = entry.PlayerRef;
    const std::int32_t heroId = entry.DataId;
    // The player and hero id are captured by value, so the preparation does not refer back to the
    // entry.
    NetworkObject* spawned = Spawn(*templateObject, position, rotation, player,
                                   [player, heroId](Platform::Net::NetworkRunner&, NetworkObject& object)
                                   { PrepareRunner(object, player, heroId); });
    if (spawned != nullptr && entry.Callback)
    {
        entry.Callback(*spawned);
    }
}

void VTHeroSpawner::PrepareRunner(NetworkObject& object, PlayerRef player, std::int32_t heroId)
{
    VTNetworkObjectController* agent = object.GetComponent<VTNetworkObjectController>();
    if (agent == nullptr)
    {
        Platform::Debug::LogError("The runner template " + object.TemplateName() + " carries no agent");
        return;
    }
    // The owner and the hero id are written before the state becomes Active, so the agent is not
    // active without them.
    agent->SetPlayerRef(player);
    agent->DataID = heroId;
    agent->SetState(NetState::Active);
}

// An exact skin match wins, otherwise the first non-null skin is used. With skins 101 and 102,
// asking for 102 gives its path and asking for 999 gives that of 101. The result is empty when
// there are no skins or the chosen one has no path, and SpawnObject then drops the request.
std::string VTHeroSpawner::GetHeroAssetPath(std::int32_t heroId, std::int32_t skinId)
{
    // Only the hero's own list counts: a hero without skins never borrows another hero's by id.
    const auto* skins = Data::DataManager::Instance().CharacterSkinData().Find(heroId);
    if (skins == nullptr || !*skins)
    {
        return {};
    }
    const Data::CharacterSkinData* first = nullptr;
    for (const auto& skin : **skins)
    {
        if (!skin)
        {
            continue;
        }
        if (skin->ID == skinId)
        {
            return skin->AssetPath;
        }
        if (first == nullptr)
        {
            first = skin.get();
        }
    }
    return first != nullptr ? first->AssetPath : std::string();
}

// The level picks the point from the player id and the player's last rank, so the player must
// already be registered; null comes back when the player or the level is missing.
Platform::Transform* VTHeroSpawner::GetSpawnPoint(std::int32_t playerId)
{
    ILevelSpawnPoints* level = ILevelSpawnPoints::Instance();
    IPlayer* player = PlayerManager::Get(PlayerRef::FromPlayerId(playerId));
    if (level == nullptr || player == nullptr)
    {
        return nullptr;
    }
    return level->GetPlayerSpawnPoint(playerId, player->LastRank());
}

} // namespace Vantrel::Engine
