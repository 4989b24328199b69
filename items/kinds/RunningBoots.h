#pragma once

#include "data/tables/BuffType.h"
#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Engine
{
class StatsStorage;
class VTNetworkObjectController;
} // namespace Vantrel::Engine

namespace Vantrel::Engine::Item
{

// The running-boots item: while it lives, its user's top speed on the ground rises at "increase_speed" per
// second up to "ground_max_speed" more (state authority). Damage (when "cancellation_on_damage" is set) or a
// status of a type listed in "cancellation_buff_type" ends it early; whatever ends it, the bonus given is
// taken back.
class RunningBoots final : public Platform::Cloneable<RunningBoots, ItemEffect>
{
public:
    RunningBoots() = default;
    RunningBoots(const RunningBoots& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    // The level's "buffs" to the runner, with no attacker and no damage (state authority).
    void ApplyBuffs(VTNetworkObjectController* controller);
    // The bonus given so far taken back from the user's ground top speed.
    void ResetBuff();
    void OnDamageAction(float damage);
    void OnAddBuffAction(std::int32_t buffId);

    float IncreasedGroundMaxSpeed() const { return _increasedGroundMaxSpeed; }
    const std::vector<Data::BuffType>& CancellationBuffTypes() const { return _cancellationBuffType; }

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    void ReadLevel();
    void Attach();
    void Detach();
    void WriteGroundMaxSpeed() const;

    VTNetworkObjectController* _controller = nullptr;
    StatsStorage* _statsStorage = nullptr;
    float _increasedGroundMaxSpeed = 0.0f;
    float _increaseSpeed = 0.0f;
    float _targetMaxSpeed = 0.0f;
    bool _isCancellationOnDamage = false;
    std::vector<Data::BuffType> _cancellationBuffType;
    bool _attached = false;
};

} // namespace Vantrel::Engine::Item
