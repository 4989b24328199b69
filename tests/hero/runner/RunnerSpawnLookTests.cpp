#include "framework/core/IEffectPoolManager.h"
#include "framework/core/VT.h"
#include "hero/IDeadZoneController.h"
#include "hero/VTHeroController.h"
#include "hero/ui/IOffScreenCharacterIndicator.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkRunner.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// Hands out a new object for every request and keeps the paths asked for.
class FakeEffectPool final : public Core::IEffectPoolManager
{
public:
    std::vector<std::string> asked;
    void MakePool(const std::string&, Platform::GameObject*, int) override {}
    Platform::GameObject* Get(const std::string& effectPath) override
    {
        asked.push_back(effectPath);
        return &Platform::GameObject::Create("pooled " + effectPath);
    }
};

class FakeDeadZone final : public IDeadZoneController
{
public:
    void OnDeadEffect(Platform::Transform&) override {}
};

class FakeIndicator final : public Platform::Cloneable<FakeIndicator, Platform::Behaviour>,
                            public IOffScreenCharacterIndicator
{
public:
    std::vector<std::int32_t> icons;
    void SetIcon(std::int32_t heroId) override { icons.push_back(heroId); }
};

// A single-player session with the own runner (player 0, hero 1) and another player's (player 1, hero 2),
// spawned while the scene has a dead zone and an effect pool.
class RunnerSpawnLookTest : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        Core::VT::SetEffectPoolManager(_pool);
        IDeadZoneController::SetInstance(&deadZone);
        peer = &StartRunner(GameMode::Single, true);
        own = PlayerRef::FromPlayerId(0);
        other = PlayerRef::FromPlayerId(1);
        AddPlayer(own, 1, 101, 1);
        VTHeroSpawner& spawner = SpawnSpawner(*peer);
        spawner.SpawnHero(1, 101, own, &SpawnPointFor(own));
        spawner.SpawnHero(2, 201, other, &SpawnPointFor(other));
        ASSERT_GE(StepUntil([&] { return Runners(*peer).size() == 2; }), 0);
        mine = RunnerOf(*peer, own);
        theirs = RunnerOf(*peer, other);
        Step();
    }

    void TearDown() override
    {
        RunnerSession::TearDown();
        IDeadZoneController::SetInstance(nullptr);
        Core::VT::SetEffectPoolManager(static_cast<Core::IEffectPoolManager*>(nullptr));
    }

    std::shared_ptr<FakeEffectPool> _pool = std::make_shared<FakeEffectPool>();
    FakeEffectPool& pool = *_pool;
    FakeDeadZone deadZone;
    NetworkRunner* peer = nullptr;
    PlayerRef own, other;
    VTHeroController* mine = nullptr;
    VTHeroController* theirs = nullptr;
};

TEST_F(RunnerSpawnLookTest, OnlyTheOwnRunnerTakesATrailFromThePoolOnceUnderItsAnimator)
{
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(theirs, nullptr);
    // The pool also hands each runner's wire its hook model.
    const auto trails = [this]
    { return std::count(pool.asked.begin(), pool.asked.end(), "VP_vfx_ch_trail"); };
    EXPECT_EQ(trails(), 1) << "one trail, for the own runner";
    Platform::GameObject* trail = mine->TrailEffect();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->Name(), "VP_vfx_ch_trail");
    EXPECT_EQ(trail->Transform().Parent(), &mine->Animator()->transform());
    EXPECT_EQ(trail->Transform().LocalPosition(), Platform::Vector3());
    EXPECT_EQ(trail->Transform().LocalScale(), Platform::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_FALSE(trail->ActiveSelf()) << "the trail waits switched off";
    EXPECT_EQ(theirs->TrailEffect(), nullptr);

    mine->Spawned(); // a later spawn keeps the trail it has
    EXPECT_EQ(trails(), 1);
    EXPECT_EQ(mine->TrailEffect(), trail);
}

TEST_F(RunnerSpawnLookTest, ARunnerWithoutADeadZoneTakesTheScenesAndKeepsOneItHas)
{
    EXPECT_EQ(mine->DeadZoneController, &deadZone);
    EXPECT_EQ(theirs->DeadZoneController, &deadZone);

    FakeDeadZone own;
    theirs->DeadZoneController = &own;
    theirs->Spawned();
    EXPECT_EQ(theirs->DeadZoneController, &own) << "a dead zone the runner has stays";
    IDeadZoneController::SetInstance(nullptr);
    mine->DeadZoneController = nullptr;
    mine->Spawned();
    EXPECT_EQ(mine->DeadZoneController, nullptr) << "no dead zone in the scene, none taken";
    theirs->DeadZoneController = nullptr;
}

TEST_F(RunnerSpawnLookTest, TheOffScreenMarkerShowsTheHerosPortraitOnOtherPlayersRunnersOnly)
{
    for (VTHeroController* runner : {mine, theirs})
    {
        Platform::Transform* marker = runner->transform().Find("OffScreenIndicator");
        ASSERT_NE(marker, nullptr);
        FakeIndicator& indicator = marker->gameObject().AddComponent<FakeIndicator>();
        runner->Spawned();
        EXPECT_EQ(indicator.icons, std::vector<std::int32_t>{runner->DataID.Get()});
        EXPECT_EQ(marker->gameObject().ActiveSelf(), runner == theirs);
    }
}

// A dedicated server and a client with its own runner.
class RunnerFocusTest : public RunnerSession
{
};

TEST_F(RunnerFocusTest, RegainingFocusLetsTheOwnRunnersClientCatchUpAtOnce)
{
    // The link's clock is the test's, so what is in flight stays there until the test moves the clock. The link
    // keeps it after this body, for the runners' shutdown, so it holds its own share of the time.
    const auto now = std::make_shared<double>(0.0);
    NetworkRunner& server = StartRunner(GameMode::Server, true);
    NetworkRunner& client = StartRunner(GameMode::Client, false);
    const PlayerRef owner = client.LocalPlayer();
    AddPlayer(owner, 1, 101, 1);
    SpawnSpawner(server).SpawnHero(1, 101, owner, &SpawnPointFor(owner));
    ASSERT_GE(StepUntil([&] { return RunnerOf(client, owner) != nullptr; }), 0);
    _network->SetClock([now] { return *now; });
    _network->SetConditions({0.05, 0.0, 0.0});
    for (int i = 0; i < 30; ++i)
    {
        *now += kFrame;
        Step();
    }

    // The server's newest states are due but the client has not run a frame since.
    *now += 0.2;
    const std::uint64_t applied = client.GetStatistics().SnapshotsApplied;
    Platform::Application::SetFocused(false);
    EXPECT_EQ(client.GetStatistics().SnapshotsApplied, applied) << "losing focus changes nothing";
    Platform::Application::SetFocused(true);
    EXPECT_GT(client.GetStatistics().SnapshotsApplied, applied)
        << "regaining focus takes in the server's state without waiting for a frame";
    *now += kFrame;
    Step();
    EXPECT_NE(RunnerOf(client, owner), nullptr) << "the session goes on";
}

} // namespace
} // namespace Vantrel::Engine::Testing
