#include "platform/engine/PrefabStore.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Vantrel::Platform
{

void PrefabStore::Register(std::string address, Builder builder)
{
    if (!builder)
    {
        Debug::LogError("PrefabRegistry: empty builder for '" + address + "'");
        return;
    }
    auto [it, inserted] = _builders.insert_or_assign(std::move(address), std::move(builder));
    if (!inserted)
    {
        Debug::LogWarning("PrefabRegistry: the builder of '" + it->first + "' was replaced");
    }
}

bool PrefabStore::Unregister(std::string_view address)
{
    auto it = _builders.find(address);
    if (it == _builders.end())
    {
        return false;
    }
    _builders.erase(it);
    return true;
}

bool PrefabStore::Contains(std::string_view address) const
{
    return _builders.find(address) != _builders.end();
}

GameObject* PrefabStore::Instantiate(std::string_view address, Transform* parent, bool worldPositionStays)
{
    auto it = _builders.find(address);
    if (it == _builders.end())
    {
        Debug::LogError("PrefabRegistry: no prefab is registered under '" + std::string(address) + "'");
        return nullptr;
    }
    const Builder builder = it->second; // the builder may register prefabs
    World& world = World::Current();
    world.BeginHold();
    GameObject* root = nullptr;
    try
    {
        root = &builder();
        root->SetName(root->Name() + "(Clone)");
        if (parent != nullptr)
        {
            root->Transform().SetParent(parent, worldPositionStays);
        }
    }
    catch (...)
    {
        world.EndHold();
        throw;
    }
    world.EndHold();
    return root;
}

} // namespace Vantrel::Platform
