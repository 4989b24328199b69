#pragma once

#include "editor/brush/BrushPatternList.h"
#include "level/UserBrush.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Engine::UserLevelEditor
{

// The theme's wire brush as the editor paints with it: one pattern list (neighbours west and east).
class UserWireBrush
{
public:
    explicit UserWireBrush(const UserBrush& brush) : _brush(&brush) {}

    BrushPatternList List() const { return {*_brush, "WiresByPatterns"}; }
    std::optional<std::int32_t> GetMatchedStyleIndex(std::int32_t pattern) const
    {
        return List().GetMatchedStyleIndex(pattern);
    }
    const UserBrush& Brush() const { return *_brush; }
    void Validate() const { List().Validate("WireBrush"); }

private:
    const UserBrush* _brush;
};

} // namespace Vantrel::Engine::UserLevelEditor
