/*
 * Reads a JSON catalog into resource locations that can be looked up by key or by id. Parse works
 * in passes: it turns each entry into a location, then links the dependencies and looks for
 * cycles, and last builds the key index, so an entry may depend on one listed after it. A faulty
 * entry throws, so a caller never receives a partly filled catalog. Source::For supplies the base
 * location and the remote flag that decide how file ids are resolved; the lookups only read the
 * finished maps.
 */
#include "platform/content/ContentCatalog.h"

#include "platform/content/ContentException.h"
#include "platform/content/ContentHash.h"
#include "platform/engine/StringOps.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace Vantrel::Platform::Content
{
namespace
{

constexpr std::string_view kRuntimePathToken = "{RuntimePath}";

bool StartsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

// At least one character must stand before "://", so an id that begins with it has no scheme.
bool HasScheme(std::string_view id)
{
    const auto colon = id.find("://");
    return colon != std::string_view::npos && colon > 0;
}

// Splits at both kinds of slash and compares whole segments: "a/../b" matches, while "a/..b" and
// "a...b" do not.
bool HasDotDotSegment(std::string_view id)
{
    std::size_t start = 0;
    // After the last segment, start becomes size + 1 and ends the loop: for "abc", end is 3 and
    // start becomes 4.
    while (start <= id.size())
    {
        std::size_t end = id.find_first_of("/\\", start);
        if (end == std::string_view::npos)
        {
            end = id.size();
        }
        if (id.substr(start, end - start) == "..")
        {
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Puts exactly one slash between the parts when the base does not end in one. An empty base leaves
// the relative path unchanged.
std::string Join(const std::string& base, const std::string& relative)
{
    if (base.empty())
    {
        return relative;
    }
    if (base.back() == '/')
    {
        return base + relative;
    }
    return base + "/" + relative;
}

// The index counts entries from 0. As this never returns, callers can go on after a failed check
// as if it had passed.
[[noreturn]] void Fail(const ContentCatalog::Source& source, std::size_t index, const std::string& what)
{
    throw ContentException("Catalog " + source.LocatorId + ": entry " + std::to_string(index) + ": " + what);
}

// An absent field, a null and an empty string all come back as an empty string, so callers treat
// the three alike. Any other JSON type refuses the catalog.
std::string OptionalString(const nlohmann::json& entry, const char* name,
                           const ContentCatalog::Source& source, std::size_t index)
{
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null())
    {
        return {};
    }
    if (!it->is_string())
    {
        Fail(source, index, std::string("\"") + name + "\" is not a string");
    }
    return it->get<std::string>();
}

// Absent and null give an empty list. Unlike in OptionalString, an empty text inside the list is
// an error, so no empty label or dependency id gets through.
std::vector<std::string> OptionalStrings(const nlohmann::json& entry, const char* name,
                                         const ContentCatalog::Source& source, std::size_t index)
{
    std::vector<std::string> result;
    auto it = entry.find(name);
    if (it == entry.end() || it->is_null())
    {
        return result;
    }
    if (!it->is_array())
    {
        Fail(source, index, std::string("\"") + name + "\" is not a list");
    }
    for (const auto& item : *it)
    {
        if (!item.is_string() || item.get_ref<const std::string&>().empty())
        {
            Fail(source, index, std::string("\"") + name + "\" holds an empty or non-text item");
        }
        result.push_back(item.get<std::string>());
    }
    return result;
}

// The internal id of a file entry with placeholders and relative paths resolved.
std::string ResolveFileId(std::string id, const ContentCatalog::Source& source, std::size_t index)
{
    // Tested before the placeholder is filled in, so only the catalog's own text is judged, not
    // the RuntimePath given by the program.
    if (HasDotDotSegment(id))
    {
        Fail(source, index, "internal id '" + id + "' has a '..' segment");
    }
    const bool runtime = StartsWith(id, kRuntimePathToken);
    if (source.IsRemote)
    {
        // "file:" has its own test because an id such as "file:/x" has no "://", and HasScheme
        // would not notice it.
        if (runtime || StartsWith(id, "/") || StartsWith(id, "file:") ||
            (HasScheme(id) && !ResourceLocation::IsRemoteId(id)))
        {
            Fail(source, index, "a downloaded catalog may not name the local file '" + id + "'");
        }
    }
    // The placeholder counts only at the start of an id; once found there, later occurrences are
    // replaced as well.
    if (runtime)
    {
        StringOps::ReplaceAll(id, kRuntimePathToken, source.RuntimePath);
        return id;
    }
    // These ids do not depend on where the catalog lies and are kept exactly as written.
    if (HasScheme(id) || StartsWith(id, "/") || StartsWith(id, "$") || StartsWith(id, "{"))
    {
        return id;
    }
    // With the base "data/base", the id "icons/a.png" becomes "data/base/icons/a.png".
    return Join(source.BaseLocation, id);
}

} // namespace

// Derives the folder that relative ids are joined to from the catalog's own place:
// "data/catalog.json" gives the base "data".
ContentCatalog::Source ContentCatalog::Source::For(const std::string& pathOrUrl,
                                                   const std::string& runtimePath)
{
    Source source;
    source.LocatorId = pathOrUrl;
    source.RuntimePath = runtimePath;
    source.IsRemote = ResourceLocation::IsRemoteId(pathOrUrl);
    std::string base = pathOrUrl;
    if (source.IsRemote)
    {
        // Drop a query or fragment, then the last path segment.
        if (const auto cut = base.find_first_of("?#"); cut != std::string::npos)
        {
            base.erase(cut);
        }
    }
    const auto slash = base.find_last_of('/');
    const auto schemeEnd = base.find("://");
    // In a URL without a path the last slash is the second one of "://", at schemeEnd + 2. Nothing
    // is cut then, so the host stays in the base.
    if (slash != std::string::npos && (schemeEnd == std::string::npos || slash > schemeEnd + 2))
    {
        base.erase(slash);
    }
    else if (!source.IsRemote)
    {
        // A bare file name has no folder; with an empty base, Join leaves relative ids as they
        // are.
        base.clear();
    }
    source.BaseLocation = base;
    return source;
}

std::shared_ptr<const ContentCatalog> ContentCatalog::Parse(std::string_view json, const Source& source)
{
    nlohmann::json document;
    try
    {
        document = nlohmann::json::parse(json.begin(), json.end());
    }
    catch (const nlohmann::json::parse_error& error)
    {
        throw ContentException("Catalog " + source.LocatorId + " is not valid JSON (at byte " +
                               std::to_string(error.byte) + ")");
    }
    catch (const nlohmann::json::exception&)
    {
        throw ContentException("Catalog " + source.LocatorId + " is not valid JSON");
    }
    if (!document.is_object())
    {
        throw ContentException("Catalog " + source.LocatorId + " is not a JSON object");
    }
    auto list = document.find("locations");
    if (list == document.end() || !list->is_array())
    {
        throw ContentException("Catalog " + source.LocatorId + " has no \"locations\" list");
    }

    std::shared_ptr<ContentCatalog> catalog(new ContentCatalog());
    catalog->_locatorId = source.LocatorId;

    // Both lists run parallel to the entries: position i in each belongs to entry i, which also
    // lets the later passes name the right entry in an error.
    std::vector<std::shared_ptr<ResourceLocation>> made;
    std::vector<std::vector<std::string>> dependencyIds;
    std::size_t index = 0;
    for (const auto& entry : *list)
    {
        if (!entry.is_object())
        {
            Fail(source, index, "not a JSON object");
        }
        ResourceLocation::Fields fields;
        const std::string address = OptionalString(entry, "address", source, index);
        fields.ProviderId = OptionalString(entry, "provider", source, index);
        if (fields.ProviderId.empty())
        {
            fields.ProviderId = ResourceLocation::kFileProvider;
        }
        if (fields.ProviderId != ResourceLocation::kFileProvider &&
            fields.ProviderId != ResourceLocation::kPrefabProvider)
        {
            Fail(source, index, "unknown provider '" + fields.ProviderId + "'");
        }
        std::string internalId = OptionalString(entry, "internalId", source, index);
        if (fields.ProviderId == ResourceLocation::kPrefabProvider)
        {
            // A prefab's id is a name and not a path, so it skips ResolveFileId and may fall back
            // on the address.
            fields.InternalId = internalId.empty() ? address : internalId;
            if (fields.InternalId.empty())
            {
                Fail(source, index, "a prefab entry needs an address or an internal id");
            }
        }
        else
        {
            if (internalId.empty())
            {
                Fail(source, index, "a file entry needs an internal id");
            }
            fields.InternalId = ResolveFileId(std::move(internalId), source, index);
            fields.RemoteOnly = source.IsRemote;
        }
        fields.Id = OptionalString(entry, "id", source, index);
        // The id falls back on the address and then on the resolved internal id. An entry with
        // only the internal id "a.png" under the base "data" gets "data/a.png" as both id and
        // primary key.
        if (fields.Id.empty())
        {
            fields.Id = address.empty() ? fields.InternalId : address;
        }
        fields.PrimaryKey = address.empty() ? fields.Id : address;
        fields.Guid = OptionalString(entry, "guid", source, index);
        fields.ResourceType = OptionalString(entry, "type", source, index);
        fields.Labels = OptionalStrings(entry, "labels", source, index);
        if (auto size = entry.find("size"); size != entry.end() && !size->is_null())
        {
            // Unsigned JSON numbers pass the integer test too; one beyond the int64 range turns
            // negative when converted and is refused by the second half.
            if (!size->is_number_integer() || size->get<std::int64_t>() < 0)
            {
                Fail(source, index, "\"size\" is not a whole number of bytes");
            }
            fields.Size = size->get<std::int64_t>();
        }
        fields.Hash = OptionalString(entry, "hash", source, index);
        if (!fields.Hash.empty())
        {
            auto hash = ContentHash::Parse(fields.Hash);
            if (!hash)
            {
                Fail(source, index, "\"hash\" '" + fields.Hash + "' is not a known digest");
            }
            // Keeps the digest as its parsed form writes it, not as the catalog spelled it;
            // ContentCache::Probe compares hashes as plain text.
            fields.Hash = hash->ToString();
        }
        // Dependencies are linked by id, so ids must be unique; emplace alone would silently keep
        // the first location.
        if (catalog->_byId.count(fields.Id) != 0)
        {
            Fail(source, index, "the id '" + fields.Id + "' is used twice");
        }
        // The fields are moved from here on, so the lines below take the id from the location.
        auto location = std::make_shared<ResourceLocation>(std::move(fields));
        catalog->_byId.emplace(location->Id(), location);
        made.push_back(location);
        dependencyIds.push_back(OptionalStrings(entry, "dependencies", source, index));
        ++index;
    }

    // Locations hold their dependencies by shared pointer: a refused catalog unlinks them again, so a cycle
    // it held does not keep its locations alive.
    try
    {
        for (std::size_t i = 0; i < made.size(); ++i)
        {
            for (const std::string& id : dependencyIds[i])
            {
                // Only ids are searched: a dependency given by a label or guid is refused unless
                // that text is also some entry's id.
                auto it = catalog->_byId.find(id);
                if (it == catalog->_byId.end())
                {
                    Fail(source, i, "the dependency '" + id + "' is not in the catalog");
                }
                made[i]->_dependencies.push_back(it->second);
            }
        }

        // Refuse dependency cycles: a location may not need itself.
        std::unordered_map<const ResourceLocation*, int> state; // 1 visiting, 2 done
        // Walks depth first. If A needs B and B needs A, A is marked 1, then B, and the walk meets
        // A still marked 1 and fails. If A and B both need C, C is already 2 the second time and
        // is skipped, so shared dependencies are fine. The origin is the entry where the walk
        // began, which the error names.
        std::function<void(const ResourceLocation&, std::size_t)> visit =
            [&](const ResourceLocation& location, std::size_t origin)
        {
            int& mark = state[&location];
            if (mark == 2)
            {
                return;
            }
            if (mark == 1)
            {
                Fail(source, origin, "the dependencies of '" + location.Id() + "' form a cycle");
            }
            mark = 1;
            for (const auto& dependency : location.Dependencies())
            {
                visit(*dependency, origin);
            }
            state[&location] = 2;
        };
        for (std::size_t i = 0; i < made.size(); ++i)
        {
            visit(*made[i], i);
        }
    }
    catch (...)
    {
        for (const auto& location : made)
        {
            location->_dependencies.clear();
        }
        throw;
    }

    // Reached only once all dependencies are linked and free of cycles; the catalog's order is
    // kept.
    for (const auto& location : made)
    {
        catalog->_locations.push_back(location);
    }
    for (const auto& location : catalog->_locations)
    {
        // One location can be found by its primary key, guid, labels and id. Some of these are
        // often the same text, which AddKey tolerates.
        catalog->AddKey(location->PrimaryKey(), location);
        if (!location->Guid().empty())
        {
            catalog->AddKey(location->Guid(), location);
        }
        for (const std::string& label : location->Labels())
        {
            catalog->AddKey(label, location);
        }
        catalog->AddKey(location->Id(), location);
    }
    return catalog;
}

// Several locations may share a key: a label on three entries makes one key with three locations,
// in catalog order. _keys gets each key once, in the order first seen.
void ContentCatalog::AddKey(const std::string& key, const ResourceLocationPtr& location)
{
    auto [it, inserted] = _byKey.try_emplace(key);
    if (inserted)
    {
        _keys.push_back(key);
    }
    ResourceLocationList& list = it->second;
    // Stops a location from being listed twice under a key, for example when its id equals its
    // primary key.
    if (std::find(list.begin(), list.end(), location) == list.end())
    {
        list.push_back(location);
    }
}

// Appends to out without clearing it, so results of several catalogs can be gathered in one list.
// The return value tells only whether this call added something.
bool ContentCatalog::Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out) const
{
    const std::string* text = key.Text();
    if (text == nullptr)
    {
        return false;
    }
    auto it = _byKey.find(std::string_view(*text));
    if (it == _byKey.end())
    {
        return false;
    }
    bool found = false;
    for (const auto& location : it->second)
    {
        // An empty type on either side matches: a request for one type also yields entries that
        // state none.
        if (type.empty() || location->ResourceType().empty() || location->ResourceType() == type)
        {
            out.push_back(location);
            found = true;
        }
    }
    return found;
}

bool ContentCatalog::HasKey(std::string_view key) const
{
    // Ignores types, so this can be true for a key where Locate finds nothing of the wanted type.
    return _byKey.find(key) != _byKey.end();
}

ResourceLocationPtr ContentCatalog::FindById(std::string_view id) const
{
    // Expects the exact id, not another key of the location, and gives null when it is unknown.
    auto it = _byId.find(id);
    return it == _byId.end() ? nullptr : it->second;
}

} // namespace Vantrel::Platform::Content
