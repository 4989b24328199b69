#include "data/tables/DataManager.h"
#include "framework/sound/SoundManager.h"
#include "hero/VTHeroController.h"
#include "hero/input/InputController.h"
#include "match/core/items/ItemManagerEvent.h"
#include "match/core/skills/ISkillManager.h"
#include "platform/anim/Animator.h"
#include "platform/engine/Cloneable.h"
#include "platform/net/INetworkRunnerCallbacks.h"
#include "platform/net/LinkConditions.h"
#include "platform/net/NetworkBehaviour.h"
#include "platform/net/NetworkInput.h"
#include "platform/net/NetworkRunner.h"
#include "platform/toolkit/EventBus.h"
#include "platform/toolkit/EventListener.h"
#include "tests/hero/runner/RunnerSessionSupport.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <functional>
#include <vector>

namespace Vantrel::Engine::Testing
{
namespace
{

using Platform::Net::GameMode;
using Platform::Net::NetworkRunner;
using Platform::Net::PlayerRef;

// What the watched runner has done so far on its peer.
struct Counts
{
    std::uint64_t animatorWrites = 0;
    int skillStarts = 0;
    int itemUses = 0;
    std::uint64_t sounds = 0;

    Counts operator-(const Counts& other) const
    {
        return {animatorWrites - other.animatorWrites, skillStarts - other.skillStarts,
                itemUses - other.itemUses, sounds - other.sounds};
    }
    bool None() const { return animatorWrites == 0 && skillStarts == 0 && itemUses == 0 && sounds == 0; }
};

// One tick a peer ran (forward or again), with what happened while it ran.
struct TickRun
{
    std::int32_t tick;
    bool forward;
    Counts done;
};

// Sits on a networked object of its own and reads the counts around every tick the peer runs.
class TickWatch final : public Platform::Cloneable<TickWatch, Platform::Net::NetworkBehaviour>
{
public:
    std::function<Counts()> read;
    std::vector<TickRun> runs;

protected:
    // Also called when a correction puts the state back, outside any tick: only the latest call counts.
    void NetworkBeforeTick() override
    {
        if (read)
        {
            _start = read();
        }
    }
    void NetworkAfterTick() override
    {
        if (read)
        {
            runs.push_back({Runner()->Tick().Raw, Runner()->IsForward(), read() - _start});
        }
    }

private:
    Counts _start;
};

// Counts the skill starts every peer's heroes ask for; every skill is ready and none starts a cool-down.
class CountingSkillManager final : public ISkillManager
{
public:
    int starts = 0;
    void Initialize() override {}
    void AddSkill(PlayerRef, int) override {}
    void ConnectTrigger(const std::string&, SkillTrigger*) override {}
    std::optional<Platform::Net::TickTimer> GetSkillCooldown(const std::string&, int) const override
    {
        return std::nullopt;
    }
    bool IsSkillReady(const std::string&, int) const override { return true; }
    void RecoveryGauge(PlayerRef, int, float) override {}
    void Remove(const std::string&) override {}
    void ResetCooldownParentSkillAll(const std::string&, int) override {}
    bool StartComboCooldown(const std::string&, const Data::SkillData&) override
    {
        ++starts;
        return false;
    }
    bool StartCooldown(const std::string&, int) override
    {
        ++starts;
        return false;
    }
    void StartLastSkillCooldown(const std::string&) override {}
};

class ItemUseCount final : public Platform::EventListener<Item::ItemManagerEvent>
{
public:
    int uses = 0;
    ItemUseCount() { Platform::EventBus::Register<Item::ItemManagerEvent>(*this); }
    ~ItemUseCount() override { Platform::EventBus::Unregister<Item::ItemManagerEvent>(*this); }
    void OnEvent(const Item::ItemManagerEvent& event) override
    {
        uses += event.EventType == Item::ItemManagerEvent::E::Use ? 1 : 0;
    }
};

// The client's player: runs right, presses jump and the skill at set ticks and the item once its copy of
// the runner may use it.
class PressingPlayer final : public Platform::Net::INetworkRunnerCallbacks
{
public:
    std::int32_t jumpTick = 0;
    std::int32_t skillTick = 0;
    std::function<bool()> itemReady;
    bool itemPressed = false;

    void OnInput(NetworkRunner& runner, Platform::Net::NetworkInput& input) override
    {
        const std::int32_t tick = runner.Tick().Raw;
        _input.MoveDirection = Platform::Vector2(1, 0);
        if (tick == jumpTick)
        {
            _input.Press(GameplayAction::Jump, tick);
        }
        if (tick == skillTick)
        {
            _input.Press(GameplayAction::UseSkill, tick);
        }
        if (!itemPressed && itemReady && itemReady())
        {
            itemPressed = true;
            _input.Press(GameplayAction::UseItem, tick);
        }
        input.Set(_input);
    }

private:
    GameplayInput _input;
};

// A dedicated server and one client whose link is slow and uneven, so the client predicts its own runner
// and runs ticks again whenever the server's state arrives.
class RunnerPredictionTest : public RunnerSession
{
protected:
    void SetUp() override
    {
        RunnerSession::SetUp();
        ISkillManager::SetInstance(&skills);
        _scenes.scene = SceneType::GAME_LOBBY; // runners are controllable from their spawn
    }

    void TearDown() override
    {
        ISkillManager::SetInstance(nullptr);
        RunnerSession::TearDown();
    }

    CountingSkillManager skills;
    ItemUseCount items;
    PressingPlayer player; // outlives the peers, which call it until they shut down
};

TEST_F(RunnerPredictionTest, TheOwnRunnersAnimatorWritesAndCallsHappenInForwardTicksOnly)
{
    NetworkRunner& server = StartRunner(GameMode::Server, true);
    NetworkRunner& client = StartRunner(GameMode::Client, false);
    const PlayerRef owner = client.LocalPlayer();
    AddPlayer(owner, 1, 101, 1);
    client.AddCallbacks(player);

    Platform::GameObject& watchTemplate = Platform::GameObject::Create("TickWatch");
    watchTemplate.SetActive(false);
    Platform::Net::NetworkObject& watchObject =
        watchTemplate.AddComponent<Platform::Net::NetworkObject>("TickWatch");
    watchTemplate.AddComponent<TickWatch>();
    _templates.Register(watchObject);
    // Given to the client's player, so the client runs it in every tick it predicts.
    ASSERT_NE(server.Spawn(watchObject, Platform::Vector3(), std::nullopt, owner), nullptr);

    SpawnSpawner(server).SpawnHero(1, 101, owner, &SpawnPointFor(owner));
    ASSERT_GE(
        StepUntil([&]
                  { return RunnerOf(client, owner) != nullptr && !ObjectsOf(client, "TickWatch").empty(); }),
        0);
    VTHeroController& predicted = *RunnerOf(client, owner);
    VTHeroController& authoritative = *RunnerOf(server, owner);
    // The scripted player stands in for the runner's own input controller.
    Platform::Object::Destroy(predicted.GetComponent<InputController>());
    Step();
    ASSERT_TRUE(predicted.HasInputAuthority());
    ASSERT_NE(predicted.Animator(), nullptr);
    TickWatch& watch = *ObjectsOf(client, "TickWatch").front()->GetComponent<TickWatch>();

    _network->SetConditions({0.08, 0.02, 0.0});
    // Process-wide: the server's requests fall outside the client's ticks, which are all that is read.
    const Core::SoundManager& sounds = Core::SoundManager::Instance();
    watch.read = [&] {
        return Counts{predicted.Animator()->ParameterWrites(), skills.starts, items.uses,
                      sounds.PlayRequests()};
    };
    const std::uint64_t soundsBefore = sounds.PlayRequests();
    player.jumpTick = client.Tick().Raw + 20;
    player.skillTick = client.Tick().Raw + 40;
    const Data::ItemData* item = Data::DataManager::Instance().Items().Find(20001)->get();
    authoritative.SetItem(*item, 1, false);
    player.itemReady = [&] { return client.Tick().Raw > player.skillTick && predicted.CanUseItem(); };

    ASSERT_GE(StepUntil([&] { return player.itemPressed; }, 1200), 0) << "the item reaches the client";
    Step(60);
    watch.read = nullptr;

    int forward = 0;
    int again = 0;
    Counts forwardDone;
    for (const TickRun& run : watch.runs)
    {
        if (run.forward)
        {
            ++forward;
            EXPECT_GE(run.done.animatorWrites, 1u) << "the run rate is written in forward tick " << run.tick;
            forwardDone.skillStarts += run.done.skillStarts;
            forwardDone.itemUses += run.done.itemUses;
            forwardDone.sounds += run.done.sounds;
        }
        else
        {
            ++again;
            EXPECT_TRUE(run.done.None())
                << "tick " << run.tick << " run again wrote the animator " << run.done.animatorWrites
                << " times, started " << run.done.skillStarts << " skills, used " << run.done.itemUses
                << " items, asked for " << run.done.sounds << " sounds";
        }
    }
    EXPECT_GT(again, 0) << "the client ran ticks again";
    EXPECT_GT(forward, 100);
    // Server and client share the process: each asks once for its run of the pressed tick.
    EXPECT_EQ(forwardDone.skillStarts, 1) << "the client starts the skill once";
    EXPECT_EQ(skills.starts, 2) << "once on the server, once in the client's forward tick";
    EXPECT_EQ(forwardDone.itemUses, 1) << "the client uses the item once";
    EXPECT_EQ(items.uses, 2);
    // Sounds follow the movement state's change callbacks, which run after each tick the client runs: the
    // jump's tick is run again, yet the jump is asked for once on each peer.
    EXPECT_TRUE(std::any_of(watch.runs.begin(), watch.runs.end(),
                            [&](const TickRun& run) { return !run.forward && run.tick == player.jumpTick; }))
        << "the client ran the jump's tick again";
    EXPECT_EQ(sounds.PlayRequests() - soundsBefore, 2u)
        << "the jump sound: once on the server, once on the client";
}

} // namespace
} // namespace Vantrel::Engine::Testing
