/*
 * Fills the engine's prefab registry from description files and resolves addresses to networked
 * templates. LoadMissing comes first for prefabs that exist only as files, because Template reads
 * no files itself and throws when the table can't supply one.
 */
#include "platform/net/PrefabTemplateLookup.h"

#include "platform/engine/PrefabLibrary.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/NetworkPrefabTable.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Vantrel::Platform::Net
{

void PrefabTemplateLookup::LoadMissing(const std::filesystem::path& contentRoot,
                                       const std::vector<std::string>& addresses, PrefabLoadOptions options)
{
    PrefabLibrary library(std::move(options));
    bool any = false;
    for (const std::string& address : addresses)
    {
        if (PrefabRegistry::Contains(address))
        {
            continue;
        }
        const std::filesystem::path file = contentRoot / "prefabs" / (address + ".json");
        std::ifstream in(file, std::ios::binary);
        if (!in)
        {
            throw std::runtime_error("cannot read the prefab description " + file.string());
        }
        std::ostringstream text;
        text << in.rdbuf();
        // Only collected here; registration waits until the loop is over, so an unreadable file
        // throws before any of the set is registered.
        library.Add(address, file.string(), text.str());
        any = true;
    }
    if (any)
    {
        library.LoadAndRegister();
    }
}

NetworkObject& PrefabTemplateLookup::Template(NetworkPrefabTable& table, std::string_view address)
{
    NetworkPrefabId id;
    // A known id is not enough: its template may be gone, and then the address is registered
    // again.
    if (!table.TryGetId(address, id) || table.TryGetTemplate(id) == nullptr)
    {
        id = table.RegisterAddress(address);
    }
    // Looked up again because registering may still leave the id without a template.
    NetworkObject* templateObject = table.TryGetTemplate(id);
    if (templateObject == nullptr)
    {
        throw std::runtime_error("no networked prefab at " + std::string(address));
    }
    return *templateObject;
}

} // namespace Vantrel::Platform::Net
