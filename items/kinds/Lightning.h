#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <vector>

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Engine::Item
{

// The lightning beam item: it stays at its user's runner, charges for `_chargeTime` seconds and then fires a
// beam `_rayDistance` long along the runner's facing until the end of its life. Every runner the beam's line
// crosses, other than its user, gets the level's buffs and damage once; walls do not stop it, and level
// objects on its line break as their destruction data says. Every peer steps it from the networked timers
// and the user's place; only the state authority applies buffs and damage.
class Lightning final : public Platform::Cloneable<Lightning, ItemEffect>
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> _chargeTimer{this, "_chargeTimer"};
    Platform::Net::Networked<Platform::Net::TickTimer> _shotTimer{this, "_shotTimer"};

    Lightning() = default;
    Lightning(const Lightning& other);

    // The base's placement, heading along the root's facing rather than the row's direction.
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override;
    bool IsActivated() const override { return true; }
    void Spawned() override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The runners on the beam's line not met before (each is marked met); false when the line meets nothing.
    bool TryShot(std::vector<IAgent*>& targets);
    void ActiveShotEffect(bool active);

    // The beam is live on this peer.
    bool Shooting() const;
    std::size_t PlayersHit() const { return _hitPlayerRefs.size(); }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void CheckDestructionOnTryShot(Platform::Transform& hit);

    Platform::Ref<Platform::Transform> _shotEffectObj;
    VANTREL_FIELD(Lightning, _shotEffectObj);
    Platform::Ref<Platform::Transform> _fxLoop;
    VANTREL_FIELD(Lightning, _fxLoop);
    float _chargeTime = 2.0f;
    VANTREL_FIELD(Lightning, _chargeTime);
    float _rayDistance = 100.0f;
    VANTREL_FIELD(Lightning, _rayDistance);
};

} // namespace Vantrel::Engine::Item
