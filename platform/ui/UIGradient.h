#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/FieldDeclaration.h"
#include "platform/engine/FieldEnumNames.h"
#include "platform/engine/math/Color.h"

namespace Vantrel::Platform
{

// A two-colour gradient over the graphic on its object (a bar's fill image): the graphic's colour is
// multiplied by a blend from Color1 to Color2, bottom to top (Vertical) or left to right (Horizontal), across
// the graphic's whole rectangle. While it is off the graphic draws plain.
class UIGradient final : public Cloneable<UIGradient>
{
public:
    enum class Direction
    {
        Vertical = 0,
        Horizontal = 1,
    };

    Color Color1 = Color::White();
    VANTREL_FIELD_NAMED(UIGradient, Color1, "color1");
    Color Color2 = Color::White();
    VANTREL_FIELD_NAMED(UIGradient, Color2, "color2");
    Direction Along = Direction::Vertical;
    VANTREL_FIELD_NAMED(UIGradient, Along, "direction");

    UIGradient() = default;
    UIGradient(const UIGradient& other) = default;

    // The blend at a point of the rectangle (s across, t up, both 0..1).
    Color ColorAt(float s, float t) const;
};

} // namespace Vantrel::Platform

VANTREL_ENUM_FIELD_NAMES(Vantrel::Platform::UIGradient::Direction,
                         {"Vertical", Vantrel::Platform::UIGradient::Direction::Vertical},
                         {"Horizontal", Vantrel::Platform::UIGradient::Direction::Horizontal});
