/*
 * Finds a rider's rail, direction and position at a given time by stepping pass by pass from a
 * known starting pass, keeping nothing between calls.
 */
#include "levelobjects/rail/RailPass.h"

#include "levelobjects/rail/IRailNetwork.h"
#include "levelobjects/rail/InteractionRail.h"

namespace Vantrel::Engine
{

RailObjectInfo RailPass::Next(const RailObjectInfo& pass, const IRailNetwork& rails)
{
    RailObjectInfo next = pass;
    // The new pass starts when the old one ends by schedule, not at the time asked for, so no time
    // is lost however late the call comes.
    next.StartTime = pass.StartTime + pass.Rail->PatrolTime();
    if (pass.Mode == RailObjectMode::Normal)
    {
        if (const InteractionRail* onward = rails.RailStartingAt(pass.Rail->EndGrid()))
        {
            next.Rail = onward;
        }
        else
        {
            next.Mode = RailObjectMode::Reversed;
        }
    }
    else
    {
        if (const InteractionRail* back = rails.RailEndingAt(pass.Rail->StartGrid()))
        {
            next.Rail = back;
        }
        else
        {
            next.Mode = RailObjectMode::Normal;
        }
    }
    return next;
}

RailObjectInfo RailPass::At(const RailObjectInfo& from, float time, const IRailNetwork& rails)
{
    RailObjectInfo pass = from;
    // A rail without length holds its riders where they are: no pass of it ever ends.
    while (pass.Rail != nullptr && pass.Rail->PatrolTime() > 0.0f &&
           time >= pass.StartTime + pass.Rail->PatrolTime())
    {
        // With a single rail of 2 s, set off in Normal at 10, time 15 steps to Reversed at 12,
        // then to Normal at 14, and stops there.
        pass = Next(pass, rails);
    }
    return pass;
}

Platform::Vector3 RailPass::PositionAt(const RailObjectInfo& from, float time, const IRailNetwork& rails)
{
    const RailObjectInfo pass = At(from, time, rails);
    return pass.Rail != nullptr ? pass.Rail->GetTargetPosition(pass, time) : Platform::Vector3();
}

} // namespace Vantrel::Engine
