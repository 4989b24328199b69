#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vantrel::Engine
{
class VTNetworkObjectController;
}

namespace Vantrel::Engine::Item
{

// The sniper shot item: at its use the state authority picks the best-placed runner other than its user that
// can be targeted; every peer with a main camera shows a crosshair over that runner; for "shot_delay" seconds
// the effect follows the target's head, then (or when its life ends first) the shot lands: every runner
// inside the effect's box at the target's head gets the level's buffs and damage, once per collider found.
// A target that died or left is not shot, and no eligible target ends the effect at once.
class Snipe final : public Platform::Cloneable<Snipe, ItemEffect>
{
public:
    static constexpr int SHOT_COLLIDERS = 10;

    Platform::Net::Networked<Platform::Net::TickTimer> ShotDelayTimer{this, "ShotDelayTimer"};
    Platform::Net::Networked<Platform::Net::PlayerRef> TargetPlayerRef{this, "TargetPlayerRef",
                                                                       &Snipe::OnTargetPlayerRefChanged};

    Snipe() = default;
    Snipe(const Snipe& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    // The target is known here, alive, and still a player of the match.
    bool IsTargetValid() const;
    void OnTargetPlayerRefChanged();
    // The first agent by race position (ties in the registry's order) that is not the user's and can be
    // targeted; none when no agent qualifies.
    Platform::Net::PlayerRef GetTargetPlayerRef() const;
    // Buff id -> duration of the level's "buffs", the first occurrence of an id winning.
    void CacheBuffs();
    // The runners' controllers inside the box at the target's head, one per collider found; true when any.
    bool TryShot(std::vector<VTNetworkObjectController*>& targets);
    void ApplyBuffsAndDamageToTargets(const std::vector<VTNetworkObjectController*>& targets);

    // The target on this peer; null once its runner is despawned.
    IAgent* Target() const { return _target.Get(); }
    // The crosshair widget taken from its pool for this shot (none before the target is known or without a
    // camera).
    const Platform::GameObject* Crosshair() const { return _targetingEffectUI.Get(); }
    const std::map<std::int32_t, float>& CachedBuffs() const { return _buffAndDurationMap; }
    std::size_t PlayersHit() const { return _hitPlayerRefs.size(); }

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void InitializeOnSpawn();
    void ShowHitEffect() const;
    void CheckDestructionOnTryShot(Platform::Transform& hit);
    Platform::Vector3 HeadPoint() const;
    void ReleaseCrosshair();

    std::map<std::int32_t, float> _buffAndDurationMap;
    float _shotDelay = 0.0f;
    float _damage = 0.0f;
    int _layerMask = 0;
    Platform::Ref<Platform::GameObject> _targetingEffectUI;
    // The target this peer has shown its crosshair for (the change and the spawn may both announce it).
    Platform::Net::PlayerRef _shownFor;
};

} // namespace Vantrel::Engine::Item
