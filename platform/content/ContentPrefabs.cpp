/*
 * Loads prefab descriptions from a folder and makes them reachable by address, with an in-memory
 * catalog beside the engine's registry. References inside the descriptions are checked against the
 * system's catalogs through AddressCheck while the library loads. LoadFolder does its throwing
 * work of loading and parsing first, then registers the prefabs and adds the catalog.
 */
#include "platform/content/ContentPrefabs.h"

#include "platform/content/ContentCatalog.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Vantrel::Platform::Content
{

std::function<bool(AssetKind, std::string_view)>
ContentPrefabs::AddressCheck(ContentSystem& system, std::function<bool(std::string_view)> dataRowExists)
{
    // The returned function keeps a reference to the system, so it must not be called after the
    // system is gone.
    return [&system, dataRowExists = std::move(dataRowExists)](AssetKind kind, std::string_view address)
    {
        // Data rows are not looked up in the catalogs; the caller's function decides, and without
        // one every row is reported missing.
        if (kind == AssetKind::DataRow)
        {
            return dataRowExists && dataRowExists(address);
        }
        ResourceLocationList found;
        if (!system.Locate(ContentKey(address), {}, found))
        {
            return false;
        }
        // What an instance takes is loaded from a file; a prefab location cannot stand for it.
        return !IsLoadedAssetKind(kind) ||
               std::any_of(found.begin(), found.end(),
                           [](const auto& location) { return location->IsFile(); });
    };
}

std::vector<std::shared_ptr<const DataPrefab>>
ContentPrefabs::LoadFolder(ContentSystem& system, const std::filesystem::path& folder, const Options& options)
{
    PrefabLoadOptions load;
    load.Classes = options.Classes;
    load.LayerByName = options.LayerByName;
    load.AddressExists = AddressCheck(system, options.DataRowExists);
    PrefabLibrary library(load);
    library.AddFolder(folder);
    // A broken description throws here, before the registry or the system has been touched.
    auto prefabs = library.Load();

    nlohmann::json locations = nlohmann::json::array();
    for (const auto& prefab : prefabs)
    {
        // No internal id is written, so it defaults to the address, the same name the prefab is
        // registered under.
        locations.push_back(
            {{"address", prefab->Address()}, {"provider", "prefab"}, {"labels", options.Labels}});
    }
    ContentCatalog::Source source;
    source.LocatorId = "prefabs:" + folder.generic_string();
    source.BaseLocation = folder.generic_string();
    source.RuntimePath = system.RuntimePath();
    auto catalog = ContentCatalog::Parse(nlohmann::json{{"locations", locations}}.dump(), source);

    // Registering comes before AddCatalog, so an address found through the new catalog already has
    // its prefab in the registry.
    for (const auto& prefab : prefabs)
    {
        PrefabRegistry::Register(prefab);
    }
    system.AddCatalog(std::move(catalog));
    return prefabs;
}

} // namespace Vantrel::Platform::Content
