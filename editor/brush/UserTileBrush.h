#pragma once

#include "editor/brush/BrushPatternList.h"
#include "level/TileBlockType.h"
#include "level/UserBrush.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The theme's tile brush as the editor paints with it: one pattern list per tile shape (blocks, left and
// right ramps, left and right eaves).
class UserTileBrush
{
public:
    explicit UserTileBrush(const UserBrush& brush) : _brush(&brush) {}

    BrushPatternList ListFor(TileBlockType type) const;
    std::optional<std::int32_t> GetMatchedStyleIndex(TileBlockType type, std::int32_t pattern) const
    {
        return ListFor(type).GetMatchedStyleIndex(pattern);
    }
    const UserBrush& Brush() const { return *_brush; }
    // Throws std::invalid_argument naming the entry (see BrushPatternList::Validate) for each of the five
    // lists.
    void Validate() const;

private:
    const UserBrush* _brush;
};

} // namespace Vantrel::Engine::UserLevelEditor
