#pragma once

#include "skills/status/BaseStatusEffect.h"

namespace Vantrel::Engine::StatusEffect
{

// Super armour (and invincibility): the runner keeps moving; its armour object shows each blocked hit and
// goes when the buff ends.
class SuperArmorEffect final : public BaseStatusEffect
{
public:
    void Activate() override;
    void Deactivate() override;
    bool Expired() const override { return LatchedExpiry(); }
    bool ShouldMove() const override { return true; }
    void OnBlockStatusOrDamage() override;
    void FixedUpdateNetwork() override;

private:
    bool _armourGone = false;
};

} // namespace Vantrel::Engine::StatusEffect
