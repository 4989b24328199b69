#pragma once

#include <cstdint>

namespace Vantrel::UI
{

// What the bubble over a runner shows.
enum class EmojiType : std::int32_t
{
    Item = 0,
    HitAction = 1,
};

} // namespace Vantrel::UI
