/*
 * Dispatches timeline signals by name onto one stored director: one signal chooses it, the other
 * rewinds and plays it, so the choice has to come first.
 */
#include "hero/anim/TimelineSignalReceiver.h"

#include "platform/anim/TimelineSignal.h"

namespace Vantrel::Engine
{

void TimelineSignalReceiver::RestartTimeline(float initialTime)
{
    Platform::PlayableDirector* target = _target.Get();
    if (target == nullptr)
    {
        return;
    }
    // The times are set before Play so that playing begins at the new position.
    target->SetInitialTime(initialTime);
    target->SetTime(initialTime);
    target->Play();
}

bool TimelineSignalReceiver::OnTimelineSignal(const Platform::TimelineSignal& signal)
{
    if (signal.name == kSetPlayableDirectorSignal)
    {
        SetPlayableDirector(signal.director);
        return true;
    }
    if (signal.name == kRestartTimelineSignal)
    {
        RestartTimeline(signal.value);
        return true;
    }
    return false;
}

} // namespace Vantrel::Engine
