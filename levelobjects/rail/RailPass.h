#pragma once

#include "levelobjects/rail/RailObjectInfo.h"
#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

class IRailNetwork;

// The walk of a rider along the rails: a pass lasts its rail's patrol time; at its end the rider goes on to
// the rail that continues where it arrived, or turns back. Every position is a function of the time alone,
// so any peer finds the place of any tick, past or future, from where the rider set off.
class RailPass
{
public:
    RailPass() = delete;

    // The pass the rider runs at `time`, from the pass `from` (time before from.StartTime stays at `from`).
    static RailObjectInfo At(const RailObjectInfo& from, float time, const IRailNetwork& rails);
    // The rider's place at `time` (the start of its walk before it set off).
    static Platform::Vector3 PositionAt(const RailObjectInfo& from, float time, const IRailNetwork& rails);
    // One end reached: the next pass (handed over or turned), starting when this one ends.
    static RailObjectInfo Next(const RailObjectInfo& pass, const IRailNetwork& rails);
};

} // namespace Vantrel::Engine
