#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/anim/Animator.h"
#include "platform/async/Task.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/AnimationCurve.h"

namespace Vantrel::Engine::Item
{

// The bomb fish mine: placed at a world position, it drops to the ground under it ("gravity" units a second
// along its falling curve, driven by the state authority), installs there for "entire_life_time" seconds and
// waits for a runner other than its owner within "search_range_radius" (the best placed one in reach). Then
// it rises by "floating_height" over "launch_delay" less 0.2 seconds, turns toward its victim and launches:
// the state authority ends it with a hit and spawns its second stage, the homing launch, for the victim.
class BombFish final : public Platform::Cloneable<BombFish, ItemEffect>
{
public:
    static constexpr float LAUNCH_HOLD = 0.2f;
    static constexpr int SEARCH_COLLIDERS = 10;

    Platform::Net::Networked<Platform::Net::TickTimer> FallingTimer{this, "FallingTimer"};

    BombFish() = default;
    BombFish(const BombFish& other);

    // Placed without a root at the world position (its row's offset added), its lifetime not yet started.
    void SetData(const Platform::Transform* root, int effectDataId, int itemId, int skillLevel,
                 const Data::SkillData* skill, std::optional<Platform::Vector3> worldPosition) override;
    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void Render() override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The runner in reach it would choose, or null: not its owner, alive and targetable, the best placed.
    IAgent* TryFindTarget() const;

    const Platform::Vector3& LandingPosition() const { return _targetPosition; }
    float FallingTime() const { return _fallingTime; }
    bool Installed() const { return _localOnInstalled; }
    IAgent* Victim() const { return _selectedTarget; }

protected:
    void Awake() override;
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Task<void> SetLaunchDelay(float delay, float floatingHeight, Platform::CancellationToken token);
    void SpawnLaunch(Platform::Net::NetworkRunner& runner);
    void ShowParticles(bool shown);
    void PlaySound(int soundId);

    Platform::Ref<Platform::Animator> _animator;
    VANTREL_FIELD(BombFish, _animator);
    Platform::Ref<Platform::Transform> _particleRoot;
    VANTREL_FIELD(BombFish, _particleRoot);
    // The share of the fall covered for the share of its time elapsed.
    Platform::AnimationCurve _fallingCurve = Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

    float _effectGravity = 0.0f;
    float _searchRadius = 0.0f;
    float _entireLifeTime = 0.0f;
    float _launchDelay = 0.0f;
    float _floatingHeight = 0.0f;
    float _fallingTime = 0.0f;
    Platform::Vector3 _startPosition;
    Platform::Vector3 _targetPosition;
    IAgent* _selectedTarget = nullptr;
    bool _localOnInstalled = false;
};

} // namespace Vantrel::Engine::Item
