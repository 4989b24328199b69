/*
 * Links the reset of all boxes that share one pool and offers a random draw from a list of item
 * ids. SetData and Spawned clear _isDespawned; the first box to despawn sets it, walks the pool
 * and calls Despawned on its spawned siblings. The flag is what keeps those nested calls from
 * walking the pool again.
 */
#include "items/kinds/RandomBox.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ItemData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "framework/debug/DebugPrint.h"
#include "match/core/ui/hud/ItemCountEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <string>

namespace Vantrel::Engine::Item
{

// Only the ids are carried over; the despawned flag and the random generator start fresh in each
// copy.
RandomBox::RandomBox(const RandomBox& other) : Cloneable(other), _randomItemIds(other._randomItemIds) {}

void RandomBox::SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                        const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition)
{
    VTNetworkEffect::SetData(root, effectDataId, itemId, skillLevel, skill, worldPosition);
    UI::ItemCountEvent::Trigger(EffectRow());
    _isDespawned = false;
}

void RandomBox::Spawned()
{
    ItemEffect::Spawned();
    // A pooled box starts each spawn unreset on every peer, not only where it was set up.
    _isDespawned = false;
}

void RandomBox::Despawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    // Runs before the base's reset because it still needs the effect row for the pool's path.
    AllDespawned(runner, hasState);
    VTNetworkEffect::Despawned(runner, hasState);
}

void RandomBox::AllDespawned(Platform::Net::NetworkRunner& runner, bool hasState)
{
    const Data::EffectData* row = EffectRow();
    // A box reached through a sibling's walk arrives with its flag set and leaves here, going on
    // to the base's reset alone.
    if (_isDespawned || row == nullptr)
    {
        return;
    }
    _isDespawned = true;
    Core::INetworkObjectPoolManager* pools = Core::VT::NetworkObjectPoolManager();
    std::vector<Platform::GameObject*> boxes;
    if (pools == nullptr || !pools->TryGetPool(row->EffectPath, boxes))
    {
        return;
    }
    for (Platform::GameObject* object : boxes)
    {
        auto* box = object != nullptr ? object->GetComponent<RandomBox>() : nullptr;
        const Platform::Net::NetworkObject* network = box != nullptr ? box->Object() : nullptr;
        // Only the boxes this runner has spawned now, each once: its flag is set before its own reset, so
        // that it walks the pool no more.
        if (box == nullptr || box == this || box->_isDespawned || network == nullptr || !network->IsValid() ||
            box->Runner() != &runner || !box->HasState())
        {
            continue;
        }
        box->_isDespawned = true;
        // With boxes A, B and C spawned, A's despawn calls this for B and C; each finds its flag
        // set, resets itself and returns, and A's own base reset comes last.
        box->Despawned(runner, hasState);
    }
}

const Data::ItemData* RandomBox::GetRandomItem()
{
    if (_randomItemIds.empty())
    {
        return nullptr;
    }
    // The upper bound is the list's size, so three ids give the indexes 0, 1 and 2. The empty list
    // was turned away above, since it has no index to draw.
    const std::int32_t id =
        _randomItemIds[static_cast<std::size_t>(_random.Range(0, static_cast<int>(_randomItemIds.size())))];
    const Data::ItemData* item = Data::DataManager::Instance().GetItem(id);
    if (item == nullptr)
    {
        Core::DebugPrint::LogError("Item", "Invalid ItemId: " + std::to_string(id));
    }
    return item;
}

} // namespace Vantrel::Engine::Item
