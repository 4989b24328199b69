/*
 * Fades an image's opacity in answer to bus events. While enabled the fader is subscribed; OnEvent
 * picks out its own id and passes the request through FadeIn or FadeOut to Begin, which records
 * the start, the target and the timing. Update then advances the fade, and Apply writes each
 * opacity to the image and decides whether it is shown.
 */
#include "platform/toolkit/ScreenFader.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/toolkit/EventBus.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

namespace
{

float Opacity(float alpha)
{
    return std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

} // namespace

// Only the settings and the image are copied; a fade in progress is not, and the copy starts
// unsubscribed.
ScreenFader::ScreenFader(const ScreenFader& other)
    : Cloneable(other), EventListener(other), _faderId(other._faderId), _inactiveAlpha(other._inactiveAlpha),
      _activeAlpha(other._activeAlpha), _image(other._image)
{
}

void ScreenFader::SetInactiveAlpha(float alpha)
{
    _inactiveAlpha = Opacity(alpha);
}

void ScreenFader::SetActiveAlpha(float alpha)
{
    _activeAlpha = Opacity(alpha);
}

void ScreenFader::SetTarget(Image* image)
{
    _image = image;
    // During a fade the next Update writes to the new image anyway.
    if (!_fading)
    {
        Apply(_to);
    }
}

void ScreenFader::OnCloned(const CloneMap& map)
{
    _image = map.Map(_image);
}

void ScreenFader::Awake()
{
    // The stored values are limited again here, since they may not have come through the setters.
    _inactiveAlpha = Opacity(_inactiveAlpha);
    _activeAlpha = Opacity(_activeAlpha);
    _to = _inactiveAlpha;
    Apply(_to);
}

void ScreenFader::OnEnable()
{
    EventBus::Register<ScreenFadeEvent>(*this);
}

void ScreenFader::OnDisable()
{
    EventBus::Unregister<ScreenFadeEvent>(*this);
}

void ScreenFader::OnEvent(const ScreenFadeEvent& event)
{
    if (event.FaderId != _faderId)
    {
        return;
    }
    if (event.EventType == ScreenFadeEvent::E::FadeIn)
    {
        FadeIn(event.Duration, event.Curve, event.IgnoreTimeScale);
    }
    else
    {
        FadeOut(event.Duration, event.Curve, event.IgnoreTimeScale);
    }
}

void ScreenFader::FadeIn(float duration, TweenCurve curve, bool ignoreTimeScale)
{
    Begin(_activeAlpha, duration, curve, ignoreTimeScale);
}

void ScreenFader::FadeOut(float duration, TweenCurve curve, bool ignoreTimeScale)
{
    Begin(_inactiveAlpha, duration, curve, ignoreTimeScale);
}

float ScreenFader::CurrentAlpha() const
{
    const Image* image = _image.Get();
    return image != nullptr ? image->GetColor().a : _inactiveAlpha;
}

void ScreenFader::Begin(float to, float duration, TweenCurve curve, bool ignoreTimeScale)
{
    // Starting from the opacity on screen avoids a jump when a fade is interrupted: a FadeOut
    // begun at 0.4 runs down from 0.4.
    _from = CurrentAlpha();
    _to = to;
    _curve = curve;
    _ignoreTimeScale = ignoreTimeScale;
    _elapsed = 0.0f;
    // A negative or non-finite duration counts as 0, which applies the target at once.
    _duration = std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f;
    if (_duration <= 0.0f)
    {
        _fading = false;
        Apply(_to);
        return;
    }
    // Set before Apply, which reads it: a fade in from opacity 0 must already show the image.
    _fading = true;
    Apply(_from);
}

void ScreenFader::Update()
{
    if (!_fading)
    {
        return;
    }
    _elapsed += _ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Begin sets _fading only for a _duration above 0, so this division is by a positive number.
    // After 0.5 of 2 seconds t is 0.25.
    const float t = std::min(_elapsed / _duration, 1.0f);
    Apply(_from + (_to - _from) * EvaluateTweenCurve(_curve, t));
    if (t >= 1.0f)
    {
        _fading = false;
    }
}

void ScreenFader::Apply(float alpha)
{
    Image* image = _image.Get();
    if (image == nullptr)
    {
        return;
    }
    Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
    // Shown from the start of a fade that covers; nothing to draw or to block once the screen is uncovered.
    const bool shows = alpha > 0.0f || (_fading && _to > 0.0f);
    image->SetRaycastTarget(shows);
    // The fader's own object is never switched off here, because that would end its Update and its
    // subscription, and no later event could bring it back.
    if (image->gameObject().ActiveSelf() != shows && &image->gameObject() != &gameObject())
    {
        image->gameObject().SetActive(shows);
    }
}

} // namespace Vantrel::Platform
