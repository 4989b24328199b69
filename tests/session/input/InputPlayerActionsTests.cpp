/*
 * Checks the player's input actions against a fixed table and then drives them with simulated key
 * and button presses. Each fixture test has its own engine, and input queued on the input system
 * reaches the actions when the engine steps. The actions then call the registered handlers, whose
 * calls are recorded as text and compared after each press. The remaining tests cover handler
 * registration, separate instances, and definitions that are broken or disposed.
 */
#include "match/core/session/input/InputPlayerActions.h"
#include "platform/engine/Engine.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Engine
{
namespace
{

using Platform::GamepadButton;
using Platform::InputActionType;
using Platform::InputCallbackContext;
using Platform::KeyCode;

// Notes each call as "operation:phase".
class RecordingHandler : public IPlayerActions
{
public:
    std::vector<std::string> calls;

    void OnMove(const InputCallbackContext& c) override { Note("Move", c); }
    void OnJump(const InputCallbackContext& c) override { Note("Jump", c); }
    void OnItem(const InputCallbackContext& c) override { Note("Item", c); }
    void OnSkill1(const InputCallbackContext& c) override { Note("Skill1", c); }
    void OnDisconnect(const InputCallbackContext& c) override { Note("Disconnect", c); }
    void OnRestart(const InputCallbackContext& c) override { Note("Restart", c); }
    void OnSwitchDirection(const InputCallbackContext& c) override { Note("SwitchDirection", c); }
    void OnWire(const InputCallbackContext& c) override { Note("Wire", c); }
    void OnSlide(const InputCallbackContext& c) override { Note("Slide", c); }
    void OnPlayerReady(const InputCallbackContext& c) override { Note("PlayerReady", c); }

    // Hands over the calls and leaves the list empty, so each check sees only what came since the
    // last one.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }

private:
    // Anything that is neither started nor performed is written as canceled, so a press and
    // release of Space becomes "Jump:started", "Jump:performed", "Jump:canceled".
    void Note(const char* name, const InputCallbackContext& c)
    {
        calls.push_back(std::string(name) + ":" +
                        (c.started()     ? "started"
                         : c.performed() ? "performed"
                                         : "canceled"));
    }
};

class InputPlayerActionsTest : public ::testing::Test
{
protected:
    // Must stay before the input system reference, which is initialised from it in declaration
    // order.
    Platform::Engine engine;
    Platform::InputSystem& input = Platform::InputSystem::Of(engine);
    InputPlayerActions actions;
    RecordingHandler handler;

    void Step() { engine.Step(1.0f / 60.0f); }
};

// Compares the definition row by row, so a changed order fails as well as a changed value. An edit
// to the definition has to be repeated in these tables.
TEST_F(InputPlayerActionsTest, TheDefinitionHoldsTheTenActionsAndTwentyOneBindingsInOrder)
{
    struct ActionRow
    {
        const char* name;
        InputActionType type;
        const char* controlType;
        const char* interactions;
        bool initialCheck;
    };
    // Move alone is a value action with an initial state check. Disconnect and Restart carry the
    // Press interaction on the action itself, apart from the one on their bindings.
    const std::vector<ActionRow> expected = {
        {"Move", InputActionType::Value, "Vector2", "", true},
        {"Jump", InputActionType::Button, "Button", "", false},
        {"Item", InputActionType::Button, "Button", "", false},
        {"Skill1", InputActionType::Button, "Button", "", false},
        {"Disconnect", InputActionType::Button, "Button", "Press", false},
        {"Restart", InputActionType::Button, "Button", "Press", false},
        {"SwitchDirection", InputActionType::Button, "Button", "", false},
        {"Wire", InputActionType::Button, "Button", "", false},
        {"Slide", InputActionType::Button, "Button", "", false},
        {"PlayerReady", InputActionType::Button, "Button", "", false},
    };
    const auto all = actions.actions();
    // Has to stop the test on a mismatch, since the loop indexes both lists by the expected size.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(all[i]->name(), expected[i].name);
        EXPECT_EQ(all[i]->type(), expected[i].type);
        EXPECT_EQ(all[i]->expectedControlType(), expected[i].controlType);
        EXPECT_EQ(all[i]->interactions(), expected[i].interactions);
        EXPECT_EQ(all[i]->initialStateCheck(), expected[i].initialCheck);
    }
    struct BindingRow
    {
        const char* action;
        const char* name;
        const char* path;
    };
    // Position matters here. Row 5 is the head of the composite, rows 6 to 13 are its parts with
    // two keys per direction, and row 14 is the stick, which belongs to Move but not to the
    // composite. Inserting a row before these shifts the indices used in the loop below.
    const std::vector<BindingRow> bindings = {
        {"Disconnect", "", "<Keyboard>/escape"}, {"Disconnect", "", "<Gamepad>/select"},
        {"Skill1", "", "<Keyboard>/x"},          {"Skill1", "", "<Keyboard>/period"},
        {"Skill1", "", "<Gamepad>/buttonEast"},  {"Move", "WASD", "2DVector"},
        {"Move", "up", "<Keyboard>/w"},          {"Move", "up", "<Keyboard>/upArrow"},
        {"Move", "down", "<Keyboard>/s"},        {"Move", "down", "<Keyboard>/downArrow"},
        {"Move", "left", "<Keyboard>/a"},        {"Move", "left", "<Keyboard>/leftArrow"},
        {"Move", "right", "<Keyboard>/d"},       {"Move", "right", "<Keyboard>/rightArrow"},
        {"Move", "", "<Gamepad>/leftStick"},     {"Item", "", "<Keyboard>/z"},
        {"Item", "", "<Keyboard>/comma"},        {"Item", "", "<Gamepad>/buttonWest"},
        {"Jump", "", "<Keyboard>/space"},        {"Jump", "", "<Gamepad>/buttonSouth"},
        {"Restart", "", "<Keyboard>/r"},
    };
    const auto read = actions.bindings();
    ASSERT_EQ(read.size(), bindings.size());
    for (std::size_t i = 0; i < bindings.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(read[i].action, bindings[i].action);
        EXPECT_EQ(read[i].name, bindings[i].name);
        EXPECT_EQ(read[i].path, bindings[i].path);
        const bool composite = i == 5;
        const bool part = i >= 6 && i <= 13;
        EXPECT_EQ(read[i].isComposite, composite);
        EXPECT_EQ(read[i].isPartOfComposite, part);
        // The three conditions joined by "or" are tested together before the choice. Rows 5 to 14,
        // all of them Move's, therefore expect no interaction, and the other eleven expect Press.
        EXPECT_EQ(read[i].interactions, composite || part || i == 14 ? "" : "Press");
        // The composite's path names a kind of composite, not a device control, so it is excused
        // from having one.
        EXPECT_TRUE(composite || read[i].control.has_value()) << "every path is known";
    }
    EXPECT_TRUE(actions.controlSchemes().empty());
    // Compares addresses: the typed view and a lookup by name must lead to the same map object, or
    // enabling one would not affect the other.
    EXPECT_EQ(&actions.Player().Get(), actions.asset().FindActionMap("Player"));
}

// Presses one control at a time and expects exactly one action to answer with its three phases.
// Controls without a binding come last and must leave the log empty.
TEST_F(InputPlayerActionsTest, EveryKeyAndButtonReachesItsActionAndTheUnboundFourNeverFire)
{
    struct Case
    {
        KeyCode key;
        // When this is set the gamepad is used and the key is ignored, which is why those rows
        // give None as their key.
        std::optional<GamepadButton> pad;
        const char* action;
    };
    handler.calls.clear();
    actions.Player().AddCallbacks(&handler);
    actions.Enable();
    for (const Case& c : {
             Case{KeyCode::Space, std::nullopt, "Jump"},
             Case{KeyCode::None, GamepadButton::South, "Jump"},
             Case{KeyCode::Z, std::nullopt, "Item"},
             Case{KeyCode::Comma, std::nullopt, "Item"},
             Case{KeyCode::None, GamepadButton::West, "Item"},
             Case{KeyCode::X, std::nullopt, "Skill1"},
             Case{KeyCode::Period, std::nullopt, "Skill1"},
             Case{KeyCode::None, GamepadButton::East, "Skill1"},
             Case{KeyCode::Escape, std::nullopt, "Disconnect"},
             Case{KeyCode::None, GamepadButton::Select, "Disconnect"},
             Case{KeyCode::R, std::nullopt, "Restart"},
             Case{KeyCode::W, std::nullopt, "Move"},
             Case{KeyCode::LeftArrow, std::nullopt, "Move"},
         })
    {
        SCOPED_TRACE(c.action);
        c.pad ? input.PressGamepadButton(0, *c.pad) : input.PressKey(c.key);
        // Press and release are stepped separately, so that the action is seen held for a frame
        // before it is canceled.
        Step();
        c.pad ? input.ReleaseGamepadButton(0, *c.pad) : input.ReleaseKey(c.key);
        Step();
        const std::string name = c.action;
        // The whole list is compared, so a second action answering the same control would fail the
        // case. Taking the calls also empties the log for the next case.
        EXPECT_EQ(handler.Take(),
                  (std::vector<std::string>{name + ":started", name + ":performed", name + ":canceled"}));
    }
    // None of these keys, nor the buttons in the next loop, appears in the binding table, so a
    // call from any of them would mean an unexpected binding.
    for (KeyCode key : {KeyCode::Tab, KeyCode::LeftShift, KeyCode::Return, KeyCode::Q, KeyCode::E})
    {
        input.TapKey(key);
        Step();
        Step();
    }
    for (GamepadButton button : {GamepadButton::North, GamepadButton::Start, GamepadButton::LeftShoulder,
                                 GamepadButton::RightShoulder, GamepadButton::DpadUp})
    {
        input.PressGamepadButton(0, button);
        Step();
        input.ReleaseGamepadButton(0, button);
        Step();
    }
    EXPECT_TRUE(handler.Take().empty()) << "SwitchDirection, Wire, Slide and PlayerReady have no bindings";
}

TEST_F(InputPlayerActionsTest, WAndUpArrowTogetherGiveTheSameUpAsEither)
{
    actions.Enable();
    // Reads the action's current value directly. No handler is registered in this test, so
    // enabling is all that polling needs.
    auto move = [&] { return actions.Player().Move().ReadVector2(); };
    input.PressKey(KeyCode::W);
    Step();
    const Platform::Vector2 alone = move();
    // W is still held at this point. Both keys feed the same "up" part, and their inputs must not
    // add up to a length of 2: the value stays (0, 1).
    input.PressKey(KeyCode::UpArrow);
    Step();
    EXPECT_EQ(move(), alone);
    EXPECT_EQ(alone, Platform::Vector2(0.0f, 1.0f));
}

// Walks one handler through being added, added again, unregistered, removed and replaced. The
// steps build on each other, since each starts from the list the previous one left.
TEST_F(InputPlayerActionsTest, HandlerRegistrationFollowsItsRules)
{
    // A copy of the view still acts on the same actions object, as the checks below read the list
    // through `actions` itself.
    auto player = actions.Player();
    player.Enable();
    // One tap gives three notifications per called handler, so a count of 3 means called once each
    // and 6 would mean called twice.
    auto tapJump = [&]
    {
        input.TapKey(KeyCode::Space);
        Step();
        Step();
    };
    // A null handler is ignored and is not put on the list.
    player.AddCallbacks(nullptr);
    EXPECT_TRUE(actions.callbackInterfaces().empty());
    player.AddCallbacks(&handler);
    player.AddCallbacks(&handler);
    EXPECT_EQ(actions.callbackInterfaces().size(), 1u);
    tapJump();
    EXPECT_EQ(handler.Take().size(), 3u) << "registered twice, called once per notification";

    // Being listed and being called are separate: unregistering stops the calls but leaves the
    // entry, while removing also takes it off the list.
    player.UnregisterCallbacks(&handler);
    tapJump();
    EXPECT_TRUE(handler.Take().empty());
    EXPECT_EQ(actions.callbackInterfaces().size(), 1u) << "unregistering keeps it listed";

    player.RemoveCallbacks(&handler);
    EXPECT_TRUE(actions.callbackInterfaces().empty());
    // The handler is off the list by now, so this is a fresh registration and the calls resume.
    player.AddCallbacks(&handler);
    tapJump();
    EXPECT_EQ(handler.Take().size(), 3u);

    RecordingHandler other;
    // Setting replaces the whole list where adding would extend it, so the earlier handler goes
    // silent without being removed by name.
    player.SetCallbacks(&other);
    tapJump();
    EXPECT_TRUE(handler.Take().empty());
    EXPECT_EQ(other.Take().size(), 3u);
    EXPECT_EQ(actions.callbackInterfaces(), (std::vector<IPlayerActions*>{&other}));
    player.RemoveCallbacks(&handler);
    EXPECT_EQ(actions.callbackInterfaces().size(), 1u) << "removing an unlisted handler changes nothing";
}

// Both instances listen to the same input system, so the same key tap reaches whichever of them is
// enabled.
TEST_F(InputPlayerActionsTest, InstancesAreEnabledOnTheirOwn)
{
    InputPlayerActions second;
    RecordingHandler secondHandler;
    second.Player().AddCallbacks(&secondHandler);
    actions.Player().AddCallbacks(&handler);
    actions.Player().Enable();
    EXPECT_TRUE(actions.Player().enabled());
    EXPECT_FALSE(second.Player().enabled());
    input.TapKey(KeyCode::Z);
    Step();
    Step();
    EXPECT_EQ(handler.Take().size(), 3u);
    EXPECT_TRUE(secondHandler.Take().empty());
    // Disabling the whole object also switches off the map that was enabled through its Player
    // view.
    actions.Disable();
    second.Enable();
    input.TapKey(KeyCode::Z);
    Step();
    Step();
    EXPECT_TRUE(handler.Take().empty());
    EXPECT_EQ(secondHandler.Take().size(), 3u);
}

// Needs no engine, because the failures come from the constructor and from a disposed object and
// not from input.
TEST(InputPlayerActionsDefinitionTest, AMissingMapOrActionFailsLoudly)
{
    // The first definition lacks the Player map and the second has it with Move alone, so the
    // lookup of another action fails. Text that is not JSON at all gives a different exception
    // type.
    EXPECT_THROW(InputPlayerActions(R"({"maps": [{"name": "Other"}]})"), std::out_of_range);
    EXPECT_THROW(InputPlayerActions(R"({"maps": [{"name": "Player", "actions": [{"name": "Move"}]}]})"),
                 std::out_of_range);
    EXPECT_THROW(InputPlayerActions("not json"), std::invalid_argument);
    InputPlayerActions disposed;
    disposed.Dispose();
    // std::out_of_range and std::invalid_argument both derive from std::logic_error, so these two
    // checks would accept them as well.
    EXPECT_THROW(disposed.Player().Jump(), std::logic_error);
    EXPECT_THROW(disposed.Enable(), std::logic_error);
}

} // namespace
} // namespace Vantrel::Engine
