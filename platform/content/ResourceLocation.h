#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Platform::Content
{

class ResourceLocation;
using ResourceLocationPtr = std::shared_ptr<const ResourceLocation>;
using ResourceLocationList = std::vector<ResourceLocationPtr>;

// Where one asset of a catalog comes from and what it needs first. Locations are made by their catalog and
// never change afterwards.
//
// Provider "file": the asset is the bytes of a file. Its internal id is a local path (content shipped with
// the program) or an http(s) URL (remote content, fetched into the cache); before use the id goes through the
// content system's internal-id transform. Remote files carry their size and hash, against which every
// downloaded or cached copy is checked.
// Provider "prefab": the asset is the prefab registered under the internal id (PrefabRegistry); it is
// instantiated, not loaded.
class ResourceLocation
{
public:
    static constexpr const char* kFileProvider = "file";
    static constexpr const char* kPrefabProvider = "prefab";

    struct Fields
    {
        std::string Id;         // the catalog's own id of the entry (dependencies name it)
        std::string PrimaryKey; // the address, or the id when the entry has none
        std::string InternalId;
        std::string ProviderId = kFileProvider;
        std::string ResourceType; // the asset type's name, empty for any
        std::string Guid;         // the asset id of content references, empty when none
        std::vector<std::string> Labels;
        std::int64_t Size = -1;  // bytes, -1 when unknown
        std::string Hash;        // "<algorithm>:<hex>", empty when unknown
        bool RemoteOnly = false; // listed by a downloaded catalog: its file must come over http(s)
    };

    explicit ResourceLocation(Fields fields) : _fields(std::move(fields)) {}

    const std::string& Id() const { return _fields.Id; }
    const std::string& PrimaryKey() const { return _fields.PrimaryKey; }
    // The id as the catalog gives it (placeholders expanded, relative paths resolved), before the transform.
    const std::string& InternalId() const { return _fields.InternalId; }
    const std::string& ProviderId() const { return _fields.ProviderId; }
    const std::string& ResourceType() const { return _fields.ResourceType; }
    const std::string& Guid() const { return _fields.Guid; }
    const std::vector<std::string>& Labels() const { return _fields.Labels; }
    std::int64_t Size() const { return _fields.Size; }
    const std::string& Hash() const { return _fields.Hash; }
    // A downloaded catalog lists it: its internal id must name a remote file after the transform, never a
    // local path.
    bool RemoteOnly() const { return _fields.RemoteOnly; }

    const ResourceLocationList& Dependencies() const { return _dependencies; }
    bool HasDependencies() const { return !_dependencies.empty(); }

    bool IsPrefab() const { return _fields.ProviderId == kPrefabProvider; }
    bool IsFile() const { return _fields.ProviderId == kFileProvider; }

    // True for an id (after the transform) that names an http or https URL.
    static bool IsRemoteId(const std::string& internalId);

private:
    friend class ContentCatalog;

    Fields _fields;
    ResourceLocationList _dependencies;
};

} // namespace Vantrel::Platform::Content
