// The race HUD of one peer in a match of the shipped runners (a host, two clients and a bot over a delayed,
// lossy loopback): the level scene's HUD prefabs loaded for the watched peer, a client's or the host's, and
// read and driven through the widget driver as its player sees them. The match is played on the state
// authority; the HUD follows it on its own peer only.

#include "tests/support/match/RecordingSounds.h"
#include "tests/support/ui/HudMatchFixture.h"

#include "data/localization/LocalizationKey.h"
#include "data/localization/LocalizationKeyExtension.h"
#include "data/tables/BuffData.h"
#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "data/tables/ItemData.h"
#include "data/tables/ItemRarityData.h"
#include "data/tables/SkillData.h"
#include "data/tables/StatType.h"
#include "framework/display/AtlasManager.h"
#include "framework/tools/CompositeFormat.h"
#include "framework/ui/UIManager.h"
#include "hero/layouts/VTInputManager.h"
#include "items/ItemManager.h"
#include "match/core/items/NetworkedItemSlot.h"
#include "match/core/levelobjects/model/StatsStorage.h"
#include "match/core/modes/StatsManager.h"
#include "match/core/skills/ISkillManager.h"
#include "match/core/skills/effects/ObjectActionData.h"
#include "platform/engine/SceneManager.h"
#include "platform/net/RunnerScope.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture2D.h"
#include "platform/toolkit/PersistentSingleton.h"
#include "platform/ui/Button.h"
#include "session/scenes/EngineScenes.h"
#include "session/scenes/LevelSpawnableSceneBase.h"
#include "session/scenes/MatchUIRoot.h"
#include "skills/SkillManager.h"
#include "skills/effects/EffectPoolManager.h"
#include "skills/status/StatusEffectRegistry.h"
#include "ui/hud/ActiveSkillUI.h"
#include "ui/hud/DirectionGuideUI.h"
#include "ui/hud/InGameCountDown_CharacterSlotUI.h"
#include "ui/hud/InGameOutroUIEvent.h"
#include "ui/hud/InGameRoundResultUI.h"
#include "ui/hud/RacePositionUI.h"
#include "ui/hud/RestartUI.h"
#include "ui/hud/RoundTimerUI.h"
#include "ui/hud/TouchAutoHideFourWayStick.h"
#include "ui/hud/TouchAutoHideJoystick.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Item::ItemSlotState;
using Item::NetworkedItemSlot;

constexpr std::int32_t kThreeUseItem = 20022; // Common: 1.5 s between uses, 2 s to fill up
constexpr std::int32_t kOneUseItem = 20002;   // Rare, no per-use recharge
constexpr std::int32_t kSilence = 1021;
constexpr const char* kStrip = "TopBarUI/RacePositionUI";

class HudMatchBase : public HudMatchFixture
{
protected:
    // The marker path of the player, found by the name it shows (empty when none shows it).
    std::string MarkerOf(PlayerRef player)
    {
        const IPlayer* record = nullptr;
        {
            const Platform::Net::RunnerScope scope(WatchedPeer());
            record = PlayerManager::GetTotalPlayer(player);
        }
        for (int i = 1; i <= 4; ++i)
        {
            const std::string marker = std::string(kStrip) + "/Player" + std::to_string(i);
            if (record != nullptr && _hud->Shown(marker) &&
                _hud->Text(marker + "/Name") == record->PlayerName())
            {
                return marker;
            }
        }
        return {};
    }
    int HeartsShown(const std::string& marker)
    {
        int shown = 0;
        for (int h = 1; h <= 3; ++h)
        {
            shown += _hud->Shown(marker + "/Round/Heart" + std::to_string(h)) ? 1 : 0;
        }
        return shown;
    }

    VTHeroController& RunnerOnServer(PlayerRef player)
    {
        VTHeroController* found = nullptr;
        EXPECT_GE(StepUntil(
                      [&]
                      {
                          for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
                          {
                              if (r->Runner() == _server && r->PlayerRef() == player)
                              {
                                  found = r;
                              }
                          }
                          return found != nullptr;
                      }),
                  0);
        return *found;
    }
    VTHeroController* CopyOnWatched(const VTHeroController& onServer)
    {
        return On<VTHeroController>(WatchedPeer(), onServer.NetworkId());
    }
};

class HudMatch : public HudMatchBase, public ::testing::WithParamInterface<Watched>
{
protected:
    Watched Which() const override { return GetParam(); }
};

// The strip follows the watched peer's registry: one marker per runner in registry order with its name as
// plain text and the peer's own runner in the local look; a real death shows the failed overlay, takes a
// heart and moves the runner's marker along the arc to the last place, on that peer's HUD.
TEST_P(HudMatch, TheTopBarsMarkersFollowTheRegistryAndARealDeath)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    // The strip starts empty and fills as the runners enter the race.
    Step(2);
    EXPECT_FALSE(_hud->Shown(std::string(kStrip) + "/Player1"));
    LoadAndStart();
    Step(2);
    std::vector<std::string> names;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        for (const IPlayer* player : PlayerManager::TotalPlayers())
        {
            names.push_back(player->PlayerName());
        }
    }
    ASSERT_EQ(names.size(), 4u);
    for (std::size_t i = 0; i < names.size(); ++i)
    {
        const std::string marker = std::string(kStrip) + "/Player" + std::to_string(i + 1);
        SCOPED_TRACE(marker);
        ASSERT_TRUE(_hud->Shown(marker));
        EXPECT_EQ(_hud->Text(marker + "/Name"), names[i]);
        EXPECT_FALSE(_hud->Get<Platform::Text>(marker + "/Name").SupportRichText());
    }
    const std::string mine = MarkerOf(WatchedPlayer());
    ASSERT_FALSE(mine.empty());
    const Platform::Color local = _hud->ColorOf(mine + "/Name");
    for (int i = 1; i <= 4; ++i)
    {
        const std::string marker = std::string(kStrip) + "/Player" + std::to_string(i);
        EXPECT_EQ(_hud->ColorOf(marker + "/Name") == local, marker == mine) << marker;
    }

    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    ASSERT_GE(StepUntil([&] { return !_hud->Shown(mine + "/Fail"); }), 0) << "every runner is in the race";
    EXPECT_EQ(HeartsShown(mine), kLives);

    // A player that is not the watched one dies on the state authority.
    const PlayerRef victim = _clients.back()->LocalPlayer() == WatchedPlayer()
                                 ? _clients.front()->LocalPlayer()
                                 : _clients.back()->LocalPlayer();
    const std::string marker = MarkerOf(victim);
    ASSERT_FALSE(marker.empty());
    const float lastPlace = _hud->Get<UI::RacePositionUI>(kStrip).Places().back().x;
    Kill(victim);
    ASSERT_GE(StepUntil([&] { return _hud->Shown(marker + "/Fail"); }), 0);
    EXPECT_GE(StepUntil([&] { return HeartsShown(marker) == kLives - 1; }), 0);
    float highest = 0.0f;
    EXPECT_GE(StepUntil(
                  [&]
                  {
                      highest = std::max(highest, std::fabs(_hud->Place(marker).y));
                      return std::fabs(_hud->Place(marker).x - lastPlace) < 0.01f &&
                             !_hud->Get<UI::RacePositionUI>(kStrip).IsPlayingSwapAnimation();
                  }),
              0);
    EXPECT_GT(highest, 10.0f) << "the marker went along the arc";
    EXPECT_FLOAT_EQ(_hud->Place(marker).y, 0.0f);
    EXPECT_EQ(HeartsShown(mine), kLives);
    EXPECT_FALSE(_hud->Shown(mine + "/Fail"));
}

// A second death while the first one's markers still move: its reorder waits for the moves to end and orders
// afresh, so both fallen runners end on the last two places and no marker is left between places.
TEST_P(HudMatch, ADeathDuringAMoveReordersOnceTheMoveHasEnded)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    std::vector<PlayerRef> victims;
    for (NetworkRunner* peer : Peers())
    {
        if (peer->LocalPlayer() != PlayerRef::None() && peer->LocalPlayer() != WatchedPlayer())
        {
            victims.push_back(peer->LocalPlayer());
        }
    }
    ASSERT_GE(victims.size(), 2u);
    const std::string first = MarkerOf(victims[0]);
    const std::string second = MarkerOf(victims[1]);
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    auto& strip = _hud->Get<UI::RacePositionUI>(kStrip);
    ASSERT_GE(StepUntil([&] { return !_hud->Shown(first + "/Fail") && !_hud->Shown(second + "/Fail"); }), 0);

    Kill(victims[0]);
    ASSERT_GE(StepUntil([&] { return strip.IsPlayingSwapAnimation(); }), 0)
        << "the first death's markers move";
    Kill(victims[1]);
    ASSERT_GE(StepUntil([&] { return HeartsShown(second) == kLives - 1; }), 0);
    ASSERT_TRUE(strip.IsPlayingSwapAnimation()) << "the second death is seen while the first move runs";

    const std::vector<Platform::Vector2>& places = strip.Places();
    const auto placeOf = [&](const std::string& marker)
    {
        for (std::size_t i = 0; i < places.size(); ++i)
        {
            if (std::fabs(_hud->Place(marker).x - places[i].x) < 0.01f)
            {
                return static_cast<int>(i);
            }
        }
        return -1;
    };
    ASSERT_GE(
        StepUntil([&]
                  { return !strip.IsPlayingSwapAnimation() && placeOf(first) >= 2 && placeOf(second) >= 2; }),
        0)
        << "both fallen runners end behind the runners with all their lives";
    Step(60);
    EXPECT_FALSE(strip.IsPlayingSwapAnimation());
    EXPECT_GE(placeOf(first), 2);
    EXPECT_GE(placeOf(second), 2);
    std::vector<int> taken;
    for (int i = 1; i <= 4; ++i)
    {
        const std::string marker = std::string(kStrip) + "/Player" + std::to_string(i);
        SCOPED_TRACE(marker);
        EXPECT_FLOAT_EQ(_hud->Place(marker).y, 0.0f) << "no marker is left on the arc";
        taken.push_back(placeOf(marker));
    }
    std::sort(taken.begin(), taken.end());
    EXPECT_EQ(taken, (std::vector<int>{0, 1, 2, 3})) << "one marker a place";
}

// An item put in the watched runner's slot on the state authority shows on the watched peer: the recharge
// gauge empties from the item's own recharge time, then the icon, the uses and the rarity tint; a use runs
// the gauge from the per-use recharge; a real silence shows the overlay while it lasts. Another runner's
// item changes nothing on this HUD.
TEST_P(HudMatch, TheItemButtonShowsTheWatchedRunnersSlotAsTheStateAuthoritySetsIt)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    Platform::GameObject::Create("ItemManager").AddComponent<Item::ItemManager>();
    auto atlas = std::make_shared<Platform::SpriteAtlas>("HudTestAtlas");
    auto texture = std::make_shared<Platform::Texture2D>(8, 8);
    for (const std::int32_t id : {kThreeUseItem, kOneUseItem})
    {
        auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
        sprite->SetName(Data::DataManager::Instance().GetItem(id)->IconPath);
        atlas->Add(sprite);
    }
    Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string button = "ItemUI/Button/Root";
    EXPECT_FALSE(_hud->Shown(button));

    // Another peer's runner takes an item: nothing shows here.
    const PlayerRef other = _clients.back()->LocalPlayer() == WatchedPlayer()
                                ? _clients.front()->LocalPlayer()
                                : _clients.back()->LocalPlayer();
    VTHeroController& otherRunner = RunnerOnServer(other);
    otherRunner.AcquireItem();
    otherRunner.SetItem(*Data::DataManager::Instance().GetItem(kOneUseItem), 1, false);
    Step(30);
    EXPECT_FALSE(_hud->Shown(button));

    VTHeroController& runner = RunnerOnServer(WatchedPlayer());
    const Data::ItemData& item = *Data::DataManager::Instance().GetItem(kThreeUseItem);
    runner.AcquireItem();
    runner.SetItem(item, 1, false);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const VTHeroController* copy = CopyOnWatched(runner);
                      return copy != nullptr && copy->ItemSlots.Count() == 1 &&
                             copy->ItemSlots.Get(0).ItemId == kThreeUseItem;
                  }),
              0);
    Step(2);
    ASSERT_TRUE(_hud->Shown(button));
    // The cool-down's event hides the uses, and its refresh shows them again: the slot is held.
    EXPECT_TRUE(_hud->Shown(button + "/Count"));
    EXPECT_EQ(_hud->Text(button + "/Count"), "3");
    ASSERT_TRUE(_hud->Shown(button + "/Gauge"));
    const float early = _hud->Fill(button + "/Gauge");
    Step(30);
    const float later = _hud->Fill(button + "/Gauge");
    EXPECT_GT(early, later) << "the gauge shows the part still to come";
    const auto* rarity = Data::DataManager::Instance().ItemRarityData().Find(item.RarityType);
    ASSERT_NE(rarity, nullptr);
    // Half a second of the rarity's recharge has passed (within the link's delay).
    EXPECT_NEAR(early - later, 0.5f / (*rarity)->CoolDown, 0.05f);

    ASSERT_GE(StepUntil([&] { return _hud->Shown(button + "/Icon") && !_hud->Shown(button + "/Gauge"); }), 0);
    EXPECT_EQ(_hud->SpriteName(button + "/Icon"), item.IconPath);
    EXPECT_EQ(_hud->Text(button + "/Count"), "3");
    EXPECT_TRUE(_hud->Shown(button + "/Count"));
    EXPECT_FALSE(_hud->Shown(button + "/SecondIcon")) << "the runner holds one slot";
    Platform::Color tint;
    ASSERT_TRUE(Platform::Color::TryParseHtmlString((*rarity)->ColorHexCode, tint));
    const Platform::Color shown = _hud->ColorOf(button + "/Rarity");
    EXPECT_NEAR(shown.r, tint.r, 1e-3f);
    EXPECT_NEAR(shown.g, tint.g, 1e-3f);
    EXPECT_NEAR(shown.b, tint.b, 1e-3f);

    // The other runner spends its one use: its peer clears its own button, not this one.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      return otherRunner.ItemSlots.Count() == 1 &&
                             otherRunner.ItemSlots.Get(0).State == ItemSlotState::Activated;
                  }),
              0);
    otherRunner.DecreaseItemCount();
    Step(30);
    EXPECT_TRUE(_hud->Shown(button + "/Icon"));
    EXPECT_EQ(_hud->Text(button + "/Count"), "3");

    // A use: two left, the gauge runs from the per-use recharge.
    runner.DecreaseItemCount();
    ASSERT_GE(StepUntil([&] { return _hud->Shown(button + "/Gauge"); }), 0);
    Step(2);
    const VTHeroController* copy = CopyOnWatched(runner);
    ASSERT_NE(copy, nullptr);
    const float remaining = copy->ItemCoolDownTimer.Get().RemainingTime(WatchedPeer()).value_or(0.0f);
    EXPECT_NEAR(_hud->Fill(button + "/Gauge"), remaining / item.CountCoolDown, 0.02f);
    EXPECT_EQ(_hud->Text(button + "/Count"), "2");

    // A real silence on the state authority.
    ObjectActionData silence;
    silence.TargetId = runner.NetworkId();
    silence.BuffId = kSilence;
    silence.SkillLevel = 1;
    silence.StartTick = _server->Tick();
    silence.EndTick = Platform::Net::TickTimer::CreateFromSeconds(*_server, 1.0f).TargetTick();
    const auto* row = Data::DataManager::Instance().Buffs().Find(kSilence);
    ASSERT_NE(row, nullptr);
    runner.ApplyEffects({BuffApplication{row->get(), silence}});
    EXPECT_GE(StepUntil([&] { return _hud->Shown(button + "/Silenced"); }), 0);
    EXPECT_GE(StepUntil([&] { return !_hud->Shown(button + "/Silenced"); }, 180), 0) << "the silence ends";
}

// A spent use of an item without a per-use recharge (its recharge time 0): the gauge shows empty rather
// than a division by zero, and a count of 0 shows no uses text.
TEST_P(HudMatch, AnItemWithoutARechargeTimeShowsAnEmptyGaugeAndNoUses)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    VTHeroController& runner = RunnerOnServer(WatchedPlayer());
    runner.ItemSlots.Add(NetworkedItemSlot(ItemSlotState::CoolDown, kOneUseItem, 1, 0, 1, false));
    const std::string button = "ItemUI/Button/Root";
    ASSERT_GE(StepUntil([&] { return _hud->Shown(button + "/Gauge") && _hud->Shown(button); }), 0);
    Step(3);
    EXPECT_FALSE(std::isnan(_hud->Fill(button + "/Gauge")));
    EXPECT_FLOAT_EQ(_hud->Fill(button + "/Gauge"), 0.0f);
    EXPECT_EQ(_hud->Text(button + "/Count"), "");
}

struct ModeCase
{
    const char* name;
    Data::ModeType mode;
    // A heart per life, or none.
    bool hearts;
    bool score;
};

class HudModes : public HudMatchBase, public ::testing::WithParamInterface<std::tuple<Watched, ModeCase>>
{
protected:
    Watched Which() const override { return std::get<0>(GetParam()); }
};

// What a marker shows in place of lives follows the mode: hearts in the main mode, none in time attack, and
// in the crown-chaser mode the runner's score from its spawn on, anew each frame of the race.
TEST_P(HudModes, AMarkersHeartsOrScoreFollowTheMode)
{
    const ModeCase& c = std::get<1>(GetParam());
    StartMatch(GameMode::Host, 1, 0, c.mode);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    const std::string mine = MarkerOf(WatchedPlayer());
    ASSERT_FALSE(mine.empty());
    EXPECT_EQ(HeartsShown(mine), c.hearts ? kLives : 0);
    EXPECT_EQ(_hud->Shown(mine + "/Round"), c.mode == Data::ModeType::Main);
    ASSERT_EQ(_hud->Shown(mine + "/Point/PointText"), c.score);
    if (c.score)
    {
        EXPECT_EQ(_hud->Text(mine + "/Point/PointText"), "0");
        PlayerManager::Get(WatchedPlayer())->SetScore(12.75f);
        EXPECT_GE(StepUntil([&] { return _hud->Text(mine + "/Point/PointText") == "12"; }), 0)
            << "the score, truncated, on the watched peer";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HudModes,
    ::testing::Combine(::testing::Values(Watched::Client, Watched::Host),
                       ::testing::Values(ModeCase{"Main", Data::ModeType::Main, true, false},
                                         ModeCase{"TimeAttack", Data::ModeType::TimeAttack, false, false},
                                         ModeCase{"CrownChaser", Data::ModeType::CrownChaser, false, true})),
    [](const ::testing::TestParamInfo<std::tuple<Watched, ModeCase>>& info)
    { return HudPeerName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

// The round timer follows the mode on the watched peer: hidden in the main mode; in the crown-chaser mode
// the round's length with two decimals through the countdown, then whole seconds counting down once the
// race runs.
class HudTimerModes : public HudModes
{
};

TEST_P(HudTimerModes, TheRoundTimerFollowsTheMode)
{
    const ModeCase& c = std::get<1>(GetParam());
    StartMatch(GameMode::Host, 1, 0, c.mode);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    const std::string time = "RoundTimerUI/Panel/Time";
    const float roundTime = Data::DataManager::Instance().GetGamePlayConsts("crownchaser_round_time", 0.0f);
    ASSERT_GT(roundTime, 2.0f);
    if (c.mode == Data::ModeType::Main)
    {
        EXPECT_FALSE(_hud->Shown(time));
        ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
        Step(30);
        EXPECT_FALSE(_hud->Shown(time)) << "an On alone does not bring back a timer Off has hidden";
        return;
    }
    ASSERT_GE(
        StepUntil([&] { return _hud->Text(time) == Tools::CompositeFormat::Format("{0:F2}", roundTime); }), 0)
        << _hud->Text(time);
    EXPECT_TRUE(_hud->Shown(time));
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string whole = std::to_string(static_cast<int>(std::ceil(roundTime)));
    ASSERT_GE(StepUntil([&] { return _hud->Text(time) == whole; }), 0) << _hud->Text(time);
    const std::string next = std::to_string(static_cast<int>(std::ceil(roundTime)) - 1);
    const int frames = StepUntil([&] { return _hud->Text(time) == next; });
    EXPECT_GE(frames, 0) << _hud->Text(time);
    EXPECT_LE(frames, 70) << "one second of frames";
    EXPECT_EQ(_hud->Get<UI::RoundTimerUI>("RoundTimerUI").CurrentAction(),
              UI::RoundTimerUI::Action::Decrease);
}

// Time attack played alone (a second player turns its timer off): the time left before the time-out counts
// down from the time-attack clock, which the match manager keeps as the round's elapsed time; the runner's
// despawn stops it at "0.00", and the time-attack respawn starts it again.
class HudTimeAttack : public HudMatchBase
{
protected:
    Watched Which() const override { return Watched::Host; }
};

TEST_F(HudTimeAttack, TheTimerCountsTheTimeLeftAndTheRunnersDespawnStopsIt)
{
    StartMatch(GameMode::Host, 0, 0, Data::ModeType::TimeAttack);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string time = "RoundTimerUI/Panel/Time";
    const float timeout = Data::DataManager::Instance().GetGamePlayConsts("timeattack_timeout", 0.0f);
    ASSERT_GT(timeout, 10.0f);
    Step(10);
    ASSERT_TRUE(_hud->Shown(time));
    const float first = std::stof(_hud->Text(time));
    Step(60);
    const float second = std::stof(_hud->Text(time));
    EXPECT_LT(second, timeout);
    EXPECT_NEAR(first - second, 1.0f, 0.1f) << "a second of frames";
    GameManager* manager = GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_NEAR(manager->RoundElapsedTime, timeout - second, 0.05f);

    Kill(WatchedPlayer());
    ASSERT_GE(StepUntil([&] { return _hud->Text(time) == "0.00"; }), 0) << _hud->Text(time);
    EXPECT_EQ(_hud->Get<UI::RoundTimerUI>("RoundTimerUI").CurrentAction(), UI::RoundTimerUI::Action::None);
    ASSERT_GE(StepUntil([&] { return _hud->Text(time) != "0.00"; }), 0) << "the respawn starts it again";
    EXPECT_GT(std::stof(_hud->Text(time)), 0.0f);
}

// In time attack the watched peer's restart button kills its own runner on the state authority (through the
// runner's own call to it), rests for a second and a half, and the time-attack respawn brings the runner
// back; the result hides the button.
TEST_P(HudMatch, TheRestartButtonKillsTheWatchedRunnerAndTheRespawnBringsItBack)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::TimeAttack);
    LoadHud();
    const std::string button = "RestartUI/Button";
    EXPECT_FALSE(_hud->Shown(button)) << "hidden when made";
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    Step(2);
    ASSERT_TRUE(_hud->Shown(button));
    EXPECT_EQ(_hud->Text(button + "/Label"),
              Data::LocalizationKeyExtension::Get(Data::LocalizationKey::UI_RESTART));
    const auto serverRunner = [&]() -> VTHeroController*
    {
        for (VTHeroController* r : Platform::Object::FindObjectsOfType<VTHeroController>())
        {
            if (r->Runner() == _server && r->PlayerRef() == WatchedPlayer() &&
                !r->gameObject().IsDestroyRequested())
            {
                return r;
            }
        }
        return nullptr;
    };
    ASSERT_NE(serverRunner(), nullptr);
    const auto before = serverRunner()->NetworkId();
    _hud->Click(button);
    auto& restart = _hud->Get<Platform::Button>(button);
    EXPECT_FALSE(restart.IsInteractable());
    // The rest is counted from the press: the death reaches a client's view some frames after it.
    const int death =
        StepUntil([&] { return serverRunner() == nullptr || serverRunner()->NetworkId() != before; });
    ASSERT_GE(death, 0) << "the runner died on the state authority";
    const int rest = StepUntil([&] { return restart.IsInteractable(); });
    ASSERT_GE(rest, 0);
    EXPECT_NEAR((death + rest + 2) / 60.0f, UI::RestartUI::kRestSeconds, 0.1f);
    ASSERT_GE(StepUntil([&] { return serverRunner() != nullptr && serverRunner()->NetworkId() != before; }),
              0)
        << "the time-attack respawn";
    EXPECT_TRUE(_hud->Shown(button));
    Phases(*_server).ChangeState(GamePhase::GameResult);
    ASSERT_GE(StepUntilEntered(GamePhase::GameResult), 0);
    EXPECT_GE(StepUntil([&] { return !_hud->Shown(button); }), 0);
}

// The direction guide stays hidden through the countdown, shows once the race runs and hides itself after its
// duration.
TEST_P(HudMatch, TheDirectionGuideShowsAfterTheCountdownAndHidesAfterItsDuration)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    const std::string guide = "DirectionGuideUI/Guide";
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    int countdownFrames = 0;
    while (Phases(*_server).CurrentPhase() == GamePhase::Countdown && countdownFrames < 60 * 30)
    {
        EXPECT_FALSE(_hud->Shown(guide)) << "frame " << countdownFrames << " of the countdown";
        EXPECT_FALSE(_hud->Shown(guide + "/Arrow")) << "its arrow neither, frame " << countdownFrames;
        Step();
        ++countdownFrames;
    }
    ASSERT_GE(StepUntil([&] { return _hud->Shown(guide); }, 60), 0);
    EXPECT_TRUE(_hud->Shown(guide + "/Arrow"));
    const float duration = _hud->Get<UI::DirectionGuideUI>(guide).Duration();
    const int shown = StepUntil([&] { return !_hud->Shown(guide); });
    ASSERT_GE(shown, 0);
    EXPECT_NEAR(shown / 60.0f, duration, 0.1f);
}

// The outro panel opens with the first-ranked player's name and runner name on an On of its own peer, not on
// another peer's, and closes on Off.
TEST_P(HudMatch, TheOutroShowsTheFirstRankedPlayersNames)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string panel = "InGameOutroUI/Panel";
    EXPECT_FALSE(_hud->Shown(panel));
    NetworkRunner& other = &WatchedPeer() == _server ? *_clients.front() : *_server;
    UI::InGameOutroUIEvent::Trigger(UI::InGameOutroUIEvent::E::On, &other);
    EXPECT_FALSE(_hud->Shown(panel));
    UI::InGameOutroUIEvent::Trigger(UI::InGameOutroUIEvent::E::On, &WatchedPeer());
    ASSERT_TRUE(_hud->Shown(panel));
    const IPlayer* first = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        const auto ranked = PlayerManager::RankOrderedPlayers(Data::ModeType::Main);
        ASSERT_TRUE(ranked && !ranked->empty());
        first = ranked->front();
    }
    EXPECT_EQ(_hud->Text(panel + "/UserName"), first->PlayerName());
    const auto* hero = Data::DataManager::Instance().GetHero(first->HeroID());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(_hud->Text(panel + "/CharacterName"), hero->FullName());
    EXPECT_FALSE(hero->FullName().empty());
    UI::InGameOutroUIEvent::Trigger(UI::InGameOutroUIEvent::E::Off, &WatchedPeer());
    EXPECT_FALSE(_hud->Shown(panel));
}

// The skill button is bound to the watched runner's own chain; the countdown shows the recharge look at 0,
// with no ready sound; the recharge the race's start begins shows the ring and percentage from the owner's
// stats, and its end gives exactly one ready look and the ready sound.
TEST_P(HudMatch, TheSkillButtonFollowsTheWatchedRunnersSkillCooldown)
{
    // The skill manager the runners record their skills and cool-downs with.
    SkillManager::Instance();
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    RecordingSounds heard({UI::ActiveSkillUI::ReadySoundId});
    ASSERT_TRUE(heard.Ready(UI::ActiveSkillUI::ReadySoundId));
    const std::string button = "ControlButtons/SIX_BUTTONS/ActiveSkillUI/SkillButtons/Skill1ButtonUI";
    auto& skill = _hud->Get<UI::ActiveSkillUI>(button);
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    ASSERT_GE(StepUntil([&] { return !skill.Chain().empty(); }), 0) << "the chain arrives with the runner";
    const IPlayer* watched = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        watched = PlayerManager::Get(WatchedPlayer());
    }
    ASSERT_NE(watched, nullptr);
    const auto* hero = Data::DataManager::Instance().GetHero(watched->HeroID());
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(skill.Owner(), WatchedPlayer());
    EXPECT_EQ(skill.Chain().front()->ID, hero->SkillId);
    Step(2);
    EXPECT_TRUE(_hud->Shown(button + "/Percent"));
    EXPECT_EQ(_hud->Text(button + "/Percent"), "0");
    EXPECT_FLOAT_EQ(_hud->Fill(button + "/Ring"), 0.0f);
    EXPECT_FALSE(_hud->Shown(button + "/Icon"));

    // The race's start starts the skill's recharge.
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      heard.Listen();
                      return Phases(WatchedPeer()).CurrentPhase() == GamePhase::Running;
                  }),
              0);
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      heard.Listen();
                      return _hud->Shown(button + "/Percent");
                  }),
              0);
    for (int frame = 0; frame < 30; ++frame)
    {
        heard.Listen();
        Step();
    }
    EXPECT_FALSE(heard.Played(UI::ActiveSkillUI::ReadySoundId))
        << "none in the countdown, nor before a recharge ends";
    float total = 0.0f;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        const StatsStorage* stats = StatsManager::Instance().Get(WatchedPlayer());
        ASSERT_NE(stats, nullptr);
        total = stats->GetValue(Data::StatType::SkillCost) / stats->GetValue(Data::StatType::SkillRecovery);
    }
    ASSERT_GT(total, 0.0f);
    const float fill = _hud->Fill(button + "/Ring");
    EXPECT_GT(fill, 0.0f);
    EXPECT_LT(fill, 1.0f);
    EXPECT_NEAR(std::stoi(_hud->Text(button + "/Percent")) / 100.0f, fill, 0.02f)
        << "the percentage is the part of the recharge done";
    const int frames = StepUntil(
        [&]
        {
            heard.Listen();
            return _hud->Shown(button + "/Icon");
        },
        static_cast<int>(total * 60) + 120);
    ASSERT_GE(frames, 0);
    EXPECT_NEAR((frames + 30) / 60.0f, total, 0.3f);
    for (int frame = 0; frame < 30; ++frame)
    {
        heard.Listen();
        Step();
    }
    EXPECT_EQ(skill.CooldownEnds(), 1);
    EXPECT_TRUE(heard.Played(UI::ActiveSkillUI::ReadySoundId)) << "the ready sound at the recharge's end";
}

// Stats that give the recharge no positive total time divide nothing: the ring is empty and the percentage
// 0, whatever is left of the recharge, and the stats' return brings the ring back.
TEST_P(HudMatch, ASkillRechargeWithoutAPositiveTotalShowsAnEmptyRingAtZero)
{
    SkillManager::Instance();
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    const std::string button = "ControlButtons/SIX_BUTTONS/ActiveSkillUI/SkillButtons/Skill1ButtonUI";
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    Step(30);
    ASSERT_TRUE(_hud->Shown(button + "/Percent")) << "the race's start began a recharge";
    StatsStorage* stats = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        stats = StatsManager::Instance().Get(WatchedPlayer());
    }
    ASSERT_NE(stats, nullptr);
    const float cost = stats->GetValue(Data::StatType::SkillCost);
    const float recovery = stats->GetValue(Data::StatType::SkillRecovery);
    struct Broken
    {
        const char* what;
        float cost;
        float recovery;
    };
    for (const Broken& broken :
         {Broken{"no recovery", cost, 0.0f}, Broken{"no cost", 0.0f, recovery},
          Broken{"a negative cost", -cost, recovery}, Broken{"a negative recovery", cost, -recovery}})
    {
        SCOPED_TRACE(broken.what);
        stats->SetValue(Data::StatType::SkillCost, broken.cost);
        stats->SetValue(Data::StatType::SkillRecovery, broken.recovery);
        Step(2);
        ASSERT_TRUE(_hud->Shown(button + "/Percent"));
        EXPECT_EQ(_hud->Text(button + "/Percent"), "0");
        EXPECT_EQ(_hud->Fill(button + "/Ring"), 0.0f);
    }
    stats->SetValue(Data::StatType::SkillCost, cost);
    stats->SetValue(Data::StatType::SkillRecovery, recovery);
    Step(2);
    EXPECT_GT(_hud->Fill(button + "/Ring"), 0.0f);
}

// The touch sticks of the joystick layouts: hidden until touched, shown at the touch, reporting their value
// every frame from the first touch on (zero after the release) until Clear stops them; the four-way stick
// locks each drag to the axis the finger first moved along.
TEST_P(HudMatch, TheTouchSticksShowAtTheTouchReportEachFrameAndTheFourWayStickLocksItsAxis)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string sets = "ControlButtons/";
    _hud->Get<Platform::Transform>(sets + "SIX_BUTTONS").gameObject().SetActive(false);
    _hud->Get<Platform::Transform>(sets + "JOYSTICK").gameObject().SetActive(true);
    Step();
    const std::string area = sets + "JOYSTICK/Joystick";
    auto& joystick = _hud->Get<UI::TouchAutoHideJoystick>(area);
    std::vector<Platform::Vector2> values;
    int releases = 0;
    joystick.ValueChanged().Subscribe([&](Platform::Vector2 v) { values.push_back(v); });
    joystick.PointerReleased().Subscribe([&] { ++releases; });
    EXPECT_FALSE(_hud->Shown(area + "/Background")) << "hidden until touched";
    EXPECT_FALSE(_hud->Shown(area + "/Knob"));
    Step(5);
    EXPECT_TRUE(values.empty()) << "silent until touched";

    const Platform::Vector2 touch = _hud->ScreenCenter(area) + Platform::Vector2(-80.0f, 30.0f);
    _hud->PressAt(touch);
    EXPECT_TRUE(_hud->Shown(area + "/Background"));
    const Platform::Vector2 background = _hud->ScreenCenter(area + "/Background");
    EXPECT_NEAR(background.x, touch.x, 1.0f) << "centred on the touch";
    EXPECT_NEAR(background.y, touch.y, 1.0f);
    for (int i = 1; i <= 4; ++i)
    {
        _hud->MovePointerTo(touch + Platform::Vector2(15.0f * static_cast<float>(i), 0.0f));
    }
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.back().x, 0.6f, 0.02f);
    EXPECT_NEAR(values.back().y, 0.0f, 0.02f);
    _hud->ReleasePointer();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(_hud->Shown(area + "/Background")) << "fades out on release";
    values.clear();
    Step(3);
    ASSERT_EQ(values.size(), 3u) << "one value a frame after the release too";
    EXPECT_EQ(values.back(), Platform::Vector2{});
    joystick.Clear();
    EXPECT_EQ(releases, 2) << "Clear releases the runner's movement";
    values.clear();
    Step(3);
    EXPECT_TRUE(values.empty()) << "Clear stops the values until the next touch";

    // The four-way stick: the first movement picks the axis for the whole drag.
    _hud->Get<Platform::Transform>(sets + "JOYSTICK").gameObject().SetActive(false);
    _hud->Get<Platform::Transform>(sets + "JOYSTICK_AUTORUN").gameObject().SetActive(true);
    Step();
    const std::string fourWayArea = sets + "JOYSTICK_AUTORUN/FourWayStick";
    auto& fourWay = _hud->Get<UI::TouchAutoHideFourWayStick>(fourWayArea);
    struct Drag
    {
        const char* what;
        Platform::Vector2 first;
        Platform::Vector2 then;
        Platform::Vector2 value;
    };
    for (const Drag& drag : {Drag{"upwards first", {5, 20}, {80, 40}, {0.0f, 0.4f}},
                             Drag{"sideways first", {20, 5}, {50, 90}, {0.5f, 0.0f}},
                             Drag{"equal offsets lock vertically", {10, 10}, {60, -30}, {0.0f, -0.3f}}})
    {
        SCOPED_TRACE(drag.what);
        const Platform::Vector2 start = _hud->ScreenCenter(fourWayArea);
        _hud->PressAt(start);
        _hud->MovePointerTo(start + drag.first);
        _hud->MovePointerTo(start + drag.then);
        EXPECT_NEAR(fourWay.Value().x, drag.value.x, 0.02f);
        EXPECT_NEAR(fourWay.Value().y, drag.value.y, 0.02f);
        _hud->ReleasePointer();
        EXPECT_FALSE(fourWay.IsDirectionSet()) << "the lock ends with the drag";
    }
}

// With the JOYSTICK layout in use (the control layouts' own first layout), a drag on its stick drives the
// watched runner on the state authority the way the finger went, and the round's result ends a drag still
// held: the stick lets go of the runner, stops reporting and fades out. The control sets stand in the centre
// layer of the match scene's own UI root, where the level scene places them and the control layouts find
// them; nothing but the runners' spawn makes the control layouts, and the countdown shows the layout.
TEST_P(HudMatch, ADragOnTheJoystickMovesTheLocalRunnerAndTheRoundResultClearsTheStick)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    Core::UIManager& screens = MatchUIRoot::Build(Platform::SceneManager::GetActiveScene());
    LoadHud();
    Platform::Transform& centre = screens.GetUILayer(Core::UILayerType::Center);
    _hud->Get<Platform::Transform>("ControlButtons").SetParent(&centre, false);
    Vantrel::Testing::WidgetDriver layer(*_engine, centre, [this] { Step(); });
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const VTInputManager* layouts = Platform::PersistentSingleton<VTInputManager>::Current();
    ASSERT_NE(layouts, nullptr) << "the runners' spawn makes the control layouts";
    EXPECT_EQ(layouts->CurrentInputType, VTInputManager::VTInputType::JOYSTICK);
    const std::string sets = "ControlButtons/";
    ASSERT_GE(StepUntil([&] { return layer.Shown(sets + "JOYSTICK"); }), 0) << "the race shows the layout";
    EXPECT_FALSE(layer.Shown(sets + "SIX_BUTTONS"));
    const std::string area = sets + "JOYSTICK/Joystick";
    auto& joystick = layer.Get<UI::TouchAutoHideJoystick>(area);
    int releases = 0;
    joystick.PointerReleased().Subscribe([&] { ++releases; });
    VTHeroController& runner = RunnerOnServer(WatchedPlayer());
    const auto x = [&] { return runner.transform().Position().x; };
    Step(30);
    const float still = x();
    Step(30);
    EXPECT_NEAR(x(), still, 0.05f) << "the JOYSTICK layout does not run by itself";

    const Platform::Vector2 touch = layer.ScreenCenter(area);
    for (const float way : {1.0f, -1.0f})
    {
        SCOPED_TRACE(way > 0.0f ? "to the right" : "to the left");
        const float from = x();
        layer.PressAt(touch);
        layer.MovePointerTo(touch + Platform::Vector2(40.0f * way, 0.0f));
        layer.MovePointerTo(touch + Platform::Vector2(80.0f * way, 0.0f));
        EXPECT_GE(StepUntil([&] { return (x() - from) * way > 1.0f; }, 60 * 3), 0)
            << "the runner moves the way of the drag on the state authority";
        layer.ReleasePointer();
        Step(30);
    }

    // A drag held into the round's result.
    layer.PressAt(touch);
    layer.MovePointerTo(touch + Platform::Vector2(80.0f, 0.0f));
    Step(2);
    ASSERT_TRUE(joystick.IsReporting());
    ASSERT_TRUE(layer.Shown(area + "/Background"));
    const int releasedBefore = releases;
    KillAllBut({WatchedPlayer()});
    ASSERT_GE(StepUntil([&] { return Phases(WatchedPeer()).CurrentPhase() == GamePhase::RoundResult; }), 0);
    EXPECT_GE(StepUntil([&] { return releases > releasedBefore; }, 60), 0) << "the runner is let go of";
    EXPECT_FALSE(joystick.IsReporting()) << "no more values until the next touch";
    EXPECT_FALSE(layer.Shown(area + "/Background")) << "faded out";
    layer.ReleasePointer();
}

// A countdown slot shows a player's runner portrait and background from the hero table and the name as plain
// text; a player whose hero the tables lack changes nothing.
TEST_P(HudMatch, ACountdownSlotShowsThePlayersRunnerAndName)
{
    StartMatch(GameMode::Host, 1, 0, Data::ModeType::Main);
    auto atlas = std::make_shared<Platform::SpriteAtlas>("HudSlotAtlas");
    auto texture = std::make_shared<Platform::Texture2D>(8, 8);
    for (const auto& [id, hero] : Data::DataManager::Instance().Heroes())
    {
        for (const std::string& name :
             {hero->IngameCountdown_PortraitPath, hero->IngameCountdown_PortraitBgPath})
        {
            auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
            sprite->SetName(name);
            atlas->Add(sprite);
        }
    }
    Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Countdown), 0);
    Platform::GameObject* slot = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        auto handle = _content->System().InstantiateAsync(
            Platform::Content::ContentReference("ui/hud/InGameCountDown_CharacterSlotUI"));
        slot = handle.WaitForCompletion().Get();
    }
    ASSERT_NE(slot, nullptr);
    slot->transform().SetParent(&_hud->Get<Platform::Transform>("HUD"), false);
    auto& view = *slot->GetComponent<UI::InGameCountDown_CharacterSlotUI>();
    const std::string at = "HUD/" + slot->Name();
    IPlayer* player = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        player = PlayerManager::Get(WatchedPlayer());
    }
    ASSERT_NE(player, nullptr);
    const auto* hero = Data::DataManager::Instance().GetHero(player->HeroID());
    ASSERT_NE(hero, nullptr);
    view.Set(*player);
    EXPECT_EQ(_hud->SpriteName(at + "/Portrait"), hero->IngameCountdown_PortraitPath);
    EXPECT_EQ(_hud->SpriteName(at + "/Background"), hero->IngameCountdown_PortraitBgPath);
    EXPECT_EQ(_hud->Text(at + "/Name"), player->PlayerName());
    EXPECT_FALSE(_hud->Get<Platform::Text>(at + "/Name").SupportRichText());

    const std::int32_t heroId = player->HeroID();
    player->SetHeroID(999999);
    view.Set(*player);
    EXPECT_EQ(_hud->SpriteName(at + "/Portrait"), hero->IngameCountdown_PortraitPath) << "nothing changes";
    EXPECT_EQ(_hud->Text(at + "/Name"), player->PlayerName());
    player->SetHeroID(heroId);
}

// The overlay follows the watched runner only: another runner's death leaves it off, the watched runner's own
// death shows it, and its next spawn hides it again.
TEST_P(HudMatch, TheSpectatorOverlayShowsWhileTheWatchedRunnerIsDead)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    const std::string overlay = "SpectatorUI/Banner/Label";
    EXPECT_FALSE(_hud->Shown(overlay));
    const PlayerRef other = _clients.back()->LocalPlayer() == WatchedPlayer()
                                ? _clients.front()->LocalPlayer()
                                : _clients.back()->LocalPlayer();
    Kill(other);
    Step(30);
    EXPECT_FALSE(_hud->Shown(overlay));
    Kill(WatchedPlayer());
    ASSERT_GE(StepUntil([&] { return _hud->Shown(overlay); }), 0);
    // The round ends with a third runner's win; the next round spawns the watched runner again.
    PlayerRef survivor;
    for (IAgent* agent : AgentManager::AllAgents())
    {
        if (agent->PlayerRef() != WatchedPlayer() && agent->PlayerRef() != other)
        {
            survivor = agent->PlayerRef();
        }
    }
    KillAllBut({survivor});
    ASSERT_GE(StepUntil([&] { return Phases(*_server).CurrentRound() >= 2 && !_hud->Shown(overlay); }), 0)
        << "the next spawn hides the overlay";
}

// After a round the watched peer shows the winner's picture for the round's exit time, from the winner's
// skin, and then hides it and clears the state authority's round-result record; the results the other
// peers' managers hand to the process's view do not show on this peer's.
TEST_P(HudMatch, TheRoundWinnerShowsForItsExitTimeThenTheRecordClears)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    auto atlas = std::make_shared<Platform::SpriteAtlas>("HudRoundAtlas");
    auto texture = std::make_shared<Platform::Texture2D>(8, 8);
    for (const auto& [heroId, skins] : Data::DataManager::Instance().CharacterSkinData())
    {
        for (const auto& skin : *skins)
        {
            auto sprite = Platform::Sprite::Create(texture, Platform::Rect(0, 0, 8, 8), {0.5f, 0.5f});
            sprite->SetName(skin->RunnerBgPath);
            atlas->Add(sprite);
        }
    }
    Core::AtlasManager::Instance().AddCommonAtlas(atlas);
    LoadHud();
    LoadAndStart();
    const std::string panel = "InGameRoundResultUI/Panel";
    EXPECT_FALSE(_hud->Shown(panel));
    const PlayerRef winner = WatchedPlayer();
    // The winner wears its runner's first skin, set on the state authority.
    std::int32_t skinId = 0;
    {
        IPlayer* onServer = PlayerManager::Get(winner);
        ASSERT_NE(onServer, nullptr);
        const auto* skins = Data::DataManager::Instance().CharacterSkinData().Find(onServer->HeroID());
        ASSERT_NE(skins, nullptr);
        skinId = (*skins)->front()->ID;
        onServer->SetSkinID(skinId);
    }
    ASSERT_GE(StepUntil(
                  [&]
                  {
                      const Platform::Net::RunnerScope scope(WatchedPeer());
                      const IPlayer* copy = PlayerManager::Get(winner);
                      return copy != nullptr && copy->SkinID() == skinId;
                  }),
              0);
    PlayRound(winner);
    auto& view = _hud->Get<UI::InGameRoundResultUI>("InGameRoundResultUI");
    ASSERT_GE(StepUntil([&] { return _hud->Shown(panel); }), 0);
    EXPECT_EQ(view.ShownCount(), 1) << "only the watched peer's own result";
    const IPlayer* record = nullptr;
    {
        const Platform::Net::RunnerScope scope(WatchedPeer());
        record = PlayerManager::Get(winner);
    }
    ASSERT_NE(record, nullptr);
    const auto* skin = Data::DataManager::Instance().GetSkin(record->SkinID(), record->HeroID());
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(_hud->SpriteName(panel + "/Picture"), skin->RunnerBgPath);
    for (int point = 1; point <= 3; ++point)
    {
        EXPECT_FALSE(_hud->Shown(panel + "/Point" + std::to_string(point)));
    }
    const float exitTime = RoundResults(*_server).Data.Get().ExitTime;
    ASSERT_GT(exitTime, 0.0f);
    const int frames = StepUntil([&] { return !_hud->Shown(panel); });
    ASSERT_GE(frames, 0);
    EXPECT_NEAR(frames / 60.0f, exitTime, 0.25f);
    EXPECT_FALSE(view.IsWaiting());
    EXPECT_GE(StepUntil([&] { return RoundResults(*_server).Data.Get().ExitTime == 0.0f; }), 0);
    EXPECT_EQ(view.ShownCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, HudTimerModes,
    ::testing::Combine(::testing::Values(Watched::Client, Watched::Host),
                       ::testing::Values(ModeCase{"Main", Data::ModeType::Main, true, false},
                                         ModeCase{"CrownChaser", Data::ModeType::CrownChaser, false, true})),
    [](const ::testing::TestParamInfo<std::tuple<Watched, ModeCase>>& info)
    { return HudPeerName(std::get<0>(info.param)) + std::get<1>(info.param).name; });

INSTANTIATE_TEST_SUITE_P(Peers, HudMatch, ::testing::Values(Watched::Client, Watched::Host),
                         [](const ::testing::TestParamInfo<Watched>& info)
                         { return HudPeerName(info.param); });

} // namespace
} // namespace Vantrel::Engine::Testing
