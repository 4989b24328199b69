#pragma once

// A player's scripted input records: what every tick of the peer's local player asks for. Added to a peer
// after the shipped runner's own input controller, so its record is the one the tick sends.

#include "hero/movement/GameplayInput.h"
#include "match/core/hero/movement/GameplayAction.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::Testing
{

class RunnerInputScript final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    // Stand still, no press.
    void Stop()
    {
        _direction = 0.0f;
        _jumpAt.reset();
    }
    // Run along x in the direction's sign (0 stands).
    void Run(float direction) { _direction = direction; }
    // A jump press at the peer's next input tick (once: the record keeps that press's tick).
    void JumpNext() { _jumpNext = true; }

    void OnInput(Platform::Net::NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        const std::int32_t tick = runner.Tick().Raw;
        if (_jumpNext)
        {
            _jumpAt = tick;
            _jumpNext = false;
        }
        GameplayInput record;
        record.MoveDirection = Platform::Vector2(_direction, 0.0f);
        if (_jumpAt)
        {
            record.Press(GameplayAction::Jump, *_jumpAt);
        }
        input.Set(record);
    }

private:
    float _direction = 0.0f;
    bool _jumpNext = false;
    std::optional<std::int32_t> _jumpAt;
};

} // namespace Vantrel::Engine::Testing
