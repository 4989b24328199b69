#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/AnimationCurve.h"
#include "platform/toolkit/Feedback.h"
#include "platform/ui/Text.h"

namespace Vantrel::Platform
{

// A feedback that fades a text: over Duration seconds (scaled time) the text's alpha follows Curve over the
// normalised time, times the alpha the text had when the feedback played. Stopping leaves the alpha where
// it is; a Duration of 0 sets the curve's end at once.
class TextAlphaFeedback final : public Cloneable<TextAlphaFeedback, Feedback>
{
public:
    Ref<Text> Target;
    VANTREL_FIELD_NAMED(TextAlphaFeedback, Target, "target");
    float Duration = 1.0f;
    VANTREL_FIELD_NAMED(TextAlphaFeedback, Duration, "duration");
    AnimationCurve Curve = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    VANTREL_FIELD_NAMED(TextAlphaFeedback, Curve, "curve");

    TextAlphaFeedback() = default;
    TextAlphaFeedback(const TextAlphaFeedback& other);

    void PlayFeedback(const Vector3& position, float intensity) override;
    void StopFeedback() override { _fading = false; }

    bool IsFading() const { return _fading; }

protected:
    void Update() override;
    // A copy fades the copy of its text (a pooled world text fades its own).
    void OnCloned(const CloneMap& map) override;

private:
    void Apply(float normalised);

    bool _fading = false;
    float _elapsed = 0.0f;
    float _startAlpha = 1.0f;
};

} // namespace Vantrel::Platform
