#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

class DataPrefab;
class GameObject;
class Transform;

// The prefab builders of an engine by content address (see PrefabRegistry).
class PrefabStore
{
public:
    using Builder = std::function<GameObject&()>;

    // Replaces an existing builder of the same address (with a warning).
    void Register(std::string address, Builder builder);
    // A prefab loaded from its description, under its own address; it can be nested in other descriptions.
    void Register(std::shared_ptr<const DataPrefab> prefab);
    bool Unregister(std::string_view address);
    bool Contains(std::string_view address) const;
    // The loaded description registered under the address; null for none or a prefab built by code.
    std::shared_ptr<const DataPrefab> FindData(std::string_view address) const;
    std::vector<std::shared_ptr<const DataPrefab>> DataPrefabs() const;
    // Null (and an error log) when nothing is registered under the address, or when a sprite, clip or
    // animator controller that the prefab's components take is not loaded (nothing is built then).
    GameObject* Instantiate(std::string_view address, Transform* parent, bool worldPositionStays);
    // A new instance whose root is left inactive, so none of it wakes (a template for copies); null (and an
    // error log) like Instantiate.
    GameObject* BuildDormant(std::string_view address);

private:
    struct Entry
    {
        Builder Build;
        std::shared_ptr<const DataPrefab> Data;
    };

    GameObject* Build(std::string_view address, Transform* parent, bool worldPositionStays, bool dormant);

    std::map<std::string, Entry, std::less<>> _builders;
};

} // namespace Vantrel::Platform
