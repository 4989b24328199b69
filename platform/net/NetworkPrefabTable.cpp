#include "platform/net/NetworkPrefabTable.h"

#include "platform/engine/Debug.h"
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
        hash ^= c;
        hash *= 16777619u;
    }
    return NetworkPrefabId{hash == 0 ? 1u : hash};
}

NetworkPrefabId NetworkPrefabTable::Register(NetworkObject& templateObject)
{
    const std::string& name = templateObject.TemplateName();
    if (name.empty())
    {
        Debug::LogError("NetworkPrefabTable: a template needs a template name");
        return NetworkPrefabId();
    }
    const NetworkPrefabId id = IdOf(name);
    auto it = _entries.find(id.Raw);
    if (it != _entries.end() && it->second.name != name)
    {
        Debug::LogError("NetworkPrefabTable: the template names \"" + name + "\" and \"" + it->second.name +
                        "\" have the same id");
        return NetworkPrefabId();
    }
    _entries[id.Raw] = Entry{name, Ref<NetworkObject>(templateObject)};
    return id;
}

bool NetworkPrefabTable::Unregister(NetworkPrefabId id)
{
    return _entries.erase(id.Raw) > 0;
}

bool NetworkPrefabTable::TryGetId(std::string_view templateName, NetworkPrefabId& id) const
{
    const NetworkPrefabId candidate = IdOf(templateName);
    const auto it = _entries.find(candidate.Raw);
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
