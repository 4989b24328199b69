#pragma once

#include "editor/ui/InteractionDetailSlotBase.h"
#include "editor/ui/InteractionSlotCallback.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Toggle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// The projectile shooter's projectile: one toggle per entry of the projectile-shooter table, in the table's
// order, made from the toggle template when the row is created. The toggle of the record's id is on; an id
// the table lacks leaves every toggle off. A toggle the player turns on reports its entry's id.
class InteractionProjectileSlot final
    : public Platform::Cloneable<InteractionProjectileSlot, InteractionDetailSlotBase>,
      public InteractionSlotCallback<std::int32_t>
{
public:
    InteractionProjectileSlot() = default;
    InteractionProjectileSlot(const InteractionProjectileSlot& other);

    void SetValue(std::int32_t id);
    void OnValueChanged(std::int32_t index);

    // The ids of the table's entries, in the order of the toggles.
    const std::vector<std::int32_t>& ProjectileIds() const { return _projectileIds; }
    const std::vector<Platform::Toggle*>& Toggles() const { return _toggles; }
    std::int32_t Index() const { return _index; }

protected:
    void Awake() override;

private:
    // The icons' sprite names in the loaded atlases, one per entry of the table.
    std::vector<std::string> _icons;
    VANTREL_FIELD(InteractionProjectileSlot, _icons);
    Platform::Ref<Platform::GameObject> _toggleTemplate;
    VANTREL_FIELD(InteractionProjectileSlot, _toggleTemplate);
    Platform::Ref<Platform::Transform> _toggleParent;
    VANTREL_FIELD(InteractionProjectileSlot, _toggleParent);

    std::vector<std::int32_t> _projectileIds;
    std::vector<Platform::Toggle*> _toggles;
    std::int32_t _index = -1;
};

} // namespace Vantrel::Engine::UserLevelEditor
