#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// A wire cell of the editor: the index of its style in the theme's wire brush.
struct WireObjectInfo
{
    std::int32_t ID = 0;

    bool operator==(const WireObjectInfo&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
