#pragma once

#include "platform/anim/TimelineClip.h"
#include "platform/anim/TimelineTrackType.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{

// A track of a timeline: its kind, the object it drives and its clips in time order. `binding` is the path
// of that object below the director's own object ("" for the director's object itself); a director may
// bind the track to another object by the track's name.
struct TimelineTrack
{
    std::string name;
    TimelineTrackType type = TimelineTrackType::Activation;
    std::string binding;
    std::vector<TimelineClip> clips;
};

} // namespace Vantrel::Platform
