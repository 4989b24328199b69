#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantrel::Engine::Tutorial
{

// The fields of one object of a scenario asset, read with their types checked; every failure names the
// asset's path and the field's place in it ("commandSets[0].commands[2].delayDuration").
class TutorialAssetFields
{
public:
    TutorialAssetFields(const nlohmann::json& object, std::string path, std::string where);

    const std::string& Path() const { return _path; }
    const std::string& Where() const { return _where; }
    bool Has(std::string_view name) const { return _object.contains(name); }

    std::string String(std::string_view name) const;
    float Float(std::string_view name) const;
    std::int32_t Int(std::string_view name) const;
    bool Bool(std::string_view name) const;
    Platform::Vector2 Vector2(std::string_view name) const;
    Platform::Vector3 Vector3(std::string_view name) const;
    std::vector<std::string> Strings(std::string_view name) const;
    // An enum member named by text, from its names in value order.
    template <class E>
    E Enum(std::string_view name, const std::vector<std::pair<std::string_view, E>>& members) const
    {
        const std::string text = String(name);
        for (const auto& [member, value] : members)
        {
            if (member == text)
            {
                return value;
            }
        }
        Fail(name, "names no member: \"" + text + "\"");
    }
    // The object or array under the field.
    const nlohmann::json& Child(std::string_view name, nlohmann::json::value_t type) const;
    // The same fields with a default when absent.
    float FloatOr(std::string_view name, float fallback) const { return Has(name) ? Float(name) : fallback; }
    bool BoolOr(std::string_view name, bool fallback) const { return Has(name) ? Bool(name) : fallback; }
    std::int32_t IntOr(std::string_view name, std::int32_t fallback) const
    {
        return Has(name) ? Int(name) : fallback;
    }
    std::string StringOr(std::string_view name, std::string fallback) const
    {
        return Has(name) ? String(name) : std::move(fallback);
    }

    [[noreturn]] void Fail(std::string_view name, const std::string& what) const;

private:
    const nlohmann::json& Required(std::string_view name) const;

    const nlohmann::json& _object;
    std::string _path;
    std::string _where;
};

} // namespace Vantrel::Engine::Tutorial
