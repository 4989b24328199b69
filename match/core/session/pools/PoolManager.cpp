/*
 * Builds one holder object per key, parks the template under it and lets a toolkit pool on the
 * holder make the copies that lookups later hand out. The map keeps only references to pools
 * living on scene objects, so lookups test both for a missing key and for a null reference.
 */
#include "match/core/session/pools/PoolManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/RectTransform.h"

namespace Vantrel::Engine
{

void PoolManager::MakePool(const std::string& guid, Platform::GameObject* parent,
                           Platform::GameObject& originalObject, int poolSize)
{
    // A known key returns before anything is created, so the second template is neither moved nor
    // deactivated.
    if (_pool.ContainsKey(guid))
    {
        return;
    }
    Platform::Transform& parentTransform = parent != nullptr ? parent->Transform() : gameObject().Transform();
    Platform::GameObject* holder = nullptr;
    if (dynamic_cast<Platform::RectTransform*>(&parentTransform) != nullptr)
    {
        holder = &Platform::GameObject::CreateWith<Platform::RectTransform>(originalObject.Name(),
                                                                            &parentTransform);
        auto& rect = static_cast<Platform::RectTransform&>(holder->Transform());
        rect.SetAnchoredPosition(Platform::Vector2(0.0f, 0.0f));
        rect.SetPivot(Platform::Vector2(0.5f, 0.5f));
        // Anchors on the parent's opposite corners plus the zero offsets below keep the holder's
        // edges on its parent's at any size.
        rect.SetAnchors(Platform::Vector2(0.0f, 0.0f), Platform::Vector2(1.0f, 1.0f));
        rect.SetOffsetMin(Platform::Vector2(0.0f, 0.0f));
        rect.SetOffsetMax(Platform::Vector2(0.0f, 0.0f));
        rect.SetLocalScale(Platform::Vector3(1.0f, 1.0f, 1.0f));
    }
    else
    {
        holder = &Platform::GameObject::Create(originalObject.Name(), &parentTransform);
    }
    originalObject.Transform().SetParent(&holder->Transform(), false);
    auto& pool = holder->AddComponent<Platform::SimpleObjectPool>();
    // A negative size becomes 0; cast directly, -1 would turn into the largest std::size_t.
    pool.Initialize(originalObject, poolSize > 0 ? static_cast<std::size_t>(poolSize) : 0u);
    pool.Fill();
    originalObject.SetActive(false);
    _pool.Add(guid, Platform::Ref<Platform::SimpleObjectPool>(&pool));
}

Platform::GameObject* PoolManager::Get(const std::string& path)
{
    const auto* pool = _pool.Find(path);
    return pool != nullptr && pool->Get() != nullptr ? (*pool)->GetFreeObject() : nullptr;
}

const std::vector<Platform::GameObject*>* PoolManager::GetActiveObjects(const std::string& path)
{
    const auto* pool = _pool.Find(path);
    if (pool == nullptr || pool->Get() == nullptr)
    {
        return nullptr;
    }
    // All keys share this one member, so a call for a second key overwrites the list a caller
    // still holds from the first.
    _activeObjects = (*pool)->ActiveObjects();
    return &_activeObjects;
}

void PoolManager::Clear()
{
    for (const auto& [key, pool] : _pool)
    {
        (void)key;
        if (Platform::SimpleObjectPool* live = pool.Get())
        {
            // The copies go first, while the pool component still exists; the template is a child
            // of the holder and goes with it.
            live->DestroyObjects();
            Platform::Object::Destroy(&live->gameObject());
        }
    }
    _pool.Clear();
}

} // namespace Vantrel::Engine
