#pragma once

#include "platform/anim/ITimelineSignalReceiver.h"
#include "platform/anim/PlayableDirector.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// Restarts a timeline on request of the timeline signals configured in the assets:
//   "SetPlayableDirector": the director that sent the signal becomes the target;
//   "RestartTimeline" (value: the initial time in seconds): the target's initial and current time become
//   the value and it plays.
// Without a target a restart does nothing.
class TimelineSignalReceiver : public Platform::Cloneable<TimelineSignalReceiver>,
                               public Platform::ITimelineSignalReceiver
{
public:
    static constexpr const char* kSetPlayableDirectorSignal = "SetPlayableDirector";
    static constexpr const char* kRestartTimelineSignal = "RestartTimeline";

    TimelineSignalReceiver() = default;
    TimelineSignalReceiver(const TimelineSignalReceiver& other)
        : Cloneable(other), Platform::ITimelineSignalReceiver(), _target(other._target)
    {
    }

    void SetPlayableDirector(Platform::PlayableDirector* target) { _target = target; }
    Platform::PlayableDirector* Target() const { return _target.Get(); }
    void RestartTimeline(float initialTime);

    bool OnTimelineSignal(const Platform::TimelineSignal& signal) override;

protected:
    void OnCloned(const Platform::CloneMap& map) override { _target = map.Map(_target); }

private:
    Platform::Ref<Platform::PlayableDirector> _target;
    VANTREL_FIELD(TimelineSignalReceiver, _target);
};

} // namespace Vantrel::Engine
