#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/anim/Animator.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Item
{

// The bomb fish's second stage: launched by the fish for its victim with what is left of the fish's life,
// it speeds up to "maximum_move_speed" and turns toward the victim (straight on without one). A runner, the
// ground or the end of its life make it explode: the state authority gives every runner in the
// "explosion_size" box the level's buffs and damage once, its owner too unless the row spares him.
class BombFishLaunch final : public Platform::Cloneable<BombFishLaunch, ItemEffect>
{
public:
    static constexpr int EXPLOSION_COLLIDERS = 10;

    BombFishLaunch() = default;
    BombFishLaunch(const BombFishLaunch& other);

    // Placed at its spawn position (its row's offset added), heading along the row's direction turned by its
    // yaw; its lifetime is the fish's remainder.
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override;
    // State authority, before the spawn completes: the victim and what is left of the fish's life.
    void SetData(int effectDataId, int itemId, int level, const Data::SkillData* skill,
                 Platform::Net::NetworkId targetId, float remainingTime);
    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    const Platform::Vector3& ExplosionAreaSize() const { return _explosionAreaSize; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void Explode(Platform::Net::NetworkRunner& runner, const Platform::Vector3& at);
    void ShowParticles(bool shown);
    void PlaySound(int soundId);

    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(BombFishLaunch, _animator);
    Platform::Ref<Platform::Transform> _particleRoot;
    VANTREL_FIELD(BombFishLaunch, _particleRoot);

    int _playerLayerMask = 0;
    bool _localOnHit = false;
    // Buff id and seconds, each id once (its first entry).
    std::vector<std::pair<std::int32_t, float>> _buffDurationMap;
    Platform::Vector3 _explosionAreaSize = Platform::Vector3::One();
    float _rotateSpeed = 0.0f;
    float _maximumMoveSpeed = 0.0f;
    float _moveAcceleration = 0.0f;
    float _targetDamage = 0.0f;
};

} // namespace Vantrel::Engine::Item
