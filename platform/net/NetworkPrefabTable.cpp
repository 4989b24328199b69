/*
 * Keeps templates in a map from a 32-bit name hash to an entry with the name, the template object
 * and, for prefabs known to the engine's registry, their address. Both registration paths end in
 * Add, which refuses two names that share an id and replaces an entry of the same name.
 * Instantiate follows the address where there is one and copies the template object otherwise.
 * Lookups by name check the stored name as well as the hash.
 */
#include "platform/net/NetworkPrefabTable.h"

#include "platform/engine/DataPrefab.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/net/NetworkObject.h"

namespace Vantrel::Platform::Net
{

NetworkPrefabTable& NetworkPrefabTable::Global()
{
    static NetworkPrefabTable table;
    return table;
}

NetworkPrefabId NetworkPrefabTable::IdOf(std::string_view templateName)
{
    // FNV-1a, 32 bits; 0 is kept for "no template".
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : templateName)
    {
        // Reading bytes as unsigned char gives the same id where plain char is signed, and the
        // multiplication wraps modulo 2^32; the name "a" gives 0xE40C292C.
        hash ^= c;
        hash *= 16777619u;
    }
    // A name that hashes to 0 shares id 1 with one that hashes to 1; Add reports such a pair like
    // any other clash.
    return NetworkPrefabId{hash == 0 ? 1u : hash};
}

NetworkPrefabId NetworkPrefabTable::Register(NetworkObject& templateObject)
{
    if (templateObject.TemplateName().empty())
    {
        Debug::LogError("NetworkPrefabTable: a template needs a template name");
        return NetworkPrefabId();
    }
    return Add(Entry{templateObject.TemplateName(), Ref<NetworkObject>(templateObject), {}});
}

NetworkPrefabId NetworkPrefabTable::RegisterAddress(std::string_view address)
{
    if (address.empty() || !PrefabRegistry::Contains(address))
    {
        Debug::LogError("NetworkPrefabTable: no prefab is registered under '" + std::string(address) + "'");
        return NetworkPrefabId();
    }
    if (NetworkPrefabId existing; TryGetId(address, existing))
    {
        const auto it = _entries.find(existing.Raw);
        // The same address again costs no second dormant build. An entry of this name made by
        // Register has no address, so it falls through and is replaced.
        if (it->second.address == address)
        {
            return existing;
        }
    }
    GameObject* dormant = Engine::Require().Prefabs().BuildDormant(address);
    if (dormant == nullptr)
    {
        return NetworkPrefabId();
    }
    auto* networked = dormant->GetComponent<NetworkObject>();
    if (networked == nullptr)
    {
        Debug::LogError("NetworkPrefabTable: the prefab '" + std::string(address) +
                        "' has no NetworkObject on its root");
        Object::Destroy(dormant);
        return NetworkPrefabId();
    }
    networked->SetTemplateName(std::string(address));
    // TryGetId refuses an entry whose template object is gone, so the dormant build has to outlive
    // scene changes.
    Object::DontDestroyOnLoad(dormant);
    const NetworkPrefabId id =
        Add(Entry{std::string(address), Ref<NetworkObject>(*networked), std::string(address)});
    if (!id.IsValid())
    {
        // Add stored nothing after a clash, so the build made above has no owner left.
        Object::Destroy(dormant);
    }
    return id;
}

std::size_t NetworkPrefabTable::RegisterNetworkedPrefabs()
{
    std::size_t count = 0;
    for (const auto& prefab : Engine::Require().Prefabs().DataPrefabs())
    {
        if (prefab->IsNetworked() && RegisterAddress(prefab->Address()).IsValid())
        {
            ++count;
        }
    }
    return count;
}

NetworkPrefabId NetworkPrefabTable::Add(Entry entry)
{
    const NetworkPrefabId id = IdOf(entry.name);
    auto it = _entries.find(id.Raw);
    if (it != _entries.end() && it->second.name != entry.name)
    {
        Debug::LogError("NetworkPrefabTable: the template names \"" + entry.name + "\" and \"" +
                        it->second.name + "\" have the same id");
        return NetworkPrefabId();
    }
    // Only entries with an address own their template object; one passed to Register belongs to
    // its caller and is left alone.
    if (it != _entries.end() && !it->second.address.empty())
    {
        // The dormant build of a replaced address entry is not needed any more.
        if (NetworkObject* old = it->second.templateObject.Get();
            old != nullptr && old != entry.templateObject.Get())
        {
            Object::Destroy(&old->gameObject());
        }
    }
    _entries[id.Raw] = std::move(entry);
    return id;
}

NetworkObject* NetworkPrefabTable::Instantiate(NetworkPrefabId id) const
{
    const auto it = _entries.find(id.Raw);
    if (it == _entries.end())
    {
        return nullptr;
    }
    const Entry& entry = it->second;
    if (!entry.address.empty())
    {
        GameObject* instance = PrefabRegistry::Instantiate(entry.address);
        if (instance == nullptr)
        {
            return nullptr;
        }
        auto* networked = instance->GetComponent<NetworkObject>();
        if (networked == nullptr)
        {
            Object::Destroy(instance);
            return nullptr;
        }
        // Registration named only the dormant build, so a fresh build from the address needs its
        // template name set here.
        networked->SetTemplateName(entry.address);
        return networked;
    }
    NetworkObject* templateObject = entry.templateObject.Get();
    if (templateObject == nullptr)
    {
        return nullptr;
    }
    GameObject& copy = Object::Instantiate(templateObject->gameObject());
    copy.SetActive(true);
    return copy.GetComponent<NetworkObject>();
}

bool NetworkPrefabTable::Unregister(NetworkPrefabId id)
{
    return _entries.erase(id.Raw) > 0;
}

bool NetworkPrefabTable::TryGetId(std::string_view templateName, NetworkPrefabId& id) const
{
    const NetworkPrefabId candidate = IdOf(templateName);
    const auto it = _entries.find(candidate.Raw);
    // The hash alone could match another registered name, which would then be spawned in place of
    // the one asked for.
    if (it == _entries.end() || it->second.name != templateName || it->second.templateObject == nullptr)
    {
        id = NetworkPrefabId();
        return false;
    }
    id = candidate;
    return true;
}

NetworkObject* NetworkPrefabTable::TryGetTemplate(NetworkPrefabId id) const
{
    const auto it = _entries.find(id.Raw);
    return it != _entries.end() ? it->second.templateObject.Get() : nullptr;
}

} // namespace Vantrel::Platform::Net
