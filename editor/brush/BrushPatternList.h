#pragma once

#include "level/UserBrush.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace Vantrel::Engine::UserLevelEditor
{

// Matching a cell's neighbour pattern against one pattern list of a brush: the entry asking for the most
// neighbours that are all there wins, the earlier entry on a tie, the empty pattern when nothing else fits;
// its style is that of the first entry carrying the same pattern.
class BrushPatternList
{
public:
    BrushPatternList(const UserBrush& brush, std::string listName);

    // The winning pattern value (0 when no entry asks for neighbours that are all there).
    static std::int32_t GetMatchedPattern(std::span<const UserBrushPattern> list, std::int32_t pattern);
    // The style index for the cell pattern, or nothing when no entry carries the winning pattern or its
    // style index is outside the brush.
    std::optional<std::int32_t> GetMatchedStyleIndex(std::int32_t pattern) const;

    // Throws std::invalid_argument naming the brush, the list and the entry when the list is missing, has no
    // entry of the empty pattern or names a style outside the brush.
    void Validate(const std::string& brushName) const;

    const std::string& Name() const { return _listName; }

private:
    const UserBrush* _brush;
    std::string _listName;
};

} // namespace Vantrel::Engine::UserLevelEditor
