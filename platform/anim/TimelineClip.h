#pragma once

#include <string>

namespace Vantrel::Platform
{

// A clip on a timeline track, from `start` for `duration` seconds. What `name` and `value` mean depends on
// the track: the animator state an animation clip plays, the signal a signal clip sends (a signal clip has
// no length: it fires as the playback passes `start`) with `value` as its argument; an activation clip
// uses neither.
struct TimelineClip
{
    double start = 0.0;
    double duration = 0.0;
    std::string name;
    float value = 0.0f;

    double End() const { return start + duration; }
};

} // namespace Vantrel::Platform
