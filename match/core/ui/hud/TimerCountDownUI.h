#pragma once

#include "match/core/ui/hud/IInGameCountDownUI.h"

namespace Vantrel::UI
{

// The count-down screen without a display (headless peers, and until the HUD's animated one exists): a
// display of three seconds that calls back once the shared timer has expired.
class TimerCountDownUI final : public IInGameCountDownUI
{
public:
    static constexpr float DisplaySeconds = 3.0f;

    float CountdownFrom() const override { return DisplaySeconds; }
    Platform::Task<void> Countdown(Platform::Net::NetworkRunner& runner, Platform::Net::TickTimer timer,
                                   std::function<void()> onFinished) override;
};

} // namespace Vantrel::UI
