#pragma once

#include "framework/tools/ArgumentException.h"
#include "framework/tools/FlagsEnum.h"
#include "framework/tools/LevelPublishStatus.h"
#include "platform/engine/math/Color.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Tools
{

// Flag tests on enums and the texts and colours of a level's publish status.
class EnumExtensions
{
public:
    EnumExtensions() = delete;

    // For a flags enum (IsFlagsEnum): every bit of flag is set in enumValue (a zero flag gives true), both
    // taken as 32-bit integers. Any other enum: ArgumentException "Type parameter T must be a bit flag enum."
    template <class T>
    requires std::is_enum_v<T>
    static bool ContainsFlag(T enumValue, T flag)
    {
        if constexpr (!IsFlagsEnumV<T>)
        {
            throw ArgumentException("Type parameter T must be a bit flag enum.");
        }
        else
        {
            const auto value = static_cast<std::int32_t>(enumValue);
            const auto bits = static_cast<std::int32_t>(flag);
            return (value & bits) == bits;
        }
    }

    // Equal values: as 32-bit integers for a flags enum, as enum values otherwise.
    template <class T>
    requires std::is_enum_v<T>
    static bool IsEqual(T enumValue, T otherValue)
    {
        if constexpr (IsFlagsEnumV<T>)
        {
            return static_cast<std::int32_t>(enumValue) == static_cast<std::int32_t>(otherValue);
        }
        else
        {
            return enumValue == otherValue;
        }
    }

    // The flags of value with every bit of state cleared (the movement states use it).
    template <class T>
    requires std::is_enum_v<T>
    static T ExcludeFlag(T value, T state)
    {
        using U = std::underlying_type_t<T>;
        return static_cast<T>(static_cast<U>(value) & static_cast<U>(~static_cast<U>(state)));
    }

    // The text key of the status: "PUBLISH_STATUS_CREATED" ... "PUBLISH_STATUS_FEATURED".
    // ArgumentOutOfRangeException "Unknown LevelPublishStatus" for the argument "status" otherwise.
    static std::string_view PublishStatusKey(Engine::LevelPublishStatus status);
    // The localised text of the status through the game's text lookup (key to text).
    static std::string Localized(Engine::LevelPublishStatus status,
                                 const std::function<std::string(std::string_view key)>& lookup);
    // The status's opaque colour ("#295AE5" for Created ... "#ECD654" for Featured); the same out-of-range
    // error as PublishStatusKey.
    static Platform::Color StatusColor(Engine::LevelPublishStatus status);
    // The colour of an HTML colour text; ArgumentException "Failed to parse color <text>" when it does not
    // read.
    static Platform::Color ParseHtmlColor(std::string_view text);
};

} // namespace Vantrel::Tools
