#pragma once

#include <cstdint>

namespace Vantrel::Platform
{

// Names a started routine, to stop it or ask whether it still runs. Zero names nothing.
struct RoutineHandle
{
    std::uint64_t id = 0;

    bool IsValid() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Vantrel::Platform
