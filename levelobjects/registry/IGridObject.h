#pragma once

#include "platform/engine/math/Vector2Int.h"

namespace Vantrel::Engine::LevelObjects
{

// A level object's footprint in cells (before its record is applied), by which the builder centres it.
class IGridObject
{
public:
    virtual ~IGridObject() = default;
    virtual Platform::Vector2Int Grid() const = 0;
};

} // namespace Vantrel::Engine::LevelObjects
