#pragma once

#include "items/kinds/ItemEffect.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Ref.h"

#include <string>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine::Item
{

// The ghost-screen item: while it lives, every player but its user sees a ghost laid over his camera, its
// animation played once over the effect's lifetime. A peer without a main camera (a dedicated server, a
// headless client) shows nothing. The state authority ends it at its lifetime on every topology, also when
// the authority is its user's own peer, which shows no ghost.
class GhostTrap final : public Platform::Cloneable<GhostTrap, ItemEffect>
{
public:
    static constexpr const char* GHOST_VISUAL = "VP_vfx_Item_Ghost";

    GhostTrap() = default;
    GhostTrap(const GhostTrap& other);

    // Active only on the peers that show the ghost.
    bool IsActivated() const override { return _effectObj.Get() != nullptr; }
    void Spawned() override;
    void Despawned(Platform::Net::NetworkRunner& runner, bool hasState) override;
    // The base's tick where the ghost shows; elsewhere the state authority still ends it at its lifetime.
    void FixedUpdateNetwork() override;

    // The ghost this peer shows, or null.
    Platform::GameObject* ShownGhost() const { return _effectObj.Get(); }

private:
    void ShowGhost();
    void WriteHitMetric() const;

    Platform::Ref<Platform::GameObject> _effectObj;
    Platform::Ref<Platform::Transform> _effectPool;
};

} // namespace Vantrel::Engine::Item
