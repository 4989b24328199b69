/*
 * Turns a style index into a reference into the brush's list, refusing an index outside it.
 */
#include "level/UserBrush.h"

#include <stdexcept>

namespace Vantrel::Engine::UserLevelEditor
{

const UserBrushStyle& UserBrush::GetBrushStyleByID(std::int32_t styleId, const std::string& brushName) const
{
    // With three styles, 0 to 2 pass while -1 and 3 throw; an empty list refuses every id.
    if (styleId < 0 || static_cast<std::size_t>(styleId) >= UserBrushStyles.size())
    {
        throw std::out_of_range(brushName + " style " + std::to_string(styleId) +
                                " is not one of the theme's " + std::to_string(UserBrushStyles.size()) +
                                " styles");
    }
    return UserBrushStyles[static_cast<std::size_t>(styleId)];
}

} // namespace Vantrel::Engine::UserLevelEditor
