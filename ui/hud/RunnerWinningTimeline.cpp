#include "ui/hud/RunnerWinningTimeline.h"

namespace Vantrel::Engine
{

RunnerWinningTimeline::RunnerWinningTimeline(const RunnerWinningTimeline& other)
    : Cloneable(other), _director(other._director), _winSeconds(other._winSeconds)
{
}

void RunnerWinningTimeline::Awake()
{
    auto timeline = std::make_shared<Platform::TimelineAsset>("WinTimeline");
    timeline->SetDuration(_winSeconds);
    _winTimeline = std::move(timeline);
}

void RunnerWinningTimeline::PlayWinTimeline()
{
    if (Platform::PlayableDirector* director = _director.Get())
    {
        director->SetPlayableAsset(_winTimeline);
        director->Play();
    }
}

} // namespace Vantrel::Engine
