#pragma once

namespace Vantrel::Engine::UserLevelEditor
{

class InteractionLevelPlacement;

// A link between two placements (a beam between two path blockers, a teleport pair), both owned by the
// interaction registry.
struct PlacementLink
{
    const InteractionLevelPlacement* Start = nullptr;
    const InteractionLevelPlacement* End = nullptr;

    bool operator==(const PlacementLink&) const = default;
};

} // namespace Vantrel::Engine::UserLevelEditor
