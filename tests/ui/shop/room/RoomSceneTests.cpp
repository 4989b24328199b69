// The lobby's 3D room as the lobby scene loads it: the model of the room's level, the runners of the my-room
// places each in its first owned skin, made once and then only shown or hidden, wandering the room's floor
// around its obstacle; and the places of the other players' runners.
#include "tests/support/ui/LobbyScreenFixture.h"

#include "data/tables/CharacterSkinData.h"
#include "data/tables/DataManager.h"
#include "data/tables/RoomUpgradeData.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerParameterType.h"
#include "platform/content/ContentKey.h"
#include "platform/content/ContentSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshData.h"
#include "platform/nav/NavMeshSurface.h"
#include "platform/nav/NavMeshWorld.h"
#include "platform/physics/BoxCollider.h"
#include "ui/lobby/ISocialPlatformsHolder.h"
#include "ui/lobby/LobbyUI.h"
#include "ui/lobby/RoomUI.h"
#include "ui/shop/IRoomController.h"
#include "ui/shop/RoomController.h"
#include "ui/shop/RoomObjectController.h"
#include "ui/shop/RoomRunnerController.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Vantrel::Testing
{
namespace
{

using Platform::Vector3;
using UI::RoomController;
using UI::RoomRunnerController;

// Fixture for tests of the room in the real lobby scene. SetUp ends with no load pending, so a
// test can take an instance count as its baseline, change the line-up or the level, step frames
// until IsLoading() is false, and then compare what is shown and how many instances exist.
class LobbyRoomScene : public LobbyScreenFixture
{
protected:
    // The lobby with an account of seven runners (runner n owning skins 100 n + 1 and 100 n + 2), its room
    // model loaded.
    void SetUp() override
    {
        UserStateSamples::Shape shape;
        shape.runners = 7;
        frontend::SyncResponse synced;
        *synced.mutable_userstate() = UserStateSamples::Accepted(shape);
        // The server's answer has to be in place before SyncAccount, as the test account comes
        // from it, and the account has to exist before the lobby is entered.
        server.SetDefault(kSyncCall, CallScript().Answer(synced));
        SyncAccount();
        EnterLobby(false);
        ASSERT_NO_FATAL_FAILURE(AwaitDailyPuzzleSync());
        room = RoomController::Instance();
        ASSERT_NE(room, nullptr) << "the lobby scene carries the room";
        ASSERT_EQ(UI::IRoomController::Instance(), room);
        // The controller starts loading its level as it wakes. Waiting here keeps that first load
        // out of the instance counts the tests take later.
        ASSERT_TRUE(StepUntilTrue([this] { return !room->IsLoading(); }));
    }

    // The (runner, skin) of every runner model now shown.
    std::map<std::int32_t, std::int32_t> ShownRunners() const
    {
        std::map<std::int32_t, std::int32_t> shown;
        for (const auto& [hero, data] : room->RoomHeroes())
        {
            for (const auto& [skin, model] : data.HeroSkins)
            {
                // An entry may hold no model yet, which counts as not shown. ActiveSelf reads the
                // object's own flag and not its parents', so a placed runner is reported here even
                // while the room's pivot above it is hidden.
                if (model.Get() != nullptr && model->ActiveSelf())
                {
                    // The result has one slot per runner, so a second active skin would silently
                    // overwrite the first. The check comes before the write to catch that.
                    EXPECT_FALSE(shown.contains(hero)) << "runner " << hero << " is shown twice";
                    shown[hero] = skin;
                }
            }
        }
        return shown;
    }
    // Uses the same rule as ShownRunners: an entry without a model, or with an inactive one, is
    // left out. While one level replaces another, the result tells which room is still on display.
    std::vector<int> ShownLevels() const
    {
        std::vector<int> shown;
        for (const auto& [level, model] : room->RoomObjects())
        {
            if (model.Get() != nullptr && model->ActiveSelf())
            {
                shown.push_back(level);
            }
        }
        return shown;
    }
    // Sets the five places and steps frames until the models have arrived. The assertion inside
    // ends just this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop their
    // test as well.
    void Place(std::vector<std::int32_t> places)
    {
        room->SetHeroIDs(places);
        ASSERT_TRUE(StepUntilTrue([this] { return !room->IsLoading(); }));
    }
    // Looks the model up without loading or adding anything. Null means that the runner has no
    // entry, that the skin has none, or that the entry holds no model.
    Platform::GameObject* Model(std::int32_t hero, std::int32_t skin) const
    {
        const auto data = room->RoomHeroes().find(hero);
        if (data == room->RoomHeroes().end())
        {
            return nullptr;
        }
        const auto model = data->second.HeroSkins.find(skin);
        return model != data->second.HeroSkins.end() ? model->second.Get() : nullptr;
    }
    // Counts the instances tracked by the content system, not just those of the room, so tests
    // compare two readings and never rely on the absolute number.
    std::size_t Instances() { return Platform::Content::ContentSystem::Current()->TrackedInstanceCount(); }

    // Borrowed from RoomController::Instance() in SetUp; the fixture does not own or delete it.
    RoomController* room = nullptr;
};

TEST_F(LobbyRoomScene, ThePlacesShowExactlyThePlacedRunnersAndAReplacedRunnerComesBackWithoutALoad)
{
    EXPECT_FALSE(room->RoomPivot()->gameObject().ActiveSelf()) << "the room waits hidden for its screen";
    EXPECT_FALSE(room->RoomVirtualCamera()->gameObject().ActiveSelf());

    ASSERT_NO_FATAL_FAILURE(Place({4, 0, 7, 0, 0}));
    EXPECT_EQ(ShownRunners(), (std::map<std::int32_t, std::int32_t>{{4, 401}, {7, 701}}))
        << "each in its first owned skin, the empty places ignored";
    Platform::GameObject* four = Model(4, 401);
    ASSERT_NE(four, nullptr);
    // Compares addresses, so the runner has to hang directly under the pivot itself. That is what
    // lets hiding the pivot hide the runners with it.
    EXPECT_EQ(&four->transform().Parent()->gameObject(), &room->RoomPivot()->gameObject());
    // An instance is named after its asset with "(Clone)" added, so putting the folder in front of
    // the name and the suffix behind the table's path makes the two comparable.
    EXPECT_EQ("RoomRunner/" + four->Name(),
              Engine::Data::DataManager::Instance().GetSkin(401, 4)->RoomAssetPath + "(Clone)");

    struct Placing
    {
        std::vector<std::int32_t> places;
        std::map<std::int32_t, std::int32_t> shown;
        // How many models this step has to make because no earlier step made them.
        int newModels;
    };
    // The steps build on each other, so their order matters. Runners 4 and 7 exist already, so
    // step one makes nothing; step two adds 1 and 2, so two models. Step four names 4 twice but
    // shows it once, and makes just runner 3. Runner 9 is not among the account's seven, so
    // nothing is shown or made for it.
    const Placing placings[] = {
        {{7, 0, 0, 0, 0}, {{7, 701}}, 0}, {{1, 4, 7, 2, 0}, {{1, 101}, {2, 201}, {4, 401}, {7, 701}}, 2},
        {{0, 0, 0, 0, 0}, {}, 0},         {{4, 4, 0, 0, 3}, {{3, 301}, {4, 401}}, 1},
        {{9, 0, 0, 0, 0}, {}, 0},
    };
    for (const Placing& step : placings)
    {
        SCOPED_TRACE(::testing::PrintToString(step.places));
        // Read anew for each step, so newModels is the growth of that step alone and not a running
        // total.
        const std::size_t before = Instances();
        ASSERT_NO_FATAL_FAILURE(Place(step.places));
        EXPECT_EQ(ShownRunners(), step.shown);
        EXPECT_EQ(Instances(), before + static_cast<std::size_t>(step.newModels));
    }
    // The pointer was taken before runner 4 was hidden and shown again, so equality means the
    // model was kept, not destroyed and made anew.
    EXPECT_EQ(Model(4, 401), four) << "runner 4 keeps its one model";
}

TEST_F(LobbyRoomScene, ARunnerTakenOffWhileLoadingArrivesHiddenAndIsNotLoadedTwice)
{
    // No frame passes between the three calls. Runner 5 is asked for, named again while its load
    // is pending, and then dropped; runner 6 joins in the second call and stays.
    room->SetHeroIDs(std::vector<std::int32_t>{5, 0, 0, 0, 0});
    room->SetHeroIDs(std::vector<std::int32_t>{5, 6, 0, 0, 0});
    room->SetHeroIDs(std::vector<std::int32_t>{6, 0, 0, 0, 0});
    ASSERT_TRUE(room->IsLoading()) << "the models come in later frames";
    // An instance is tracked from the moment it is asked for, so this count already includes the
    // models still on their way, and their arrival must not raise it.
    const std::size_t before = Instances();
    ASSERT_TRUE(StepUntilTrue([this] { return !room->IsLoading(); }));
    EXPECT_EQ(Instances(), before) << "each model was asked for once";
    // Dropping runner 5 does not cancel its load. The model arrives and is kept hidden, ready for
    // a later placement.
    ASSERT_NE(Model(5, 501), nullptr);
    EXPECT_EQ(ShownRunners(), (std::map<std::int32_t, std::int32_t>{{6, 601}}));
}

TEST_F(LobbyRoomScene, ARaisedLevelsModelReplacesThePreviousOneOnceLoaded)
{
    EXPECT_EQ(room->RoomLevel(), 1);
    ASSERT_EQ(ShownLevels(), std::vector<int>{1}) << "the controller loads its level as it wakes";
    const auto& tables = Engine::Data::DataManager::Instance();
    // The levels rise by one, so the room shown before each change is level - 1: room 1 while 2
    // loads, then room 2 while 3 loads.
    for (const int level : {2, 3})
    {
        SCOPED_TRACE(level);
        room->SetRoomLevel(level);
        // Has to be read before a frame is stepped, because the load may finish in a later frame
        // and swap the rooms.
        EXPECT_EQ(ShownLevels(), std::vector<int>{level - 1})
            << "the room before stays until the new one comes";
        ASSERT_TRUE(StepUntilTrue([this] { return !room->IsLoading(); }));
        EXPECT_EQ(ShownLevels(), std::vector<int>{level});
        const Platform::GameObject* model = room->RoomObjects().at(level).Get();
        EXPECT_EQ("Room/" + model->Name(),
                  (*tables.RoomUpgradeData().Find(level))->RoomAssetPath + "(Clone)");
        EXPECT_NE(model->GetComponent<UI::RoomObjectController>(), nullptr);
    }
    // Asked again, a level is not loaded again.
    const std::size_t before = Instances();
    // Level 3 is already loaded and current, so this call must start no load; IsLoading() is
    // checked at once, with no frame in between.
    room->SetRoomLevel(3);
    EXPECT_FALSE(room->IsLoading());
    EXPECT_EQ(Instances(), before);
    // The entries of levels 1 and 2 stay in the map after being replaced, so it holds 1, 2 and 3.
    EXPECT_EQ(room->RoomObjects().size(), 3u);
}

TEST_F(LobbyRoomScene, TheOtherPlayersPlacesAreClampedToTheScenesPlaces)
{
    UI::Lobby::ISocialPlatformsHolder* holder = UI::Lobby::ISocialPlatformsHolder::Instance();
    ASSERT_NE(holder, nullptr) << "the room's scene part carries the places";
    Platform::Transform* first = holder->GetSocialPlatform(0);
    Platform::Transform* last = holder->GetSocialPlatform(5);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(first->gameObject().Name(), "Place0");
    EXPECT_EQ(last->gameObject().Name(), "Place5");
    // The valid orders are 0 to 5. Orders below the range, -1 and -100, give Place0, and orders
    // above it, 6 and 99, give Place5.
    const std::pair<int, Platform::Transform*> cases[] = {{-1, first}, {-100, first}, {6, last}, {99, last}};
    for (const auto& [order, place] : cases)
    {
        EXPECT_EQ(holder->GetSocialPlatform(order), place) << order;
    }
    // An order inside the range keeps a place of its own; without this, a holder that sent every
    // order to one of the two ends would pass.
    EXPECT_NE(holder->GetSocialPlatform(2), first);
    EXPECT_NE(holder->GetSocialPlatform(2), last);
}

TEST_F(LobbyRoomScene, PlacedRunnersWanderToSampledPointsAroundTheObstacleAndTurnIdleOnArrival)
{
    ASSERT_NO_FATAL_FAILURE(Place({4, 7, 0, 0, 0}));
    room->SetRoomVisibility(true);
    Step();
    // The world lists the mesh while the room is shown. The list is empty again once the room is
    // hidden, as checked further down.
    ASSERT_EQ(Platform::NavMeshWorld::Of(engine).Meshes().size(), 1u) << "the shown room's floor is walkable";
    Platform::GameObject* roomModel = room->RoomObjects().at(1).Get();
    const Platform::Transform* obstacle = roomModel->transform().Find("Obstacle");
    ASSERT_NE(obstacle, nullptr);
    const Vector3 centre = obstacle->Position();
    // The obstacle is taken as a box of side 1 before scaling, so half its world scale is its
    // reach from the centre along each axis.
    const Vector3 half = Vector3::Scale(obstacle->LossyScale(), Vector3(0.5f, 0.5f, 0.5f));
    // Compares x and z only, since height does not matter on a floor, and the comparison is
    // strict, so a point exactly on the edge is outside. With a scale of 2 along x, half.x is 1:
    // an x offset of 0.9 can be inside, 1.0 cannot.
    const auto insideObstacle = [&](const Vector3& p)
    { return std::abs(p.x - centre.x) < half.x && std::abs(p.z - centre.z) < half.z; };

    std::vector<RoomRunnerController*> runners;
    for (const auto& [hero, skin] : ShownRunners())
    {
        auto* runner = Model(hero, skin)->GetComponent<RoomRunnerController>();
        ASSERT_NE(runner, nullptr);
        runners.push_back(runner);
    }
    ASSERT_EQ(runners.size(), 2u);
    // A runner walks to its destination, turns idle there, then walks again after its pause.
    std::map<RoomRunnerController*, int> arrivals;
    std::map<RoomRunnerController*, bool> wasIdle;
    for (RoomRunnerController* runner : runners)
    {
        EXPECT_GE(runner->PendingWalks(), 1) << "a shown runner waits for its next walk";
        EXPECT_LE(runner->PendingWalks(), 2);
        // Starts from the present state, so a runner that is idle from the beginning is not
        // counted as having arrived.
        wasIdle[runner] = runner->IsIdle();
    }
    // 2400 frames, which is forty seconds at 60 frames a second, leaves time for several walks and
    // the pauses between them.
    for (int frame = 0; frame < 60 * 40; ++frame)
    {
        Step();
        for (RoomRunnerController* runner : runners)
        {
            const Vector3 at = runner->transform().Position();
            // Checked in every frame and not just at the destination, so a path that cuts through
            // the obstacle fails too. The assertion stops at the first bad frame instead of
            // repeating the failure for the rest of the run.
            ASSERT_FALSE(insideObstacle(at)) << "frame " << frame << ": " << at.x << ", " << at.z;
            const Platform::Animator& animator = *runner->GetComponentInChildren<Platform::Animator>();
            // The animator's bools have to agree with the runner's own state in the same frame,
            // and the check after the next one requires exactly one of idle and run to be true.
            ASSERT_EQ(animator.GetBool(RoomRunnerController::AnimStateIdle()), runner->IsIdle());
            ASSERT_EQ(animator.GetBool(RoomRunnerController::AnimStateRun()), runner->IsRun());
            ASSERT_NE(runner->IsIdle(), runner->IsRun());
            // Counts the change from running to idle, not the idle frames: a pause of 30 frames is
            // one arrival.
            if (runner->IsIdle() && !wasIdle[runner])
            {
                ++arrivals[runner];
                // In the frame of arrival the agent still holds the destination it has just
                // reached, so its distance to the runner can be measured here.
                const Vector3 destination = runner->Agent()->Destination();
                EXPECT_LT(Vector3::Distance(at, destination), RoomRunnerController::kArrivalDistance);
                // The small search radius means the point itself has to lie on the mesh. A
                // destination left inside the obstacle would find nothing within 0.05.
                const auto onMesh = Platform::NavMesh::SamplePosition(destination, 0.05f);
                EXPECT_TRUE(onMesh.has_value()) << "the destination is a point of the built mesh";
            }
            // Has to follow the comparison above, or the change to idle would never be seen.
            wasIdle[runner] = runner->IsIdle();
        }
    }
    for (RoomRunnerController* runner : runners)
    {
        // A runner that never arrived has no entry; the lookup then creates one with 0, and the
        // check fails as it should.
        EXPECT_GE(arrivals[runner], 3) << "it keeps wandering";
    }

    // Hiding the room stops the wandering; showing it again starts it afresh.
    room->SetRoomVisibility(false);
    // No frame is stepped after hiding, so both the mesh and the pending walks have to be gone as
    // soon as the call returns.
    EXPECT_TRUE(Platform::NavMeshWorld::Of(engine).Meshes().empty());
    for (RoomRunnerController* runner : runners)
    {
        EXPECT_EQ(runner->PendingWalks(), 0);
    }
    room->SetRoomVisibility(true);
    Step();
    for (RoomRunnerController* runner : runners)
    {
        EXPECT_GE(runner->PendingWalks(), 1);
    }
}

// Every room level and every runner skin has its room model at its table address: a room whose floor
// builds a walkable surface with its obstacle cut out, and a runner with an agent, an animator whose
// controller has the "Idle" and "Run" bools, and its wandering.
TEST_F(LobbyRoomScene, EveryLevelAndSkinHasARoomModelAtItsAddress)
{
    // The models are made straight from the content system, past the room controller, so the loops
    // reach table rows the test account does not own.
    Platform::Content::ContentSystem& content = *Platform::Content::ContentSystem::Current();
    const auto& tables = Engine::Data::DataManager::Instance();
    ASSERT_GT(tables.RoomUpgradeData().Count(), 1u);
    for (const auto& [level, row] : tables.RoomUpgradeData())
    {
        SCOPED_TRACE(row->RoomAssetPath);
        // WaitForCompletion finishes the load inside the call, with no frame stepped. The mesh
        // checked below therefore has to be built while the model wakes.
        auto made = content.InstantiateAsync(Platform::Content::ContentKey(row->RoomAssetPath));
        Platform::GameObject* model = made.WaitForCompletion().Get();
        ASSERT_NE(model, nullptr);
        auto* controller = model->GetComponent<UI::RoomObjectController>();
        ASSERT_NE(controller, nullptr);
        ASSERT_NE(controller->Surface(), nullptr);
        const Platform::NavMeshData* mesh = controller->Surface()->Data();
        ASSERT_NE(mesh, nullptr) << "the room's floor is walkable as it wakes";
        EXPECT_EQ(model->GetComponentsInChildren<Platform::BoxCollider>().size(), 2u)
            << "a floor and an obstacle";
        const Vector3 obstacle = model->transform().Find("Obstacle")->Position();
        // Searches from the obstacle's own centre. With the footprint cut out, the nearest
        // walkable point lies beside the obstacle; without the cut it would lie at the centre, at
        // a horizontal distance of about 0.
        const auto beside = mesh->SamplePosition(obstacle, 5.0f);
        ASSERT_TRUE(beside.has_value());
        // The distance leaves height out. Offsets of 0.6 and 0.8 give 1.0 and pass; 0.5 and 0.5
        // give about 0.71 and fail.
        EXPECT_GT(std::hypot(beside->position.x - obstacle.x, beside->position.z - obstacle.z), 0.9f)
            << "the obstacle's footprint is not walkable";
        Platform::Object::Destroy(model);
    }
    std::size_t skins = 0;
    for (const auto& [hero, list] : tables.CharacterSkinData())
    {
        for (const auto& skin : *list)
        {
            SCOPED_TRACE(skin->RoomAssetPath);
            auto made = content.InstantiateAsync(Platform::Content::ContentKey(skin->RoomAssetPath));
            Platform::GameObject* model = made.WaitForCompletion().Get();
            ASSERT_NE(model, nullptr);
            EXPECT_NE(model->GetComponent<Platform::NavMeshAgent>(), nullptr);
            const auto* runner = model->GetComponent<RoomRunnerController>();
            ASSERT_NE(runner, nullptr);
            // The runner has to drive the agent on its own object, as that is the component that
            // moves the model.
            EXPECT_EQ(runner->Agent(), model->GetComponent<Platform::NavMeshAgent>());
            const auto* animator = model->GetComponentInChildren<Platform::Animator>();
            ASSERT_NE(animator, nullptr);
            for (const int parameter :
                 {RoomRunnerController::AnimStateIdle(), RoomRunnerController::AnimStateRun()})
            {
                EXPECT_TRUE(
                    animator->HasParameter(parameter, Platform::AnimatorControllerParameterType::Bool));
            }
            Platform::Object::Destroy(model);
            ++skins;
        }
    }
    // Guards against an empty or shortened table, with which the loops above would pass without
    // checking much.
    EXPECT_GE(skins, 8u);
}

TEST_F(LobbyRoomScene, TheMyRoomScreenShowsTheRoomAndItsLineUpAndTheHomeButtonHidesIt)
{
    auto* hub = dynamic_cast<UI::LobbyUI*>(UI::ILobbyUI::Instance());
    ASSERT_NE(hub, nullptr);
    // The task may not exist yet, so its validity is tested before its completion. The tab is
    // clicked once the hub has finished opening.
    ASSERT_TRUE(StepUntilTrue([&] { return hub->OpenTask().IsValid() && hub->OpenTask().IsCompleted(); }));
    Screens().Click("Bottom/LobbyUI/LeftTabs/MyRoom");
    ASSERT_TRUE(StepUntilTrue([&] { return ScreenManager().IsOpenedUI<UI::RoomUI>(); }));
    // Waited for separately, because the manager may report the screen as open before the room has
    // been shown.
    ASSERT_TRUE(StepUntilTrue([&] { return room->RoomPivot()->gameObject().ActiveSelf(); }))
        << "the screen's opening shows the room";
    EXPECT_TRUE(room->RoomVirtualCamera()->gameObject().ActiveSelf());

    UI::RoomUI* screen = ScreenManager().GetUI<UI::RoomUI>();
    const std::array<std::int32_t, 5> lineup{2, 5, 0, 0, 0};
    // The line-up goes in through the screen and is read back from the room controller, so the
    // check covers the link between the two.
    screen->SetCurrentHeroIDs(lineup);
    ASSERT_TRUE(StepUntilTrue([this] { return !room->IsLoading(); }));
    EXPECT_EQ(ShownRunners(), (std::map<std::int32_t, std::int32_t>{{2, 201}, {5, 501}}));

    Screens().Click("Top/TopFrameUI/Bar/Buttons/Home");
    Step();
    EXPECT_FALSE(room->RoomPivot()->gameObject().ActiveSelf());
    EXPECT_FALSE(room->RoomVirtualCamera()->gameObject().ActiveSelf());
}

} // namespace
} // namespace Vantrel::Testing
