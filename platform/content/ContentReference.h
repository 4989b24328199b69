#pragma once

#include <string>

namespace Vantrel::Platform::Content
{

// A stored reference to one asset of the content system by its asset id (the catalog's "guid"), as scenes,
// prefabs and data assets keep them.
class ContentReference
{
public:
    ContentReference() = default;
    explicit ContentReference(std::string assetGuid) : _assetGuid(std::move(assetGuid)) {}

    // The asset id; the key the content system is asked for.
    const std::string& AssetGuid() const { return _assetGuid; }
    const std::string& RuntimeKey() const { return _assetGuid; }
    // False for an empty reference.
    bool RuntimeKeyIsValid() const { return !_assetGuid.empty(); }

    bool operator==(const ContentReference& other) const = default;

private:
    std::string _assetGuid;
};

} // namespace Vantrel::Platform::Content
