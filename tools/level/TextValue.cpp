/*
 * Turns the single values of a level file into JSON and back through overloads of Print and Read.
 * Larger values are built from smaller ones: a list of grids goes through the single grid, and a
 * grid's two numbers through the whole-number form, with the path growing at each level so a
 * message can name the exact cell. A Read either stores a checked value or ends in Fail, which
 * throws, so callers need no result to test. No state is kept between calls.
 */
#include "tools/level/TextValue.h"

#include "platform/serial/NrbfLimits.h"
#include "tools/level/LevelTextError.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Vantrel::Tools
{

using Engine::UserLevelEditor::Grid;
using Engine::UserLevelEditor::GridArray;
using Engine::UserLevelEditor::UserLevelDataFlag;

// An empty path stands for the root value, which has no name of its own, so the message then
// starts with "the text: ". Code after a call to this never runs.
void TextValue::Fail(const std::string& path, const std::string& what)
{
    throw LevelTextError((path.empty() ? std::string("the text") : path) + ": " + what);
}

// The root's empty path gives the bare member name, without a leading dot; "TileSaves[3]" and
// "TileType" give "TileSaves[3].TileType".
std::string TextValue::Join(const std::string& path, std::string_view member)
{
    return path.empty() ? std::string(member) : path + "." + std::string(member);
}

std::string TextValue::At(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

// Only unknown names are refused here. A member that is absent passes, so a caller that needs one
// has to check for it.
void TextValue::RequireMembers(const TextJson& value, const std::string& path,
                               const std::vector<std::string_view>& allowed)
{
    if (!value.is_object())
    {
        Fail(path, "expected an object");
    }
    for (const auto& [key, member] : value.items())
    {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
        {
            Fail(Join(path, key), "unknown member");
        }
    }
}

TextJson TextValue::Print(float value)
{
    // JSON has no numbers for NaN and the infinities, so they become the words that the float Read
    // takes back.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

TextJson TextValue::Print(const std::optional<std::string>& value)
{
    return value ? TextJson(*value) : TextJson(nullptr);
}

TextJson TextValue::Print(const Grid& value)
{
    return TextJson::array({value.X, value.Y});
}

TextJson TextValue::Print(const std::optional<Grid>& value)
{
    return value ? Print(*value) : TextJson(nullptr);
}

TextJson TextValue::Print(const std::optional<GridArray>& value)
{
    if (!value)
        return nullptr;
    TextJson list = TextJson::array();
    for (const auto& grid : *value)
    {
        list.push_back(Print(grid));
    }
    return list;
}

TextJson TextValue::Print(UserLevelDataFlag value)
{
    // The whole value is compared, not its bits: a combination without its own name is written as
    // one number, never as a list of flags.
    for (const auto& [candidate, name] : TextEnumNames<UserLevelDataFlag>::Values)
    {
        if (candidate == value)
            return name;
    }
    return static_cast<std::int32_t>(value);
}

void TextValue::Read(const TextJson& value, const std::string& path, std::int32_t& out)
{
    if (!value.is_number_integer())
    {
        Fail(path, "expected a whole number");
    }
    // Unsigned numbers are compared as unsigned, because one above the signed 64-bit range would
    // turn negative in the other branch and could slip through. Both limits are inclusive:
    // 2147483647 passes and 2147483648 fails.
    if (value.is_number_unsigned() ? value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                   : (value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min() ||
                                      value.get<std::int64_t>() > std::numeric_limits<std::int32_t>::max()))
    {
        Fail(path, "number out of range (a whole number of 32 bits)");
    }
    out = static_cast<std::int32_t>(value.get<std::int64_t>());
}

void TextValue::Read(const TextJson& value, const std::string& path, float& out)
{
    if (value.is_string())
    {
        const std::string text = value.get<std::string>();
        if (text == "NaN")
            out = std::numeric_limits<float>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<float>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<float>::infinity();
        else
            Fail(path, "expected a number");
        return;
    }
    if (value.is_number_integer())
    {
        const auto whole = value.get<std::int64_t>();
        out = static_cast<float>(whole);
        // Whole numbers must survive the conversion unchanged. 16777217 becomes 16777216 as a
        // float, so it is refused instead of being quietly altered; fractions such as 0.1 are
        // simply rounded to the nearest float.
        if (static_cast<double>(out) != static_cast<double>(whole))
        {
            Fail(path, std::to_string(whole) + " has no exact single-precision value");
        }
        return;
    }
    // The test is made after narrowing to float: 1e39 is finite as a double but not as a float, so
    // it is refused.
    if (!value.is_number_float() || !std::isfinite(value.get<float>()))
    {
        Fail(path, "expected a number");
    }
    out = value.get<float>();
}

void TextValue::Read(const TextJson& value, const std::string& path, bool& out)
{
    if (!value.is_boolean())
    {
        Fail(path, "expected true or false");
    }
    out = value.get<bool>();
}

void TextValue::Read(const TextJson& value, const std::string& path, std::optional<std::string>& out)
{
    if (value.is_null())
    {
        out = std::nullopt;
        return;
    }
    if (!value.is_string())
    {
        Fail(path, "expected a text or null");
    }
    std::string text = value.get<std::string>();
    const std::size_t limit = Platform::Serial::NrbfLimits{}.MaxStringBytes;
    // The limit counts bytes, not characters, and a text of exactly that size is still accepted.
    if (text.size() > limit)
    {
        Fail(path, "a text of " + std::to_string(text.size()) + " bytes is longer than the " +
                       std::to_string(limit) + " a level file may hold");
    }
    out = std::move(text);
}

void TextValue::Read(const TextJson& value, const std::string& path, Grid& out)
{
    if (!value.is_array() || value.size() != 2)
    {
        Fail(path, "expected a grid [x, y]");
    }
    Read(value[0], At(path, 0), out.X);
    Read(value[1], At(path, 1), out.Y);
}

void TextValue::Read(const TextJson& value, const std::string& path, std::optional<Grid>& out)
{
    if (value.is_null())
    {
        out = std::nullopt;
        return;
    }
    if (!value.is_array() || value.size() != 2)
    {
        Fail(path, "expected a grid [x, y] or null");
    }
    // Read into a local first, so that a fault in the second number leaves out as it was.
    Grid grid;
    Read(value, path, grid);
    out = grid;
}

void TextValue::Read(const TextJson& value, const std::string& path, std::optional<GridArray>& out)
{
    if (value.is_null())
    {
        out = std::nullopt;
        return;
    }
    if (!value.is_array())
    {
        Fail(path, "expected a list of grids or null");
    }
    GridArray grids;
    for (std::size_t i = 0; i < value.size(); ++i)
    {
        // Each cell is read straight into its new element. The list reaches out only after the
        // last cell has passed, and an empty list stays distinct from null.
        Read(value[i], At(path, i), grids.emplace_back());
    }
    out = std::move(grids);
}

void TextValue::Read(const TextJson& value, const std::string& path, UserLevelDataFlag& out)
{
    if (value.is_number_integer())
    {
        // Any 32-bit number is accepted here, since a combination of flags may have no name. The
        // enum template would refuse a number that is not in its table.
        std::int32_t number = 0;
        Read(value, path, number);
        out = static_cast<UserLevelDataFlag>(number);
        return;
    }
    // The explicit template argument selects the enum template. Without it this same overload
    // would be chosen again and call itself without end.
    Read<UserLevelDataFlag>(value, path, out);
}

} // namespace Vantrel::Tools
