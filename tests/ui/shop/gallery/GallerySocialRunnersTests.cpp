// The other players' runners on the lobby's social platforms: placed by team order as the session's events
// come (a runner change, an alignment, a player leaving, the room left), the own runner on the local
// player's platform, other models hidden in a runner-focused preset, and a model that ends its load after
// the player moved on left hidden. A recording team manager stands for the session's; the platforms are a
// holder of the scene's kind with its places built here.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "app/startup/OutOfGameUIRoot.h"
#include "framework/core/ITeamManager.h"
#include "framework/core/VT.h"
#include "match/core/session/records/LobbySessionState.h"
#include "match/core/ui/lobby/LobbySessionEvent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "session/launcher/GameLauncher.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/shop/GalleryControlData.h"
#include "ui/shop/GalleryController.h"
#include "ui/shop/SocialPlatformsHolder.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Platform::Net::PlayerRef;
using SessionE = UI::LobbySessionEvent::E;
using UI::GalleryController;

class OrderTeams final : public Core::ITeamManager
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
        return it == orders.end() ? -1 : it->second;
    }
    std::map<int, int> orders;
};

constexpr int kLocal = 1;

class GallerySocialRunners : public LobbyScreenFixture
{
protected:
    void SetUp() override
    {
        launcher = &Platform::GameObject::Create("GameLauncher").AddComponent<Engine::GameLauncher>();
        Step();
        EnterLobby();
        Engine::OutOfGameUIRoot::BuildLobbyCamera();
        Step();
        gallery = GalleryController::Current();
        ASSERT_NE(gallery, nullptr);
        launcher->SetLobbySessionState(Engine::LobbySessionState::HostInLobby);
        Core::VT::SetTeamManager(teams);
        // Four places in a row, 2 m apart.
        Platform::GameObject& holder = Platform::GameObject::Create("SocialPlatforms");
        std::vector<Platform::Ref<Platform::Transform>> places;
        for (int i = 0; i < 4; ++i)
        {
            Platform::GameObject& place = Platform::GameObject::Create("Place" + std::to_string(i));
            place.transform().SetParent(&holder.transform(), false);
            place.transform().SetPosition(PlaceAt(i));
            places.emplace_back(&place.transform());
        }
        // These places stand in for any the lobby scene holds.
        UI::Lobby::ISocialPlatformsHolder::SetInstance(nullptr);
        holder.AddComponent<UI::SocialPlatformsHolder>().SetSocialPlatforms(std::move(places));
        ASSERT_NE(UI::Lobby::ISocialPlatformsHolder::Instance(), nullptr);
        gallery->SetHero(2, 201);
    }
    ~GallerySocialRunners() override { Core::VT::SetTeamManager(static_cast<Core::ITeamManager*>(nullptr)); }

    static Platform::Vector3 PlaceAt(int order)
    {
        return {-3.0f + 2.0f * static_cast<float>(order), 0.0f, 4.0f};
    }

    static void ChangeHero(int raw, std::int32_t hero, std::int32_t skin)
    {
        UI::LobbyPlayerInfo info;
        info.HeroId = hero;
        UI::LobbySessionEvent::Trigger(SessionE::ChangeHero, raw == kLocal, PlayerRef::FromRaw(raw), info,
                                       skin);
    }
    static void ExitOther(int raw, std::int32_t hero, std::int32_t skin)
    {
        UI::LobbyPlayerInfo info;
        info.HeroId = hero;
        UI::LobbySessionEvent::Trigger(SessionE::ExitOtherPlayer, false, PlayerRef::FromRaw(raw), info, skin);
    }

    Platform::GameObject* Other(int raw, std::int32_t hero, std::int32_t skin) const
    {
        return gallery->OtherRunner(PlayerRef::FromRaw(raw), hero, skin);
    }
    // Steps until the model of that player's runner is made.
    ::testing::AssertionResult Made(int raw, std::int32_t hero, std::int32_t skin)
    {
        if (StepUntilTrue([&] { return Other(raw, hero, skin) != nullptr; }))
        {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "no model of " << hero << "/" << skin << " for " << raw;
    }
    // Which place a shown other model stands on (-1: hidden or elsewhere).
    int PlaceOf(int raw, std::int32_t hero, std::int32_t skin) const
    {
        Platform::GameObject* model = Other(raw, hero, skin);
        if (model == nullptr || !model->ActiveSelf())
        {
            return -1;
        }
        for (int i = 0; i < 4; ++i)
        {
            if ((model->transform().Position() - PlaceAt(i)).Magnitude() < 1e-4f)
            {
                return i;
            }
        }
        return -1;
    }
    int OwnPlace() const
    {
        for (int i = 0; i < 4; ++i)
        {
            if ((gallery->SelectedHero()->transform().Position() - PlaceAt(i)).Magnitude() < 1e-4f)
            {
                return i;
            }
        }
        return -1;
    }

    Engine::GameLauncher* launcher = nullptr;
    GalleryController* gallery = nullptr;
    std::shared_ptr<OrderTeams> teams = std::make_shared<OrderTeams>();
};

TEST_F(GallerySocialRunners, EachPlayersRunnerStandsOnThePlaceOfItsTeamOrderAsTheSessionsEventsCome)
{
    teams->orders = {{kLocal, 0}, {2, 1}, {3, 2}};
    ChangeHero(kLocal, 2, 201);
    EXPECT_EQ(gallery->SocialPlatform(), UI::Lobby::ISocialPlatformsHolder::Instance()->GetSocialPlatform(0));
    EXPECT_EQ(OwnPlace(), 0) << "the own runner on the local player's place";
    EXPECT_TRUE(gallery->LockRotation());

    ChangeHero(2, 3, 301);
    ChangeHero(3, 4, 401);
    ASSERT_TRUE(Made(2, 3, 301));
    ASSERT_TRUE(Made(3, 4, 401));
    EXPECT_EQ(PlaceOf(2, 3, 301), 1);
    EXPECT_EQ(PlaceOf(3, 4, 401), 2);
    EXPECT_EQ(Other(2, 3, 301)->transform().Parent(), gallery->HeroRoot()) << "under the hero root";
    EXPECT_EQ(gallery->ActivatedOtherRunners().size(), 2u);

    // A player who changes runner shows the new model; the old one is hidden but kept for reuse.
    ChangeHero(2, 3, 302);
    ASSERT_TRUE(Made(2, 3, 302));
    EXPECT_EQ(PlaceOf(2, 3, 302), 1);
    ASSERT_NE(Other(2, 3, 301), nullptr);
    EXPECT_FALSE(Other(2, 3, 301)->ActiveSelf());
    Platform::GameObject* kept = Other(2, 3, 301);
    ChangeHero(2, 3, 301);
    Step();
    EXPECT_EQ(Other(2, 3, 301), kept) << "taken again, not made again";
    EXPECT_EQ(PlaceOf(2, 3, 301), 1);
    EXPECT_EQ(PlaceOf(2, 3, 302), -1);
    EXPECT_EQ(gallery->ActivatedOtherRunners().size(), 2u);

    // A new order moves everyone; a player without a place stays where it stood.
    teams->orders = {{kLocal, 3}, {2, 2}, {3, 0}};
    UI::LobbySessionEvent::Trigger(SessionE::AlignPlayers);
    EXPECT_EQ(OwnPlace(), 3);
    EXPECT_EQ(PlaceOf(2, 3, 301), 2);
    EXPECT_EQ(PlaceOf(3, 4, 401), 0);
    teams->orders.erase(3);
    UI::LobbySessionEvent::Trigger(SessionE::AlignPlayers);
    EXPECT_EQ(PlaceOf(3, 4, 401), 0);

    ExitOther(3, 4, 401);
    EXPECT_EQ(PlaceOf(3, 4, 401), -1) << "the leaver's runner is hidden";
    EXPECT_EQ(gallery->ActivatedOtherRunners().size(), 1u);

    // The runners screen's kind of preset hides the others; the lobby's shows them again.
    UI::GalleryControlData focused = gallery->CurrentGalleryControlData();
    focused.IsRunnerFocused = true;
    gallery->SetGalleryControlData(focused);
    EXPECT_FALSE(Other(2, 3, 301)->ActiveSelf());
    gallery->ResetGalleryControlData();
    EXPECT_EQ(PlaceOf(2, 3, 301), 2);
    EXPECT_EQ(OwnPlace(), 3) << "the own runner back on its place";

    UI::LobbySessionEvent::Trigger(SessionE::ExitRoom);
    EXPECT_FALSE(Other(2, 3, 301)->ActiveSelf());
    EXPECT_TRUE(gallery->ActivatedOtherRunners().empty());
    EXPECT_EQ(gallery->SocialPlatform(), nullptr);
    EXPECT_FALSE(gallery->LockRotation());
}

TEST_F(GallerySocialRunners, AModelThatEndsItsLoadAfterThePlayerMovedOnOrLeftStaysHidden)
{
    teams->orders = {{kLocal, 0}, {2, 1}, {3, 2}};
    ChangeHero(kLocal, 2, 201);
    // Two choices before the first model has loaded: only the second is shown.
    ChangeHero(2, 5, 501);
    ChangeHero(2, 6, 601);
    // A choice and the leave before its model has loaded.
    ChangeHero(3, 7, 701);
    ExitOther(3, 7, 701);
    ASSERT_TRUE(Made(2, 5, 501));
    ASSERT_TRUE(Made(2, 6, 601));
    ASSERT_TRUE(Made(3, 7, 701));
    Step(2);
    EXPECT_EQ(PlaceOf(2, 5, 501), -1);
    EXPECT_EQ(PlaceOf(2, 6, 601), 1);
    EXPECT_EQ(PlaceOf(3, 7, 701), -1);
    EXPECT_EQ(gallery->ActivatedOtherRunners().size(), 1u);

    // The same runner asked for twice while it loads is made once.
    const std::size_t before = gallery->HeroRoot()->ChildCount();
    ChangeHero(3, 8, 801);
    ChangeHero(3, 8, 801);
    ASSERT_TRUE(Made(3, 8, 801));
    Step(5);
    EXPECT_EQ(gallery->HeroRoot()->ChildCount(), before + 1);
    EXPECT_EQ(PlaceOf(3, 8, 801), 2);
}

TEST_F(GallerySocialRunners, WithoutAValidTeamManagerTheAlignmentAndTheLeaveChangeNothing)
{
    teams->orders = {{kLocal, 0}, {2, 1}};
    ChangeHero(kLocal, 2, 201);
    ChangeHero(2, 3, 301);
    ASSERT_TRUE(Made(2, 3, 301));
    Core::VT::SetTeamManager(static_cast<Core::ITeamManager*>(nullptr));
    teams->orders = {{kLocal, 2}, {2, 3}};
    UI::LobbySessionEvent::Trigger(SessionE::AlignPlayers);
    ExitOther(2, 3, 301);
    EXPECT_EQ(PlaceOf(2, 3, 301), 1);
    EXPECT_EQ(OwnPlace(), 0);
    EXPECT_EQ(gallery->ActivatedOtherRunners().size(), 1u);
}

} // namespace
} // namespace Vantrel::Testing
