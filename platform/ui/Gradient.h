#pragma once

#include "platform/engine/math/Color.h"

#include <vector>

namespace Vantrel::Platform
{

// A colour ramp over 0..1: colour keys at times, blended linearly between neighbours and held before the
// first and after the last key. Without keys it evaluates to white.
class Gradient
{
public:
    struct Key
    {
        Color color;
        float time = 0.0f;
    };

    Gradient() = default;
    // Keys in any order; they are kept sorted by time.
    explicit Gradient(std::vector<Key> keys);

    const std::vector<Key>& Keys() const { return _keys; }
    void SetKeys(std::vector<Key> keys);

    Color Evaluate(float time) const;

private:
    std::vector<Key> _keys;
};

} // namespace Vantrel::Platform
