/*
 * Looks up loaded assets through the resolver registered with an engine's services. Find() throws
 * when it has nothing to give, while Missing() returns the gaps as a list, which Describe() can
 * turn into text for a message.
 */
#include "platform/engine/AssetResolution.h"

#include "platform/engine/DataPrefab.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineServices.h"

namespace Vantrel::Platform
{

IAssetResolver::Found AssetResolution::Find(AssetKind kind, const std::string& address)
{
    Engine* engine = Engine::Current();
    const IAssetResolver* resolver = engine != nullptr ? engine->Services().Find<IAssetResolver>() : nullptr;
    // A missing engine and a missing resolver share this error; its text tells them apart from an
    // asset that is just not loaded.
    if (resolver == nullptr)
    {
        throw std::runtime_error("the " + std::string(AssetKindName(kind)) + " \"" + address +
                                 "\" is not loaded: no content system serves this engine");
    }
    IAssetResolver::Found found = resolver->Find(kind, address);
    if (!found.Asset)
    {
        throw std::runtime_error("the " + std::string(AssetKindName(kind)) + " \"" + address +
                                 "\" is not loaded");
    }
    return found;
}

std::vector<AssetDependency> AssetResolution::Missing(const DataPrefab& prefab,
                                                      const EngineServices& services)
{
    std::vector<AssetDependency> missing;
    // A prefab that takes no assets needs no resolver.
    if (prefab.Assets().empty())
    {
        return missing;
    }
    const IAssetResolver* resolver = services.Find<IAssetResolver>();
    for (const AssetDependency& asset : prefab.Assets())
    {
        // Without a resolver every asset counts as missing.
        if (resolver == nullptr || !resolver->Find(asset.Kind, asset.Address).Asset)
        {
            missing.push_back(asset);
        }
    }
    return missing;
}

std::string AssetResolution::Describe(const std::vector<AssetDependency>& assets)
{
    std::string text;
    for (const AssetDependency& asset : assets)
    {
        // The separator goes before each entry but the first.
        text += (text.empty() ? "" : ", ") + std::string(AssetKindName(asset.Kind)) + " \"" + asset.Address +
                "\"";
    }
    return text;
}

} // namespace Vantrel::Platform
