#pragma once

#include "level/UserBrushStyle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Engine::UserLevelEditor
{

// A brush of a theme (tiles, wires or climbs): its styles in the order level files number them.
class UserBrush
{
public:
    std::vector<UserBrushStyle> UserBrushStyles;

    // The style at list index `styleId`. Throws std::out_of_range naming the brush and the id for an index
    // outside the list (a level file's id is outside input).
    const UserBrushStyle& GetBrushStyleByID(std::int32_t styleId, const std::string& brushName) const;
};

} // namespace Vantrel::Engine::UserLevelEditor
