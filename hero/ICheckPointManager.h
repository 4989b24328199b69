#pragma once

#include "platform/engine/math/Vector3.h"

#include <cstdint>

namespace Vantrel::Engine
{

// What the runner needs of the checkpoints: the checkpoint closest to a place. The checkpoint ranking
// registers the process's one instance while the level has checkpoints.
class ICheckPointManager
{
public:
    virtual ~ICheckPointManager() = default;

    virtual std::int32_t GetClosestCheckPointIndex(const Platform::Vector3& position) const = 0;

    static ICheckPointManager* Instance() { return Slot(); }
    static void SetInstance(ICheckPointManager* manager) { Slot() = manager; }

private:
    static ICheckPointManager*& Slot()
    {
        static ICheckPointManager* instance = nullptr;
        return instance;
    }
};

} // namespace Vantrel::Engine
