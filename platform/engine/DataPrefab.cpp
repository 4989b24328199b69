/*
 * Turns a checked prefab description into live objects. Build allocates two tables, one slot per
 * described object and component, and BuildInto fills them in two passes: first every object and
 * component is made, then the field values are applied. The tables are what lets a value refer to
 * an object by its index. There must be at least one object, since the root is taken from the
 * front.
 */
#include "platform/engine/DataPrefab.h"

#include "platform/engine/GameObject.h"

#include <algorithm>

namespace Vantrel::Platform
{

DataPrefab::DataPrefab(std::string address, std::string file, bool networked,
                       std::shared_ptr<const ComponentClassRegistry> classes, std::vector<ObjectSpec> objects,
                       std::vector<ComponentSpec> components, std::vector<AssetDependency> assets)
    : _address(std::move(address)), _file(std::move(file)), _networked(networked),
      _classes(std::move(classes)), _objects(std::move(objects)), _components(std::move(components)),
      _assets(std::move(assets))
{
    // Sorting comes first because std::unique only drops equal neighbours.
    std::sort(_assets.begin(), _assets.end());
    _assets.erase(std::unique(_assets.begin(), _assets.end()), _assets.end());
}

GameObject& DataPrefab::Build() const
{
    std::vector<GameObject*> objects(_objects.size(), nullptr);
    std::vector<Component*> components(_components.size(), nullptr);
    try
    {
        BuildInto(objects, components);
    }
    catch (...)
    {
        // Nothing half-built is left: the root never wakes and goes at the end of the frame.
        if (objects.front() != nullptr)
        {
            objects.front()->SetActive(false);
            Object::Destroy(objects.front());
        }
        throw;
    }
    return *objects.front();
}

void DataPrefab::BuildInto(std::vector<GameObject*>& objects, std::vector<Component*>& components) const
{
    for (std::size_t i = 0; i < _objects.size(); ++i)
    {
        const ObjectSpec& spec = _objects[i];
        // Parents precede their children in the list, so the parent's slot is already filled here.
        // A negative index marks an object without a parent.
        Transform* parent =
            spec.Parent < 0 ? nullptr : &objects[static_cast<std::size_t>(spec.Parent)]->Transform();
        const int transformIndex = spec.Components.front();
        GameObject& object =
            _components[static_cast<std::size_t>(transformIndex)].Class->CreateObject(spec.Name, parent);
        // Stored before anything else can throw, so that Build's handler can find the root.
        objects[i] = &object;
        object.SetLayer(spec.Layer);
        object.SetTag(spec.Tag);
        Transform& transform = object.Transform();
        transform.SetLocalPosition(spec.Position);
        transform.SetLocalRotation(spec.Rotation);
        transform.SetLocalScale(spec.Scale);
        components[static_cast<std::size_t>(transformIndex)] = &transform;
        // Starts at 1 because the transform, at index 0, was made together with the object.
        for (std::size_t c = 1; c < spec.Components.size(); ++c)
        {
            const auto index = static_cast<std::size_t>(spec.Components[c]);
            components[index] = &_components[index].Class->AddTo(object);
        }
        if (!spec.Active)
        {
            object.SetActive(false);
        }
    }
    // Values wait until every slot is filled: a field of object 0 may refer to object 3.
    const PrefabBuildContext build{objects, components};
    for (std::size_t i = 0; i < _components.size(); ++i)
    {
        for (const auto& [field, value] : _components[i].Values)
        {
            value->Apply(*components[i], build);
        }
    }
}

} // namespace Vantrel::Platform
