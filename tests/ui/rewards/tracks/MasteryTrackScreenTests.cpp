// A runner's mastery track over the runners screen and the runner's mastery panel: the slots in mastery level
// order, the list centred on the current slot, the claim-all button's look and its one request over gRPC to
// the scripted server on 127.0.0.1, and the panel's experience texts, red dot and button.

#include "tests/support/ui/LobbyScreenFixture.h"

#include "backend/account/UserDataManager.h"
#include "data/tables/DataManager.h"
#include "data/tables/HeroData.h"
#include "framework/ui/UIManager.h"
#include "match/core/backend/IUserDataManager.h"
#include "match/core/backend/UserHero.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PrefabRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/ShineEffect.h"
#include "tests/support/backend/CallScript.h"
#include "tests/support/backend/UserStateSamples.h"
#include "ui/rewards/LevelRewardSlotData.h"
#include "ui/rewards/MasteryInfoUI.h"
#include "ui/rewards/MasteryLevelRewardUI.h"
#include "ui/rewards/MasteryRewardListUI.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using UI::Rewards::MasteryInfoUI;
using UI::Rewards::MasteryLevelRewardUI;
using UI::Rewards::MasteryRewardListUI;

constexpr const char* kMasteryClaimCall = "/frontend.Reward/ClaimRewards";
constexpr int kRunner = 1;

// Each test starts from a lobby with a synced account and then edits the held account directly, so
// the server is only needed where a claim is sent. The screen helpers build on each other: List()
// goes through Track(), which dereferences the opened screen, so they are valid only once
// OpenTrack() or a click has opened it.
class MasteryTrackScreen : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        EnterLobby();
        // The account has to be there before the lines below, as Runner() looks the hero up in the
        // held user data.
        SyncAccount();
        // Runner 1 at mastery level 3 with 900 experience: levels 1 to 3 reached, half of level 3's section.
        Runner().MasteryLevel = 3;
        Runner().MasteryExp = 900.0f;
    }
    // Returns the held data by reference, so a test's edits change the same object the manager
    // holds.
    Engine::UserData& Account()
    {
        auto* accounts = dynamic_cast<Engine::UserDataManager*>(Engine::IUserDataManager::Instance());
        EXPECT_NE(accounts, nullptr);
        return *accounts->HeldUserData();
    }
    // Searches the held heroes by id. Without a match it records a failure and returns the first
    // hero, because a reference must refer to something, so the account needs at least one hero.
    Engine::UserHero& Runner()
    {
        for (Engine::UserHero& hero : Account().Heroes)
        {
            if (hero.HeroId == kRunner)
            {
                return hero;
            }
        }
        // A non-fatal failure, since googletest's fatal assertions only work in functions
        // returning void.
        ADD_FAILURE() << "the sample account owns runner 1";
        return Account().Heroes.front();
    }
    MasteryLevelRewardUI& Track() { return *ScreenManager().GetUI<MasteryLevelRewardUI>(); }
    MasteryRewardListUI& List() { return *Track().List(); }
    // The first wait must come before the second, because List() needs the opened screen. The list
    // fills separately from the opening, so its data is awaited too, and two more frames pass
    // before tests read positions and looks.
    void OpenTrack()
    {
        MasteryLevelRewardUI::Open(kRunner);
        ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<MasteryLevelRewardUI>(); }));
        ASSERT_TRUE(StepUntilTrue([&] { return List().FetchedDataCount() > 0; }));
        Step(2);
    }
    // Takes the screen object's actual name, so paths do not depend on how the instance was named.
    // "Panel/Banner" becomes "Center/", that name and "/Panel/Banner".
    std::string InTrack(const std::string& path)
    {
        return "Center/" + Track().gameObject().Name() + "/" + path;
    }
    std::vector<std::string> TrackTaskIds()
    {
        std::vector<std::string> ids;
        for (const auto& record : List().SlotData())
        {
            // A cast to a reference throws std::bad_cast on a record of another type, so a wrong
            // slot fails the test instead of being misread.
            ids.push_back(dynamic_cast<const UI::Rewards::LevelRewardSlotData&>(*record).TaskId);
        }
        return ids;
    }
    // The content moves left as the list scrolls, so this lies between MaxContentPosition(), the
    // lower bound, and 0.
    float ContentX() { return List().ScrollRect()->Content()->AnchoredPosition().x; }
};

TEST_F(MasteryTrackScreen, OpensOnTheRunnersSlotsCentredOnTheCurrentOne)
{
    struct Case
    {
        const char* label;
        std::vector<std::string> claimable;
        int centredOn;
        bool canClaimAll;
    };
    // The indexes count from 0. With levels 2 and 3 claimable the first of them, level 2, is index
    // 1. With nothing claimable the reached level 3 decides, which is index 2.
    const std::vector<Case> cases{
        {"the first claimable slot", {"mastery_1_02", "mastery_1_03"}, 1, true},
        {"the last reached slot", {}, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Both cases share one account, so whatever was claimable before, in the sample or from
        // the previous case, is taken out with -1 first.
        for (const std::string& taskId : Account().AllClaimableTaskIds())
        {
            Account().SetTaskClaimable(taskId, -1);
        }
        for (const std::string& taskId : c.claimable)
        {
            Account().SetTaskClaimable(taskId, 1);
        }
        // Opened only after the account is set, so the slot centred on opening reflects this case.
        OpenTrack();
        std::vector<std::string> expected;
        // The level is padded to two digits: 1 gives "mastery_1_01" and 10 gives "mastery_1_10".
        // Comparing whole vectors checks the number of slots and their order together.
        for (int level = 1; level <= 10; ++level)
        {
            expected.push_back("mastery_1_" + std::string(level < 10 ? "0" : "") + std::to_string(level));
        }
        EXPECT_EQ(TrackTaskIds(), expected);
        EXPECT_EQ(List().CurrentRewardIndex(), c.centredOn);
        // The view then holds the content inside its range.
        EXPECT_FLOAT_EQ(ContentX(), std::clamp(List().GetElementPositionX(c.centredOn),
                                               List().MaxContentPosition(), 0.0f));
        EXPECT_EQ(Screens().Text(InTrack("Panel/HeroName")),
                  Engine::Data::DataManager::Instance().GetHero(kRunner)->FullName());
        EXPECT_EQ(Screens().SpriteName(InTrack("Panel/Banner")), "mastery_banner_1");
        EXPECT_EQ(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable(),
                  c.canClaimAll);
        EXPECT_EQ(Screens().Get<Platform::ShineEffect>(InTrack("Panel/GetAllButton/Shine")).IsPlaying(),
                  c.canClaimAll);
        EXPECT_EQ(Screens().Shown(InTrack("Panel/GetAllButton/Cover")), !c.canClaimAll);
        // The slots lie where the tutorial looks for them.
        EXPECT_NE(Screens().TryFind(InTrack("ExperienceBar/Viewport")), nullptr);
        // Content longer than the viewport leaves a range to scroll through, without which the
        // position check above would prove little.
        EXPECT_TRUE(List().IsContentLongerThanViewport());
        // Closed before the next case, or OpenTrack()'s first wait could be met by the screen
        // still open from this one.
        Track().OnClickClose();
        Step(2);
    }
}

TEST_F(MasteryTrackScreen, ClaimAllSendsTheRunnersClaimableLevelsInOneRequest)
{
    Account().SetTaskClaimable("mastery_1_02", 2);
    Account().SetTaskClaimable("mastery_1_03", 3);
    OpenTrack();
    // The answer confirms both claims and also carries a user state with both tasks at -1. That
    // state is what should turn the button off afterwards.
    frontend::ClaimRewardsResponse answer;
    answer.add_taskclaims()->set_taskid("mastery_1_02");
    answer.add_taskclaims()->set_taskid("mastery_1_03");
    *answer.mutable_userstate() = UserStateSamples::Accepted();
    (*answer.mutable_userstate()->mutable_claimabletasks())["mastery_1_02"] = -1;
    (*answer.mutable_userstate()->mutable_claimabletasks())["mastery_1_03"] = -1;
    // Queued before the click, so the answer is ready when the request arrives.
    server.Enqueue(kMasteryClaimCall, CallScript().Answer(answer));

    Screens().Click(InTrack("Panel/GetAllButton"));
    // The released escape lock serves as the sign that the claim has finished. Seeing the call on
    // the server would not show that its answer had been applied.
    ASSERT_TRUE(StepUntilTrue([&] { return !ScreenManager().IsEscapeLocked(); }));
    Step(2);
    const auto calls = server.Calls(kMasteryClaimCall);
    // Fatal, because front() on an empty list is undefined. One call also proves the two levels
    // were not sent separately.
    ASSERT_EQ(calls.size(), 1u);
    const auto asked = calls.front().Request<frontend::ClaimRewardsRequest>();
    EXPECT_EQ(std::vector<std::string>(asked.taskids().begin(), asked.taskids().end()),
              (std::vector<std::string>{"mastery_1_02", "mastery_1_03"}));
    EXPECT_FALSE(Screens().Get<Platform::Button>(InTrack("Panel/GetAllButton")).Interactable());
    EXPECT_TRUE(Screens().Shown(InTrack("Panel/GetAllButton/Cover")));
}

TEST_F(MasteryTrackScreen, TheRunnersPanelShowsItsMasteryAndOpensTheTrack)
{
    // The panel on the lobby's canvas, over the hub, as the runners screen would carry it.
    Platform::GameObject* panel = Platform::PrefabRegistry::Instantiate(
        "ui/rewards/MasteryInfoUI", &Screens().Find("Bottom/LobbyUI").Transform());
    ASSERT_NE(panel, nullptr);
    Step();
    MasteryInfoUI& info = *panel->GetComponent<MasteryInfoUI>();
    const std::string at = "Bottom/LobbyUI/" + panel->Name() + "/";

    struct Case
    {
        float current;
        float required;
        const char* text;
        float fill;
    };
    // Exactly 150 of 150 still shows numbers, and only going above the requirement gives "MAX". A
    // requirement of 0 is shown as 1, so the bar is 0 / 1 = 0 and not 0 / 0.
    const std::vector<Case> cases{
        {150.0f, 150.0f, "150 / 150", 1.0f},
        {151.0f, 150.0f, "MAX", 1.0f},
        {0.0f, 0.0f, "0 / 1", 0.0f},
        {75.0f, 150.0f, "75 / 150", 0.5f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        info.SetExpBar(c.current, c.required);
        EXPECT_EQ(Screens().Text(at + "Bar/Exp"), c.text);
        EXPECT_FLOAT_EQ(Screens().Fill(at + "Bar/Fill"), c.fill);
    }

    // An owned runner: its level, the experience within the level's section and the red dot of a claimable
    // mastery reward.
    Account().SetTaskClaimable("mastery_1_04", 4);
    info.ShowMasteryInfo(kRunner);
    EXPECT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(Screens().Text(at + "Level"), "3");
    // Level 3's section starts at 600 and is 600 long, so 900 in total shows as 900 - 600 = 300.
    EXPECT_EQ(Screens().Text(at + "Bar/Exp"), "300 / 600");
    EXPECT_TRUE(Screens().Shown(at + "Button/Alarm"));
    EXPECT_TRUE(MasteryInfoUI::IsRewardAvailable(kRunner));
    // The claimable task is "mastery_1_04", which belongs to runner 1, so runner 2 must not get a
    // red dot from it.
    EXPECT_FALSE(MasteryInfoUI::IsRewardAvailable(2));

    Screens().Click(at + "Button");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<MasteryLevelRewardUI>(); }));
    ASSERT_TRUE(StepUntilTrue([&] { return List().FetchedDataCount() > 0; }));
    // The click passes no runner itself, so this shows the panel handed on the one it was last
    // showing.
    EXPECT_EQ(Track().SelectedHeroId(), kRunner);
    Track().OnClickClose();
    Step(2);

    // A runner the account does not own: the panel hides and its button does not answer.
    info.ShowMasteryInfo(5);
    // Visibility and the button's interactable state are separate, so both are checked.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_FALSE(
        panel->Transform().Find("Button")->gameObject().GetComponent<Platform::Button>()->Interactable());
}

} // namespace
} // namespace Vantrel::Testing
