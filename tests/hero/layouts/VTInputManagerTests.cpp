/*
 * Exercises the layout manager by setting a layout, calling one manager method and reading back
 * button rectangles, stored preferences and the visibility of the sets. Layout buttons come in two
 * copies, one in game and one on the configuration screen, and the third argument of ButtonIn
 * picks the second. Placing writes both copies, while saving reads the configuration copy. The
 * layout in use is the manager's CurrentInputType; a refresh overwrites it from the user data, so
 * tests set whichever of the two the called method reads. The expected defaults hold only while no
 * earlier preferences are stored.
 */
#include "hero/IInputManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/hero/layouts/LayoutTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::PlayerPrefs;
using Platform::Vector2;
using Axis = VTInputManager::ButtonPositionAxis;

// A key is the layout name, the button name and, for a position, the axis letter: JOYSTICK, Jump
// and X give "JOYSTICKJumpX". Saved positions are found again under these strings, so renaming a
// layout or a button cuts players off from what they saved.
TEST(VTInputManagerKeys, KeysJoinTheNamesWithoutSeparator)
{
    struct Case
    {
        Type type;
        Button button;
        // Without an axis the two-argument overload is called; its key holds the button's scale,
        // as the save test shows with "TOUCHWire".
        std::optional<Axis> axis;
        const char* key;
    };
    const Case cases[] = {
        {Type::SIX_BUTTONS, Button::Jump, Axis::X, "SIX_BUTTONSJumpX"},
        {Type::JOYSTICK, Button::ItemButtonUI, Axis::Y, "JOYSTICKItemButtonUIY"},
        {Type::TOUCH, Button::Wire, std::nullopt, "TOUCHWire"},
        {Type::JOYSTICK_AUTORUN, Button::Skill2ButtonUI, Axis::X, "JOYSTICK_AUTORUNSkill2ButtonUIX"},
        {Type::DIRECTION_BUTTONS, Button::ParryButtonUI, std::nullopt, "DIRECTION_BUTTONSParryButtonUI"},
    };
    for (const Case& c : cases)
    {
        const std::string key = c.axis ? VTInputManager::GetButtonKey(c.type, c.button, *c.axis)
                                       : VTInputManager::GetButtonKey(c.type, c.button);
        EXPECT_EQ(key, c.key);
    }
}

// The kinds overlap: JOYSTICK_AUTORUN is both a joystick layout and an auto-running one, and
// JOYSTICK is the one layout here that does not run by itself.
TEST_F(LayoutTest, TheManagerAnswersTheRunnerAndTellsTheLayoutKinds)
{
    EXPECT_EQ(IInputManager::Instance(), manager);
    EXPECT_EQ(manager->CurrentInputType, Type::JOYSTICK);
    struct Case
    {
        Type type;
        bool autoRuns, joystick, touch;
    };
    const Case cases[] = {
        {Type::SIX_BUTTONS, true, false, false},       {Type::JOYSTICK_AUTORUN, true, true, false},
        {Type::JOYSTICK, false, true, false},          {Type::TOUCH, true, false, true},
        {Type::DIRECTION_BUTTONS, true, false, false},
    };
    for (const Case& c : cases)
    {
        // Assigning the field is enough to change the three answers; no refresh is needed in
        // between.
        manager->CurrentInputType = c.type;
        EXPECT_EQ(manager->IsAutoRunning(), c.autoRuns) << VTInputManager::Name(c.type);
        EXPECT_EQ(manager->IsJoystick(), c.joystick) << VTInputManager::Name(c.type);
        EXPECT_EQ(manager->IsTouch(), c.touch) << VTInputManager::Name(c.type);
    }
    // The loop has left the field at DIRECTION_BUTTONS, yet the static fetch answers
    // JOYSTICK_AUTORUN, so it does not read the field.
    EXPECT_EQ(VTInputManager::FetchInputType(), Type::JOYSTICK_AUTORUN);
    EXPECT_EQ(VTInputManager::GetBindingKey("Jump", VTInputManager::VTInputControllerType::KeyBoard), "");
}

// With nothing saved, a refresh takes position and scale from the default table. A button without
// an entry for the layout goes to the origin with scale 0 and so disappears, which is how a layout
// drops a button it does not use.
TEST_F(LayoutTest, ARefreshOnAFreshInstallationTakesTheDefaultTable)
{
    struct Case
    {
        Type type;
        Button button;
        Vector2 position;
        float scale;
    };
    const Case cases[] = {
        {Type::SIX_BUTTONS, Button::Jump, {100, 420}, 1},
        {Type::SIX_BUTTONS, Button::Skill2ButtonUI, {0, 0}, 0},
        {Type::JOYSTICK_AUTORUN, Button::ItemButtonUI, {-485, 147}, 1},
        {Type::JOYSTICK_AUTORUN, Button::Slide, {0, 0}, 0},
        {Type::JOYSTICK, Button::ParryButtonUI, {-420, 98}, 1},
        {Type::TOUCH, Button::Jump, {0, 0}, 0},
        {Type::TOUCH, Button::ItemButtonUI, {-280, 310}, 1},
        {Type::DIRECTION_BUTTONS, Button::ItemButtonUI, {-490, 128}, 1},
        // A scale but no position: the origin with scale 1.
        {Type::DIRECTION_BUTTONS, Button::ParryButtonUI, {0, 0}, 1},
    };
    for (const Case& c : cases)
    {
        // The user data holds the layout as a plain integer. RefreshInput reads it there and sets
        // CurrentInputType itself, which is why the test leaves the field alone.
        userData.inputType = static_cast<int>(c.type);
        // Moved away first, so that the rows expecting the origin prove a write; a button left
        // untouched at {0, 0} would pass as well.
        ButtonIn(c.type, c.button).SetAnchoredPosition({7, 7});
        manager->RefreshInput();
        EXPECT_EQ(manager->CurrentInputType, c.type);
        // First the in-game copy, then the configuration copy: one refresh has to place both.
        for (bool config : {false, true})
        {
            const Platform::RectTransform& rect = ButtonIn(c.type, c.button, config);
            EXPECT_EQ(rect.AnchoredPosition(), c.position) << VTInputManager::GetButtonKey(c.type, c.button);
            EXPECT_EQ(rect.LocalScale(), Platform::Vector3(c.scale, c.scale, c.scale))
                << VTInputManager::GetButtonKey(c.type, c.button);
        }
    }
    EXPECT_FLOAT_EQ(VTInputManager::FetchButtonSizeScale(), 1.0f);
}

// The two axes are read from separate keys. The saved scale 2.5 is ignored and the button gets the
// table's 1, so a stored scale does not come back through a refresh.
TEST_F(LayoutTest, ARefreshTakesSavedPositionsButTheTableScales)
{
    PlayerPrefs::SetFloat("JOYSTICKJumpX", -50.0f);
    PlayerPrefs::SetFloat("JOYSTICKJumpY", 75.0f);
    PlayerPrefs::SetFloat("JOYSTICKJump", 2.5f);
    userData.inputType = static_cast<int>(Type::JOYSTICK);
    manager->RefreshInput();
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump).AnchoredPosition(), Vector2(-50, 75));
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump, true).AnchoredPosition(), Vector2(-50, 75));
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump).LocalScale(), Platform::Vector3(1, 1, 1));
    // Other layouts keep their buttons where they were: the refresh places the current layout only.
    EXPECT_EQ(ButtonIn(Type::SIX_BUTTONS, Button::Jump).AnchoredPosition(), Vector2(0, 0));
}

// A stored value counts only if it is a finite float. Even the integer 12 is not converted to
// 12.0: the position stays at the table's (-100, 200) and the size scale at 1.
TEST_F(LayoutTest, APreferenceOfTheWrongKindOrUnreadableFallsBackToTheDefault)
{
    struct Case
    {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*write)(const std::string& key);
    };
    const Case cases[] = {
        {"text", [](const std::string& key) { PlayerPrefs::SetString(key, "far left"); }},
        {"integer", [](const std::string& key) { PlayerPrefs::SetInt(key, 12); }},
        {"not a number",
         [](const std::string& key) { PlayerPrefs::SetFloat(key, std::numeric_limits<float>::quiet_NaN()); }},
        {"infinite",
         [](const std::string& key) { PlayerPrefs::SetFloat(key, std::numeric_limits<float>::infinity()); }},
    };
    // FetchButtonPosition takes just the button; the layout part of the key comes from this field,
    // so it must match the SIX_BUTTONS prefix written in the loop.
    manager->CurrentInputType = Type::SIX_BUTTONS;
    for (const Case& c : cases)
    {
        c.write("SIX_BUTTONSWireX");
        c.write("SIX_BUTTONSWireY");
        c.write("ButtonSizeScale");
        EXPECT_EQ(manager->FetchButtonPosition(Button::Wire), Vector2(-100, 200)) << c.name;
        EXPECT_FLOAT_EQ(VTInputManager::FetchButtonSizeScale(), 1.0f) << c.name;
    }
}

// Save copies the configuration screen's positions and scales into preferences. ResetInput puts
// the table values back on both copies but leaves the preferences alone, so a later refresh of the
// same layout still takes the saved position until Save runs again.
TEST_F(LayoutTest, SaveWritesTheConfigurationCopyAndResetWritesNothing)
{
    manager->CurrentInputType = Type::TOUCH;
    manager->ButtonSizeScale = 1.5f;
    ButtonIn(Type::TOUCH, Button::Wire, true).SetAnchoredPosition({-30, 60});
    // The button's own scale, stored under "TOUCHWire", is independent of the overall
    // ButtonSizeScale set above: 0.8 and 1.5 are saved side by side, neither multiplied into the
    // other.
    ButtonIn(Type::TOUCH, Button::Wire, true).SetLocalScale({0.8f, 0.8f, 0.8f});
    ButtonIn(Type::TOUCH, Button::Wire).SetAnchoredPosition({999, 999}); // the in-game copy is not read
    manager->Save();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TOUCHWireX", 0), -30.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TOUCHWireY", 0), 60.0f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TOUCHWire", 0), 0.8f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("ButtonSizeScale", 0), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetInt("InputType", -1), static_cast<int>(Type::TOUCH));
    // This button was not edited, so Save writes the layout's buttons whether or not they were
    // changed.
    EXPECT_TRUE(PlayerPrefs::HasKey("TOUCHSkill2ButtonUIX"));

    manager->ResetInput();
    // The in-game copy returns from (999, 999) and the configuration copy from (-30, 60) to the
    // same table position.
    EXPECT_EQ(ButtonIn(Type::TOUCH, Button::Wire).AnchoredPosition(), Vector2(-100, 200));
    EXPECT_EQ(ButtonIn(Type::TOUCH, Button::Wire, true).AnchoredPosition(), Vector2(-100, 200));
    EXPECT_EQ(ButtonIn(Type::TOUCH, Button::Wire, true).LocalScale(), Platform::Vector3(1, 1, 1));
    EXPECT_EQ(ButtonIn(Type::TOUCH, Button::Jump).LocalScale(), Platform::Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("TOUCHWireX", 0), -30.0f);

    // "InputType" is written but the layout comes back from the game options.
    userData.inputType = static_cast<int>(Type::SIX_BUTTONS);
    manager->RefreshInput();
    EXPECT_EQ(manager->CurrentInputType, Type::SIX_BUTTONS);
}

// SetInputType stores the layout in the user data, saves once and shows the matching set in both
// places. Placing buttons is left to a refresh or a reset.
TEST_F(LayoutTest, SwitchingShowsOneSetSavesTheOptionAndMovesNoButton)
{
    ButtonIn(Type::TOUCH, Button::Wire).SetAnchoredPosition({5, 6});
    // Relies on the layout values running from 0 without gaps and on both set arrays being indexed
    // by them.
    for (int t = 0; t < VTInputManager::kInputTypeCount; ++t)
    {
        const auto type = static_cast<Type>(t);
        const int savesBefore = userData.saves;
        manager->SetInputType(type);
        EXPECT_EQ(userData.inputType, t);
        EXPECT_EQ(userData.saves, savesBefore + 1);
        for (int other = 0; other < VTInputManager::kInputTypeCount; ++other)
        {
            EXPECT_EQ(inGameSets[other]->ActiveSelf(), other == t) << t << " " << other;
            EXPECT_EQ(configSets[other]->ActiveSelf(), other == t) << t << " " << other;
        }
    }
    // The moved button keeps (5, 6) although the loop also switched to TOUCH itself.
    EXPECT_EQ(ButtonIn(Type::TOUCH, Button::Wire).AnchoredPosition(), Vector2(5, 6));
    EXPECT_TRUE(errors.empty());

    manager->HideInput();
    for (Platform::GameObject* set : inGameSets)
    {
        EXPECT_FALSE(set->ActiveSelf());
    }
    // Counted over the whole test: the switches and the hide together bring the joystick to
    // neutral once and reset it once, even though the layout in use by then has no joystick.
    EXPECT_EQ(joystick->neutrals, 1);
    EXPECT_EQ(joystick->resets, 1);
    // Hiding does not forget the layout, so showing brings back the last one set,
    // DIRECTION_BUTTONS.
    manager->ShowInput();
    EXPECT_TRUE(inGameSets[static_cast<int>(Type::DIRECTION_BUTTONS)]->ActiveSelf());
}

// The event needs both an auth manager instance and a signed-in user. There is no check for a real
// change, so two calls with the same layout send two events.
TEST_F(LayoutTest, TheInputTypeEventGoesOutOnlyWhenSignedIn)
{
    struct Case
    {
        const char* name;
        bool hasAuth;
        bool signedIn;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"no sign-in manager", false, false, {}},
        {"signed out", true, false, {}},
        // The layout in use set again still reports.
        {"signed in", true, true, {"TOUCH", "TOUCH"}},
    };
    for (const Case& c : cases)
    {
        // Emptied per case, so that an expected list covers just the two calls below.
        analytics->Clear();
        auth.signedIn = c.signedIn;
        // The instance outlives a loop pass, so it is set again for each case; null means there is
        // no sign-in manager at all.
        IAuthManager::SetInstance(c.hasAuth ? &auth : nullptr);
        manager->SetInputType(Type::TOUCH);
        manager->SetInputType(Type::TOUCH);
        EXPECT_EQ(InputTypeEvents(), c.expected) << c.name;
    }
}

// A missing in-game set costs one error message naming the layout and does not end the switch: the
// remaining sets are still shown or hidden, and so is the configuration set of the same layout.
TEST_F(LayoutTest, AMissingInGameSetIsReportedAndTheOthersStillSwitch)
{
    // Detached, not destroyed: sets are looked up below their parent, so one moved out of it
    // counts as missing while the object itself lives on.
    inGameSets[static_cast<int>(Type::JOYSTICK)]->transform().SetParent(nullptr);
    manager->SetInputType(Type::TOUCH);
    EXPECT_EQ(errors, std::vector<std::string>{"Input UI for JOYSTICK is not found"});
    EXPECT_TRUE(inGameSets[static_cast<int>(Type::TOUCH)]->ActiveSelf());
    EXPECT_FALSE(inGameSets[static_cast<int>(Type::SIX_BUTTONS)]->ActiveSelf());
    EXPECT_FALSE(configSets[static_cast<int>(Type::JOYSTICK)]->ActiveSelf());
    EXPECT_EQ(manager->GetJoystick(), nullptr);
    // Placing and hiding skip the missing set; the configuration copies are still placed.
    manager->CurrentInputType = Type::JOYSTICK;
    EXPECT_NO_THROW(manager->ResetInput());
    EXPECT_NO_THROW(manager->HideInput());
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump, true).AnchoredPosition(), Vector2(-100, 160));
}

// Save takes button values from the configuration copies, so without the screen no button keys are
// written; the layout itself does not depend on it and is still stored. Unlike a missing in-game
// set, a missing configuration set is a normal state and logs nothing.
TEST_F(LayoutTest, WithoutAConfigurationScreenNothingIsSavedAndNothingReported)
{
    Platform::Object::Destroy(configScreen);
    manager->SetInputType(Type::JOYSTICK);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(manager->GetInputUIConfigSet(Type::JOYSTICK), nullptr);
    manager->ResetInput();
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump).AnchoredPosition(), Vector2(-100, 160));
    manager->Save();
    EXPECT_FALSE(PlayerPrefs::HasKey("JOYSTICKJumpX"));
    EXPECT_FALSE(PlayerPrefs::HasKey("JOYSTICKJump"));
    EXPECT_TRUE(PlayerPrefs::HasKey("InputType"));
}

// The lookup must include inactive objects: HideInput turns the in-game sets off, and a search
// limited to active ones would then return null.
TEST_F(LayoutTest, TheControlsAreFoundInTheirSets)
{
    EXPECT_EQ(manager->GetJoystick(), joystick);
    EXPECT_EQ(manager->GetAutorunJoystick(), fourWay);
    EXPECT_EQ(manager->GetDirectionButton(), direction);
    // Found also while the set is hidden.
    manager->HideInput();
    EXPECT_EQ(manager->GetJoystick(), joystick);
    EXPECT_EQ(manager->GetInputUIConfigSet(Type::TOUCH), configSets[static_cast<int>(Type::TOUCH)]);
}

// SetButtonPosition moves both copies and tells a joystick on the button to recentre, since its
// centre would otherwise stay at the old place. An exception from that joystick is swallowed and
// must not undo or cut short the move.
TEST_F(LayoutTest, MovingAButtonRecentresItsJoystickAndIgnoresItsFailure)
{
    manager->CurrentInputType = Type::JOYSTICK;
    // Only the in-game copy gets the component, so one move is expected to count one recentring.
    auto& stick = ButtonIn(Type::JOYSTICK, Button::Jump).gameObject().AddComponent<FakeButtonJoystick>();
    manager->SetButtonPosition(Button::Jump, {10, 20});
    EXPECT_EQ(stick.recentred, 1);
    stick.throws = true;
    EXPECT_NO_THROW(manager->SetButtonPosition(Button::Jump, {30, 40}));
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump).AnchoredPosition(), Vector2(30, 40));
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump, true).AnchoredPosition(), Vector2(30, 40));
    manager->SetButtonScale(Button::Jump, 0.5f);
    EXPECT_EQ(ButtonIn(Type::JOYSTICK, Button::Jump, true).LocalScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
}

} // namespace
} // namespace Vantrel::Engine::Testing
