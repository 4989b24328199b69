#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/net/NetworkArray.h"
#include "platform/net/NetworkBehaviour.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantrel::Platform
{
class Animator;
}

namespace Vantrel::Platform::Net
{

// Carries the state authority's animator (the Animator on the same object) to every peer, beside the
// networked transform: after each tick the state authority writes each layer's current state and the
// controller's float, int and bool parameters into the networked state; every other peer sets them on its
// own animator before rendering. Triggers go through SetTrigger here: each call plays the trigger once on
// every peer, never twice and never again when a predicting client runs ticks again.
//
// A peer switches a layer to the networked state only when that state changed and no trigger was played on
// it in the same pass (the trigger's own transition takes the layer there). At most kMaxLayers layers,
// kMaxParameters parameters and kMaxTriggers triggers of the controller travel; the rest stay local (an error
// is logged once).
//
// Networked state, in order: States (int32 per layer), Parameters (a raw word per parameter, in the
// controller's order without the triggers), Triggers (a count per trigger, in the controller's order).
class NetworkAnimator : public Cloneable<NetworkAnimator, NetworkBehaviour>
{
public:
    static constexpr std::size_t kMaxLayers = 4;
    static constexpr std::size_t kMaxParameters = 16;
    static constexpr std::size_t kMaxTriggers = 16;

    NetworkAnimator() = default;
    NetworkAnimator(const NetworkAnimator& other);

    Platform::Animator* GetAnimator() const;
    // State authority: sets the trigger here and once on every other peer. Refused (error log) elsewhere.
    void SetTrigger(std::string_view name);
    void SetTrigger(int nameHash);
    // How often this peer has played a trigger that arrived from the state authority.
    std::uint32_t TriggersPlayed() const { return _triggersPlayed; }

    void Spawned() override;

protected:
    void NetworkAfterTick() override;
    void NetworkBeforeRender() override;

private:
    // The trigger's slot among the controller's triggers, or -1.
    int TriggerSlot(int nameHash) const;
    void Capture();
    void Apply();
    void WarnOnce(const char* what);

    NetworkArray<std::int32_t, kMaxLayers> _states{this, "States"};
    NetworkArray<std::uint32_t, kMaxParameters> _parameters{this, "Parameters"};
    NetworkArray<std::int32_t, kMaxTriggers> _triggers{this, "Triggers"};
    std::array<std::int32_t, kMaxLayers> _appliedStates{};
    std::array<std::int32_t, kMaxTriggers> _seenTriggers{};
    std::uint32_t _triggersPlayed = 0;
    bool _warned = false;
};

} // namespace Vantrel::Platform::Net
