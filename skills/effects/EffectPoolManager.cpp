/*
 * Keeps one pool object per effect path under the manager and hands out copies placed by a root
 * transform or at a point. MakePool must have run for a key before Get can return anything; both
 * GenerateEffect overloads draw on Get, and the point version asks the asset manager to load when
 * Get has nothing. The map holds references that can come back null, and such an entry counts as
 * no pool, so its key can be built again.
 */
#include "skills/effects/EffectPoolManager.h"

#include "data/tables/EffectData.h"
#include "framework/core/VT.h"
#include "framework/tools/UtilsSceneTree.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/toolkit/PoolableObject.h"
#include "platform/toolkit/SimpleObjectPool.h"

#include <cmath>

namespace Vantrel::Engine
{
namespace
{

// fmod keeps the sign of its input, hence the second step: 370 gives 10, while -390 gives -30 and
// then 330.
float Normalised(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

Platform::Vector3 Normalised(const Platform::Vector3& euler)
{
    return {Normalised(euler.x), Normalised(euler.y), Normalised(euler.z)};
}

// Adds the component when the copy lacks it, so a life time can be set on any effect.
Platform::PoolableObject& Poolable(Platform::GameObject& instance)
{
    if (Platform::PoolableObject* poolable = instance.GetComponent<Platform::PoolableObject>())
    {
        return *poolable;
    }
    return instance.AddComponent<Platform::PoolableObject>();
}

} // namespace

void EffectPoolManager::MakePool(const std::string& key, Platform::GameObject* effectTemplate, int poolSize)
{
    if (effectTemplate == nullptr || Exist(key))
    {
        return;
    }
    Platform::GameObject& holder = Platform::GameObject::Create(key);
    holder.transform().SetParent(&transform(), false);
    Platform::SimpleObjectPool& pool = holder.AddComponent<Platform::SimpleObjectPool>();
    // The template is moved into the holder and deactivated before the pool is initialised and
    // filled from it.
    effectTemplate->transform().SetParent(&holder.transform(), false);
    effectTemplate->SetActive(false);
    // A negative size must become 0 before the cast, since -1 as size_t would be an enormous
    // count.
    pool.Initialize(*effectTemplate, poolSize > 0 ? static_cast<std::size_t>(poolSize) : 0u);
    pool.Fill();
    _effectPool[key] = Platform::Ref<Platform::SimpleObjectPool>(&pool);
}

bool EffectPoolManager::Exist(const std::string& key) const
{
    const auto found = _effectPool.find(key);
    return found != _effectPool.end() && found->second.Get() != nullptr;
}

Platform::GameObject* EffectPoolManager::Get(const std::string& key)
{
    const auto found = _effectPool.find(key);
    Platform::SimpleObjectPool* pool = found == _effectPool.end() ? nullptr : found->second.Get();
    return pool != nullptr ? pool->GetFreeObject() : nullptr;
}

Platform::GameObject* EffectPoolManager::GenerateEffect(const Data::EffectData& data,
                                                        const Platform::Transform& rootTransform,
                                                        int effectLayer)
{
    Platform::GameObject* instance = Get(data.EffectPath);
    if (instance == nullptr)
    {
        return nullptr;
    }
    // The life time is set before the copy is activated, so a reused copy does not wake with the
    // value of its previous use.
    Poolable(*instance).LifeTime = data.LifeTime;
    // Each bit of the mask stands for one layer: a mask of 32 has bit 5 set and keeps copies on
    // layer 5 where they are. The range test comes first because shifting a 32-bit value by 32 or
    // more, or by a negative layer, is undefined.
    const bool keepsLayer = instance->Layer() >= 0 && instance->Layer() < 32 &&
                            (LayerOverrideExceptions & (1u << static_cast<unsigned>(instance->Layer()))) != 0;
    if (!keepsLayer)
    {
        instance->SetLayer(effectLayer);
    }
    instance->SetActive(true);
    Platform::Transform& placed = instance->transform();
    const Platform::Vector3 rootEuler = rootTransform.EulerAngles();
    // Only the root's yaw turns the offset, so a pitched or rolled root tilts the effect's angles
    // but does not swing its position; the offset's height is added unchanged.
    placed.SetPosition(rootTransform.Position() +
                       Platform::Quaternion::Euler(0.0f, rootEuler.y, 0.0f) * data.Position);
    placed.SetLocalScale(data.Scale);
    Platform::Transform* parent =
        data.ParentName.empty() ? nullptr : Tools::Utils::RecursiveFindChild(&rootTransform, data.ParentName);
    // A null parent takes the copy out of its current parent. The angles are set afterwards, so
    // the change of parent cannot alter the final ones.
    placed.SetParent(parent, true);
    // A root yaw of 350 plus a row yaw of 20 gives 370, stored as 10.
    placed.SetEulerAngles(Normalised(rootEuler + data.Rotation));
    return instance;
}

Platform::GameObject* EffectPoolManager::GenerateEffect(const Data::EffectData& data,
                                                        const Platform::Vector3& position,
                                                        const Platform::Quaternion& rotation)
{
    if (Platform::GameObject* instance = Get(data.EffectPath))
    {
        Place(*instance, data, position, rotation);
        return instance;
    }
    Core::IAssetManager* assets = Core::VT::AssetManager();
    if (assets == nullptr)
    {
        return nullptr;
    }
    // The load may finish after the caller has returned, so the row, position and rotation are
    // captured by value and the manager through a reference that is checked again.
    Platform::Ref<EffectPoolManager> self(this);
    assets->LoadEffect(&data,
                       [self, data, position, rotation]
                       {
                           if (EffectPoolManager* manager = self.Get())
                           {
                               // Calls Get and not GenerateEffect, so a load that left no pool
                               // behind ends here instead of starting another load.
                               if (Platform::GameObject* instance = manager->Get(data.EffectPath))
                               {
                                   Place(*instance, data, position, rotation);
                               }
                           }
                       });
    return nullptr;
}

// Places a copy without touching its parent or layer, unlike the root version. Position and angles
// are set through the same setters, with the yaw alone turning the offset.
void EffectPoolManager::Place(Platform::GameObject& instance, const Data::EffectData& data,
                              const Platform::Vector3& position, const Platform::Quaternion& rotation)
{
    Poolable(instance).LifeTime = data.LifeTime;
    instance.SetActive(true);
    Platform::Transform& placed = instance.transform();
    const Platform::Vector3 euler = Normalised(rotation.EulerAngles());
    placed.SetPosition(position + Platform::Quaternion::Euler(0.0f, euler.y, 0.0f) * data.Position);
    placed.SetLocalScale(data.Scale);
    placed.SetEulerAngles(Normalised(euler + data.Rotation));
}

void EffectPoolManager::Clear()
{
    // The copies go before the object that holds the pool. Entries are left in the map during the
    // loop, as erasing them here would invalidate the iteration, and are dropped together
    // afterwards.
    for (auto& [key, pool] : _effectPool)
    {
        if (Platform::SimpleObjectPool* live = pool.Get())
        {
            live->DestroyObjects();
            Platform::Object::Destroy(&live->gameObject());
        }
    }
    _effectPool.clear();
}

} // namespace Vantrel::Engine
