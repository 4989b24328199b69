#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine::Item
{

// The hammer item: a short-lived blow area at its user's runner, turned round when he faces -x. Every
// runner it touches gets the level's buffs and damage once (state authority); every peer checks the
// contacts itself and shows the hit visual at its first contact only. Its lifetime ends it.
class Hammer final : public Platform::Cloneable<Hammer, ItemEffect>
{
public:
    Hammer() = default;
    Hammer(const Hammer& other);

    bool IsActivated() const override { return true; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    // Every peer: contacts are checked on each peer, so that each shows its hit visual.
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // This peer has shown the hit visual of this blow.
    bool HitShown() const { return _isHitAgent; }

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(Hammer, _model);
};

} // namespace Vantrel::Engine::Item
