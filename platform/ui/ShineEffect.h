#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Platform
{

// A light band sweeping across an image, the look of something that can be taken. While it plays, the band
// (a graphic below the effect's object, anchored to the object's left edge with its pivot on its own left
// edge; a RectMask2D on the effect's object keeps it inside) crosses the object's rectangle from just outside
// its left edge to just outside its right edge in Duration seconds, then stays hidden for Interval seconds,
// and sweeps again. Stopped, the band is hidden. It counts unscaled time, so a paused game leaves a screen's
// effect running; a Duration of 0 or less shows nothing.
class ShineEffect final : public Cloneable<ShineEffect>
{
public:
    float Duration = 0.8f;
    VANTREL_FIELD_NAMED(ShineEffect, Duration, "duration");
    float Interval = 1.6f;
    VANTREL_FIELD_NAMED(ShineEffect, Interval, "interval");

    ShineEffect() = default;
    ShineEffect(const ShineEffect& other) = default;

    RectTransform* Band() const { return _band.Get(); }
    void SetBand(RectTransform* band);
    VANTREL_SETTER_FIELD(ShineEffect, "band", SetBand);

    // Starts a sweep from the left edge; a playing effect goes on where it is.
    void Play();
    // Hides the band; the next Play starts from the left edge.
    void Stop();
    bool IsPlaying() const { return _playing; }

    void OnCloned(const CloneMap& map) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // Places (or hides) the band for the time played so far.
    void PlaceBand();

    Ref<RectTransform> _band;
    bool _playing = false;
    float _elapsed = 0.0f;
};

} // namespace Vantrel::Platform
