#pragma once

#include "data/tables/EffectData.h"
#include "levelobjects/hitbox/VTOnHitboxBase.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"

#include <functional>

namespace Vantrel::Engine
{
class VTHealth;
}

namespace Vantrel::Engine::LevelObjects
{

// A damage volume placed by a level asset: the first runner that touches it fires HitAnythingEvent and the
// volume goes away; it also goes away by itself once its lifetime has run out. Only the state authority
// despawns it.
class VTDamageOnTouch final : public Platform::Cloneable<VTDamageOnTouch, VTOnHitboxBase<Data::EffectData>>
{
public:
    float MinDamageCaused = 10.0f;
    VANTREL_FIELD(VTDamageOnTouch, MinDamageCaused);
    float MaxDamageCaused = 10.0f;
    VANTREL_FIELD(VTDamageOnTouch, MaxDamageCaused);

    std::function<void(VTHealth&)> HitDamageableEvent;
    std::function<void(Platform::GameObject&)> HitNonDamageableEvent;
    std::function<void(Platform::GameObject&)> HitAnythingEvent;

    VTDamageOnTouch() = default;
    VTDamageOnTouch(const VTDamageOnTouch& other);

    bool IsActivated() const override { return true; }
    bool OnHit(Platform::GameObject& object) override;
    float LifeTime() const { return _lifeTime; }

protected:
    void TickStep() override;

private:
    void DespawnSelf();

    float _lifeTime = 0.0f;
    VANTREL_FIELD(VTDamageOnTouch, _lifeTime);
};

} // namespace Vantrel::Engine::LevelObjects
