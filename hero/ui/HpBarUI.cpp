/*
 * Drives a filled image from hit points and switches the whole object on or off; without an image
 * the colour and fill steps are skipped, but visibility still follows isActive.
 */
#include "hero/ui/HpBarUI.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace Vantrel::Engine
{

void HpBarUI::OnCloned(const Platform::CloneMap& map)
{
    // Points the clone at its own copy of the image; otherwise it would keep drawing on the
    // source's bar.
    _fill = map.Map(_fill);
}

void HpBarUI::Init(bool isMyHero)
{
    _isMine = isMyHero;
    if (Platform::Image* fill = _fill.Get())
    {
        fill->SetColor(isMyHero ? _ownColor : _otherColor);
    }
}

void HpBarUI::RefreshUI(float currentHp, float maxHp, bool isActive)
{
    if (Platform::Image* fill = _fill.Get())
    {
        // A runner without a maximum shows an empty bar rather than dividing by zero.
        const float ratio = maxHp > 0.0f ? std::clamp(currentHp / maxHp, 0.0f, 1.0f) : 0.0f;
        // The ratio is held to 0..1: 150 of 100 fills the bar fully, and -10 of 100 leaves it
        // empty.
        fill->SetFillAmount(ratio);
    }
    gameObject().SetActive(isActive);
}

float HpBarUI::FillAmount() const
{
    const Platform::Image* fill = _fill.Get();
    return fill != nullptr ? fill->FillAmount() : 0.0f;
}

bool HpBarUI::Visible() const
{
    return gameObject().ActiveSelf();
}

} // namespace Vantrel::Engine
