#pragma once

#include "platform/engine/FrameStage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Platform
{

// The callbacks registered per frame stage. A callback added while its stage runs first runs in the next
// frame; one removed while its stage runs is not called any more.
class StageCallbacks
{
public:
    std::uint64_t Add(FrameStage stage, std::function<void()> callback);
    void Remove(std::uint64_t id);
    // Runs the callbacks of a stage in registration order; exceptions are logged and do not stop the others.
    void Run(FrameStage stage);
    std::size_t Count(FrameStage stage) const;

private:
    struct Entry
    {
        std::uint64_t id;
        std::function<void()> callback;
    };

    std::array<std::vector<Entry>, kFrameStageCount> _stages;
    std::array<int, kFrameStageCount> _running{};
    std::uint64_t _lastId = 0;
};

} // namespace Vantrel::Platform
