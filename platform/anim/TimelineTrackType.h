#pragma once

namespace Vantrel::Platform
{

// What a timeline track does to the object it is bound to.
enum class TimelineTrackType
{
    // The object is active while a clip covers the playback time, inactive elsewhere (left as it is after
    // the playback stops).
    Activation = 0,
    // The object's Animator plays the clip's state as the playback enters the clip.
    Animation = 1,
    // The object's ITimelineSignalReceiver components get the clip's signal as the playback passes it.
    Signal = 2,
};

} // namespace Vantrel::Platform
