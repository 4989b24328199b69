#pragma once

#include "platform/engine/Cloneable.h"
#include "skills/effect/VTNetworkEffect.h"

namespace Vantrel::Engine
{

// Dazodi's slide: at its start Dazodi gets the level's owner buffs; while it lasts every agent its volume
// touches gets the level's buffs and damage, again each time the base's contact window has passed. Contacts
// are checked on every peer, where the first one of the slide's life is heard; only the state authority's
// count.
class DazodiSlidingEffect final : public Platform::Cloneable<DazodiSlidingEffect, VTNetworkEffect>
{
public:
    DazodiSlidingEffect() = default;
    DazodiSlidingEffect(const DazodiSlidingEffect& other) : Cloneable(other) {}

    bool IsActivated() const override { return true; }
    void Spawned() override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
};

} // namespace Vantrel::Engine
