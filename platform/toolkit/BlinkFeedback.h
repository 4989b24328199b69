#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Feedback.h"

#include <vector>

namespace Vantrel::Platform
{

class Renderer;

// A feedback that makes the renderers on its object and below blink: each Period seconds (scaled time) they
// are drawn for the first VisibleFraction of the period and hidden for the rest, for Duration seconds, or
// until stopped when Duration is 0. Stopping (or the end of the blink) leaves them drawn.
class BlinkFeedback final : public Cloneable<BlinkFeedback, Feedback>
{
public:
    float Period = 0.2f;
    VANTREL_FIELD_NAMED(BlinkFeedback, Period, "period");
    float VisibleFraction = 0.5f;
    VANTREL_FIELD_NAMED(BlinkFeedback, VisibleFraction, "visibleFraction");
    float Duration = 0.0f;
    VANTREL_FIELD_NAMED(BlinkFeedback, Duration, "duration");

    BlinkFeedback() = default;
    BlinkFeedback(const BlinkFeedback& other);

    void PlayFeedback(const Vector3& position, float intensity) override;
    void StopFeedback() override;

    bool IsBlinking() const { return _blinking; }
    // Whether the renderers are drawn `elapsed` seconds into a blink.
    bool VisibleAt(float elapsed) const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Show(bool visible);

    std::vector<Ref<Renderer>> _renderers;
    bool _blinking = false;
    float _elapsed = 0.0f;
};

} // namespace Vantrel::Platform
