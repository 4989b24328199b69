// The countdown screen of the level scene on the match fixture: shown on the watched peer for as long as the
// state authority's shared timer runs, its length taken from its animator's clips (the first countdown with
// the level's and mode's texts, later ones without them and shorter by that part), its digits written by the
// clips, and no runner of the peer controllable in any frame it shows.

#include "tests/support/ui/HudMatchFixture.h"

#include "data/localization/LocalizationDataAsset.h"
#include "data/localization/LocalizationManager.h"
#include "platform/anim/Animator.h"
#include "platform/net/TickTimer.h"
#include "ui/hud/InGameCountDownUI.h"

#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

constexpr const char* kCountdownScreen = "InGameCountDownUI";

class HudCountdown : public HudMatchFixture, public ::testing::WithParamInterface<Watched>
{
protected:
    Watched Which() const override { return GetParam(); }

    void SetUp() override
    {
        HudMatchFixture::SetUp();
        auto texts = Data::LocalizationDataAsset::Load(VANTREL_LOCALIZATION_ASSET);
        Data::LocalizationManager::Instance().ConvertToData(*texts);
    }

    // The watched peer's HUD; a watched client's state authority loads its level scene's screen too, as a
    // host or dedicated server does, so that its timer is as long as the screen's clips.
    void LoadCountdownScreens()
    {
        LoadHud();
        if (&WatchedPeer() != _server)
        {
            Platform::GameObject& root = Platform::GameObject::Create("AuthorityHUD");
            UIObjectAssetData record;
            record.UILayerType = Core::UILayerType::Center;
            record.Reference = Platform::Content::ContentReference("ui/hud/InGameCountDownUI");
            ASSERT_NE(PlaceHudObject(*_server, record, root.transform()), nullptr);
        }
    }

    UI::InGameCountDownUI& Screen() { return _hud->Get<UI::InGameCountDownUI>(kCountdownScreen); }
    bool ScreenShown() { return _hud->Shown(kCountdownScreen); }

    float ClipLength(const char* clip)
    {
        const auto& controller = _hud->Get<Platform::Animator>(kCountdownScreen).Controller();
        return controller && controller->FindClip(clip) ? controller->FindClip(clip)->length : -1.0f;
    }

    // Steps while the screen shows: every frame, every runner of the watched peer is uncontrollable (the
    // test frees them between frames); the digits written, in order, and the frames shown.
    int WatchWhileShown(std::vector<std::string>& digits)
    {
        int frames = 0;
        int written = Screen().DigitsWritten();
        while (ScreenShown() && frames < 60 * 30)
        {
            for (IAgent* agent : AgentManager::AgentsOf(WatchedPeer()))
            {
                EXPECT_FALSE(agent->Controllable()) << "frame " << frames << " of the countdown";
                agent->SetControllable(true);
            }
            if (Screen().DigitsWritten() != written)
            {
                written = Screen().DigitsWritten();
                digits.push_back(Screen().Digit());
            }
            Step();
            ++frames;
        }
        return frames;
    }
};

// The first countdown shows the level's name, its creator and the mode's text, then counts 3, 2, 1, Go! for
// as long as the shared timer runs, which the state authority set from the clips; the second is shorter by
// the start-only clip and shows the digits alone. After each the race runs on the watched peer.
TEST_P(HudCountdown, EachCountdownLastsAsItsClipsAndHoldsEveryRunner)
{
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadCountdownScreens();
    const float first = Screen().CountdownFrom();
    const float playerInfo = ClipLength("countdown_player_info");
    ASSERT_GT(playerInfo, 0.0f);
    ASSERT_GT(first, playerInfo);
    EXPECT_FALSE(ScreenShown());
    LoadAndStart();
    ASSERT_GE(StepUntil([&] { return ScreenShown(); }, 60 * 30), 0);
    const std::optional<float> timer = Countdown(*_server)._countdownTimer.Get().RemainingTime(*_server);
    ASSERT_TRUE(timer);
    EXPECT_NEAR(*timer, first + CountdownSyncManager::SyncBuffer, 0.25f)
        << "the state authority's timer comes from the clips";
    EXPECT_TRUE(Screen().IsPlayerInfoSeen());
    EXPECT_EQ(_hud->Text("InGameCountDownUI/PlayerInfo/MapName"), "MatchLevel");
    const std::string description = _hud->Text("InGameCountDownUI/PlayerInfo/ModeDescription");
    EXPECT_EQ(description, Data::LocalizationManager::Instance().Get("mode_desc_battle_run"));
    EXPECT_NE(description, "mode_desc_battle_run") << "the mode's text, not its key";
    EXPECT_NEAR(Screen().CountdownFrom(), first - playerInfo, 1e-4f) << "later countdowns are shorter";

    std::vector<std::string> digits;
    const int firstFrames = WatchWhileShown(digits);
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1", "Go!"}));
    EXPECT_NEAR(firstFrames / 60.0f, *timer, 0.2f);
    EXPECT_FALSE(_hud->Shown("InGameCountDownUI/PlayerInfo")) << "the authored look comes back";
    EXPECT_GE(StepUntil([&] { return Phases(WatchedPeer()).CurrentPhase() == GamePhase::Running; }, 30), 0);

    KillAllBut({WatchedPlayer()});
    ASSERT_GE(StepUntil([&] { return ScreenShown(); }, 60 * 60), 0) << "the second round's countdown";
    EXPECT_FALSE(_hud->Shown("InGameCountDownUI/PlayerInfo"));
    digits.clear();
    const int secondFrames = WatchWhileShown(digits);
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1", "Go!"}));
    EXPECT_NEAR(secondFrames / 60.0f, first - playerInfo + CountdownSyncManager::SyncBuffer, 0.3f);
    EXPECT_EQ(Phases(*_server).CurrentRound(), 2);
}

// How a countdown ends when it is not the shared timer that ends it: hidden from outside it ends at its next
// step and still calls back; without a running timer it ends at once and calls back; on a runner that is not
// running it never shows and never calls back.
TEST_P(HudCountdown, ACountdownEndsOnItsScreenTimerAndRunner)
{
    struct EndCase
    {
        const char* name;
        bool runningTimer;
        bool runningRunner;
        bool hideAfterThreeFrames;
        bool calledBack;
        int maxFrames;
    };
    const std::vector<EndCase> cases = {
        {"hidden from outside", true, true, true, true, 5},
        {"no running timer", false, true, false, true, 1},
        {"a runner that is not running", true, false, false, false, 0},
    };
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    Platform::GameObject& stopped = Platform::GameObject::Create("StoppedRunner");
    NetworkRunner& idle = stopped.AddComponent<NetworkRunner>();
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        NetworkRunner& runner = c.runningRunner ? WatchedPeer() : idle;
        const Platform::Net::TickTimer timer =
            c.runningTimer ? Platform::Net::TickTimer::CreateFromSeconds(WatchedPeer(), 10.0f)
                           : Platform::Net::TickTimer();
        int calls = 0;
        Platform::Task<void> countdown = Screen().Countdown(runner, timer, [&calls] { ++calls; });
        EXPECT_EQ(ScreenShown(), c.runningRunner && c.runningTimer);
        int frames = 0;
        while (!countdown.IsCompleted() && frames < 60 * 20)
        {
            if (c.hideAfterThreeFrames && frames == 3)
            {
                Screen().gameObject().SetActive(false);
            }
            Step();
            ++frames;
        }
        EXPECT_TRUE(countdown.IsCompleted());
        EXPECT_LE(frames, c.maxFrames);
        EXPECT_EQ(calls, c.calledBack ? 1 : 0);
        EXPECT_FALSE(ScreenShown());
    }
}

// The mode's text follows the mode; a mode without one shows none.
TEST_P(HudCountdown, TheModeTextFollowsTheMode)
{
    struct ModeText
    {
        Data::ModeType mode;
        const char* key;
    };
    const std::vector<ModeText> cases = {{Data::ModeType::Main, "mode_desc_battle_run"},
                                         {Data::ModeType::TimeAttack, "mode_desc_puzzle"},
                                         {Data::ModeType::FallingSky, "mode_desc_floor_is_lava"},
                                         {Data::ModeType::CrownChaser, nullptr}};
    StartMatch(GameMode::Host, 2, 1, Data::ModeType::Main);
    LoadHud();
    for (const ModeText& c : cases)
    {
        _modes->SetMode(c.mode);
        Screen().Set();
        const std::string shown = _hud->Text("InGameCountDownUI/PlayerInfo/ModeDescription");
        if (c.key == nullptr)
        {
            EXPECT_EQ(shown, "") << static_cast<int>(c.mode);
        }
        else
        {
            EXPECT_EQ(shown, Data::LocalizationManager::Instance().Get(c.key));
            EXPECT_NE(shown, c.key) << "the text, not its key";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Peers, HudCountdown, ::testing::Values(Watched::Client, Watched::Host),
                         [](const ::testing::TestParamInfo<Watched>& info)
                         { return HudPeerName(info.param); });

} // namespace
} // namespace Vantrel::Engine::Testing
