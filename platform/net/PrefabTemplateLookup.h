#pragma once

#include "platform/engine/PrefabLoadOptions.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::Platform::Net
{

class NetworkObject;
class NetworkPrefabTable;

// How the game's prefab registrations find the prefabs they name: a description is read from
// <content root>/prefabs/<address>.json when the engine's prefab registry has nothing at its address yet, and
// a networked prefab's template is the one the template table holds for its address.
class PrefabTemplateLookup
{
public:
    PrefabTemplateLookup() = delete;

    // Reads, checks and registers, as one set (PrefabLibrary), the description of every address the engine's
    // prefab registry lacks; reads nothing when it holds them all. Throws std::runtime_error naming a file
    // that cannot be read and PrefabError for a broken description, registering none of the set.
    static void LoadMissing(const std::filesystem::path& contentRoot,
                            const std::vector<std::string>& addresses, PrefabLoadOptions options);
    // The template the table holds for the address, the registered prefab at the address registered first
    // when the table has no live template of that name. Throws std::runtime_error naming the address when no
    // networked prefab is registered there.
    static NetworkObject& Template(NetworkPrefabTable& table, std::string_view address);
};

} // namespace Vantrel::Platform::Net
