#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

class IAgent;

// The burst a slime shield leaves where it ended: every opposing runner inside gets the level's buffs and
// damage, once while he stays inside (again only after leaving and coming back); its own user never. It
// ends with its lifetime, not with a hit.
class SlimeShieldExplosionEffect final : public Platform::Cloneable<SlimeShieldExplosionEffect, ItemEffect>
{
public:
    SlimeShieldExplosionEffect() = default;
    SlimeShieldExplosionEffect(const SlimeShieldExplosionEffect& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The cached buffs to the runner, with the user as attacker and the level's "target_damage".
    void SetSlowEffects(IAgent& controller);
    int HitShows() const { return _hitShows; }

protected:
    void Awake() override;
    // A hit does not end the burst.
    void OnStateChanged() override {}

private:
    void ShowParts(bool shown);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(SlimeShieldExplosionEffect, _model);
    int _onHitSoundID = -1;
    VANTREL_FIELD(SlimeShieldExplosionEffect, _onHitSoundID);
    // (buff id, seconds) of the level's "buffs", read at spawn.
    std::vector<std::pair<std::int32_t, float>> _buffAndDurationList;
    int _hitShows = 0;
};

} // namespace Vantrel::Engine
