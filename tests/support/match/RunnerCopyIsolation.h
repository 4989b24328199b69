#pragma once

// The peers of one process share one physics world, so each runner stands in it once per peer. Only the
// state authority's copy of a runner takes part in the world: every frame the other peers' copies of the
// shipped runner are moved onto a layer that collides with nothing, so they do not push the racing copies
// (or each other) about. Their places follow the state authority's as the network delivers them.
//
// With IsolateEveryCopy, every networked object a watched peer does not hold the state of (level objects,
// effects, runners) goes onto that layer: the state authority's moves, contacts and layer-masked queries then
// find one copy of each object, as on a dedicated server, where no client's copies stand in its world. The
// copies stay in the world's trees, which its searches still walk.

#include "hero/VTHeroController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkRunner.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

#include <vector>

namespace Vantrel::Engine::Testing
{

class RunnerCopyIsolation final : public Platform::Behaviour
{
public:
    static constexpr int kLayer = 29;

    // Makes the layer collide with nothing in the current physics world.
    static void IsolateLayer()
    {
        for (int layer = 0; layer < Platform::LayerMask::kLayerCount; ++layer)
        {
            Platform::Physics::IgnoreLayerCollision(kLayer, layer, true);
        }
    }

    // The peer is watched until it is removed (a session's shutdown removes its runner before this goes).
    void Watch(Platform::Net::NetworkRunner& peer) { _peers.emplace_back(peer); }
    void IsolateEveryCopy() { _everyCopy = true; }

    void Update() override
    {
        for (const Platform::Ref<Platform::Net::NetworkRunner>& watched : _peers)
        {
            Platform::Net::NetworkRunner* peer = watched.Get();
            if (peer == nullptr)
            {
                continue;
            }
            for (Platform::Net::NetworkObject* object : peer->SpawnedObjects())
            {
                if ((_everyCopy || object->GetComponent<VTHeroController>() != nullptr) &&
                    !object->HasStateAuthority() && object->gameObject().Layer() != kLayer)
                {
                    SetLayerBelow(object->transform());
                }
            }
        }
    }

private:
    static void SetLayerBelow(Platform::Transform& root)
    {
        root.gameObject().SetLayer(kLayer);
        for (std::size_t i = 0; i < root.ChildCount(); ++i)
        {
            SetLayerBelow(root.GetChild(i));
        }
    }

    std::vector<Platform::Ref<Platform::Net::NetworkRunner>> _peers;
    bool _everyCopy = false;
};

} // namespace Vantrel::Engine::Testing
