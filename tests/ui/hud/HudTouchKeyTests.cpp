// A touch on the HUD's skill or item button holds the key of its action on the engine's input system, as a
// press of that key does, from the touch to its release.

#include "tests/support/ui/HudMatchFixture.h"

#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

class HudTouchKeys : public HudMatchFixture
{
protected:
    Watched Which() const override { return Watched::Client; }
};

TEST_F(HudTouchKeys, ATouchOnTheSkillOrItemButtonHoldsItsActionsKey)
{
    struct TouchedButton
    {
        const char* path;
        Platform::KeyCode key;
    };
    const std::vector<TouchedButton> buttons = {
        {"ControlButtons/SIX_BUTTONS/ActiveSkillUI/SkillButtons/Skill1ButtonUI", Platform::KeyCode::X},
        {"ItemUI/Button", Platform::KeyCode::Z},
    };
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const Platform::InputSystem& input = Platform::InputSystem::Of(*_engine);
    for (const TouchedButton& b : buttons)
    {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(_hud->Shown(b.path));
        EXPECT_FALSE(input.GetKey(b.key));
        _hud->PressAt(_hud->ScreenCenter(b.path));
        EXPECT_GE(StepUntil([&] { return input.GetKey(b.key); }, 3), 0) << "the touch holds the key";
        Step(5);
        EXPECT_TRUE(input.GetKey(b.key)) << "for as long as the touch lasts";
        _hud->ReleasePointer();
        EXPECT_GE(StepUntil([&] { return !input.GetKey(b.key); }, 3), 0) << "the release lets go of it";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
