#pragma once

#include "level/UserBrushPattern.h"
#include "level/UserBrushStyle.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A brush of a theme (tiles, wires or climbs): its styles in the order level files number them, and the
// pattern lists by which the editor picks a cell's style from its neighbours, by list name
// ("TilesByPatterns", "LeftRampsByPatterns", "WiresByPatterns", "LeftClimbsByPatterns", ...). A built level
// names its styles by index and needs no pattern list.
class UserBrush
{
public:
    std::vector<UserBrushStyle> UserBrushStyles;
    std::map<std::string, std::vector<UserBrushPattern>> PatternLists;

    // The style at list index `styleId`. Throws std::out_of_range naming the brush and the id for an index
    // outside the list (a level file's id is outside input).
    const UserBrushStyle& GetBrushStyleByID(std::int32_t styleId, const std::string& brushName) const;
};

} // namespace Vantrel::Engine::UserLevelEditor
