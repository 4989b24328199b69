/*
 * Reads numbers from a skill level's JSON by handing the key and a text parser to the JSON helper,
 * and splits comma-separated texts into floats.
 */
#include "skills/heroes/SkillLevelValues.h"

#include "framework/tools/JsonValueExtension.h"
#include "framework/tools/StringExtensions.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Engine
{

float SkillLevelValues::Float(const nlohmann::json* level, const std::string& key)
{
    return Tools::JsonValueExtension::Get<float>(level, key, &Tools::StringExtensions::TryParseFloat);
}

int SkillLevelValues::Int(const nlohmann::json* level, const std::string& key)
{
    return Tools::JsonValueExtension::Get<int>(level, key, &Tools::StringExtensions::TryParseInt);
}

// The text "1,,x,2" gives 1, 0, 0, 2 with keepEmpty, so positions are preserved, and 1, 2 without
// it.
std::vector<float> SkillLevelValues::FloatList(const nlohmann::json* level, const std::string& key,
                                               bool keepEmpty)
{
    std::vector<float> values;
    const std::string text = Tools::JsonValueExtension::Get(level, key);
    std::size_t start = 0;
    // The bound includes text.size() so that a trailing comma yields one last empty entry. After
    // the final entry, start becomes size + 1 and the loop ends.
    while (start <= text.size() && !text.empty())
    {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string entry = text.substr(start, comma - start);
        float value = 0.0f;
        const bool read = Tools::StringExtensions::TryParseFloat(entry, value);
        if (read || keepEmpty)
        {
            values.push_back(read ? value : 0.0f);
        }
        start = comma + 1;
    }
    return values;
}

} // namespace Vantrel::Engine
