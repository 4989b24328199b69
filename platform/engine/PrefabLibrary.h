#pragma once

#include "platform/engine/DataPrefab.h"
#include "platform/engine/PrefabLoadOptions.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform
{

// Loads a set of prefab descriptions together: nested prefabs may name any prefab of the set (in any order)
// or one already registered with the engine's PrefabRegistry. Load checks every description and throws
// PrefabError for the first broken one (bad JSON, unknown class or field, wrong type, dangling path or
// address, a cycle of nested prefabs); Register then makes the whole set instantiable by address, so a
// broken set registers nothing.
class PrefabLibrary
{
public:
    explicit PrefabLibrary(PrefabLoadOptions options);

    // One description; `file` names it in errors. Throws PrefabError for an address given twice.
    void Add(std::string address, std::string file, std::string text);
    // Every "*.json" file under folder (recursively), addressed by its path relative to the folder without
    // the extension ("runners/Vuva.json" is "runners/Vuva"). Throws PrefabError when a file cannot be read.
    void AddFolder(const std::filesystem::path& folder);

    // The loaded prefabs in address order.
    std::vector<std::shared_ptr<const DataPrefab>> Load();
    // Load, then registers every prefab with the current engine's PrefabRegistry.
    std::vector<std::shared_ptr<const DataPrefab>> LoadAndRegister();

private:
    struct Source
    {
        std::string File;
        std::string Text;
        std::shared_ptr<const DataPrefab> Loaded;
        bool Loading = false;
    };

    std::shared_ptr<const DataPrefab> LoadOne(const std::string& address, Source& source);
    std::shared_ptr<const DataPrefab> Nested(std::string_view address);
    bool Exists(std::string_view address) const;

    PrefabLoadOptions _options;
    std::map<std::string, Source, std::less<>> _sources;
    std::vector<std::string> _loading; // the chain of nested prefabs being loaded, for cycle messages
};

} // namespace Vantrel::Platform
