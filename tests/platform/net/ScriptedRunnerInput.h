#pragma once

#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/NetworkRunner.h"
#include "tests/platform/net/PredictedRunner.h"

namespace Vantrel::Platform::Net::Testing
{

// A player's input for the predicted runner: a square walk, a quarter of a second per side (into the wall
// and over the step of the test level), for a given number of ticks, then standing still.
class ScriptedRunnerInput : public INetworkRunnerCallbacks
{
public:
    explicit ScriptedRunnerInput(int movingTicks) : _movingTicks(movingTicks) {}

    int MovingInputsMade() const { return _made; }
    void SetMovingTicks(int ticks) { _movingTicks = ticks; }

    void OnInput(NetworkRunner& runner, NetworkInput& input) override
    {
        RunnerInput record;
        record.Stamp = runner.Tick().Raw;
        if (_made < _movingTicks)
        {
            ++_made;
            switch ((record.Stamp / 15) % 4)
            {
            case 0:
                record.MoveX = 1.0f;
                break;
            case 1:
                record.MoveZ = 1.0f;
                break;
            case 2:
                record.MoveX = -1.0f;
                break;
            default:
                record.MoveZ = -1.0f;
                break;
            }
        }
        input.Set(record);
    }

private:
    int _movingTicks;
    int _made = 0;
};

} // namespace Vantrel::Platform::Net::Testing
