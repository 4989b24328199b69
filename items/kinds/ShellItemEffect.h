#pragma once

#include "items/kinds/ItemEffect.h"
#include "match/core/items/boost/IShieldObject.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"
#include "platform/net/Networked.h"
#include "platform/net/TickTimer.h"

namespace Vantrel::Platform
{
class Transform;
}

namespace Vantrel::Engine
{

// What the shell items (shield, speed shield, slime shield) share: a shell model under the user's runner,
// hidden until the item spawns and shown from then on, and a short activation delay, started by the state
// authority at spawn, before the shell counts as activated. Networked state, after the item base's:
// ActivationDelayTimer.
class ShellItemEffect : public ItemEffect, public Item::IShieldObject
{
public:
    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    bool IsActivated() const override;
    // Starts the activation delay (state authority) and shows the shell.
    void Spawned() override;
    void OnCloned(const Platform::CloneMap& map) override;

    bool ModelShown() const;

protected:
    ShellItemEffect() = default;
    ShellItemEffect(const ShellItemEffect& other);

    // Hides the shell until the item spawns.
    void Awake() override;
    virtual float ActivationDelaySeconds() const = 0;
    Platform::Transform* Model() const { return _model.Get(); }

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(ShellItemEffect, _model);
};

} // namespace Vantrel::Engine
