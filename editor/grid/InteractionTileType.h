#pragma once

#include <cstdint>

namespace Vantrel::Engine::UserLevelEditor
{

// Whether a placed level object and the tiles under it displace each other.
enum class InteractionTileType : std::int32_t
{
    Ignore = 0,
    Remove = 1,
};

} // namespace Vantrel::Engine::UserLevelEditor
