#pragma once

#include "hero/VTHeroController.h"
#include "hero/movement/HeroMovementController.h"
#include "platform/net/NetworkAnimator.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace Vantrel::Engine::Testing
{

// What one peer's copy of a runner was after one run of a tick.
struct RunnerTick
{
    Platform::Vector3 position;
    Platform::Vector3 velocity;
    // The ground cap the run stepped with.
    float groundCap = 0.0f;
    bool resimulated = false;
    // The state words of every part of the runner the client predicts (all but its animator, which every
    // peer takes from the state authority), and the position's bits.
    std::vector<std::uint32_t> words;

    static RunnerTick Of(const Platform::Net::NetworkRunner& peer, const VTHeroController& runner)
    {
        const HeroMovementController& movement = *runner.NetworkCC();
        RunnerTick tick;
        tick.position = runner.transform().Position();
        tick.velocity = movement.Velocity.Get();
        tick.groundCap = movement.GroundMaxSpeed;
        tick.resimulated = peer.IsResimulation();
        for (const Platform::Net::NetworkBehaviour* part : runner.Object()->NetworkedBehaviours())
        {
            if (dynamic_cast<const Platform::Net::NetworkAnimator*>(part) == nullptr)
            {
                tick.words.insert(tick.words.end(), part->StateWords(),
                                  part->StateWords() + part->StateWordCount());
            }
        }
        for (const float f : {tick.position.x, tick.position.y, tick.position.z})
        {
            tick.words.push_back(std::bit_cast<std::uint32_t>(f));
        }
        return tick;
    }
};

} // namespace Vantrel::Engine::Testing
