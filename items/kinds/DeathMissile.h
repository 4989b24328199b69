#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/Ref.h"

namespace Vantrel::Engine
{

// The death missile item: it flies straight along its direction at "move_speed", without gravity, turned to
// its flight; the first runner it touches dies at once (in the level editor's play-test the test restarts
// instead), and the ground stops it. Every peer steps it from the networked record and stops it locally at
// the first contact it sees; only the state authority kills.
class DeathMissile final : public Platform::Cloneable<DeathMissile, ItemEffect>
{
public:
    static constexpr float MISSILE_ACTIVATION_DELAY = 0.05f;

    Platform::Net::Networked<Platform::Net::TickTimer> ActivationDelayTimer{this, "ActivationDelayTimer"};

    DeathMissile() = default;
    DeathMissile(const DeathMissile& other);

    bool IsActivated() const override;
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    bool OnHit(Platform::GameObject& obj, IAgent* target) override;
    void OnTriggerStay(Platform::Collider& other) override;
    void OnCloned(const Platform::CloneMap& map) override;

    std::size_t PlayersHit() const { return _hitPlayerRefs.size(); }

protected:
    void OnFixedUpdateNetwork(float floatTick) override;

private:
    Platform::Ref<Platform::Transform> _model;
    VANTREL_FIELD(DeathMissile, _model);
};

} // namespace Vantrel::Engine
