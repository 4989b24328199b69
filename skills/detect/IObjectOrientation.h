#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Engine
{

// A character's orientation ability as target detection reads it: the direction its model faces.
class IObjectOrientation
{
public:
    virtual ~IObjectOrientation() = default;

    virtual Platform::Vector3 ModelDirection() const = 0;
};

} // namespace Vantrel::Engine
