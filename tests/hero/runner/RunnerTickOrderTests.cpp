/*
 * Steps a single-player session frame by frame and compares the order in which one tick's steps
 * report with a fixed list. The player, status effect, ability and bot doubles write their step's
 * name into a shared StepLog when the tick calls them. Steps without a double are found by a probe
 * that compares watched state with its last value, and it runs ahead of each note. The after-tick
 * object calls the probe once more, because movement comes last and no double would report after
 * it. Recording starts once the setup steps are over.
 */
#include "data/tables/BuffData.h"
#include "data/tables/DataManager.h"
#include "hero/IBotController.h"
#include "hero/VTHeroController.h"
#include "hero/bots/BotController.h"
#include "hero/movement/HeroMovementController.h"
#include "match/core/levelobjects/model/Ability.h"
#include "match/core/levelobjects/model/VTObject.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Cloneable.h"
#include "platform/engine/Transform.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkRunner.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::PlayerRef;

// Every double below reports through it when its step runs; `probe` notes the steps seen only by their
// effect first.
struct StepLog
{
    // Empty during setup, and emptied again at the end of the test because it captures that test's
    // locals by reference.
    std::function<void()> probe;
    std::vector<std::string> steps;

    void Note(const std::string& step)
    {
        // The probe goes first so that an effect left by an earlier step is logged ahead of the
        // step reporting now: a run rate written after the abilities appears when the input notes
        // itself.
        if (probe)
        {
            probe();
        }
        steps.push_back(step);
    }
};

// The alive time is the last write of the gauge step.
class GaugeWatchingPlayer final : public FakePlayer
{
public:
    using FakePlayer::FakePlayer;
    StepLog* log = nullptr;
    void SetAliveTime(double value) override
    {
        FakePlayer::SetAliveTime(value);
        // Null until setup is over, so the gauge writes of the setup steps are not recorded.
        if (log != nullptr)
        {
            log->Note("gauges");
        }
    }
};

class LoggingEffect final : public StatusEffect::IStatusEffect
{
public:
    explicit LoggingEffect(StepLog& log) : _log(log) {}
    void Init(Platform::Net::NetworkRunner&, const ObjectActionLocalData& data) override { _data = data; }
    void Activate() override {}
    void Deactivate() override {}
    // Does not expire, so the step shows in each tick the test compares.
    bool Expired() const override { return false; }
    // Must be true: an effect that holds the runner still would keep the input step from running.
    bool ShouldMove() const override { return true; }
    bool IsBlockStatusEffect(const Data::BuffData&) const override { return false; }
    bool IsBlockDamage() const override { return false; }
    void OnBlockStatusOrDamage() override {}
    void FixedUpdateNetwork() override { _log.Note("status effects"); }
    const ObjectActionLocalData& Data() const override { return _data; }

private:
    StepLog& _log;
    ObjectActionLocalData _data;
};

class LoggingAbility final : public Platform::Cloneable<LoggingAbility, Ability>
{
public:
    StepLog* log = nullptr;
    void ProcessAbility() override
    {
        if (log != nullptr)
        {
            log->Note("abilities");
        }
    }
};

class LoggingBot final : public Platform::Cloneable<LoggingBot, Platform::Behaviour>, public IBotController
{
public:
    StepLog* log = nullptr;
    bool OnInput(GameplayInput& input) override
    {
        // Used without a null check, so the log has to be assigned before the next step; the test
        // does so in the statement that adds the component.
        log->Note("input");
        input.MoveDirection = Platform::Vector2(1, 0);
        return true;
    }
};

// After every object's tick: the movement step shows as the runner's move.
class AfterTickProbe final : public Platform::Cloneable<AfterTickProbe, Platform::Net::NetworkBehaviour>
{
public:
    StepLog* log = nullptr;

protected:
    void NetworkAfterTick() override
    {
        // The function is checked as well as the pointer, since the test empties it while this
        // object still exists.
        if (log != nullptr && log->probe)
        {
            log->probe();
        }
    }
};

class RunnerTickOrderTest : public RunnerSession
{
protected:
    // A fixture member and not a local of the test, because the doubles keep pointers and
    // references to it after the test body returns.
    StepLog log;
    std::unique_ptr<GaugeWatchingPlayer> player; // outlives the peer, whose runner reads it to the end
};

TEST_F(RunnerTickOrderTest, TheTickRunsGaugesItemStatusAbilitiesRunRateInputAndMovementInThatOrder)
{
    Platform::Net::NetworkRunner& peer = StartRunner(GameMode::Single, true);
    const PlayerRef botRef = PlayerRef::FromPlayerId(1);
    player = std::make_unique<GaugeWatchingPlayer>(botRef, "bot");
    player->hero = 1;
    player->skin = 101;
    player->heroLevel = 1;
    player->bot = true;
    PlayerManager::AddPlayer(player.get());

    Platform::GameObject& probeTemplate = Platform::GameObject::Create("AfterTickProbe");
    probeTemplate.SetActive(false);
    Platform::Net::NetworkObject& probeObject =
        probeTemplate.AddComponent<Platform::Net::NetworkObject>("AfterTickProbe");
    probeTemplate.AddComponent<AfterTickProbe>();
    _templates.Register(probeObject);
    Platform::Net::NetworkObject* probe = peer.Spawn(probeObject);
    ASSERT_NE(probe, nullptr);

    SpawnSpawner(peer).SpawnHero(1, 101, botRef, &SpawnPointFor(botRef));
    ASSERT_GE(StepUntil([&] { return RunnerOf(peer, botRef) != nullptr; }), 0);
    VTHeroController& runner = *RunnerOf(peer, botRef);
    // The input step is skipped for a runner that is not controllable, and "input" would be absent
    // from the log.
    runner.SetControllable(true);
    // The runner's own bot controller gives way to the logging one.
    Platform::Object::Destroy(runner.GetComponent<BotController>());
    Step();
    runner.gameObject().AddComponent<LoggingBot>().log = &log;
    ASSERT_NE(runner.Object3D(), nullptr);
    runner.Object3D()->gameObject().AddComponent<LoggingAbility>().log = &log;
    runner.Object3D()->PreInitialization(); // the model caches its abilities again
    Platform::Animator& animator = *runner.Animator();

    const Data::BuffData* slow = nullptr;
    for (const auto& [id, buff] : Data::DataManager::Instance().Buffs())
    {
        if (buff->Type == Data::BuffType::Slow)
        {
            slow = buff.get();
            break;
        }
    }
    ASSERT_NE(slow, nullptr);
    ObjectActionData action;
    action.OwnerId = runner.Object()->Id();
    action.TargetId = runner.Object()->Id();
    // Only the row's id goes into the action; what the effect does in the tick comes from
    // LoggingEffect.
    action.BuffId = slow->ID;
    action.StartTick = peer.Tick();
    // Far beyond the 600 frames of the loop, so the effect's end tick is not reached while the
    // order is compared.
    action.EndTick = Platform::Net::Tick{peer.Tick().Raw + 100000};
    auto effect = std::make_unique<LoggingEffect>(log);
    effect->Init(peer, action.ToLocalData(peer));
    runner.ApplyStatusEffect(action, std::move(effect));
    const Data::ItemData* item = Data::DataManager::Instance().Items().Find(20001)->get();
    runner.SetItem(*item, 1, false);
    Step();

    // The steps without a double of their own show by what they leave behind.
    constexpr float kUnwritten = -1.0f;
    const int runRate = Platform::Animator::StringToHash("RunSpeedMultiplier");
    Item::ItemSlotState slotState = runner.ItemSlots.Get(0).State;
    Platform::Vector3 position = runner.transform().Position();
    // Effects first seen in the same call are logged in the order of these checks. The order is
    // therefore proved by the doubles reporting in between: "item ready" falls between gauges and
    // status effects, "run rate" between abilities and input.
    log.probe = [&]
    {
        if (runner.ItemSlots.Count() > 0 && runner.ItemSlots.Get(0).State != slotState)
        {
            slotState = runner.ItemSlots.Get(0).State;
            // Pushed directly, as Note would call this probe again.
            log.steps.push_back("item ready");
        }
        if (animator.GetFloat(runRate) != kUnwritten)
        {
            // Putting the marker back lets the next write show even if it repeats the same rate.
            animator.SetFloat(runRate, kUnwritten);
            log.steps.push_back("run rate");
        }
        if (runner.transform().Position() != position)
        {
            position = runner.transform().Position();
            log.steps.push_back("movement");
        }
    };
    // Connected last, together with the player's log, so that the steps above stay out of the
    // record.
    probe->GetComponent<AfterTickProbe>()->log = &log;
    player->log = &log;

    const std::vector<std::string> everyTick = {"gauges",   "status effects", "abilities",
                                                "run rate", "input",          "movement"};
    std::vector<std::string> readyTick = everyTick;
    // Position 1 is right behind "gauges", giving gauges, item ready, status effects and so on.
    readyTick.insert(readyTick.begin() + 1, "item ready");
    bool sawItemReady = false;
    for (int i = 0; i < 600 && !sawItemReady; ++i)
    {
        // Rate, velocity and position are set anew for each frame, so what the probe sees stems
        // from this step and not from an earlier or skipped one.
        animator.SetFloat(runRate, kUnwritten);
        runner.NetworkCC()->Velocity = Platform::Vector3(3, 0, 0); // the movement step carries it
        position = runner.transform().Position();
        log.steps.clear();
        const Platform::Net::Tick before = peer.Tick();
        Step();
        // No tick would leave the log empty and two would fill it twice, so neither can be
        // compared with a list for one tick.
        if (peer.Tick().Raw != before.Raw + 1)
        {
            continue; // a frame of no tick or of two
        }
        // The probe updates slotState during the step, so this is true in the tick in which the
        // slot was seen to change to Activated.
        sawItemReady = slotState == Item::ItemSlotState::Activated;
        EXPECT_EQ(log.steps, sawItemReady ? readyTick : everyTick) << "tick " << peer.Tick().Raw;
        // Stops at the first wrong order instead of repeating the failure for up to 600 frames.
        if (::testing::Test::HasFailure())
        {
            break;
        }
    }
    EXPECT_TRUE(sawItemReady) << "the item's cool-down ends within ten seconds";
    // The lambda refers to locals that end with this body, while the log and the doubles using it
    // live on.
    log.probe = nullptr;
}

} // namespace
} // namespace Vantrel::Engine::Testing
