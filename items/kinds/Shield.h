#pragma once

#include "items/kinds/ShellItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The shield item: a shell under its user's runner while the shield status it gives at spawn lasts. The
// status despawns it when it blocks something or ends; every peer then shows the break visual and sound.
class Shield final : public Platform::Cloneable<Shield, ShellItemEffect>
{
public:
    Shield() = default;
    Shield(const Shield& other);

    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;

    Data::BuffType ShieldType() const override { return Data::BuffType::Shield; }
    // A plain shield gives no boost and has no hit show of its own: its break plays at its despawn.
    void StartBoostOnBadStatusBlock() override {}
    void ShowHitEffect() override {}

    // The model back to its rest pose under the shield, shown or hidden.
    void ResetModel(bool isActivated);

protected:
    void Awake() override;
    float ActivationDelaySeconds() const override { return _activationDelay; }

private:
    float _activationDelay = 0.25f;
    VANTREL_FIELD(Shield, _activationDelay);
};

} // namespace Vantrel::Engine
