/*
 * Resolves a cell's neighbour bits to a style index of the brush. GetMatchedStyleIndex looks the
 * named list up on each call, lets GetMatchedPattern pick the winning pattern value, then searches
 * the same list for that value to reach the style. The object holds only a pointer to the brush
 * and a list name, so the brush must outlive it and changes to its lists show up at the next call.
 */
#include "editor/brush/BrushPatternList.h"

#include <bit>
#include <stdexcept>
#include <utility>

namespace Vantrel::Engine::UserLevelEditor
{

namespace
{

std::span<const UserBrushPattern> ListOf(const UserBrush& brush, const std::string& name)
{
    // A missing list reads as an empty one, so a lookup ends in no style instead of an error.
    auto found = brush.PatternLists.find(name);
    if (found == brush.PatternLists.end())
    {
        return {};
    }
    return found->second;
}

} // namespace

BrushPatternList::BrushPatternList(const UserBrush& brush, std::string listName)
    : _brush(&brush), _listName(std::move(listName))
{
}

std::int32_t BrushPatternList::GetMatchedPattern(std::span<const UserBrushPattern> list, std::int32_t pattern)
{
    int best = 0;
    std::int32_t result = 0;
    const auto cell = static_cast<std::uint32_t>(pattern);
    for (const UserBrushPattern& entry : list)
    {
        const auto wanted = static_cast<std::uint32_t>(entry.Pattern);
        // An entry fits when each bit it asks for is set in the cell; extra neighbours do not rule
        // it out. Cell 273 (256 + 16 + 1) fits an entry of 17 but not one of 20, whose bit 4 is
        // absent.
        if ((wanted & ~cell) != 0)
        {
            continue;
        }
        const int score = std::popcount(wanted);
        // An entry of pattern 0 scores 0 and never passes this test; it wins through the initial
        // result of 0.
        if (score > best)
        {
            best = score;
            result = entry.Pattern;
        }
    }
    return result;
}

std::optional<std::int32_t> BrushPatternList::GetMatchedStyleIndex(std::int32_t pattern) const
{
    const std::span<const UserBrushPattern> list = ListOf(*_brush, _listName);
    const std::int32_t winner = GetMatchedPattern(list, pattern);
    for (const UserBrushPattern& entry : list)
    {
        if (entry.Pattern == winner)
        {
            // The first entry with the value decides alone: a bad index ends the search even if a
            // later duplicate has a usable one.
            if (entry.ID < 0 || static_cast<std::size_t>(entry.ID) >= _brush->UserBrushStyles.size())
            {
                return std::nullopt;
            }
            return entry.ID;
        }
    }
    return std::nullopt;
}

void BrushPatternList::Validate(const std::string& brushName) const
{
    const std::string where = brushName + "." + _listName;
    // Tested apart because ListOf would hide the absence behind an empty list, which would then be
    // reported as lacking the empty pattern.
    if (!_brush->PatternLists.contains(_listName))
    {
        throw std::invalid_argument("theme: " + where + ": the pattern list is missing");
    }
    const std::span<const UserBrushPattern> list = ListOf(*_brush, _listName);
    bool hasEmpty = false;
    for (std::size_t i = 0; i < list.size(); ++i)
    {
        const std::size_t styles = _brush->UserBrushStyles.size();
        if (list[i].ID < 0 || static_cast<std::size_t>(list[i].ID) >= styles)
        {
            throw std::invalid_argument("theme: " + where + "[" + std::to_string(i) + "]: style " +
                                        std::to_string(list[i].ID) + " is not one of the brush's " +
                                        std::to_string(styles) + " styles");
        }
        hasEmpty = hasEmpty || list[i].Pattern == 0;
    }
    if (!hasEmpty)
    {
        throw std::invalid_argument("theme: " + where +
                                    ": no entry of the empty pattern, so a cell without "
                                    "matching neighbours would have no piece");
    }
}

} // namespace Vantrel::Engine::UserLevelEditor
