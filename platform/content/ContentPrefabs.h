#pragma once

#include "platform/engine/ComponentClassRegistry.h"
#include "platform/engine/DataPrefab.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Content
{

class ContentSystem;

// Serves the prefabs described under a folder (content/prefabs/) by address like any other content: loads
// every description (PrefabLibrary), checks their prefab, sprite, clip and animator-controller addresses
// against the content system's catalogs (a sprite, clip or controller must be a file location), registers
// them with the engine's PrefabRegistry and adds a catalog that lists each address as a prefab location, so
// InstantiateAsync and Object::Instantiate find them by address.
class ContentPrefabs
{
public:
    struct Options
    {
        std::shared_ptr<const ComponentClassRegistry> Classes;
        // Whether a data row exists ("Heroes/2"); none: data-row addresses are refused.
        std::function<bool(std::string_view)> DataRowExists;
        std::function<std::optional<int>(std::string_view)> LayerByName;
        // The labels of every prefab location.
        std::vector<std::string> Labels = {"prefab"};
    };

    ContentPrefabs() = delete;

    // The address check LoadFolder gives its prefab library: whether the system has a location for the
    // address (for a sprite, clip or animator controller a file location; a data row through dataRowExists,
    // none: no data row exists). For loaders that read descriptions themselves against the same catalogs.
    static std::function<bool(AssetKind, std::string_view)>
    AddressCheck(ContentSystem& system, std::function<bool(std::string_view)> dataRowExists = {});

    // Throws PrefabError (nothing registered, no catalog added) when a description is broken.
    static std::vector<std::shared_ptr<const DataPrefab>>
    LoadFolder(ContentSystem& system, const std::filesystem::path& folder, const Options& options);
};

} // namespace Vantrel::Platform::Content
