#pragma once

#include "framework/tools/GenericDictionary.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "platform/toolkit/SimpleObjectPool.h"

#include <string>
#include <vector>

namespace Vantrel::Platform
{
class GameObject;
}

namespace Vantrel::Engine
{

// The process-wide pools of plain (not networked) scene objects, keyed by an asset id or address; each key
// holds copies of one template.
class PoolManager final : public Platform::PersistentSingleton<PoolManager>
{
public:
    // Once per key: a pool object named like the template under parent (this manager's object when null),
    // filling its parent when that is a screen element, with poolSize inactive copies; the template is moved
    // into it and deactivated.
    void MakePool(const std::string& guid, Platform::GameObject* parent, Platform::GameObject& originalObject,
                  int poolSize);
    // A free copy of the key's pool, still inactive (the caller places and activates it); null without a
    // pool.
    Platform::GameObject* Get(const std::string& path);
    bool Exist(const std::string& path) const { return _pool.ContainsKey(path); }
    // The active copies of the key, or null without a pool.
    const std::vector<Platform::GameObject*>* GetActiveObjects(const std::string& path);
    // Destroys every pool, its copies and its template.
    void Clear();

private:
    Tools::GenericDictionary<std::string, Platform::Ref<Platform::SimpleObjectPool>> _pool;
    std::vector<Platform::GameObject*> _activeObjects;
};

} // namespace Vantrel::Engine
