#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The mini-booster item: at spawn the state authority pushes its user along his facing by "boost_speed";
// otherwise a look that ends with its lifetime.
class MiniBooster final : public Platform::Cloneable<MiniBooster, ItemEffect>
{
public:
    static constexpr float ACTIVATION_DELAY_SECONDS = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    MiniBooster() = default;
    MiniBooster(const MiniBooster& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    void OnCloned(const Platform::CloneMap& map) override;

    // The small boost of the user (state authority, with a skill row and the user's runner).
    void StartBoost();

protected:
    void Awake() override;

private:
    void ShowModel(bool shown);

    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(MiniBooster, _model);
};

} // namespace Vantrel::Engine
