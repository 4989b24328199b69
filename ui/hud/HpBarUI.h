#pragma once

#include "hero/ui/IHpBarUI.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/toolkit/ProgressBar.h"
#include "platform/ui/Gradient.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIGradient.h"

#include <vector>

namespace Vantrel::UI
{

// The hit-point bar over a runner with its number. The bar shows current / max; both colours of the bar's
// gradient follow the runner's ramp (the own runner's or the others') at that ratio; the number is the
// current hit points rounded to the nearest integer, halves to the even one. A refresh while the runner is
// not active (stealthed) updates the bar without showing it.
class HpBarUI final : public Platform::Cloneable<HpBarUI>, public Engine::IHpBarUI
{
public:
    HpBarUI() = default;
    HpBarUI(const HpBarUI& other);

    void Init(bool isMyHero) override;
    void RefreshUI(float currentHp, float maxHp, bool isActive) override;
    // The bar at a share, without the number.
    void RefreshUI(float percent);

    bool IsMyHero() const { return _isMyHero; }
    // The bar's shown share (0 to 1); 0 without a bar.
    float BarValue() const
    {
        const Platform::ProgressBar* bar = _heroHpBar.Get();
        return bar != nullptr ? bar->Value() : 0.0f;
    }

    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static long long RoundHalfToEven(float value);

protected:
    void OnCloned(const Platform::CloneMap& map) override;

private:
    static Platform::Gradient RampOf(const std::vector<Platform::Color>& keys);
    void SetMyColorKeys(std::vector<Platform::Color> keys) { _myColor = RampOf(keys); }
    void SetOtherColorKeys(std::vector<Platform::Color> keys) { _otherColor = RampOf(keys); }
    const Platform::Gradient& Ramp() const { return _isMyHero ? _myColor : _otherColor; }
    void Tint(float ratio);
    void ShowBar();

    Platform::Ref<Platform::ProgressBar> _heroHpBar;
    VANTREL_FIELD(HpBarUI, _heroHpBar);
    Platform::Ref<Platform::UIGradient> _hpBarColorGradient;
    VANTREL_FIELD(HpBarUI, _hpBarColorGradient);
    Platform::Ref<Platform::Text> _textIndicator;
    VANTREL_FIELD(HpBarUI, _textIndicator);
    Platform::Gradient _myColor;
    VANTREL_SETTER_FIELD(HpBarUI, "myColor", SetMyColorKeys);
    Platform::Gradient _otherColor;
    VANTREL_SETTER_FIELD(HpBarUI, "otherColor", SetOtherColorKeys);
    bool _isMyHero = false;
};

} // namespace Vantrel::UI
