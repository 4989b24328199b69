/*
 * Writes a JSON value recursively into one string, choosing between a spread and a one-line form
 * for each value by its kind and content.
 */
#include "tools/level/TextLayout.h"

#include <algorithm>

namespace Vantrel::Tools
{
namespace
{

// An empty list is not flat; it falls through to the plain dump in Append and prints as [].
bool IsFlat(const TextJson& value)
{
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(),
                       [](const TextJson& element) { return element.is_number() || element.is_null(); });
}

void Append(std::string& out, const TextJson& value, std::size_t depth)
{
    // Members of a value at depth 1 start after 4 spaces, and its closing bracket after 2.
    const std::string indent(2 * (depth + 1), ' ');
    const std::string closing(2 * depth, ' ');
    if (value.is_object() && !value.empty())
    {
        out += "{\n";
        bool first = true;
        for (const auto& [key, member] : value.items())
        {
            out += first ? "" : ",\n";
            first = false;
            // Dumping the key as a JSON string adds its quotes and any escapes it needs.
            out += indent + TextJson(key).dump() + ": ";
            Append(out, member, depth + 1);
        }
        out += "\n" + closing + "}";
    }
    else if (IsFlat(value))
    {
        out += "[";
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            out += (i ? ", " : "") + value[i].dump();
        }
        out += "]";
    }
    else if (value.is_array() && !value.empty())
    {
        out += "[\n";
        for (std::size_t i = 0; i < value.size(); ++i)
        {
            out += (i ? ",\n" : "") + indent;
            Append(out, value[i], depth + 1);
        }
        out += "\n" + closing + "]";
    }
    else
    {
        out += value.dump();
    }
}

} // namespace

std::string TextLayout::Print(const TextJson& value)
{
    std::string out;
    Append(out, value, 0);
    return out + "\n";
}

} // namespace Vantrel::Tools
