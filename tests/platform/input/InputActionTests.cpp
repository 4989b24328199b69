/*
 * Runs input actions from end to end: a JSON definition becomes an asset of maps, actions and
 * bindings, key and gamepad events go into the engine's InputSystem, and the actions show the
 * outcome. Events take effect when the engine steps, so the tests press or release, step, and then
 * read. Enable and Disable act at once and may notify without a step. The recorder checks which
 * notifications came and in what order, while the read methods check the state after a step.
 */
#include "platform/engine/Engine.h"
#include "platform/input/InputActionAsset.h"
#include "platform/input/InputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

// The first test finds bindings by position, so their order matters: 0 is the 2DVector composite,
// 1 to 5 are its parts, 6 is the stick, 7 is space and 8 is the south button. Adding or moving a
// row shifts these numbers. Spare has no binding, and another test relies on that.
constexpr const char* kDefinition = R"({
  "name": "TestActions",
  "maps": [ { "name": "Walk", "id": "map-1",
    "actions": [
      { "name": "Steer", "id": "a-steer", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true },
      { "name": "Hop", "id": "a-hop", "type": "Button", "expectedControlType": "Button" },
      { "name": "Spare", "id": "a-spare", "type": "Button" }
    ],
    "bindings": [
      { "name": "Arrows", "path": "2DVector", "action": "Steer", "isComposite": true },
      { "name": "up", "path": "<Keyboard>/w", "action": "Steer", "isPartOfComposite": true },
      { "name": "up", "path": "<Keyboard>/upArrow", "action": "Steer", "isPartOfComposite": true },
      { "name": "down", "path": "<Keyboard>/s", "action": "Steer", "isPartOfComposite": true },
      { "name": "left", "path": "<Keyboard>/a", "action": "Steer", "isPartOfComposite": true },
      { "name": "right", "path": "<Keyboard>/d", "action": "Steer", "isPartOfComposite": true },
      { "path": "<Gamepad>/leftStick", "action": "Steer", "groups": "Pad" },
      { "path": "<Keyboard>/space", "interactions": "Press", "action": "Hop", "groups": "Keys;Desk" },
      { "path": "<Gamepad>/buttonSouth", "interactions": "Press", "action": "Hop", "groups": "Pad" }
    ] } ]
})";

// Records every notification of an action as "name:phase".
struct Recorder
{
    std::vector<std::string> seen;

    void Watch(InputAction& action)
    {
        // The phase serves as an index, so these names must keep the numeric order of
        // InputActionPhase.
        const char* names[] = {"disabled", "waiting", "started", "performed", "canceled"};
        // The names are captured by value because the handler runs after Watch has returned. It
        // also holds this, so the recorder must stay alive as long as the action can notify it.
        auto note = [this, names](const InputCallbackContext& c)
        { seen.push_back(c.action->name() + ":" + names[static_cast<int>(c.phase)]); };
        // One handler serves all three events, so a single list shows their order across events
        // and watched actions.
        action.started.Subscribe(note);
        action.performed.Subscribe(note);
        action.canceled.Subscribe(note);
    }
    // Empties the list as it returns it, so each check covers only what came since the last Take.
    std::vector<std::string> Take() { return std::exchange(seen, {}); }
};

class InputActionTest : public ::testing::Test
{
protected:
    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    std::unique_ptr<InputActionAsset> asset = InputActionAsset::FromJson(kDefinition);
    // Passing true makes a failed lookup throw instead of giving null, so the result can be
    // dereferenced. Both references point into asset and must not be used after a test resets it.
    InputAction& steer = *asset->FindAction("Walk/Steer", true);
    InputAction& hop = *asset->FindAction("Hop", true);
    Recorder recorder;

    void Step() { engine.Step(1.0f / 60.0f); }
};

TEST_F(InputActionTest, TheDefinitionReadsBackInOrder)
{
    ASSERT_EQ(asset->actionMaps().size(), 1u);
    const InputActionMap& map = *asset->actionMaps()[0];
    EXPECT_EQ(map.name(), "Walk");
    std::vector<std::string> names;
    for (InputAction* action : asset->actions())
    {
        names.push_back(action->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Steer", "Hop", "Spare"}));
    const std::vector<InputBinding> bindings = asset->bindings();
    ASSERT_EQ(bindings.size(), 9u);
    EXPECT_TRUE(bindings[0].isComposite);
    EXPECT_EQ(bindings[2].path, "<Keyboard>/upArrow");
    EXPECT_TRUE(bindings[5].isPartOfComposite);
    EXPECT_EQ(bindings[7].interactions, "Press");
    EXPECT_EQ(steer.type(), InputActionType::Value);
    EXPECT_TRUE(steer.initialStateCheck());
    // The definition says nothing about this for Hop, so the default is false.
    EXPECT_FALSE(hop.initialStateCheck());
    // 0 is the composite and 6 the stick; the parts at 1 to 5 name Steer too but are not listed.
    EXPECT_EQ(steer.bindingIndices(), (std::vector<std::size_t>{0, 6})) << "parts feed their composite";
    // An id works in place of a name, and the fixture also finds Hop without naming its map.
    EXPECT_EQ(asset->FindAction("a-hop"), &hop);
    EXPECT_EQ(asset->FindAction("Nope"), nullptr);
    EXPECT_THROW(asset->FindAction("Walk/Nope", true), std::out_of_range);
    InputAction* found = nullptr;
    // Binding 7 has the groups "Keys;Desk", so naming one group of the list is enough. The second
    // argument receives the action that owns the binding.
    EXPECT_EQ(asset->FindBinding("Desk", found), 7);
    EXPECT_EQ(found, &hop);
    EXPECT_EQ(asset->FindBinding("Nobody", found), -1);
    EXPECT_TRUE(asset->Contains(hop));
}

TEST(InputActionDefinitionTest, AFaultyDefinitionIsRefusedWithItsFault)
{
    struct Case
    {
        const char* json;
        const char* fault;
    };
    // Each case carries a single fault. The second text is only a piece of the expected message,
    // so the wording around it may change.
    for (const Case& c : {
             Case{"{", "not valid JSON"},
             Case{"[]", "not an object"},
             Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Axis"}]}]})", "unknown type"},
             Case{R"({"maps": [{"name": "M", "bindings": [{"path": "<Keyboard>/a", "action": "B"}]}]})",
                  "unknown action"},
             Case{R"({"maps": [{"name": "M", "actions": [{"name": "A"}, {"name": "A"}]}]})", "two actions"},
             Case{R"({"maps": [{"name": "M", "actions": [{"name": "A", "initialStateCheck": "yes"}]}]})",
                  "not true or false"},
             Case{R"({"maps": [{"name": "M", "actions": [{"name": "A"}],
                   "bindings": [{"name": "up", "path": "<Keyboard>/w", "action": "A", "isPartOfComposite": true}]}]})",
                  "follows no composite"},
             Case{R"({"maps": [{"actions": []}]})", "no name"},
         })
    {
        SCOPED_TRACE(c.json);
        try
        {
            InputActionAsset::FromJson(c.json);
            // Reached only if FromJson did not throw. It marks the case as failed and lets the
            // loop go on to the rest.
            ADD_FAILURE() << "accepted";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

TEST_F(InputActionTest, TheCompositeGivesOneDirectionPerPart)
{
    struct Case
    {
        std::vector<KeyCode> keys;
        Vector2 expected;
    };
    asset->Enable();
    // Two keys of the same part do not add up, opposite keys cancel out, and a diagonal is scaled
    // to length one: (1, 1) / sqrt(2) gives about 0.7071 on each axis.
    for (const Case& c : {
             Case{{KeyCode::W}, Vector2(0.0f, 1.0f)},
             Case{{KeyCode::UpArrow}, Vector2(0.0f, 1.0f)},
             Case{{KeyCode::W, KeyCode::UpArrow}, Vector2(0.0f, 1.0f)},
             Case{{KeyCode::W, KeyCode::S}, Vector2()},
             Case{{KeyCode::A}, Vector2(-1.0f, 0.0f)},
             Case{{KeyCode::W, KeyCode::D}, Vector2(0.70710677f, 0.70710677f)},
         })
    {
        SCOPED_TRACE(testing::PrintToString(c.expected.x) + "," + testing::PrintToString(c.expected.y));
        for (KeyCode key : c.keys)
        {
            input.PressKey(key);
        }
        Step();
        EXPECT_NEAR(steer.ReadVector2().x, c.expected.x, 1e-6f);
        EXPECT_NEAR(steer.ReadVector2().y, c.expected.y, 1e-6f);
        // Returns the action to zero before the next case; a key left down would count in it as
        // well.
        for (KeyCode key : c.keys)
        {
            input.ReleaseKey(key);
        }
        Step();
        EXPECT_EQ(steer.ReadVector2(), Vector2());
    }
}

TEST_F(InputActionTest, NotificationsFollowPressMoveAndRelease)
{
    recorder.Watch(steer);
    recorder.Watch(hop);
    asset->Enable();
    input.PressKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(hop.WasPressedThisFrame());
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Hop:started", "Hop:performed"}));
    Step();
    // The press belongs to one frame, while IsPressed lasts until the release.
    EXPECT_FALSE(hop.WasPressedThisFrame());
    EXPECT_TRUE(hop.IsPressed());
    EXPECT_TRUE(recorder.Take().empty()) << "a held button reports nothing more";
    // A release and a press fall into one step. The notifications follow the order of the actions,
    // Steer before Hop, and not the order in which the events were sent.
    input.ReleaseKey(KeyCode::Space);
    input.PressKey(KeyCode::D);
    Step();
    EXPECT_EQ(recorder.Take(),
              (std::vector<std::string>{"Steer:started", "Steer:performed", "Hop:canceled"}));
    // D is still down, so Steer goes from right to diagonal. It has already started and only
    // reports performed.
    input.PressKey(KeyCode::W);
    Step();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Steer:performed"}))
        << "a value reports each change";
    // Back at zero, the value ends with canceled alone, without a performed for the zero.
    input.ReleaseKey(KeyCode::W);
    input.ReleaseKey(KeyCode::D);
    Step();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Steer:canceled"}));
    // Waiting means enabled but idle, unlike the Disabled phase that follows Disable.
    EXPECT_EQ(steer.phase(), InputActionPhase::Waiting);
}

TEST_F(InputActionTest, OnlyAValueWithTheInitialCheckReportsControlsHeldAtEnable)
{
    recorder.Watch(steer);
    recorder.Watch(hop);
    input.PressKey(KeyCode::D);
    input.PressKey(KeyCode::Space);
    // Lets the system take in both keys while the asset is still disabled.
    Step();
    asset->Enable();
    // Taken with no step after Enable, so Steer reported from within that call. Hop has no initial
    // check and stays silent.
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Steer:started", "Steer:performed"}));
    EXPECT_EQ(steer.ReadVector2(), Vector2(1.0f, 0.0f));
    Step();
    EXPECT_FALSE(hop.IsPressed()) << "the held button waits for its release";
    // The held key must go up and down again, each in its own step, before Hop counts it as a
    // press.
    input.ReleaseKey(KeyCode::Space);
    Step();
    input.PressKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(hop.IsPressed());
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Hop:started", "Hop:performed"}));
}

TEST_F(InputActionTest, ActionsReportNothingUntilEnabledAndCancelWhenDisabled)
{
    recorder.Watch(hop);
    input.PressKey(KeyCode::Space);
    Step();
    EXPECT_FALSE(hop.enabled());
    EXPECT_FALSE(hop.IsPressed());
    EXPECT_TRUE(recorder.Take().empty());
    // Released before Enable, so the press that follows is a fresh one.
    input.ReleaseKey(KeyCode::Space);
    Step();
    asset->Enable();
    input.PressKey(KeyCode::Space);
    Step();
    // Disabling cancels an action in progress at once, even though the key is still down; its
    // later release then reports nothing.
    asset->Disable();
    EXPECT_EQ(recorder.Take(), (std::vector<std::string>{"Hop:started", "Hop:performed", "Hop:canceled"}));
    EXPECT_EQ(hop.phase(), InputActionPhase::Disabled);
    input.ReleaseKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(recorder.Take().empty());
}

TEST_F(InputActionTest, EachCopyOfTheDefinitionIsEnabledOnItsOwn)
{
    // Reading the same text twice gives separate actions with equal names, driven by the same
    // InputSystem.
    std::unique_ptr<InputActionAsset> other = InputActionAsset::FromJson(kDefinition);
    InputAction& otherHop = *other->FindAction("Walk/Hop", true);
    recorder.Watch(otherHop);
    asset->Enable();
    input.PressKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(hop.IsPressed());
    EXPECT_FALSE(other->enabled());
    EXPECT_FALSE(otherHop.IsPressed());
    EXPECT_TRUE(recorder.Take().empty());
    other->Enable();
    // The first asset goes while it is enabled and Space is down. From here on steer and hop refer
    // to destroyed actions and must not be used.
    asset.reset();
    // Space was already down when the copy was enabled, so it needs a release before a new press
    // counts.
    input.ReleaseKey(KeyCode::Space);
    Step();
    input.PressKey(KeyCode::Space);
    Step();
    EXPECT_TRUE(otherHop.IsPressed()) << "the copy works on after the first is gone";
}

TEST_F(InputActionTest, GamepadStickAndButtonsDriveTheActionsOutsideTheDeadZone)
{
    asset->Enable();
    // The bindings name no pad number, so pad 3 drives the actions here just as pad 0 does in
    // other tests. A tilt of 0.1 lies inside the dead zone and reads as exactly zero.
    input.MoveGamepadAxis(3, GamepadAxis::LeftX, 0.1f);
    Step();
    EXPECT_EQ(steer.ReadVector2(), Vector2()) << "drift at rest";
    // The tilt (-0.6, 0.8) has length one, since 0.36 + 0.64 = 1, and comes through unchanged.
    input.MoveGamepadAxis(3, GamepadAxis::LeftX, -0.6f);
    input.MoveGamepadAxis(3, GamepadAxis::LeftY, 0.8f);
    input.PressGamepadButton(3, GamepadButton::South);
    Step();
    EXPECT_NEAR(steer.ReadVector2().x, -0.6f, 1e-6f);
    EXPECT_NEAR(steer.ReadVector2().y, 0.8f, 1e-6f);
    EXPECT_TRUE(hop.IsPressed());
    // No release was sent for the button or the stick; removing the pad has to bring both back to
    // rest.
    input.RemoveGamepad(3);
    Step();
    EXPECT_FALSE(hop.IsPressed()) << "a removed pad releases its buttons";
    EXPECT_EQ(steer.ReadVector2(), Vector2());
}

TEST_F(InputActionTest, DevicesAndTheBindingMaskChooseTheBindingsThatCount)
{
    struct Case
    {
        // An empty optional sets no limit. A filled one lets only matching bindings count: devices
        // by where the control lives, the mask by the binding's groups, so "Keys" leaves space and
        // "Pad" leaves the south button.
        std::optional<std::vector<InputControl::Device>> devices;
        std::optional<std::string> mask;
        bool space;
        bool pad;
    };
    using D = InputControl::Device;
    asset->Enable();
    for (const Case& c : {
             Case{std::nullopt, std::nullopt, true, true},
             Case{std::vector<D>{D::Keyboard}, std::nullopt, true, false},
             Case{std::vector<D>{D::Gamepad}, std::nullopt, false, true},
             Case{std::nullopt, std::string("Keys"), true, false},
             Case{std::nullopt, std::string("Pad"), false, true},
         })
    {
        // Both limits are set for each row, which replaces those of the row before while the asset
        // stays enabled.
        asset->setDevices(c.devices);
        asset->setBindingMask(c.mask);
        input.PressKey(KeyCode::Space);
        Step();
        EXPECT_EQ(hop.IsPressed(), c.space);
        // Space must be up before the pad is tried, or Hop could still be pressed through it.
        input.ReleaseKey(KeyCode::Space);
        Step();
        input.PressGamepadButton(0, GamepadButton::South);
        Step();
        EXPECT_EQ(hop.IsPressed(), c.pad);
        input.ReleaseGamepadButton(0, GamepadButton::South);
        Step();
    }
}

TEST_F(InputActionTest, AnActionWithoutBindingsNeverFires)
{
    InputAction& spare = *asset->FindAction("Spare", true);
    recorder.Watch(spare);
    asset->Enable();
    // Mixes controls that other actions use, Space and W, with ones that no binding names, Escape
    // and the East button.
    for (KeyCode key : {KeyCode::Space, KeyCode::W, KeyCode::Escape})
    {
        input.PressKey(key);
    }
    input.PressGamepadButton(0, GamepadButton::East);
    Step();
    EXPECT_TRUE(recorder.Take().empty());
    EXPECT_FALSE(spare.IsPressed());
}

TEST_F(InputActionTest, ASubscriberMayUnsubscribeWhileNotified)
{
    int first = 0;
    int second = 0;
    // Captured by reference, because the first handler is subscribed before this id is known; it
    // reads the value only when it runs.
    InputActionEvent::Id secondId = 0;
    const InputActionEvent::Id firstId = hop.started.Subscribe(
        [&](const InputCallbackContext&)
        {
            ++first;
            // Removes a later handler during the very notification that was about to reach it.
            hop.started.Unsubscribe(secondId);
        });
    secondId = hop.started.Subscribe([&](const InputCallbackContext&) { ++second; });
    asset->Enable();
    // A tap handled in a single step is still enough to raise started once.
    input.TapKey(KeyCode::Space);
    Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "removed before its turn";
    hop.started.Unsubscribe(firstId);
    // Zero shows that the removal made during the notification took effect in the list as well,
    // and did not just skip one call.
    EXPECT_EQ(hop.started.Count(), 0u);
}

} // namespace
} // namespace Vantrel::Platform
