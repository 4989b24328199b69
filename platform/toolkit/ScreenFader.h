#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/EventListener.h"
#include "platform/toolkit/ScreenFadeEvent.h"
#include "platform/toolkit/TweenCurve.h"
#include "platform/ui/Image.h"

namespace Vantrel::Platform
{

// A full-screen image on its own canvas that covers and uncovers the screen: it answers the fade events of
// its id (while enabled) by taking the image's alpha from where it stands to the active or the inactive
// opacity over the event's duration, along its curve, in scaled or unscaled time. A newer event takes over
// from where the running fade has got to. The image blocks taps while it shows and is switched off once it
// is back at an inactive opacity of 0, so an uncovered screen draws nothing of it.
class ScreenFader final : public Cloneable<ScreenFader>, public EventListener<ScreenFadeEvent>
{
public:
    ScreenFader() = default;
    ScreenFader(const ScreenFader& other);

    int FaderId() const { return _faderId; }
    void SetFaderId(int id) { _faderId = id; }
    float InactiveAlpha() const { return _inactiveAlpha; }
    void SetInactiveAlpha(float alpha);
    float ActiveAlpha() const { return _activeAlpha; }
    void SetActiveAlpha(float alpha);
    Image* Target() const { return _image.Get(); }
    void SetTarget(Image* image);

    // At rest the image stands at the opacity of the last fade (the inactive one before any).
    // Starts a fade now (as an event of the fader's id does).
    void FadeIn(float duration, TweenCurve curve, bool ignoreTimeScale);
    void FadeOut(float duration, TweenCurve curve, bool ignoreTimeScale);

    bool IsFading() const { return _fading; }
    // The image's alpha (the inactive opacity without an image).
    float CurrentAlpha() const;

    void OnEvent(const ScreenFadeEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // A copy fades the copy of its image.
    void OnCloned(const CloneMap& map) override;

private:
    void Begin(float to, float duration, TweenCurve curve, bool ignoreTimeScale);
    void Apply(float alpha);

    int _faderId = 0;
    VANTREL_FIELD_NAMED(ScreenFader, _faderId, "faderId");
    float _inactiveAlpha = 0.0f;
    VANTREL_FIELD_NAMED(ScreenFader, _inactiveAlpha, "inactiveAlpha");
    float _activeAlpha = 1.0f;
    VANTREL_FIELD_NAMED(ScreenFader, _activeAlpha, "activeAlpha");
    Ref<Image> _image;
    VANTREL_FIELD_NAMED(ScreenFader, _image, "image");

    bool _fading = false;
    float _from = 0.0f;
    float _to = 0.0f;
    float _duration = 0.0f;
    float _elapsed = 0.0f;
    TweenCurve _curve = TweenCurve::Linear;
    bool _ignoreTimeScale = false;
};

} // namespace Vantrel::Platform
