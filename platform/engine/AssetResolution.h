#pragma once

#include "platform/engine/AssetAddress.h"
#include "platform/engine/AssetDependency.h"
#include "platform/engine/IAssetResolver.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace Vantrel::Platform
{

class DataPrefab;
class EngineServices;

// Finds the loaded assets that components take by address, through the current engine's IAssetResolver.
class AssetResolution
{
public:
    AssetResolution() = delete;

    // The loaded asset at `address` as a T; null for an empty address. Throws std::runtime_error when no
    // asset of the address is loaded (or no resolver is registered) and std::logic_error when it was loaded
    // as another type.
    template <class T, AssetKind Kind> static std::shared_ptr<T> Require(const AssetAddress<Kind>& address)
    {
        if (address.IsEmpty())
        {
            return nullptr;
        }
        const IAssetResolver::Found found = Find(Kind, address.Address);
        if (found.Type != typeid(T))
        {
            throw std::logic_error("the " + std::string(AssetKindName(Kind)) + " \"" + address.Address +
                                   "\" is loaded as " + found.Type.name() + ", not as " + typeid(T).name());
        }
        return std::static_pointer_cast<T>(found.Asset);
    }

    // The assets an instance of the prefab takes that are not loaded now, in the prefab's order.
    static std::vector<AssetDependency> Missing(const DataPrefab& prefab, const EngineServices& services);
    // "sprite \"a\", clip \"b\"" for messages.
    static std::string Describe(const std::vector<AssetDependency>& assets);

private:
    // Throws std::runtime_error when nothing is loaded at the address.
    static IAssetResolver::Found Find(AssetKind kind, const std::string& address);
};

} // namespace Vantrel::Platform
