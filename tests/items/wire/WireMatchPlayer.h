#pragma once

#include "hero/movement/GameplayInput.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"

#include <cstdint>
#include <functional>
#include <set>

namespace Vantrel::Engine::Testing
{

// The scripted player of one runner: steers along x by tick and holds the wire button from one tick until
// another.
class WireMatchPlayer final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::function<float(std::int32_t tick)> moveX = [](std::int32_t) { return 0.0f; };
    std::int32_t pressFrom = 0;
    // The first tick in which the button is up again (0: held on).
    std::int32_t pressUntil = 0;
    // Ticks this player makes no record for (its timeline skipped them).
    std::set<std::int32_t> skipped;

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        const std::int32_t tick = runner.Tick().Raw;
        if (skipped.contains(tick))
        {
            return;
        }
        _input.MoveDirection = Platform::Vector2(moveX(tick), 0.0f);
        if (pressFrom != 0 && tick >= pressFrom && (pressUntil == 0 || tick < pressUntil))
        {
            // A held button is a new press in every record made while it is down.
            _input.Press(GameplayAction::Wire, tick);
        }
        input.Set(_input);
    }

private:
    GameplayInput _input;
};

} // namespace Vantrel::Engine::Testing
