#pragma once

#include "level/Grid.h"
#include "level/GridArray.h"
#include "level/UserLevelDataFlag.h"
#include "tools/level/TextEnumNames.h"
#include "tools/level/TextJson.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Vantrel::Tools
{

// The text form of the single values of a level file, and the checks that read them. `path` names the value
// in messages ("ChunkSaves[0].TileSaves[3].TileType"); every fault throws LevelTextError as
// "<path>: <what was expected>".
//
// Whole numbers are JSON integers; fractions JSON numbers (the non-finite ones as the texts "NaN",
// "Infinity" and "-Infinity"); texts a JSON text or null; cells [x, y] or null; enum values their names;
// level flags their name, or their number for a combination without one.
class TextValue
{
public:
    [[noreturn]] static void Fail(const std::string& path, const std::string& what);
    static std::string Join(const std::string& path, std::string_view member);
    static std::string At(const std::string& path, std::size_t index);
    // Fails unless value is an object whose members are all among allowed.
    static void RequireMembers(const TextJson& value, const std::string& path,
                               const std::vector<std::string_view>& allowed);

    static TextJson Print(std::int32_t value) { return value; }
    static TextJson Print(float value);
    static TextJson Print(bool value) { return value; }
    static TextJson Print(const std::optional<std::string>& value);
    static TextJson Print(const Engine::UserLevelEditor::Grid& value);
    static TextJson Print(const std::optional<Engine::UserLevelEditor::Grid>& value);
    static TextJson Print(const std::optional<Engine::UserLevelEditor::GridArray>& value);
    static TextJson Print(Engine::UserLevelEditor::UserLevelDataFlag value);
    template <class E>
    requires std::is_enum_v<E>
    static TextJson Print(E value)
    {
        for (const auto& [candidate, name] : TextEnumNames<E>::Values)
        {
            if (candidate == value)
                return name;
        }
        return static_cast<std::int64_t>(value);
    }

    static void Read(const TextJson& value, const std::string& path, std::int32_t& out);
    static void Read(const TextJson& value, const std::string& path, float& out);
    static void Read(const TextJson& value, const std::string& path, bool& out);
    static void Read(const TextJson& value, const std::string& path, std::optional<std::string>& out);
    static void Read(const TextJson& value, const std::string& path, Engine::UserLevelEditor::Grid& out);
    static void Read(const TextJson& value, const std::string& path,
                     std::optional<Engine::UserLevelEditor::Grid>& out);
    static void Read(const TextJson& value, const std::string& path,
                     std::optional<Engine::UserLevelEditor::GridArray>& out);
    static void Read(const TextJson& value, const std::string& path,
                     Engine::UserLevelEditor::UserLevelDataFlag& out);
    template <class E>
    requires std::is_enum_v<E>
    static void Read(const TextJson& value, const std::string& path, E& out)
    {
        if (value.is_string())
        {
            for (const auto& [candidate, name] : TextEnumNames<E>::Values)
            {
                if (value.get<std::string>() == name)
                {
                    out = candidate;
                    return;
                }
            }
            Fail(path, "unknown " + std::string(TextEnumNames<E>::Kind) + " \"" + value.get<std::string>() +
                           "\" (expected one of " + NamesOf<E>() + ")");
        }
        if (value.is_number_integer())
        {
            // The number of a value is taken too, as long as the value has a meaning.
            const auto number = value.get<std::int64_t>();
            std::int64_t low = INT64_MAX;
            std::int64_t high = INT64_MIN;
            for (const auto& [candidate, name] : TextEnumNames<E>::Values)
            {
                low = std::min<std::int64_t>(low, static_cast<std::int64_t>(candidate));
                high = std::max<std::int64_t>(high, static_cast<std::int64_t>(candidate));
                if (static_cast<std::int64_t>(candidate) == number)
                {
                    out = candidate;
                    return;
                }
            }
            Fail(path, std::to_string(number) + " is not one of the values " + std::to_string(low) + " to " +
                           std::to_string(high));
        }
        Fail(path,
             "expected the name of a " + std::string(TextEnumNames<E>::Kind) + " (" + NamesOf<E>() + ")");
    }

private:
    template <class E> static std::string NamesOf()
    {
        std::string names;
        for (const auto& [candidate, name] : TextEnumNames<E>::Values)
        {
            names += (names.empty() ? "" : ", ") + std::string(name);
        }
        return names;
    }
};

} // namespace Vantrel::Tools
