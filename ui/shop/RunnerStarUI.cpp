/*
 * Shows a star's grade by switching objects on and off, with timed blink and rank-up effects. Both
 * effects share the one cancellation source in _blink, so at most one is current, and each public
 * change of look stops it first. The effects run as coroutines that hold a Ref and a token, and
 * they end once the star is gone or the token is cancelled.
 */
#include "ui/shop/RunnerStarUI.h"

#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"

namespace Vantrel::UI
{

void RunnerStarUI::SetShown(const std::vector<Platform::Ref<Platform::GameObject>>& objects, int index,
                            bool shown) const
{
    // Lets callers loop over the star count even when _rankUps has fewer entries.
    if (index < 0 || index >= static_cast<int>(objects.size()))
    {
        return;
    }
    if (Platform::GameObject* object = objects[static_cast<std::size_t>(index)].Get();
        object != nullptr && object->ActiveSelf() != shown)
    {
        object->SetActive(shown);
    }
}

bool RunnerStarUI::StarShown(int containerIndex) const
{
    return containerIndex >= 0 && containerIndex < GradeCount() &&
           _stars[static_cast<std::size_t>(containerIndex)].Get() != nullptr &&
           _stars[static_cast<std::size_t>(containerIndex)]->ActiveSelf();
}

bool RunnerStarUI::RankUpShown(int containerIndex) const
{
    return containerIndex >= 0 && containerIndex < static_cast<int>(_rankUps.size()) &&
           _rankUps[static_cast<std::size_t>(containerIndex)].Get() != nullptr &&
           _rankUps[static_cast<std::size_t>(containerIndex)]->ActiveSelf();
}

// Cancelling does not restore the look: the star stays as the last blink step left it until the
// caller sets it.
void RunnerStarUI::StopBlink()
{
    if (_blink != nullptr)
    {
        _blink->Cancel();
        _blink.reset();
    }
}

void RunnerStarUI::Active(int grade)
{
    StopBlink();
    for (int i = 0; i < GradeCount(); ++i)
    {
        // With four containers, grade 2 shows 0 and 1 and hides 2 and 3; grade 0 hides them all.
        SetShown(_stars, i, i < grade);
        if (i >= grade)
        {
            SetShown(_rankUps, i, false);
        }
    }
}

void RunnerStarUI::Empty()
{
    StopBlink();
    for (int i = 0; i < GradeCount(); ++i)
    {
        SetShown(_stars, i, false);
        SetShown(_rankUps, i, false);
    }
}

void RunnerStarUI::Blink(int grade)
{
    StopBlink();
    if (!HasContainer(grade))
    {
        Empty();
        return;
    }
    _blink = std::make_unique<Platform::CancellationTokenSource>();
    // Grades count from 1 and containers from 0, so grade 3 blinks container 2.
    RunBlink(Platform::Ref<RunnerStarUI>(this), grade - 1, _blink->Token()).Forget();
}

void RunnerStarUI::RankUp(int grade)
{
    StopBlink();
    if (!HasContainer(grade))
    {
        Empty();
        return;
    }
    // Only this grade's pair is switched on; the other containers keep their look.
    SetShown(_stars, grade - 1, true);
    SetShown(_rankUps, grade - 1, true);
    _blink = std::make_unique<Platform::CancellationTokenSource>();
    RunRankUp(Platform::Ref<RunnerStarUI>(this), grade - 1, _blink->Token()).Forget();
}

Platform::Task<void> RunnerStarUI::RunBlink(Platform::Ref<RunnerStarUI> self, int index,
                                            Platform::CancellationToken token)
{
    bool shown = true;
    // The star is resolved again on each pass, as it can be destroyed during the delay.
    while (RunnerStarUI* star = self.Get())
    {
        if (token.IsCancellationRequested())
        {
            co_return;
        }
        star->SetShown(star->_stars, index, shown);
        // With a period of 0.2 the star is shown for 0.2 seconds, then hidden for 0.2.
        shown = !shown;
        Platform::Task<void> wait = Platform::Delay(star->_blinkPeriod, token);
        try
        {
            co_await wait;
        }
        catch (...)
        {
            // Stopped.
            co_return;
        }
    }
}

Platform::Task<void> RunnerStarUI::RunRankUp(Platform::Ref<RunnerStarUI> self, int index,
                                             Platform::CancellationToken token)
{
    const float period = self.Get() != nullptr ? self->_effectPeriod : 0.0f;
    Platform::Task<void> wait = Platform::Delay(period, token);
    try
    {
        co_await wait;
    }
    catch (...)
    {
        co_return;
    }
    // The token is checked once more so that a cancelled effect does not change a newer look.
    if (RunnerStarUI* star = self.Get(); star != nullptr && !token.IsCancellationRequested())
    {
        star->SetShown(star->_rankUps, index, false);
    }
}

} // namespace Vantrel::UI
