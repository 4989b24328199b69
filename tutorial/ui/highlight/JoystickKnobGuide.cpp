/*
 * Demonstrates a joystick by sliding its knob from the centre along a direction, pausing and
 * starting over. SetGuide records the path in a Motion and starts PlayKnobGuide, which runs on its
 * own across frames. The guide and the coroutine share that Motion, so the coroutine doesn't need
 * the guide object itself. Dispose, also run by the destructor, takes the knob out of the Motion
 * and cancels the coroutine, so the returned guide must be kept for as long as the animation
 * should run.
 */
#include "tutorial/ui/highlight/JoystickKnobGuide.h"

#include "platform/async/OperationCanceledException.h"
#include "platform/async/Waits.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

namespace Vantrel::UI::Tutorial
{

JoystickKnobGuide::JoystickKnobGuide(Platform::Vector2 direction, float duration, float interval)
    : _guideDirection(direction), _cts(std::make_unique<Platform::CancellationTokenSource>())
{
    _motion->duration = duration;
    _motion->interval = interval;
}

JoystickKnobGuide::~JoystickKnobGuide()
{
    Dispose();
}

std::unique_ptr<JoystickKnobGuide> JoystickKnobGuide::SetGuide(Platform::Vector2 direction, float duration,
                                                               float interval,
                                                               UI::TouchAutoHideJoystick& joystick)
{
    auto guide = std::make_unique<JoystickKnobGuide>(direction, duration, interval);
    Platform::CanvasGroup* knobGroup = joystick.KnobGroup();
    Platform::RectTransform* knob =
        knobGroup != nullptr ? knobGroup->gameObject().GetComponent<Platform::RectTransform>() : nullptr;
    // Without a knob no animation starts, but the caller still gets a guide that can be stopped
    // and disposed of.
    if (knob == nullptr)
    {
        return guide;
    }
    guide->_motion->knob = knob;
    guide->_motion->center = knob->AnchoredPosition();
    // A centre of (10, 20) and a direction of (100, 0) give an end point of (110, 20).
    guide->_motion->guide = guide->_motion->center + direction;
    Platform::Task<void> play = PlayKnobGuide(
        guide->_motion, Platform::Ref<UI::TouchAutoHideJoystick>(&joystick), guide->_cts->Token());
    play.Forget();
    return guide;
}

std::unique_ptr<JoystickKnobGuide> JoystickKnobGuide::SetTutorialGuide(UI::TouchAutoHideJoystick& joystick)
{
    return SetGuide({100.0f, 0.0f}, 0.3f, 0.5f, joystick);
}

Platform::Task<void> JoystickKnobGuide::PlayKnobGuide(std::shared_ptr<Motion> motion,
                                                      Platform::Ref<UI::TouchAutoHideJoystick> joystick,
                                                      Platform::CancellationToken token)
{
    try
    {
        while (!token.IsCancellationRequested())
        {
            // Fetched anew each round because the joystick may go away during the waits.
            UI::TouchAutoHideJoystick* stick = joystick.Get();
            Platform::CanvasGroup* background = stick != nullptr ? stick->BackgroundGroup() : nullptr;
            if (background == nullptr)
            {
                break;
            }
            background->SetAlpha(1.0f);
            for (float elapsed = 0.0f; elapsed < motion->duration;)
            {
                if (Platform::RectTransform* knob = motion->knob.Get())
                {
                    // With a duration of 0.3, an elapsed time of 0.15 gives 0.5, which puts the
                    // knob midway.
                    const float t =
                        motion->duration > 0.0f ? std::clamp(elapsed / motion->duration, 0.0f, 1.0f) : 1.0f;
                    knob->SetAnchoredPosition(motion->center + (motion->guide - motion->center) * t);
                }
                Platform::Task<void> frame = Platform::NextFrame(token);
                co_await frame;
                elapsed += Platform::Time::UnscaledDeltaTime();
            }
            Platform::Task<void> pause =
                Platform::Delay(motion->interval, Platform::DelayType::DeltaTime, token);
            co_await pause;
        }
    }
    catch (const Platform::OperationCanceledException&)
    {
        // A cancelled wait ends here without moving the knob; the reset below serves the loop's
        // other exits.
        co_return;
    }
    // Ended with its joystick: the knob goes back to the centre.
    if (Platform::RectTransform* knob = motion->knob.Get())
    {
        knob->SetAnchoredPosition(motion->center);
    }
}

// Must come before Dispose, which drops the knob reference this needs.
void JoystickKnobGuide::StopKnobGuide()
{
    if (Platform::RectTransform* knob = _motion->knob.Get())
    {
        knob->SetAnchoredPosition(_motion->center);
    }
}

void JoystickKnobGuide::Dispose()
{
    // Cleared before Cancel, so anything the cancellation resumes finds no knob to move. A second
    // call finds no token source and does nothing more.
    _motion->knob = nullptr;
    if (_cts != nullptr)
    {
        _cts->Cancel();
        _cts.reset();
    }
}

} // namespace Vantrel::UI::Tutorial
