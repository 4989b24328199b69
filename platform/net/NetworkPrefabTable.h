#pragma once

#include "platform/engine/Ref.h"
#include "platform/net/NetworkPrefabId.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace Vantrel::Platform::Net
{

class NetworkObject;

// The table of networked object templates: template objects by the id of their template name. Every peer of
// a session registers the same templates (the same build), so ids agree across processes. The process has
// one table (Global()), which runners use unless their start request names another.
//
// A prefab registered with the engine's PrefabRegistry (a data prefab, usually) is registered by its address,
// which is then its template name: its instances are built by the prefab's builder, so references inside
// the prefab point into each instance; a dormant build (never woken) stands as its template object.
class NetworkPrefabTable
{
public:
    static NetworkPrefabTable& Global();

    // Registers a template under its NetworkObject's template name; returns its id. A second template of the
    // same name replaces the first. Invalid id (and an error log) for an empty name or a hash clash with
    // another name.
    NetworkPrefabId Register(NetworkObject& templateObject);
    // Registers the prefab at the address (PrefabRegistry); its root must carry a NetworkObject. Invalid id
    // (and an error log) when there is no such prefab, it has no NetworkObject, or its id clashes.
    NetworkPrefabId RegisterAddress(std::string_view address);
    // Registers every data prefab of the current engine that is marked networked; returns how many.
    std::size_t RegisterNetworkedPrefabs();
    bool Unregister(NetworkPrefabId id);
    // A new, active instance of a template (built from its address, or copied from its template object);
    // null when the id is unknown or the instance has no NetworkObject.
    NetworkObject* Instantiate(NetworkPrefabId id) const;
    // The id of a template name, whether or not one is registered.
    static NetworkPrefabId IdOf(std::string_view templateName);
    // The id of a registered template's name; false when none of that name is registered.
    bool TryGetId(std::string_view templateName, NetworkPrefabId& id) const;
    // The template registered under id (alive); null when none.
    NetworkObject* TryGetTemplate(NetworkPrefabId id) const;
    std::size_t Count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry
    {
        std::string name;
        Ref<NetworkObject> templateObject;
        std::string address; // empty: instances are copies of the template object
    };
    NetworkPrefabId Add(Entry entry);

    std::unordered_map<std::uint32_t, Entry> _entries;
};

} // namespace Vantrel::Platform::Net
