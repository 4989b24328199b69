#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Platform
{
class Component;
}

namespace Vantrel::Engine::Item
{

// Whether a thrown item's trigger volume, moved to a place, would lie in ground: a box overlap of the
// effect's box collider (its centre and half its size) or else a sphere overlap of its sphere collider, on
// the layer "Ground", unturned. Without either collider nothing is ground.
class ItemGroundProbe
{
public:
    ItemGroundProbe() = delete;

    static bool IsGroundOnPosition(const Platform::Component& effect, const Platform::Vector3& position);
};

} // namespace Vantrel::Engine::Item
