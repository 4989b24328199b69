#pragma once

#include "platform/engine/AssetDependency.h"
#include "platform/engine/ComponentClass.h"
#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/ComponentField.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform
{

class Component;
class GameObject;

// A prefab loaded from its description and checked: a flat list of objects (parents before children, the
// root first) and of their components with the field values to write. Nested prefabs are already copied
// in. Build makes one instance; it runs inside the prefab store's hold, so nothing wakes before every
// field and reference is set. Assets() lists the sprites, clips and animator controllers its fields name
// (nested prefabs' included): they must be loaded before an instance is built. Made by PrefabCompiler,
// never changed afterwards.
class DataPrefab
{
public:
    struct ObjectSpec
    {
        int Parent = -1;
        std::string Name;
        std::string Path; // from the root: "" for the root, "Body/Arm"
        int Layer = 0;
        std::string Tag = "Untagged";
        bool Active = true;
        Vector3 Position;
        Quaternion Rotation = Quaternion::Identity();
        Vector3 Scale = Vector3(1, 1, 1);
        std::vector<int> Components; // indices into Components(); the transform first
    };

    struct ComponentSpec
    {
        const ComponentClass* Class = nullptr;
        int Object = -1;
        // One value per field, in the order given (an override replaces the value of its field).
        std::vector<std::pair<const ComponentField*, std::shared_ptr<const FieldValue>>> Values;
    };

    DataPrefab(std::string address, std::string file, bool networked,
               std::shared_ptr<const ComponentClassRegistry> classes, std::vector<ObjectSpec> objects,
               std::vector<ComponentSpec> components, std::vector<AssetDependency> assets = {});

    const std::string& Address() const { return _address; }
    const std::string& File() const { return _file; }
    // Its root carries a network object: the networked template table registers it by address.
    bool IsNetworked() const { return _networked; }
    const std::vector<ObjectSpec>& Objects() const { return _objects; }
    const std::vector<ComponentSpec>& Components() const { return _components; }
    // Each once, in address order.
    const std::vector<AssetDependency>& Assets() const { return _assets; }

    // A new instance at the scene root; returns its root. Call within a hold (PrefabStore::Instantiate).
    GameObject& Build() const;

private:
    void BuildInto(std::vector<GameObject*>& objects, std::vector<Component*>& components) const;

    std::string _address;
    std::string _file;
    bool _networked;
    std::shared_ptr<const ComponentClassRegistry> _classes; // keeps the component classes alive
    std::vector<ObjectSpec> _objects;
    std::vector<ComponentSpec> _components;
    std::vector<AssetDependency> _assets;
};

} // namespace Vantrel::Platform
