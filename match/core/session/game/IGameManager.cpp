/*
 * Holds the registered manager in one process-wide Ref. The static winner calls go through
 * Instance, so without a live manager a read gives -1 and a write is dropped.
 */
#include "match/core/session/game/IGameManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkBehaviour.h"

namespace Vantrel::Engine
{

namespace
{

Platform::Ref<IGameManager>& Slot()
{
    static Platform::Ref<IGameManager> instance;
    return instance;
}

} // namespace

IGameManager* IGameManager::Instance()
{
    IGameManager* manager = Slot().Get();
    // A manager whose object is already due for destruction counts as gone, even while the slot
    // still refers to it.
    return manager != nullptr && !manager->Behaviour().gameObject().IsDestroyRequested() ? manager : nullptr;
}

void IGameManager::SetInstance(IGameManager* manager)
{
    Slot() = manager;
}

void IGameManager::ClearInstance(const IGameManager* manager)
{
    // The comparison keeps a late clear by an old manager from removing a successor that has
    // registered meanwhile.
    if (Slot().Get() == manager)
    {
        Slot() = nullptr;
    }
}

std::int32_t IGameManager::RoundWinningPlayerIndex()
{
    const IGameManager* manager = Instance();
    return manager != nullptr ? manager->LiveRoundWinner() : -1;
}

void IGameManager::SetRoundWinningPlayerIndex(std::int32_t playerId)
{
    if (IGameManager* manager = Instance())
    {
        manager->SetLiveRoundWinner(playerId);
    }
}

} // namespace Vantrel::Engine
