#pragma once

#include "platform/engine/math/Vector3.h"

namespace Vantrel::Core::Extensions
{

class VectorExtensions
{
public:
    VectorExtensions() = delete;

    // v with its z set to 0.
    static Platform::Vector3 XY(const Platform::Vector3& v) { return {v.x, v.y, 0.0f}; }
};

} // namespace Vantrel::Core::Extensions
