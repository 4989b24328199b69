#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace Vantrel::Engine
{

// Typed reads of a skill level's values: a missing or unreadable member reads 0; lists are comma-separated
// texts of decimal numbers.
class SkillLevelValues
{
public:
    SkillLevelValues() = delete;

    static float Float(const nlohmann::json* level, const std::string& key);
    static int Int(const nlohmann::json* level, const std::string& key);
    // Every entry of the list, empty or unreadable entries kept as 0 when keepEmpty, skipped otherwise.
    static std::vector<float> FloatList(const nlohmann::json* level, const std::string& key, bool keepEmpty);
    // Entry i of the list, 0 past its end.
    static float At(const std::vector<float>& list, std::size_t i)
    {
        return i < list.size() ? list[i] : 0.0f;
    }
};

} // namespace Vantrel::Engine
