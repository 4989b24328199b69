// The on-screen button holds its key on the current engine's input system from its press to its release; a
// disabled or destroyed button lets go of a held key, a button given another key lets go of the old one, and
// a button without a key or a disabled one presses nothing.

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/input/OnScreenButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace Vantrel::Platform
{
namespace
{

class OnScreenButtonTest : public ::testing::Test
{
protected:
    Engine engine;
    InputSystem& input = InputSystem::Of(engine);
    GameObject& object = GameObject::Create("SkillButton");
    OnScreenButton& button = object.AddComponent<OnScreenButton>();

    void Step() { engine.Step(1.0f / 60.0f); }
};

TEST_F(OnScreenButtonTest, APressHoldsTheKeyUntilTheRelease)
{
    button.SetKey(KeyCode::X);
    button.Press();
    button.Press();
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::X));
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::X)) << "held while pressed";
    button.Release();
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::X));
    EXPECT_FALSE(Input::GetKey(KeyCode::X));
    button.Release();
    Step();
    EXPECT_FALSE(Input::AnyKey()) << "a second release changes nothing";
}

TEST_F(OnScreenButtonTest, AHeldKeyGoesUpWhenTheButtonGoesOrChanges)
{
    struct Ending
    {
        const char* what;
        std::function<void(OnScreenButton&)> end;
        KeyCode stillHeld;
    };
    const std::vector<Ending> endings = {
        {"disabled", [](OnScreenButton& b) { b.SetEnabled(false); }, KeyCode::None},
        {"its object deactivated", [](OnScreenButton& b) { b.gameObject().SetActive(false); }, KeyCode::None},
        {"given another key", [](OnScreenButton& b) { b.SetKey(KeyCode::Z); }, KeyCode::None},
    };
    for (const Ending& e : endings)
    {
        SCOPED_TRACE(e.what);
        object.SetActive(true);
        button.SetEnabled(true);
        button.SetKey(KeyCode::X);
        button.Press();
        Step();
        ASSERT_TRUE(Input::GetKey(KeyCode::X));
        e.end(button);
        Step();
        EXPECT_FALSE(Input::GetKey(KeyCode::X));
        EXPECT_FALSE(button.IsHeld());
    }
}

TEST_F(OnScreenButtonTest, AButtonWithoutAKeyOrDisabledPressesNothing)
{
    button.Press();
    Step();
    EXPECT_FALSE(Input::AnyKey()) << "no key";
    button.SetKey(KeyCode::X);
    button.SetEnabled(false);
    button.Press();
    Step();
    EXPECT_FALSE(Input::AnyKey()) << "disabled";
    EXPECT_FALSE(button.IsHeld());
}

} // namespace
} // namespace Vantrel::Platform
