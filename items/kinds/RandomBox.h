#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Random.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Data
{
struct ItemData;
}

namespace Vantrel::Engine::Item
{

// The random box item: set up, it tells the item button its effect row; the first box of its template to go
// resets every box of the template this peer has spawned, once each (their trigger volumes off, their
// references gone; each still ends by its own lifetime). It can draw an item from the ids set on its
// template.
class RandomBox final : public Platform::Cloneable<RandomBox, ItemEffect>
{
public:
    RandomBox() = default;
    RandomBox(const RandomBox& other);

    bool IsActivated() const override { return true; }
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    // The shared reset of every spawned box of this box's template on the runner, once per box.
    void AllDespawned(Platform::Net::NetworkRunner& runner, bool hasState);
    // An item of the template's ids, each as likely; none (logged) for an id the item table lacks.
    const Data::ItemData* GetRandomItem();
    void SetLastItem() {}
    void ReuseItem() {}

    bool IsReset() const { return _isDespawned; }
    void SetRandomItemIds(std::vector<std::int32_t> ids) { _randomItemIds = std::move(ids); }

private:
    std::vector<std::int32_t> _randomItemIds;
    VANTREL_FIELD(RandomBox, _randomItemIds);
    bool _isDespawned = false;
    Platform::Random _random;
};

} // namespace Vantrel::Engine::Item
