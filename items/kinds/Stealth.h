#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"

namespace Vantrel::Engine
{

// The stealth item: its user gets the level's owner buffs (the stealth status hides the runner) and the start
// sound plays; the effect itself ends with its lifetime.
class Stealth final : public Platform::Cloneable<Stealth, ItemEffect>
{
public:
    bool IsActivated() const override { return true; }
    void Spawned() override;
};

} // namespace Vantrel::Engine
