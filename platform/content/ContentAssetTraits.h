#pragma once

#include "platform/content/ContentBytes.h"
#include "platform/content/ResourceLocation.h"

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Platform::Content
{

// How a loaded file becomes an asset of type T. Decoding runs on a content worker thread, so it may only
// touch the bytes it is given. A type takes part in one of three ways:
//   static std::shared_ptr<T> FromContentBytes(std::span<const std::uint8_t> bytes);
//   static std::shared_ptr<T> Parse(std::string_view text);   (the data assets' JSON readers)
// or a specialisation of ContentAssetTraits<T>. Throwing fails the load with the exception's message.
template <class T> struct ContentAssetTraits
{
    static std::shared_ptr<T> Decode(std::span<const std::uint8_t> bytes, const ResourceLocation&)
    {
        if constexpr (requires(std::span<const std::uint8_t> b) {
                          {
                              T::FromContentBytes(b)
                              } -> std::convertible_to<std::shared_ptr<T>>;
                      })
        {
            return T::FromContentBytes(bytes);
        }
        else if constexpr (requires(std::string_view text) {
                               {
                                   T::Parse(text)
                                   } -> std::convertible_to<std::shared_ptr<T>>;
                           })
        {
            return T::Parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        }
        else
        {
            static_assert(sizeof(T) == 0, "ContentAssetTraits<T>: T has no FromContentBytes or Parse, and no "
                                          "specialisation");
            return nullptr;
        }
    }
};

template <> struct ContentAssetTraits<ContentBytes>
{
    static std::shared_ptr<ContentBytes> Decode(std::span<const std::uint8_t> bytes, const ResourceLocation&)
    {
        return std::make_shared<ContentBytes>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }
};

template <> struct ContentAssetTraits<std::string>
{
    static std::shared_ptr<std::string> Decode(std::span<const std::uint8_t> bytes, const ResourceLocation&)
    {
        return std::make_shared<std::string>(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
};

template <> struct ContentAssetTraits<nlohmann::json>
{
    static std::shared_ptr<nlohmann::json> Decode(std::span<const std::uint8_t> bytes,
                                                  const ResourceLocation&)
    {
        return std::make_shared<nlohmann::json>(nlohmann::json::parse(bytes.begin(), bytes.end()));
    }
};

} // namespace Vantrel::Platform::Content
