// A touch on the HUD's skill or item button holds the key of its action on the engine's input system, as a
// press of that key does, from the touch to its release; the skill button's touch on a client casts the
// watched runner's skill on the state authority.

#include "tests/support/ui/HudMatchFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/StatType.h"
#include "hero/VTHeroController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "skills/SkillManager.h"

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

    VTHeroController* RunnerOnServer(PlayerRef player)
    {
        for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
        {
            if (r->Runner() == _server && r->PlayerRef() == player && !r->gameObject().IsDestroyRequested())
            {
                return r;
            }
        }
        return nullptr;
    }
};

TEST_F(HudTouchKeys, ATouchOnTheSkillOrItemButtonHoldsItsActionsKeyAndTheSkillsTouchCasts)
{
    struct TouchedButton
    {
        const char* path;
        Platform::KeyCode key;
        // The touch casts the runner's skill on the state authority.
        bool casts;
    };
    const std::vector<TouchedButton> buttons = {
        {"ControlButtons/SIX_BUTTONS/ActiveSkillUI/SkillButtons/Skill1ButtonUI", Platform::KeyCode::X, true},
        {"ItemUI/Button", Platform::KeyCode::Z, false},
    };
    // The skill manager the runners record their skills and cool-downs with.
    SkillManager::Instance();
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const Platform::InputSystem& input = Platform::InputSystem::Of(*_engine);

    // The watched runner's skill on the state authority, ready once its gauge has filled after the start.
    VTHeroController* onAuthority = RunnerOnServer(WatchedPlayer());
    ASSERT_NE(onAuthority, nullptr);
    ASSERT_NE(onAuthority->Object3D(), nullptr);
    const std::string guid = onAuthority->Object3D()->PlayerID();
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(onAuthority->DataID.Get());
    ASSERT_NE(hero, nullptr);
    const int skill = hero->SkillId;
    ISkillManager& skills = *ISkillManager::Instance();
    StatsStorage* stats = StatsManager::Instance().Get(WatchedPlayer());
    ASSERT_NE(stats, nullptr);
    const auto ready = [&]
    {
        return skills.IsSkillReady(guid, skill) &&
               stats->GetValue(Data::StatType::SkillGauge) >= stats->GetValue(Data::StatType::SkillCost);
    };
    ASSERT_GE(StepUntil(ready, 60 * 30), 0) << "the skill is ready before the touch";

    for (const TouchedButton& b : buttons)
    {
        SCOPED_TRACE(b.path);
        ASSERT_TRUE(_hud->Shown(b.path));
        EXPECT_FALSE(input.GetKey(b.key));
        _hud->PressAt(_hud->ScreenCenter(b.path));
        EXPECT_GE(StepUntil([&] { return input.GetKey(b.key); }, 3), 0) << "the touch holds the key";
        if (b.casts)
        {
            // The key's press reaches the runner's input on the client, which sends it to the state
            // authority over the delayed, lossy link.
            EXPECT_GE(StepUntil([&] { return !skills.IsSkillReady(guid, skill); }, 60 * 2), 0)
                << "the skill is cast on the state authority and cools down";
        }
        Step(5);
        EXPECT_TRUE(input.GetKey(b.key)) << "for as long as the touch lasts";
        _hud->ReleasePointer();
        EXPECT_GE(StepUntil([&] { return !input.GetKey(b.key); }, 3), 0) << "the release lets go of it";
    }
}

} // namespace
} // namespace Vantrel::Engine::Testing
