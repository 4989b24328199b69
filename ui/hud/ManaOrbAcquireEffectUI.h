#pragma once

#include "platform/engine/Cloneable.h"
#include "ui/hud/OrbAcquireEffectUI.h"

namespace Vantrel::UI
{

// The mana orb's icon: it flies to the first skill button of the control set in use, found under the HUD's
// centre layer at "ControlButtons/<set>/ActiveSkillUI/SkillButtons/Skill1ButtonUI" (the origin when the set
// has none).
class ManaOrbAcquireEffectUI final : public Platform::Cloneable<ManaOrbAcquireEffectUI, OrbAcquireEffectUI>
{
public:
    static constexpr const char* SKILL_BUTTON_PATH =
        "ControlButtons/{0}/ActiveSkillUI/SkillButtons/Skill1ButtonUI";

    Kind EffectType() const override { return Kind::SkillGaugeRecovered; }
    Platform::Vector2 EndPoint() override;
};

} // namespace Vantrel::UI
