#pragma once

#include "platform/content/ContentAssetTraits.h"
#include "platform/engine/PrefabReadContext.h"
#include "platform/render/MaterialFieldCodec.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <stdexcept>
#include <string>

namespace Vantrel::Platform::Content
{

// A material file of the content system is the JSON form a prefab gives a material in
// ({"shader": "Standard", "name": "TurretBody", "colors": {"_BaseColor": [1, 0, 0, 1]}}); it takes no other
// asset.
template <> struct ContentAssetTraits<Platform::Material>
{
    static std::shared_ptr<Platform::Material> Decode(std::span<const std::uint8_t> bytes,
                                                      const ResourceLocation& location)
    {
        const auto document = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
        if (document.is_discarded())
        {
            throw std::runtime_error("'" + location.PrimaryKey() + "' is not a JSON material");
        }
        const StandaloneMaterial context;
        auto material = FieldCodec<std::shared_ptr<Platform::Material>>::Read(document, context);
        if (!material)
        {
            throw std::runtime_error("'" + location.PrimaryKey() + "' holds no material");
        }
        return material;
    }

private:
    // A material read on its own: there is no prefab around it to ask about.
    class StandaloneMaterial final : public PrefabReadContext
    {
    public:
        int ObjectIndex(std::string_view) const override { throw Refusal(); }
        std::span<const ComponentEntry> ComponentsOf(int) const override { throw Refusal(); }
        void RequireAddress(AssetKind, std::string_view) const override { throw Refusal(); }
        void TakeAsset(AssetKind, std::string_view) const override { throw Refusal(); }

    private:
        static std::runtime_error Refusal()
        {
            return std::runtime_error("a material file takes no other asset");
        }
    };
};

} // namespace Vantrel::Platform::Content
