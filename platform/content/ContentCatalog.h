#pragma once

#include "platform/content/ContentKey.h"
#include "platform/content/ResourceLocation.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Vantrel::Platform::Content
{

// One catalog of content: its locations and the keys that find them. Read from JSON:
//
//   { "locations": [
//       { "id": "gamedata.bundle", "internalId": "$StorageUrl/gamedata/Android/gamedata.bundle",
//         "size": 5120, "hash": "sha256:…" },
//       { "address": "data/gamedata.asset", "guid": "5d1c…", "labels": ["data"], "type": "GameDataAsset",
//         "internalId": "data/gamedata.asset", "dependencies": ["gamedata.bundle"] },
//       { "address": "ui/TitleUI", "provider": "prefab", "labels": ["ui"] } ] }
//
// Every entry is a location. "id" names it for "dependencies" (default: the address, else the internal
// id); "provider" is "file" (default) or "prefab" (the internal id defaults to the address). A file's
// internal id may start with "{RuntimePath}" (the content shipped with the program) or with a placeholder
// such as "$StorageUrl" that the content system's transform replaces; any other id without a scheme or a
// leading "/" is relative to the catalog's own folder or URL. Ids may not contain ".." segments. A catalog
// that was downloaded may only name remote files: its local paths and "{RuntimePath}" are refused.
//
// The keys of a location are its address, its guid, its labels and its id; Keys() lists every key once in
// order of first appearance, and a key finds its locations in catalog order.
class ContentCatalog
{
public:
    // Where a catalog's text came from.
    struct Source
    {
        std::string LocatorId;    // the path or URL of the catalog
        std::string BaseLocation; // the folder or URL prefix relative internal ids are resolved against
        std::string RuntimePath;  // what "{RuntimePath}" stands for
        bool IsRemote = false;    // downloaded over http(s)

        // The source of a catalog at a path or URL.
        static Source For(const std::string& pathOrUrl, const std::string& runtimePath);
    };

    // Throws ContentException naming the entry and the fault.
    static std::shared_ptr<const ContentCatalog> Parse(std::string_view json, const Source& source);

    const std::string& LocatorId() const { return _locatorId; }
    const std::vector<std::string>& Keys() const { return _keys; }
    const ResourceLocationList& Locations() const { return _locations; }

    // Appends the locations of the key (of the given type name; empty: any) to out; false when there are
    // none. Number keys find nothing.
    bool Locate(const ContentKey& key, std::string_view type, ResourceLocationList& out) const;
    bool HasKey(std::string_view key) const;
    ResourceLocationPtr FindById(std::string_view id) const;

private:
    ContentCatalog() = default;

    struct StringHash
    {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    using Index = std::unordered_map<std::string, ResourceLocationList, StringHash, std::equal_to<>>;

    void AddKey(const std::string& key, const ResourceLocationPtr& location);

    std::string _locatorId;
    ResourceLocationList _locations;
    std::vector<std::string> _keys;
    Index _byKey;
    std::unordered_map<std::string, ResourceLocationPtr, StringHash, std::equal_to<>> _byId;
};

} // namespace Vantrel::Platform::Content
