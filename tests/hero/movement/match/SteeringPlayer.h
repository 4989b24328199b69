#pragma once

#include "hero/movement/GameplayInput.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"

#include <cstdint>
#include <functional>

namespace Vantrel::Engine::Testing
{

// The scripted player of one runner in place of its input controller: steers along x by tick.
class SteeringPlayer final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::function<float(std::int32_t tick)> moveX = [](std::int32_t) { return 0.0f; };

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        GameplayInput record;
        record.MoveDirection = Platform::Vector2(moveX(runner.Tick().Raw), 0.0f);
        input.Set(record);
    }
};

} // namespace Vantrel::Engine::Testing
