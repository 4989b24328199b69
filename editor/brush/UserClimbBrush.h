#pragma once

#include "editor/brush/BrushPatternList.h"
#include "level/ClimbDirection.h"
#include "level/UserBrush.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The theme's climb brush as the editor paints with it: a pattern list per wall side (neighbours above and
// below); a climb of no side has no list and no style.
class UserClimbBrush
{
public:
    explicit UserClimbBrush(const UserBrush& brush) : _brush(&brush) {}

    std::optional<BrushPatternList> ListFor(ClimbDirection direction) const
    {
        switch (direction)
        {
        case ClimbDirection::Left:
            return BrushPatternList(*_brush, "LeftClimbsByPatterns");
        case ClimbDirection::Right:
            return BrushPatternList(*_brush, "RightClimbsByPatterns");
        default:
            return std::nullopt;
        }
    }
    std::optional<std::int32_t> GetMatchedStyleIndex(ClimbDirection direction, std::int32_t pattern) const
    {
        const auto list = ListFor(direction);
        return list ? list->GetMatchedStyleIndex(pattern) : std::nullopt;
    }
    const UserBrush& Brush() const { return *_brush; }
    void Validate() const
    {
        ListFor(ClimbDirection::Left)->Validate("ClimbBrush");
        ListFor(ClimbDirection::Right)->Validate("ClimbBrush");
    }

private:
    const UserBrush* _brush;
};

} // namespace Vantrel::Engine::UserLevelEditor
