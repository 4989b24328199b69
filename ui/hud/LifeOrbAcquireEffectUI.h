#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/hud/OrbAcquireEffectUI.h"

namespace Vantrel::UI
{

// The life orb's icon: it flies to the own runner's marker on the race-position strip, the first marker under
// the HUD's top layer at "TopBarUI/RacePositionUI" whose player is the local one (the origin when none is).
class LifeOrbAcquireEffectUI final : public Platform::Cloneable<LifeOrbAcquireEffectUI, OrbAcquireEffectUI>
{
public:
    static constexpr const char* RACE_POSITION_UI_PATH = "TopBarUI/RacePositionUI";

    Kind EffectType() const override { return Kind::LifeGaugeRecovered; }
    Platform::Vector2 EndPoint() override;
};

} // namespace Vantrel::UI
