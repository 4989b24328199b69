#pragma once

#include "items/boost/IShieldObject.h"
#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The shield item: a shell under its user's runner while the shield status it gives at spawn lasts. The
// status despawns it when it blocks something or ends; every peer then shows the break visual and sound.
class Shield final : public Platform::Cloneable<Shield, ItemEffect>, public Item::IShieldObject
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    Shield() = default;
    Shield(const Shield& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnCloned(const Platform::CloneMap& map) override;

    Data::BuffType ShieldType() const override { return Data::BuffType::Shield; }
    // A plain shield gives no boost and has no hit show of its own: its break plays at its despawn.
    void StartBoostOnBadStatusBlock() override {}
    void ShowHitEffect() override {}

    // The model back to its rest pose under the shield, shown or hidden.
    void ResetModel(bool isActivated);
    bool ModelShown() const;

protected:
    void Awake() override;

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(Shield, _model);
    float _activationDelay = 0.25f;
    VANTREL_FIELD(Shield, _activationDelay);
};

} // namespace Vantrel::Engine
