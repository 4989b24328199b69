/*
 * Asks an object for one known component after another and formats the flags or values of the
 * first one it finds. The order of the checks therefore decides what an object carrying two of
 * these components reports, and a new kind needs its own block before the final empty return.
 */
#include "app/race/LevelObjectStateText.h"

#include "levelobjects/blocks/BlinkingBlock.h"
#include "levelobjects/blocks/TouchDropBlock.h"
#include "levelobjects/laser/LaserEffect.h"
#include "levelobjects/switch/VTSwitchObject.h"
#include "levelobjects/windmill/Windmill.h"
#include "platform/engine/GameObject.h"

#include <cstdio>

namespace Vantrel::App
{

namespace
{

const char* Flag(bool on)
{
    // Returns string literals, which live as long as the program, so several results can be used
    // in one snprintf call.
    return on ? "1" : "0";
}

} // namespace

std::string LevelObjectStateText::Of(const Platform::GameObject& object)
{
    // One buffer serves every branch. Each return copies it into the returned string, so nothing
    // points to it afterwards.
    char text[128];
    if (const auto* laser = object.GetComponent<Engine::LevelObjects::LaserEffect>())
    {
        const Platform::Vector3 aim = laser->Aim();
        std::snprintf(text, sizeof text, "laser %d aim %.3f,%.3f speed %.3f",
                      static_cast<int>(laser->Status()), static_cast<double>(aim.x),
                      static_cast<double>(aim.y), static_cast<double>(laser->RotateSpeed()));
        return text;
    }
    if (const auto* block = object.GetComponent<Engine::BlinkingBlock>())
    {
        std::snprintf(text, sizeof text, "blink enabled %s on %s blinking %s", Flag(block->IsBlockEnabled()),
                      Flag(block->IsBlockOn()), Flag(block->IsBlockBlinking()));
        return text;
    }
    if (const auto* block = object.GetComponent<Engine::TouchDropBlock>())
    {
        // The stage is printed as the number of its enum value, so reordering that enum changes
        // the text.
        std::snprintf(text, sizeof text, "drop %d whole %s", static_cast<int>(block->State()),
                      Flag(block->IsWhole()));
        return text;
    }
    if (const auto* toggle = object.GetComponent<Engine::LevelObjects::VTSwitchObject>())
    {
        std::snprintf(text, sizeof text, "switch enabled %s on %s", Flag(toggle->IsEnabled()),
                      Flag(toggle->IsOn()));
        return text;
    }
    if (const auto* windmill = object.GetComponent<Engine::LevelObjects::Windmill>())
    {
        std::snprintf(text, sizeof text, "windmill enabled %s launching %s", Flag(windmill->IsEnabled()),
                      Flag(windmill->IsLaunching()));
        return text;
    }
    // Describe takes the empty string as "no state" and then adds no trailing space.
    return {};
}

} // namespace Vantrel::App
