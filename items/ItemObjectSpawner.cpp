/*
 * Answers an ItemObjectEvent by spawning the network effects of the used item. The event must
 * first pass a check of network object, state authority and source runner. The item row then gives
 * the effect ids, and each effect row gives the pool path of the template to spawn. An effect gets
 * its data through the callback handed to Spawn.
 */
#include "items/ItemObjectSpawner.h"

#include "data/tables/DataManager.h"
#include "data/tables/EffectData.h"
#include "data/tables/ItemData.h"
#include "framework/core/INetworkObjectPoolManager.h"
#include "framework/core/VT.h"
#include "match/core/hero/IAgent.h"
#include "match/core/skills/AgentManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine::Item
{

ItemObjectSpawner::ItemObjectSpawner(const ItemObjectSpawner& other)
    : Cloneable(other), Platform::EventListener<ItemObjectEvent>(other)
{
}

void ItemObjectSpawner::OnEnable()
{
    Platform::EventBus::Register<ItemObjectEvent>(*this);
}

void ItemObjectSpawner::OnDisable()
{
    Platform::EventBus::Unregister<ItemObjectEvent>(*this);
}

void ItemObjectSpawner::OnEvent(const ItemObjectEvent& e)
{
    // The network object is tested first, so authority is not asked for without one. An event
    // without a source passes for any runner.
    if (Object() == nullptr || !HasStateAuthority() || (e.Source != nullptr && e.Source != Runner()))
    {
        return;
    }
    SpawnEffect(e.ItemId, e.ItemLevel, e.Owner, e.Origin.Get(), e.Uuid);
}

void ItemObjectSpawner::SpawnEffect(std::int32_t itemId, std::int32_t itemLevel,
                                    Platform::Net::PlayerRef owner, Platform::Transform* origin, std::uint8_t)
{
    const Data::DataManager& data = Data::DataManager::Instance();
    const Data::ItemData* itemRow = data.GetItem(itemId);
    Core::INetworkObjectPoolManager* pool = Core::VT::NetworkObjectPoolManager();
    if (itemRow == nullptr || pool == nullptr || origin == nullptr)
    {
        return;
    }
    const Data::ItemData& item = *itemRow;
    // The skill is optional: without a row the effects still spawn and receive a null skill.
    const auto* skillRow = data.Skills().Find(item.SkillID);
    const Data::SkillData* skill = skillRow != nullptr ? skillRow->get() : nullptr;
    const Platform::Vector3 position = origin->Position();
    for (const std::int32_t effectId : item.EffectIds)
    {
        const auto* effectRow = data.EffectData().Find(effectId);
        if (effectRow == nullptr || *effectRow == nullptr)
        {
            break; // later effects of the item are not spawned
        }
        const Data::EffectData& effect = **effectRow;
        Platform::GameObject* templateObject = pool->Get(effect.EffectPath);
        if (templateObject == nullptr)
        {
            break;
        }
        // Effects that do not follow the root start unrotated in the world, whichever way the user
        // faces.
        const Platform::Quaternion rotation =
            effect.FollowRootRotation ? origin->Rotation() : Platform::Quaternion::Identity();
        // The callback holds copies and this reference, which it resolves only when it runs, so it
        // does not depend on the locals of this loop.
        Platform::Ref<Platform::Transform> root(origin);
        Spawn(*templateObject, position, rotation, owner,
              [root, effectId, itemId, itemLevel, skill](Platform::Net::NetworkRunner&,
                                                         Platform::Net::NetworkObject& o)
              {
                  if (auto* networkEffect = o.GetComponent<VTNetworkEffect>())
                  {
                      networkEffect->SetData(root.Get(), effectId, itemId, itemLevel, skill, std::nullopt);
                  }
              });
        // Runs once per loop pass. An item with effects 4, 5 and 6, where 5 has no row, spawns 4,
        // lowers the count once and stops.
        if (IAgent* agent = AgentManager::Get(owner))
        {
            agent->DecreaseItemCount();
        }
    }
}

} // namespace Vantrel::Engine::Item
