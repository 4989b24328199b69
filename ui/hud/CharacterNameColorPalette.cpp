/*
 * Picks a colour by wrapping the index into the list, in a wide integer type so that adding the
 * count cannot overflow.
 */
#include "ui/hud/CharacterNameColorPalette.h"

namespace Vantrel::UI
{

Platform::Color CharacterNameColorPalette::operator[](int index) const
{
    if (_colors.empty())
    {
        return Platform::Color::White();
    }
    const auto count = static_cast<long long>(_colors.size());
    // A C++ remainder keeps the dividend's sign, hence the added count: with four colours, -1
    // gives -1, then 3, and stays 3.
    const long long wrapped = ((static_cast<long long>(index) % count) + count) % count;
    return _colors[static_cast<std::size_t>(wrapped)];
}

} // namespace Vantrel::UI
