/*
 * Play, Stop and SetBand change only the state they own, and Update adds unscaled frame time while
 * playing. PlaceBand then derives the band's visibility and position afresh from that state.
 */
#include "platform/ui/ShineEffect.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Platform
{

void ShineEffect::SetBand(RectTransform* band)
{
    _band = Ref<RectTransform>(band);
    PlaceBand();
}

void ShineEffect::OnCloned(const CloneMap& map)
{
    _band = map.Map(_band);
}

void ShineEffect::Awake()
{
    PlaceBand();
}

void ShineEffect::Play()
{
    if (!_playing)
    {
        _playing = true;
        _elapsed = 0.0f;
    }
    PlaceBand();
}

void ShineEffect::Stop()
{
    _playing = false;
    _elapsed = 0.0f;
    PlaceBand();
}

void ShineEffect::Update()
{
    if (!_playing)
    {
        return;
    }
    _elapsed += Time::UnscaledDeltaTime();
    PlaceBand();
}

void ShineEffect::PlaceBand()
{
    RectTransform* band = _band.Get();
    if (band == nullptr)
    {
        return;
    }
    const float cycle = Duration + std::max(Interval, 0.0f);
    // With a Duration of 0.8 and an Interval of 1.6 the cycle is 2.4: after 2.9 seconds the phase
    // is 0.5 and the band shows, after 3.5 it is 1.1 and the band is hidden.
    const float phase = _playing && Duration > 0.0f ? std::fmod(_elapsed, cycle) : 0.0f;
    const bool sweeping = _playing && Duration > 0.0f && phase < Duration;
    if (band->gameObject().ActiveSelf() != sweeping)
    {
        band->gameObject().SetActive(sweeping);
    }
    if (!sweeping)
    {
        return;
    }
    const auto* area = dynamic_cast<const RectTransform*>(&transform());
    const float width = area != nullptr ? area->Rect().width : 0.0f;
    const float bandWidth = band->Rect().width;
    const float along = phase / Duration;
    const Vector2 position = band->AnchoredPosition();
    // For a width of 200 and a band of 50, x runs from -50 through 75 at half time towards 200.
    band->SetAnchoredPosition(Vector2(-bandWidth + along * (width + bandWidth), position.y));
}

} // namespace Vantrel::Platform
