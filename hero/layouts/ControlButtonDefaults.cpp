/*
 * Holds the built-in button arrangement as a table of rows and turns it, on first use, into two
 * maps searched by string key. The keys come from VTInputManager::GetButtonKey, the same function
 * its callers use for lookups, so both sides agree on the format. A missing key yields an empty
 * optional, and the caller picks the fallback.
 */
#include "hero/layouts/ControlButtonDefaults.h"

#include "hero/layouts/VTInputManager.h"

#include <optional>

namespace Vantrel::Engine
{
namespace
{

using Type = VTInputManager::VTInputType;
using Button = VTInputManager::InGameButtons;
using Axis = VTInputManager::ButtonPositionAxis;

// One button in one layout. An empty x or y leaves that axis without an entry, while the scale is
// a plain float and so is stored for each row.
struct Row
{
    Type type;
    Button button;
    std::optional<float> x;
    std::optional<float> y;
    float scale;
};

// A pair of layout and button with no row, such as TOUCH with Jump or any layout with
// Skill2ButtonUI, has no default at all. VTInputManager then falls back to position 0 and scale 0,
// which shrinks the button to nothing, so a button meant to be seen needs a row here.
const Row kRows[] = {
    {Type::SIX_BUTTONS, Button::Jump, 100.0f, 420.0f, 1.0f},
    {Type::SIX_BUTTONS, Button::Slide, 100.0f, 200.0f, 1.0f},
    {Type::SIX_BUTTONS, Button::Wire, -100.0f, 200.0f, 1.0f},
    {Type::SIX_BUTTONS, Button::Skill1ButtonUI, -280.0f, 310.0f, 1.0f},
    {Type::SIX_BUTTONS, Button::ItemButtonUI, 280.0f, 310.0f, 1.0f},
    {Type::SIX_BUTTONS, Button::ParryButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::JOYSTICK_AUTORUN, Button::Jump, -152.0f, 152.0f, 1.0f},
    {Type::JOYSTICK_AUTORUN, Button::Wire, -360.0f, 360.0f, 1.0f},
    {Type::JOYSTICK_AUTORUN, Button::Skill1ButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::JOYSTICK_AUTORUN, Button::ItemButtonUI, -485.0f, 147.0f, 1.0f},
    {Type::JOYSTICK_AUTORUN, Button::ParryButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::JOYSTICK, Button::Jump, -100.0f, 160.0f, 1.0f},
    {Type::JOYSTICK, Button::Wire, -360.0f, 360.0f, 1.0f},
    {Type::JOYSTICK, Button::Skill1ButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::JOYSTICK, Button::ItemButtonUI, -382.0f, 159.0f, 1.0f},
    {Type::JOYSTICK, Button::ParryButtonUI, -420.0f, 98.0f, 1.0f},
    {Type::TOUCH, Button::Wire, -100.0f, 200.0f, 1.0f},
    {Type::TOUCH, Button::Skill1ButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::TOUCH, Button::ItemButtonUI, -280.0f, 310.0f, 1.0f},
    {Type::DIRECTION_BUTTONS, Button::Jump, -152.0f, 152.0f, 1.0f},
    {Type::DIRECTION_BUTTONS, Button::Wire, -360.0f, 360.0f, 1.0f},
    {Type::DIRECTION_BUTTONS, Button::Skill1ButtonUI, -100.0f, 420.0f, 1.0f},
    {Type::DIRECTION_BUTTONS, Button::ItemButtonUI, -490.0f, 128.0f, 1.0f},
    // A scale but no position: the parry button sits at the origin.
    {Type::DIRECTION_BUTTONS, Button::ParryButtonUI, std::nullopt, std::nullopt, 1.0f},
};

std::optional<float> Lookup(const std::map<std::string, float>& table, const std::string& key)
{
    const auto found = table.find(key);
    if (found == table.end())
    {
        return std::nullopt;
    }
    return found->second;
}

} // namespace

const ControlButtonDefaults& ControlButtonDefaults::Get()
{
    // Built on the first call and constant afterwards, so the returned reference stays valid for
    // later lookups.
    static const ControlButtonDefaults defaults;
    return defaults;
}

ControlButtonDefaults::ControlButtonDefaults()
{
    for (const Row& row : kRows)
    {
        if (row.x)
        {
            // The SIX_BUTTONS row for Jump, for example, stores 100 under "SIX_BUTTONSJumpX", 420
            // under "SIX_BUTTONSJumpY" and the scale 1 under "SIX_BUTTONSJump". A second row for
            // the same pair would overwrite these values.
            _positions[VTInputManager::GetButtonKey(row.type, row.button, Axis::X)] = *row.x;
        }
        if (row.y)
        {
            _positions[VTInputManager::GetButtonKey(row.type, row.button, Axis::Y)] = *row.y;
        }
        _scales[VTInputManager::GetButtonKey(row.type, row.button)] = row.scale;
    }
}

std::optional<float> ControlButtonDefaults::Position(const std::string& positionKey) const
{
    return Lookup(_positions, positionKey);
}

std::optional<float> ControlButtonDefaults::Scale(const std::string& scaleKey) const
{
    return Lookup(_scales, scaleKey);
}

} // namespace Vantrel::Engine
