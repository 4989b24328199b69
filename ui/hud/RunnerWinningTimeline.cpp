#include "ui/hud/RunnerWinningTimeline.h"

namespace Vantrel::Engine
{

RunnerWinningTimeline::RunnerWinningTimeline(const RunnerWinningTimeline& other)
    : Cloneable(other), _director(other._director), _winSeconds(other._winSeconds)
{
}

void RunnerWinningTimeline::Awake()
{
    MakeTimeline();
}

void RunnerWinningTimeline::MakeTimeline()
{
    if (_winTimeline == nullptr)
    {
        auto timeline = std::make_shared<Platform::TimelineAsset>("WinTimeline");
        timeline->SetDuration(_winSeconds);
        _winTimeline = std::move(timeline);
    }
}

void RunnerWinningTimeline::PlayWinTimeline()
{
    // A model may be asked to play before it has woken (made under a point that is not shown yet).
    MakeTimeline();
    if (Platform::PlayableDirector* director = _director.Get())
    {
        director->SetPlayableAsset(_winTimeline);
        director->Play();
    }
}

} // namespace Vantrel::Engine
