#pragma once

#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/math/Color.h"

#include <utility>
#include <vector>

namespace Vantrel::UI
{

// The colours of runner names and runner markers, authored as data. Any index picks a colour: it wraps
// around the list both ways (with four colours 5 gives colour 1 and -1 the last one). An empty palette
// gives white.
class CharacterNameColorPalette final : public Platform::Cloneable<CharacterNameColorPalette>
{
public:
    CharacterNameColorPalette() = default;
    CharacterNameColorPalette(const CharacterNameColorPalette& other) = default;

    Platform::Color operator[](int index) const;
    std::size_t Count() const { return _colors.size(); }
    void SetColors(std::vector<Platform::Color> colors) { _colors = std::move(colors); }

private:
    std::vector<Platform::Color> _colors;
    VANTREL_SETTER_FIELD(CharacterNameColorPalette, "colors", SetColors);
};

} // namespace Vantrel::UI
