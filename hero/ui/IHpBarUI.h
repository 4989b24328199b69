#pragma once

namespace Vantrel::Engine
{

// The hit-point bar over a runner.
class IHpBarUI
{
public:
    virtual ~IHpBarUI() = default;

    // Colours the bar for the own runner or another one.
    virtual void Init(bool isMyHero) = 0;
    // Bar = current / max; hidden when not active.
    virtual void RefreshUI(float currentHp, float maxHp, bool isActive) = 0;
};

} // namespace Vantrel::Engine
