#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "ui/hud/TouchAutoHideJoystick.h"

#include <memory>

namespace Vantrel::UI::Tutorial
{

// A hint on a touch joystick: its knob pushed from the centre along a direction over a duration, again after
// each interval, until the guide is disposed or the joystick goes. Disposing leaves the knob where it is.
class JoystickKnobGuide
{
public:
    JoystickKnobGuide(Platform::Vector2 direction, float duration, float interval);
    virtual ~JoystickKnobGuide();
    JoystickKnobGuide(const JoystickKnobGuide&) = delete;
    JoystickKnobGuide& operator=(const JoystickKnobGuide&) = delete;

    static std::unique_ptr<JoystickKnobGuide> SetGuide(Platform::Vector2 direction, float duration,
                                                       float interval, UI::TouchAutoHideJoystick& joystick);
    // A push of 100 units to the right over 0.3 s, repeated after 0.5 s.
    static std::unique_ptr<JoystickKnobGuide> SetTutorialGuide(UI::TouchAutoHideJoystick& joystick);

    // Puts the knob back at the centre, while the guide still knows it.
    void StopKnobGuide();
    virtual void Dispose();

    bool IsPlaying() const { return _cts != nullptr; }

private:
    // What the animation reads; shared with the running animation, which may outlive the guide by a frame.
    struct Motion
    {
        Platform::Ref<Platform::RectTransform> knob;
        Platform::Vector2 center{};
        Platform::Vector2 guide{};
        float duration = 0.0f;
        float interval = 0.0f;
    };

    static Platform::Task<void> PlayKnobGuide(std::shared_ptr<Motion> motion,
                                              Platform::Ref<UI::TouchAutoHideJoystick> joystick,
                                              Platform::CancellationToken token);

    Platform::Vector2 _guideDirection{};
    std::shared_ptr<Motion> _motion = std::make_shared<Motion>();
    std::unique_ptr<Platform::CancellationTokenSource> _cts;
};

} // namespace Vantrel::UI::Tutorial
