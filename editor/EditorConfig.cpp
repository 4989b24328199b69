/*
 * Parses configuration texts on demand, accepting a text only if it is a number from start to end.
 */
#include "editor/EditorConfig.h"

#include <charconv>

namespace Vantrel::Engine::UserLevelEditor
{

std::optional<std::int32_t> EditorConfig::Integer(const std::string& key) const
{
    auto found = _values.find(key);
    if (found == _values.end())
    {
        return std::nullopt;
    }
    const std::string& text = found->second;
    std::int32_t value = 0;
    const char* begin = text.data();
    // std::from_chars accepts a minus sign but no plus, so "+12" is read from the 1.
    if (!text.empty() && *begin == '+')
    {
        ++begin;
    }
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    // "12px" stops at the p and is refused; so are "", "+" and "3000000000", which exceeds
    // int32_t.
    if (error != std::errc{} || end != text.data() + text.size() || begin == text.data() + text.size())
    {
        return std::nullopt;
    }
    return value;
}

} // namespace Vantrel::Engine::UserLevelEditor
