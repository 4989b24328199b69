// The hub's player name tags as the lobby scene loads them: filled from the lobby events by the players'
// places in a team order (a recording team manager stands for the session's), placed over their platforms
// through the main camera only when a platform's rounded screen point changes, hidden on leave, on exit and
// by the hub's refresh outside a session; and the popup closer with and without the transition.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "framework/ui/ScreenTransitionUI.h"
#include "match/core/ui/lobby/ILobbyUI.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/lobby/IPlayerInfoOnLobby.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/lobby/PlayerInfoOnLobby.h"
#include "ui/lobby/PlayerInfoUI.h"
#include "ui/lobby/PopupCloser.h"
#include "ui/lobby/SettingUI.h"
#include "ui/shop/GalleryController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Platform::Net::PlayerRef;
using TagEvent = UI::LobbySessionEvent::E;

// Path from the screen root to the parent of the tags. The helpers below append a tag number and a
// child name, so tag 1's level is read at Bottom/LobbyUI/PlayerTags/Tag1/Level.
constexpr const char* kTags = "Bottom/LobbyUI/PlayerTags";

// Every answer is fixed except the team order, which the cases steer by writing to orders
// directly, keyed by the raw player number they also pass to Join.
class TagTeams final : public Core::ITeamManager
{
public:
    bool NewTeam(const PlayerRef&) override { return true; }
    bool LeaveTeam(const PlayerRef&) override { return true; }
    bool IsFriendly(const PlayerRef&, const Platform::Net::NetworkId&, const PlayerRef&) override
    {
        return false;
    }
    int GetTeamOrder(const PlayerRef& player) override
    {
        const auto it = orders.find(player.RawValue());
        // The look-up uses find because operator[] would insert order 0 for an unknown player and
        // so hand the first tag to someone without a place. With orders {1:0, 2:1}, player 2 gets
        // 1 and player 3 gets -1.
        return it == orders.end() ? -1 : it->second;
    }
    std::map<int, int> orders;
};

// Four platforms in a row in front of the camera.
class TagPlatforms final : public UI::Lobby::ISocialPlatformsHolder
{
public:
    TagPlatforms()
    {
        for (int i = 0; i < 4; ++i)
        {
            Platform::GameObject& platform = Platform::GameObject::Create("Platform" + std::to_string(i));
            // The x positions are -3, -1, 1 and 3, so the row is centred on the origin and a
            // higher order stands further along x. The placement case relies on that when it
            // compares host and guest.
            platform.transform().SetPosition(
                Platform::Vector3(-3.0f + 2.0f * static_cast<float>(i), 0.0f, 0.0f));
            platforms.emplace_back(&platform.transform());
        }
    }
    Platform::Transform* GetSocialPlatform(int order) override
    {
        // Orders outside the row are clamped, not refused: -1 gives the first platform and 7 the
        // fourth. The holder therefore returns a platform even for a player without a place, and
        // hiding such a player's tag is left to the code under test.
        return platforms[static_cast<std::size_t>(std::clamp(order, 0, 3))].Get();
    }
    std::vector<Platform::Ref<Platform::Transform>> platforms;
};

// Only the nickname and the level vary between cases. The hero id is fixed at 1 and the remaining
// fields keep their defaults.
UI::LobbyPlayerInfo TagProfile(const char* nickname, int level)
{
    UI::LobbyPlayerInfo info;
    info.Nickname = nickname;
    info.HeroId = 1;
    info.HeroLevel = level;
    return info;
}

class PlayerTags : public LobbyScreenFixture
{
protected:
    // The body runs before the members are destroyed, so the holder instance, a plain pointer into
    // platforms, is cleared while that object still exists. The null is cast because
    // SetTeamManager is also called with a shared_ptr here, and a bare nullptr names neither type.
    ~PlayerTags() override
    {
        UI::Lobby::ISocialPlatformsHolder::SetInstance(nullptr);
        Core::VT::SetTeamManager(static_cast<Core::ITeamManager*>(nullptr));
    }

    void EnterTagLobby()
    {
        SyncAccount();
        EnterLobby();
        // The hub's opening redraws it, which hides the tags outside a session, once the account is signed
        // in; and its daily puzzle check syncs the account. The cases start once both are done.
        auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
        // dynamic_cast gives null both for a missing instance and for one of another class, so one
        // check covers both.
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(
            StepUntilTrue([&] { return hub->OpenTask().IsValid() && hub->OpenTask().IsCompleted(); }));
        // A fatal assertion only returns from the function it stands in. The wrapper is what makes
        // a failed wait stop this helper as well.
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        // The fixture keeps its own share of the manager, so a case can change teams->orders after
        // this point and the lobby sees the new places.
        Core::VT::SetTeamManager(teams);
        platforms = std::make_unique<TagPlatforms>();
        // The holder gets a borrowed pointer. The unique_ptr keeps ownership, which is why the
        // destructor has to clear the instance.
        UI::Lobby::ISocialPlatformsHolder::SetInstance(platforms.get());
        // The case films the tags with its own camera, which the lobby's stage would otherwise place.
        if (UI::GalleryController* stage = UI::GalleryController::Current())
        {
            stage->gameObject().SetActive(false);
        }
        Platform::GameObject& eye = Platform::GameObject::Create("TagCamera");
        // Tags are placed through the main camera, so the new camera needs the main camera tag to
        // be the one used.
        eye.SetTag(Platform::Camera::kMainCameraTag);
        camera = &eye.AddComponent<Platform::Camera>();
        eye.transform().SetPosition(Platform::Vector3(0.0f, 2.0f, -12.0f));
        tags = dynamic_cast<UI::Lobby::PlayerInfoOnLobby*>(UI::Lobby::IPlayerInfoOnLobby::Instance());
        ASSERT_NE(tags, nullptr) << "the hub carries the tags";
        // One tag for each of the four platforms. The expected lists of Shown have four entries
        // for the same reason.
        ASSERT_EQ(tags->TagCount(), 4u);
        Step();
    }

    // Sends one player event with a profile. The event is handled inside the call: the cases read
    // the texts and the active flags straight afterwards, without a step.
    void Join(TagEvent type, int raw, const char* nickname, int level)
    {
        UI::LobbySessionEvent::Trigger(type, false, PlayerRef::FromRaw(raw), TagProfile(nickname, level), 0);
    }

    // Element i is tag i, which is also team order i. ActiveSelf reads the tag's own flag, so a
    // hidden parent would not change the result.
    std::vector<bool> Shown() const
    {
        std::vector<bool> shown;
        for (std::size_t i = 0; i < tags->TagCount(); ++i)
        {
            shown.push_back(tags->TagAt(i)->gameObject().ActiveSelf());
        }
        return shown;
    }
    std::string TagText(int tag, const char* child)
    {
        return Screens().Text(std::string(kTags) + "/Tag" + std::to_string(tag) + "/" + child);
    }
    bool HostMark(int tag)
    {
        return Screens().Find(std::string(kTags) + "/Tag" + std::to_string(tag) + "/Host").ActiveSelf();
    }

    // GoogleTest builds a new fixture for each case, so the orders of one case never reach the
    // next.
    std::shared_ptr<TagTeams> teams = std::make_shared<TagTeams>();
    std::unique_ptr<TagPlatforms> platforms;
    // The camera and tags pointers are borrowed from scene objects and are not deleted here.
    Platform::Camera* camera = nullptr;
    UI::Lobby::PlayerInfoOnLobby* tags = nullptr;
};

// Follows three players through making, joining, changing hero, losing a place and leaving. Player
// 3 has no entry in orders, so its join must leave all the other tags as they were.
TEST_F(PlayerTags, EachPlayerWithAPlaceGetsTheTagOfItsOrderWithTheHostMarkOnTheHostsOnly)
{
    EnterTagLobby();
    teams->orders = {{1, 0}, {2, 1}};
    Join(TagEvent::SuccessMakeLobby, 1, "Hosting", 7);
    Join(TagEvent::JoinLobby, 2, "Guest", 12);
    Join(TagEvent::JoinLobby, 3, "Placeless", 3);
    Step();
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false, false})) << "no tag for a team order of -1";
    EXPECT_EQ(TagText(0, "Name"), "Hosting");
    // Levels are padded to two digits: 7 shows as LV.07, while 12 needs no padding.
    EXPECT_EQ(TagText(0, "Level"), "LV.07");
    EXPECT_EQ(TagText(1, "Level"), "LV.12");
    // The mark goes with the event that filled the tag: player 1 came through SuccessMakeLobby,
    // player 2 through JoinLobby.
    EXPECT_TRUE(HostMark(0));
    EXPECT_FALSE(HostMark(1));

    Join(TagEvent::ChangeHero, 2, "Guest", 13);
    EXPECT_EQ(TagText(1, "Level"), "LV.13");

    // The place is taken away in the manager only. AlignPlayers carries no player, so the tags
    // have to ask for the orders again to find that player 2 no longer has one.
    teams->orders.erase(2);
    UI::LobbySessionEvent::Trigger(TagEvent::AlignPlayers);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false, false})) << "a player who lost the place";

    // The leaving player is named by its reference alone, as the profile is empty. The tag is then
    // reset as well as hidden, so its name reads None and not the empty nickname sent here.
    UI::LobbySessionEvent::Trigger(TagEvent::ExitOtherPlayer, false, PlayerRef::FromRaw(1), TagProfile("", 0),
                                   0);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(tags->TagAt(0)->TargetPlayer(), PlayerRef::None());
    EXPECT_EQ(TagText(0, "Name"), "None");
    EXPECT_EQ(TagText(0, "Level"), "LV.00");
}

// Contrasts the two ways of hiding: ExitRoom also forgets the player, while the hub's refresh only
// switches the tags off and keeps their texts.
TEST_F(PlayerTags, LeavingTheRoomResetsEveryTagAndTheHubsRefreshHidesThem)
{
    EnterTagLobby();
    teams->orders = {{1, 0}, {2, 1}};
    Join(TagEvent::SuccessMakeLobby, 1, "Hosting", 7);
    Join(TagEvent::JoinLobby, 2, "Guest", 12);
    UI::LobbySessionEvent::Trigger(TagEvent::ExitRoom);
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(tags->TagAt(1)->TargetPlayer(), PlayerRef::None());

    // The orders still hold player 2 at 1, so joining again fills the same tag that was just
    // reset.
    Join(TagEvent::JoinLobby, 2, "Guest", 12);
    ASSERT_TRUE(tags->TagAt(1)->gameObject().ActiveSelf());
    dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance())->Refresh();
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false, false}))
        << "outside a session the hub hides them";
    EXPECT_EQ(TagText(1, "Name"), "Guest") << "hidden, not reset";
}

TEST_F(PlayerTags, ATagFollowsItsPlatformOnlyWhenItsScreenPointMoves)
{
    EnterTagLobby();
    teams->orders = {{1, 0}, {2, 1}};
    Join(TagEvent::SuccessMakeLobby, 1, "Hosting", 7);
    Join(TagEvent::JoinLobby, 2, "Guest", 12);
    Step();
    UI::Lobby::PlayerInfoUI& host = *tags->TagAt(0);
    UI::Lobby::PlayerInfoUI& guest = *tags->TagAt(1);
    // One placement each is the baseline for the counts below, which tell a tag that was left
    // alone from one that was placed again at the same point.
    EXPECT_EQ(host.Placements(), 1);
    EXPECT_EQ(guest.Placements(), 1);
    const Platform::Vector2 point = host.PlatformScreenPosition();
    // Rounding leaves only whole numbers unchanged, so equality proves that the stored point is
    // already rounded.
    EXPECT_EQ(point.x, std::nearbyint(point.x)) << "whole numbers";
    EXPECT_LT(host.PlatformScreenPosition().x, guest.PlatformScreenPosition().x);
    const Platform::Vector2 tagCenter = Screens().ScreenCenter(std::string(kTags) + "/Tag0");
    // One pixel of tolerance leaves room for the rounding of the point.
    EXPECT_NEAR(tagCenter.x, point.x, 1.0f) << "the tag stands over its platform";

    Step(5);
    EXPECT_EQ(host.Placements(), 1) << "a platform that does not move on the screen leaves its tag";
    EXPECT_EQ(guest.Placements(), 1);

    // The platforms stay where they are and only the view shifts by one unit, so it is the
    // projected point, not the platform's position, that must trigger the new placement.
    camera->transform().SetPosition(Platform::Vector3(1.0f, 2.0f, -12.0f));
    Step();
    EXPECT_EQ(host.Placements(), 2) << "moving the camera moves every tag in the same frame";
    EXPECT_EQ(guest.Placements(), 2);
    EXPECT_NEAR(Screens().ScreenCenter(std::string(kTags) + "/Tag0").x, host.PlatformScreenPosition().x,
                1.0f);
}

TEST_F(PlayerTags, APopupCloserClosesItsScreenAtOnceOrUnderTheTransitionAndHidesAnythingElse)
{
    EnterTagLobby();
    Platform::GameObject& area = Platform::GameObject::Create("CloserArea");
    auto& closer = area.AddComponent<UI::Lobby::PopupCloser>();
    ASSERT_NE(ScreenManager().OpenUI<UI::SettingUI>(), nullptr);
    Step();
    // The second argument chooses the transition. With false, the screen is already closed when
    // Close returns.
    closer.SetUiToClose(&ScreenManager().GetUI<UI::SettingUI>()->gameObject(), false);
    closer.Close();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::SettingUI>()) << "closed through the screen manager";

    Platform::GameObject& overlayObject =
        Platform::GameObject::Create("Transition", &ScreenManager().GetUILayer(Core::UILayerType::Top));
    overlayObject.AddComponent<Platform::Canvas>();
    auto& overlay = overlayObject.AddComponent<ScreenTransitionUI>();
    // The manager needs a transition before the second part, where Close has to wait for it.
    ScreenManager().SetScreenTransitionUI(&overlay);
    ASSERT_NE(ScreenManager().OpenUI<UI::SettingUI>(), nullptr);
    Step();
    closer.SetUiToClose(&ScreenManager().GetUI<UI::SettingUI>()->gameObject(), true);
    closer.Close();
    EXPECT_TRUE(ScreenManager().IsOpenedUI<UI::SettingUI>()) << "waits for the covered view";
    // The case plays the transition's two phases by hand: the screen closes when the view is
    // covered, before the ending is reported.
    overlay.OnSceneTransition();
    EXPECT_FALSE(ScreenManager().IsOpenedUI<UI::SettingUI>());
    overlay.OnSceneTransitionEnded();
    // The manager's pointer is cleared once the transition has ended, so the last part runs
    // without one.
    ScreenManager().SetScreenTransitionUI(nullptr);

    // This object has no screen component, so there is nothing for the screen manager to close and
    // the closer must deactivate the object itself.
    Platform::GameObject& plain = Platform::GameObject::Create("PlainPopup");
    closer.SetUiToClose(&plain, false);
    closer.Close();
    EXPECT_FALSE(plain.ActiveSelf()) << "an object without a screen is hidden";
}

} // namespace
} // namespace Vantrel::Testing
