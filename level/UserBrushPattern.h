#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// One entry of a brush's pattern list: the neighbours it asks for (bits of the brush's pattern kind) and the
// index of the style it paints in the brush's style list.
struct UserBrushPattern
{
    std::int32_t Pattern = 0;
    std::int32_t ID = 0;

    bool operator==(const UserBrushPattern&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
