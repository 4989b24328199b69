#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine
{

class InteractionRail;

// The rails a rider can be handed to at the end of a pass.
class IRailNetwork
{
public:
    virtual ~IRailNetwork() = default;
    // The rail that starts at the cell, or null.
    virtual const InteractionRail* RailStartingAt(const Platform::Vector2Int& cell) const = 0;
    // The rail that ends at the cell, or null.
    virtual const InteractionRail* RailEndingAt(const Platform::Vector2Int& cell) const = 0;
};

} // namespace Vantrel::Engine
