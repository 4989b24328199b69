#pragma once

#include "platform/net/Tick.h"

namespace Vantrel::Platform::Net
{

// Where a client stands between the two newest snapshots of an object it does not simulate: the older and
// the newer snapshot's ticks and how far rendering has moved from one to the other (0 to 1). Both ticks are
// 0 while fewer than two snapshots arrived (Alpha is then 1).
struct SnapshotInterpolation
{
    Tick From;
    Tick To;
    float Alpha = 1.0f;
};

} // namespace Vantrel::Platform::Net
