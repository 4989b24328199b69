// The fever banner of a main-mode match, loaded from the level scene's list on a client: a real knock-out
// that leaves two runners opens it after the fever delay with its music; a round that ends first closes it
// before it shows, every opening still waiting included.

#include "tests/support/match/MatchFixture.h"
#include "tests/support/match/RecordingSounds.h"

#include "data/tables/DataManager.h"
#include "data/tables/SystemConstData.h"
#include "match/core/ui/hud/FeverTimeEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/engine/Time.h"
#include "platform/net/RunnerScope.h"
#include "ui/hud/FeverTimeUI.h"

#include <gtest/gtest.h>

namespace Vantrel::Engine::Testing
{
namespace
{

// The tests tell two states apart: the banner is open as soon as fever time is raised, but shown
// only once the delay has run out.
class FeverBannerMatch : public MatchFixture
{
protected:
    void SetUp() override
    {
        // The base fixture is set up first. The delay comes from the shipped table, so the waits
        // below follow the data when it changes.
        MatchFixture::SetUp();
        _delay = Data::DataManager::Instance().SystemConsts()->FeverTimeDelay;
    }

    UI::FeverTimeUI& LoadBanner()
    {
        // The scope makes the first client's runner the current one while the banner is created,
        // so the banner is made on the client and not on the host.
        const Platform::Net::RunnerScope scope(*_clients.front());
        Platform::GameObject* made = Platform::PrefabRegistry::Instantiate("ui/hud/FeverTimeUI");
        EXPECT_NE(made, nullptr);
        auto* banner = made->GetComponent<UI::FeverTimeUI>();
        EXPECT_NE(banner, nullptr);
        return *banner;
    }

    void StepSeconds(float seconds, RecordingSounds& sounds)
    {
        // Steps are whole, so the loop can run past the target by up to one step. The tests leave
        // margins for this.
        const double until = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < until)
        {
            Step();
            // The sounds are polled after each step, so one that starts during a long wait is
            // noted too.
            sounds.Listen();
        }
    }

    float _delay = 0.0f;
};

TEST_F(FeverBannerMatch, AKnockOutLeavingTwoRunnersShowsTheBannerAndItsMusicAfterTheDelay)
{
    // The test looks 0.3 s before the delay ends. A delay above 0.5 s leaves more than 0.2 s to
    // step before that look.
    ASSERT_GT(_delay, 0.5f) << "the shipped delay leaves room to look before it ends";
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    UI::FeverTimeUI& banner = LoadBanner();
    EXPECT_FALSE(banner.IsShown()) << "hidden when made";
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    RecordingSounds sounds({UI::FeverTimeUI::FeverSound});
    // The match has three runners, so knocking out the host's player leaves two.
    Kill(_server->LocalPlayer());
    ASSERT_GE(StepUntil([&] { return banner.IsOpen(); }), 0) << "the knock-out raises fever time";
    StepSeconds(_delay - 0.3f, sounds);
    EXPECT_FALSE(banner.IsShown()) << "still within the delay";
    EXPECT_FALSE(sounds.Played(UI::FeverTimeUI::FeverSound));
    // The two waits add up to the delay plus 0.3 s, which puts this check clearly past the end of
    // the delay.
    StepSeconds(0.6f, sounds);
    EXPECT_TRUE(banner.IsShown());
    EXPECT_TRUE(sounds.Played(UI::FeverTimeUI::FeverSound));
    EXPECT_EQ(banner.PendingOpenings(), 0);

    // With one runner left the round ends, which must close a banner that is already showing.
    KillAllBut({_clients.front()->LocalPlayer()});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    EXPECT_FALSE(banner.IsShown()) << "the round's end closes it";
    EXPECT_FALSE(banner.IsOpen());
}

TEST_F(FeverBannerMatch, ARoundEndingWithinTheDelayClosesEveryWaitingOpening)
{
    StartMatch(GameMode::Host, 1, 1, Data::ModeType::Main);
    UI::FeverTimeUI& banner = LoadBanner();
    LoadAndStart();
    ASSERT_GE(StepUntilEntered(GamePhase::Running), 0);
    RecordingSounds sounds({UI::FeverTimeUI::FeverSound});
    // An earlier opening is still waiting when the knock-out opens the banner again.
    UI::FeverTimeEvent::Trigger(UI::FeverTimeEvent::E::On);
    // The time is taken right after the first opening, because that opening's wait would be the
    // first to run out.
    const double firstOpening = Platform::Time::TimeAsDouble();
    // The gap makes the two openings wait for different end times, so closing only the later one
    // would leave the earlier one running.
    StepSeconds(0.2f, sounds);
    KillAllBut({_clients.front()->LocalPlayer()});
    ASSERT_GE(StepUntilEntered(GamePhase::RoundResult), 0);
    // If the round took longer than the delay, the banner could have shown before the end, and the
    // checks below would test something else.
    ASSERT_LT(Platform::Time::TimeAsDouble() - firstOpening, _delay) << "the round ended within the delay";
    EXPECT_FALSE(banner.IsOpen());
    EXPECT_EQ(banner.PendingOpenings(), 0);

    // Both waits would have ended within one delay from here. The extra second makes sure of it.
    StepSeconds(_delay + 1.0f, sounds);
    EXPECT_FALSE(banner.IsShown()) << "no wait left running shows the closed banner";
    EXPECT_FALSE(sounds.Played(UI::FeverTimeUI::FeverSound)) << "nor plays its music";
}

} // namespace
} // namespace Vantrel::Engine::Testing
