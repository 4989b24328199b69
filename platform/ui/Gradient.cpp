/*
 * Keeps colour keys sorted by time, which lets Evaluate stop at the first key not earlier than the
 * asked time and blend from the one before it.
 */
#include "platform/ui/Gradient.h"

#include <algorithm>
#include <cstddef>

namespace Vantrel::Platform
{

Gradient::Gradient(std::vector<Key> keys)
{
    SetKeys(std::move(keys));
}

void Gradient::SetKeys(std::vector<Key> keys)
{
    // Stable, so keys sharing a time keep their given order and form a hard step: with green then
    // blue at 0.5, time 0.5 gives green and later times blend from blue.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    _keys = std::move(keys);
}

Color Gradient::Evaluate(float time) const
{
    if (_keys.empty())
    {
        return Color::White();
    }
    if (time <= _keys.front().time)
    {
        return _keys.front().color;
    }
    for (std::size_t i = 1; i < _keys.size(); ++i)
    {
        const Key& to = _keys[i];
        if (time <= to.time)
        {
            const Key& from = _keys[i - 1];
            const float span = to.time - from.time;
            const float t = span > 0.0f ? (time - from.time) / span : 1.0f;
            return Color(from.color.r + (to.color.r - from.color.r) * t,
                         from.color.g + (to.color.g - from.color.g) * t,
                         from.color.b + (to.color.b - from.color.b) * t,
                         from.color.a + (to.color.a - from.color.a) * t);
        }
    }
    return _keys.back().color;
}

} // namespace Vantrel::Platform
