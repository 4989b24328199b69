#include "platform/toolkit/SimpleObjectPool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace Vantrel::Platform
{

void SimpleObjectPool::Initialize(GameObject& original, std::size_t size)
{
    _original = &original;
    _size = size;
}

void SimpleObjectPool::Fill()
{
    while (Objects().size() < _size && MakeCopy() != nullptr)
    {
    }
}

GameObject* SimpleObjectPool::GetFreeObject()
{
    for (const Ref<GameObject>& object : _objects)
    {
        if (object.Get() != nullptr && !object->ActiveSelf())
        {
            return object.Get();
        }
    }
    return MakeCopy();
}

std::vector<GameObject*> SimpleObjectPool::ActiveObjects() const
{
    std::vector<GameObject*> active;
    for (const Ref<GameObject>& object : _objects)
    {
        if (object.Get() != nullptr && object->ActiveSelf())
        {
            active.push_back(object.Get());
        }
    }
    return active;
}

std::vector<GameObject*> SimpleObjectPool::Objects() const
{
    std::vector<GameObject*> alive;
    for (const Ref<GameObject>& object : _objects)
    {
        if (object.Get() != nullptr)
        {
            alive.push_back(object.Get());
        }
    }
    return alive;
}

void SimpleObjectPool::DestroyObjects()
{
    for (const Ref<GameObject>& object : _objects)
    {
        if (object.Get() != nullptr)
        {
            Object::Destroy(object.Get());
        }
    }
    _objects.clear();
}

GameObject* SimpleObjectPool::MakeCopy()
{
    GameObject* original = _original.Get();
    if (original == nullptr)
    {
        return nullptr;
    }
    GameObject& copy = Object::Instantiate(*original, &gameObject().Transform());
    copy.SetActive(false);
    _objects.emplace_back(&copy);
    return &copy;
}

} // namespace Vantrel::Platform
