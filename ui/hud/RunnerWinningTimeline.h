#pragma once

#include "platform/anim/PlayableDirector.h"
#include "platform/anim/TimelineAsset.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

#include <memory>

namespace Vantrel::Engine
{

// A lobby model's own winning sequence: its director plays the winning timeline, which lasts `winSeconds`
// (its camera work takes over from the result stage's camera).
class RunnerWinningTimeline final : public Platform::Cloneable<RunnerWinningTimeline>
{
public:
    RunnerWinningTimeline() = default;
    RunnerWinningTimeline(const RunnerWinningTimeline& other);

    void PlayWinTimeline();
    Platform::PlayableDirector* Director() const { return _director.Get(); }
    const std::shared_ptr<const Platform::TimelineAsset>& WinTimeline() const { return _winTimeline; }

protected:
    void Awake() override;

private:
    void MakeTimeline();

    Platform::Ref<Platform::PlayableDirector> _director;
    VANTREL_FIELD(RunnerWinningTimeline, _director);
    float _winSeconds = 3.0f;
    VANTREL_FIELD(RunnerWinningTimeline, _winSeconds);

    std::shared_ptr<const Platform::TimelineAsset> _winTimeline;
};

} // namespace Vantrel::Engine
