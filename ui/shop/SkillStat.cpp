/*
 * Turns one value of a skill level document into the text a stat row shows. FindPath walks the
 * stored path to a JSON node, TextOf makes it text, and ParseExpression puts that text through the
 * row's value or comparison template tag by tag, with GetParsedValue choosing the number
 * conversion. Empty text is the sign for "nothing to show" at each of these steps. The object
 * keeps its own row and path and changes neither after construction, so its methods may be called
 * in any order.
 */
#include "ui/shop/SkillStat.h"

#include "data/localization/LocalizationManager.h"
#include "framework/tools/StringExtensions.h"
#include "platform/engine/Debug.h"
#include "ui/shop/SkillStatDecimal.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace Vantrel::UI
{
namespace
{

// These names stand after the colon of a value tag and GetParsedValue matches them exactly; a
// template that spells one differently gets empty text and a warning.
constexpr const char* kVelocityToDistance = "velocity_to_distance";
constexpr const char* kRadiusToDiameter = "radius_to_diameter";

// The member or element a path names, or null: names joined by '.', element indices in brackets.
const nlohmann::json* FindPath(const nlohmann::json& root, const std::string& path)
{
    // For "damage[1].x" the loop takes the member damage, then element 1, then skips the point and
    // takes x. An empty path yields the root itself.
    const nlohmann::json* token = &root;
    std::size_t i = 0;
    while (i < path.size())
    {
        if (path[i] == '.')
        {
            ++i;
            continue;
        }
        if (path[i] == '[')
        {
            const std::size_t close = path.find(']', i);
            if (close == std::string::npos || !token->is_array())
            {
                return nullptr;
            }
            std::size_t index = 0;
            for (std::size_t d = i + 1; d < close; ++d)
            {
                if (path[d] < '0' || path[d] > '9')
                {
                    return nullptr;
                }
                index = index * 10 + static_cast<std::size_t>(path[d] - '0');
            }
            // Empty brackets and an index past the end are refused here, since operator[] on a
            // const array does no bounds check of its own.
            if (close == i + 1 || index >= token->size())
            {
                return nullptr;
            }
            token = &(*token)[index];
            i = close + 1;
            continue;
        }
        const std::size_t end = path.find_first_of(".[", i);
        const std::string name = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
        if (!token->is_object())
        {
            return nullptr;
        }
        const auto it = token->find(name);
        if (it == token->end())
        {
            return nullptr;
        }
        token = &*it;
        i = end == std::string::npos ? path.size() : end;
    }
    return token;
}

// Strings come back without the quotes dump() would add, and null becomes empty so that
// GetValueWithPath can use its fallback.
std::string TextOf(const nlohmann::json& token)
{
    switch (token.type())
    {
    case nlohmann::json::value_t::null:
        return {};
    case nlohmann::json::value_t::string:
        return token.get_ref<const std::string&>();
    case nlohmann::json::value_t::boolean:
        return token.get<bool>() ? "True" : "False";
    default:
        return token.dump();
    }
}

// Succeeds for any input: text that is no number passes through unchanged. Trailing zeros are
// kept, so "8.0" stays "8.0", while "2.375" is a tie and goes to the even "2.38".
bool TryDefault(const std::string& statValue, std::string& parsed)
{
    const std::optional<SkillStatDecimal> number = SkillStatDecimal::Parse(statValue);
    parsed = number ? number->RoundedHalfToEven(2).ToString() : statValue;
    return true;
}

// Unlike TryDefault this drops trailing zeros, so a computed 5.0 shows as "5".
std::string PlainNumber(float value)
{
    return SkillStatDecimal::Of(value).RoundedHalfToEven(2).Trimmed().ToString();
}

bool TryVelocityToDistance(const std::string& statValue, std::string& parsed)
{
    parsed.clear();
    Platform::Vector3 vector;
    if (!Tools::StringExtensions::TryParseVector3(statValue, vector))
    {
        return false;
    }
    // The z part is left out: x 3 and y 4 give the root of 25, shown as "5".
    parsed = PlainNumber(std::sqrt(vector.x * vector.x + vector.y * vector.y));
    return true;
}

bool TryRadiusToDiameter(const std::string& statValue, std::string& parsed)
{
    parsed.clear();
    float radius = 0.0F;
    if (!Tools::StringExtensions::TryParseFloat(statValue, radius))
    {
        return false;
    }
    parsed = PlainNumber(2.0F * radius);
    return true;
}

// For "[value:radius_to_diameter]" Text is the whole tag with its brackets, Name is "value" and
// Property is "radius_to_diameter"; without a colon Property is empty.
struct Tag
{
    std::string Text;
    std::string Name;
    std::string Property;
};

// Every "[" with the shortest text up to the next "]", left to right, not overlapping.
std::vector<Tag> FindTags(const std::string& expression)
{
    std::vector<Tag> tags;
    std::size_t from = 0;
    while (true)
    {
        const std::size_t open = expression.find('[', from);
        if (open == std::string::npos)
        {
            break;
        }
        const std::size_t close = expression.find(']', open + 1);
        if (close == std::string::npos)
        {
            break;
        }
        const std::string inside = expression.substr(open + 1, close - open - 1);
        const std::size_t colon = inside.find(':');
        std::string property;
        if (colon != std::string::npos)
        {
            // Only the part between the first and second colon counts; in "[a:b:c]" the property
            // is b.
            const std::size_t next = inside.find(':', colon + 1);
            property =
                inside.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
        }
        tags.push_back(
            {expression.substr(open, close - open + 1), inside.substr(0, colon), std::move(property)});
        from = close + 1;
    }
    return tags;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos)
    {
        text.replace(at, from.size(), to);
        // Stepping past the inserted text keeps a replacement that contains the searched text from
        // being replaced again without end. The searched text must not be empty; a tag has at
        // least its two brackets.
        at += to.size();
    }
}

} // namespace

SkillStat::SkillStat(Engine::Data::SkillViewStatData row, std::string skillJsonPath)
    : _row(std::move(row)), _skillJsonPath(std::move(skillJsonPath))
{
}

std::string SkillStat::StatName() const
{
    return Engine::Data::LocalizationManager::Instance().Get(_row.NameKey);
}

std::string SkillStat::GetValueWithPath(const nlohmann::json& skillJson, const std::string& fallback) const
{
    std::string text;
    if (const nlohmann::json* token = FindPath(skillJson, _skillJsonPath))
    {
        text = TextOf(*token);
    }
    else
    {
        Platform::Debug::LogWarning("can't find stat value from skill json.. check path : " + _skillJsonPath);
    }
    // A node that is null or an empty string takes the fallback too, though only a path that leads
    // nowhere is logged.
    return text.empty() && !fallback.empty() ? fallback : text;
}

std::string SkillStat::GetStatValueString(const nlohmann::json& skillJson, const std::string& fallback) const
{
    return ParseExpression(GetValueWithPath(skillJson, fallback), _row.ValueExpression, true);
}

std::string SkillStat::GetComparableValueString(const nlohmann::json& skillJson) const
{
    return ParseExpression(GetValueWithPath(skillJson, {}), _row.LevelCompareExpression, false);
}

std::string SkillStat::ParseExpression(const std::string& statValue, const std::string& expression) const
{
    // The template is recognised by its text: a comparison template equal to the value template
    // counts as the value template, and its expression tags then stand for nothing.
    return ParseExpression(statValue, expression, expression == _row.ValueExpression);
}

std::string SkillStat::ParseExpression(const std::string& statValue, const std::string& expression,
                                       bool inValueExpression) const
{
    if (statValue.empty() || expression.empty())
    {
        return {};
    }
    const std::vector<Tag> tags = FindTags(expression);
    if (tags.empty())
    {
        return {};
    }
    // The tags were read from the untouched template, while replacements go into this copy;
    // "[value]s" with "8.0" becomes "8.0s".
    std::string result = expression;
    bool warnedSelfReference = false;
    for (const Tag& tag : tags)
    {
        if (tag.Name == "value")
        {
            ReplaceAll(result, tag.Text, GetParsedValue(statValue, tag.Property));
        }
        else if (tag.Name == "localize")
        {
            ReplaceAll(result, tag.Text, Engine::Data::LocalizationManager::Instance().Get(tag.Property));
        }
        else if (tag.Name == "expression")
        {
            if (inValueExpression)
            {
                // The value template naming itself would never end: the tag stands for nothing.
                if (!warnedSelfReference)
                {
                    Platform::Debug::LogWarning("expression tag inside the value expression of stat " +
                                                _row.StatDataKey() + " is ignored");
                    warnedSelfReference = true;
                }
                ReplaceAll(result, tag.Text, {});
            }
            else
            {
                // Passing true limits the nesting to one level, as an expression tag met there is
                // dropped.
                result = ParseExpression(statValue, _row.ValueExpression, true);
            }
        }
        else
        {
            result.clear();
        }
    }
    return result;
}

std::string SkillStat::GetParsedValue(const std::string& statValue, const std::string& propName)
{
    using Parser = bool (*)(const std::string&, std::string&);
    static constexpr std::pair<const char*, Parser> kParsers[] = {
        {"", &TryDefault},
        {kVelocityToDistance, &TryVelocityToDistance},
        {kRadiusToDiameter, &TryRadiusToDiameter}};
    for (const auto& [name, parser] : kParsers)
    {
        std::string parsed;
        // When the named parser cannot read the value the loop runs on, no other name matches, and
        // the warning below serves both cases.
        if (propName == name && parser(statValue, parsed))
        {
            return parsed;
        }
    }
    Platform::Debug::LogWarning("can't find prop name of tag : " + propName);
    return {};
}

} // namespace Vantrel::UI
