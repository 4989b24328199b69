/*
 * Adds the bindings of LayoutKeyBindings to the player's action map and checks which actions read
 * as pressed while a key or gamepad button is held. The bindings go in once before the map is
 * enabled and once after, and both orders must work. A map that lacks the needed action must be
 * refused unchanged.
 */
#include "hero/layouts/LayoutKeyBindings.h"
#include "match/core/session/input/InputPlayerActions.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputActionMap.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::GamepadButton;
using Platform::KeyCode;

class LayoutKeyBindingsTest : public ::testing::Test
{
protected:
    Platform::Engine engine;
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    // Declared after the engine, so it is destroyed before it.
    InputPlayerActions actions;

    void Step() { engine.Step(1.0f / 60.0f); }

    // The actions pressed after the key or button goes down, each frame it is held, and after it comes up.
    std::vector<std::vector<std::string>> PressedWhileHolding(KeyCode key, std::optional<GamepadButton> pad)
    {
        // The result has four entries: three frames with the input held and one after its release.
        std::vector<std::vector<std::string>> frames;
        auto pressed = [&]
        {
            std::vector<std::string> names;
            for (Platform::InputAction* action : actions.actions())
            {
                if (action->IsPressed())
                {
                    names.push_back(action->name());
                }
            }
            return names;
        };
        // A given gamepad button takes the place of the key, which is then ignored; such cases
        // pass KeyCode::None.
        pad ? input.PressGamepadButton(0, *pad) : input.PressKey(key);
        for (int i = 0; i < 3; ++i)
        {
            Step();
            frames.push_back(pressed());
        }
        pad ? input.ReleaseGamepadButton(0, *pad) : input.ReleaseKey(key);
        Step();
        frames.push_back(pressed());
        return frames;
    }
};

TEST_F(LayoutKeyBindingsTest, TheWireIsHeldWithItsKeysOrTheNorthButtonAndNothingElseFollowsThem)
{
    // Counted before AddTo, because the actions come with bindings of their own that must remain
    // beside the added ones.
    const std::size_t defaults = actions.bindings().size();
    LayoutKeyBindings::AddTo(actions.Player().Get());
    EXPECT_EQ(actions.bindings().size(), defaults + LayoutKeyBindings::Bindings().size());
    actions.Enable();
    const struct
    {
        KeyCode key;
        std::optional<GamepadButton> pad;
    } cases[] = {
        {KeyCode::C, std::nullopt}, {KeyCode::Slash, std::nullopt}, {KeyCode::None, GamepadButton::North}};
    const std::vector<std::string> wire{"Wire"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.pad ? "the north button" : "key " + std::to_string(static_cast<int>(c.key)));
        // Whole lists are compared, so an extra action on the same key fails the test just as a
        // missing Wire does. The empty last entry shows that the press ends with the release.
        EXPECT_EQ(PressedWhileHolding(c.key, c.pad),
                  (std::vector<std::vector<std::string>>{wire, wire, wire, {}}));
    }
}

TEST_F(LayoutKeyBindingsTest, AnEnabledMapTakesThemAndStaysEnabled)
{
    actions.Enable();
    LayoutKeyBindings::AddTo(actions.Player().Get());
    EXPECT_TRUE(actions.Player().enabled());
    // The first held frame is enough to show that a binding added to a running map takes effect.
    EXPECT_EQ(PressedWhileHolding(KeyCode::C, std::nullopt).front(), std::vector<std::string>{"Wire"});
}

// The map does have an action, Jump, so it is refused for the missing Wire and not for being
// empty.
TEST_F(LayoutKeyBindingsTest, AMapWithoutTheWireActionIsRefusedWithNothingAdded)
{
    Platform::InputActionMap map("Menu", "");
    Platform::InputAction::Definition jump;
    jump.name = "Jump";
    map.AddAction(jump);
    EXPECT_THROW(LayoutKeyBindings::AddTo(map), std::invalid_argument);
    // The action has to be looked up before the first binding is added, or a refused map would be
    // left half filled.
    EXPECT_TRUE(map.bindings().empty());
}

} // namespace
} // namespace Vantrel::Engine
