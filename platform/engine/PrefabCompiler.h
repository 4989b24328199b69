#pragma once

#include "platform/engine/DataPrefab.h"
#include "platform/engine/PrefabLoadOptions.h"
#include "platform/engine/PrefabReadContext.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// Turns one prefab description (parsed JSON) into a checked DataPrefab, or throws PrefabError naming the
// file, object path, component and field of the first fault. The format is described in README.prefabs.md.
class PrefabCompiler final : private PrefabReadContext
{
public:
    // The loaded prefab of an address for nesting; null when there is none. Throws PrefabError for a
    // nested description that is itself broken and FieldValueError for a cycle of nested prefabs.
    using NestedLookup = std::function<std::shared_ptr<const DataPrefab>(std::string_view address)>;
    // Whether a prefab exists at an address (for prefab address fields).
    using PrefabExists = std::function<bool(std::string_view address)>;

    PrefabCompiler(const PrefabLoadOptions& options, NestedLookup nested, PrefabExists prefabExists);

    std::shared_ptr<const DataPrefab> Compile(std::string address, std::string file,
                                              const nlohmann::json& document);

private:
    struct PendingFields
    {
        int Component = -1;
        const nlohmann::json* Fields = nullptr;
        std::string ObjectPath; // for messages
    };

    [[noreturn]] void Fail(const std::string& objectPath, const std::string& component,
                           const std::string& field, const std::string& reason) const;
    std::string Display(const std::string& path) const;

    int AddObject(const nlohmann::json& object, int parent, const std::string& parentPath);
    int AddPlainObject(const nlohmann::json& object, int parent, const std::string& path);
    int AddNestedObject(const nlohmann::json& object, int parent, const std::string& parentPath);
    void ReadObjectSettings(const nlohmann::json& object, DataPrefab::ObjectSpec& spec,
                            const std::string& path);
    void AddComponents(const nlohmann::json& list, int objectIndex, bool skipFirst);
    void AddChildren(const nlohmann::json& list, int objectIndex);
    void AddOverrides(const nlohmann::json& list, int nestedRoot);
    void CheckComponentKeys(const nlohmann::json& entry, const ComponentClass& cls,
                            const std::string& path) const;
    const ComponentClass& ClassNamed(const nlohmann::json& entry, const std::string& path) const;
    void ReadPendingFields();
    std::string PathOf(int parent, const std::string& name) const;

    // PrefabReadContext
    int ObjectIndex(std::string_view path) const override;
    std::span<const ComponentEntry> ComponentsOf(int objectIndex) const override;
    void RequireAddress(AssetKind kind, std::string_view address) const override;
    void TakeAsset(AssetKind kind, std::string_view address) const override;

    const PrefabLoadOptions& _options;
    NestedLookup _nested;
    PrefabExists _prefabExists;

    std::string _file;
    std::vector<DataPrefab::ObjectSpec> _objects;
    std::vector<DataPrefab::ComponentSpec> _components;
    std::vector<std::vector<ComponentEntry>> _entries; // per object
    std::vector<PendingFields> _pending;
    std::map<std::string, int, std::less<>> _paths; // -2: more than one object at the path
    // The assets an instance takes (TakeAsset), nested prefabs' included.
    mutable std::vector<AssetDependency> _assets;
};

} // namespace Vantrel::Platform
