#include "platform/toolkit/TextAlphaFeedback.h"

#include "platform/engine/Time.h"

#include <algorithm>

namespace Vantrel::Platform
{

TextAlphaFeedback::TextAlphaFeedback(const TextAlphaFeedback& other)
    : Cloneable(other), Target(other.Target), Duration(other.Duration), Curve(other.Curve)
{
}

void TextAlphaFeedback::OnCloned(const CloneMap& map)
{
    Target = map.Map(Target);
}

void TextAlphaFeedback::PlayFeedback(const Vector3& position, float intensity)
{
    (void)position;
    (void)intensity;
    Text* text = Target.Get();
    if (text == nullptr)
    {
        return;
    }
    _startAlpha = text->GetColor().a;
    _elapsed = 0.0f;
    _fading = Duration > 0.0f;
    Apply(Duration > 0.0f ? 0.0f : 1.0f);
}

void TextAlphaFeedback::Update()
{
    if (!_fading)
    {
        return;
    }
    _elapsed += Time::DeltaTime();
    const float normalised = std::min(1.0f, _elapsed / Duration);
    Apply(normalised);
    _fading = normalised < 1.0f;
}

void TextAlphaFeedback::Apply(float normalised)
{
    if (Text* text = Target.Get(); text != nullptr)
    {
        Color color = text->GetColor();
        color.a = _startAlpha * std::clamp(Curve.Evaluate(normalised), 0.0f, 1.0f);
        text->SetColor(color);
    }
}

} // namespace Vantrel::Platform
