/*
 * Clears the dummy runner out of the session in three steps: its agent, the spawned objects
 * carrying its Bot component, and its entries in the game's player list. The steps are
 * independent, so one that finds nothing does not stop the others. Everything happens inside
 * Execute, which completes in each case.
 */
#include "tutorial/ingame/DespawnDummyAgentCommand.h"

#include "framework/debug/DebugPrint.h"
#include "hero/bots/Bot.h"
#include "match/core/hero/IAgent.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "session/game/GameManager.h"
#include "tutorial/ingame/DummyAgent.h"
#include "tutorial/ingame/InGameLocalPlayer.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Tutorial::InGame
{

void DespawnDummyAgentCommand::Execute()
{
    TutorialCommand::Execute();
    Platform::Net::NetworkRunner* runner = InGameLocalPlayer::Runner();
    const Platform::Net::PlayerRef dummy = DummyAgent::Ref();
    // The warning also appears on the server when there is no local player to derive the dummy
    // from.
    if (runner == nullptr || !runner->IsServer() || dummy.IsNone())
    {
        Core::DebugPrint::LogWarning(kLogTag, "the dummy runner is removed only on the session's server");
        SetCompleted(true);
        return;
    }
    if (IAgent* agent = DummyAgent::Find())
    {
        agent->DespawnObject();
    }
    // Collected first and despawned afterwards, because despawning may change the collection being
    // walked.
    std::vector<Platform::Net::NetworkObject*> records;
    for (Platform::Net::NetworkObject* object : runner->SpawnedObjects())
    {
        const Bot* bot = object != nullptr ? object->GetComponent<Bot>() : nullptr;
        if (bot != nullptr && bot->PlayerRef() == dummy)
        {
            records.push_back(object);
        }
    }
    for (Platform::Net::NetworkObject* record : records)
    {
        runner->Despawn(*record);
    }
    // Its participant entry frees its place in the list for the bots.
    if (GameManager* game = GameManager::Instance())
    {
        // AllPlayerInfo is not keyed by player reference, so the reference is first turned into a
        // uid, which is then compared with each entry.
        const auto loaded = game->LoadedPlayers().find(dummy);
        if (loaded != game->LoadedPlayers().end())
        {
            const std::string uid = loaded->second;
            // Keys are gathered before removal so the entries are not changed while being
            // iterated. If keys 3 and 7 both hold the uid, both are removed.
            std::vector<std::int32_t> keys;
            for (const auto& [key, info] : game->AllPlayerInfo.Entries())
            {
                if (info.Uid.ToString() == uid)
                {
                    keys.push_back(key);
                }
            }
            for (const std::int32_t key : keys)
            {
                game->AllPlayerInfo.Remove(key);
            }
        }
    }
    SetCompleted(true);
}

} // namespace Vantrel::Engine::Tutorial::InGame
