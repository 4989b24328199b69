#pragma once

// Item effect peers whose objects all come from the session's network-object pool, as in a match: every peer
// makes and takes back its instances through one pool (the process's peers share it), and the effect paths a
// test names are registered there with spares, so that spawns reuse pooled instances and the pool lists the
// spawned ones.

#include "framework/core/VT.h"
#include "session/pools/NetworkObjectPool.h"
#include "tests/items/kinds/ItemKindSpawns.h"

#include <initializer_list>
#include <stdexcept>
#include <string>

namespace Vantrel::Engine::Testing
{

class ItemKindPool : public ItemKindSpawns
{
protected:
    // Spares of each registered path: enough for every peer's copies of a few effects.
    static constexpr int kSpares = 16;

    void SetUp() override
    {
        ItemKindSpawns::SetUp();
        Platform::GameObject& holder = Platform::GameObject::Create("Pools");
        _objects = &holder.AddComponent<NetworkObjectPool>();
        _objects->SetTemplates(&_templates);
        _objectProvider = _objects;
        Core::VT::SetNetworkObjectPoolManager(static_cast<Core::INetworkObjectPoolManager*>(_objects));
    }
    void TearDown() override
    {
        ItemKindSpawns::TearDown();
        _objectProvider = nullptr;
        _objects = nullptr;
    }

    // The templates of the effect paths, registered with their spares as the match scene's loading does.
    void PoolEffects(std::initializer_list<std::string> paths)
    {
        for (const std::string& path : paths)
        {
            Platform::Net::NetworkPrefabId id;
            NetworkObject* found = _templates.TryGetId(path, id) ? _templates.TryGetTemplate(id) : nullptr;
            if (found == nullptr)
            {
                throw std::runtime_error("no template at " + path);
            }
            Platform::GameObject& loaded = Platform::Object::Instantiate(found->gameObject());
            loaded.SetActive(false);
            _objects->MakePool(path, *loaded.GetComponent<NetworkObject>(), kSpares);
        }
    }

    NetworkObjectPool* _objects = nullptr;
};

} // namespace Vantrel::Engine::Testing
