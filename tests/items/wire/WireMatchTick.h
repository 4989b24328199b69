/*
 * Copies what a peer holds of one runner at the moment of the call into a plain record, so that
 * runs of a tick can be set side by side afterwards. The named fields make a difference readable,
 * while the words allow an exact comparison. Nothing here steps the peer or changes the runner.
 */
#pragma once

#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "items/wire/WireAbility.h"
#include "items/wire/WireAbilityNetworkState.h"
#include "items/wire/WireHook.h"
#include "platform/net/NetworkRunner.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Testing
{

using WireStates = Item::IWireAbility::WireState;

// What one peer's copy of the runner was after one run of a tick.
struct WireMatchTick
{
    WireStates state = WireStates::Ready;
    Item::WireAbilityData data;
    Platform::Vector3 hand;
    Platform::Vector3 position;
    Platform::Vector3 velocity;
    std::int32_t hookStartTick = 0;
    bool hookFlying = false;
    bool boost = false;
    std::int32_t jumpedCount = 0;
    bool resimulated = false;
    // The wire's and the movement's state words and the position's bits.
    std::vector<std::uint32_t> words;

    // Call it while the run to be recorded is still the peer's current one, since IsResimulation
    // is asked at that moment. The runner must carry both wire components and a NetworkCC, as each
    // is dereferenced at once.
    static WireMatchTick Of(Platform::Net::NetworkRunner& peer, VTHeroController& runner)
    {
        const Item::WireAbility& wire = *runner.GetComponent<Item::WireAbility>();
        const Item::WireAbilityNetworkState& network = *runner.GetComponent<Item::WireAbilityNetworkState>();
        const HeroMovementController& movement = *runner.NetworkCC();
        WireMatchTick tick;
        tick.state = wire.State();
        tick.data = wire.Data();
        tick.hand = wire.HandPosition();
        tick.position = runner.transform().Position();
        tick.velocity = movement.Velocity.Get();
        tick.hookStartTick = wire.HookStartTick();
        // False stands both for no hook and for a hook that is not flying.
        tick.hookFlying = wire.Hook() != nullptr && wire.Hook()->Flying();
        tick.boost = wire.ActiveWireBoost();
        tick.jumpedCount = movement.JumpedCount.Get();
        tick.resimulated = peer.IsResimulation();
        // The order is wire, movement, then x, y and z, so equal indices can be compared between
        // two records.
        tick.words.assign(network.StateWords(), network.StateWords() + network.StateWordCount());
        tick.words.insert(tick.words.end(), movement.StateWords(),
                          movement.StateWords() + movement.StateWordCount());
        for (const float f : {tick.position.x, tick.position.y, tick.position.z})
        {
            // As bits, 0.0 and -0.0 differ, though they are equal as floats.
            tick.words.push_back(std::bit_cast<std::uint32_t>(f));
        }
        return tick;
    }
};

} // namespace Vantrel::Engine::Testing
