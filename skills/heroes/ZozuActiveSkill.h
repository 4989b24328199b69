#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/NetworkRef.h"
#include "skills/effect/VTNetworkEffect.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

// Zozu's charm area: half a second after its spawn every enemy its sphere accepts is charmed once with the
// level's buffs (the charm drags it toward Zozu at "fascinated_speed") and damaged. The sphere's radius and
// the area visual follow "hit_range_radius".
class ZozuActiveSkill final : public Platform::Cloneable<ZozuActiveSkill, VTNetworkEffect>
{
public:
    static constexpr float ACTIVATION_DELAY_SECONDS = 0.5f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    ZozuActiveSkill() = default;
    ZozuActiveSkill(const ZozuActiveSkill& other);

    bool IsActivated() const override;
    void Spawned() override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;

    // The template's area visual, scaled with the radius.
    void SetEffectTransform(Platform::Transform* area) { _effectTransform = area; }
    void OnCloned(const Platform::CloneMap& map) override;

    // Takes the charm off every agent this area charmed.
    void RemoveFascinate();

    float HitRangeRadius() const { return _hitRangeRadius; }
    const std::vector<std::pair<std::int32_t, float>>& CachedBuffs() const { return _buffDurationMap; }
    std::size_t CharmedCount() const { return _hitTarget.size(); }

private:
    void SetScaleAndColliderRange(float radius);
    void CacheBuffs();
    void AttackFascinate();

    Platform::Ref<Platform::Transform> _effectTransform;
    VANTREL_FIELD(ZozuActiveSkill, _effectTransform);
    float _fascinatedSpeed = 0.0f;
    float _damage = 0.0f;
    float _hitRangeRadius = 0.0f;
    // Buff id and seconds in the level's order, each id once (the first entry of an id holds).
    std::vector<std::pair<std::int32_t, float>> _buffDurationMap;
    // The agents charmed, by player; a runner despawned since reads as null.
    std::map<Platform::Net::PlayerRef, Platform::Net::NetworkRef<IAgent>> _hitTarget;
};

} // namespace Vantrel::Engine
