#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Cloneable.h"

#include <memory>

namespace Vantrel::Engine
{
class IAgent;
}

namespace Vantrel::Engine::Item
{

// The glide item: a short dash forward by "boost_speed", then, once the dash is over and the runner lands or
// starts to fall (not while wall-sliding), the level's owner buffs for what is left of their duration
// counted from the dash's end; then it ends. A runner still rising keeps it waiting; should its lifetime run
// out first it ends without buffs. The dash and the buffs are the state authority's.
class Glide final : public Platform::Cloneable<Glide, ItemEffect>
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    Glide() = default;
    Glide(const Glide& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    // The owner's runner, on the state authority only.
    bool TryGetController(IAgent*& controller) const;
    void BoostOnSpawned(IAgent& controller);
    // A pending delayed activation is cancelled; a new cancellation source is made.
    void CancelToken();
    // The effect waits for the dash; its life counts from the dash's end.
    Platform::Task<void> DelayedActivate(float delay);
    void ApplyBuffs(IAgent& controller);

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    std::unique_ptr<Platform::CancellationTokenSource> _delayedTokenSource;
};

} // namespace Vantrel::Engine::Item
