/*
 * Turns hit points into a bar, its tint and a number. Init picks whose colour ramp applies, and
 * Tint reads that ramp at the share to show. The three-argument refresh reads the share back from
 * the bar after setting it, so both agree; the one-argument refresh leaves the tint alone and
 * hides the number. The bar, the gradient and the text are each tested before use, so a prefab may
 * lack them.
 */
#include "ui/hud/HpBarUI.h"

#include "platform/engine/GameObject.h"

#include <cmath>
#include <string>

namespace Vantrel::UI
{

HpBarUI::HpBarUI(const HpBarUI& other)
    : Cloneable(other), _heroHpBar(other._heroHpBar), _hpBarColorGradient(other._hpBarColorGradient),
      _textIndicator(other._textIndicator), _myColor(other._myColor), _otherColor(other._otherColor),
      _isMyHero(other._isMyHero)
{
}

void HpBarUI::OnCloned(const Platform::CloneMap& map)
{
    _heroHpBar = map.Map(_heroHpBar);
    _hpBarColorGradient = map.Map(_hpBarColorGradient);
    _textIndicator = map.Map(_textIndicator);
}

Platform::Gradient HpBarUI::RampOf(const std::vector<Platform::Color>& keys)
{
    std::vector<Platform::Gradient::Key> ramp;
    ramp.reserve(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i)
    {
        // Spreads the keys evenly over 0 to 1: three keys land at 0, 0.5 and 1. A single key sits
        // at 0, which avoids a division by zero.
        const float time =
            keys.size() > 1 ? static_cast<float>(i) / static_cast<float>(keys.size() - 1) : 0.0f;
        ramp.push_back({keys[i], time});
    }
    return Platform::Gradient(std::move(ramp));
}

long long HpBarUI::RoundHalfToEven(float value)
{
    const double v = value;
    const double lower = std::floor(v);
    const double rest = v - lower;
    if (rest > 0.5)
    {
        return static_cast<long long>(lower) + 1;
    }
    if (rest < 0.5)
    {
        return static_cast<long long>(lower);
    }
    // An exact half is left: 3.5 has the odd lower value 3 and gives 4. The rule holds below zero
    // too, as -2.5 has the lower value -3 and gives -2.
    const auto even = static_cast<long long>(lower);
    return even % 2 == 0 ? even : even + 1;
}

void HpBarUI::Init(bool isMyHero)
{
    // Set first, since Tint picks the ramp by this flag.
    _isMyHero = isMyHero;
    Tint(1.0f);
}

void HpBarUI::Tint(float ratio)
{
    if (Platform::UIGradient* gradient = _hpBarColorGradient.Get())
    {
        const Platform::Color color = Ramp().Evaluate(ratio);
        gradient->Color1 = color;
        gradient->Color2 = color;
    }
}

void HpBarUI::ShowBar()
{
    if (Platform::ProgressBar* bar = _heroHpBar.Get(); bar != nullptr && !bar->gameObject().ActiveSelf())
    {
        bar->gameObject().SetActive(true);
    }
}

void HpBarUI::RefreshUI(float currentHp, float maxHp, bool isActive)
{
    float shown = currentHp / maxHp;
    if (Platform::ProgressBar* bar = _heroHpBar.Get())
    {
        // The bar clamps the ratio and shows a ratio that is not a number (no maximum) as empty; the
        // colours follow what the bar shows.
        bar->SetValue(shown);
        shown = bar->Value();
        if (isActive)
        {
            ShowBar();
        }
    }
    else if (!std::isfinite(shown))
    {
        // With no bar to settle the ratio, 0 / 0 or 5 / 0 is tinted as empty.
        shown = 0.0f;
    }
    Tint(shown);
    if (Platform::Text* text = _textIndicator.Get())
    {
        // A current value that is not finite leaves the former number standing.
        if (std::isfinite(currentHp))
        {
            text->SetText(std::to_string(RoundHalfToEven(currentHp)));
        }
        if (!text->gameObject().ActiveSelf())
        {
            text->gameObject().SetActive(true);
        }
    }
}

void HpBarUI::RefreshUI(float percent)
{
    if (Platform::ProgressBar* bar = _heroHpBar.Get())
    {
        bar->SetValue(percent);
        ShowBar();
    }
    if (Platform::Text* text = _textIndicator.Get(); text != nullptr && text->gameObject().ActiveSelf())
    {
        text->gameObject().SetActive(false);
    }
}

} // namespace Vantrel::UI
