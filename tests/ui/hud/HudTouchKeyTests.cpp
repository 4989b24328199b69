// A touch on the HUD's skill or item button holds the key of its action on the engine's input system, as a
// press of that key does, from the touch to its release; the skill button's touch on a client casts the
// watched runner's skill on the state authority, and the recharge turns the button off. A combo skill's
// window shows on the button in the combo look and keeps the button on while the chain has a next skill.

#include "tests/support/ui/HudMatchFixture.h"

#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/SkillData.h"
#include "data/tables/SkillStateType.h"
#include "data/tables/StatType.h"
#include "hero/VTHeroController.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/session/players/IPlayer.h"
#include "match/core/session/players/PlayerManager.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/input/InputSystem.h"
#include "platform/input/KeyCode.h"
#include "platform/input/OnScreenButton.h"
#include "platform/net/RunnerScope.h"
#include "platform/ui/Image.h"
#include "skills/SkillManager.h"
#include "ui/hud/ActiveSkillUI.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

const Data::SkillData* TouchKeysSkillOf(std::int32_t id)
{
    const auto* row = Data::DataManager::Instance().Skills().Find(id);
    return row != nullptr ? row->get() : nullptr;
}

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
        if (b.casts)
        {
            // The ready skill reaches the watched peer, whose button turns on.
            ASSERT_GE(
                StepUntil([&] { return _hud->Get<Platform::OnScreenButton>(b.path).Enabled(); }, 60 * 2), 0)
                << "the ready skill's button is on";
        }
        EXPECT_FALSE(input.GetKey(b.key));
        _hud->PressAt(_hud->ScreenCenter(b.path));
        EXPECT_GE(StepUntil([&] { return input.GetKey(b.key); }, 3), 0) << "the touch holds the key";
        if (b.casts)
        {
            // The key's press reaches the runner's input on the client, which sends it to the state
            // authority over the delayed, lossy link.
            EXPECT_GE(StepUntil([&] { return !skills.IsSkillReady(guid, skill); }, 60 * 2), 0)
                << "the skill is cast on the state authority and cools down";
            // The recharge reaches the watched peer and turns the button off, which lets go of the key.
            EXPECT_GE(StepUntil([&] { return !input.GetKey(b.key); }, 60 * 2), 0)
                << "a recharging skill's button holds no key";
            EXPECT_FALSE(_hud->Get<Platform::OnScreenButton>(b.path).Enabled());
        }
        else
        {
            Step(5);
            EXPECT_TRUE(input.GetKey(b.key)) << "for as long as the touch lasts";
        }
        _hud->ReleasePointer();
        EXPECT_GE(StepUntil([&] { return !input.GetKey(b.key); }, 3), 0) << "the release lets go of it";
    }
}

// A hero whose skill opens a combo chain: the touch casts its first skill, whose window shows in the combo
// look (the combo colour, the ring emptying counter-clockwise as the window runs out, the percentage of the
// window gone) with the button kept on for the chain's next skill; the window of the chain's last skill,
// which has no next one, turns the button off, and the chain's end brings the ready look and the button back.
TEST_F(HudTouchKeys, AComboSkillsWindowShowsInTheComboLookAndKeepsTheButtonOnWhileTheChainGoesOn)
{
    constexpr std::int32_t kComboHero = 3;
    SkillManager::Instance();
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    IPlayer* player = PlayerManager::Get(WatchedPlayer());
    ASSERT_NE(player, nullptr);
    player->SetHeroID(kComboHero);
    const Data::HeroData* hero = Data::DataManager::Instance().GetHero(kComboHero);
    ASSERT_NE(hero, nullptr);
    const Data::SkillData* first = TouchKeysSkillOf(hero->SkillId);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->StateType, Data::SkillStateType::Combo);
    const Data::SkillData* last = TouchKeysSkillOf(first->NextId);
    ASSERT_NE(last, nullptr);
    ASSERT_EQ(last->NextId, 0) << "a chain of two";
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Platform::Net::RunnerScope scope(WatchedPeer());
                      const IPlayer* seen = PlayerManager::Get(WatchedPlayer());
                      return seen != nullptr && seen->HeroID() == kComboHero;
                  }),
              0);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);

    const Platform::InputSystem& input = Platform::InputSystem::Of(*_engine);
    const std::string path = "ControlButtons/SIX_BUTTONS/ActiveSkillUI/SkillButtons/Skill1ButtonUI";
    auto& button = _hud->Get<UI::ActiveSkillUI>(path);
    const auto& screenButton = _hud->Get<Platform::OnScreenButton>(path);
    ASSERT_GE(StepUntil([&] { return button.Chain().size() == 2; }), 0);
    EXPECT_EQ(button.Chain()[0]->ID, first->ID);
    EXPECT_EQ(button.Chain()[1]->ID, last->ID);
    VTHeroController* onAuthority = RunnerOnServer(WatchedPlayer());
    ASSERT_NE(onAuthority, nullptr);
    ASSERT_NE(onAuthority->Object3D(), nullptr);
    const std::string guid = onAuthority->Object3D()->PlayerID();
    ISkillManager& skills = *ISkillManager::Instance();
    StatsStorage* stats = StatsManager::Instance().Get(WatchedPlayer());
    ASSERT_NE(stats, nullptr);
    const float window = stats->GetValue(Data::StatType::SkillComboCooldown);
    ASSERT_GT(window, 0.0f);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return skills.IsSkillReady(guid, first->ID) && skills.IsSkillReady(guid, last->ID) &&
                             stats->GetValue(Data::StatType::SkillGauge) >=
                                 stats->GetValue(Data::StatType::SkillCost);
                  },
                  60 * 30),
              0)
        << "the chain is ready before the touch";
    ASSERT_TRUE(_hud->Shown(path + "/Icon")) << "the ready look";
    ASSERT_TRUE(screenButton.Enabled());

    // A tap: a touch held on would cast the chain's next skill as soon as the window opens.
    _hud->PressAt(_hud->ScreenCenter(path));
    ASSERT_GE(StepUntil([&] { return input.GetKey(Platform::KeyCode::X); }, 3), 0);
    _hud->ReleasePointer();
    ASSERT_GE(StepUntil([&] { return !skills.IsSkillReady(guid, first->ID); }, 60 * 2), 0)
        << "the chain's first skill is cast on the state authority";
    ASSERT_GE(StepUntil([&] { return _hud->Shown(path + "/Percent"); }, 60 * 2), 0);

    // The first skill's window, as the watched peer's button shows it.
    const auto& ring = _hud->Get<Platform::Image>(path + "/Ring");
    float previousFill = 2.0f;
    int windowFrames = 0;
    while (windowFrames < 60 && !skills.IsSkillReady(guid, first->ID))
    {
        SCOPED_TRACE("frame " + std::to_string(windowFrames) + " of the first skill's window");
        ASSERT_TRUE(_hud->Shown(path + "/Percent"));
        EXPECT_EQ(ring.GetColor(), button.ComboRingColor());
        EXPECT_FALSE(ring.FillClockwise()) << "the combo window runs the other way";
        const float fill = ring.FillAmount();
        EXPECT_GT(fill, 0.0f);
        EXPECT_LE(fill, previousFill) << "the ring empties as the window runs out";
        EXPECT_NEAR(std::stoi(_hud->Text(path + "/Percent")) / 100.0f, 1.0f - fill, 0.02f)
            << "the percentage is the part of the window gone";
        EXPECT_TRUE(screenButton.Enabled()) << "the chain goes on: the button stays on";
        previousFill = fill;
        ++windowFrames;
        Step();
    }
    // Without a second touch the chain moves on to its last skill when the first one's action ends, which
    // closes the first window well before its stat's time.
    EXPECT_GT(windowFrames, 0) << "the first skill's window is shown";
    EXPECT_NE(button.ComboRingColor(), button.NormalRingColor());

    // The chain's last skill has no next one: its window turns the button off.
    ASSERT_GE(
        StepUntil([&] { return !skills.IsSkillReady(guid, last->ID); }, static_cast<int>(window * 60) + 120),
        0)
        << "the last skill's window follows the first's";
    EXPECT_GE(StepUntil([&] { return !screenButton.Enabled(); }, 60), 0);
    EXPECT_TRUE(_hud->Shown(path + "/Percent"));
    EXPECT_EQ(ring.GetColor(), button.ComboRingColor());

    // Both windows over: the ready look, the button on, one end of a recharge.
    const int endsBefore = button.CooldownEnds();
    ASSERT_GE(StepUntil([&] { return _hud->Shown(path + "/Icon"); }, static_cast<int>(window * 60) + 120), 0);
    EXPECT_TRUE(screenButton.Enabled());
    EXPECT_FALSE(_hud->Shown(path + "/Percent"));
    EXPECT_EQ(button.CooldownEnds(), endsBefore + 1);
}

} // namespace
} // namespace Vantrel::Engine::Testing
